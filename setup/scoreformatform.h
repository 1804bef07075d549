#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

class TScoringFormat;
class TTournament;

namespace str::scoreformat {
inline constexpr TStringEntry Caption{0, "Scoringformat Properties"};
inline constexpr TStringEntry EnterName{0, "Please enter a name for this scoring format."};
inline constexpr TStringEntry DuplicateName{0, "You already have a scoringformat with this name."};
}  // namespace str::scoreformat

// "Scoringformat Properties": the name, the number of sets, the set type of every set but
// the last, the last set's type (tennis and padel) and the winning score of a custom set.
// A stored type that the sport's lists do not offer (a format made under another sport)
// opens with no entry selected and is kept when the format is applied.
class TScoreFormatForm {
 public:
  explicit TScoreFormatForm(TTournament& tournament);

  void SetScoreFormat(TScoringFormat* format);
  TScoringFormat* ScoringFormat() const { return FFormat; }
  // Shows "Score:" for a custom set and "Last Set:" where a last-set type applies.
  void SetTypeChanged();
  // Checks the name, then stores and saves the format.
  TApplyResult Apply();

  TTextField Name;
  TSpinField BestOf{1, 7, 1};
  TChoiceField SetType;
  TChoiceField LastSetType;
  TSpinField Score{0, 100, 0};

 private:
  // The selected code, or the stored one while nothing is selected.
  int32_t EffectiveSetType() const;

  TTournament& FTournament;
  int32_t FSport;
  TScoringFormat* FFormat = nullptr;
};
