#include "model/rule.h"

#include "foundation/stringtable.h"

namespace str::rule {
inline constexpr TStringEntry MatchPoints{0, "Match-Points"};
inline constexpr TStringEntry MatchesWon{0, "Matches Won"};
inline constexpr TStringEntry RubbersWon{0, "Rubbers Won"};
inline constexpr TStringEntry SetDifference{0, "Set Difference"};
inline constexpr TStringEntry SetsFor{0, "Sets For"};
inline constexpr TStringEntry GameDifference{0, "Game Difference"};
inline constexpr TStringEntry GamesFor{0, "Games For"};
inline constexpr TStringEntry RelativeMatchPoints{0, "Relative Match-Points"};
inline constexpr TStringEntry HeadToHead{0, "Head To Head"};
inline constexpr TStringEntry SetPercentage{0, "Set Percentage"};
inline constexpr TStringEntry GamePercentage{0, "Game Percentage"};
inline constexpr TStringEntry RelativeSetDifference{0, "Relative Set Difference"};
inline constexpr TStringEntry RelativeGameDifference{0, "Relative Game Difference"};
inline constexpr TStringEntry SetRatio{0, "Set Ratio"};
inline constexpr TStringEntry GameRatio{0, "Game Ratio"};
inline constexpr TStringEntry NoRetiredResults{0, "Do not use results of retired players"};
inline constexpr TStringEntry TeamRetired{0, "Team Retired"};
inline constexpr TStringEntry AllMatchesWon{0, "All matches won"};
inline constexpr TStringEntry RubberPointsDifference{0, "Rubber Points Difference"};
inline constexpr TStringEntry RelativeRubberPoints{0, "Relative Rubber Points"};
inline constexpr TStringEntry RubberPercentage{0, "Rubber Percentage"};
inline constexpr TStringEntry RelativeSetRatio{0, "Relative Set Ratio"};
inline constexpr TStringEntry RelativeGameRatio{0, "Relative Game Ratio"};
inline constexpr TStringEntry RelativeSetPercentage{0, "Relative Set Percentage"};
inline constexpr TStringEntry RelativeGamePercentage{0, "Relative Game Percentage"};
}  // namespace str::rule

TRule* TRules::Add(int32_t ruleId, const QString& caption, bool active) {
  TRule* rule = TCollection<TRule>::Add();
  rule->RuleID = ruleId;
  rule->Caption = caption;
  rule->Active = active;
  return rule;
}

TRule* TRules::ItemByID(int32_t ruleId) const {
  if (ruleId == 0)
    return nullptr;
  for (TRule* rule : *this)
    if (rule->RuleID == ruleId)
      return rule;
  return nullptr;
}

void TRules::InitDefaultRules() {
  struct TRow {
    int32_t Id;
    const TStringEntry& Caption;
    bool Active;
  };
  using namespace str::rule;
  // There is no rule 20.
  const TRow rows[] = {{1, MatchPoints, true},
                       {16, MatchesWon, true},
                       {18, RubbersWon, true},
                       {2, SetDifference, true},
                       {17, SetsFor, true},
                       {3, GameDifference, true},
                       {4, GamesFor, true},
                       {5, RelativeMatchPoints, false},
                       {15, HeadToHead, false},
                       {13, SetPercentage, false},
                       {14, GamePercentage, false},
                       {6, RelativeSetDifference, false},
                       {7, RelativeGameDifference, false},
                       {8, SetRatio, false},
                       {9, GameRatio, false},
                       {10, NoRetiredResults, false},
                       {19, TeamRetired, false},
                       {21, AllMatchesWon, false},
                       {11, RubberPointsDifference, true},
                       {12, RelativeRubberPoints, true},
                       {22, RubberPercentage, true},
                       {23, RelativeSetRatio, false},
                       {24, RelativeGameRatio, false},
                       {25, RelativeSetPercentage, false},
                       {26, RelativeGamePercentage, false}};
  Clear();
  for (const TRow& row : rows)
    Add(row.Id, LoadStr(row.Caption), row.Active);
}
