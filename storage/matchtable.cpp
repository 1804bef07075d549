#include "storage/matchtable.h"

#include "model/kernel/alltournamentkinds.h"
#include "storage/bulkcommit.h"
#include "storage/dm.h"
#include "storage/querybuilder.h"
#include "storage/recordwriter.h"
#include "storage/schema.h"
#include "storage/settings.h"
#include "storage/sqlvalues.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QHash>
#include <algorithm>
#include <cstring>
#include <functional>

namespace {
using TNames = std::vector<const char*>;

int32_t PlanningOf(const TMatch* match) {
  return match ? match->Planning() : 0;
}

const char* const ScoreColumns[] = {
    "team1set1", "team2set1", "set1tiebreak", "team1set2", "team2set2", "set2tiebreak",
    "team1set3", "team2set3", "set3tiebreak", "team1set4", "team2set4", "set4tiebreak",
    "team1set5", "team2set5", "set5tiebreak", "team1set6", "team2set6", "set6tiebreak",
    "team1set7", "team2set7", "set7tiebreak"};

void AppendScores(TNames& names) {
  names.insert(names.end(), std::begin(ScoreColumns), std::end(ScoreColumns));
}

// Set and value (1 side 1, 2 side 2, 3 tie-break) of a score column; false for another column.
bool ScoreColumn(const char* name, int32_t& setNr, int32_t& valueNr) {
  for (int32_t i = 0; i < 21; ++i)
    if (std::strcmp(ScoreColumns[i], name) == 0) {
      setNr = i / 3 + 1;
      valueNr = i % 3 + 1;
      return true;
    }
  return false;
}

QVariant Reference(int32_t id) {
  return id > 0 ? QVariant(id) : QVariant();
}

// A match's value of a playermatch column in the column's storage form; NULL as a null QVariant.
QVariant MatchValue(const TMatch& m, const char* name) {
  using TGetter = std::function<QVariant(const TMatch&)>;
  static const QHash<QByteArray, TGetter> getters = {
      {"code", [](const TMatch& m) { return QVariant(m.Code); }},
      {"draw", [](const TMatch& m) { return Reference(IdOf(m.Draw())); }},
      {"planning", [](const TMatch& m) { return QVariant(m.Planning()); }},
      {"entry", [](const TMatch& m) { return Reference(IdOf(m.Entry())); }},
      {"link", [](const TMatch& m) { return Reference(IdOf(m.Link())); }},
      {"court", [](const TMatch& m) { return Reference(IdOf(m.Court())); }},
      {"location", [](const TMatch& m) { return Reference(IdOf(m.Location())); }},
      {"official1", [](const TMatch& m) { return Reference(IdOf(m.Official1())); }},
      {"official2", [](const TMatch& m) { return Reference(IdOf(m.Official2())); }},
      {"scoringformatnew", [](const TMatch& m) { return Reference(IdOf(m.ScoringFormat())); }},
      {"van1", [](const TMatch& m) { return Reference(PlanningOf(m.Source1())); }},
      {"van2", [](const TMatch& m) { return Reference(PlanningOf(m.Source2())); }},
      {"wn", [](const TMatch& m) { return Reference(PlanningOf(m.WinnerTo())); }},
      {"vn", [](const TMatch& m) { return Reference(PlanningOf(m.LoserTo())); }},
      {"ranking",
       [](const TMatch& m) {
         return StoresManualRanking(m) && m.EntryStats() ? QVariant(m.EntryStats()->FManualRanking)
                                                         : QVariant();
       }},
      {"winner", [](const TMatch& m) { return QVariant(m.Winner()); }},
      {"scorestatus", [](const TMatch& m) { return QVariant(m.ScoreStatus()); }},
      {"plandate", [](const TMatch& m) { return QVariant(double(m.PlayTime())); }},
      {"prevplaytime", [](const TMatch& m) { return QVariant(double(m.PrevPlayTime)); }},
      {"scoringformat", [](const TMatch& m) { return QVariant(m.ScoringFormat_old); }},
      {"status", [](const TMatch& m) { return QVariant(m.Status); }},
      {"matchorder", [](const TMatch& m) { return QVariant(m.matchOrder); }},
      {"duration", [](const TMatch& m) { return QVariant(m.Duration()); }},
      {"shuttles", [](const TMatch& m) { return QVariant(m.Shuttles); }},
      {"starttime", [](const TMatch& m) { return QVariant(double(m.StartTime)); }},
      {"endtime", [](const TMatch& m) { return QVariant(double(m.EndTime)); }},
      {"highlight", [](const TMatch& m) { return QVariant(m.Highlight); }},
      {"notetimestamp", [](const TMatch& m) { return QVariant(double(m.NoteTimeStamp)); }},
      {"note", [](const TMatch& m) { return QVariant(m.Note); }},
      {"scoresheetprinted", [](const TMatch& m) { return QVariant(int32_t(m.ScoreSheetPrinted)); }},
      {"forwardloser", [](const TMatch& m) { return QVariant(int32_t(m.ForwardLoser)); }},
      {"showbye", [](const TMatch& m) { return QVariant(int32_t(m.ShowBye)); }},
      {"reversehomeaway", [](const TMatch& m) { return QVariant(int32_t(m.ReverseHomeAway)); }},
      {"stage", [](const TMatch& m) { return QVariant(m.Stage); }},
      {"matchnr", [](const TMatch& m) { return QVariant(m.FixtureMatchNr); }},
      {"roundnr", [](const TMatch& m) { return QVariant(m.RoundNr); }},
      {"teamlocation", [](const TMatch& m) { return QVariant(m.TeamLocation); }},
      {"livescore", [](const TMatch& m) { return QVariant(m.Livescore()); }},
      {"videostreaming", [](const TMatch& m) { return QVariant(m.VideoStreaming()); }},
      {"lastupdated", [](const TMatch& m) { return QVariant(double(m.LastUpdatedUTC)); }},
      {"resultoverride", [](const TMatch& m) { return QVariant(m.ResultOverride); }},
  };
  int32_t setNr = 0, valueNr = 0;
  if (ScoreColumn(name, setNr, valueNr))
    return QVariant(m.Scores.Get(setNr, valueNr));
  return getters.value(QByteArray(name))(m);
}
}  // namespace

