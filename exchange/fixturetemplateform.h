#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class IUserInterface;
class TFixtureTemplate;
class TTournament;

namespace str::fixturetemplate {
inline constexpr TStringEntry Caption{0, "Fixture Template"};
inline constexpr TStringEntry NoName{0, "Please enter a name."};
inline constexpr TStringEntry ErrorsFound{
    0, "Errors have been found in your fixture. Are you sure you want to continue?"};
inline constexpr TStringEntry NoErrors{0, "No errors have been found."};
}  // namespace str::fixturetemplate

// "Fixture Template" without its widgets: name, size, stages and the grid of pairings (match
// number, home, away, round, stage), rebuilt when size or stages change.
class TFixtureTemplateForm {
 public:
  enum TColumn : int32_t { gcMatchNr, gcHome, gcAway, gcRound, gcStage, gcCount };
  using TGridRow = std::array<QString, gcCount>;

  TFixtureTemplateForm(TTournament& tournament, IUserInterface& ui);

  // Loads the template and remembers it as the state Cancel goes back to.
  void SetFixtureTemplate(TFixtureTemplate* fixtureTemplate);
  // Rows for size and stages: match numbers, rounds and stages anew, home and away kept.
  void RebuildGrid();
  // A round beyond the rounds of the size and stages, or a stage beyond the stages.
  bool Warns(int32_t row, TColumn column) const;
  int32_t TotalRounds() const { return FTotalRounds; }

  // False, after the message, without a name or when the person keeps the errors out.
  bool Apply();
  bool Ok() { return Apply(); }
  void Validate();
  void Cancel();

  QString Name;
  int32_t DrawSize = 8, Stages = 2;
  std::vector<TGridRow> Grid;
  bool NameFocused = false;  // Apply sent the person back to the name

 private:
  void SaveFixtures(bool save);

  TTournament& FTournament;
  IUserInterface& FUI;
  TFixtureTemplate* FTemplate = nullptr;
  int32_t FTotalRounds = 0;
  QString FStartName;
  int32_t FStartSize = 0, FStartStages = 0;
  std::vector<TGridRow> FStartGrid;
};
