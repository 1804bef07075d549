#include "reports/gui/frmmatchform.h"

#include "controls/formbinder.h"
#include "reports/gui/matchdayprintwidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

TfrmMatchForm::TfrmMatchForm(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                             IUserInterface& ui, TDateTime today, QWidget* parent)
    : QDialog(parent),
      FUI(ui),
      FForm(tournament, settings, runner, today),
      FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmMatchForm"));
  setWindowTitle(LoadStr(str::printmatchform::Caption));
  FWidgets = std::make_unique<TMatchDayPrintWidgets>(*this, FForm, *FBinder);
  auto* order = TMatchDayPrintWidgets::Combo(this, "cbSortering");
  FBinder->Bind(FForm.Sortering, order);
  FWidgets->Rows->addRow(QStringLiteral("Show:"), FWidgets->cbShow);
  FWidgets->Rows->addRow(QStringLiteral("Order:"), order);
  FWidgets->Finish(
      *this, FUI, *FBinder, QStringLiteral("Print"), QStringLiteral("Close"),
      [this] { return FForm.Print(); }, false);
  FBinder->Refresh();
}

TfrmMatchForm::~TfrmMatchForm() = default;
