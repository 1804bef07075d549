#pragma once

#include "foundation/stringtable.h"
#include "reports/draws/drawprinter.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class IUserInterface;
struct TDisplayPage;

namespace str::pagesetup {
inline constexpr TStringEntry Caption{0, "Page Setup"};
inline constexpr TStringEntry PdfFilter{0, "pdf (*.pdf)|*.pdf"};
}  // namespace str::pagesetup

// Where each sheet of a page set-up preview goes in the preview picture: the sheets side by
// side as the draw printer lays them out, scaled to fit the room with a 20-pixel margin,
// each page's printable part centred on its sheet.
struct TSheetGeometry {
  int ImageWidth = 0, ImageHeight = 0;
  int Left = 0, Top = 0;  // of the picture in the panel
  int SheetWidth = 0, SheetLength = 0;
  int OffsetX = 0, OffsetY = 0;   // of the printable part on a sheet
  std::vector<QRect> PageRects;   // page 1.. in the picture
  std::vector<int> GridX, GridY;  // dotted lines between the sheets
};

// The logic of "Page Setup" for one draw: it edits a copy of the caller's draw (zoom, fit to
// page, centring, orientation) and shows it laid out on sheets at once; OK hands the values
// back. "PDF" writes the draws of the owning printer with the settings they hold.
class TDrawPageSetupForm {
 public:
  TDrawPageSetupForm(TPrintDraw& orgDraw, IUserInterface& ui);

  TPrintDraw Draw;  // the copy being edited
  TPrintDraw* OrgDraw;
  int PreviewLockCount = 0;
  static const QStringList& ZoomItems();
  QString ZoomText;
  bool Center = false;
  bool FitToPage = false;
  int OrientationIndex = 0;
  bool ZoomEnabled = true;  // the zoom box and both buttons
  int PanelWidth = 800, PanelHeight = 600;

  // The last preview: its geometry and its picture.
  TSheetGeometry Geometry;
  std::shared_ptr<TDisplayPage> Preview;
  int PreviewCount = 0;  // how often the preview was made, for tests of re-entry

  void UpdateControls();
  void UpdatePreview();
  void CenterClicked(bool checked);
  void FitToPageClicked(bool checked);
  void ZoomChanged(const QString& text);
  void ZoomIn();
  void ZoomOut();
  void OrientationChanged(int index);
  void Resized(int width, int height);
  // OK: the caller's draw takes the edited settings.
  void Ok();
  void Pdf();

  // The geometry for a laid-out printer in a panel of the given size.
  static TSheetGeometry ComputeGeometry(const TqrDrawPrinter& printer, int panelWidth, int panelHeight);

 private:
  void ZoomStep(int delta);
  IUserInterface& FUI;
};
