#include "reports/gui/frmmatchcards.h"

#include "controls/formbinder.h"
#include "foundation/commandguard.h"
#include "reports/gui/matchdayprintwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmMatchCards::TfrmMatchCards(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                               IUserInterface& ui, QWidget* parent)
    : QDialog(parent),
      FUI(ui),
      FForm(tournament, settings, runner),
      FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmMatchCards"));
  setWindowTitle(LoadStr(str::matchcards::Caption));
  auto* show = TMatchDayPrintWidgets::Combo(this, "cbShow");
  FBinder->Bind(FForm.Show, show);
  auto* six = new QRadioButton(this);
  six->setObjectName(QStringLiteral("rb6perPage"));
  auto* eight = new QRadioButton(this);
  eight->setObjectName(QStringLiteral("rb8perPage"));
  FBinder->Bind(FForm.SixPerPage, six);
  FBinder->Bind(FForm.EightPerPage, eight);
  FBinder->OnChange(six, [this] { FForm.EightPerPage.Checked = !FForm.SixPerPage.Checked; });
  FBinder->OnChange(eight, [this] { FForm.SixPerPage.Checked = !FForm.EightPerPage.Checked; });
  auto* matchNr = new QCheckBox(this);
  matchNr->setObjectName(QStringLiteral("chkShowMatchNr"));
  FBinder->Bind(FForm.ShowMatchNr, matchNr);
  auto* ok = TMatchDayPrintWidgets::Button(this, "Button1", QStringLiteral("OK"));
  ok->setDefault(true);
  FBinder->OnClick(ok, [this] {
    // The dialog closes with OK once the preview is closed, also when it failed.
    RunGuarded(FUI, [this] { FForm.Ok(); });
    accept();
  });
  auto* cancel = TMatchDayPrintWidgets::Button(this, "Button2", QStringLiteral("Cancel"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* rows = new QFormLayout;
  rows->addRow(QStringLiteral("Show:"), show);
  rows->addRow(six);
  rows->addRow(eight);
  rows->addRow(matchNr);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  layout->addLayout(buttons);
  FBinder->Refresh();
}

TfrmMatchCards::~TfrmMatchCards() = default;
