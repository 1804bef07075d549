#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

class IReportSettings;

namespace str::finesfooter {
inline constexpr TStringEntry Caption{0, "Fees Footer Properties"};
inline constexpr TStringEntry General{0, "General"};
inline constexpr TStringEntry Person{0, "Person responsible for the transfer:"};
inline constexpr TStringEntry Telephone{0, "Telephone:"};
inline constexpr TStringEntry Fax{0, "Fax Number:"};
inline constexpr TStringEntry Email{0, "Email Address:"};
inline constexpr TStringEntry Header{0, "Header:"};
inline constexpr TStringEntry Midweek{0, "Midweek"};
inline constexpr TStringEntry Final{0, "Final"};
inline constexpr TStringEntry SelectHeader{0, "Please select the correct header."};
}  // namespace str::finesfooter

// The logic of the fines footer dialog: the four contact texts of the collection forms'
// footer, kept as per-tournament settings, and the header of the form (Midweek or Final).
class TFinesFooterForm {
 public:
  explicit TFinesFooterForm(IReportSettings& settings);

  QString Caption;
  TTextField Person, Telephone, Fax, Email;
  TChoiceField Header;

  // FormCreate: the header's items, the stored texts, the caption.
  void Create();
  void LoadSettings();
  void SaveSettings();
  // Saves the texts (also when it refuses), then wants "Midweek" or "Final".
  TApplyResult Apply();
  QString HeaderText() const { return Header.SelectedText(); }

 private:
  IReportSettings& FSettings;
};
