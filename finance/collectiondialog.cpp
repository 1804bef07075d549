#include "finance/collectiondialog.h"

#include "finance/collectionservices.h"
#include "finance/collectiontexts.h"
#include "foundation/exceptions.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
namespace txt = str::collection;

QComboBox* ChoiceBox(const std::vector<TCollectionChoice>& choices, const char* name) {
  auto* box = new QComboBox;
  box->setObjectName(QLatin1String(name));
  for (const TCollectionChoice& choice : choices)
    box->addItem(choice.Text, choice.Value);
  return box;
}

QLineEdit* Edit(const char* name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QLatin1String(name));
  return edit;
}

void Select(QComboBox* box, int32_t value) {
  const int index = box->findData(value);
  if (index >= 0)
    box->setCurrentIndex(index);
}
}  // namespace

TCollectionDialog::TCollectionDialog(TCollectionKind kind, TTournament& tournament,
                                     const QString& tournamentName, ICollectionSettings& settings,
                                     ICollectionPrompts& prompts, const IClock& clock, QWidget* parent)
    : QDialog(parent), FForm(kind, tournament, tournamentName, prompts, settings, clock), FPrompts(prompts) {
  setWindowTitle(FForm.Caption());
  BuildControls();
  FForm.Open();
  FromForm();
}

