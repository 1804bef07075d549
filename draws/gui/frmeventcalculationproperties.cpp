#include "draws/gui/frmeventcalculationproperties.h"

#include "controls/dialogbuttons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QComboBox* CalculationCombo(QWidget* parent, const char* name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  return combo;
}

void ShowItems(QComboBox* combo, const std::vector<TEventCalculationPropertiesForm::TItem>& items,
               int32_t selected, bool enabled) {
  const QSignalBlocker block(combo);
  combo->clear();
  for (const auto& item : items)
    combo->addItem(item.Text, item.Value);
  combo->setCurrentIndex(selected);
  combo->setEnabled(enabled);
}

void ShowTexts(QComboBox* combo, const QStringList& items, int32_t selected, bool enabled) {
  const QSignalBlocker block(combo);
  combo->clear();
  combo->addItems(items);
  combo->setCurrentIndex(selected);
  combo->setEnabled(enabled);
}

}  // namespace

TfrmEventCalculationProperties::TfrmEventCalculationProperties(IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FBind(ui) {
  setObjectName(QStringLiteral("frmEventCalculationProperties"));
  setWindowTitle(LoadStr(str::eventcalculation::Caption));
  auto* layout = new QVBoxLayout(this);
  lblName = new QLabel(this);
  lblName->setObjectName(QStringLiteral("lblName"));
  layout->addWidget(lblName);
  auto* main = new QGroupBox(LoadStr(str::frmeventcalculation::MainDraw), this);
  auto* mainLayout = new QFormLayout(main);
  cbMainDrawType = CalculationCombo(main, "cbMainDrawType");
  cbMainDrawSize = CalculationCombo(main, "cbMainDrawSize");
  cbConsolation = CalculationCombo(main, "cbConsolation");
  cbPlayoffSize = CalculationCombo(main, "cbPlayoffSize");
  cbConsolationPlayoffSize = CalculationCombo(main, "cbConsolationPlayoffSize");
  FConsolationLabel = new QLabel(LoadStr(str::frmeventcalculation::ConsolationLabel), main);
  mainLayout->addRow(LoadStr(str::frmeventcalculation::TypeLabel), cbMainDrawType);
  mainLayout->addRow(LoadStr(str::frmeventcalculation::SizeLabel), cbMainDrawSize);
  mainLayout->addRow(FConsolationLabel, cbConsolation);
  mainLayout->addRow(LoadStr(str::frmeventcalculation::PlayoffLabel), cbPlayoffSize);
  mainLayout->addRow(LoadStr(str::frmeventcalculation::ConsPlayoffLabel), cbConsolationPlayoffSize);
  layout->addWidget(main);
  auto* qualification = new QGroupBox(LoadStr(str::frmeventcalculation::Qualification), this);
  auto* qualificationLayout = new QFormLayout(qualification);
  cbQualificationType = CalculationCombo(qualification, "cbQualificationType");
  udQualificationCount = new QSpinBox(qualification);
  udQualificationCount->setObjectName(QStringLiteral("udQualificationCount"));
  cbQualificationSize = CalculationCombo(qualification, "cbQualificationSize");
  qualificationLayout->addRow(LoadStr(str::frmeventcalculation::TypeLabel), cbQualificationType);
  qualificationLayout->addRow(LoadStr(str::frmeventcalculation::CountLabel), udQualificationCount);
  qualificationLayout->addRow(LoadStr(str::frmeventcalculation::SizeLabel), cbQualificationSize);
  layout->addWidget(qualification);
  const TDialogButtons buttons = AddDialogButtons(*this, *layout, FBind, [this] {
    TakeForm();
    FForm.SaveSettings();
    return TApplyResult::Success();
  });
  btnApply = buttons.Apply;
  btnCancel = buttons.Cancel;
  btnOK = buttons.Ok;
  ShowForm();

  Changed(&TEventCalculationPropertiesForm::SelectMainDrawType, cbMainDrawType);
  Changed(&TEventCalculationPropertiesForm::SelectConsolation, cbConsolation);
  Changed(&TEventCalculationPropertiesForm::SelectQualificationType, cbQualificationType);
}

void TfrmEventCalculationProperties::Changed(void (TEventCalculationPropertiesForm::*select)(int32_t),
                                             QComboBox* combo) {
  connect(combo, &QComboBox::currentIndexChanged, this, [this, select](int index) {
    if (FShowing)
      return;
    TakeForm();
    (FForm.*select)(index);
    ShowForm();
  });
}

void TfrmEventCalculationProperties::SetEventSettings(const QString& band, TEventSettings* settings) {
  lblName->setText(band);
  FForm.Name = band;
  FForm.SetEventSettings(settings);
  ShowForm();
}

void TfrmEventCalculationProperties::ShowForm() {
  FShowing = true;
  TEventCalculationPropertiesForm& f = FForm;
  ShowItems(cbMainDrawType, f.MainDrawTypeItems, f.SelectedMainDrawType, true);
  ShowTexts(cbMainDrawSize, f.MainDrawSizeItems, f.SelectedMainDrawSize, true);
  ShowItems(cbConsolation, f.ConsolationItems, f.SelectedConsolation, f.ConsolationEnabled);
  FConsolationLabel->setEnabled(f.ConsolationEnabled);
  ShowItems(cbPlayoffSize, f.PlayoffItems, f.SelectedPlayoff, f.PlayoffEnabled);
  ShowItems(cbConsolationPlayoffSize, f.ConsolationPlayoffItems, f.SelectedConsolationPlayoff,
            f.ConsolationPlayoffEnabled);
  ShowItems(cbQualificationType, f.QualificationTypeItems, f.SelectedQualificationType, true);
  ShowTexts(cbQualificationSize, f.QualificationSizeItems, f.SelectedQualificationSize,
            f.QualificationEnabled);
  {
    const QSignalBlocker block(udQualificationCount);
    udQualificationCount->setRange(f.QualificationCountMin,
                                   TEventCalculationPropertiesForm::QualificationCountMax);
    udQualificationCount->setValue(f.QualificationCount);
    udQualificationCount->setEnabled(f.QualificationEnabled);
  }
  FShowing = false;
}

void TfrmEventCalculationProperties::TakeForm() {
  TEventCalculationPropertiesForm& f = FForm;
  f.SelectedMainDrawType = cbMainDrawType->currentIndex();
  f.SelectedMainDrawSize = cbMainDrawSize->currentIndex();
  f.SelectedConsolation = cbConsolation->currentIndex();
  f.SelectedPlayoff = cbPlayoffSize->currentIndex();
  f.SelectedConsolationPlayoff = cbConsolationPlayoffSize->currentIndex();
  f.SelectedQualificationType = cbQualificationType->currentIndex();
  f.SelectedQualificationSize = cbQualificationSize->currentIndex();
  f.QualificationCount = udQualificationCount->value();
}

void TEventCalculationDialog::Edit(const QString& band, TEventSettings& settings) {
  TfrmEventCalculationProperties dialog(FUI, FParent);
  dialog.SetEventSettings(band, &settings);
  dialog.exec();
}
