#include "reports/korvelpreview.h"

#include "foundation/exceptions.h"
#include "foundation/gui/displayreplay.h"
#include "foundation/systeminfo.h"
#include "reports/exportwriters.h"
#include "reports/previewexports.h"
#include "reports/report.h"
#include "reports/reportpdf.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QToolBar>

namespace {
// The export filters, found by the buttons' extensions. The Excel button writes .xlsx.
struct TExportFilter {
  const char* Key;
  const char* Description;
  const char* Extension;
  bool* Switch;
  const char* Action;
};
const TExportFilter kFilters[] = {
    {"XLS", "Excel workbook", "xlsx", &PreviewExportXLS, "dxBtnExportXLS"},
    {"RTF", "Rich Text Format", "rtf", &PreviewExportWord, "dxBtnExportWord"},
    {"HTM", "HTML document", "htm", &PreviewExportHTML, "dxBtnExportHTML"},
    {"TXT", "Text file", "txt", &PreviewExportTXT, "dxBtnExportTXT"},
    {"CSV", "Comma separated values", "csv", &PreviewExportCSV, "dxBtnExportCSV"},
};
}  // namespace

TQRKorvelPreview::TQRKorvelPreview(TReport& report, QWidget* parent)
    : QMainWindow(parent), FReport(report), FPrinter(QPrinter::HighResolution) {
  setObjectName(QStringLiteral("QRKorvelPreview"));
  AskText = [this](const QString& caption, const QString& prompt,
                   const QString& text) -> std::optional<QString> {
    bool ok = false;
    QString answer = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, text, &ok);
    return ok ? std::optional<QString>(answer) : std::nullopt;
  };
  AskSaveFileName = [](const QString& title, const QString& filter, const QString& extension) {
    QFileDialog dialog(nullptr, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(extension);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  ShowMessage = [this](const QString& message) { QMessageBox::information(this, windowTitle(), message); };

  // Without a printer the preview lays out on A4 for PDF.
  if (!HasPrinters())
    FPrinter.setOutputFormat(QPrinter::PdfFormat);
  FPrinter.setFullPage(true);
  FPrinter.setPageSize(QPageSize(QPageSize::A4));
  FPrinter.setPageMargins(QMarginsF(0, 0, 0, 0));

  QRPreview = new QPrintPreviewWidget(&FPrinter, this);
  QPalette palette = QRPreview->palette();
  palette.setColor(QPalette::Window, QColor(238, 243, 251));
  QRPreview->setPalette(palette);
  setCentralWidget(QRPreview);
  connect(QRPreview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
    QPainter painter(printer);
    for (size_t i = 0; i < FPages.Pages.size(); ++i) {
      if (i > 0)
        printer->newPage();
      ReplayPage(painter, FPages.Pages[i]);
    }
  });
  connect(QRPreview, &QPrintPreviewWidget::previewChanged, this, [this] { UpdateInfo(); });

  auto* bar = addToolBar(QStringLiteral("Toolbar"));
  bar->setObjectName(QStringLiteral("Toolbar"));
  bar->setMovable(false);
  auto zoomMode = [this](QPrintPreviewWidget::ZoomMode mode) {
    QApplication::processEvents();
    QRPreview->setZoomMode(mode);
  };
  dxBtnZoomFit = AddAction("dxBtnZoomFit", str::preview::ZoomToFit);
  dxBtnZoom100 = AddAction("dxBtnZoom100", str::preview::Zoom100);
  dxBtnZoomwidth = AddAction("dxBtnZoomwidth", str::preview::ZoomWidth);
  dxBtnZoomwidth->setToolTip(LoadStr(str::preview::ZoomToWidth));
  for (QAction* a : {dxBtnZoomFit, dxBtnZoom100, dxBtnZoomwidth})
    a->setCheckable(true);
  connect(dxBtnZoomFit, &QAction::triggered, this, [=] { zoomMode(QPrintPreviewWidget::FitInView); });
  connect(dxBtnZoomwidth, &QAction::triggered, this, [=] { zoomMode(QPrintPreviewWidget::FitToWidth); });
  connect(dxBtnZoom100, &QAction::triggered, this, [this] {
    QApplication::processEvents();
    QRPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    QRPreview->setZoomFactor(1.0);
  });
  auto zoomBy = [this](double step) {
    QApplication::processEvents();
    QRPreview->setZoomMode(QPrintPreviewWidget::CustomZoom);
    QRPreview->setZoomFactor(std::max(0.1, QRPreview->zoomFactor() + step));
    for (QAction* a : {dxBtnZoomFit, dxBtnZoom100, dxBtnZoomwidth})
      a->setChecked(false);
  };
  connect(AddAction("dxBtnZoomIn", str::preview::ZoomIn), &QAction::triggered, this, [=] { zoomBy(0.1); });
  connect(AddAction("dxBtnZoomOut", str::preview::ZoomOut), &QAction::triggered, this, [=] { zoomBy(-0.1); });
  bar->addActions(actions());
  bar->addSeparator();
  const int navigationStart = int(actions().size());
  connect(AddAction("dxBtnFirstPage", str::preview::FirstPage), &QAction::triggered, this,
          [this] { FirstPage(); });
  connect(AddAction("dxBtnPrevPage", str::preview::PreviousPage), &QAction::triggered, this,
          [this] { PreviousPage(); });
  connect(AddAction("dxBtnNextPage", str::preview::NextPage), &QAction::triggered, this,
          [this] { NextPage(); });
  connect(AddAction("dxBtnLastPage", str::preview::LastPage), &QAction::triggered, this,
          [this] { LastPage(); });
  connect(AddAction("dxBtnGotoPage", str::preview::GotoPage), &QAction::triggered, this,
          [this] { GotoPage(); });
  bar->addActions(actions().mid(navigationStart));
  bar->addSeparator();
  const int printStart = int(actions().size());
  dxBtnPrintSetup = AddAction("dxBtnPrintSetup", str::preview::PrintSetup);
  dxBtnPrint = AddAction("dxBtnPrint", str::preview::Print, "Ctrl+P");
  connect(dxBtnPrintSetup, &QAction::triggered, this, [this] { PrintSetup(); });
  connect(dxBtnPrint, &QAction::triggered, this, [this] { PrintReport(); });
  connect(AddAction("dxBtnExportPDF", str::preview::ExportPDF, "Ctrl+D"), &QAction::triggered, this,
          [this] { ExportPDF(); });
  const TStringEntry* captions[] = {&str::preview::ExportExcel, &str::preview::ExportWord,
                                    &str::preview::ExportHTML, &str::preview::ExportText,
                                    &str::preview::ExportCSV};
  for (int i = 0; i < 5; ++i) {
    QAction* a = AddAction(kFilters[i].Action, *captions[i], i == 0 ? "Ctrl+X" : nullptr);
    const QString key = QString::fromLatin1(kFilters[i].Key);
    connect(a, &QAction::triggered, this, [this, key] { ExportWithFilter(key); });
  }
  connect(AddAction("dxBtnClose", str::preview::Close), &QAction::triggered, this, &QWidget::close);
  bar->addActions(actions().mid(printStart));

  auto* status = new QStatusBar(this);
  status->setObjectName(QStringLiteral("StatusBar"));
  dxBarStatic1 = new QLabel(QStringLiteral("0 %"), status);
  dxBarStatic2 = new QLabel(LoadStr(str::preview::Page), status);
  status->addWidget(dxBarStatic1);
  status->addWidget(dxBarStatic2);
  setStatusBar(status);

  dxBtnPrint->setEnabled(false);
  dxBtnPrintSetup->setEnabled(false);
  FReport.OnProgress = [this](int percent) { Progress(percent); };
  FPages = FReport.Prepare(TReportTarget::Preview);
  FReport.OnProgress = nullptr;
  // The preview shows the report's own paper: the current printer's size, the report's
  // orientation.
  if (!FPages.Pages.empty())
    FPrinter.setPageLayout(DisplayPageLayout(FPages.Pages.front()));
  QRPreview->updatePreview();
  // The whole report is laid out before the window shows, so it is finished.
  dxBtnPrint->setEnabled(true);
  dxBtnPrintSetup->setEnabled(true);
  UpdateCaption();
}

