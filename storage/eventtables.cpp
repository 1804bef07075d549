#include "storage/eventtables.h"

#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/formats/drawformat.h"
#include "model/formats/league.h"
#include "model/formats/leaguescoringformat.h"
#include "model/formats/scoringformat.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/money/eventprizemoney.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/location.h"
#include "storage/bulkcommit.h"
#include "storage/dm.h"
#include "storage/recordwriter.h"
#include "storage/schema.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Database.h>
#include "storage/usagelog.h"

namespace {
using K = TFieldKind;

// Log category and action of a deleted event.
constexpr int32_t LogGroupEvent = 9;
constexpr int32_t LogActionDeleteEvent = 17;

const std::vector<TFieldMap<TLeague>>& LeagueFields() {
  static const std::vector<TFieldMap<TLeague>> fields = {
      {"foreignid", K::String, [](const TLeague& l) { return QVariant(l.ForeignID); }},
      {"name", K::String, [](const TLeague& l) { return QVariant(l.Name); }},
      {"eventtype", K::Integer, [](const TLeague& l) { return QVariant(l.EventType()); }},
      {"gender", K::Integer, [](const TLeague& l) { return QVariant(l.Gender); }},
      {"min_age", K::Integer, [](const TLeague& l) { return QVariant(l.MinAge); }},
      {"max_age", K::Integer, [](const TLeague& l) { return QVariant(l.MaxAge); }},
      {"minlevel", K::Reference, [](const TLeague& l) { return QVariant(IdOf(l.MinLevel)); }},
      {"maxlevel", K::Reference, [](const TLeague& l) { return QVariant(IdOf(l.MaxLevel)); }},
      {"fee", K::Currency, [](const TLeague& l) { return Money(l.Fee); }},
      {"contesttime", K::Integer, [](const TLeague& l) { return QVariant(l.ContestTime); }},
      {"goldenscoretime", K::Integer, [](const TLeague& l) { return QVariant(l.GoldenScoreTime); }},
      {"matchbreak", K::Integer, [](const TLeague& l) { return QVariant(l.MatchBreak); }},
      {"color", K::Integer, [](const TLeague& l) { return QVariant(int32_t(l.Color)); }},
      {"displayorder", K::Integer, [](const TLeague& l) { return QVariant(l.DisplayOrder); }},
      {"drawformat", K::Reference, [](const TLeague& l) { return QVariant(IdOf(l.DrawFormat())); }},
      {"grading", K::Integer, [](const TLeague& l) { return QVariant(l.Grading); }},
      {"parent", K::Reference, [](const TLeague& l) { return QVariant(IdOf(l.Parent())); }},
  };
  return fields;
}

const std::vector<TFieldMap<TEvent>>& EventFields() {
  static const std::vector<TFieldMap<TEvent>> fields = {
      {"name", K::String, [](const TEvent& e) { return QVariant(e.Name); }},
      {"league", K::Reference, [](const TEvent& e) { return QVariant(IdOf(e.League())); }},
      {"eventtype", K::Integer, [](const TEvent& e) { return QVariant(e.EventType); }},
      {"gender", K::Integer, [](const TEvent& e) { return QVariant(e.Gender); }},
      {"minlevel", K::Reference, [](const TEvent& e) { return QVariant(IdOf(e.MinLevel)); }},
      {"level", K::Reference, [](const TEvent& e) { return QVariant(IdOf(e.MaxLevel)); }},
      {"paraclass", K::Reference, [](const TEvent& e) { return QVariant(IdOf(e.ParaClass)); }},
      {"separateseeding", K::Boolean, [](const TEvent& e) { return QVariant(e.SeparateSeeding()); }},
      {"min_age", K::Integer, [](const TEvent& e) { return QVariant(e.MinAge); }},
      {"max_age", K::Integer, [](const TEvent& e) { return QVariant(e.MaxAge); }},
      {"fee", K::Currency, [](const TEvent& e) { return Money(e.Fee); }},
      {"allowonlineentry", K::Boolean, [](const TEvent& e) { return QVariant(e.AllowOnlineEntry); }},
      {"maindrawsize", K::Integer, [](const TEvent& e) { return QVariant(e.MainDrawSize); }},
      {"drawcomposition", K::Integer, [](const TEvent& e) { return QVariant(e.MainDrawComposition); }},
      {"qualcomposition", K::Integer, [](const TEvent& e) { return QVariant(e.QualComposition); }},
      {"mainmaxentries", K::Integer, [](const TEvent& e) { return QVariant(e.MainMaxEntries); }},
      {"qualdrawsize", K::Integer, [](const TEvent& e) { return QVariant(e.QualDrawSize); }},
      {"qualendsize", K::Integer, [](const TEvent& e) { return QVariant(e.QualEndSize); }},
      {"qualmaxentries", K::Integer, [](const TEvent& e) { return QVariant(e.QualMaxEntries); }},
      {"consolation", K::Integer, [](const TEvent& e) { return QVariant(e.ConsolationSize); }},
      {"foreignid", K::String, [](const TEvent& e) { return QVariant(e.ForeignID); }},
      {"tournamentid", K::Integer, [](const TEvent& e) { return QVariant(e.TournamentID); }},
      {"scoringformat", K::Integer, [](const TEvent& e) { return QVariant(e.ScoringFormat); }},
      {"grading", K::Integer, [](const TEvent& e) { return QVariant(e.Grading); }},
      {"subgrading", K::Integer, [](const TEvent& e) { return QVariant(e.SubGrading); }},
      {"subgrading2", K::Integer, [](const TEvent& e) { return QVariant(e.SubGrading2); }},
      {"parentevent", K::Reference, [](const TEvent& e) { return QVariant(IdOf(e.ParentEvent())); }},
      {"numranked", K::Integer, [](const TEvent& e) { return QVariant(e.NumRanked); }},
      {"points1", K::Float, [](const TEvent& e) { return QVariant(e.Points1); }},
      {"points2", K::Float, [](const TEvent& e) { return QVariant(e.Points2); }},
      {"maxonlineentries", K::Integer, [](const TEvent& e) { return QVariant(e.MaxOnlineEntries); }},
      {"maxreserveentries", K::Integer, [](const TEvent& e) { return QVariant(e.MaxReserveEntries); }},
      {"min_weight", K::Integer, [](const TEvent& e) { return QVariant(e.MinWeight); }},
      {"max_weight", K::Integer, [](const TEvent& e) { return QVariant(e.MaxWeight); }},
      {"startdate", K::DateTime, [](const TEvent& e) { return QVariant(e.StartDate); }},
      {"enddate", K::DateTime, [](const TEvent& e) { return QVariant(e.EndDate); }},
      {"entrystartdate", K::DateTime, [](const TEvent& e) { return QVariant(e.EntryStartDate); }},
      {"entryenddate", K::DateTime, [](const TEvent& e) { return QVariant(e.EntryEndDate); }},
      {"withdrawaldate", K::DateTime, [](const TEvent& e) { return QVariant(e.WithdrawalDate); }},
      {"ltaentryrestrictions", K::Integer, [](const TEvent& e) { return QVariant(e.LTAEntryRestrictions); }},
      {"starttime", K::DateTime, [](const TEvent& e) { return QVariant(e.StartTime); }},
      {"matchduration", K::Integer, [](const TEvent& e) { return QVariant(e.ContestTime); }},
      {"block", K::Reference, [](const TEvent& e) { return QVariant(IdOf(e.Block())); }},
      {"location", K::Reference, [](const TEvent& e) { return QVariant(IdOf(e.Location)); }},
      {"tournamentinformationid", K::Reference,
       [](const TEvent& e) { return QVariant(IdOf(e.TournamentInformation())); }},
      {"drawformat", K::Reference, [](const TEvent& e) { return QVariant(IdOf(e.DrawFormat())); }},
      {"leaguescoringformat", K::Reference,
       [](const TEvent& e) { return QVariant(IdOf(e.LeagueScoringFormat())); }},
  };
  return fields;
}

const std::vector<TFieldMap<TStage>>& StageFields() {
  static const std::vector<TFieldMap<TStage>> fields = {
      {"name", K::String, [](const TStage& s) { return QVariant(s.Name); }},
      {"event", K::Reference, [](const TStage& s) { return QVariant(IdOf(s.Event())); }},
      {"displayorder", K::Integer, [](const TStage& s) { return QVariant(s.DisplayOrder); }},
      {"stagetype", K::Integer, [](const TStage& s) { return QVariant(s.StageType); }},
      {"scoringformat", K::Reference, [](const TStage& s) { return QVariant(IdOf(s.ScoringFormat())); }},
      {"scoringformatcons", K::Reference,
       [](const TStage& s) { return QVariant(IdOf(s.ScoringFormatCons())); }},
  };
  return fields;
}

const std::vector<TFieldMap<TEventPrizeMoney>>& EventPrizeMoneyFields() {
  static const std::vector<TFieldMap<TEventPrizeMoney>> fields = {
      {"event", K::Reference, [](const TEventPrizeMoney& p) { return QVariant(IdOf(p.Event())); }},
      {"position1", K::Integer, [](const TEventPrizeMoney& p) { return QVariant(p.Position1); }},
      {"position2", K::Integer, [](const TEventPrizeMoney& p) { return QVariant(p.Position2); }},
      {"amount", K::Currency, [](const TEventPrizeMoney& p) { return Money(p.Amount); }},
  };
  return fields;
}

}  // namespace

