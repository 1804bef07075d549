#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TEventSettings;

namespace str::eventcalculation {
inline constexpr TStringEntry Caption{0, "Calculation Properties"};
inline constexpr TStringEntry None{0, "<None>"};
inline constexpr TStringEntry Elimination{0, "Elimination"};
inline constexpr TStringEntry RoundRobin{0, "Round Robin"};
inline constexpr TStringEntry Monrad{0, "Monrad"};
inline constexpr TStringEntry HomeAndAway{0, "Round Robin - Home and Away"};
inline constexpr TStringEntry Compass{0, "Compass"};
inline constexpr TStringEntry FirstRound{0, "First Round"};
inline constexpr TStringEntry FirstMatch{0, "First Match"};
inline constexpr TStringEntry FullFeedIn{0, "Full Feed-In"};
inline constexpr TStringEntry Custom{0, "Custom"};
inline constexpr TStringEntry TriplePlate{0, "Triple Plate"};
inline constexpr TStringEntry Top{0, "Top %d"};
}  // namespace str::eventcalculation

// One template of the calculation wizard: the main draw's type, size, consolation and
// play-offs, and the qualification's type, count and size, with the choices each type allows.
// The calculation properties dialog binds to it.
class TEventCalculationPropertiesForm {
 public:
  struct TItem {
    QString Text;
    int32_t Value;
  };

  TEventCalculationPropertiesForm();

  QString Name;  // the band
  std::vector<TItem> MainDrawTypeItems, ConsolationItems, PlayoffItems, ConsolationPlayoffItems,
      QualificationTypeItems;
  QStringList MainDrawSizeItems, QualificationSizeItems;
  int32_t SelectedMainDrawType = 0, SelectedMainDrawSize = -1, SelectedConsolation = 0, SelectedPlayoff = 0,
          SelectedConsolationPlayoff = 0, SelectedQualificationType = 0, SelectedQualificationSize = -1;
  bool ConsolationEnabled = true, PlayoffEnabled = true, ConsolationPlayoffEnabled = true;
  bool QualificationEnabled = false;
  int32_t QualificationCount = 0;
  int32_t QualificationCountMin = 0;
  static constexpr int32_t QualificationCountMax = 16;

  void SetEventSettings(TEventSettings* settings);
  TEventSettings* EventSettings() const { return FSettings; }
  // The choices follow: sizes rebuilt, dependent combos enabled or reset.
  void SelectMainDrawType(int32_t index);
  void SelectConsolation(int32_t index);
  void SelectQualificationType(int32_t index);
  // Apply and OK.
  void SaveSettings();

 private:
  void UpdateEnabled();
  static int32_t IndexOfValue(const std::vector<TItem>& items, int32_t value);
  static int32_t ValueAt(const std::vector<TItem>& items, int32_t index);

  TEventSettings* FSettings = nullptr;
};
