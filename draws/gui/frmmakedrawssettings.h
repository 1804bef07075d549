#pragma once

#include "foundation/stringtable.h"

#include "draws/gui/frmseedingruleproperties.h"
#include "draws/makedrawssettingsform.h"

#include <QDialog>
#include <memory>

class QComboBox;
class TFormBinder;
class QFormLayout;
class QListWidget;
class QPushButton;
class QTabWidget;
class TKorvelListview;

namespace str::frmmakedrawssettings {
inline constexpr TStringEntry DrawFormats{0, "Draw Formats"};
inline constexpr TStringEntry Add{0, "Add"};
inline constexpr TStringEntry Edit{0, "Edit"};
inline constexpr TStringEntry Delete{0, "Delete"};
inline constexpr TStringEntry SetDefault{0, "Set Default"};
inline constexpr TStringEntry Seeding{0, "Seeding"};
inline constexpr TStringEntry MakeDraws{0, "Make Draws"};
inline constexpr TStringEntry SeparationLabel{0, "Separation:"};
inline constexpr TStringEntry OptimizationLabel{0, "Optimization:"};
inline constexpr TStringEntry TopLabel{0, "Top:"};
inline constexpr TStringEntry TopTypeLabel{0, "Top-type:"};
inline constexpr TStringEntry ColumnsLabel{0, "Columns:"};
}  // namespace str::frmmakedrawssettings

// "Make Draws Settings": the draw formats and seeding rules, changed as the user works on
// them, and the separation, optimisation, top-seed and column settings written by Apply and
// OK. Without a draw-format editor formats cannot be added or edited.
class TfrmMakeDrawsSettings : public QDialog {
  Q_OBJECT
 public:
  TfrmMakeDrawsSettings(TTournament& tournament, IUserInterface& ui, IDrawFormatEditor* formatEditor,
                        TSettings* settings, QWidget* parent = nullptr);
  ~TfrmMakeDrawsSettings() override;

  TMakeDrawsSettingsForm& Form() { return *FForm; }

  QTabWidget* pgSettings;
  TKorvelListview *lvDrawFormat, *lvSeeding;
  QPushButton *btnAddDrawFormat, *btnEditDrawFormat, *btnDeleteDrawFormat, *btnDefaultDrawFormat;
  QPushButton *btnAddSeeding, *btnEditSeeding, *btnDeleteSeeding, *btnDefaultSeeding;
  QComboBox *cbSeparation, *cbOptimization, *cbTopX, *cbTopXType;
  QListWidget* lvColumns;
  QPushButton *btnApply, *btnCancel, *btnOK;

 private:
  void FillLists();
  void ShowSettings();
  void TakeSettings();

  TSeedingRuleDialog FRuleEditor;
  std::unique_ptr<IDrawFormatEditor> FNoFormatEditor;
  std::unique_ptr<TMakeDrawsSettingsForm> FForm;
  QFormLayout* FSettingsLayout = nullptr;
  std::unique_ptr<TFormBinder> FBind;
};

// The draw columns a draw view offers, as the settings list them.
std::vector<TDrawColumnChoice> DefaultDrawColumnChoices();