const std::vector<const char*>& LeagueSaveColumns() {
  static const std::vector<const char*> names = FieldNames(LeagueFields());
  return names;
}
const std::vector<const char*>& EventSaveColumns() {
  static const std::vector<const char*> names = FieldNames(EventFields());
  return names;
}
const std::vector<const char*>& StageSaveColumns() {
  static const std::vector<const char*> names = {"name",      "event",         "displayorder",
                                                 "stagetype", "scoringformat", "scoringformatcons"};
  return names;
}
const std::vector<const char*>& LeagueBulkColumns() {
  static const std::vector<const char*> names = {"color"};
  return names;
}
const std::vector<const char*>& EventBulkColumns() {
  static const std::vector<const char*> names = {"name",
                                                 "foreignid",
                                                 "league",
                                                 "eventtype",
                                                 "gender",
                                                 "minlevel",
                                                 "level",
                                                 "paraclass",
                                                 "separateseeding",
                                                 "allowonlineentry",
                                                 "min_age",
                                                 "max_age",
                                                 "fee",
                                                 "tournamentid",
                                                 "parentevent",
                                                 "min_weight",
                                                 "max_weight",
                                                 "numranked",
                                                 "grading",
                                                 "subgrading",
                                                 "subgrading2",
                                                 "startdate",
                                                 "enddate",
                                                 "entrystartdate",
                                                 "entryenddate",
                                                 "withdrawaldate",
                                                 "ltaentryrestrictions",
                                                 "starttime",
                                                 "matchduration",
                                                 "tournamentinformationid",
                                                 "leaguescoringformat"};
  return names;
}
const std::vector<const char*>& StageBulkColumns() {
  static const std::vector<const char*> names = {"name", "event", "displayorder", "stagetype"};
  return names;
}

