#include "online/gui/publishdialog.h"

#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"
#include "online/gui/onlinetooldialogs.h"
#include "online/publishform.h"
#include "online/onlineresultsform.h"
#include "online/tournamentdefinitionsform.h"
#include "online/tournamenttvform.h"
#include "online/uploadresultsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QShowEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

void FillCombo(QComboBox* combo, const QStringList& items) {
  if (combo->count() == items.size()) {
    bool same = true;
    for (int k = 0; k < items.size() && same; ++k)
      same = combo->itemText(k) == items[k];
    if (same)
      return;
  }
  combo->clear();
  combo->addItems(items);
}

QStringList CodeTexts(const std::vector<TPublishForm::TCodeText>& list) {
  QStringList texts;
  for (const auto& item : list)
    texts << item.Text;
  return texts;
}

QDateEdit* NewDateEdit(QWidget* parent) {
  auto* edit = new QDateEdit(parent);
  edit->setCalendarPopup(true);
  return edit;
}

}  // namespace

TfrmPublish::TfrmPublish(TPublishForm& form, QWidget* parent) : QDialog(parent), F(form) {
  setWindowTitle(QStringLiteral("Tournament Online"));
  resize(640, 560);
  auto* layout = new QVBoxLayout(this);
  FTabs = new QTabWidget(this);
  layout->addWidget(FTabs, 1);

  // General
  auto* general = new QWidget;
  auto* generalForm = new QFormLayout(general);
  FScheduled = new QComboBox(general);
  generalForm->addRow(QStringLiteral("Show scheduled matches:"), FScheduled);
  FDescription = new QPlainTextEdit(general);
  generalForm->addRow(QStringLiteral("Message:"), FDescription);
  FAutoUpload = new QCheckBox(QStringLiteral("Auto Upload Results"), general);
  generalForm->addRow(FAutoUpload);
  FDisplayOptions = new QListWidget(general);
  generalForm->addRow(FDisplayOptions);
  FTasks = new QTreeWidget(general);
  FTasks->setHeaderLabels({QStringLiteral("Task"), QStringLiteral("Status")});
  FTasks->setRootIsDecorated(false);
  FTasks->setColumnWidth(0, 280);
  generalForm->addRow(FTasks);
  FTabs->addTab(general, QStringLiteral("General"));

  // Online Entry
  auto* entry = new QWidget;
  auto* entryForm = new QFormLayout(entry);
  FOnlineEntry = new QComboBox(entry);
  entryForm->addRow(QStringLiteral("Online Entry:"), FOnlineEntry);
  auto dateTime = [entry, entryForm](const QString& caption, QDateEdit*& date, QLineEdit*& time) -> QLabel* {
    auto* row = new QWidget(entry);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    date = NewDateEdit(row);
    time = new QLineEdit(row);
    time->setMaximumWidth(60);
    h->addWidget(date);
    h->addWidget(new QLabel(QStringLiteral("Time:"), row));
    h->addWidget(time);
    auto* label = new QLabel(caption, entry);
    entryForm->addRow(label, row);
    return label;
  };
  dateTime(QStringLiteral("Start entry date:"), FStartDate, FStartTime);
  dateTime(QStringLiteral("Final entry date:"), FFinalDate, FFinalTime);
  FWithdrawalLabel = dateTime(QStringLiteral("Withdrawal date:"), FWithdrawalDate, FWithdrawalTime);
  FMaxEntries = new QComboBox(entry);
  entryForm->addRow(QStringLiteral("Max total events per player:"), FMaxEntries);
  FMaxSingles = new QComboBox(entry);
  entryForm->addRow(QStringLiteral("Max singles per player:"), FMaxSingles);
  FMaxDoubles = new QComboBox(entry);
  entryForm->addRow(QStringLiteral("Max doubles per player:"), FMaxDoubles);
  FMaxMixed = new QComboBox(entry);
  entryForm->addRow(QStringLiteral("Max mixed per player:"), FMaxMixed);
  FExtras = new QCheckBox(QStringLiteral("Show extra items on entry form"), entry);
  FPartner = new QCheckBox(QStringLiteral("Doubles partner required"), entry);
  FMemberID = new QCheckBox(QStringLiteral("Member ID required"), entry);
  FPreviousWeek = new QCheckBox(QStringLiteral("Ask if player plays tournament in previous week"), entry);
  FOneAgeGroup = new QCheckBox(QStringLiteral("Enter only 1 age group"), entry);
  FRemarks = new QCheckBox(QStringLiteral("Show remarks"), entry);
  for (QCheckBox* box : {FExtras, FPartner, FMemberID, FPreviousWeek, FOneAgeGroup, FRemarks})
    entryForm->addRow(box);
  FTabs->addTab(entry, QStringLiteral("Online Entry"));

  // Online Results
  auto* results = new QWidget;
  auto* resultsForm = new QFormLayout(results);
  FOnlineResults = new QComboBox(results);
  resultsForm->addRow(QStringLiteral("Online Results:"), FOnlineResults);
  FPassword = new QLineEdit(results);
  resultsForm->addRow(QStringLiteral("Password:"), FPassword);
  auto* resultsInfo = new QPushButton(QStringLiteral("More information"), results);
  resultsForm->addRow(resultsInfo);
  connect(resultsInfo, &QPushButton::clicked, this, [this] { Run([this] { F.OpenOnlineResultsInfo(); }); });
  FTabs->addTab(results, QStringLiteral("Online Results"));

  // Events
  FEvents = new QTreeWidget;
  FEvents->setHeaderLabels({QStringLiteral("Event")});
  FEvents->setRootIsDecorated(false);
  FTabs->addTab(FEvents, QStringLiteral("Events"));

  // Regulations
  auto* regulations = new QWidget;
  auto* regulationsLayout = new QVBoxLayout(regulations);
  FRegulations = new QPlainTextEdit(regulations);
  regulationsLayout->addWidget(FRegulations);
  auto* loadText = new QPushButton(QStringLiteral("Load Text"), regulations);
  regulationsLayout->addWidget(loadText, 0, Qt::AlignLeft);
  connect(loadText, &QPushButton::clicked, this, [this] { Run([this] { F.LoadRegulations(); }); });
  FTabs->addTab(regulations, QStringLiteral("Regulations"));

  // Availability
  auto* availability = new QWidget;
  auto* availabilityForm = new QFormLayout(availability);
  FDays = new QTreeWidget(availability);
  FDays->setHeaderLabels({QStringLiteral("Day"), QStringLiteral("Availability"), QStringLiteral("Start"),
                          QStringLiteral("End")});
  FDays->setRootIsDecorated(false);
  availabilityForm->addRow(FDays);
  // A double click edits the day's availability times; the list shows them anew.
  connect(FDays, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    const int row = FDays->indexOfTopLevelItem(item);
    TTournamentDays& days = F.Services().Tournament->TournamentDays();
    if (row < 0 || row >= days.Count() || !F.Services().UI)
      return;
    if (EditTournamentDay(days[row], *F.Services().UI, this))
      FillDays();
  });
  FMaxDays = new QComboBox(availability);
  availabilityForm->addRow(QStringLiteral("Max days not available:"), FMaxDays);
  FWorkingTimes = new QComboBox(availability);
  availabilityForm->addRow(QStringLiteral("Working times until:"), FWorkingTimes);
  FFreeUntil = new QComboBox(availability);
  availabilityForm->addRow(QStringLiteral("Dont count until:"), FFreeUntil);
  FTabs->addTab(availability, QStringLiteral("Availability"));

  // Payments
  auto* payments = new QWidget;
  auto* paymentsForm = new QFormLayout(payments);
  FMethod = new QComboBox(payments);
  paymentsForm->addRow(QStringLiteral("Online Payments Method:"), FMethod);
  FCurrency = new QComboBox(payments);
  paymentsForm->addRow(QStringLiteral("Currency:"), FCurrency);
  FAccountLabel1 = new QLabel(payments);
  FAccount1 = new QLineEdit(payments);
  paymentsForm->addRow(FAccountLabel1, FAccount1);
  FAccountLabel2 = new QLabel(payments);
  FAccount2 = new QLineEdit(payments);
  paymentsForm->addRow(FAccountLabel2, FAccount2);
  FStripeNameLabel = new QLabel(QStringLiteral("Stripe Account Name:"), payments);
  FStripeName = new QLineEdit(payments);
  paymentsForm->addRow(FStripeNameLabel, FStripeName);
  FStripeAccountLabel = new QLabel(QStringLiteral("Stripe Account ID:"), payments);
  FStripeAccount = new QLineEdit(payments);
  paymentsForm->addRow(FStripeAccountLabel, FStripeAccount);
  auto* stripeButtons = new QWidget(payments);
  auto* stripeLayout = new QHBoxLayout(stripeButtons);
  stripeLayout->setContentsMargins(0, 0, 0, 0);
  FLinkStripe = new QPushButton(QStringLiteral("Link Stripe"), stripeButtons);
  FCheckStripe = new QPushButton(QStringLiteral("Check Status"), stripeButtons);
  stripeLayout->addWidget(FLinkStripe);
  stripeLayout->addWidget(FCheckStripe);
  stripeLayout->addStretch();
  paymentsForm->addRow(stripeButtons);
  FSEPA = new QComboBox(payments);
  FSEPA->addItems({QStringLiteral("None"), QStringLiteral("Required")});
  paymentsForm->addRow(QStringLiteral("SEPA-Incasso:"), FSEPA);
  FEarlyBirdBox = new QWidget(payments);
  auto* earlyForm = new QFormLayout(FEarlyBirdBox);
  earlyForm->setContentsMargins(0, 0, 0, 0);
  FEarlyBird = new QCheckBox(QStringLiteral("Use early bird discount"), FEarlyBirdBox);
  earlyForm->addRow(FEarlyBird);
  FEarlyBirdDate = NewDateEdit(FEarlyBirdBox);
  earlyForm->addRow(QStringLiteral("Early bird discount until:"), FEarlyBirdDate);
  FEarlyBirdAmount = new QLineEdit(FEarlyBirdBox);
  earlyForm->addRow(QStringLiteral("Early bird amount:"), FEarlyBirdAmount);
  paymentsForm->addRow(FEarlyBirdBox);
  FInfo = new QLabel(payments);
  FInfo->setWordWrap(true);
  FInfo->setCursor(Qt::PointingHandCursor);
  paymentsForm->addRow(FInfo);
  auto* info = new QPushButton(QStringLiteral("More information"), payments);
  paymentsForm->addRow(info);
  connect(info, &QPushButton::clicked, this, [this] { Run([this] { F.OpenPaymentInfo(); }); });
  connect(FLinkStripe, &QPushButton::clicked, this, [this] { Run([this] { F.LinkStripe(); }); });
  connect(FCheckStripe, &QPushButton::clicked, this, [this] { Run([this] { F.CheckStripeStatus(true); }); });
  FTabs->addTab(payments, QStringLiteral("Payments"));

  // Factsheet
  auto* factsheet = new QWidget;
  auto* factsheetForm = new QFormLayout(factsheet);
  auto* factsheetRow = new QWidget(factsheet);
  auto* factsheetLayout = new QHBoxLayout(factsheetRow);
  factsheetLayout->setContentsMargins(0, 0, 0, 0);
  FFactsheet = new QLineEdit(factsheetRow);
  FFactsheet->setReadOnly(true);
  auto* choose = new QPushButton(QStringLiteral("..."), factsheetRow);
  factsheetLayout->addWidget(FFactsheet);
  factsheetLayout->addWidget(choose);
  factsheetForm->addRow(QStringLiteral("Factsheet:"), factsheetRow);
  auto* upload = new QPushButton(QStringLiteral("Upload"), factsheet);
  factsheetForm->addRow(upload);
  connect(choose, &QPushButton::clicked, this, [this] { Run([this] { F.ChooseFactsheet(); }); });
  connect(upload, &QPushButton::clicked, this, [this] { Run([this] { F.UploadFactsheet(); }); });
  FTabs->addTab(factsheet, QStringLiteral("Factsheet"));

  // Buttons
  auto* buttons = new QHBoxLayout;
  FSavePublishLabel = new QLabel(QStringLiteral("save publish"), this);
  FSavePublishLabel->hide();
  FWriteFiles = new QPushButton(QStringLiteral("Write PDF files"), this);
  FWriteFiles->hide();
  buttons->addWidget(FSavePublishLabel);
  buttons->addWidget(FWriteFiles);
  buttons->addStretch();
  FClose = new QPushButton(QStringLiteral("Close"), this);
  FPublish = new QPushButton(QStringLiteral("Publish"), this);
  FPublish->setDefault(true);
  buttons->addWidget(FClose);
  buttons->addWidget(FPublish);
  layout->addLayout(buttons);

  connect(FClose, &QPushButton::clicked, this, [this] {
    Pull();
    bool saved = false;
    Run([this, &saved] { saved = F.SaveSettings(); });
    if (saved)
      accept();
  });
  connect(FPublish, &QPushButton::clicked, this, [this] { Run([this] { F.PublishClick(); }); });
  connect(FWriteFiles, &QPushButton::clicked, this, [this] {
    Run([this] {
      if (F.Services().UploadDrawPdfs)
        F.Services().UploadDrawPdfs(true);
      if (F.Services().UploadOrderOfPlayPdfs)
        F.Services().UploadOrderOfPlayPdfs(true);
    });
  });
  connect(FOnlineEntry, &QComboBox::currentIndexChanged, this, [this] {
    if (!FPushing)
      Run([this] { F.OnlineEntryChanged(); });
  });
  connect(FMethod, &QComboBox::currentIndexChanged, this, [this] {
    if (!FPushing)
      Run([this] { F.PaymentMethodChanged(); });
  });
  connect(FEarlyBird, &QCheckBox::toggled, this, [this] {
    if (!FPushing)
      Run([] {});
  });

  for (QComboBox* maxima : {FMaxSingles, FMaxDoubles, FMaxMixed})
    maxima->setEditable(false);
  FillDays();
  Push();
}

