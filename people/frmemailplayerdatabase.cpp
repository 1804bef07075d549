#include "people/frmemailplayerdatabase.h"

#include "controls/formbinder.h"
#include "people/playerdatabasemodel.h"
#include "people/playerdatabaseview.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TfrmEmailPlayerDatabase::TfrmEmailPlayerDatabase(TTournament& tournament, TPlayerDatabase& database,
                                                 IUserInterface& ui, const IClock& clock,
                                                 TEmailPlayerDatabaseForm::TFillMailPage fillMailPage,
                                                 QWidget* parent)
    : QDialog(parent), FForm(tournament, database, ui, clock, std::move(fillMailPage)) {
  setObjectName(QStringLiteral("frmEmailPlayerDatabase"));
  setWindowTitle(LoadStr(str::emailplayerdb::Caption));
  FBinder = std::make_unique<TFormBinder>(ui);

  auto* selection = new QWidget;
  auto* filters = new QFormLayout;
  edtMinDob = new QLineEdit(selection);
  edtMinDob->setObjectName(QStringLiteral("edtMinDob"));
  edtMaxDob = new QLineEdit(selection);
  edtMaxDob->setObjectName(QStringLiteral("edtMaxDob"));
  edtClub = new QLineEdit(selection);
  edtClub->setObjectName(QStringLiteral("edtClub"));
  FBinder->Bind(FForm.Filters.MinDob, edtMinDob);
  FBinder->Bind(FForm.Filters.MaxDob, edtMaxDob);
  FBinder->Bind(FForm.Club, edtClub);
  filters->addRow(QStringLiteral("Dob From:"), edtMinDob);
  filters->addRow(QStringLiteral("Dob To:"), edtMaxDob);
  filters->addRow(QStringLiteral("Club:"), edtClub);
  for (QLineEdit* edit : {edtMinDob, edtMaxDob, edtClub})
    FBinder->OnChange(edit, [this] { FForm.Refresh(); });
  auto* left = new QVBoxLayout;
  left->addLayout(filters);
  for (const auto& [caption, field] : {std::pair{"Men", &FForm.Filters.Men},
                                       {"Women", &FForm.Filters.Women},
                                       {"Not Entered", &FForm.Filters.NotEntered}}) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), selection);
    FBinder->Bind(*field, box);
    FBinder->OnChange(box, [this] { FForm.Refresh(); });
    left->addWidget(box);
  }
  auto* count = new QLabel(selection);
  count->setObjectName(QStringLiteral("lblCount"));
  FBinder->Bind(FForm.CountLabel, count);
  left->addWidget(count);
  left->addStretch();

  FModel = new TPlayerDatabaseTableModel(
      FForm.Columns(), [this] { return FForm.Count(); }, [this](int32_t row) { return FForm.Row(row); },
      this);
  FModel->Alignments = {Qt::AlignLeft, Qt::AlignLeft,  Qt::AlignLeft, Qt::AlignLeft,
                        Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight};
  lvMember = new TPlayerDatabaseView(FModel, true, selection);
  lvMember->setObjectName(QStringLiteral("lvMember"));
  lvMember->SetColumnWidths({180, 80, 80, 160, 120, 40, 40});
  FBinder->AddRefresh([this] {
    if (FShownGeneration != FForm.Generation) {
      FShownGeneration = FForm.Generation;
      FModel->Reset();
    }
    ShowDateColour(edtMinDob, FForm.Filters.MinDobRed);
    ShowDateColour(edtMaxDob, FForm.Filters.MaxDobRed);
  });
  auto* selectionLayout = new QHBoxLayout(selection);
  selectionLayout->addLayout(left);
  selectionLayout->addWidget(lvMember, 1);

  auto* mail = new QWidget;
  edtSubject = new QLineEdit(mail);
  edtSubject->setObjectName(QStringLiteral("edtSubject"));
  MemoBody = new QPlainTextEdit(mail);
  MemoBody->setObjectName(QStringLiteral("MemoBody"));
  FBinder->Bind(FForm.Subject, edtSubject);
  FBinder->Bind(FForm.Body, MemoBody);
  auto* mailLayout = new QFormLayout(mail);
  mailLayout->addRow(QStringLiteral("Subject:"), edtSubject);
  mailLayout->addRow(QStringLiteral("Body:"), MemoBody);

  Pages = new QStackedWidget(this);
  Pages->addWidget(selection);
  Pages->addWidget(mail);
  FBinder->AddRefresh([this] { Pages->setCurrentIndex(FForm.Page); });

  const TWizardButtons buttons = AddWizardButtons(
      *this, *FBinder, 12100, FForm.BackButton, FForm.NextButton, [this] { FForm.Back(); },
      [this] { FForm.Next(); }, [this] { return FForm.Finished; });
  btnBack = buttons.Back;
  btnNext = buttons.Next;
  btnNext->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pages, 1);
  layout->addLayout(buttons.Row);
  resize(900, 520);
  FBinder->Refresh();
}

TfrmEmailPlayerDatabase::~TfrmEmailPlayerDatabase() = default;

void TfrmEmailPlayerDatabase::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FBinder->Run([this] {
    FForm.Refresh();
    FForm.Activated();
  });
}
