#include "people/standingsform.h"

#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "model/draws/entrystats.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/sportsetup.h"

namespace str::standings {
inline constexpr TStringEntry Yes{0, "Yes"};
inline constexpr TStringEntry No{0, "No"};
inline constexpr TStringEntry Team{0, "Team"};
inline constexpr TStringEntry ManualRank{0, "MR"};
inline constexpr TStringEntry Rank{0, "Rnk"};
inline constexpr TStringEntry SwitchToManual{0,
                                             "This action will switch to manual ranking.\r\nA default order will be "
                                             "filled in, which you need to correct.\r\nAre you sure you want to "
                                             "switch this draw to manual rankings?"};
inline constexpr TStringEntry SwitchToCalculated{0,
                                                 "This action will clear your manual ranking.\r\nAre you sure you want "
                                                 "to switch this draw to calculated rankings?"};
inline constexpr TStringEntry NotManual{0, "This draw is not ranked manually.\r\nUse the button \"Manual\" to switch."};
}  // namespace str::standings

namespace {

// The first DrawSize records of the draw's standings, those that carry standings figures.
std::vector<TMatch*> RankedPositions(TDraw& draw) {
  std::vector<TMatch*> positions;
  for (TMatch* position : draw.RankingList()) {
    if (int32_t(positions.size()) >= draw.DrawSize)
      break;
    positions.push_back(position);
  }
  return positions;
}

void SetManualRank(TMatch* position, int32_t rank) {
  position->AddRankingStats().FManualRanking = rank;
  position->Save();
}

}  // namespace

TStandingsForm::TStandingsForm(TTournament& tournament, IUserInterface& ui) : FTournament(tournament), FUI(ui) {
  for (TEvent* event : tournament.Events())
    for (TDraw* draw : event->Draws())
      if (draw->IsRoundRobin())
        FDraws.push_back({draw, draw->DrawName(), LoadStr(draw->Ready() ? str::standings::Yes : str::standings::No),
                          !draw->IsCalculated()});
  FColumns = {{LoadStr(str::standings::Team), 200, 0},
              {LoadStr(str::standings::ManualRank), 30, 0},
              {LoadStr(str::standings::Rank), 30, 0}};
  for (const TStat* stat : tournament.StatList())
    FColumns.push_back({stat->Caption, stat->Width, stat->StatID});
  if (!FDraws.empty())
    SelectDraw(0);
}

TDraw* TStandingsForm::Draw() const {
  return FSelected >= 0 && size_t(FSelected) < FDraws.size() ? FDraws[size_t(FSelected)].Draw : nullptr;
}

void TStandingsForm::SelectDraw(int32_t index) {
  FSelected = index;
  ShowStandings();
}

bool TStandingsForm::ShowDraw(const TDraw* draw) {
  for (size_t i = 0; i < FDraws.size(); ++i)
    if (FDraws[i].Draw == draw) {
      SelectDraw(int32_t(i));
      return true;
    }
  return false;
}

bool TStandingsForm::Calculated() const {
  const TDraw* draw = Draw();
  return draw && draw->IsCalculated();
}

void TStandingsForm::ShowStandings() {
  FRows.clear();
  TDraw* draw = Draw();
  if (!draw)
    return;
  FDraws[size_t(FSelected)].Manual = !draw->IsCalculated();
  for (TMatch* position : RankedPositions(*draw)) {
    TRow row;
    row.Position = position;
    if (position->Entry())
      row.Caption = position->Entry()->Caption(false);
    else if (position->Link())
      row.Caption = position->Link()->GetName();
    const TEntryStats* stats = position->EntryStats();
    const int32_t manual = stats ? stats->FManualRanking : 0;
    row.ManualRank = manual != 0 ? QString::number(manual) : QString();
    row.Rank = QString::number(stats ? stats->GetRanking() : 0);
    for (const TColumn& column : FColumns)
      if (column.StatID != 0)
        row.Values << position->StandingValue(column.StatID);
    FRows.push_back(row);
  }
}

bool TStandingsForm::Manual() {
  TDraw* draw = Draw();
  if (!draw || !draw->IsCalculated())
    return false;
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::standings::SwitchToManual)))
    return false;
  const std::vector<TMatch*> positions = RankedPositions(*draw);
  for (size_t i = 0; i < positions.size(); ++i)
    SetManualRank(positions[i], draw->Position + int32_t(i));
  draw->CalculateRanking();
  ShowStandings();
  return true;
}

bool TStandingsForm::Calculate() {
  TDraw* draw = Draw();
  if (!draw || draw->IsCalculated())
    return false;
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::standings::SwitchToCalculated)))
    return false;
  for (TMatch* position : RankedPositions(*draw))
    SetManualRank(position, 0);
  draw->CalculateRanking();
  ShowStandings();
  return true;
}

int32_t TStandingsForm::MoveUp(int32_t row) {
  return Move(row, -1);
}

int32_t TStandingsForm::MoveDown(int32_t row) {
  return Move(row, 1);
}

int32_t TStandingsForm::Move(int32_t row, int32_t delta) {
  TDraw* draw = Draw();
  const int32_t other = row + delta;
  if (!draw || row < 0 || size_t(row) >= FRows.size() || other < 0 || size_t(other) >= FRows.size())
    return -1;
  TMatch* moved = FRows[size_t(row)].Position;
  const TEntryStats* stats = moved->EntryStats();
  const int32_t rank = stats ? stats->FManualRanking : 0;
  if (rank == 0) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::standings::NotManual));
    return -1;
  }
  SetManualRank(moved, rank + delta);
  SetManualRank(FRows[size_t(other)].Position, rank);
  draw->CalculateRanking();
  ShowStandings();
  for (size_t i = 0; i < FRows.size(); ++i)
    if (FRows[i].Position == moved)
      return int32_t(i);
  return -1;
}