TQRKorvelPreview::~TQRKorvelPreview() {
  FReport.OnProgress = nullptr;
}

QAction* TQRKorvelPreview::AddAction(const char* name, const TStringEntry& caption, const char* shortcut) {
  auto* action = new QAction(LoadStr(caption), this);
  action->setObjectName(QString::fromLatin1(name));
  action->setToolTip(LoadStr(caption));
  if (shortcut)
    action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  addAction(action);
  return action;
}

// "Print Preview", the document and the printer: a machine without a printer still sees
// which report it previews. A report named only after the program names no document.
void TQRKorvelPreview::UpdateCaption() {
  QString caption = LoadStr(str::preview::PrintPreview);
  QString document = FReport.DocumentName;
  if (document.isEmpty() && FReport.ReportTitle != GetApplicationTitle())
    document = FReport.ReportTitle.trimmed();
  for (const QString& part : {document, FPrinter.printerName()})
    if (!part.isEmpty())
      caption += QStringLiteral(" - ") + part;
  setWindowTitle(caption);
}

void TQRKorvelPreview::showEvent(QShowEvent* event) {
  for (const TExportFilter& filter : kFilters)
    if (auto* a = findChild<QAction*>(QString::fromLatin1(filter.Action)))
      a->setVisible(*filter.Switch);
  UpdateCaption();
  QMainWindow::showEvent(event);
  SelectPage(1);
  setWindowState(windowState() | Qt::WindowMaximized);
  QRPreview->fitInView();
  UpdateInfo();
}

