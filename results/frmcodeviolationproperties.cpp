#include "results/frmcodeviolationproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCodeViolationProperties::TfrmCodeViolationProperties(TTournament& tournament, IUserInterface& ui,
                                                         const IClock& clock, ICodeViolationPrint* print,
                                                         QWidget* parent)
    : QDialog(parent), FForm(tournament, ui, clock, print), FBinder(std::make_unique<TFormBinder>(ui)) {
  setWindowTitle(LoadStr(str::codeviolation::Caption));
  auto named = [this](auto* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
  };
  cbPlayer = named(new QComboBox(this), "cbPlayer");
  cbStep = named(new QComboBox(this), "cbStep");
  cbCode = named(new QComboBox(this), "cbCode");
  cbCode->setMaxVisibleItems(25);
  cbOfficial = named(new QComboBox(this), "cbOfficial");
  auto* edtSet = named(new QLineEdit(this), "edtSet");
  auto* edtGame = named(new QLineEdit(this), "edtGame");
  auto* edtPoints = named(new QLineEdit(this), "edtPoints");
  edtDescription = named(new QPlainTextEdit(this), "edtDescription");
  edtFine = named(new QLineEdit(this), "edtFine");
  auto* chkFollowup = named(new QCheckBox(this), "chkFollowup");
  btnPrint = named(new QPushButton(QStringLiteral("Print"), this), "btnPrint");

  TImageList* images = &listpictures::Images();
  FBinder->Bind(FForm.Player, cbPlayer, images);
  FBinder->Bind(FForm.Step, cbStep);
  FBinder->Bind(FForm.Code, cbCode);
  FBinder->Bind(FForm.Official, cbOfficial, images);
  FBinder->Bind(FForm.SetScore, edtSet);
  FBinder->Bind(FForm.GameScore, edtGame);
  FBinder->Bind(FForm.PointsScore, edtPoints);
  FBinder->Bind(FForm.Description, edtDescription);
  FBinder->Bind(FForm.Fine, edtFine);
  FBinder->Bind(FForm.FollowUp, chkFollowup);
  FBinder->Follow(FForm.PrintButton, btnPrint);
  FBinder->OnClick(btnPrint, [this] { FForm.Print([this](const TApplyResult& refused) { FBinder->Apply(refused); }); });

  auto* form = new QFormLayout;
  form->addRow(QString(), cbPlayer);
  form->addRow(QStringLiteral("Step:"), cbStep);
  auto* score = new QHBoxLayout;
  for (auto [caption, edit] : {std::pair{"Set:", edtSet}, {"Game:", edtGame}, {"Points:", edtPoints}}) {
    score->addWidget(new QLabel(QString::fromLatin1(caption), this));
    score->addWidget(edit);
  }
  form->addRow(score);
  form->addRow(QStringLiteral("Code:"), cbCode);
  form->addRow(QStringLiteral("Description:"), edtDescription);
  form->addRow(QStringLiteral("Official:"), cbOfficial);
  form->addRow(QStringLiteral("Date:"), DateTimeRow(*FBinder, FForm.Date, nullptr, [this] { FForm.Now(); }));
  auto* fineLabel = new QLabel(QStringLiteral("Fine:"), this);
  form->addRow(fineLabel, edtFine);
  FBinder->Follow(FForm.Fine, fineLabel);
  auto* followLabel = new QLabel(QStringLiteral("Follow up:"), this);
  form->addRow(followLabel, chkFollowup);
  FBinder->Follow(FForm.FollowUp, followLabel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  auto* printRow = new QHBoxLayout;
  printRow->addWidget(btnPrint);
  printRow->addStretch();
  layout->addLayout(printRow);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  FBinder->Refresh();
}

TfrmCodeViolationProperties::~TfrmCodeViolationProperties() = default;

void TfrmCodeViolationProperties::SetCodeViolation(TCodeViolation* violation) {
  FBinder->Run([this, violation] { FForm.SetCodeViolation(violation); });
}
