#pragma once

#include "app/drawspage/drawspage.h"

#include <Qt>
#include <functional>
#include <vector>

class QTabWidget;
class QWidget;
class TCellControlView;

// The sheets of the draws page on a tab widget: each sheet shows one draw view in a cell
// control view. Rebuilding the sheets does not count as the desk choosing a sheet.
class TDrawSheets final : public IDrawSheets {
 public:
  explicit TDrawSheets(QTabWidget& tabs);
  ~TDrawSheets() override;
  TDrawSheets(const TDrawSheets&) = delete;
  TDrawSheets& operator=(const TDrawSheets&) = delete;

  // Wired to every view placed on a sheet.
  std::function<void(TKorvelDraw*, Qt::MouseButton, int x, int y)> MouseDown;
  std::function<void(TKorvelDraw*)> Change;

  void SetSheetsVisible(bool visible) override;
  void ClearSheets() override;
  void AddViewSheet(TKorvelDraw* view, const QString& caption) override;
  void AddLabelSheet(const QString& text) override;
  int32_t SheetCount() const override;
  int32_t ActiveSheet() const override;
  void SetActiveSheet(int32_t index) override;
  TKorvelDraw* SheetView(int32_t index) const override;
  void FocusView(TKorvelDraw* view) override;
  void RepaintView(TKorvelDraw* view) override;
  void ReleaseView(TKorvelDraw* view) override;
  void RestoreView(TKorvelDraw* view) override;

 private:
  struct TSheet {
    QWidget* Page = nullptr;
    TCellControlView* Host = nullptr;
    TKorvelDraw* View = nullptr;
  };
  void Wire(TKorvelDraw* view);
  TSheet* SheetOf(const TKorvelDraw* view);

  QTabWidget& FTabs;
  std::vector<TSheet> FSheets;
};
