#pragma once

#include "reports/orderofplay/playermatchesallform.h"

#include <QDialog>
#include <memory>

class TFormBinder;

// "Player Matches": the four options of TPlayerMatchesAllForm. OK prints and closes.
class TfrmPlayerMatchesAll : public QDialog {
 public:
  TfrmPlayerMatchesAll(IReportRunner& runner, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmPlayerMatchesAll() override;

  TPlayerMatchesAllForm& Form() { return FForm; }

 private:
  TPlayerMatchesAllForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
