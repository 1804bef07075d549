#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class IUserInterface;
class TDraw;
class TExcelImport;
class TFixtureTemplate;
class TTournament;

namespace str::fixtures {
inline constexpr TStringEntry SizeMismatch{
    0, "The drawsize for the fixture(%d) does not match the size of the draw(%d)."};
inline constexpr TStringEntry StagesMismatch{
    0, "The number of stages(%d) for the fixture does not match the type of the draw(%d)."};
inline constexpr TStringEntry SelectDraw{0, "Please select a draw"};
inline constexpr TStringEntry HasErrors{
    0, "The fixture template for %s contains errors. Please correct before executing."};
inline constexpr TStringEntry ExecuteAll{0, "Are you sure you want to execute fixtures for all draws?"};
inline constexpr TStringEntry UsedInFixture{
    0, "This fixture template is used in a fixture. It can not be deleted."};
inline constexpr TStringEntry DeleteQuestion{0, "Are you sure you want to delete this fixture template?"};
inline constexpr TStringEntry ImportQuestion{
    0, "You will now import the fixtures into the database.\r\nAre you sure you want to continue?"};
inline constexpr TStringEntry FieldsMissing{0, "Please make sure all fields are assigned."};
}  // namespace str::fixtures

// The rows of a template's grid for N teams and S stages: one pairing a row, the round going
// up after every N div 2 rows through all stages, the stage after every N(N-1)/2 rows.
struct TFixtureGridRow {
  int32_t MatchNr = 0;
  int32_t Round = 0;
  int32_t Stage = 0;
};
struct TFixtureGrid {
  std::vector<TFixtureGridRow> Rows;
  int32_t TotalRounds = 0;
};
TFixtureGrid FixtureGrid(int32_t drawSize, int32_t stages);

// A template of the fixture workbook, read whole before anything of the tournament changes.
struct TFixtureTemplateRecord {
  QString Name;
  int32_t DrawSize = 0, Stages = 0;
  bool IsDefault = false;
  struct TRow {
    int32_t Home = 0, Away = 0, Round = 0, Stage = 0;
  };
  std::vector<TRow> Rows;
  bool Ticked = true;
};

// The eight-column workbook: "Name", "Size", "Stages", "Default", "Home", "Away", "Round",
// "Stage"; a template's name, size, stages and default flag on its first row.
void ExportFixtureTemplates(const TTournament& tournament, const QString& fileName);
// Reads the templates of such a workbook (columns found by their names); false, after a
// message, when the file cannot be read or a column is missing.
bool ReadFixtureTemplates(const QString& fileName, IUserInterface& ui,
                          std::vector<TFixtureTemplateRecord>& read);
// The templates of the workbook's rows, the eight columns given in workbook order.
void ReadFixtureTemplateRows(TExcelImport& excel, const std::array<int32_t, 8>& columns,
                             std::vector<TFixtureTemplateRecord>& read);
// Whether a template read would pass the template check (built aside, never in a tournament).
bool FixtureTemplateRecordValid(const TFixtureTemplateRecord& record);
// Adds the ticked templates with their rows to the tournament, each saved.
void ImportFixtureTemplates(TTournament& tournament, const std::vector<TFixtureTemplateRecord>& read);

// What the fixtures window decides: attaching templates to round-robin draws, executing
// them, the default template of a size and stage count.
class TFixturesForm {
 public:
  TFixturesForm(TTournament& tournament, IUserInterface& ui);

  // The round-robin draws of every event, in collection order.
  std::vector<TDraw*> Draws;

  // "<<": false, after the message, when size or stages do not fit the draw.
  bool Attach(TFixtureTemplate* fixtureTemplate, TDraw* draw);
  void Clear(TDraw* draw);
  void Execute(TDraw* draw);
  void ExecuteAll();
  void SetDefault(TFixtureTemplate* fixtureTemplate);
  // False when the template is in use by a fixture or the user says No.
  bool DeleteTemplate(TFixtureTemplate* fixtureTemplate);
  // The template list's columns: name, size, stages, "Yes"/"No" validation, default.
  QStringList TemplateRow(TFixtureTemplate* fixtureTemplate) const;

 private:
  // Validates and applies; false after the message when the template has errors.
  bool ApplyTemplate(TDraw* draw);

  TTournament& FTournament;
  IUserInterface& FUI;
};