int TQRKorvelPreview::CurrentPage() const {
  return QRPreview->currentPage();
}
int TQRKorvelPreview::PageCount() const {
  return QRPreview->pageCount();
}
QString TQRKorvelPreview::PageText() const {
  return dxBarStatic2->text();
}
QString TQRKorvelPreview::ProgressText() const {
  return dxBarStatic1->text();
}

void TQRKorvelPreview::SelectPage(int pageNumber) {
  if (pageNumber >= 1 && pageNumber <= PageCount())
    QRPreview->setCurrentPage(pageNumber);
  UpdateInfo();
}

void TQRKorvelPreview::UpdateInfo() {
  dxBarStatic2->setText(LoadStr(str::preview::Page) + u' ' + QString::number(CurrentPage()) + u' ' +
                        LoadStr(str::preview::Of) + u' ' + QString::number(PageCount()));
}

void TQRKorvelPreview::Progress(int percent) {
  if (percent >= LastProgress + 5) {
    dxBarStatic1->setText(QString::number(percent) + u'%');
    LastProgress = percent;
  }
  if (percent == 0 || percent == 100)
    dxBarStatic1->clear();
}

void TQRKorvelPreview::FirstPage() {
  SelectPage(1);
}
void TQRKorvelPreview::PreviousPage() {
  SelectPage(CurrentPage() - 1);
}
void TQRKorvelPreview::NextPage() {
  SelectPage(CurrentPage() + 1);
}
void TQRKorvelPreview::LastPage() {
  SelectPage(PageCount());
}

void TQRKorvelPreview::GotoPage() {
  const std::optional<QString> answer = AskText(LoadStr(str::preview::SelectPage).arg(PageCount()),
                                                LoadStr(str::preview::GoToPage), QStringLiteral("1"));
  bool ok = false;
  int page = answer ? answer->trimmed().toInt(&ok) : 0;
  if (!ok || page < 1 || page > PageCount())
    page = 1;
  SelectPage(page);
}

