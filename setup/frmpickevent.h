#pragma once

#include "setup/pickeventform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;
class TImageList;
class TKorvelListview;

// "Events": the widgets of TPickEventForm. After OK, Form().Result().
class TfrmPickEvent : public QDialog {
 public:
  TfrmPickEvent(const TTournament& tournament, const TXLSWorksheet* workbook, IUserInterface& ui,
                const TImageList* images = nullptr, QWidget* parent = nullptr);
  ~TfrmPickEvent() override;

  TPickEventForm& Form() { return FForm; }

  TKorvelListview* lvEvent = nullptr;

 private:
  void Button1Click();

  TPickEventForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
