#pragma once

#include "foundation/gui/displaylist.h"
#include "foundation/stringtable.h"

#include <QMainWindow>
#include <QPrinter>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class TReport;

namespace str::preview {
inline constexpr TStringEntry PrintPreview{0, "Print Preview"};
inline constexpr TStringEntry Page{0, "Page"};
inline constexpr TStringEntry Of{0, "of"};
inline constexpr TStringEntry SelectPage{0, "Select a page from 1 to %1"};
inline constexpr TStringEntry GoToPage{0, "Go to page >>"};
inline constexpr TStringEntry SaveReport{0, "Save report"};
inline constexpr TStringEntry ZoomToFit{0, "Zoom To Fit"};
inline constexpr TStringEntry Zoom100{0, "100%"};
inline constexpr TStringEntry ZoomWidth{0, "Zoom Width"};
inline constexpr TStringEntry ZoomToWidth{0, "Zoom to width"};
inline constexpr TStringEntry ZoomIn{0, "Zoom In"};
inline constexpr TStringEntry ZoomOut{0, "Zoom Out"};
inline constexpr TStringEntry FirstPage{0, "First Page"};
inline constexpr TStringEntry PreviousPage{0, "Previous Page"};
inline constexpr TStringEntry NextPage{0, "Next Page"};
inline constexpr TStringEntry LastPage{0, "Last Page"};
inline constexpr TStringEntry GotoPage{0, "Goto Page"};
inline constexpr TStringEntry PrintSetup{0, "Print Setup"};
inline constexpr TStringEntry Print{0, "Print"};
inline constexpr TStringEntry ExportPDF{0, "Export PDF"};
inline constexpr TStringEntry ExportExcel{0, "Export Excel"};
inline constexpr TStringEntry ExportWord{0, "Export Word"};
inline constexpr TStringEntry ExportHTML{0, "Export HTML"};
inline constexpr TStringEntry ExportText{0, "Export Text"};
inline constexpr TStringEntry ExportCSV{0, "Export Comma Separated"};
inline constexpr TStringEntry Close{0, "Close"};
}  // namespace str::preview

// The program's report preview: the report's pages with zoom, page navigation, printing,
// PDF and the five filter exports. Preview and PDF need no printer; printing checks first.
class TQRKorvelPreview : public QMainWindow {
  Q_OBJECT
 public:
  // Runs the report for the preview at once; the report must outlive the window.
  explicit TQRKorvelPreview(TReport& report, QWidget* parent = nullptr);
  ~TQRKorvelPreview() override;

  // Seams for the questions the window asks; they default to the standard dialogs.
  std::function<std::optional<QString>(const QString& caption, const QString& prompt, const QString& text)>
      AskText;
  std::function<QString(const QString& title, const QString& filter, const QString& extension)>
      AskSaveFileName;
  std::function<void(const QString& message)> ShowMessage;
  // Told when the pages went to the printer or into a PDF file without error.
  std::function<void()> OnPrinted;

  int CurrentPage() const;
  int PageCount() const;
  QString PageText() const;
  QString ProgressText() const;
  const TDisplayList& Pages() const { return FPages; }
  QPrintPreviewWidget* Preview() const { return QRPreview; }

  void SelectPage(int pageNumber);
  void UpdateInfo();
  void Progress(int percent);
  void FirstPage();
  void PreviousPage();
  void NextPage();
  void LastPage();
  void GotoPage();
  void ExportPDF();
  // The five filter exports by the buttons' extensions "XLS", "RTF", "HTM", "TXT", "CSV".
  void ExportWithFilter(const QString& extension);
  void PrintReport();
  void PrintSetup();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QAction* AddAction(const char* name, const TStringEntry& caption, const char* shortcut = nullptr);
  void UpdateCaption();
  void Guarded(const std::function<void()>& work);

  TReport& FReport;
  TDisplayList FPages;
  QPrinter FPrinter;
  QPrintPreviewWidget* QRPreview = nullptr;
  QLabel* dxBarStatic1 = nullptr;  // progress
  QLabel* dxBarStatic2 = nullptr;  // page
  int LastProgress = 0;
  QAction* dxBtnPrint = nullptr;
  QAction* dxBtnPrintSetup = nullptr;
  QAction* dxBtnZoomFit = nullptr;
  QAction* dxBtnZoom100 = nullptr;
  QAction* dxBtnZoomwidth = nullptr;
};

// Shows a report's preview window: Show returns at once, ShowModal when it is closed.
class TQRCustomPreviewInterface {
 public:
  static TQRKorvelPreview* Show(TReport& report);
  static void ShowModal(TReport& report);
  // The same, telling `onPrinted` when the user printed or saved the pages from it.
  static void ShowModal(TReport& report, const std::function<void()>& onPrinted);
};
