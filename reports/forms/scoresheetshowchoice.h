#pragma once

#include "controls/formfields.h"

class IPrintSettings;
class TTournament;

namespace str::scoresheetshow {
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry County{0, "County"};
inline constexpr TStringEntry State{0, "State"};
inline constexpr TStringEntry Club{0, "Club"};
}  // namespace str::scoresheetshow

// "Show:" of the match-sheet prints: the extra information beside the players, shared by the
// score sheets, cards, signs, match forms and result forms as the setting "ScoreSheetShow"
// and the tournament's ScoreSheetInfo. The items carry their codes: "<None>" 0, "Country" 1,
// "County" 2 for the LTA (organization 17) or else "State" 3, and "Club" 4.
class TScoreSheetShowChoice : public TChoiceField {
 public:
  static constexpr int32_t CountyOrganization = 17;
  static inline const QString SettingName = QStringLiteral("ScoreSheetShow");

  // The items of the organization; the first is selected.
  void Fill(int32_t organization);
  // Selects the item of the code; none when the organization does not offer it.
  void Load(int32_t code) { SelectCode(code); }
  // With an item selected, its code becomes "ScoreSheetShow" and the tournament's
  // ScoreSheetInfo; without one both keep what they had.
  void Store(IPrintSettings& settings, TTournament& tournament) const;
};

// A time of day typed as "hh:mm" into a masked edit ("!90:00"). The empty mask is no time.
class TTimeOfDayField : public TTextField {
 public:
  void SetTime(TDateTime value);  // "hh:nn", also 00:00
  std::optional<TDateTime> Time() const;
};
