// The sport set-up of the tournament: the standings catalogues, the sport's scoring
// defaults, rule order and standings columns, the accepted entry statuses, and the user's
// choice of standings rules.
#include "model/vocabulary/sportsetup.h"

#include "foundation/stringtable.h"
#include "model/kernel/tournament.h"

#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

namespace str::sportsetup {
inline constexpr TStringEntry SportNotInitialized{0, "Sport not initialized"};
inline constexpr TStringEntry Games{0, "Games"};
inline constexpr TStringEntry Points{0, "Points"};
inline constexpr TStringEntry Goals{0, "Goals"};
inline constexpr TStringEntry Legs{0, "Legs"};
inline constexpr TStringEntry GameDifference{0, "Game Difference"};
inline constexpr TStringEntry PointDifference{0, "Point Difference"};
inline constexpr TStringEntry RelativeGameDifference{0, "Relative Game Difference"};
inline constexpr TStringEntry RelativePointDifference{0, "Relative Point Difference"};
inline constexpr TStringEntry GamesFor{0, "Games For"};
inline constexpr TStringEntry PointsFor{0, "Points For"};
inline constexpr TStringEntry PointRatio{0, "Point Ratio"};
inline constexpr TStringEntry RelativePointRatio{0, "Relative Point Ratio"};
inline constexpr TStringEntry GoalDifference{0, "Goal Difference"};
inline constexpr TStringEntry GoalsFor{0, "Goals For"};
inline constexpr TStringEntry RelativeGoalDifference{0, "Relative Goal Difference"};
inline constexpr TStringEntry GoalRatio{0, "Goal Ratio"};
inline constexpr TStringEntry PointsPlus{0, "P+"};
inline constexpr TStringEntry PointsMinus{0, "P-"};
inline constexpr TStringEntry PRatio{0, "PRatio"};
inline constexpr TStringEntry Wins{0, "Wins"};
}  // namespace str::sportsetup

