#include "people/frmentryproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"
#include "controls/rowlist.h"
#include "people/frmstageentryproperties.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmEntryProperties::TfrmEntryProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                                         QWidget* parent)
    : QDialog(parent), FForm(tournament, ui, clock) {
  setObjectName(QStringLiteral("frmEntryProperties"));
  setWindowTitle(LoadStr(str::entryproperties::Caption));
  Pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, Pages);
  FForm.EditStageEntry = [this, &tournament, &ui](TStageEntry* stageEntry) {
    TfrmStageEntryProperties dialog(tournament, ui, this);
    dialog.SetStageEntry(stageEntry);
    return (RunDialog ? RunDialog(dialog) : dialog.exec()) == QDialog::Accepted;
  };

  auto* general = new QWidget;
  auto* rows = new QFormLayout(general);
  auto* name = new QLineEdit(general);
  name->setObjectName(QStringLiteral("edtName"));
  auto* event = new QLineEdit(general);
  auto* entryDate = new QLineEdit(general);
  FBinder->Bind(FForm.Name, name);
  FBinder->Bind(FForm.EventName, event);
  FBinder->Bind(FForm.EntryDate, entryDate);
  rows->addRow(QString(), name);
  rows->addRow(QStringLiteral("Event:"), event);
  rows->addRow(QStringLiteral("Entry Date:"), entryDate);
  cbPartner = new QComboBox(general);
  cbPartner->setObjectName(QStringLiteral("cbPartner"));
  FBinder->Bind(FForm.Partner, cbPartner, &listpictures::Images());
  rows->addRow(QStringLiteral("Partner:"), cbPartner);
  auto* acceptance = new QGroupBox(QStringLiteral("Acceptance"), general);
  auto* acceptRows = new QFormLayout(acceptance);
  cbAccept = new QComboBox(acceptance);
  cbAccept->setObjectName(QStringLiteral("cbAccept"));
  FBinder->Bind(FForm.Accept, cbAccept);
  spnPosition = new QSpinBox(acceptance);
  spnPosition->setObjectName(QStringLiteral("spnPosition"));
  FBinder->Bind(FForm.Position, spnPosition);
  acceptRows->addRow(QStringLiteral("Order:"), cbAccept);
  acceptRows->addRow(QStringLiteral("Position:"), spnPosition);
  rows->addRow(acceptance);
  lvStageEntries =
      new TRowList({QStringLiteral("Stage"), QStringLiteral("Status"), QStringLiteral("Seed")}, general);
  lvStageEntries->setObjectName(QStringLiteral("lvStageEntries"));
  lvStageEntries->OnSelect = [this](int32_t row) { FForm.StageSelected = row; };
  lvStageEntries->OnDoubleClick = [this](int32_t row) {
    FBinder->Run([this, row] { FForm.StageEntryDoubleClicked(row); });
  };
  FBinder->AddRefresh([this] {
    std::vector<TRowList::TRow> shown;
    for (const TStageEntryRow& row : FForm.StageEntries)
      shown.push_back({{row.Stage, row.Status, row.Seed}, -1, false});
    lvStageEntries->ShowRows(shown, FForm.StageSelected);
  });
  rows->addRow(lvStageEntries);
  auto* recentForm = new QLineEdit(general);
  recentForm->setObjectName(QStringLiteral("edtRecentForm"));
  auto* recentLabel = new QLabel(QStringLiteral("Recent Form:"), general);
  FBinder->Bind(FForm.RecentForm, recentForm);
  FBinder->Follow(FForm.RecentForm, recentLabel);
  rows->addRow(recentLabel, recentForm);

  auto* withdrawal = new QWidget;
  auto* withdrawalRows = new QFormLayout(withdrawal);
  auto* reason = new QLineEdit(withdrawal);
  reason->setObjectName(QStringLiteral("edtWithdrawReason"));
  FBinder->Bind(FForm.WithdrawReason, reason);
  withdrawalRows->addRow(QStringLiteral("Reason:"), reason);
  withdrawalRows->addRow(QStringLiteral("Date:"), DateTimeRow(*FBinder, FForm.WithdrawDate,
                                                              &FForm.WithdrawTime, [this] { FForm.Now(); }));
  for (QWidget* picker :
       {static_cast<QWidget*>(withdrawal->findChild<QDateEdit*>(QStringLiteral("dtDate"))),
        static_cast<QWidget*>(withdrawal->findChild<QLineEdit*>(QStringLiteral("edtTime")))})
    if (picker)
      FBinder->OnChange(picker, [this] { FForm.WithdrawalEdited(); });

  Pages->addTab(general, QStringLiteral("General"));
  Pages->addTab(withdrawal, QStringLiteral("Withdrawal"));
  FBinder->AddRefresh([this, withdrawal] {
    Pages->setTabVisible(Pages->indexOf(withdrawal), FForm.WithdrawalPageVisible);
    btnPrevious->setVisible(FForm.SteppingVisible);
    btnNext->setVisible(FForm.SteppingVisible);
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pages, 1);
  auto* buttons = new QHBoxLayout;
  btnPrevious = new QPushButton(QStringLiteral("<"), this);
  btnPrevious->setObjectName(QStringLiteral("btnPrevious"));
  btnPrevious->setAutoDefault(false);
  btnNext = new QPushButton(QStringLiteral(">"), this);
  btnNext->setObjectName(QStringLiteral("btnNext"));
  btnNext->setAutoDefault(false);
  connect(btnPrevious, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(btnNext, &QPushButton::clicked, this, [this] { Step(1); });
  buttons->addWidget(btnPrevious);
  buttons->addWidget(btnNext);
  AddDialogButtons(
      *this, *layout, *FBinder, [this] { return FForm.ApplyEntry(); }, true, buttons);
  layout->addLayout(buttons);
  resize(460, 520);
  FBinder->Refresh();
}

TfrmEntryProperties::~TfrmEntryProperties() = default;

void TfrmEntryProperties::SetEntry(TEntry* entry, IEntryStepper* stepper) {
  FBinder->Run([&] {
    FForm.Stepper = stepper;
    FForm.SteppingVisible = stepper != nullptr;
    FForm.SetEntry(entry);
  });
}

void TfrmEntryProperties::Step(int32_t delta) {
  TApplyResult result;
  FBinder->Run([&] { result = FForm.Step(delta); });
  FBinder->Apply(result);
}

void TfrmEntryProperties::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    Step(event->key() == Qt::Key_PageUp ? -1 : 1);
    return;
  }
  QDialog::keyPressEvent(event);
}
