#include "storage/leveltables.h"

#include "model/events/event.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerlevelentry.h"
#include "model/rankings/playerutr.h"
#include "model/rankings/playerzrp.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "model/rankings/ratingentry.h"
#include "model/rankings/ratingsection.h"
#include "storage/bulkcommit.h"
#include "storage/dm.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Statement.h>

namespace {
using K = TFieldKind;

const std::vector<TFieldMap<TPlayerLevel>>& LevelFields() {
  static const std::vector<TFieldMap<TPlayerLevel>> fields = {
      {"id", K::Integer, [](const TPlayerLevel& l) { return QVariant(l.ID()); }},
      {"leveltype", K::Integer, [](const TPlayerLevel& l) { return QVariant(l.LevelType()); },
       [](TPlayerLevel& l, const QVariant& v) { l.SetLevelType(v.toInt()); }},
      {"name", K::String, [](const TPlayerLevel& l) { return QVariant(l.Name); },
       [](TPlayerLevel& l, const QVariant& v) { l.Name = v.toString(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TParaClass>>& ParaClassFields() {
  static const std::vector<TFieldMap<TParaClass>> fields = {
      {"id", K::Integer, [](const TParaClass& p) { return QVariant(p.ID()); }},
      {"name", K::String, [](const TParaClass& p) { return QVariant(p.Name); },
       [](TParaClass& p, const QVariant& v) { p.Name = v.toString(); }},
  };
  return fields;
}

// The level type comes before the levels, which are found within it.
TPlayerLevel* LevelOf(const TPlayerLevelEntry& e, const QVariant& id) {
  return e.Tournament()->PlayerLevels().ItemByLevelTypeID(e.LevelType, id.toInt());
}

const std::vector<TFieldMap<TPlayerLevelEntry>>& LevelEntryFields() {
  static const std::vector<TFieldMap<TPlayerLevelEntry>> fields = {
      {"playerid", K::Reference, [](const TPlayerLevelEntry& e) { return Id(e.Player()); },
       [](TPlayerLevelEntry& e, const QVariant& v) { e.SetPlayer(PlayerOf(e, v)); }},
      {"leveltype", K::Integer, [](const TPlayerLevelEntry& e) { return QVariant(e.LevelType); },
       [](TPlayerLevelEntry& e, const QVariant& v) { e.LevelType = v.toInt(); }},
      {"level1", K::Reference, [](const TPlayerLevelEntry& e) { return Id(e.Level1); },
       [](TPlayerLevelEntry& e, const QVariant& v) { e.Level1 = LevelOf(e, v); }},
      {"level2", K::Reference, [](const TPlayerLevelEntry& e) { return Id(e.Level2); },
       [](TPlayerLevelEntry& e, const QVariant& v) { e.Level2 = LevelOf(e, v); }},
      {"level3", K::Reference, [](const TPlayerLevelEntry& e) { return Id(e.Level3); },
       [](TPlayerLevelEntry& e, const QVariant& v) { e.Level3 = LevelOf(e, v); }},
  };
  return fields;
}

const std::vector<TFieldMap<TRatingEntry>>& RatingEntryFields() {
  static const std::vector<TFieldMap<TRatingEntry>> fields = {
      {"playerid", K::Reference, [](const TRatingEntry& e) { return Id(e.Player()); },
       [](TRatingEntry& e, const QVariant& v) { e.SetPlayer(PlayerOf(e, v)); }},
      {"ratingtype", K::Integer, [](const TRatingEntry& e) { return QVariant(e.RatingType); },
       [](TRatingEntry& e, const QVariant& v) { e.RatingType = v.toInt(); }},
      {"rating1", K::Float, [](const TRatingEntry& e) { return QVariant(e.Rating1); },
       [](TRatingEntry& e, const QVariant& v) { e.Rating1 = v.toDouble(); }},
      {"rating2", K::Float, [](const TRatingEntry& e) { return QVariant(e.Rating2); },
       [](TRatingEntry& e, const QVariant& v) { e.Rating2 = v.toDouble(); }},
      {"rating3", K::Float, [](const TRatingEntry& e) { return QVariant(e.Rating3); },
       [](TRatingEntry& e, const QVariant& v) { e.Rating3 = v.toDouble(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TRankingCategory>>& CategoryFields() {
  using C = TRankingCategory;
  static const std::vector<TFieldMap<C>> fields = {
      {"name", K::String, [](const C& c) { return QVariant(c.Name); },
       [](C& c, const QVariant& v) { c.Name = v.toString(); }},
      {"gender", K::Integer, [](const C& c) { return QVariant(c.Gender); },
       [](C& c, const QVariant& v) { c.Gender = v.toInt(); }},
      {"gametype", K::Integer, [](const C& c) { return QVariant(c.GameType); },
       [](C& c, const QVariant& v) { c.GameType = v.toInt(); }},
      {"minage", K::Integer, [](const C& c) { return QVariant(c.MinAge); },
       [](C& c, const QVariant& v) { c.MinAge = v.toInt(); }},
      {"maxage", K::Integer, [](const C& c) { return QVariant(c.MaxAge); },
       [](C& c, const QVariant& v) { c.MaxAge = v.toInt(); }},
      // By id alone: the first level of that id, the one of the lowest level type.
      {"level", K::Reference, [](const C& c) { return Id(c.Level); },
       [](C& c, const QVariant& v) { c.Level = c.Tournament()->PlayerLevels().ItemByID(v.toInt()); }},
      {"paraclass", K::Reference, [](const C& c) { return Id(c.ParaClass); },
       [](C& c, const QVariant& v) { c.ParaClass = ById(c.Tournament()->ParaClasses(), v.toInt()); }},
      {"rankingtype", K::Integer, [](const C& c) { return QVariant(c.RankingType); },
       [](C& c, const QVariant& v) { c.RankingType = v.toInt(); }},
      {"edition", K::Integer, [](const C& c) { return QVariant(c.RankingEdition); },
       [](C& c, const QVariant& v) { c.RankingEdition = v.toInt(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TRankingEntry>>& RankingEntryFields() {
  static const std::vector<TFieldMap<TRankingEntry>> fields = {
      {"rankingcategory", K::Reference, [](const TRankingEntry& e) { return Id(e.RankingCategory()); },
       [](TRankingEntry& e, const QVariant& v) {
         e.SetRankingCategory(ById(e.Tournament()->RankingCategories(), v.toInt()));
       }},
      {"playerid", K::Reference, [](const TRankingEntry& e) { return Id(e.Player()); },
       [](TRankingEntry& e, const QVariant& v) { e.SetPlayer(PlayerOf(e, v)); }},
      {"rank", K::Integer, [](const TRankingEntry& e) { return QVariant(e.Rank); },
       [](TRankingEntry& e, const QVariant& v) { e.Rank = v.toInt(); }},
      {"points", K::Float, [](const TRankingEntry& e) { return QVariant(e.Points); },
       [](TRankingEntry& e, const QVariant& v) { e.Points = v.toDouble(); }},
  };
  return fields;
}

// The owner is the record's player; a row's playerid only chooses the record it fills.
const std::vector<TFieldMap<TPlayerZRP>>& ZRPFields() {
  static const std::vector<TFieldMap<TPlayerZRP>> fields = {
      {"playerid", K::Reference, [](const TPlayerZRP& z) { return Id(z.Player); }},
      {"singlespoints", K::Float, [](const TPlayerZRP& z) { return QVariant(z.ZRPSinglesPoints); },
       [](TPlayerZRP& z, const QVariant& v) { z.ZRPSinglesPoints = v.toDouble(); }},
      {"singlesconfidence", K::Integer, [](const TPlayerZRP& z) { return QVariant(z.ZRPSinglesConfidence); },
       [](TPlayerZRP& z, const QVariant& v) { z.ZRPSinglesConfidence = v.toInt(); }},
      {"doublespoints", K::Float, [](const TPlayerZRP& z) { return QVariant(z.ZRPDoublesPoints); },
       [](TPlayerZRP& z, const QVariant& v) { z.ZRPDoublesPoints = v.toDouble(); }},
      {"doublesconfidence", K::Integer, [](const TPlayerZRP& z) { return QVariant(z.ZRPDoublesConfidence); },
       [](TPlayerZRP& z, const QVariant& v) { z.ZRPDoublesConfidence = v.toInt(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TPlayerUTR>>& UTRFields() {
  using U = TPlayerUTR;
  static const std::vector<TFieldMap<U>> fields = {
      {"playerid", K::Reference, [](const U& u) { return Id(u.Player); }},
      {"singlespoints", K::Float, [](const U& u) { return QVariant(u.SinglesPoints); },
       [](U& u, const QVariant& v) { u.SinglesPoints = v.toDouble(); }},
      {"singlespoints2", K::Float, [](const U& u) { return QVariant(u.SinglesPoints2); },
       [](U& u, const QVariant& v) { u.SinglesPoints2 = v.toDouble(); }},
      {"singlesstatus", K::Integer, [](const U& u) { return QVariant(u.SinglesStatus); },
       [](U& u, const QVariant& v) { u.SinglesStatus = v.toInt(); }},
      {"singlesmasked", K::Integer, [](const U& u) { return QVariant(u.SinglesMasked); },
       [](U& u, const QVariant& v) { u.SinglesMasked = v.toInt(); }},
      {"doublespoints", K::Float, [](const U& u) { return QVariant(u.DoublesPoints); },
       [](U& u, const QVariant& v) { u.DoublesPoints = v.toDouble(); }},
      {"doublespoints2", K::Float, [](const U& u) { return QVariant(u.DoublesPoints2); },
       [](U& u, const QVariant& v) { u.DoublesPoints2 = v.toDouble(); }},
      {"doublesstatus", K::Integer, [](const U& u) { return QVariant(u.DoublesStatus); },
       [](U& u, const QVariant& v) { u.DoublesStatus = v.toInt(); }},
      {"doublesmasked", K::Integer, [](const U& u) { return QVariant(u.DoublesMasked); },
       [](U& u, const QVariant& v) { u.DoublesMasked = v.toInt(); }},
      {"colorballrating", K::Integer, [](const U& u) { return QVariant(u.ColorBallRating); },
       [](U& u, const QVariant& v) { u.ColorBallRating = v.toInt(); }},
      {"colorballratingvalue", K::Integer, [](const U& u) { return QVariant(u.ColorBallRatingValue); },
       [](U& u, const QVariant& v) { u.ColorBallRatingValue = v.toInt(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TRatingSection>>& RatingSectionFields() {
  static const std::vector<TFieldMap<TRatingSection>> fields = {
      {"event", K::Reference, [](const TRatingSection& r) { return Id(r.Event()); },
       [](TRatingSection& r, const QVariant& v) { r.SetEvent(ById(r.Tournament()->Events(), v.toInt())); }},
      {"rating1", K::Float, [](const TRatingSection& r) { return QVariant(r.Rating1); },
       [](TRatingSection& r, const QVariant& v) { r.Rating1 = v.toDouble(); }},
      {"rating2", K::Float, [](const TRatingSection& r) { return QVariant(r.Rating2); },
       [](TRatingSection& r, const QVariant& v) { r.Rating2 = v.toDouble(); }},
  };
  return fields;
}

// A level of type 1 also owns the rows that an older file stored with type 0 or none, which
// load as type 1 too.
QString LevelCondition(const TPlayerLevel& level) {
  return level.LevelType() == 1
             ? QStringLiteral("[id] = @id AND ([leveltype] = 1 OR [leveltype] = 0 OR [leveltype] IS NULL)")
             : QStringLiteral("[id] = @id AND [leveltype] = @type");
}

// Each player's own record takes the row's values, the last row of a player winning.
template <class T>
void LoadOwnRecords(TDM& dm, const QString& sql, TTournament& tournament, T* (TPlayer::*record)() const,
                    const std::vector<TFieldMap<T>>& fields) {
  TSectionRows rows(dm, sql);
  while (rows.Next()) {
    TPlayer* player = ById(tournament.Players(), rows.Integer("playerid"));
    if (!player)
      continue;
    T* own = (player->*record)();
    own->SetID(rows.Integer("id"));
    ReadFields(rows, fields, *own);
  }
}
}  // namespace

// ---- single records ----------------------------------------------------------------------------

void SavePlayerLevel(TDM& dm, TPlayerLevel* level) {
  TRecordWriter::TParams params = {{"@id", QVariant(qint64(level->ID()))}};
  if (level->LevelType() != 1)
    params.emplace_back("@type", QVariant(qint64(level->LevelType())));
  TRecordWriter writer(dm, Table("playerlevel"), LevelCondition(*level), params, FieldNames(LevelFields()));
  WriteFields(writer, LevelFields(), FieldNames(LevelFields()), *level);
  writer.Post();
}

void DeletePlayerLevel(TDM& dm, TPlayerLevel* level) {
  try {
    SQLite::Statement statement(
        dm.Connection(),
        (QStringLiteral("DELETE FROM [playerlevel] WHERE ") + LevelCondition(*level)).toStdString());
    statement.bind("@id", level->ID());
    if (level->LevelType() != 1)
      statement.bind("@type", level->LevelType());
    statement.exec();
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

void SaveParaClass(TDM& dm, TParaClass* paraClass) {
  TRecordWriter writer(dm, Table("paraclass"), paraClass->ID(), FieldNames(ParaClassFields()));
  WriteFields(writer, ParaClassFields(), FieldNames(ParaClassFields()), *paraClass);
  writer.Post();
}

void SavePlayerLevelEntry(TDM& dm, TPlayerLevelEntry* item) {
  SaveItem(dm, "playerlevelentry", LevelEntryFields(), item);
}
void DeletePlayerLevelEntry(TDM& dm, TPlayerLevelEntry* item) {
  DeleteRecord(dm, Table("playerlevelentry"), item->ID());
}
void SaveRatingEntry(TDM& dm, TRatingEntry* item) {
  SaveItem(dm, "playerratingentry", RatingEntryFields(), item);
}
void DeleteRatingEntry(TDM& dm, TRatingEntry* item) {
  DeleteRecord(dm, Table("playerratingentry"), item->ID());
}
void SaveRankingCategory(TDM& dm, TRankingCategory* item) {
  SaveItem(dm, "rankingcategory", CategoryFields(), item);
}
void DeleteRankingCategory(TDM& dm, TRankingCategory* item) {
  DeleteRecord(dm, Table("rankingcategory"), item->ID());
}
void SaveRankingEntry(TDM& dm, TRankingEntry* item) {
  SaveItem(dm, "rankingentry", RankingEntryFields(), item);
}
void DeleteRankingEntry(TDM& dm, TRankingEntry* item) {
  DeleteRecord(dm, Table("rankingentry"), item->ID());
}
void SavePlayerZRP(TDM& dm, TPlayerZRP* item) {
  SaveItem(dm, "playerzrp", ZRPFields(), item);
}
void DeletePlayerZRP(TDM& dm, TPlayerZRP* item) {
  DeleteRecord(dm, Table("playerzrp"), item->ID());
}
void SavePlayerUTR(TDM& dm, TPlayerUTR* item) {
  SaveItem(dm, "playerutr", UTRFields(), item);
}
void DeletePlayerUTR(TDM& dm, TPlayerUTR* item) {
  DeleteRecord(dm, Table("playerutr"), item->ID());
}
void SaveRatingSection(TDM& dm, TRatingSection* item) {
  SaveItem(dm, "ratingsection", RatingSectionFields(), item);
}
void DeleteRatingSection(TDM& dm, TRatingSection* item) {
  DeleteRecord(dm, Table("ratingsection"), item->ID());
}

// ---- bulk writers ------------------------------------------------------------------------------

void BatchSavePlayerLevelEntries(TDM& dm, TKorvelTransaction& t) {
  BatchSaveFields(dm, dm.BulkCommit(), "playerlevelentry", LevelEntryFields(), FieldNames(LevelEntryFields()),
                  t.PlayerLevelEntryListSave);
}
void BatchSaveRatingEntries(TDM& dm, TKorvelTransaction& t) {
  BatchSaveFields(dm, dm.BulkCommit(), "playerratingentry", RatingEntryFields(),
                  FieldNames(RatingEntryFields()), t.RatingEntryListSave);
}
void BatchSaveRankingEntries(TDM& dm, TKorvelTransaction& t) {
  BatchSaveFields(dm, dm.BulkCommit(), "rankingentry", RankingEntryFields(), FieldNames(RankingEntryFields()),
                  t.RankingEntryListSave);
}
void BatchSavePlayerZRPs(TDM& dm, TKorvelTransaction& t) {
  BatchSaveFields(dm, dm.BulkCommit(), "playerzrp", ZRPFields(), FieldNames(ZRPFields()),
                  t.PlayerZRPListSave);
}
void BatchSavePlayerUTRs(TDM& dm, TKorvelTransaction& t) {
  BatchSaveFields(dm, dm.BulkCommit(), "playerutr", UTRFields(), FieldNames(UTRFields()),
                  t.PlayerUTRListSave);
}

// ---- loading -----------------------------------------------------------------------------------

void LoadPlayerLevels(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from playerlevel order by leveltype,id"), tournament.PlayerLevels(),
           LevelFields());
}

void LoadParaClasses(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from paraclass"), tournament.ParaClasses(), ParaClassFields());
}

void LoadPlayerLevelEntries(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from playerlevelentry"), tournament.PlayerLevelEntries(),
           LevelEntryFields());
}

void LoadRatingEntries(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from playerratingentry"), tournament.RatingEntries(),
           RatingEntryFields());
}

void LoadRankingCategories(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from rankingcategory"), tournament.RankingCategories(),
           CategoryFields());
}

void LoadRankingEntries(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from rankingentry"), tournament.RankingEntries(),
           RankingEntryFields());
}

void LoadPlayerZRPs(TDM& dm, TTournament& tournament) {
  LoadOwnRecords(dm, QStringLiteral("select * from playerzrp"), tournament, &TPlayer::PlayerZRP, ZRPFields());
}

void LoadPlayerUTRs(TDM& dm, TTournament& tournament) {
  LoadOwnRecords(dm, QStringLiteral("select * from playerutr"), tournament, &TPlayer::PlayerUTR, UTRFields());
}

void LoadRatingSections(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from ratingsection"), tournament.RatingSections(),
           RatingSectionFields());
}

// ---- hooks -------------------------------------------------------------------------------------

void ConnectLevelTables(TDM& dm, TTournament& tournament) {
  TDM* m = &dm;
  JX_CONNECT_HOOKS(tournament, dm, PlayerLevel);
  JX_CONNECT_HOOKS(tournament, dm, PlayerLevelEntry);
  JX_CONNECT_HOOKS(tournament, dm, RatingEntry);
  JX_CONNECT_HOOKS(tournament, dm, RankingCategory);
  JX_CONNECT_HOOKS(tournament, dm, RankingEntry);
  JX_CONNECT_HOOKS(tournament, dm, PlayerZRP);
  JX_CONNECT_HOOKS(tournament, dm, PlayerUTR);
  JX_CONNECT_HOOKS(tournament, dm, RatingSection);
  TBulkCommit& commit = dm.BulkCommit();
  commit.SetWriter(TBulkQueue::PlayerLevelEntryListSave,
                   [m](TKorvelTransaction& t) { BatchSavePlayerLevelEntries(*m, t); });
  commit.SetWriter(TBulkQueue::RatingEntryListSave,
                   [m](TKorvelTransaction& t) { BatchSaveRatingEntries(*m, t); });
  commit.SetWriter(TBulkQueue::RankingEntryListSave,
                   [m](TKorvelTransaction& t) { BatchSaveRankingEntries(*m, t); });
  commit.SetWriter(TBulkQueue::PlayerZRPListSave, [m](TKorvelTransaction& t) { BatchSavePlayerZRPs(*m, t); });
  commit.SetWriter(TBulkQueue::PlayerUTRListSave, [m](TKorvelTransaction& t) { BatchSavePlayerUTRs(*m, t); });
}
