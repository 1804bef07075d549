#include "reports/frmmatchform.h"

#include "controls/formbinder.h"
#include "foundation/commandguard.h"
#include "reports/matchdayprintwidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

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
  auto* print = TMatchDayPrintWidgets::Button(this, "Button1", QStringLiteral("Print"));
  print->setDefault(true);
  FBinder->OnClick(print, [this] {
    TApplyResult result = TApplyResult::Failure(QString());
    RunGuarded(FUI, [&] { result = FForm.Print(); });
    FBinder->Apply(result);
  });
  auto* close = TMatchDayPrintWidgets::Button(this, "Button2", QStringLiteral("Close"));
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(print);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FWidgets->lvDay, 1);
  layout->addLayout(FWidgets->Rows);
  layout->addLayout(buttons);
  resize(300, 420);
  FBinder->Refresh();
}

TfrmMatchForm::~TfrmMatchForm() = default;