bool StoresManualRanking(const TMatch& match) {
  const TDraw* draw = match.Draw();
  if (!draw || match.Planning() <= 0 || match.Planning() % 1000 != 0)
    return false;
  return draw->DrawType == 2 || draw->DrawType == 4 || draw->DrawType == 8 || draw->DrawType == 9;
}

std::vector<const char*> MatchListColumns(TMatchListType listType) {
  TNames names;
  switch (listType) {
    case mltRoundNr:
      return {"teamlocation", "reversehomeaway", "stage",        "matchnr",
              "roundnr",      "plandate",        "prevplaytime", "matchorder"};
    case mltPlanningMakeDraw:
      return {"entry",        "link",       "winner", "showbye", "plandate",
              "prevplaytime", "matchorder", "court",  "location"};
    case mltClearDraw:
      names = {"draw",         "planning",  "entry",   "link",     "status",    "winner",
               "scorestatus",  "starttime", "endtime", "duration", "shuttles",  "plandate",
               "prevplaytime", "showbye",   "court",   "location", "official1", "official2"};
      AppendScores(names);
      return names;
    case mltBatch:
      names = {"entry", "link", "court", "location"};
      AppendScores(names);
      names.insert(names.end(), {"winner",
                                 "scorestatus",
                                 "plandate",
                                 "prevplaytime",
                                 "scoringformat",
                                 "scoringformatnew",
                                 "van1",
                                 "van2",
                                 "wn",
                                 "vn",
                                 "ranking",
                                 "status",
                                 "matchorder",
                                 "duration",
                                 "shuttles",
                                 "starttime",
                                 "endtime",
                                 "highlight",
                                 "notetimestamp",
                                 "note",
                                 "scoresheetprinted",
                                 "forwardloser",
                                 "showbye",
                                 "official1",
                                 "official2",
                                 "reversehomeaway",
                                 "stage",
                                 "matchnr",
                                 "roundnr",
                                 "teamlocation",
                                 "livescore",
                                 "videostreaming",
                                 "lastupdated",
                                 "resultoverride"});
      return names;
    case mltCode:
      return {"code"};
  }
  return names;
}

std::vector<const char*> MatchListColumns(uint32_t listTypes) {
  TNames names;
  for (int32_t type = mltRoundNr; type <= mltCode; ++type)
    if (listTypes & (1u << type))
      for (const char* name : MatchListColumns(TMatchListType(type)))
        if (std::none_of(names.begin(), names.end(),
                         [&](const char* n) { return std::strcmp(n, name) == 0; }))
          names.push_back(name);
  return names;
}

