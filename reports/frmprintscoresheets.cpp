#include "reports/frmprintscoresheets.h"

#include "controls/formbinder.h"
#include "foundation/commandguard.h"
#include "reports/matchdayprintwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPrintScoreSheets::TfrmPrintScoreSheets(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                                           IUserInterface& ui, TDateTime today, QWidget* parent)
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

  auto* ok = TMatchDayPrintWidgets::Button(this, "Button1", QStringLiteral("OK"));
  ok->setDefault(true);
  FBinder->Follow(FForm.PrintButton, ok);
  auto* cancel = TMatchDayPrintWidgets::Button(this, "Button2", QStringLiteral("Cancel"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  FBinder->OnClick(ok, [this] {
    TApplyResult result = TApplyResult::Failure(QString());
    RunGuarded(FUI, [&] { result = FForm.Ok(); });
    if (FBinder->Apply(result))
      accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FWidgets->lvDay, 1);
  layout->addLayout(rows);
  layout->addLayout(buttons);
  resize(300, 480);
  FBinder->Refresh();
}

TfrmPrintScoreSheets::~TfrmPrintScoreSheets() = default;
