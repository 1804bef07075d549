#include "federation/gui/frmqorjuniorvalidation.h"

#include "federation/gui/pageheader.h"
#include "federation/playervalidation2form.h"
#include "federation/qorjuniorvalidationform.h"
#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/people/country.h"
#include "model/people/player.h"

#include <QBrush>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {
namespace tqjv = str::qorjuniorvalidation;
}  // namespace

TfrmQORJuniorValidation::TfrmQORJuniorValidation(TQORJuniorValidationForm& form, IUserInterface& ui,
                                                 QWidget* owner)
    : QDialog(owner), FForm(form), FUI(ui) {
  setObjectName(QStringLiteral("frmQORJuniorValidation"));
  setWindowTitle(LoadStr(tqjv::Caption));
  auto* layout = new QVBoxLayout(this);
  AddPageHeader(layout, lblTitle, lblSubtitle);
  FPages = new QStackedWidget;
  layout->addWidget(FPages, 1);

  auto* login = new QWidget;
  auto* fields = new QFormLayout(login);
  AddLoginFields(fields, edtUserName, edtPassword);
  edtUserName->setText(FForm.UserName);
  FPages->addWidget(login);

  auto* results = new QWidget;
  auto* resultsLayout = new QVBoxLayout(results);
  lvPlayer = new QTreeWidget;
  lvPlayer->setObjectName(QStringLiteral("lvPlayer"));
  lvPlayer->setRootIsDecorated(false);
  lvPlayer->setHeaderLabels(
      {QString(), tr("KXAD"), tr("Name"), tr("Nat."), tr("Gender"), tr("DOB"), tr("Validate")});
  lvPlayer->setColumnWidth(0, 24);
  resultsLayout->addWidget(lvPlayer, 2);
  Button1 = new QPushButton(tr("Validate"));
  Button1->setObjectName(QStringLiteral("Button1"));
  resultsLayout->addWidget(Button1, 0, Qt::AlignRight);
  lvValidate = new QTreeWidget;
  lvValidate->setObjectName(QStringLiteral("lvValidate"));
  lvValidate->setRootIsDecorated(false);
  lvValidate->setHeaderLabels({tr("Local"), tr("QOR")});
  resultsLayout->addWidget(lvValidate, 1);
  FPages->addWidget(results);

  auto* buttons = new QHBoxLayout;
  btnCancel = new QPushButton(tr("Cancel"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnBack = new QPushButton(tr("< Back"));
  btnBack->setObjectName(QStringLiteral("btnBack"));
  btnNext = new QPushButton;
  btnNext->setObjectName(QStringLiteral("btnNext"));
  buttons->addStretch();
  buttons->addWidget(btnBack);
  buttons->addWidget(btnNext);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnBack, &QPushButton::clicked, this, [this] { ShowPage(0); });
  connect(btnNext, &QPushButton::clicked, this, [this] { Next(); });
  connect(lvPlayer, &QTreeWidget::currentItemChanged, this, [this] { FillComparison(); });
  connect(Button1, &QPushButton::clicked, this, [this] {
    QTreeWidgetItem* item = lvPlayer->currentItem();
    if (!item)
      return;
    FForm.ValidateSelected(static_cast<TPlayer*>(item->data(0, Qt::UserRole).value<void*>()));
    FillPlayers();
  });
  ShowPage(0);
  resize(720, 520);
}

void TfrmQORJuniorValidation::ShowPage(int page) {
  FPages->setCurrentIndex(page);
  lblTitle->setText(LoadStr(page == 0 ? tqjv::LoginTitle : tqjv::WaitTitle));
  lblSubtitle->setText(LoadStr(page == 0 ? tqjv::LoginSubtitle : tqjv::WaitSubtitle));
  btnNext->setText(page == 0 ? tr("Finish") : tr("Close"));
  btnBack->setEnabled(page != 0);
}

void TfrmQORJuniorValidation::Next() {
  if (FPages->currentIndex() == 1) {
    accept();
    return;
  }
  FForm.UserName = edtUserName->text();
  FForm.Password = edtPassword->text();
  TQORJuniorValidationForm::TResult result = TQORJuniorValidationForm::TResult::Stay;
  try {
    TBusyCursor busy(FUI);
    result = FForm.VerifyJuniors();
  } catch (const std::exception& e) {
    FUI.ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
  }
  if (result == TQORJuniorValidationForm::TResult::Close) {
    reject();
    return;
  }
  if (result == TQORJuniorValidationForm::TResult::Results) {
    ShowPage(1);
    FillPlayers();
  }
}

void TfrmQORJuniorValidation::FillPlayers() {
  TPlayer* current = nullptr;
  if (QTreeWidgetItem* item = lvPlayer->currentItem())
    current = static_cast<TPlayer*>(item->data(0, Qt::UserRole).value<void*>());
  lvPlayer->clear();
  for (const auto& line : FForm.Lines) {
    const TPlayer* p = line.Player;
    auto* item = new QTreeWidgetItem(
        lvPlayer, {line.Icon == TQORJuniorValidationForm::iconFound      ? QStringLiteral("\u2714")
                   : line.Icon == TQORJuniorValidationForm::iconNotFound ? QStringLiteral("\u2716")
                                                                         : QString(),
                   p->MemberID, p->FormatName(), p->Country ? p->Country->Code : QString(),
                   PlayerGenderLetter(p->Gender), FormatDateDisplay(p->DateOfBirth), QString()});
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(line.Player)));
    if (line.Player == current)
      lvPlayer->setCurrentItem(item);
  }
}

void TfrmQORJuniorValidation::FillComparison() {
  lvValidate->clear();
  QTreeWidgetItem* item = lvPlayer->currentItem();
  if (!item)
    return;
  const auto* player = static_cast<const TPlayer*>(item->data(0, Qt::UserRole).value<void*>());
  for (const auto& row : FForm.Compare(player)) {
    AddComparisonRow(lvValidate, row.Local, row.Remote, row.Differs);
  }
}
