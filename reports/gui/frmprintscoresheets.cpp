#include "reports/gui/frmprintscoresheets.h"

#include "controls/formbinder.h"
#include "reports/gui/matchdayprintwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>

TfrmPrintScoreSheets::TfrmPrintScoreSheets(TTournament& tournament, IPrintSettings& settings,
                                           IReportRunner& runner, IUserInterface& ui, TDateTime today,
                                           QWidget* parent)
    : QDialog(parent),
      FUI(ui),
      FForm(tournament, settings, runner, today),
      FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmPrintScoreSheets"));
  setWindowTitle(LoadStr(str::printscoresheets::Caption));
  FWidgets = std::make_unique<TMatchDayPrintWidgets>(*this, FForm, *FBinder);
  auto* order = TMatchDayPrintWidgets::Combo(this, "cbOrder");
  FBinder->Bind(FForm.Order, order);
  auto* skipUnknown = new QCheckBox(this);
  skipUnknown->setObjectName(QStringLiteral("chkSkipUnknown"));
  FBinder->Bind(FForm.SkipUnknown, skipUnknown);
  auto* skipPrinted = new QCheckBox(this);
  skipPrinted->setObjectName(QStringLiteral("chkSkipPrinted"));
  FBinder->Bind(FForm.SkipPrinted, skipPrinted);
  auto* event = TMatchDayPrintWidgets::Combo(this, "cbEvent");
  FBinder->Bind(FForm.Event, event);
  QFormLayout* rows = FWidgets->Rows;
  rows->addRow(QStringLiteral("Order:"), order);
  rows->addRow(skipUnknown);
  rows->addRow(skipPrinted);
  rows->addRow(QStringLiteral("Show:"), FWidgets->cbShow);
  rows->addRow(QStringLiteral("Event:"), event);

  QPushButton* button = FWidgets->Finish(
      *this, FUI, *FBinder, QStringLiteral("OK"), QStringLiteral("Cancel"), [this] { return FForm.Ok(); },
      true);
  FBinder->Follow(FForm.PrintButton, button);
  FBinder->Refresh();
}

TfrmPrintScoreSheets::~TfrmPrintScoreSheets() = default;
