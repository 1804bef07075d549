#include "exchange/fixturetemplateform.h"

#include "exchange/fixturesform.h"
#include "foundation/userinterface.h"
#include "model/formats/fixturetemplate.h"
#include "model/formats/fixturetemplateitem.h"
#include "model/kernel/tournament.h"

namespace {
// A cell that holds no number counts as 0.
int32_t CellNumber(const QString& cell) {
  bool ok = false;
  const int32_t value = cell.trimmed().toInt(&ok);
  return ok ? value : 0;
}
}  // namespace

TFixtureTemplateForm::TFixtureTemplateForm(TTournament& tournament, IUserInterface& ui)
    : FTournament(tournament), FUI(ui) {
  RebuildGrid();
}

void TFixtureTemplateForm::SetFixtureTemplate(TFixtureTemplate* fixtureTemplate) {
  FTemplate = fixtureTemplate;
  Name = fixtureTemplate->Name;
  DrawSize = fixtureTemplate->DrawSize;
  Stages = fixtureTemplate->Stages;
  Grid.clear();
  RebuildGrid();
  const auto& items = fixtureTemplate->FixtureTemplateItems();
  for (int32_t i = 0; i < items.Count() && size_t(i) < Grid.size(); ++i) {
    const TFixtureTemplateItem* item = items[i];
    Grid[size_t(i)][gcHome] = QString::number(item->Team1);
    Grid[size_t(i)][gcAway] = QString::number(item->Team2);
    Grid[size_t(i)][gcRound] = QString::number(item->Round);
    Grid[size_t(i)][gcStage] = QString::number(item->Stage);
  }
  FStartName = Name;
  FStartSize = DrawSize;
  FStartStages = Stages;
  FStartGrid = Grid;
}

void TFixtureTemplateForm::RebuildGrid() {
  const TFixtureGrid grid = FixtureGrid(DrawSize, Stages);
  Grid.resize(grid.Rows.size());
  for (size_t i = 0; i < grid.Rows.size(); ++i) {
    Grid[i][gcMatchNr] = QString::number(grid.Rows[i].MatchNr);
    Grid[i][gcRound] = QString::number(grid.Rows[i].Round);
    Grid[i][gcStage] = QString::number(grid.Rows[i].Stage);
  }
  FTotalRounds = grid.TotalRounds;
}

bool TFixtureTemplateForm::Warns(int32_t row, TColumn column) const {
  if (row < 0 || size_t(row) >= Grid.size())
    return false;
  const int32_t value = CellNumber(Grid[size_t(row)][column]);
  return (column == gcRound && value > FTotalRounds) || (column == gcStage && value > Stages);
}

void TFixtureTemplateForm::SaveFixtures(bool save) {
  auto& items = FTemplate->FixtureTemplateItems();
  while (items.Count() > int32_t(Grid.size()))
    items[items.Count() - 1]->Delete();
  while (items.Count() < int32_t(Grid.size())) {
    TFixtureTemplateItem* item = FTournament.FixtureTemplateItems().Add();
    item->SetFixtureTemplate(FTemplate);
  }
  for (size_t i = 0; i < Grid.size(); ++i) {
    TFixtureTemplateItem* item = items[int32_t(i)];
    item->matchNr = CellNumber(Grid[i][gcMatchNr]);
    item->Team1 = CellNumber(Grid[i][gcHome]);
    item->Team2 = CellNumber(Grid[i][gcAway]);
    item->Round = CellNumber(Grid[i][gcRound]);
    item->Stage = CellNumber(Grid[i][gcStage]);
    if (save)
      item->Save();
  }
}

bool TFixtureTemplateForm::Apply() {
  using namespace str::fixturetemplate;
  NameFocused = false;
  if (Name.trimmed().isEmpty()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(NoName));
    NameFocused = true;
    return false;
  }
  FTemplate->Name = Name;
  FTemplate->DrawSize = DrawSize;
  FTemplate->Stages = Stages;
  FTemplate->Save();
  SaveFixtures(true);
  if (FTemplate->Validate())
    return true;
  return FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(ErrorsFound));
}

void TFixtureTemplateForm::Validate() {
  using namespace str::fixturetemplate;
  FTemplate->DrawSize = DrawSize;
  FTemplate->Stages = Stages;
  SaveFixtures(false);
  if (FTemplate->Validate())
    FUI.ShowMessage(TMessageKind::Information, LoadStr(NoErrors));
  else
    FUI.ShowMessage(TMessageKind::Error, FTemplate->ValidationLog);
}

void TFixtureTemplateForm::Cancel() {
  Name = FStartName;
  DrawSize = FStartSize;
  Stages = FStartStages;
  RebuildGrid();
  for (size_t i = 0; i < FStartGrid.size() && i < Grid.size(); ++i)
    for (const TColumn column : {gcHome, gcAway, gcRound, gcStage})
      Grid[i][column] = FStartGrid[i][column];
  // Validate may have changed the template's size and stages: they go back too.
  FTemplate->Name = FStartName;
  FTemplate->DrawSize = FStartSize;
  FTemplate->Stages = FStartStages;
  SaveFixtures(true);
}
