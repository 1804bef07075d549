// Reading the slots of draws from the match table into the model.
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "storage/dm.h"
#include "storage/drawcheck.h"
#include "storage/matchtable.h"
#include "storage/schema.h"
#include "storage/sectionrows.h"
#include "storage/settings.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <unordered_set>
#include <vector>

namespace {
// The select of the loader, column for column as the file has always been read.
const char* const MatchSelect =
    "select playermatch.id, playermatch.code, playermatch.planning,playermatch.winner, playermatch.plandate, "
    "playermatch.prevplaytime , playermatch.entry,playermatch.van1,playermatch.van2,playermatch.wn,"
    "playermatch.vn, playermatch.link,playermatch.draw,playermatch.court,playermatch.location,"
    "playermatch.ranking, playermatch.status,playermatch.matchorder,playermatch.duration, "
    "playermatch.shuttles,playermatch.starttime, playermatch.endtime ,playermatch.scorestatus, "
    "playermatch.highlight, playermatch.note, playermatch.notetimestamp, playermatch.scoresheetprinted, "
    "playermatch.forwardloser, playermatch.showbye, playermatch.scoringformat, playermatch.scoringformatnew, "
    "playermatch.official1, playermatch.official2, "
    "playermatch.team1set1,playermatch.team2set1,playermatch.team1set2,playermatch.team2set2,"
    "playermatch.team1set3,playermatch.team2set3,playermatch.team1set4,playermatch.team2set4,"
    "playermatch.team1set5,playermatch.team2set5,playermatch.team1set6,playermatch.team2set6,"
    "playermatch.team1set7,playermatch.team2set7, "
    "playermatch.set1tiebreak,playermatch.set2tiebreak,playermatch.set3tiebreak,playermatch.set4tiebreak,"
    "playermatch.set5tiebreak,playermatch.set6tiebreak,playermatch.set7tiebreak, "
    "playermatch.reversehomeaway, playermatch.stage, playermatch.matchnr, playermatch.roundnr, "
    "playermatch.teamlocation, playermatch.livescore, playermatch.videostreaming, playermatch.lastupdated,  "
    "playermatch.resultoverride from playermatch ";

// Column positions in the select above.
enum TCol : int {
  cId,
  cCode,
  cPlanning,
  cWinner,
  cPlanDate,
  cPrevPlayTime,
  cEntry,
  cVan1,
  cVan2,
  cWn,
  cVn,
  cLink,
  cDraw,
  cCourt,
  cLocation,
  cRanking,
  cStatus,
  cMatchOrder,
  cDuration,
  cShuttles,
  cStartTime,
  cEndTime,
  cScoreStatus,
  cHighlight,
  cNote,
  cNoteTimeStamp,
  cScoreSheetPrinted,
  cForwardLoser,
  cShowBye,
  cScoringFormat,
  cScoringFormatNew,
  cOfficial1,
  cOfficial2,
  cGames,  // 14 columns: side 1 and 2, set by set
  cTieBreak = cGames + 14,
  cReverseHomeAway = cTieBreak + 7,
  cStage,
  cMatchNr,
  cRoundNr,
  cTeamLocation,
  cLivescore,
  cVideoStreaming,
  cLastUpdated,
  cResultOverride,
  cCount
};

// One row, read in full before the model is touched.
struct TMatchRow {
  int32_t Id = 0, Draw = 0, Planning = 0, Van1 = 0, Van2 = 0, Wn = 0, Vn = 0;
  int32_t Winner = 0, Entry = 0, Link = 0, Court = 0, Location = 0, Ranking = 0, Status = 0, MatchOrder = 0,
          Duration = 0, Shuttles = 0, ScoreStatus = 0, Highlight = 0, ScoringFormat = 0, ScoringFormatNew = 0,
          Official1 = 0, Official2 = 0, Stage = 0, MatchNr = 0, RoundNr = 0, TeamLocation = 0, Livescore = 0,
          VideoStreaming = 0, ResultOverride = 0;
  double PlanDate = 0, PrevPlayTime = 0, StartTime = 0, EndTime = 0, NoteTimeStamp = 0, LastUpdated = 0;
  bool ScoreSheetPrinted = false, ForwardLoser = false, ShowBye = false, ReverseHomeAway = false;
  QString Code, Note;
  std::array<int32_t, 14> Games{};
  std::array<int32_t, 7> TieBreaks{};
  uint8_t TieBreakSet = 0;  // bit per set: the column is not NULL
};

// The match rows' statement on SQLite's own calls: the rows are the bulk of a file, and each
// column read through the wrapper copies a shared handle. Failures are raised as the wrapper
// raises them, with the database's message.
class TMatchQuery {
 public:
  TMatchQuery(SQLite::Database& db, const std::string& sql) : FDb(db.getHandle()) {
    const int result = sqlite3_prepare_v2(FDb, sql.c_str(), int(sql.size()), &FStatement, nullptr);
    if (result != SQLITE_OK)
      throw SQLite::Exception(FDb, result);
  }
  ~TMatchQuery() { sqlite3_finalize(FStatement); }
  TMatchQuery(const TMatchQuery&) = delete;
  TMatchQuery& operator=(const TMatchQuery&) = delete;

