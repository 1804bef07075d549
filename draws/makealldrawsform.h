#pragma once

#include "draws/stagedrawmaker.h"
#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IRandomSource;
class IUserInterface;
class TDM;
class TDrawFormat;
class TFormProgress;
class TSeedingRule;
class TTournament;

namespace str::makealldraws {
inline constexpr TStringEntry Caption{0, "Make all draws"};
inline constexpr TStringEntry Title{0, "Seed and make all draws"};
inline constexpr TStringEntry Subtitle{
    0, "Please use the settings buttons to check your required draw-sizes and seeds."};
inline constexpr TStringEntry GenerateDraws{0, "Generate Draws"};
inline constexpr TStringEntry DeleteDraws{0, "Delete Draws"};
inline constexpr TStringEntry Skipped{
    0, "This following stage(s) already have draws and will not be generated:"};
inline constexpr TStringEntry ConfirmDelete{
    0, "Are you sure you want to delete all draws for the selected stages?"};
inline constexpr TStringEntry LogTitle{0, "Save Draw Log"};
inline constexpr TStringEntry LogEmpty{0, "No draw has been made here yet."};
inline constexpr TStringEntry ConfirmReset{
    0, "Are you sure you want to reset all seedings for the selected stages?"};
}  // namespace str::makealldraws

// Makes, seeds and fills the draws of many stages at once: one stage maker per main,
// qualifying and pre-qualifying stage, with its figures from one draw format and one seeding
// rule. The make-all-draws dialog binds to it.
class TMakeAllDrawsForm {
 public:
  struct TRow {
    TStageDrawMaker* Maker = nullptr;
    QString Event, Stage, Entries, DrawType, Seeds, Matches;
    bool Checked = false;
  };

  TMakeAllDrawsForm(TTournament& tournament, TDM& dm, IRandomSource& random, IUserInterface& ui);
  ~TMakeAllDrawsForm();

  std::vector<TDrawFormat*> DrawFormats;
  int32_t SelectedDrawFormat = -1;
  std::vector<TSeedingRule*> SeedingRules;
  int32_t SelectedSeedingRule = -1;
  std::vector<std::unique_ptr<TStageDrawMaker>> MakeStages;
  std::vector<TRow> Rows;
  int32_t NumStages = 0;
  int32_t TotalMatches = 0;
  // The make-draws settings dialog; the combos and figures are refreshed afterwards.
  std::function<void()> OpenSettings;

  void SelectDrawFormat(int32_t index);
  void SelectSeedingRule(int32_t index);
  void CheckAll();
  void CheckNone();
  void UpdateList();
  void Settings();
  // Makes the checked stages without draws, each a task of `progress`; a stage that fails is
  // marked failed, which ends the run, and its fault is told. Stages with draws are named in a
  // message first.
  void Generate(TFormProgress& progress);
  void DeleteDraws(TFormProgress& progress);
  void ResetSeeds();
  // Saves the engine's log of the last stage drawn here to a file the user chooses.
  void SaveLog();

  // The engine's log of the last stage drawn by Generate.
  QStringList LastLog;

 private:
  void FillDrawFormats();
  void FillSeedingRules();
  void BuildStageMakers();
  void FillStageList();
  void UpdateStageMakers();
  static QString TaskName(const TStageDrawMaker& maker);
  // Shows the task window while `step` runs for each task; a step that returns false marks
  // its task failed and ends the run. The window is closed however the run ends.
  void RunTasks(TFormProgress& progress, size_t count, const std::function<bool(size_t)>& step);

  TTournament& FTournament;
  TDM& FDM;
  IRandomSource& FRandom;
  IUserInterface& FUI;
};