// ---- single records ----------------------------------------------------------------------------

void SaveLeague(TDM& dm, TLeague* league) {
  league->SetID(
      SaveFields(dm, SchemaTable(QStringLiteral("league")), LeagueFields(), LeagueSaveColumns(), *league));
}

void DeleteLeague(TDM& dm, TLeague* league) {
  DeleteRecord(dm, SchemaTable(QStringLiteral("league")), league->ID());
}

void SaveEvent(TDM& dm, TEvent* event) {
  event->SetID(
      SaveFields(dm, SchemaTable(QStringLiteral("event")), EventFields(), EventSaveColumns(), *event));
}

QStringList EventDeleteLogLines(const TEvent& event) {
  return {QStringLiteral("DELETE Event"), QStringLiteral("ID:") + QString::number(event.ID()),
          QStringLiteral("Name:") + event.Name, QStringLiteral("ForeignID:") + event.ForeignID,
          QStringLiteral("Properties:") + event.PropertiesLog()};
}

void DeleteEvent(TDM& dm, TEvent* event) {
  const QString lines = EventDeleteLogLines(*event).join(QStringLiteral("\r\n"));
  if (TTournament* tournament = event->Tournament(); tournament && tournament->OnSaveTournamentLog)
    tournament->OnSaveTournamentLog(LogGroupEvent, LogActionDeleteEvent, lines, 0);
  DeleteRecord(dm, SchemaTable(QStringLiteral("event")), event->ID());
}