void BatchSaveMatches(TDM& dm, const TQueueList<TMatch>& matches, uint32_t listTypes) {
  const TNames columns = MatchListColumns(listTypes);
  TKorvelQueryBuilder builder;
  builder.SetTable(&SchemaTable(QStringLiteral("playermatch")));
  for (const char* column : columns)
    builder.AddParam(QLatin1String(column));
  builder.AddWhere(QStringLiteral("id"));
  const QString sql = builder.UpdateCommand();
  for (TMatch* match : matches) {
    if (match->ID() <= 0)
      continue;
    SQLite::Statement& update = dm.BulkCommit().Prepared(sql);
    for (const char* column : columns)
      BindValue(update, QStringLiteral("@") + QLatin1String(column), MatchValue(*match, column));
    update.bind("@id", match->ID());
    update.exec();
  }
}

// ---- single record ---------------------------------------------------------------------------

void TDM::SaveMatch(TMatch* match) {
  TRecordWriter w(*this, SchemaTable(QStringLiteral("playermatch")), match->ID());
  TDraw* draw = match->Draw();
  if (match->StoreDrawInfo) {
    w.SetFieldReference("draw", IdOf(draw));
    w.SetFieldReference("event", IdOf(draw ? draw->Event() : nullptr));
    w.SetFieldInteger("planning", match->Planning());
    if (match->Source1())
      w.SetFieldInteger("van1", match->Source1()->Planning());
    if (match->Source2())
      w.SetFieldInteger("van2", match->Source2()->Planning());
    if (match->WinnerTo())
      w.SetFieldInteger("wn", match->WinnerTo()->Planning());
    if (match->LoserTo())
      w.SetFieldInteger("vn", match->LoserTo()->Planning());
  }
  w.SetFieldReference("entry", IdOf(match->Entry()));
  w.SetFieldReference("link", IdOf(match->Link()));
  w.SetFieldReference("court", IdOf(match->Court()));
  w.SetFieldReference("location", IdOf(match->Location()));
  for (const char* column : ScoreColumns) {
    int32_t setNr = 0, valueNr = 0;
    ScoreColumn(column, setNr, valueNr);
    w.SetFieldInteger(column, match->Scores.Get(setNr, valueNr));
  }
  w.SetFieldInteger("winner", match->Winner());
  w.SetFieldInteger("scorestatus", match->ScoreStatus());
  w.SetFieldDateTime("plandate", match->PlayTime());
  w.SetFieldDateTime("prevplaytime", match->PrevPlayTime);
  w.SetFieldInteger("scoringformat", match->ScoringFormat_old);
  w.SetFieldReference("scoringformatnew", IdOf(match->ScoringFormat()));
  w.SetFieldReference("wn", PlanningOf(match->WinnerTo()));
  w.SetFieldReference("vn", PlanningOf(match->LoserTo()));
  // A match outside a draw has no entry line to rank.
  if (StoresManualRanking(*match) && match->EntryStats())
    w.SetFieldInteger("ranking", match->EntryStats()->FManualRanking);
  w.SetFieldInteger("status", match->Status);
  w.SetFieldInteger("matchorder", match->matchOrder);
  w.SetFieldInteger("duration", match->Duration());
  w.SetFieldInteger("shuttles", match->Shuttles);
  w.SetFieldDateTime("starttime", match->StartTime);
  w.SetFieldDateTime("endtime", match->EndTime);
  w.SetFieldInteger("highlight", match->Highlight);
  w.SetFieldDateTime("notetimestamp", match->NoteTimeStamp);
  w.SetFieldText("note", match->Note);
  w.SetFieldBoolean("scoresheetprinted", match->ScoreSheetPrinted);
  w.SetFieldBoolean("forwardloser", match->ForwardLoser);
  w.SetFieldBoolean("showbye", match->ShowBye);
  w.SetFieldReference("official1", IdOf(match->Official1()));
  w.SetFieldReference("official2", IdOf(match->Official2()));
  w.SetFieldBoolean("reversehomeaway", match->ReverseHomeAway);
  w.SetFieldInteger("stage", match->Stage);
  w.SetFieldInteger("matchnr", match->FixtureMatchNr);
  w.SetFieldInteger("roundnr", match->RoundNr);
  w.SetFieldInteger("teamlocation", match->TeamLocation);
  w.SetFieldInteger("livescore", match->Livescore());
  w.SetFieldInteger("videostreaming", match->VideoStreaming());
  w.SetFieldDateTime("lastupdated", match->LastUpdatedUTC);
  w.SetFieldInteger("resultoverride", match->ResultOverride);
  match->SetID(w.Post());
  if (OnMatchChanged)
    OnMatchChanged(match);
}

void TDM::DeleteMatch(TMatch* match) {
  DeleteRecord(*this, SchemaTable(QStringLiteral("playermatch")), match->ID());
}