namespace {

using namespace str::sportsetup;

struct TRuleRow {
  int32_t Id;
  TStringEntry Caption;
  bool Active;
};

// The catalogue of standings rules in its order; there is no rule 20.
const TRuleRow RuleRows[] = {
    {1, {0, "Match-Points"}, true},
    {16, {0, "Matches Won"}, true},
    {18, {0, "Rubbers Won"}, true},
    {2, {0, "Set Difference"}, true},
    {17, {0, "Sets For"}, true},
    {3, {0, "Game Difference"}, true},
    {4, {0, "Games For"}, true},
    {5, {0, "Relative Match-Points"}, false},
    {15, {0, "Head To Head"}, false},
    {13, {0, "Set Percentage"}, false},
    {14, {0, "Game Percentage"}, false},
    {6, {0, "Relative Set Difference"}, false},
    {7, {0, "Relative Game Difference"}, false},
    {8, {0, "Set Ratio"}, false},
    {9, {0, "Game Ratio"}, false},
    {10, {0, "Do not use results of retired players"}, false},
    {19, {0, "Team Retired"}, false},
    {21, {0, "All matches won"}, false},
    {11, {0, "Rubber Points Difference"}, true},
    {12, {0, "Relative Rubber Points"}, true},
    {22, {0, "Rubber Percentage"}, true},
    {23, {0, "Relative Set Ratio"}, false},
    {24, {0, "Relative Game Ratio"}, false},
    {25, {0, "Relative Set Percentage"}, false},
    {26, {0, "Relative Game Percentage"}, false},
};

struct TStatRow {
  int32_t Id;
  TStringEntry Title;
  TStringEntry Caption;
  int32_t Width = 45;
  int32_t Columns = 1;
  int32_t Left = 0;
  int32_t Right = 0;
};

const TStatRow StatRows[] = {
    {2, {0, "Match Points"}, {0, "Pts"}, 45},
    {3, {0, "Num. Played"}, {0, "Pl."}, 30},
    {4, {0, "Matches Won"}, {0, "Won"}, 30},
    {23, {0, "BHZ"}, {0, "BHZ"}, 30},
    {5, {0, "Matches Draw"}, {0, "Drw"}, 30},
    {6, {0, "Matches Lost"}, {0, "Lst"}, 30},
    {7, {0, "Sets For"}, {0, "S+"}},
    {8, {0, "Sets Against"}, {0, "S-"}},
    {9, {0, "Games For"}, {0, "G+"}},
    {10, {0, "Games Against"}, {0, "G-"}},
    {11, {0, "Set Difference"}, {0, "SD"}},
    {12, {0, "Game Difference"}, {0, "GD"}},
    {13, {0, "Set Ratio"}, {0, "SRatio"}},
    {14, {0, "Game Ratio"}, {0, "GRatio"}},
    {24, {0, "Match Percentage"}, {0, "M%"}},
    {21, {0, "Set Percentage"}, {0, "S%"}},
    {22, {0, "Game Percentage"}, {0, "G%"}},
    {15, {0, "Games For"}, {0, "M+"}},
    {16, {0, "Games Against"}, {0, "M-"}},
    {19, {0, "Games For"}, {0, "G+"}},
    {20, {0, "Games Against"}, {0, "G-"}},
    {17, {0, "Sets For"}, {0, "S+"}},
    {18, {0, "Sets Against"}, {0, "S-"}},
    {51, {0, "Sets"}, {0, "Sets"}, 70, 3, 7, 8},
    {52, {0, "Games"}, {0, "Games"}, 70, 3, 9, 10},
    {53, {0, "Matches"}, {0, "Matches"}, 70, 3, 15, 16},
    {54, {0, "Sets"}, {0, "Sets"}, 70, 3, 17, 18},
    {55, {0, "Games"}, {0, "Games"}, 70, 3, 19, 20},
};

using TCaptions = std::vector<std::pair<int32_t, TStringEntry>>;

// One sport's set-up; a null points name or an unset Show0_0 keeps the tournament's value.
struct TSportRow {
  std::vector<int32_t> Sports;
  const TStringEntry* PointsName;
  int32_t NumSets;
  int32_t DefaultScore;
  bool Show0_0;
  std::vector<int32_t> RuleIds;
  std::vector<int32_t> StatIds;
  TCaptions RuleCaptions;
  TCaptions StatCaptions;
};

const TSportRow& SportRowOf(int32_t sport, bool& found) {
  static const TSportRow rows[] = {
      {{0, 15}, &Games, 3, 6, false, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14, 25, 26}, {3, 2, 51, 52}, {}, {}},
      {{1},
       &Points,
       5,
       11,
       false,
       {1, 2, 3, 4, 17, 5, 6, 7, 16, 18, 15, 10, 19},
       {2, 3, 51, 52},
       {{2, GameDifference},
        {3, PointDifference},
        {6, RelativeGameDifference},
        {7, RelativePointDifference},
        {17, GamesFor},
        {4, PointsFor}},
       {{51, Games}, {52, Points}}},
      {{2, 16},
       &Points,
       3,
       21,
       false,
       {1, 2, 3, 5, 6, 7, 15, 10},
       {2, 3, 51, 52},
       {{2, GameDifference}, {3, PointDifference}, {6, RelativeGameDifference}, {7, RelativePointDifference}},
       {{51, Games}, {52, Points}}},
      {{10},
       &Points,
       5,
       16,
       false,
       {1, 2, 3, 5, 6, 7, 15, 10},
       {2, 3, 51, 52},
       {{2, GameDifference}, {3, PointDifference}, {6, RelativeGameDifference}, {7, RelativePointDifference}},
       {{51, Games}, {52, Points}}},
      {{3},
       &Points,
       7,
       11,
       false,
       {1, 2, 3, 4, 5, 6, 7, 15},
       {2, 3, 51, 52},
       {{2, GameDifference},
        {3, PointDifference},
        {4, PointsFor},
        {6, RelativeGameDifference},
        {7, RelativePointDifference}},
       {{51, Games}, {52, Points}}},
      {{4},
       &Points,
       5,
       0,
       false,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 23, 24, 16},
       {2, 3, 4, 6, 51, 13, 52, 14},
       {{3, PointDifference},
        {4, PointsFor},
        {7, RelativePointDifference},
        {9, PointRatio},
        {24, RelativePointRatio}},
       {{9, PointsPlus}, {10, PointsMinus}, {14, PRatio}, {52, Points}}},
      {{5, 6, 8, 9},
       &Goals,
       1,
       0,
       true,
       {1, 3, 4, 5, 7, 9, 16},
       {2, 3, 4, 5, 6, 52},
       {{3, GoalDifference}, {4, GoalsFor}, {7, RelativeGoalDifference}, {9, GoalRatio}},
       {{52, Goals}}},
      {{7},
       &Points,
       1,
       0,
       true,
       {1, 3, 4, 5, 7, 9, 24},
       {2, 3, 4, 5, 6, 52},
       {{3, PointDifference},
        {4, PointsFor},
        {7, RelativePointDifference},
        {9, PointRatio},
        {24, RelativePointRatio}},
       {{9, PointsPlus}, {10, PointsMinus}, {52, Points}}},
      {{11}, &Legs, 5, 6, false, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14}, {2, 3, 51, 52}, {}, {{52, Legs}}},
      {{13}, nullptr, 1, 10, false, {1, 2, 3, 4, 5, 6, 7, 10, 15, 13, 14}, {2, 3, 9}, {}, {}},
  };
  for (const TSportRow& row : rows)
    for (int32_t code : row.Sports)
      if (code == sport) {
        found = true;
        return row;
      }
  found = false;
  return rows[0];
}

