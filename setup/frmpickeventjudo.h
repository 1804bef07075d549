#pragma once

#include "setup/pickeventjudoform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;
class TImageList;
class TKorvelListview;

// "Categories": the widgets of TPickEventJudoForm; OK creates the divisions and events.
class TfrmPickEventJudo : public QDialog {
 public:
  TfrmPickEventJudo(TTournament& tournament, const TXLSWorksheet* sheet, IUserInterface& ui,
                    const TImageList* images = nullptr, QWidget* parent = nullptr);
  ~TfrmPickEventJudo() override;

  TPickEventJudoForm& Form() { return FForm; }

  TKorvelListview* lvEvent = nullptr;

 private:
  void Button1Click();

  TPickEventJudoForm FForm;
  IUserInterface& FUI;
  std::unique_ptr<TFormBinder> FBinder;
};
