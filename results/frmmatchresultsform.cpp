#include "results/frmmatchresultsform.h"

#include "controls/formbinder.h"
#include "reports/gui/matchdayprintwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

TfrmMatchResultsForm::TfrmMatchResultsForm(TTournament& tournament, IPrintSettings& settings,
                                           IReportRunner& runner, IUserInterface& ui, TDateTime today,
                                           QWidget* parent)
    : QDialog(parent),
      FUI(ui),
      FForm(tournament, settings, runner, today),
      FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmMatchResultsForm"));
  setWindowTitle(LoadStr(str::matchresultsform::Caption));
  FWidgets = std::make_unique<TMatchDayPrintWidgets>(*this, FForm, *FBinder);
  auto* matchNrs = new QCheckBox(this);
  matchNrs->setObjectName(QStringLiteral("chkMatchNrs"));
  FBinder->Bind(FForm.ShowMatchNrs, matchNrs);
  FWidgets->Rows->addRow(QStringLiteral("Show:"), FWidgets->cbShow);
  FWidgets->Rows->addRow(matchNrs);
  FWidgets->Finish(
      *this, FUI, *FBinder, QStringLiteral("Print"), QStringLiteral("Close"),
      [this] { return FForm.Print(); }, false);
  FBinder->Refresh();
}

TfrmMatchResultsForm::~TfrmMatchResultsForm() = default;