// Tennis and padel show other standings columns for a few organisations.
std::vector<int32_t> TennisStatIds(int32_t organization, bool& winsCaption) {
  switch (organization) {
    case 17:
    case 26:
    case 84:
    case 126:
    case 131:
      winsCaption = true;
      return {4, 3, 21, 22};
    case 104:
      winsCaption = true;
      return {3, 2, 51, 52, 21, 22};
    default:
      winsCaption = false;
      return {3, 2, 51, 52};
  }
}

}  // namespace

TRules& TTournament::Rules() const {
  return FSportSetup->Rules;
}
TStats& TTournament::Stats() const {
  return FSportSetup->Stats;
}
TItemList<TRule>& TTournament::RuleList() const {
  return FSportSetup->RuleList;
}
TItemList<TStat>& TTournament::StatList() const {
  return FSportSetup->StatList;
}
TItemList<TStat>& TTournament::SwissStatList() const {
  return FSportSetup->SwissStatList;
}

void TTournament::InitRules() {
  // The list points into the catalogue: it goes first.
  FSportSetup->RuleList.Clear();
  FSportSetup->Rules.Clear();
  for (const TRuleRow& row : RuleRows) {
    TRule* rule = FSportSetup->Rules.Add();
    rule->RuleID = row.Id;
    rule->Caption = LoadStr(row.Caption);
    rule->Active = row.Active;
  }
}

void TTournament::InitStats() {
  FSportSetup->StatList.Clear();
  FSportSetup->SwissStatList.Clear();
  FSportSetup->Stats.Clear();
  for (const TStatRow& row : StatRows) {
    TStat* stat = FSportSetup->Stats.Add();
    stat->StatID = row.Id;
    stat->Title = LoadStr(row.Title);
    stat->Caption = LoadStr(row.Caption);
    stat->Width = row.Width;
    stat->Columns = row.Columns;
    stat->StatIDLeft = row.Left;
    stat->StatIDRight = row.Right;
  }
}