void TCollectionDialog::BuildControls() {
  const bool sepa = FForm.Kind() == TCollectionKind::Sepa;
  auto* page = new QWidget;
  auto* pageLayout = new QVBoxLayout(page);

  FInfo = new QLabel;
  FInfo->setObjectName(QStringLiteral("Info"));
  FInfo->setWordWrap(true);
  pageLayout->addWidget(FInfo);
  auto* reset = new QPushButton(LoadStr(txt::Reset));
  reset->setObjectName(QStringLiteral("Reset"));
  connect(reset, &QPushButton::clicked, this, [this] { ResetClicked(); });
  auto* resetRow = new QHBoxLayout;
  resetRow->addWidget(reset);
  resetRow->addStretch();
  pageLayout->addLayout(resetRow);

  if (sepa) {
    auto* bankGroup = new QGroupBox(LoadStr(txt::GroupBank));
    auto* bankForm = new QFormLayout(bankGroup);
    FBank = ChoiceBox(TCollectionForm::BankChoices(), "Bank");
    bankForm->addRow(LoadStr(txt::LabelBank), FBank);
    pageLayout->addWidget(bankGroup);
  }

  auto* receiver = new QGroupBox(LoadStr(txt::GroupReceiver));
  auto* receiverForm = new QFormLayout(receiver);
  FAccountName = Edit("AccountName");
  receiverForm->addRow(LoadStr(sepa ? txt::LabelAccountHolder : txt::LabelCompanyName), FAccountName);
  if (sepa) {
    FIBAN = Edit("IBAN");
    FBIC = Edit("BIC");
    FIncassantID = Edit("IncassantID");
    receiverForm->addRow(LoadStr(txt::LabelIBAN), FIBAN);
    receiverForm->addRow(LoadStr(txt::LabelBIC), FBIC);
    receiverForm->addRow(LoadStr(txt::LabelIncassantID), FIncassantID);
  } else {
    FAccount = Edit("Account");
    receiverForm->addRow(LoadStr(txt::LabelAccount), FAccount);
  }
  pageLayout->addWidget(receiver);

  auto* batch = new QGroupBox(LoadStr(txt::GroupBatch));
  auto* batchForm = new QFormLayout(batch);
  FBatchName = Edit("BatchName");
  batchForm->addRow(LoadStr(txt::LabelBatchName), FBatchName);
  if (!sepa) {
    FBatchNumber = new QSpinBox;
    FBatchNumber->setObjectName(QStringLiteral("BatchNumber"));
    FBatchNumber->setRange(1, 9999);
    batchForm->addRow(LoadStr(txt::LabelBatchNumber), FBatchNumber);
  }
  FProcessingDate = new QDateEdit;
  FProcessingDate->setObjectName(QStringLiteral("ProcessingDate"));
  FProcessingDate->setCalendarPopup(true);
  batchForm->addRow(LoadStr(txt::LabelProcessingDate), FProcessingDate);
  if (sepa) {
    FStatus = ChoiceBox(TCollectionForm::SequenceChoices(), "Status");
    batchForm->addRow(LoadStr(txt::LabelStatus), FStatus);
  }
  pageLayout->addWidget(batch);
  pageLayout->addStretch();

  auto* pages = new QTabWidget;
  pages->addTab(page, LoadStr(txt::PageGeneral));

  auto* save = new QPushButton(LoadStr(txt::Save));
  save->setObjectName(QStringLiteral("Save"));
  save->setDefault(true);
  connect(save, &QPushButton::clicked, this, [this] { SaveClicked(); });
  auto* close = new QPushButton(LoadStr(txt::Close));
  close->setObjectName(QStringLiteral("Close"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(close);

  setMinimumWidth(420);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addLayout(buttons);
}

void TCollectionDialog::FromForm() {
  FInfo->setText(FForm.InfoText());
  FAccountName->setText(FForm.AccountName);
  if (FAccount)
    FAccount->setText(FForm.Account);
  if (FIBAN) {
    FIBAN->setText(FForm.AccountIBAN);
    FBIC->setText(FForm.AccountBIC);
    FIncassantID->setText(FForm.IncassantID);
    Select(FBank, FForm.Bank);
    Select(FStatus, FForm.SepaType);
  }
  FBatchName->setText(FForm.BatchName);
  if (FBatchNumber)
    FBatchNumber->setValue(FForm.BatchNumber);
  FProcessingDate->setDate(ToQDate(FForm.ProcessingDate));
}

void TCollectionDialog::ToForm() {
  FForm.AccountName = FAccountName->text();
  if (FAccount)
    FForm.Account = FAccount->text();
  if (FIBAN) {
    FForm.AccountIBAN = FIBAN->text();
    FForm.AccountBIC = FBIC->text();
    FForm.IncassantID = FIncassantID->text();
    FForm.Bank = FBank->currentData().toInt();
    FForm.SepaType = FStatus->currentData().toInt();
  }
  FForm.BatchName = FBatchName->text();
  if (FBatchNumber)
    FForm.BatchNumber = FBatchNumber->value();
  // The picker shows the date only; an unchanged date keeps the time it was opened with.
  if (FProcessingDate->date() != ToQDate(FForm.ProcessingDate))
    FForm.ProcessingDate = FromQDate(FProcessingDate->date());
}

QWidget* TCollectionDialog::FieldWidget(TCollectionField field) const {
  switch (field) {
    case TCollectionField::AccountName:
      return FAccountName;
    case TCollectionField::Account:
      return FAccount;
    case TCollectionField::IBAN:
      return FIBAN;
    case TCollectionField::BIC:
      return FBIC;
    case TCollectionField::IncassantID:
      return FIncassantID;
    case TCollectionField::BatchName:
      return FBatchName;
    case TCollectionField::ProcessingDate:
      return FProcessingDate;
    case TCollectionField::None:
      break;
  }
  return nullptr;
}

void TCollectionDialog::SaveClicked() {
  ToForm();
  try {
    const TCollectionOutcome outcome = FForm.Save();
    if (QWidget* widget = FieldWidget(outcome.Focus))
      widget->setFocus();
  } catch (const Exception& error) {
    FPrompts.ShowError(error.Message());
  }
}

void TCollectionDialog::ResetClicked() {
  try {
    FForm.Reset();
  } catch (const Exception& error) {
    FPrompts.ShowError(error.Message());
  }
  FInfo->setText(FForm.InfoText());
}

void TCollectionDialog::done(int result) {
  ToForm();
  try {
    FForm.Close();
  } catch (const Exception& error) {
    FPrompts.ShowError(error.Message());
  }
  QDialog::done(result);
}