void TQRKorvelPreview::Guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const Exception& e) {
    ShowMessage(e.Message());
  }
}

void TQRKorvelPreview::ExportPDF() {
  const QString fileName = AskSaveFileName(QString(), QStringLiteral("pdf (*.pdf)"), QStringLiteral("pdf"));
  if (fileName.isEmpty())
    return;
  bool saved = false;
  Guarded([&] {
    SaveDisplayListPdf(FPages, fileName);
    saved = true;
  });
  if (saved && OnPrinted)
    OnPrinted();
}

void TQRKorvelPreview::ExportWithFilter(const QString& extension) {
  const TExportFilter* filter = nullptr;
  for (const TExportFilter& f : kFilters)
    if (extension.compare(QLatin1String(f.Key), Qt::CaseInsensitive) == 0) {
      filter = &f;
      break;
    }
  if (!filter)
    return;
  const QString ext = QString::fromLatin1(filter->Extension);
  const QString fileName =
      AskSaveFileName(LoadStr(str::preview::SaveReport),
                      QString::fromLatin1(filter->Description) + QStringLiteral(" (*.") + ext + u')', ext);
  if (fileName.isEmpty())
    return;
  Guarded([&] {
    std::vector<TExportItem> items;
    TDisplayList list = FReport.Prepare(TReportTarget::Export, &items);
    const QString key = QString::fromLatin1(filter->Key);
    if (key == u"XLS") {
      const QStringList cut = ExportToXlsx(items, fileName);
      if (!cut.isEmpty())
        ShowMessage(LoadStr(str::reportexport::CellsCut)
                        .arg(MaxWorkbookCellText)
                        .arg(cut.join(QStringLiteral(", "))));
    } else if (key == u"RTF")
      ExportToRtf(items, fileName);
    else if (key == u"HTM")
      ExportToHtml(items, fileName, list.Title);
    else if (key == u"TXT")
      ExportToText(items, fileName);
    else
      ExportToCsv(items, fileName);
  });
}

void TQRKorvelPreview::PrintReport() {
  if (!HasPrinters()) {
    ShowMessage(LoadStr(str::reportprint::NoPrinters));
    return;
  }
  dxBtnPrint->setEnabled(false);
  bool printed = false;
  Guarded([&] {
    if (FPrinter.outputFormat() == QPrinter::PdfFormat)
      FPrinter.setOutputFormat(QPrinter::NativeFormat);
    PrintDisplayList(FReport.Prepare(TReportTarget::Printer), FPrinter);
    printed = true;
    FReport.PrintJobDone();
  });
  dxBtnPrint->setEnabled(true);
  if (printed && OnPrinted)
    OnPrinted();
}

void TQRKorvelPreview::PrintSetup() {
  if (!HasPrinters()) {
    ShowMessage(LoadStr(str::reportprint::NoPrinters));
    return;
  }
  QPrintDialog dialog(&FPrinter, this);
  dialog.exec();
  UpdateCaption();
}

void TQRKorvelPreview::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_PageUp:
      ctrl ? FirstPage() : PreviousPage();
      return;
    case Qt::Key_PageDown:
      ctrl ? LastPage() : NextPage();
      return;
    case Qt::Key_Home:
      FirstPage();
      return;
    case Qt::Key_End:
      LastPage();
      return;
    default:
      QMainWindow::keyPressEvent(event);
  }
}

TQRKorvelPreview* TQRCustomPreviewInterface::Show(TReport& report) {
  auto* window = new TQRKorvelPreview(report);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

void TQRCustomPreviewInterface::ShowModal(TReport& report) {
  ShowModal(report, {});
}

void TQRCustomPreviewInterface::ShowModal(TReport& report, const std::function<void()>& onPrinted) {
  auto* window = new TQRKorvelPreview(report);
  window->OnPrinted = onPrinted;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  window->show();
  loop.exec();
}