void TfrmPublish::FillDays() {
  FDays->clear();
  for (TTournamentDay* day : F.Services().Tournament->TournamentDays()) {
    auto* item = new QTreeWidgetItem(FDays);
    item->setText(0, FormatDayDate(day->Date));
    item->setText(1, day->AllowAvailability ? QStringLiteral("Yes") : QStringLiteral("No"));
    if (day->AllowAvailability) {
      item->setText(2, FormatShortTime(day->StartAvailability));
      item->setText(3, FormatShortTime(day->EndAvailability));
    }
  }
}

void TfrmPublish::Run(const std::function<void()>& handler) {
  Pull();
  handler();
  Push();
  if (F.CloseRequested)
    reject();
}

void TfrmPublish::Push() {
  FPushing = true;
  for (int tab = 0; tab < TPublishForm::tabCount; ++tab) {
    FTabs->setTabVisible(tab, F.TabVisible[tab]);
    FTabs->setTabEnabled(tab, F.TabEnabled[tab]);
  }
  FTabs->setCurrentIndex(F.CurrentTab);
  FillCombo(FScheduled, F.ScheduledMatchesItems);
  FScheduled->setCurrentIndex(F.ScheduledMatchesIndex);
  if (FDescription->toPlainText() != F.Description)
    FDescription->setPlainText(F.Description);
  FAutoUpload->setChecked(F.AutoUpload);
  FDisplayOptions->clear();
  for (const auto& option : F.DisplayOptions) {
    auto* item = new QListWidgetItem(option.Text, FDisplayOptions);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(option.Checked ? Qt::Checked : Qt::Unchecked);
  }
  FTasks->clear();
  for (const auto& task : F.Tasks)
    new QTreeWidgetItem(FTasks, {task.Text, task.Status});

  FillCombo(FOnlineEntry, F.OnlineEntryItems);
  FOnlineEntry->setCurrentIndex(F.OnlineEntryIndex);
  FOnlineEntry->setVisible(F.OnlineEntryListVisible);
  FStartDate->setDate(ToQDate(F.StartDate));
  FFinalDate->setDate(ToQDate(F.FinalDate));
  FWithdrawalDate->setDate(ToQDate(F.WithdrawalDate));
  FStartTime->setText(F.StartTime);
  FFinalTime->setText(F.FinalTime);
  FWithdrawalTime->setText(F.WithdrawalTime);
  for (QWidget* w : {static_cast<QWidget*>(FWithdrawalDate), static_cast<QWidget*>(FWithdrawalTime),
                     static_cast<QWidget*>(FWithdrawalLabel)})
    w->setVisible(F.WithdrawalVisible);
  FillCombo(FMaxEntries, F.MaxEntriesItems);
  FMaxEntries->setCurrentText(F.MaxEntries);
  for (auto [combo, value] : {std::pair{FMaxSingles, &F.MaxSingles}, std::pair{FMaxDoubles, &F.MaxDoubles},
                              std::pair{FMaxMixed, &F.MaxMixed}}) {
    FillCombo(combo, F.MaximaItems);
    combo->setCurrentText(*value);
    combo->setEnabled(F.EntryDetailsEnabled);
    combo->setVisible(F.MaximaVisible);
  }
  FMaxEntries->setEnabled(F.EntryDetailsEnabled);
  FMaxEntries->setVisible(F.MaximaVisible);
  FExtras->setChecked(F.ShowExtras);
  FPartner->setChecked(F.PartnerRequired);
  FMemberID->setChecked(F.MemberIDRequired);
  FPreviousWeek->setChecked(F.PreviousWeek);
  FOneAgeGroup->setChecked(F.OneAgeGroup);
  FRemarks->setChecked(F.ShowRemarks);
  FPreviousWeek->setVisible(F.PreviousWeekVisible);
  FOneAgeGroup->setVisible(F.OneAgeGroupVisible);
  for (QWidget* w : {static_cast<QWidget*>(FExtras), static_cast<QWidget*>(FPreviousWeek),
                     static_cast<QWidget*>(FOneAgeGroup), static_cast<QWidget*>(FStartDate),
                     static_cast<QWidget*>(FStartTime), static_cast<QWidget*>(FFinalDate),
                     static_cast<QWidget*>(FFinalTime), static_cast<QWidget*>(FWithdrawalDate),
                     static_cast<QWidget*>(FWithdrawalTime)})
    w->setEnabled(F.EntryDetailsEnabled);
  FMemberID->setEnabled(F.MemberIDEnabled);
  FRemarks->setEnabled(F.RemarksEnabled);
  FPartner->setEnabled(F.PartnerEnabled);

  FillCombo(FOnlineResults, F.OnlineResultsItems);
  FOnlineResults->setCurrentIndex(F.OnlineResultsIndex);
  FPassword->setText(F.Password);

  FEvents->clear();
  for (const auto& mark : F.Events) {
    auto* item = new QTreeWidgetItem(FEvents, {mark.Event->FullName()});
    item->setCheckState(0, mark.Checked ? Qt::Checked : Qt::Unchecked);
  }
  if (FRegulations->toPlainText() != F.Regulations)
    FRegulations->setPlainText(F.Regulations);

  FillCombo(FMaxDays, F.MaxDaysItems);
  FMaxDays->setCurrentIndex(F.MaxDaysIndex);
  FillCombo(FWorkingTimes, CodeTexts(F.WorkingTimes));
  FWorkingTimes->setCurrentIndex(F.WorkingTimesIndex);
  FWorkingTimes->setVisible(F.WorkingTimesVisible);
  FillCombo(FFreeUntil, F.FreeUntilItems);
  FFreeUntil->setCurrentIndex(F.FreeUntilIndex);

  FillCombo(FMethod, CodeTexts(F.PaymentMethods));
  FMethod->setCurrentIndex(F.PaymentMethodIndex);
  FMethod->setEnabled(F.PaymentMethodEnabled);
  FMethod->setVisible(F.PaymentMethodVisible);
  FillCombo(FCurrency, CodeTexts(F.Currencies));
  FCurrency->setCurrentIndex(F.CurrencyIndex);
  FCurrency->setEnabled(F.CurrencyEnabled);
  FAccountLabel1->setText(F.AccountLabel1);
  FAccountLabel2->setText(F.AccountLabel2);
  FAccount1->setText(F.Account1);
  FAccount2->setText(F.Account2);
  for (QWidget* w : {static_cast<QWidget*>(FAccountLabel1), static_cast<QWidget*>(FAccount1),
                     static_cast<QWidget*>(FAccountLabel2), static_cast<QWidget*>(FAccount2)})
    w->setVisible(F.AccountFieldsVisible);
  FStripeName->setText(F.StripeAccountName);
  FStripeAccount->setText(F.StripeAccount);
  for (QLineEdit* edit : {FStripeName, FStripeAccount})
    edit->setReadOnly(F.StripeFieldsReadOnly);
  for (QWidget* w : {static_cast<QWidget*>(FStripeNameLabel), static_cast<QWidget*>(FStripeName),
                     static_cast<QWidget*>(FStripeAccountLabel), static_cast<QWidget*>(FStripeAccount)})
    w->setVisible(F.StripeFieldsVisible);
  FLinkStripe->setVisible(F.StripeButtonsVisible);
  FCheckStripe->setVisible(F.StripeButtonsVisible);
  FSEPA->setCurrentIndex(F.SEPAIndex);
  FSEPA->setEnabled(F.SEPAEnabled);
  FSEPA->setVisible(F.SEPAVisible);
  FInfo->setText(F.InfoText);
  FInfo->setVisible(F.InfoVisible);
  FEarlyBirdBox->setVisible(F.EarlyBirdVisible);
  FEarlyBird->setChecked(F.EarlyBirdEnabled);
  FEarlyBirdDate->setDate(ToQDate(F.EarlyBirdDate));
  FEarlyBirdAmount->setText(F.EarlyBirdAmount);
  FEarlyBirdDate->setEnabled(F.EarlyBirdEnabled);
  FEarlyBirdAmount->setEnabled(F.EarlyBirdEnabled);
  FFactsheet->setText(F.FactsheetFile);

  FPublish->setEnabled(F.PublishEnabled);
  FSavePublishLabel->setVisible(F.SavePublish);
  FWriteFiles->setVisible(F.SavePublish);
  FPushing = false;
}

