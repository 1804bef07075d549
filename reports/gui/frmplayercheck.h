#pragma once

#include "reports/lists/playercheckform.h"

#include <QDialog>
#include <memory>

class TFormBinder;

// "Player Check": the widgets of TPlayerCheckForm. OK checks, previews and then closes;
// Cancel closes without checking or keeping anything.
class TfrmPlayerCheck : public QDialog {
 public:
  TfrmPlayerCheck(TTournament& tournament, TIntegerSettings settings, IReportRunner& runner,
                  IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmPlayerCheck() override;

  TPlayerCheckForm& Form() { return FForm; }

 private:
  IUserInterface& FUI;
  TPlayerCheckForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
};
