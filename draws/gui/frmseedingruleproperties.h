#pragma once

#include "foundation/stringtable.h"

#include "draws/gui/frmseedingruleitemproperties.h"
#include "draws/makedrawssettingsform.h"
#include "draws/seedingruleform.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TKorvelListview;

namespace str::frmseedingrule {
inline constexpr TStringEntry General{0, "General"};
inline constexpr TStringEntry NameLabel{0, "Name:"};
inline constexpr TStringEntry TypeLabel{0, "Type:"};
inline constexpr TStringEntry SeedPerGroup{0, "Seed per group"};
inline constexpr TStringEntry SeedPerSection{0, "Seed per section"};
inline constexpr TStringEntry Groups{0, "Groups"};
inline constexpr TStringEntry SeedsLabel{0, "Seeds:"};
inline constexpr TStringEntry Qualifying{0, "Qualifying"};
inline constexpr TStringEntry Entries{0, "Entries"};
inline constexpr TStringEntry Seeds{0, "Seeds"};
inline constexpr TStringEntry Add{0, "Add"};
inline constexpr TStringEntry Edit{0, "Edit"};
inline constexpr TStringEntry Delete{0, "Delete"};
}  // namespace str::frmseedingrule

// A seeding rule with its steps. Steps are written as they are added, edited or deleted; the
// rule's own fields by Apply and OK.
class TfrmSeedingRuleProperties : public QDialog {
  Q_OBJECT
 public:
  TfrmSeedingRuleProperties(TTournament& tournament, IUserInterface& ui, QWidget* parent = nullptr);

  TSeedingRuleForm& Form() { return FForm; }
  void SetSeedingRule(TSeedingRule* rule);

  QLineEdit* edtName;
  QComboBox* cbSeedType;
  QCheckBox *chkSeedPerGroup, *chkSeedPerSection;
  QSpinBox *udNumSeedsPerGroup, *udNumSeedsPerSection;
  TKorvelListview* lvSeedingRuleItem;
  QPushButton *btnAddItem, *btnEditItem, *btnDeleteItem, *btnApply, *btnCancel, *btnOK;

 private:
  void ShowRule();
  void FillItems(int32_t select);
  void Save();

  TSeedingRuleItemDialog FItemEditor;
  TSeedingRuleForm FForm;
  TFormBinder FBind;
};

// Opens the rule dialog as the make-draws settings' rule editor.
class TSeedingRuleDialog final : public ISeedingRuleEditor {
 public:
  TSeedingRuleDialog(TTournament& tournament, IUserInterface& ui, QWidget* parent)
      : FTournament(tournament), FUI(ui), FParent(parent) {}
  bool Edit(TSeedingRule* rule) override;

 private:
  TTournament& FTournament;
  IUserInterface& FUI;
  QWidget* FParent;
};