void SaveStage(TDM& dm, TStage* stage) {
  stage->SetID(
      SaveFields(dm, SchemaTable(QStringLiteral("stage")), StageFields(), StageSaveColumns(), *stage));
}

void DeleteStage(TDM& dm, TStage* stage) {
  DeleteRecord(dm, SchemaTable(QStringLiteral("stage")), stage->ID());
}

void SaveEventPrizeMoney(TDM& dm, TEventPrizeMoney* item) {
  item->SetID(SaveFields(dm, SchemaTable(QStringLiteral("eventprizemoney")), EventPrizeMoneyFields(),
                         FieldNames(EventPrizeMoneyFields()), *item));
}

void DeleteEventPrizeMoney(TDM& dm, TEventPrizeMoney* item) {
  DeleteRecord(dm, SchemaTable(QStringLiteral("eventprizemoney")), item->ID());
}

// ---- bulk writers ------------------------------------------------------------------------------

void BatchSaveLeagues(TDM& dm, TKorvelTransaction& transaction) {
  BatchSaveFields(dm, dm.BulkCommit(), "league", LeagueFields(), LeagueBulkColumns(),
                  transaction.LeagueListSave);
}

void BatchSaveEvents(TDM& dm, TKorvelTransaction& transaction) {
  BatchSaveFields(dm, dm.BulkCommit(), "event", EventFields(), EventBulkColumns(), transaction.EventListSave);
}

void BatchSaveStages(TDM& dm, TKorvelTransaction& transaction) {
  BatchSaveFields(dm, dm.BulkCommit(), "stage", StageFields(), StageBulkColumns(), transaction.StageListSave);
}

// ---- loading -----------------------------------------------------------------------------------

void LoadLeagues(TDM& dm, TTournament& tournament) {
  const TTableRows rows(dm, "SELECT * FROM [league] ORDER BY [id]");
  for (int32_t r : rows.Rows()) {
    TLeague* league = tournament.Leagues().Add();
    league->SetID(rows.Int(r, "id"));
    league->ForeignID = rows.Str(r, "foreignid");
    league->Name = rows.Str(r, "name");
    league->SetEventType(rows.Int(r, "eventtype"));
    league->Gender = rows.Int(r, "gender");
    league->MinAge = rows.Int(r, "min_age");
    league->MaxAge = rows.Int(r, "max_age");
    league->MinLevel = ById(tournament.PlayerLevels(), rows.Int(r, "minlevel"));
    league->MaxLevel = ById(tournament.PlayerLevels(), rows.Int(r, "maxlevel"));
    league->Fee = rows.Money(r, "fee");
    league->ContestTime = rows.Int(r, "contesttime");
    league->GoldenScoreTime = rows.Int(r, "goldenscoretime");
    league->MatchBreak = rows.Int(r, "matchbreak");
    league->Color = static_cast<uint32_t>(rows.Int(r, "color"));
    league->DisplayOrder = rows.Int(r, "displayorder");
    league->SetDrawFormat(ById(tournament.DrawFormats(), rows.Int(r, "drawformat")));
    league->Grading = rows.Int(r, "grading");
  }
  // A parent may come after its sub-league in the table.
  for (int32_t r = 0; r < rows.Count(); ++r)
    if (TLeague* league = ById(tournament.Leagues(), rows.Int(r, "id")))
      league->SetParent(ById(tournament.Leagues(), rows.Int(r, "parent")));
}

