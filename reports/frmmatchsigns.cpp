#include "reports/frmmatchsigns.h"

#include "controls/formbinder.h"
#include "foundation/commandguard.h"
#include "reports/matchdayprintwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmMatchSigns::TfrmMatchSigns(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                               IUserInterface& ui, TDateTime today, QWidget* parent)
    : QDialog(parent),
      FUI(ui),
      FForm(tournament, settings, runner, today),
      FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmMatchSigns"));
  setWindowTitle(LoadStr(str::matchsigns::Caption));
  FWidgets = std::make_unique<TMatchDayPrintWidgets>(*this, FForm, *FBinder);
  auto* order = TMatchDayPrintWidgets::Combo(this, "cbOrder");
  FBinder->Bind(FForm.Order, order);
  const auto box = [this](const char* name, TCheckField& field) {
    auto* check = new QCheckBox(this);
    check->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(field, check);
    return check;
  };
  auto* one = new QRadioButton(this);
  one->setObjectName(QStringLiteral("rb1perPage"));
  auto* two = new QRadioButton(this);
  two->setObjectName(QStringLiteral("rb2perPage"));
  FBinder->Bind(FForm.OnePerPage, one);
  FBinder->Bind(FForm.TwoPerPage, two);
  FBinder->OnChange(one, [this] { FForm.TwoPerPage.Checked = !FForm.OnePerPage.Checked; });
  FBinder->OnChange(two, [this] { FForm.OnePerPage.Checked = !FForm.TwoPerPage.Checked; });
  QFormLayout* rows = FWidgets->Rows;
  rows->addRow(QStringLiteral("Order:"), order);
  rows->addRow(box("chkSkipUnknown", FForm.SkipUnknown));
  rows->addRow(box("chkShowRound", FForm.ShowRound));
  rows->addRow(box("chkShowMatchNr", FForm.ShowMatchNr));
  rows->addRow(QStringLiteral("Show:"), FWidgets->cbShow);
  rows->addRow(one);
  rows->addRow(two);

  auto* ok = TMatchDayPrintWidgets::Button(this, "Button1", QStringLiteral("OK"));
  ok->setDefault(true);
  FBinder->OnClick(ok, [this] {
    TApplyResult result = TApplyResult::Failure(QString());
    RunGuarded(FUI, [&] { result = FForm.Ok(); });
    if (FBinder->Apply(result))
      accept();
  });
  auto* cancel = TMatchDayPrintWidgets::Button(this, "Button2", QStringLiteral("Cancel"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FWidgets->lvDay, 1);
  layout->addLayout(rows);
  layout->addLayout(buttons);
  resize(300, 500);
  FBinder->Refresh();
}

TfrmMatchSigns::~TfrmMatchSigns() = default;
