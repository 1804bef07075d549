#pragma once

#include "foundation/stringtable.h"

#include "controls/formbinder.h"
#include "draws/seedingruleform.h"

#include <QDialog>

class QSpinBox;
class QPushButton;

namespace str::frmseedingruleitem {
inline constexpr TStringEntry MaxEntriesLabel{0, "Max Entries:"};
inline constexpr TStringEntry SeedsLabel{0, "Seeds:"};
}  // namespace str::frmseedingruleitem

// One step of a seeding rule: its maximum entries and seeds. OK stays open while the
// maximum is taken by another step of the rule.
class TfrmSeedingRuleItemProperties : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSeedingRuleItemProperties(IUserInterface& ui, QWidget* parent = nullptr);

  TSeedingRuleItemForm& Form() { return FForm; }
  void SetSeedingRuleItem(TSeedingRuleItem* item);

  QSpinBox *udMaxEntries, *udNumSeeds;
  QPushButton *btnApply, *btnCancel, *btnOK;

 private:
  bool Save();

  TSeedingRuleItemForm FForm;
  TFormBinder FBind;
};

// Opens the step dialog as the rule dialog's step editor.
class TSeedingRuleItemDialog final : public ISeedingRuleItemEditor {
 public:
  TSeedingRuleItemDialog(IUserInterface& ui, QWidget* parent) : FUI(ui), FParent(parent) {}
  bool Edit(TSeedingRuleItem* item) override;

 private:
  IUserInterface& FUI;
  QWidget* FParent;
};