  bool Next() {
    if (FDone)
      throw SQLite::Exception("Statement needs to be reseted", SQLITE_MISUSE);
    const int result = sqlite3_step(FStatement);
    if (result == SQLITE_ROW)
      return true;
    if (result == SQLITE_DONE) {
      FDone = true;
      return false;
    }
    if (result == sqlite3_errcode(FDb))
      throw SQLite::Exception(FDb, result);
    throw SQLite::Exception("Statement needs to be reseted", result);
  }
  int32_t Integer(int c) const { return sqlite3_column_int(FStatement, c); }
  double Real(int c) const { return sqlite3_column_double(FStatement, c); }
  bool IsNull(int c) const { return sqlite3_column_type(FStatement, c) == SQLITE_NULL; }
  // NULL reads as an empty text.
  QString Text(int c) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, c));
    return QString::fromUtf8(text ? text : "", sqlite3_column_bytes(FStatement, c));
  }

 private:
  sqlite3* FDb;
  sqlite3_stmt* FStatement = nullptr;
  bool FDone = false;
};

std::vector<TMatchRow> ReadRows(TDM& dm, TDraw* draw) {
  QString sql = QLatin1String(MatchSelect);
  if (draw)
    sql += QStringLiteral("\r\nwhere playermatch.draw = %1 ").arg(draw->ID());
  // The order walks the draw index and looks every row up in the table, so an index whose
  // pages are damaged is met here and refuses the file.
  sql += QStringLiteral("\r\norder by draw,playermatch.ID");
  TMatchQuery q(dm.Connection(), sql.toStdString());
  std::vector<TMatchRow> rows;
  auto integer = [&](int c) { return q.Integer(c); };
  auto real = [&](int c) { return q.Real(c); };
  auto text = [&](int c) { return q.Text(c); };
  while (q.Next()) {
    TMatchRow& r = rows.emplace_back();
    r.Id = integer(cId);
    r.Code = text(cCode);
    r.Planning = integer(cPlanning);
    r.Winner = integer(cWinner);
    r.PlanDate = real(cPlanDate);
    r.PrevPlayTime = real(cPrevPlayTime);
    r.Entry = integer(cEntry);
    r.Van1 = integer(cVan1);
    r.Van2 = integer(cVan2);
    r.Wn = integer(cWn);
    r.Vn = integer(cVn);
    r.Link = integer(cLink);
    r.Draw = integer(cDraw);
    r.Court = integer(cCourt);
    r.Location = integer(cLocation);
    r.Ranking = integer(cRanking);
    r.Status = integer(cStatus);
    r.MatchOrder = integer(cMatchOrder);
    r.Duration = integer(cDuration);
    r.Shuttles = integer(cShuttles);
    r.StartTime = real(cStartTime);
    r.EndTime = real(cEndTime);
    r.ScoreStatus = integer(cScoreStatus);
    r.Highlight = integer(cHighlight);
    r.Note = text(cNote);
    r.NoteTimeStamp = real(cNoteTimeStamp);
    r.ScoreSheetPrinted = integer(cScoreSheetPrinted) != 0;
    r.ForwardLoser = integer(cForwardLoser) != 0;
    r.ShowBye = integer(cShowBye) != 0;
    r.ScoringFormat = integer(cScoringFormat);
    r.ScoringFormatNew = integer(cScoringFormatNew);
    r.Official1 = integer(cOfficial1);
    r.Official2 = integer(cOfficial2);
    for (int i = 0; i < 14; ++i)
      r.Games[i] = integer(cGames + i);
    for (int i = 0; i < 7; ++i)
      if (!q.IsNull(cTieBreak + i)) {
        r.TieBreaks[i] = integer(cTieBreak + i);
        r.TieBreakSet |= uint8_t(1u << i);
      }
    r.ReverseHomeAway = integer(cReverseHomeAway) != 0;
    r.Stage = integer(cStage);
    r.MatchNr = integer(cMatchNr);
    r.RoundNr = integer(cRoundNr);
    r.TeamLocation = integer(cTeamLocation);
    r.Livescore = integer(cLivescore);
    r.VideoStreaming = integer(cVideoStreaming);
    r.LastUpdated = real(cLastUpdated);
    r.ResultOverride = integer(cResultOverride);
  }
  return rows;
}

