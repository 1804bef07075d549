#pragma once

#include "foundation/stringtable.h"

#include "controls/formbinder.h"
#include "draws/calculationform.h"
#include "draws/eventcalculationform.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace str::frmeventcalculation {
inline constexpr TStringEntry MainDraw{0, "Main Draw"};
inline constexpr TStringEntry ConsolationLabel{0, "Consolation:"};
inline constexpr TStringEntry TypeLabel{0, "Type:"};
inline constexpr TStringEntry SizeLabel{0, "Size:"};
inline constexpr TStringEntry PlayoffLabel{0, "Playoff:"};
inline constexpr TStringEntry ConsPlayoffLabel{0, "Cons. Playoff:"};
inline constexpr TStringEntry Qualification{0, "Qualification"};
inline constexpr TStringEntry CountLabel{0, "Count:"};
}  // namespace str::frmeventcalculation

// "Calculation Properties": one template of the calculation wizard.
class TfrmEventCalculationProperties : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmEventCalculationProperties(IUserInterface& ui, QWidget* parent = nullptr);

  TEventCalculationPropertiesForm& Form() { return FForm; }
  void SetEventSettings(const QString& band, TEventSettings* settings);

  QLabel* lblName;
  QComboBox *cbMainDrawType, *cbMainDrawSize, *cbConsolation, *cbPlayoffSize, *cbConsolationPlayoffSize;
  QComboBox *cbQualificationType, *cbQualificationSize;
  QSpinBox* udQualificationCount;
  QPushButton *btnApply, *btnCancel, *btnOK;

 private:
  void ShowForm();
  void TakeForm();
  void Changed(void (TEventCalculationPropertiesForm::*select)(int32_t), QComboBox* combo);

  TEventCalculationPropertiesForm FForm;
  TFormBinder FBind;
  QLabel* FConsolationLabel;
  bool FShowing = false;
};

// Opens the properties dialog as the wizard's template editor.
class TEventCalculationDialog final : public IEventCalculationEditor {
 public:
  TEventCalculationDialog(IUserInterface& ui, QWidget* parent) : FUI(ui), FParent(parent) {}
  void Edit(const QString& band, TEventSettings& settings) override;

 private:
  IUserInterface& FUI;
  QWidget* FParent;
};
