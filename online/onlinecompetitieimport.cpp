#include "online/onlinecompetitieimport.h"

#include "foundation/clock.h"
#include "foundation/excelimport.h"
#include "foundation/xlsworksheet.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <algorithm>

namespace {
// Columns of the league's export, counted from 0.
enum TLeagueColumn : int32_t {
  lcKind = 4,
  lcSide1Player1 = 6,
  lcSide1Player2 = 7,
  lcSide2Player1 = 8,
  lcSide2Player2 = 9,
  lcWinner = 10,
  lcFirstGames = 12,
};
constexpr int32_t LeagueListDrawType = 16;
constexpr int32_t LeagueSets = 3;
}  // namespace

TImportOnlineCompetitieForm::TImportOnlineCompetitieForm(TServices services) : F(std::move(services)) {}

TImportOnlineCompetitieForm::~TImportOnlineCompetitieForm() = default;

QString TImportOnlineCompetitieForm::FileFilter() {
  return QStringLiteral("All files (*.xls;*.xlsx;*.jx)|*.xls;*.xlsx;|Excel files (*.xls;*.xlsx)|*.xls;*.xlsx");
}

bool TImportOnlineCompetitieForm::ReadWorkbook(const QString& fileName) {
  Log.append(QStringLiteral("reading file..."));
  ProgressMax = 100;
  ProgressPosition = 0;
  // The league's export has its matches on the first sheet.
  auto excel = std::make_unique<TExcelImport>(*F.UI, [](const TXLSWorkbook& workbook) { return workbook.Sheet(0); });
  if (!excel->OpenFile(fileName))
    return false;
  FExcel = std::move(excel);
  ProgressPosition = 100;
  return true;
}

bool TImportOnlineCompetitieForm::HasWorkbook() const { return FExcel && FExcel->Sheet(); }

void TImportOnlineCompetitieForm::SetMark(int32_t row, int32_t column, bool value) {
  if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns)
    return;
  auto& marks = Marks[size_t(row)];
  if (column == AllColumn) {
    marks.fill(value);
    return;
  }
  marks[size_t(column)] = value;
  bool all = true;
  for (int32_t c = 0; c < AllColumn; ++c)
    all = all && marks[size_t(c)];
  marks[AllColumn] = all;
}

TImportOnlineCompetitieForm::TTarget TImportOnlineCompetitieForm::Target(int32_t eventType) {
  TTarget target;
  for (TEvent* event : F.Tournament->Events())
    if (event->EventType == eventType)
      target.Event = event;
  if (!target.Event)
    return target;
  target.Draw = target.Event->Draws().First();
  if (!target.Draw) {
    target.Draw = F.Tournament->Draws().Add();
    target.Draw->DrawType = LeagueListDrawType;
    target.Draw->DrawSize = 1;
    target.Draw->SetEvent(target.Event);
    target.Draw->Save();
  }
  return target;
}

TPlayer* TImportOnlineCompetitieForm::PlayerOf(const QString& memberId) {
  if (memberId.isEmpty())
    return nullptr;
  if (TPlayer* player = F.Tournament->Players().ItemByMemberID(memberId))
    return player;
  TPlayer* player = F.Tournament->Players().Add();
  player->SetMemberID(memberId);
  player->Save();
  return player;
}

TEntry* TImportOnlineCompetitieForm::EntryOf(TEvent* event, TPlayer* player1, TPlayer* player2) {
  for (TEntry* entry : event->Entries())
    if ((entry->Player1() == player1 && entry->Player2() == player2) ||
        (entry->Player1() == player2 && entry->Player2() == player1))
      return entry;
  TEntry* entry = F.Tournament->Entries().Add();
  entry->SetEvent(event);
  entry->SetPlayer1(player1);
  entry->SetPlayer2(player2);
  entry->Save();
  return entry;
}

TMatch* TImportOnlineCompetitieForm::NewMatch(TDraw* draw) {
  TMatch* match = F.Tournament->Matches().Add();
  match->SetDraw(draw);
  // Numbered in order of creation: the count of the draw's matches once it holds this one.
  match->SetPlanning(draw->Matches().Count());
  match->StoreDrawInfo = true;
  MatchList.push_back(match);
  return match;
}

TMatch* TImportOnlineCompetitieForm::PositionOf(TDraw* draw, TEntry* entry) {
  for (TMatch* match : draw->Matches())
    if (match->Entry() == entry && !match->Source1() && !match->Source2())
      return match;
  TMatch* position = NewMatch(draw);
  position->SetEntry(entry);
  return position;
}

void TImportOnlineCompetitieForm::ImportRow(int32_t row, const TTarget& singles, const TTarget& doubles,
                                            TDateTime now) {
  const TXLSWorksheet* sheet = FExcel->Sheet();
  const int32_t winner = FExcel->CellAsInteger(sheet, lcWinner, row);
  const QString kind = FExcel->CellAsString(sheet, lcKind, row).trimmed();
  const bool isSingles = kind.compare(QStringLiteral("Enkel"), Qt::CaseInsensitive) == 0;
  const bool isDoubles = kind.compare(QStringLiteral("Dubbel"), Qt::CaseInsensitive) == 0;
  if ((winner != 1 && winner != 2) || (!isSingles && !isDoubles))
    return;
  const TTarget& target = isSingles ? singles : doubles;
  if (!target.Draw)
    return;
  std::array<TPlayer*, 4> players{};
  for (int32_t k = 0; k < 4; ++k)
    players[size_t(k)] = PlayerOf(FExcel->CellAsString(sheet, lcSide1Player1 + k, row).trimmed());
  if (!players[0] || !players[2])
    return;
  TEntry* side1 = EntryOf(target.Event, players[0], players[1]);
  TEntry* side2 = EntryOf(target.Event, players[2], players[3]);
  TMatch* position1 = PositionOf(target.Draw, side1);
  TMatch* position2 = PositionOf(target.Draw, side2);
  TMatch* played = NewMatch(target.Draw);
  played->SetSource1(position1);
  played->SetSource2(position2);
  played->SetPlayTime(now);
  played->SetWinner(winner);
  for (int32_t set = 1; set <= LeagueSets; ++set)
    for (int32_t side = 1; side <= 2; ++side)
      played->SetScores(set, side,
                        FExcel->CellAsInteger(sheet, lcFirstGames + (set - 1) * 2 + (side - 1), row));
  played->SetEntry(winner == 1 ? side1 : side2);
}

void TImportOnlineCompetitieForm::ImportMatches() {
  Log.append(QStringLiteral("importing tournament"));
  if (!HasWorkbook())
    return;
  const TTarget singles = Target(1);
  const TTarget doubles = Target(2);
  const int32_t lastRow = FExcel->Sheet()->LastRow();
  ProgressMax = std::max(lastRow, 0);
  ProgressPosition = 0;
  const TDateTime now = F.Now ? F.Now() : TSystemClock().Now();
  TBulkChange change(*F.Tournament);
  for (int32_t row = 1; row <= lastRow; ++row) {
    ImportRow(row, singles, doubles, now);
    ProgressPosition = row;
  }
  Log.append(QStringLiteral("save players"));
  Log.append(QStringLiteral("save entries"));
  Log.append(QStringLiteral("save matches"));
  for (TMatch* match : MatchList)
    match->Save();
  TKorvelTransaction& transaction = F.Tournament->Transaction();
  transaction.SetPlayerListType(pltImport);
  transaction.SetEntryListType(eltImport);
  transaction.SetMatchListType(mltBatch);
  change.Commit();
  Log.append(QStringLiteral("FINISHED ! ****************************************************************"));
}