void LoadEvents(TDM& dm, TTournament& tournament) {
  const TTableRows rows(dm, "SELECT * FROM [event] ORDER BY [id]");
  for (int32_t r : rows.Rows()) {
    TEvent* event = tournament.Events().Add();
    event->SetID(rows.Int(r, "id"));
    event->Name = rows.Str(r, "name");
    event->SetLeague(ById(tournament.Leagues(), rows.Int(r, "league")));
    event->EventType = rows.Int(r, "eventtype");
    event->Gender = rows.Int(r, "gender");
    event->MinLevel = ById(tournament.PlayerLevels(), rows.Int(r, "minlevel"));
    event->MaxLevel = ById(tournament.PlayerLevels(), rows.Int(r, "level"));
    event->ParaClass = ById(tournament.ParaClasses(), rows.Int(r, "paraclass"));
    event->SetSeparateSeeding(rows.Bool(r, "separateseeding"));
    event->MinAge = rows.Int(r, "min_age");
    event->MaxAge = rows.Int(r, "max_age");
    event->Fee = rows.Money(r, "fee");
    event->AllowOnlineEntry = rows.Bool(r, "allowonlineentry");
    event->MainDrawSize = rows.Int(r, "maindrawsize");
    event->MainDrawComposition = rows.Int(r, "drawcomposition");
    event->QualComposition = rows.Int(r, "qualcomposition");
    event->MainMaxEntries = rows.Int(r, "mainmaxentries");
    event->QualDrawSize = rows.Int(r, "qualdrawsize");
    event->QualEndSize = rows.Int(r, "qualendsize");
    event->QualMaxEntries = rows.Int(r, "qualmaxentries");
    event->ConsolationSize = rows.Int(r, "consolation");
    event->ForeignID = rows.Str(r, "foreignid");
    event->TournamentID = rows.Int(r, "tournamentid");
    event->ScoringFormat = rows.Int(r, "scoringformat");
    event->Grading = rows.Int(r, "grading");
    event->SubGrading = rows.Int(r, "subgrading");
    event->SubGrading2 = rows.Int(r, "subgrading2");
    event->NumRanked = rows.Int(r, "numranked");
    event->Points1 = rows.Float(r, "points1");
    event->Points2 = rows.Float(r, "points2");
    event->MaxOnlineEntries = rows.Int(r, "maxonlineentries");
    event->MaxReserveEntries = rows.Int(r, "maxreserveentries");
    event->MinWeight = rows.Int(r, "min_weight");
    event->MaxWeight = rows.Int(r, "max_weight");
    event->StartDate = rows.Date(r, "startdate");
    event->EndDate = rows.Date(r, "enddate");
    event->EntryStartDate = rows.Date(r, "entrystartdate");
    event->EntryEndDate = rows.Date(r, "entryenddate");
    event->WithdrawalDate = rows.Date(r, "withdrawaldate");
    event->LTAEntryRestrictions = rows.Int(r, "ltaentryrestrictions");
    event->StartTime = rows.Date(r, "starttime");
    event->ContestTime = rows.Int(r, "matchduration");
    // The event's colour has no column: it is its league's.
    if (event->League())
      event->Color = event->League()->Color;
    event->Location = ById(tournament.Locations(), rows.Int(r, "location"));
    event->SetTournamentInformation(
        ById(tournament.TournamentInformations(), rows.Int(r, "tournamentinformationid")));
    event->SetDrawFormat(ById(tournament.DrawFormats(), rows.Int(r, "drawformat")));
    event->SetLeagueScoringFormat(
        ById(tournament.LeagueScoringFormats(), rows.Int(r, "leaguescoringformat")));
  }
  // A parent may come after its child in the table.
  for (int32_t r = 0; r < rows.Count(); ++r)
    if (TEvent* event = ById(tournament.Events(), rows.Int(r, "id")))
      event->SetParentEvent(ById(tournament.Events(), rows.Int(r, "parentevent")));
}

