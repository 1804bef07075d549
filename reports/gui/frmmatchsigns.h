#pragma once

#include "reports/forms/matchsignsform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;
class TMatchDayPrintWidgets;

// "Match Signs": the widgets of TMatchSignsForm. OK previews the signs and closes.
class TfrmMatchSigns : public QDialog {
 public:
  TfrmMatchSigns(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner, IUserInterface& ui,
                 TDateTime today, QWidget* parent = nullptr);
  ~TfrmMatchSigns() override;

  TMatchSignsForm& Form() { return FForm; }

 private:
  IUserInterface& FUI;
  TMatchSignsForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  std::unique_ptr<TMatchDayPrintWidgets> FWidgets;
};
