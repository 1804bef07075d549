#include "finance/frmprintgrouppayments.h"

#include "controls/formbinder.h"
#include "finance/qrgrouppayments.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmPrintGroupPayments::TfrmPrintGroupPayments(TPrintGroupPaymentsForm::TSelectPlayers selectPlayers,
                                               IReportRunner& runner, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(std::move(selectPlayers), runner) {
  setObjectName(QStringLiteral("frmPrintGroupPayments"));
  setWindowTitle(LoadStr(str::grouppayments::Title));
  FBinder = std::make_unique<TFormBinder>(ui);
  auto* club = new QRadioButton(FForm.rbClub.Caption, this);
  club->setObjectName(QStringLiteral("rbClub"));
  auto* country = new QRadioButton(FForm.rbCountry.Caption, this);
  country->setObjectName(QStringLiteral("rbCountry"));
  auto* onePerPage = new QCheckBox(FForm.chkOnePerPage.Caption, this);
  onePerPage->setObjectName(QStringLiteral("chkOnePerPage"));
  FBinder->Bind(FForm.rbClub, club);
  FBinder->Bind(FForm.rbCountry, country);
  FBinder->Bind(FForm.chkOnePerPage, onePerPage);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Button1"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("Button2"));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  FBinder->OnClick(ok, [this] {
    if (FForm.Ok())
      accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(club);
  layout->addWidget(country);
  layout->addWidget(onePerPage);
  layout->addLayout(buttons);
  FBinder->Refresh();
}

TfrmPrintGroupPayments::~TfrmPrintGroupPayments() = default;