void ReadMatch(TTournament& t, TDraw* draw, TMatch* m, const TMatchRow& r) {
  m->SetID(r.Id);
  m->SetDraw(draw);
  m->Code = r.Code;
  for (int32_t set = 1; set <= 7; ++set) {
    m->SetScores(set, 1, r.Games[(set - 1) * 2]);
    m->SetScores(set, 2, r.Games[(set - 1) * 2 + 1]);
    if (r.TieBreakSet & (1u << (set - 1)))
      m->SetScores(set, 3, r.TieBreaks[set - 1]);
  }
  m->SetPlanning(r.Planning);
  if (StoresManualRanking(*m)) {
    m->AddRankingStats();
    m->EntryStats()->FManualRanking = r.Ranking;
  }
  m->SetEntry(t.Entries().ItemByID(r.Entry));
  m->SetLink(t.Links().ItemByID(r.Link));
  m->SetPlayTime(r.PlanDate);
  m->PrevPlayTime = r.PrevPlayTime;
  m->SetWinner(r.Winner);
  m->SetCourt(t.Courts().ItemByID(r.Court));
  m->SetLocation(t.Locations().ItemByID(r.Location));
  m->Status = r.Status;
  m->SetScoreStatus(r.ScoreStatus);
  m->matchOrder = r.MatchOrder;
  m->SetDuration(r.Duration);
  m->Shuttles = r.Shuttles;
  m->StartTime = r.StartTime;
  m->EndTime = r.EndTime;
  m->Highlight = r.Highlight;
  m->Note = r.Note;
  m->NoteTimeStamp = r.NoteTimeStamp;
  m->ScoreSheetPrinted = r.ScoreSheetPrinted;
  m->ForwardLoser = r.ForwardLoser;
  m->ShowBye = r.ShowBye;
  m->SetOfficial1(t.Officials().ItemByID(r.Official1));
  m->SetOfficial2(t.Officials().ItemByID(r.Official2));
  m->ScoringFormat_old = r.ScoringFormat;
  m->SetScoringFormat(t.ScoringFormats().ItemByID(r.ScoringFormatNew));
  m->ReverseHomeAway = r.ReverseHomeAway;
  m->Stage = r.Stage;
  m->FixtureMatchNr = r.MatchNr;
  m->matchNr = r.MatchNr;
  m->RoundNr = r.RoundNr;
  m->TeamLocation = r.TeamLocation;
  m->SetLivescore(r.Livescore);
  m->SetVideoStreaming(r.VideoStreaming);
  m->LastUpdatedUTC = r.LastUpdated;
  m->ResultOverride = r.ResultOverride;
}

// What the rows hold is checked before the model holds any of it: the model's walks along
// sources, winners and losers take a draw's wiring for granted.
void CheckRows(TTournament& t, const std::vector<TMatchRow>& rows) {
  size_t i = 0;
  while (i < rows.size()) {
    const int32_t drawId = rows[i].Draw;
    TDraw* draw = t.Draws().ItemByID(drawId);
    std::vector<TSlotWiring> wiring;
    for (; i < rows.size() && rows[i].Draw == drawId; ++i) {
      if (!draw)
        continue;
      const TMatchRow& r = rows[i];
      CheckStoredSlot(*draw, {r.Planning,
                              r.RoundNr,
                              {{"plandate", r.PlanDate},
                               {"prevplaytime", r.PrevPlayTime},
                               {"starttime", r.StartTime},
                               {"endtime", r.EndTime},
                               {"notetimestamp", r.NoteTimeStamp},
                               {"lastupdated", r.LastUpdated}}});
      wiring.push_back({r.Planning, r.Van1, r.Van2, r.Wn, r.Vn});
    }
    if (draw)
      CheckStoredWiring(*draw, wiring);
  }
}

// Knock-out matches whose advancing entry is known but whose winner was never stored.
void RepairMissingWinners(TDraw* draw) {
  if (!draw->IsElimination())
    return;
  const std::vector<TMatch*> matches = draw->Matches().Data();
  for (TMatch* m : matches) {
    if (!m->Source1() || !m->Source2() || !m->Entry() || m->Winner() != 0)
      continue;
    if (m->Entry() == m->Source1()->Entry())
      m->SetWinner(1);
    else if (m->Entry() == m->Source2()->Entry())
      m->SetWinner(2);
    else
      continue;
    m->Save();
  }
}