void TfrmPublish::Pull() {
  F.CurrentTab = FTabs->currentIndex();
  F.ScheduledMatchesIndex = FScheduled->currentIndex();
  F.Description = FDescription->toPlainText();
  F.AutoUpload = FAutoUpload->isChecked();
  for (int k = 0; k < FDisplayOptions->count() && k < static_cast<int>(F.DisplayOptions.size()); ++k)
    F.DisplayOptions[k].Checked = FDisplayOptions->item(k)->checkState() == Qt::Checked;
  F.OnlineEntryIndex = FOnlineEntry->currentIndex();
  F.StartDate = FromQDate(FStartDate->date());
  F.FinalDate = FromQDate(FFinalDate->date());
  F.WithdrawalDate = FromQDate(FWithdrawalDate->date());
  F.StartTime = FStartTime->text();
  F.FinalTime = FFinalTime->text();
  F.WithdrawalTime = FWithdrawalTime->text();
  F.MaxEntries = FMaxEntries->currentText();
  F.MaxSingles = FMaxSingles->currentText();
  F.MaxDoubles = FMaxDoubles->currentText();
  F.MaxMixed = FMaxMixed->currentText();
  F.ShowExtras = FExtras->isChecked();
  F.PartnerRequired = FPartner->isChecked();
  F.MemberIDRequired = FMemberID->isChecked();
  F.PreviousWeek = FPreviousWeek->isChecked();
  F.OneAgeGroup = FOneAgeGroup->isChecked();
  F.ShowRemarks = FRemarks->isChecked();
  F.OnlineResultsIndex = FOnlineResults->currentIndex();
  F.Password = FPassword->text();
  for (int k = 0; k < FEvents->topLevelItemCount() && k < static_cast<int>(F.Events.size()); ++k)
    F.Events[k].Checked = FEvents->topLevelItem(k)->checkState(0) == Qt::Checked;
  F.Regulations = FRegulations->toPlainText();
  F.MaxDaysIndex = FMaxDays->currentIndex();
  F.WorkingTimesIndex = FWorkingTimes->currentIndex();
  F.FreeUntilIndex = FFreeUntil->currentIndex();
  F.PaymentMethodIndex = FMethod->currentIndex();
  F.CurrencyIndex = FCurrency->currentIndex();
  F.Account1 = FAccount1->text();
  F.Account2 = FAccount2->text();
  F.StripeAccountName = FStripeName->text();
  F.StripeAccount = FStripeAccount->text();
  F.SEPAIndex = FSEPA->currentIndex();
  F.EarlyBirdEnabled = FEarlyBird->isChecked();
  F.EarlyBirdDate = FromQDate(FEarlyBirdDate->date());
  F.EarlyBirdAmount = FEarlyBirdAmount->text();
}

