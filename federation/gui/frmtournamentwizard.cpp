#include "federation/gui/frmtournamentwizard.h"

#include "federation/gui/pageheader.h"
#include "federation/tournamentwizardform.h"
#include "foundation/currency.h"
#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {
namespace ttww = str::tournamentwizard;

inline constexpr TStringEntry LogonTitle{0, "Logon"};
inline constexpr TStringEntry LogonSubtitle{0, "Enter your username and password"};
inline constexpr TStringEntry ListTitle{0, "Tournament"};
inline constexpr TStringEntry ListSubtitle{0, "Please select your tournament."};
inline constexpr TStringEntry MappingTitle{0, "Events"};
inline constexpr TStringEntry MappingSubtitle{0, "Please make sure your events are linked correctly."};
inline constexpr TStringEntry NoUserName{0, "Please enter a username."};
inline constexpr TStringEntry NoKey{0, "Please enter a tournament key."};
inline constexpr TStringEntry NoTournament{0, "Please select your tournament."};
inline constexpr TStringEntry InvalidAmount{0, "Invalid amount entered"};

QTreeWidget* WizardList(const QString& name, const QStringList& columns) {
  auto* list = new QTreeWidget;
  list->setObjectName(name);
  list->setRootIsDecorated(false);
  list->setHeaderLabels(columns);
  return list;
}
}  // namespace

