#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

class TLabelData;

namespace str::labelproperties {
inline constexpr TStringEntry Caption{0, "Label Properties"};
inline constexpr TStringEntry General{0, "General"};
inline constexpr TStringEntry Measurements{0, "All Measurements in MM"};
inline constexpr TStringEntry Name{0, "Name:"};
inline constexpr TStringEntry LeftMargin{0, "Left margin:"};
inline constexpr TStringEntry RightMargin{0, "Right margin:"};
inline constexpr TStringEntry TopMargin{0, "Top margin:"};
inline constexpr TStringEntry BottomMargin{0, "Bottom margin:"};
inline constexpr TStringEntry Columns{0, "Columns:"};
inline constexpr TStringEntry Spacing{0, "Horizontal spacing:"};
inline constexpr TStringEntry Height{0, "Height:"};
}  // namespace str::labelproperties

// "Label Properties": the name and the seven measurements of a label sheet, whole
// millimetres from 0 to 100. OK takes only a sheet that can print: one column or more, a label
// of 1 mm or more, and room on the paper for a row of labels.
class TLabelPropertiesForm {
 public:
  static constexpr int HelpContext = 6004;

  TTextField LabelName;
  TSpinField LinkerMarge{0, 100};
  TSpinField RechterMarge{0, 100};
  TSpinField BovenMarge{0, 100};
  TSpinField OnderMarge{0, 100};
  TSpinField Kolommen{0, 100};
  TSpinField TussenRuimte{0, 100};
  TSpinField Hoogte{0, 100};
  // The paper the sheet is checked against, tenths of a millimetre, portrait.
  int PaperWidth = 2100;
  int PaperHeight = 2970;

  void Load(const TLabelData& sheet);
  // The sheet as the fields hold it.
  void Store(TLabelData& sheet) const;
  // Success, or the first field that keeps the sheet from printing.
  TApplyResult Apply() const;
};
