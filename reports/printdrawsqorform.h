#pragma once

#include "foundation/stringtable.h"
#include "reports/printdrawsform.h"

#include <QString>
#include <vector>

class IPrintDrawView;
class IPrintDrawsHost;
class IUserInterface;
struct TDisplayList;

namespace str::printdrawsqor {
inline constexpr TStringEntry Consolation{0, "Consolation"};
inline constexpr TStringEntry MainDraw{0, "Main Draw"};
inline constexpr TStringEntry BonusDraw{0, "Bonus Draw"};
inline constexpr TStringEntry Plate5_8{0, "Plate 5-8, 9-16"};
inline constexpr TStringEntry Plate17_32{0, "Plate 17-32"};
inline constexpr TStringEntry Plate33_36{0, "Plate 33-36"};
inline constexpr TStringEntry Plate37_48{0, "Plate 37-48"};
inline constexpr TStringEntry Plate49_64{0, "Plate 49-64"};
// Metafiles and icons are left out: logos are read as plain pictures only.
inline constexpr TStringEntry LogoFilter{
    0,
    "All (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG Image File (*.jpg)|*.jpg|"
    "JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp"};
}  // namespace str::printdrawsqor

// The logic of "Print Draws" in the federation editions: elimination, Monrad and qualifying
// draws cut into sections in the federation layout, the others scaled; the national
// association's logo and the website are stored with the tournament. PrintSections and
// PrintScaled also fill a PDF document (a display list the caller saves) for publishing.
class TPrintDrawsQORForm {
 public:
  struct TRow {
    IPrintDrawView* View = nullptr;
    bool Checked = false;
    QString Event, Draw;
  };

  TPrintDrawsQORForm(IPrintDrawsHost& host, IUserInterface& ui);

  std::vector<TRow> Rows;
  bool ShowOfficials = false;
  TScheduledMatchesChoice Days;
  QString DrawNationalLogo;  // at most 50 characters
  QString Website;           // at most 50 characters
  static constexpr int MaxTextLength = 50;
  bool ButtonsEnabled = true;

  void Create();
  void FillDrawList();
  // The second column of a view's row.
  static QString ListCaption(const IPrintDrawView& view);
  void LoadOptions();
  void SaveOptions();
  void TickOnly(IPrintDrawView* view);
  void CheckAll(bool checked);
  void Browse();

  // "Print" (false) and "Preview" (true); false, after saying so, when no draw is ticked or
  // the tournament has none.
  bool Run(bool preview);

  void PrintSections(const std::vector<IPrintDrawView*>& Views, bool Preview, TDisplayList* Document);
  void PrintScaled(std::vector<IPrintDrawView*>& Views, TDisplayList* Document);
  void PreviewScaled(IPrintDrawView* view);

 private:
  void PrepareView(IPrintDrawView& view) const;

  IPrintDrawsHost& FHost;
  IUserInterface& FUI;
};
