#pragma once

#include "setup/selecteventform.h"

#include <QDialog>

class TImageList;
class TKorvelListview;
class TLVSearchEdit;

// "Select Event": the widgets of TSelectEventForm. The rows are filled when the dialog shows,
// so the opener sets the source event first. After OK, Event().
class TfrmSelectEvent : public QDialog {
 public:
  // `images`: the window's small images for the event statuses (none: no pictures).
  explicit TfrmSelectEvent(const TTournament& tournament, const TImageList* images = nullptr,
                           QWidget* parent = nullptr);

  TSelectEventForm& Form() { return FForm; }
  void SetSourceEvent(TEvent* event) { FForm.SourceEvent = event; }
  TEvent* Event() const { return FForm.Event; }

  // Fills the list from the form; run by showing the dialog.
  void FormShow();

  TLVSearchEdit* LVSearchEdit1 = nullptr;
  TKorvelListview* lvEvent = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Button1Click();

  TSelectEventForm FForm;
};
