#include "app/drawspage/drawsheets.h"

#include "controls/cellcontrolview.h"
#include "controls/korveldraw.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TDrawSheets::TDrawSheets(QTabWidget& tabs) : FTabs(tabs) {
  // Many draws give many tabs: they scroll rather than squeeze.
  FTabs.setUsesScrollButtons(true);
  FTabs.tabBar()->setExpanding(false);
}

TDrawSheets::~TDrawSheets() {
  for (TSheet& sheet : FSheets)
    if (sheet.View) {
      sheet.View->OnMouseDown = nullptr;
      sheet.View->OnChange = nullptr;
    }
}

void TDrawSheets::SetSheetsVisible(bool visible) {
  FTabs.setVisible(visible);
}

void TDrawSheets::ClearSheets() {
  const QSignalBlocker blocker(&FTabs);
  for (TSheet& sheet : FSheets) {
    // The view belongs to its draw: it only leaves the sheet.
    if (sheet.Host)
      sheet.Host->SetControl(nullptr);
    if (sheet.View) {
      sheet.View->OnMouseDown = nullptr;
      sheet.View->OnChange = nullptr;
    }
  }
  FSheets.clear();
  while (FTabs.count() > 0) {
    QWidget* page = FTabs.widget(0);
    FTabs.removeTab(0);
    delete page;
  }
}

void TDrawSheets::Wire(TKorvelDraw* view) {
  view->OnMouseDown = [this](TCustomKorvelTable* sender, Qt::MouseButton button, Qt::KeyboardModifiers,
                             int32_t x, int32_t y) {
    if (MouseDown)
      MouseDown(static_cast<TKorvelDraw*>(sender), button, x, y);
  };
  view->OnChange = [this](TCustomKorvelTable* sender) {
    if (Change)
      Change(static_cast<TKorvelDraw*>(sender));
  };
}

void TDrawSheets::AddViewSheet(TKorvelDraw* view, const QString& caption) {
  const QSignalBlocker blocker(&FTabs);
  auto* host = new TCellControlView;
  host->SetControl(view);
  Wire(view);
  FSheets.push_back({host, host, view});
  FTabs.addTab(host, caption);
}

void TDrawSheets::AddLabelSheet(const QString& text) {
  const QSignalBlocker blocker(&FTabs);
  auto* page = new QWidget;
  auto* label = new QLabel(text, page);
  label->move(8, 16);
  FSheets.push_back({page, nullptr, nullptr});
  FTabs.addTab(page, QString());
}

int32_t TDrawSheets::SheetCount() const {
  return int32_t(FSheets.size());
}

int32_t TDrawSheets::ActiveSheet() const {
  return FTabs.currentIndex();
}

void TDrawSheets::SetActiveSheet(int32_t index) {
  const QSignalBlocker blocker(&FTabs);
  FTabs.setCurrentIndex(index);
}

TKorvelDraw* TDrawSheets::SheetView(int32_t index) const {
  return index >= 0 && index < int32_t(FSheets.size()) ? FSheets[size_t(index)].View : nullptr;
}

TDrawSheets::TSheet* TDrawSheets::SheetOf(const TKorvelDraw* view) {
  for (TSheet& sheet : FSheets)
    if (sheet.View == view)
      return &sheet;
  return nullptr;
}

void TDrawSheets::FocusView(TKorvelDraw* view) {
  if (TSheet* sheet = SheetOf(view); sheet && sheet->Host && sheet->Host->isVisible())
    sheet->Host->setFocus();
}

void TDrawSheets::RepaintView(TKorvelDraw* view) {
  if (TSheet* sheet = SheetOf(view); sheet && sheet->Host)
    sheet->Host->viewport()->update();
}

void TDrawSheets::ReleaseView(TKorvelDraw* view) {
  if (TSheet* sheet = SheetOf(view); sheet && sheet->Host)
    sheet->Host->SetControl(nullptr);
}

void TDrawSheets::RestoreView(TKorvelDraw* view) {
  if (TSheet* sheet = SheetOf(view); sheet && sheet->Host) {
    sheet->Host->SetControl(view);
    Wire(view);
  }
}
