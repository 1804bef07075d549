#pragma once

#include "reports/forms/printmatchformform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;
class TMatchDayPrintWidgets;

// "Match Form": the widgets of TPrintMatchFormForm. Print previews and the dialog stays open;
// Close closes it.
class TfrmMatchForm : public QDialog {
 public:
  TfrmMatchForm(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner, IUserInterface& ui,
                TDateTime today, QWidget* parent = nullptr);
  ~TfrmMatchForm() override;

  TPrintMatchFormForm& Form() { return FForm; }

 private:
  IUserInterface& FUI;
  TPrintMatchFormForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  std::unique_ptr<TMatchDayPrintWidgets> FWidgets;
};
