#pragma once

#include "reports/forms/printscoresheetsform.h"

#include <QDialog>
#include <memory>

class IUserInterface;
class TFormBinder;
class TMatchDayPrintWidgets;

// "Scoresheets": the widgets of TPrintScoreSheetsForm. OK previews the sheets and closes;
// Cancel closes.
class TfrmPrintScoreSheets : public QDialog {
 public:
  TfrmPrintScoreSheets(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                       IUserInterface& ui, TDateTime today, QWidget* parent = nullptr);
  ~TfrmPrintScoreSheets() override;

  TPrintScoreSheetsForm& Form() { return FForm; }

 private:
  IUserInterface& FUI;
  TPrintScoreSheetsForm FForm;
  std::unique_ptr<TFormBinder> FBinder;
  std::unique_ptr<TMatchDayPrintWidgets> FWidgets;
};