void TTournament::InitSport(int32_t sport, TTournamentType tournamentType) {
  // Sports without a set-up of their own for other tournament types use the racquet one.
  Q_UNUSED(tournamentType);
  TSportSetup& setup = *FSportSetup;
  SetSport(sport);
  setup.RuleList.Clear();
  setup.StatList.Clear();
  setup.SwissStatList.Clear();

  bool found = false;
  const TSportRow& row = SportRowOf(sport, found);
  if (found) {
    if (row.PointsName)
      PointsName = LoadStr(*row.PointsName);
    NumSets = row.NumSets;
    DefaultScore = row.DefaultScore;
    if (row.Show0_0)
      Show0_0 = true;

    for (int32_t id : row.RuleIds)
      if (TRule* rule = setup.Rules.ItemByID(id))
        setup.RuleList.Add(rule);
    bool winsCaption = false;
    const std::vector<int32_t> statIds =
        (sport == 0 || sport == 15) ? TennisStatIds(Organization(), winsCaption) : row.StatIds;
    for (int32_t id : statIds)
      if (TStat* stat = setup.Stats.ItemByID(id))
        setup.StatList.Add(stat);
    if (winsCaption)
      setup.Stats.ItemByID(4)->Caption = LoadStr(Wins);
    // Captions change the catalogue items themselves and stay until set again.
    for (const auto& [id, caption] : row.RuleCaptions)
      setup.Rules.ItemByID(id)->Caption = LoadStr(caption);
    for (const auto& [id, caption] : row.StatCaptions)
      setup.Stats.ItemByID(id)->Caption = LoadStr(caption);
  } else {
    Context().Notifier().ShowMessage(LoadStr(SportNotInitialized));
  }

  for (int32_t id : {3, 4, 23, 51, 52})
    setup.SwissStatList.Add(setup.Stats.ItemByID(id));
  if (OnChangeSport)
    OnChangeSport(this);
}

void TTournament::InitEntryStatus() {
  MainStatus = {0, 1, 2, 3, 7, 109};
  QualStatus = {0, 1, 2, 3, 7, 109};
  switch (Sport()) {
    case 0:
    case 15:
      MainStatus.insert({4, 21, 23, 25});
      QualStatus.insert({5, 21, 23, 25});
      break;
    case 2:
      MainStatus.insert({104, 105, 106, 107, 108, 110, 111});
      QualStatus.insert({104, 105, 106, 107, 108, 110, 111});
      break;
    case 1:
      MainStatus.insert(25);
      break;
    default:
      break;
  }
}

namespace {

// Splits a comma text: commas and blanks separate the parts, double quotes group (a
// doubled quote inside stands for one).
QStringList SplitCommaText(const QString& text) {
  QStringList parts;
  const qsizetype n = text.size();
  qsizetype i = 0;
  auto isBlank = [&](qsizetype k) { return k < n && text[k] <= QLatin1Char(' '); };
  while (isBlank(i))
    ++i;
  while (i < n) {
    QString part;
    if (text[i] == QLatin1Char('"')) {
      ++i;
      while (i < n) {
        if (text[i] == QLatin1Char('"')) {
          if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
            part += QLatin1Char('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        part += text[i++];
      }
    } else {
      while (i < n && text[i] != QLatin1Char(',') && !isBlank(i))
        part += text[i++];
    }
    parts << part;
    while (isBlank(i))
      ++i;
    if (i < n && text[i] == QLatin1Char(',')) {
      ++i;
      while (isBlank(i))
        ++i;
      // A comma at the very end still closes an empty part.
      if (i >= n)
        parts << QString();
    }
  }
  return parts;
}

}  // namespace

void TTournament::SetStandingRules(const QString& value) {
  StandingRules = value;
  TRuleList& ruleList = FSportSetup->RuleList;
  for (TRule* rule : ruleList)
    rule->Active = false;
  TRuleList ordered;
  for (const QString& part : SplitCommaText(value)) {
    bool ok = false;
    const int32_t id = part.toInt(&ok);
    TRule* rule = FSportSetup->Rules.ItemByID(ok ? id : 0);
    if (!rule)
      continue;
    rule->Active = true;
    if (!ordered.Contains(rule))
      ordered.Add(rule);
  }
  for (TRule* rule : ruleList)
    if (!ordered.Contains(rule))
      ordered.Add(rule);
  ruleList = ordered;
}
