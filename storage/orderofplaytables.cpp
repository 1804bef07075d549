#include "storage/orderofplaytables.h"

#include "model/events/event.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/submatch.h"
#include "model/venue/court.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamentschedule.h"
#include "storage/bulkcommit.h"
#include "storage/dm.h"
#include "storage/savepoint.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {
using K = TFieldKind;

TTournamentDay* DayOf(const TEntity& item, const QVariant& id) {
  return ById(item.Tournament()->TournamentDays(), id.toInt());
}

const std::vector<TFieldMap<TOrderOfPlay>>& OrderOfPlayFields() {
  using O = TOrderOfPlay;
  static const std::vector<TFieldMap<O>> fields = {
      {"day", K::Reference, [](const O& o) { return Id(o.TournamentDay); },
       [](O& o, const QVariant& v) { o.TournamentDay = DayOf(o, v); }},
      {"numrounds", K::Integer, [](const O& o) { return QVariant(o.NumRounds); },
       [](O& o, const QVariant& v) { o.NumRounds = v.toInt(); }},
      {"maxroundsperpage", K::Integer, [](const O& o) { return QVariant(o.MaxRoundsPerPage); },
       [](O& o, const QVariant& v) { o.MaxRoundsPerPage = v.toInt() == 0 ? 6 : v.toInt(); }},
      {"maxcourtsperpage", K::Integer, [](const O& o) { return QVariant(o.MaxCourtsPerPage); },
       [](O& o, const QVariant& v) { o.MaxCourtsPerPage = v.toInt() == 0 ? 4 : v.toInt(); }},
      {"headertextcolor", K::Integer, [](const O& o) { return QVariant(o.HeaderTextColor); },
       [](O& o, const QVariant& v) { o.HeaderTextColor = v.toInt(); }},
      {"released", K::DateTime, [](const O& o) { return QVariant(double(o.Released)); },
       [](O& o, const QVariant& v) { o.Released = v.toDouble(); }},
      MemberField("text1", K::String, &O::Text1),
      MemberField("text2", K::String, &O::Text2),
      MemberField("text3", K::String, &O::Text3),
      MemberField("headertext", K::String, &O::HeaderText),
      {"landscape", K::Boolean, [](const O& o) { return QVariant(o.Landscape); },
       [](O& o, const QVariant& v) { o.Landscape = v.toBool(); }},
      {"locked", K::Boolean, [](const O& o) { return QVariant(o.Locked); },
       [](O& o, const QVariant& v) { o.Locked = v.toBool(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TOrderOfPlayItem>>& CellFields() {
  using C = TOrderOfPlayItem;
  static const std::vector<TFieldMap<C>> fields = {
      {"orderofplay", K::Reference, [](const C& c) { return Id(c.OrderOfPlay()); },
       [](C& c, const QVariant& v) { c.SetOrderOfPlay(ById(c.Tournament()->OrderOfPlays(), v.toInt())); }},
      {"planning", K::Integer, [](const C& c) { return QVariant(c.Planning); },
       [](C& c, const QVariant& v) { c.Planning = v.toInt(); }},
      {"match", K::Reference, [](const C& c) { return Id(c.Match()); },
       [](C& c, const QVariant& v) { c.SetMatch(ById(c.Tournament()->Matches(), v.toInt())); }},
      {"freetext", K::String, [](const C& c) { return QVariant(c.Text); },
       [](C& c, const QVariant& v) { c.Text = v.toString(); }},
      {"time", K::DateTime, [](const C& c) { return QVariant(double(c.Time)); },
       [](C& c, const QVariant& v) { c.Time = v.toDouble(); }},
      {"orderofplaytype", K::Integer, [](const C& c) { return QVariant(c.OrderOfPlayType); },
       [](C& c, const QVariant& v) { c.OrderOfPlayType = v.toInt(); }},
      {"tofinish", K::Boolean, [](const C& c) { return QVariant(c.ToFinish); },
       [](C& c, const QVariant& v) { c.ToFinish = v.toBool(); }},
      // Rubbers are read before the cells (after the draws).
      {"submatch", K::Reference, [](const C& c) { return Id(c.SubMatch()); },
       [](C& c, const QVariant& v) { c.SetSubMatch(ById(c.Tournament()->SubMatches(), v.toInt())); }},
  };
  return fields;
}

const std::vector<TFieldMap<TTournamentSchedule>>& ScheduleRowFields() {
  using S = TTournamentSchedule;
  static const std::vector<TFieldMap<S>> fields = {
      {"tournamentday", K::Reference, [](const S& s) { return Id(s.TournamentDay); },
       [](S& s, const QVariant& v) { s.TournamentDay = DayOf(s, v); }},
      {"location", K::Reference, [](const S& s) { return Id(s.Location); },
       [](S& s, const QVariant& v) { s.Location = ById(s.Tournament()->Locations(), v.toInt()); }},
      {"match", K::Reference, [](const S& s) { return Id(s.Match()); },
       [](S& s, const QVariant& v) { s.SetMatch(ById(s.Tournament()->Matches(), v.toInt())); }},
      {"matchfilter", K::Integer, [](const S& s) { return QVariant(s.MatchFilter); },
       [](S& s, const QVariant& v) { s.MatchFilter = v.toInt(); }},
      {"matchorder", K::Integer, [](const S& s) { return QVariant(s.MatchOrder); },
       [](S& s, const QVariant& v) { s.MatchOrder = v.toInt(); }},
      {"sortorder", K::Integer, [](const S& s) { return QVariant(s.SortOrder); },
       [](S& s, const QVariant& v) { s.SortOrder = v.toInt(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TEventSchedule>>& EventScheduleFields() {
  using S = TEventSchedule;
  static const std::vector<TFieldMap<S>> fields = {
      {"day", K::Reference, [](const S& s) { return Id(s.TournamentDay); },
       [](S& s, const QVariant& v) { s.TournamentDay = DayOf(s, v); }},
      {"numcourts", K::Integer, [](const S& s) { return QVariant(s.NumCourts); },
       [](S& s, const QVariant& v) { s.NumCourts = v.toInt(); }},
  };
  return fields;
}

// A time of day of a schedule, written through the float writer.
template <class T>
TFieldMap<T> TimeField(const char* name, TDateTime T::*field) {
  return {name, K::Float, [field](const T& t) { return QVariant(double(t.*field)); },
          [field](T& t, const QVariant& v) { t.*field = v.toDouble(); }};
}

const std::vector<TFieldMap<TEventScheduleBlock>>& BlockFields() {
  using B = TEventScheduleBlock;
  static const std::vector<TFieldMap<B>> fields = {
      {"eventschedule", K::Reference, [](const B& b) { return Id(b.EventSchedule()); },
       [](B& b, const QVariant& v) {
         b.SetEventSchedule(ById(b.Tournament()->EventSchedules(), v.toInt()));
       }},
      TimeField("starttime", &B::StartTime),
      TimeField("weighstart", &B::WeighStart),
      TimeField("weighfinish", &B::WeighFinish),
  };
  return fields;
}

const std::vector<TFieldMap<TEventScheduleItem>>& ScheduleItemFields() {
  using I = TEventScheduleItem;
  static const std::vector<TFieldMap<I>> fields = {
      {"block", K::Reference, [](const I& i) { return Id(i.Block()); },
       [](I& i, const QVariant& v) { i.SetBlock(ById(i.Tournament()->EventScheduleBlocks(), v.toInt())); }},
      {"court", K::Reference, [](const I& i) { return Id(i.Court); },
       [](I& i, const QVariant& v) { i.Court = ById(i.Tournament()->Courts(), v.toInt()); }},
      TimeField("starttime", &I::StartTime),
      TimeField("endtime", &I::EndTime),
  };
  return fields;
}

// The block is set first, as the loader of the file always did.
const std::vector<TFieldMap<TEventPart>>& PartFields() {
  using P = TEventPart;
  static const std::vector<TFieldMap<P>> fields = {
      {"block", K::Reference, [](const P& p) { return Id(p.Block()); },
       [](P& p, const QVariant& v) { p.SetBlock(ById(p.Tournament()->EventScheduleBlocks(), v.toInt())); }},
      {"event", K::Reference, [](const P& p) { return Id(p.Event()); },
       [](P& p, const QVariant& v) { p.SetEvent(ById(p.Tournament()->Events(), v.toInt())); }},
      {"eventscheduleitem", K::Reference, [](const P& p) { return Id(p.EventScheduleItem()); },
       [](P& p, const QVariant& v) {
         p.SetEventScheduleItem(ById(p.Tournament()->EventScheduleItems(), v.toInt()));
       }},
      MemberField("partnr", K::Integer, &P::PartNr),
      MemberField("totalparts", K::Integer, &P::TotalParts),
      MemberField("duration", K::Integer, &P::Duration),
      MemberField("actualduration", K::Integer, &P::ActualDuration),
  };
  return fields;
}
}  // namespace

// ---- single records ----------------------------------------------------------------------------

void SaveOrderOfPlay(TDM& dm, TOrderOfPlay* orderOfPlay) {
  InSavepoint(dm, "saveorderofplay", [&] {
    const int32_t id = SaveFields(dm, Table("orderofplay"), OrderOfPlayFields(),
                                  FieldNames(OrderOfPlayFields()), *orderOfPlay);
    SQLite::Database& db = dm.Connection();
    SQLite::Statement clear(db, "DELETE FROM [orderofplaycourt] WHERE [orderofplay] = @id");
    clear.bind("@id", id);
    clear.exec();
    SQLite::Statement insert(db,
                             "INSERT INTO [orderofplaycourt] ([orderofplay], [court], [sortorder]) VALUES "
                             "(@id, @court, @sortorder)");
    int32_t position = 0;
    for (TCourt* court : orderOfPlay->Courts()) {
      insert.bind("@id", id);
      insert.bind("@court", court->ID());
      insert.bind("@sortorder", ++position);
      insert.exec();
      insert.reset();
    }
    orderOfPlay->SetID(id);
  });
}

void DeleteOrderOfPlay(TDM& dm, TOrderOfPlay* orderOfPlay) {
  DeleteRecord(dm, Table("orderofplay"), orderOfPlay->ID());
}
void SaveOrderOfPlayItem(TDM& dm, TOrderOfPlayItem* item) {
  SaveItem(dm, "orderofplayitem", CellFields(), item);
}
void DeleteOrderOfPlayItem(TDM& dm, TOrderOfPlayItem* item) {
  DeleteRecord(dm, Table("orderofplayitem"), item->ID());
}
void SaveTournamentSchedule(TDM& dm, TTournamentSchedule* row) {
  SaveItem(dm, "tournamentschedule", ScheduleRowFields(), row);
}
void DeleteTournamentSchedule(TDM& dm, TTournamentSchedule* row) {
  DeleteRecord(dm, Table("tournamentschedule"), row->ID());
}
void SaveEventSchedule(TDM& dm, TEventSchedule* schedule) {
  SaveItem(dm, "eventschedule", EventScheduleFields(), schedule);
}
void DeleteEventSchedule(TDM& dm, TEventSchedule* schedule) {
  DeleteRecord(dm, Table("eventschedule"), schedule->ID());
}
void SaveEventScheduleBlock(TDM& dm, TEventScheduleBlock* block) {
  SaveItem(dm, "eventscheduleblock", BlockFields(), block);
}
void DeleteEventScheduleBlock(TDM& dm, TEventScheduleBlock* block) {
  DeleteRecord(dm, Table("eventscheduleblock"), block->ID());
}
void SaveEventScheduleItem(TDM& dm, TEventScheduleItem* item) {
  SaveItem(dm, "eventscheduleitem", ScheduleItemFields(), item);
}
void DeleteEventScheduleItem(TDM& dm, TEventScheduleItem* item) {
  DeleteRecord(dm, Table("eventscheduleitem"), item->ID());
}
void SaveEventPart(TDM& dm, TEventPart* part) {
  SaveItem(dm, "eventpart", PartFields(), part);
}
void DeleteEventPart(TDM& dm, TEventPart* part) {
  DeleteRecord(dm, Table("eventpart"), part->ID());
}

// ---- bulk writers ------------------------------------------------------------------------------

void BatchSaveOrderOfPlayItems(TDM& dm, TKorvelTransaction& t) {
  BatchSaveFields(dm, dm.BulkCommit(), "orderofplayitem", CellFields(), FieldNames(CellFields()),
                  t.OOPItemListSave);
}
void BatchSaveTournamentSchedules(TDM& dm, TKorvelTransaction& t) {
  BatchSaveFields(dm, dm.BulkCommit(), "tournamentschedule", ScheduleRowFields(),
                  FieldNames(ScheduleRowFields()), t.TournamentScheduleListSave);
}

// ---- loading -----------------------------------------------------------------------------------

void LoadOrdersOfPlay(TDM& dm, TTournament& tournament) {
  std::vector<TOrderOfPlay*> dayless;
  LoadRows(dm, QStringLiteral("select * from orderofplay"), tournament.OrderOfPlays(), OrderOfPlayFields(),
           [&](TOrderOfPlay& oop, const TSectionRows&) {
             TSectionRows courts(
                 dm,
                 QStringLiteral("select * from orderofplaycourt where orderofplay = %1 order by sortorder")
                     .arg(oop.ID()),
                 false);
             while (courts.Next())
               if (TCourt* court = ById(tournament.Courts(), courts.Integer("court")))
                 oop.Courts().Add(court);
             oop.Courts().Sort();
             if (oop.TournamentDay)
               dm.LoadOrderOfPlay(&oop);
             else
               dayless.push_back(&oop);
           });
  // The day is gone: the order of play goes from the model and, through its hook, the file.
  for (TOrderOfPlay* oop : dayless)
    oop->Delete();
}

void LoadOrderOfPlayItems(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from orderofplayitem"), tournament.OrderOfPlayItems(), CellFields());
}

void LoadTournamentSchedules(TDM& dm, TTournament& tournament) {
  LoadRows(
      dm, QStringLiteral("select * from tournamentschedule"), tournament.TournamentSchedules(),
      ScheduleRowFields(), [](TTournamentSchedule&, const TSectionRows&) {}, false);
}

void LoadEventSchedules(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from eventschedule"), tournament.EventSchedules(),
           EventScheduleFields());
}
void LoadEventScheduleBlocks(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from eventscheduleblock"), tournament.EventScheduleBlocks(),
           BlockFields());
}
void LoadEventScheduleItems(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from eventscheduleitem"), tournament.EventScheduleItems(),
           ScheduleItemFields());
}
void LoadEventParts(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from eventpart"), tournament.EventParts(), PartFields());
}

// ---- hooks -------------------------------------------------------------------------------------

void ConnectOrderOfPlayTables(TDM& dm, TTournament& tournament) {
  TDM* m = &dm;
  JX_CONNECT_HOOKS(tournament, dm, OrderOfPlay);
  JX_CONNECT_HOOKS(tournament, dm, OrderOfPlayItem);
  JX_CONNECT_HOOKS(tournament, dm, TournamentSchedule);
  JX_CONNECT_HOOKS(tournament, dm, EventSchedule);
  JX_CONNECT_HOOKS(tournament, dm, EventScheduleBlock);
  JX_CONNECT_HOOKS(tournament, dm, EventScheduleItem);
  JX_CONNECT_HOOKS(tournament, dm, EventPart);
  TBulkCommit& commit = dm.BulkCommit();
  commit.SetWriter(TBulkQueue::OOPItemListSave,
                   [m](TKorvelTransaction& t) { BatchSaveOrderOfPlayItems(*m, t); });
  commit.SetWriter(TBulkQueue::TournamentScheduleListSave,
                   [m](TKorvelTransaction& t) { BatchSaveTournamentSchedules(*m, t); });
}