void TfrmPublish::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Activation reloads the stored settings, as the window always did.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    if (FActivatedOnce) {
      F.LoadSettings();
      Push();
    }
    FActivatedOnce = true;
  }
}

void TfrmPublish::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers hidden = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
  if ((event->modifiers() & hidden) == hidden) {
    switch (event->key()) {
      case Qt::Key_E:
        Run([this] { F.ToggleRestrictedTabs(); });
        return;
      case Qt::Key_P:
        Run([this] {
          if (F.Services().UploadDrawPdfs)
            F.Services().UploadDrawPdfs(true);
        });
        return;
      case Qt::Key_F5:
        Run([this] { F.SavePublish = true; });
        return;
      default:
        break;
    }
  }
  QDialog::keyPressEvent(event);
}

TfrmIncasso::TfrmIncasso(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Incasso"));
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(QStringLiteral("U heeft gekozen voor het gebruik van incasso.\r\n\r\nLees de onderstaande punten "
                                         "voordat u verder gaat.\r\nU dient overal een vinkje te plaatsen ter "
                                         "goedkeuring."),
                          this);
  text->setWordWrap(true);
  layout->addWidget(text);
  FConditions = new QListWidget(this);
  for (const char* condition :
       {"Wij hebben een SEPA-incasso contract met onze bank voor EENMALIGE incasso's.",
        "Wij weten dat er geen handtekening is, omdat de machtiging via internet wordt ingevuld.",
        "Wij weten dat een incasso zonder reden teruggeboekt kan worden.",
        "Als een deelnemer te kort saldo heeft, wordt de incasso geweigerd.",
        "Als een incasso wordt geweigerd dient u zelf contact op te nemen met de speler.",
        "Aan incasso's zijn kosten verbonden. U kunt deze opvragen bij uw bank."}) {
    auto* item = new QListWidgetItem(QString::fromUtf8(condition), FConditions);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  layout->addWidget(FConditions);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  FOK = new QPushButton(QStringLiteral("OK"), this);
  FOK->setEnabled(false);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  buttons->addWidget(FOK);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(FConditions, &QListWidget::itemChanged, this, [this] {
    bool all = true;
    for (int k = 0; k < FConditions->count(); ++k)
      all = all && FConditions->item(k)->checkState() == Qt::Checked;
    FOK->setEnabled(all);
  });
  connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmUploadResults::TfrmUploadResults(TUploadResultsForm& form, QWidget* parent) : QDialog(parent), F(form) {
  setWindowTitle(QStringLiteral("Submit Results"));
  resize(560, 420);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Log"), this));
  FLog = new QListWidget(this);
  layout->addWidget(FLog, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  FUpload = new QPushButton(QStringLiteral("Upload"), this);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  buttons->addWidget(FUpload);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  F.FormShow();
  for (const TReportLine& line : F.Report.Lines) {
    auto* item = new QListWidgetItem(line.Text, FLog);
    if (line.Error) {
      item->setForeground(Qt::red);
      FLog->scrollToItem(item);
    }
  }
  FUpload->setEnabled(F.Report.UploadEnabled);
  connect(FUpload, &QPushButton::clicked, this, [this] { F.UploadResults(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmOnlineResults::TfrmOnlineResults(TOnlineResultsForm& form, QWidget* parent) : QDialog(parent), F(form) {
  setWindowTitle(QStringLiteral("Online Results"));
  resize(640, 420);
  auto* layout = new QVBoxLayout(this);
  FResults = new QTreeWidget(this);
  FResults->setRootIsDecorated(false);
  FResults->setHeaderLabels({QString(), QStringLiteral("Time"), QStringLiteral("Draw"), QStringLiteral("Team 1"),
                             QStringLiteral("Team 2"), QStringLiteral("Score")});
  layout->addWidget(FResults, 1);
  FSaveFiles = new QCheckBox(QStringLiteral("SaveFiles"), this);
  FSaveFiles->hide();
  layout->addWidget(FSaveFiles);
  auto* buttons = new QHBoxLayout;
  auto* download = new QPushButton(QStringLiteral("Download"), this);
  buttons->addWidget(download);
  buttons->addStretch();
  FProcess = new QPushButton(QStringLiteral("Process"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  buttons->addWidget(FProcess);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(download, &QPushButton::clicked, this, &TfrmOnlineResults::Download);
  connect(FProcess, &QPushButton::clicked, this, [this] {
    F.ApplyResults();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmOnlineResults::Download() {
  F.SaveFiles = FSaveFiles->isChecked();
  F.DownloadResults();
  FResults->clear();
  for (const auto& row : F.Rows)
    new QTreeWidgetItem(FResults, {QString(), row.Time, row.Draw, row.Team1, row.Team2, row.Score});
}

void TfrmOnlineResults::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Every activation downloads again, as the window always did.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    if (FShownActivation)
      FShownActivation = false;
    else
      Download();
  }
}

void TfrmOnlineResults::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) {
    Download();
    FShownActivation = true;
  }
}

void TfrmOnlineResults::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier) &&
      event->key() == Qt::Key_F5) {
    FSaveFiles->show();
    return;
  }
  QDialog::keyPressEvent(event);
}

TfrmTournamentTV::TfrmTournamentTV(TTournamentTVForm& form, QWidget* parent) : QDialog(parent), F(form) {
  setWindowTitle(QStringLiteral("Tournament TV"));
  resize(560, 480);
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  layout->addWidget(tabs, 1);

  auto* general = new QWidget;
  auto* generalForm = new QFormLayout(general);
  FClients = new QListWidget(general);
  generalForm->addRow(QStringLiteral("IP"), FClients);
  auto* clientButtons = new QHBoxLayout;
  auto* add = new QPushButton(QStringLiteral("Add"), general);
  auto* remove = new QPushButton(QStringLiteral("Delete"), general);
  clientButtons->addWidget(add);
  clientButtons->addWidget(remove);
  clientButtons->addStretch();
  generalForm->addRow(clientButtons);
  FAutoUpdate = new QCheckBox(QStringLiteral("Automatic Update"), general);
  generalForm->addRow(FAutoUpdate);
  FPort = new QLineEdit(general);
  generalForm->addRow(QStringLiteral("Port:"), FPort);
  FLocation = new QComboBox(general);
  generalForm->addRow(QStringLiteral("Location:"), FLocation);
  auto addGroup = [general, generalForm](const QString& caption, QLineEdit*& max, QLineEdit*& from, QLineEdit*& to) {
    generalForm->addRow(new QLabel(caption, general));
    max = new QLineEdit(general);
    from = new QLineEdit(general);
    to = new QLineEdit(general);
    generalForm->addRow(QStringLiteral("Maximum #:"), max);
    generalForm->addRow(QStringLiteral("From"), from);
    generalForm->addRow(QStringLiteral("To"), to);
  };
  addGroup(QStringLiteral("Scheduled Matches"), FMaxScheduled, FScheduledFrom, FScheduledTo);
  addGroup(QStringLiteral("Finished Matches"), FMaxFinished, FFinishedFrom, FFinishedTo);
  auto* test = new QPushButton(QStringLiteral("Test"), general);
  generalForm->addRow(test);
  tabs->addTab(general, QStringLiteral("General"));

  auto* draws = new QWidget;
  auto* drawsLayout = new QVBoxLayout(draws);
  FDraws = new QListWidget(draws);
  drawsLayout->addWidget(FDraws, 1);
  auto* drawButtons = new QHBoxLayout;
  auto* all = new QPushButton(QStringLiteral("All"), draws);
  auto* none = new QPushButton(QStringLiteral("None"), draws);
  drawButtons->addWidget(all);
  drawButtons->addWidget(none);
  drawButtons->addStretch();
  drawsLayout->addLayout(drawButtons);
  auto* daysForm = new QFormLayout;
  FDays = new QComboBox(draws);
  daysForm->addRow(QStringLiteral("Show scheduled matches:"), FDays);
  drawsLayout->addLayout(daysForm);
  tabs->addTab(draws, QStringLiteral("Draws"));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  FCloseButton = new QPushButton(QStringLiteral("Close"), this);
  buttons->addWidget(FCloseButton);
  layout->addLayout(buttons);

  AskAddress = [this]() -> std::optional<QString> {
    bool ok = false;
    const QString text = QInputDialog::getText(this, windowTitle(), QStringLiteral("IP-Address:"),
                                               QLineEdit::Normal, QString(), &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
  };
  connect(add, &QPushButton::clicked, this, [this] {
    Pull();
    if (const std::optional<QString> address = AskAddress ? AskAddress() : std::nullopt)
      F.Add(*address);
    Push();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    Pull();
    F.Delete(FClients->currentRow());
    Push();
  });
  connect(all, &QPushButton::clicked, this, [this] {
    Pull();
    F.CheckAllDraws(true);
    Push();
  });
  connect(none, &QPushButton::clicked, this, [this] {
    Pull();
    F.CheckAllDraws(false);
    Push();
  });
  connect(test, &QPushButton::clicked, this, [this] {
    Pull();
    F.Test();
  });
  connect(FCloseButton, &QPushButton::clicked, this, [this] {
    Pull();
    F.Close();
    accept();
  });
  for (const auto& location : F.Locations)
    FLocation->addItem(location.Text);
  FDays->addItems(F.Days);
  Push();
}

void TfrmTournamentTV::Push() {
  FClients->clear();
  for (const auto& client : F.Clients) {
    auto* item = new QListWidgetItem(client.IP, FClients);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(client.Enabled ? Qt::Checked : Qt::Unchecked);
  }
  FDraws->clear();
  for (const auto& row : F.Draws) {
    auto* item = new QListWidgetItem(row.Caption, FDraws);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(row.Checked ? Qt::Checked : Qt::Unchecked);
  }
  FAutoUpdate->setChecked(F.AutoUpdate);
  FPort->setText(F.Port);
  FLocation->setCurrentIndex(F.LocationIndex);
  FMaxScheduled->setText(F.MaxScheduled);
  FScheduledFrom->setText(F.ScheduledFrom);
  FScheduledTo->setText(F.ScheduledTo);
  FMaxFinished->setText(F.MaxFinished);
  FFinishedFrom->setText(F.FinishedFrom);
  FFinishedTo->setText(F.FinishedTo);
  FDays->setCurrentIndex(F.DaysIndex);
}

void TfrmTournamentTV::Pull() {
  for (int k = 0; k < FClients->count() && k < static_cast<int>(F.Clients.size()); ++k)
    F.Clients[k].Enabled = FClients->item(k)->checkState() == Qt::Checked;
  for (int k = 0; k < FDraws->count() && k < static_cast<int>(F.Draws.size()); ++k)
    F.Draws[k].Checked = FDraws->item(k)->checkState() == Qt::Checked;
  F.AutoUpdate = FAutoUpdate->isChecked();
  F.Port = FPort->text();
  F.LocationIndex = FLocation->currentIndex();
  F.MaxScheduled = FMaxScheduled->text();
  F.ScheduledFrom = FScheduledFrom->text();
  F.ScheduledTo = FScheduledTo->text();
  F.MaxFinished = FMaxFinished->text();
  F.FinishedFrom = FFinishedFrom->text();
  F.FinishedTo = FFinishedTo->text();
  F.DaysIndex = FDays->currentIndex();
}

TfrmTournamentDefinitions::TfrmTournamentDefinitions(TTournamentDefinitionsForm& form, QWidget* parent)
    : QDialog(parent), F(form) {
  setWindowTitle(QStringLiteral("Tournament Definitions"));
  resize(520, 320);
  auto* layout = new QVBoxLayout(this);
  FList = new QTreeWidget(this);
  FList->setRootIsDecorated(false);
  FList->setHeaderLabels({QStringLiteral("Tournament Key"), QStringLiteral("Download date"), QStringLiteral("Events")});
  layout->addWidget(FList, 1);
  auto* buttons = new QHBoxLayout;
  FReset = new QPushButton(QStringLiteral("Reset"), this);
  FReset->hide();  // has no effect: shown only by the hidden key, as it always was
  buttons->addWidget(FReset);
  buttons->addStretch();
  FDelete = new QPushButton(QStringLiteral("Delete"), this);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  buttons->addWidget(FDelete);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(FDelete, &QPushButton::clicked, this, [this] {
    F.Delete(FList->currentItem() ? FList->indexOfTopLevelItem(FList->currentItem()) : -1);
    Fill();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  Fill();
}

void TfrmTournamentDefinitions::Fill() {
  FList->clear();
  for (const auto& row : F.Rows)
    new QTreeWidgetItem(FList, {row.Key, row.Downloaded, row.Events});
}

void TfrmTournamentDefinitions::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier) &&
      event->key() == Qt::Key_F5) {
    FReset->show();
    return;
  }
  QDialog::keyPressEvent(event);
}

TfrmStartTournament::TfrmStartTournament(TStartTournamentChoice& choice, IUserInterface& ui, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QStringLiteral("Start Tournament"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("What type of tournament do you want to start?"), this));
  FOfficial = new QPushButton(QStringLiteral("Officieel KNLTB toernooi"), this);
  FOfficial->setCheckable(true);
  FOfficial->setToolTip(QStringLiteral("U kunt de toernooidefinitie downloaden van een Open/NRT/JRT toernooi."));
  FClub = new QPushButton(QStringLiteral("Club toernooi"), this);
  FClub->setCheckable(true);
  FClub->setToolTip(QStringLiteral("Niet-officieel toernooi zonder toernooidefinitie."));
  FOfficial->setAutoExclusive(true);
  FClub->setAutoExclusive(true);
  layout->addWidget(FOfficial);
  layout->addWidget(new QLabel(FOfficial->toolTip(), this));
  layout->addWidget(FClub);
  layout->addWidget(new QLabel(FClub->toolTip(), this));
  FOK = new QPushButton(QStringLiteral("OK"), this);
  layout->addWidget(FOK, 0, Qt::AlignRight);
  connect(FOfficial, &QPushButton::clicked, this, [&choice] { choice.Selection = 1; });
  connect(FClub, &QPushButton::clicked, this, [&choice] { choice.Selection = 2; });
  connect(FOK, &QPushButton::clicked, this, [this, &choice, &ui] {
    if (choice.Accept(ui))
      accept();
  });
}
