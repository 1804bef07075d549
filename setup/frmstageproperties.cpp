#include "setup/frmstageproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmStageProperties::TfrmStageProperties(const TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament) {
  setObjectName(QStringLiteral("frmStageProperties"));
  setWindowTitle(LoadStr(str::stageproperties::Caption));
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  FBinder = std::make_unique<TFormBinder>(ui, PageControl1);
  auto* page = new QWidget;
  edtName = new QLineEdit(page);
  edtName->setObjectName(QStringLiteral("edtName"));
  FBinder->Bind(FForm.Name, edtName);
  auto* form = new QFormLayout;
  form->addRow(edtName);
  auto addList = [&](TChoiceField& field, QComboBox*& combo, const char* name) {
    combo = new QComboBox(page);
    combo->setObjectName(QLatin1String(name));
    combo->setMaxVisibleItems(15);
    auto* label = new QLabel(field.Caption, page);
    FBinder->Bind(field, combo);
    FBinder->Follow(field, label);
    form->addRow(label, combo);
  };
  addList(FForm.Type, cbType, "cbType");
  addList(FForm.ScoringFormatMain, cbScoringFormatMain, "cbScoringFormatMain");
  addList(FForm.ScoringFormatCons, cbScoringFormatCons, "cbScoringFormatCons");
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->addLayout(form);
  pageLayout->addStretch();
  PageControl1->addTab(page, QStringLiteral("General"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1, 1);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  resize(360, 220);
  FBinder->Refresh();
}

TfrmStageProperties::~TfrmStageProperties() = default;

void TfrmStageProperties::SetStage(TStage* stage) {
  FBinder->Run([this, stage] { FForm.SetStage(stage); });
}
