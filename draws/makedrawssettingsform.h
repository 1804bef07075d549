#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <vector>

class IUserInterface;
class TDrawFormat;
class TSeedingRule;
class TSettings;
class TTournament;

namespace str::makedrawssettings {
inline constexpr TStringEntry Caption{0, "Make Draws Settings"};
inline constexpr TStringEntry None{0, "None"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry District{0, "District"};
inline constexpr TStringEntry State{0, "State"};
inline constexpr TStringEntry County{0, "County"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry Level{0, "Level"};
inline constexpr TStringEntry Availability{0, "Availability"};
inline constexpr TStringEntry City{0, "City"};
inline constexpr TStringEntry Optimal{0, "Optimal"};
inline constexpr TStringEntry FirstRoundOnly{0, "First round only"};
inline constexpr TStringEntry NoTop{0, "<None>"};
inline constexpr TStringEntry SeparateTop{0, "Separate top %d from each %s"};
inline constexpr TStringEntry Ranking{0, "Ranking"};
inline constexpr TStringEntry Points{0, "Points"};
inline constexpr TStringEntry Rating{0, "Rating"};
inline constexpr TStringEntry Default{0, "Default"};
inline constexpr TStringEntry FormatLast{
    0, "This drawformat can not be deleted, you need at least 1 drawformat."};
inline constexpr TStringEntry FormatDefault{0, "The default drawformat can not be deleted."};
inline constexpr TStringEntry FormatInUse{0, "This drawformat is still in use."};
inline constexpr TStringEntry FormatConfirm{0, "Are you sure you want to delete drawformat [%s]?"};
inline constexpr TStringEntry RuleLast{
    0, "This seeding rule can not be deleted, you need at least 1 seeding rule."};
inline constexpr TStringEntry RuleConfirm{0, "Are you sure you want to delete seeding rule [%s]?"};
}  // namespace str::makedrawssettings

// The properties dialogs of a draw format and of a seeding rule; true when they ended with OK.
class IDrawFormatEditor {
 public:
  virtual ~IDrawFormatEditor() = default;
  virtual bool Edit(TDrawFormat* format) = 0;
};
class ISeedingRuleEditor {
 public:
  virtual ~ISeedingRuleEditor() = default;
  virtual bool Edit(TSeedingRule* rule) = 0;
};

// An optional draw column offered for the default draw columns: its title and bit.
struct TDrawColumnChoice {
  QString Title;
  int32_t Bit = 0;
  bool Checked = false;
};

// Whether the organisation shows the optional draw column of this bit: level, ZRP, club and
// district follow their organisation switches, "Sch." follows `schColumn`.
bool DrawColumnOffered(int32_t bit, bool schColumn);

// What making all draws works from: the draw formats, the seeding rules (both changed at once)
// and the separation, optimisation, top-seed and column settings (written by SaveSettings).
// The make-draws settings dialog binds to it.
class TMakeDrawsSettingsForm {
 public:
  struct TItem {
    QString Text;
    int32_t Value;
  };
  template <class T>
  struct TRow {
    QString Caption;
    bool IsDefault;
    T* Object;
  };

  // `columns` are the draw columns in their order (the caller's draw-column set); those that
  // the organisation does not use are left out. `schColumn` offers the "Sch." column.
  TMakeDrawsSettingsForm(TTournament& tournament, IUserInterface& ui, IDrawFormatEditor& formatEditor,
                         ISeedingRuleEditor& ruleEditor, TSettings* settings,
                         const std::vector<TDrawColumnChoice>& columns, bool schColumn = false);

  std::vector<TItem> SeparationItems, OptimizationItems, TopXItems, TopXTypeItems;
  int32_t SelectedSeparation = -1, SelectedOptimization = -1, SelectedTopX = -1, SelectedTopXType = -1;
  bool TopXVisible = true;
  std::vector<TDrawColumnChoice> Columns;
  std::vector<TRow<TDrawFormat>> DrawFormatRows;
  int32_t SelectedDrawFormat = -1;
  std::vector<TRow<TSeedingRule>> SeedingRuleRows;
  int32_t SelectedSeedingRule = -1;

  void SelectSeparation(int32_t index);
  void LoadSettings();
  // Apply and OK.
  void SaveSettings();

  void AddDrawFormat();
  void EditDrawFormat();
  void DeleteDrawFormat();
  void SetDefaultDrawFormat();
  void AddSeedingRule();
  void EditSeedingRule();
  void DeleteSeedingRule();
  void SetDefaultSeedingRule();

 private:
  void FillDrawFormats();
  void FillSeedingRules();
  void FillTopX(const QString& separationText);
  void Select(std::vector<TItem>& items, int32_t& selected, int32_t value);
  static int32_t ValueOf(const std::vector<TItem>& items, int32_t selected);

  TTournament& FTournament;
  IUserInterface& FUI;
  IDrawFormatEditor& FFormatEditor;
  ISeedingRuleEditor& FRuleEditor;
  TSettings* FSettings;
};
