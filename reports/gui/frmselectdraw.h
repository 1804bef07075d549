#pragma once

#include "reports/draws/selectdrawform.h"

#include <QDialog>

class QPushButton;
class TKorvelListview;
class TLVSearchEdit;

// "Select Draw": the widgets of TSelectDrawForm. Set RoundRobinOnly and MultiSelect on the
// form before showing it; after OK read Draw or DrawList.
class TfrmSelectDraw : public QDialog {
 public:
  explicit TfrmSelectDraw(const TTournament& tournament, QWidget* parent = nullptr);

  TSelectDrawForm& Form() { return FForm; }
  TKorvelListview* List() const { return lvDraw; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();
  // The ticks and the selection as the list shows them (it may be sorted by its header).
  void ReadList();
  void TryOk();

  TSelectDrawForm FForm;
  TKorvelListview* lvDraw = nullptr;
  TLVSearchEdit* edtSearch = nullptr;
  QPushButton *FAll = nullptr, *FNone = nullptr;
};
