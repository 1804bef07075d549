#pragma once

#include "results/matchresultsformform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;
class TMatchDayPrintWidgets;

// "Match Results Form": the widgets of TMatchResultsFormForm. Print previews and the dialog
// stays open; Close closes it.
class TfrmMatchResultsForm : public QDialog {
 public:
  TfrmMatchResultsForm(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                       IUserInterface& ui, TDateTime today, QWidget* parent = nullptr);
  ~TfrmMatchResultsForm() override;

  TMatchResultsFormForm& Form() { return FForm; }

 private:
  IUserInterface& FUI;
  TMatchResultsFormForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  std::unique_ptr<TMatchDayPrintWidgets> FWidgets;
};