// A draw with a play-off whose third-place match is missing gets it, fed by the semi-finals' losers;
// the final's result is then passed on again, as it would have been with the match in place.
void RepairThirdPlace(TTournament& t, TDraw* draw) {
  TMatch* final = draw->MatchByPlanning(1001);
  if (draw->PlayOffSize <= 0 || !final || draw->MatchByPlanning(1002))
    return;
  TMatch* semi1 = draw->MatchByPlanning(2001);
  TMatch* semi2 = draw->MatchByPlanning(2002);
  if (semi1 && semi2) {
    TMatch* third = t.Matches().Add();
    third->SetDraw(draw);
    third->SetPlanning(1002);
    third->SetSource1(semi1);
    third->SetSource2(semi2);
    third->StoreDrawInfo = true;
    try {
      third->Save();
    } catch (...) {
      third->StoreDrawInfo = false;
      throw;
    }
    third->StoreDrawInfo = false;
    semi1->SetLoserTo(third);
    semi1->Save();
    semi2->SetLoserTo(third);
    semi2->Save();
  }
  if (final->Winner() != 0)
    final->ProcessWinner();
}

int32_t OpeningVersion(TDM& dm) {
  if (dm.VersionAtOpening > 0)
    return dm.VersionAtOpening;
  return dm.Settings().GetSettingInteger(QStringLiteral("Version"), CurrentStructureVersion);
}

// The numbering of rounds and matches, written with the numbering columns only.
void RenumberDraw(TTournament& t, TDraw* draw) {
  draw->InitRoundNrs();
  draw->InitMatchNrs();
  TKorvelTransaction& transaction = t.Transaction();
  transaction.BeginTransaction();
  try {
    const std::vector<TMatch*> matches = draw->Matches().Data();
    for (TMatch* m : matches)
      m->Save();
  } catch (...) {
    transaction.SetMatchListType(mltRoundNr);
    transaction.Commit();
    throw;
  }
  transaction.SetMatchListType(mltRoundNr);
  transaction.Commit();
}

// Ends the model's update mode however the reading ends.
class TUpdateScope {
 public:
  explicit TUpdateScope(TTournament& t) : FTournament(t) { t.BeginUpdate(); }
  ~TUpdateScope() { FTournament.EndUpdate(); }

 private:
  TTournament& FTournament;
};
}  // namespace

void TDM::LoadDraw(TTournament& tournament, TDraw* only) {
  std::vector<TDraw*> loaded;
  {
    TUpdateScope update(tournament);
    const std::vector<TMatchRow> rows = ReadRows(*this, only);
    CheckRows(tournament, rows);
    std::unordered_set<TDraw*> met;
    const int32_t drawCount = tournament.Draws().Count();
    TDraw* draw = nullptr;
    int32_t drawId = 0;
    std::vector<TDraw*> rowDraws(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      const TMatchRow& r = rows[i];
      if (!draw || r.Draw != drawId) {
        drawId = r.Draw;
        draw = tournament.Draws().ItemByID(drawId);
        if (draw && met.insert(draw).second) {
          loaded.push_back(draw);
          if (!only && OnProgressPosition)
            OnProgressPosition(SectionProgress(int32_t(loaded.size()), drawCount));
          draw->SetDrawLoading(true);
          // Emptied through the setter, so the draw's planning index forgets the old slots too.
          const std::vector<TMatch*> old = draw->Matches().Data();
          for (TMatch* m : old)
            m->SetDraw(nullptr);
          draw->RankingList().Clear();
        }
      }
      if (!draw)
        continue;
      rowDraws[i] = draw;
      TMatch* m = tournament.Matches().ItemByID(r.Id);
      if (!m)
        m = tournament.Matches().Add();
      ReadMatch(tournament, draw, m, r);
    }
    // Slots name slots of any round, earlier or later in id order: wired once all exist.
    for (size_t i = 0; i < rows.size(); ++i) {
      TDraw* d = rowDraws[i];
      if (!d)
        continue;
      const TMatchRow& r = rows[i];
      TMatch* m = d->MatchByPlanning(r.Planning);
      if (!m)
        continue;
      m->SetSource1(d->MatchByPlanning(r.Van1));
      m->SetSource2(d->MatchByPlanning(r.Van2));
      m->SetWinnerTo(d->MatchByPlanning(r.Wn));
      m->SetLoserTo(d->MatchByPlanning(r.Vn));
    }
  }

  const bool numbered = OpeningVersion(*this) >= 201103;
  for (TDraw* draw : loaded) {
    RepairMissingWinners(draw);
    RepairThirdPlace(tournament, draw);
    LoadKorvelDraw(draw);
    if (OnDrawLoaded)
      OnDrawLoaded(draw);
    draw->SetDrawLoading(false);
    draw->UpdateDrawStructure();
    draw->CalculateRanking();
    if (!numbered || std::none_of(draw->Matches().Data().begin(), draw->Matches().Data().end(),
                                  [](const TMatch* m) { return m->RoundNr != 0; }))
      draw->NeedInit = true;
    if (draw->NeedInit)
      RenumberDraw(tournament, draw);
    draw->InitRoundNames();
  }
}