void LoadEventBlocks(TDM& dm, TTournament& tournament) {
  if (tournament.Sport() != 13)
    return;
  const TTableRows rows(dm, "SELECT * FROM [event] ORDER BY [id]");
  for (int32_t r : rows.Rows())
    if (TEvent* event = ById(tournament.Events(), rows.Int(r, "id")))
      event->SetBlock(ById(tournament.EventScheduleBlocks(), rows.Int(r, "block")));
}

void LoadStages(TDM& dm, TTournament& tournament) {
  const TTableRows rows(dm, "SELECT * FROM [stage] ORDER BY [id]");
  for (int32_t r : rows.Rows()) {
    TStage* stage = tournament.Stages().Add();
    stage->SetID(rows.Int(r, "id"));
    stage->Name = rows.Str(r, "name");
    stage->StageType = rows.Int(r, "stagetype");
    stage->SetEvent(ById(tournament.Events(), rows.Int(r, "event")));
    stage->SetDisplayOrder(rows.Int(r, "displayorder"));
    stage->SetScoringFormat(ById(tournament.ScoringFormats(), rows.Int(r, "scoringformat")));
    stage->SetScoringFormatCons(ById(tournament.ScoringFormats(), rows.Int(r, "scoringformatcons")));
    // An orphan is removed from the model and, through the delete hook, from the file.
    if (!stage->Event())
      stage->Delete();
  }
}

void LoadEventPrizeMoneys(TDM& dm, TTournament& tournament) {
  const TTableRows rows(dm, "SELECT * FROM [eventprizemoney] ORDER BY [id]");
  for (int32_t r : rows.Rows()) {
    TEventPrizeMoney* item = tournament.EventPrizeMoneys().Add();
    item->SetID(rows.Int(r, "id"));
    item->SetEvent(ById(tournament.Events(), rows.Int(r, "event")));
    item->Position1 = rows.Int(r, "position1");
    item->Position2 = rows.Int(r, "position2");
    item->Amount = rows.Money(r, "amount");
  }
}

// ---- hooks -------------------------------------------------------------------------------------

void ConnectEventTables(TDM& dm, TTournament& tournament) {
  TDM* m = &dm;
  tournament.OnSaveLeague = [m](TLeague* item) { SaveLeague(*m, item); };
  tournament.OnDeleteLeague = [m](TLeague* item) { DeleteLeague(*m, item); };
  tournament.OnSaveEvent = [m](TEvent* item) { SaveEvent(*m, item); };
  tournament.OnDeleteEvent = [m](TEvent* item) { DeleteEvent(*m, item); };
  tournament.OnSaveStage = [m](TStage* item) { SaveStage(*m, item); };
  tournament.OnDeleteStage = [m](TStage* item) { DeleteStage(*m, item); };
  tournament.OnSaveEventPrizeMoney = [m](TEventPrizeMoney* item) { SaveEventPrizeMoney(*m, item); };
  tournament.OnDeleteEventPrizeMoney = [m](TEventPrizeMoney* item) { DeleteEventPrizeMoney(*m, item); };
  TBulkCommit& commit = dm.BulkCommit();
  commit.SetWriter(TBulkQueue::LeagueListSave, [m](TKorvelTransaction& t) { BatchSaveLeagues(*m, t); });
  commit.SetWriter(TBulkQueue::EventListSave, [m](TKorvelTransaction& t) { BatchSaveEvents(*m, t); });
  commit.SetWriter(TBulkQueue::StageListSave, [m](TKorvelTransaction& t) { BatchSaveStages(*m, t); });
}