TfrmTournamentWizard::TfrmTournamentWizard(TTournamentWizardForm& form, IUserInterface& ui,
                                           bool chooseFromList, QWidget* owner)
    : QDialog(owner), FForm(form), FUI(ui), FChooseFromList(chooseFromList) {
  setObjectName(QStringLiteral("frmTournamentWizard"));
  setWindowTitle(LoadStr(ttww::Caption));
  auto* layout = new QVBoxLayout(this);
  AddPageHeader(layout, FTitle, FSubtitle);
  FPages = new QStackedWidget;
  layout->addWidget(FPages, 1);

  auto* logon = new QWidget;
  logon->setObjectName(QStringLiteral("TabSheet1"));
  auto* fields = new QFormLayout(logon);
  AddLoginFields(fields, edtUserName, edtPassword);
  edtTournamentKey = new QLineEdit;
  edtTournamentKey->setObjectName(QStringLiteral("edtTournamentKey"));
  fields->addRow(tr("Tournament key"), edtTournamentKey);
  if (chooseFromList) {
    edtTournamentKey->setVisible(false);
    fields->labelForField(edtTournamentKey)->setVisible(false);
  }
  chkSaveFiles = new QCheckBox(tr("SaveFiles"));
  chkSaveFiles->setObjectName(QStringLiteral("chkSaveFiles"));
  chkSaveFiles->setVisible(false);
  fields->addRow(chkSaveFiles);
  FPages->addWidget(logon);

  auto* list = new QWidget;
  list->setObjectName(QStringLiteral("TabSheet2"));
  auto* listLayout = new QVBoxLayout(list);
  edtSearch = new QLineEdit;
  edtSearch->setObjectName(QStringLiteral("edtSearch"));
  edtSearch->setPlaceholderText(tr("Search"));
  listLayout->addWidget(edtSearch);
  lvTournament = WizardList(QStringLiteral("lvTournament"),
                            {tr("Name"), tr("Code"), tr("Start"), tr("End"), tr("Events")});
  listLayout->addWidget(lvTournament, 1);
  FPages->addWidget(list);

  auto* mapping = new QWidget;
  mapping->setObjectName(QStringLiteral("tabEventMapping"));
  auto* grid = new QGridLayout(mapping);
  lvOnderdeel = WizardList(QStringLiteral("lvOnderdeel"), {tr("Definitie"), tr("Event")});
  lvEvent = WizardList(QStringLiteral("lvEvent"), {tr("Event")});
  Button2 = new QPushButton(tr("Link"));
  Button2->setObjectName(QStringLiteral("Button2"));
  Button3 = new QPushButton(tr("Clear"));
  Button3->setObjectName(QStringLiteral("Button3"));
  auto* linkButtons = new QVBoxLayout;
  linkButtons->addStretch();
  linkButtons->addWidget(Button2);
  linkButtons->addWidget(Button3);
  linkButtons->addStretch();
  grid->addWidget(lvOnderdeel, 0, 0);
  grid->addLayout(linkButtons, 0, 1);
  grid->addWidget(lvEvent, 0, 2);
  auto* fees = new QFormLayout;
  edtFee1 = new QLineEdit(FormatFixedAmount(Currency()));
  edtFee1->setObjectName(QStringLiteral("edtFee1"));
  edtFee2 = new QLineEdit(FormatFixedAmount(Currency()));
  edtFee2->setObjectName(QStringLiteral("edtFee2"));
  fees->addRow(tr("Prijs Enkel:"), edtFee1);
  fees->addRow(tr("Prijs Dubbel:"), edtFee2);
  grid->addLayout(fees, 1, 0, 1, 3);
  FPages->addWidget(mapping);

  auto* buttons = new QHBoxLayout;
  btnBack = new QPushButton(tr("< Back"));
  btnBack->setObjectName(QStringLiteral("btnBack"));
  btnNext = new QPushButton;
  btnNext->setObjectName(QStringLiteral("btnNext"));
  btnNext->setDefault(true);
  btnCancel = new QPushButton(tr("Cancel"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  buttons->addStretch();
  buttons->addWidget(btnBack);
  buttons->addWidget(btnNext);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  connect(btnNext, &QPushButton::clicked, this, [this] { Next(); });
  connect(btnBack, &QPushButton::clicked, this, [this] {
    if (FPages->currentIndex() == 1)
      ShowPage(0);
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(edtSearch, &QLineEdit::textChanged, this, [this](const QString& text) {
    FForm.FilterTournaments(text);
    FillTournaments();
  });
  connect(Button2, &QPushButton::clicked, this, [this] {
    const int row =
        lvOnderdeel->currentItem() ? lvOnderdeel->indexOfTopLevelItem(lvOnderdeel->currentItem()) : -1;
    QTreeWidgetItem* event = lvEvent->currentItem();
    if (FForm.Link(row, event ? static_cast<TEvent*>(event->data(0, Qt::UserRole).value<void*>()) : nullptr))
      FillMapping();
  });
  connect(Button3, &QPushButton::clicked, this, [this] {
    const int row =
        lvOnderdeel->currentItem() ? lvOnderdeel->indexOfTopLevelItem(lvOnderdeel->currentItem()) : -1;
    if (FForm.Clear(row))
      FillMapping();
  });
  ShowPage(0);
  resize(720, 480);
}

void TfrmTournamentWizard::ShowPage(int page) {
  FPages->setCurrentIndex(page);
  const TStringEntry* texts[][2] = {
      {&LogonTitle, &LogonSubtitle}, {&ListTitle, &ListSubtitle}, {&MappingTitle, &MappingSubtitle}};
  FTitle->setText(LoadStr(*texts[page][0]));
  FSubtitle->setText(LoadStr(*texts[page][1]));
  btnNext->setText(page == 0 ? tr("Next >") : tr("Finish"));
  btnBack->setEnabled(page == 1);
  btnCancel->setEnabled(page != 2);
  if (page == 1)
    edtSearch->setFocus();
  if (page == 2) {
    FForm.AutoLinkEvents();
    FForm.FillDefinitionList();
    FForm.FillEventList();
    FillMapping();
  }
}

void TfrmTournamentWizard::Next() {
  FForm.UserName = edtUserName->text();
  FForm.Password = edtPassword->text();
  FForm.SaveFiles = chkSaveFiles->isChecked();
  const bool mapping = FForm.UseEventMapping;
  try {
    switch (FPages->currentIndex()) {
      case 0:
        if (FChooseFromList) {
          if (FForm.DownloadTournamentList()) {
            ShowPage(1);
            FillTournaments();
          }
          return;
        }
        if (edtUserName->text().isEmpty()) {
          FUI.ShowMessage(TMessageKind::Error, LoadStr(NoUserName));
          edtUserName->setFocus();
          return;
        }
        if (edtTournamentKey->text().trimmed().isEmpty()) {
          FUI.ShowMessage(TMessageKind::Error, LoadStr(NoKey));
          edtTournamentKey->setFocus();
          return;
        }
        if (FForm.ImportTournamentByKey(edtTournamentKey->text().trimmed(), !mapping)) {
          if (mapping)
            ShowPage(2);
          else
            accept();
        }
        return;
      case 1: {
        QTreeWidgetItem* item = lvTournament->currentItem();
        if (!item) {
          FUI.ShowMessage(TMessageKind::Error, LoadStr(NoTournament));
          return;
        }
        if (FForm.ImportTournamentByKey(item->text(1), !mapping)) {
          if (mapping)
            ShowPage(2);
          else
            accept();
        }
        return;
      }
      default:
        QStringList amounts;
        for (QLineEdit* fee : {edtFee1, edtFee2}) {
          // Typed with the user's decimal separator; the import reads the plain form.
          QString text = fee->text().trimmed();
          text.replace(QLocale().decimalPoint(), QStringLiteral("."));
          Currency amount;
          if (!Currency::TryParse(text, amount)) {
            FUI.ShowMessage(TMessageKind::Error, LoadStr(InvalidAmount));
            fee->setFocus();
            return;
          }
          amounts << text;
        }
        FForm.ImportMappedSetup(amounts[0], amounts[1]);
        accept();
        return;
    }
  } catch (const std::exception& e) {
    FUI.ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
  }
}

void TfrmTournamentWizard::FillTournaments() {
  lvTournament->clear();
  for (const TTournamentApplication* app : FForm.Filtered)
    new QTreeWidgetItem(lvTournament,
                        {app->TournamentName, app->TournamentKey, FormatDateDisplay(app->StartDate),
                         FormatDateDisplay(app->EndDate), QString::number(app->NumEvents)});
}

void TfrmTournamentWizard::FillMapping() {
  const int current =
      lvOnderdeel->currentItem() ? lvOnderdeel->indexOfTopLevelItem(lvOnderdeel->currentItem()) : 0;
  lvOnderdeel->clear();
  for (const auto& row : FForm.Definitions)
    new QTreeWidgetItem(lvOnderdeel, {row.Name, row.Event ? row.Event->Name : QString()});
  if (current >= 0 && current < lvOnderdeel->topLevelItemCount())
    lvOnderdeel->setCurrentItem(lvOnderdeel->topLevelItem(current));
  lvEvent->clear();
  for (TEvent* event : FForm.FreeEvents) {
    auto* item = new QTreeWidgetItem(lvEvent, {event->Name});
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(event)));
  }
}

void TfrmTournamentWizard::closeEvent(QCloseEvent* event) {
  // The mapping page stays until its set-up has been imported.
  if (FPages->currentIndex() == 2 && !FForm.MappingCompleted) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TfrmTournamentWizard::keyPressEvent(QKeyEvent* event) {
  if (ShowSaveFilesOnKey(event, chkSaveFiles))
    return;
  QDialog::keyPressEvent(event);
}

void TfrmTournamentWizard::reject() {
  if (FPages->currentIndex() == 2 && !FForm.MappingCompleted)
    return;
  QDialog::reject();
}
