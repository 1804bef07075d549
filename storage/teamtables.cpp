#include "storage/teamtables.h"

#include "model/events/event.h"
#include "model/events/eventsubmatch.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/official.h"
#include "model/matches/submatch.h"
#include "model/people/player.h"
#include "model/people/teamplayer.h"
#include "model/venue/court.h"
#include "storage/bulkcommit.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/playertable.h"
#include "storage/recordwriter.h"
#include "storage/schema.h"
#include "storage/sqlvalues.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <QHash>
#include <array>
#include <unordered_map>
#include <utility>

// ---- rows that wait for the ids of what they name ---------------------------------------------

// What the team tables of one data module keep between writes.
struct TTeamTablesState {
  TTournament* Tournament = nullptr;
  // Memberships saved while their team or player had no row: written once both have one.
  std::vector<TTeamPlayer*> Held;
  // The (team, player) each membership's row was last written under, so a membership that
  // moves to another team or player moves its row instead of leaving one behind.
  std::unordered_map<const TTeamPlayer*, std::pair<int32_t, int32_t>> Written;
  // Rubbers saved while their tie had no row: written once it has one.
  std::vector<TSubMatch*> HeldRubbers;
  // The memberships as they stood when a bulk commit began writing the held rows, restored
  // when the commit is rolled back.
  std::vector<TTeamPlayer*> HeldBefore;
  std::unordered_map<const TTeamPlayer*, std::pair<int32_t, int32_t>> WrittenBefore;
  std::vector<TSubMatch*> HeldRubbersBefore;
};

namespace {
using K = TFieldKind;

TTeamTablesState& StateOf(TDM& dm) {
  // One state per data module, started afresh by each ConnectTeamTables.
  static std::unordered_map<const TDM*, TTeamTablesState> states;
  return states[&dm];
}

// A held row may outlive its object when the model is cleared without deleting it.
template <class T, class Collection>
bool StillThere(const Collection& collection, T* item) {
  return collection.IndexOf(item) >= 0;
}

QVariant Reference(const TEntity* entity) {
  return QVariant(IdOf(entity));
}

// ---- rubbers --------------------------------------------------------------------------------------

const char* const PlayerSlotColumns[6] = {"team1player1", "team1player2", "team1player3",
                                          "team2player1", "team2player2", "team2player3"};

// The score columns by set and value: side 1's games, side 2's, the tie-break.
const char* ScoreColumn(int32_t setNr, int32_t valueNr) {
  static const std::array<QByteArray, 21> names = [] {
    std::array<QByteArray, 21> result;
    for (int32_t s = 1; s <= 7; ++s) {
      result[(s - 1) * 3] = "team1set" + QByteArray::number(s);
      result[(s - 1) * 3 + 1] = "team2set" + QByteArray::number(s);
      result[(s - 1) * 3 + 2] = "set" + QByteArray::number(s) + "tiebreak";
    }
    return result;
  }();
  return names[(setNr - 1) * 3 + (valueNr - 1)].constData();
}

const std::vector<TFieldMap<TSubMatch>>& SubMatchFields() {
  static const std::vector<TFieldMap<TSubMatch>> fields = [] {
    std::vector<TFieldMap<TSubMatch>> f = {
        // The tie's id as it stands now: the rubber's copy of it dates from when it was set.
        {"match", K::Reference, [](const TSubMatch& r) { return Reference(r.Match()); }},
        {"code", K::String, [](const TSubMatch& r) { return QVariant(r.Code); }},
    };
    for (int32_t slot = 0; slot < 6; ++slot)
      f.push_back({PlayerSlotColumns[slot], K::Reference,
                   [slot](const TSubMatch& r) { return Reference(r.PlayerSlot(slot)); }});
    const std::vector<TFieldMap<TSubMatch>> rest = {
        {"matchtype", K::Integer, [](const TSubMatch& r) { return QVariant(r.MatchType); }},
        {"matchtypeno", K::Integer, [](const TSubMatch& r) { return QVariant(r.MatchTypeNo); }},
        {"matchorder", K::Integer, [](const TSubMatch& r) { return QVariant(r.MatchOrder); }},
        {"winner", K::Integer, [](const TSubMatch& r) { return QVariant(r.Winner); }},
        {"scorestatus", K::Integer, [](const TSubMatch& r) { return QVariant(r.ScoreStatus); }},
        {"walkover", K::Boolean, [](const TSubMatch& r) { return QVariant(r.Walkover); }},
        {"retired", K::Boolean, [](const TSubMatch& r) { return QVariant(r.Retired); }},
        {"starttime", K::DateTime, [](const TSubMatch& r) { return QVariant(double(r.StartTime)); }},
        {"endtime", K::DateTime, [](const TSubMatch& r) { return QVariant(double(r.EndTime)); }},
        {"resultentered", K::DateTime, [](const TSubMatch& r) { return QVariant(double(r.ResultEntered)); }},
        {"duration", K::Integer, [](const TSubMatch& r) { return QVariant(r.Duration); }},
        {"shuttles", K::Integer, [](const TSubMatch& r) { return QVariant(r.Shuttles); }},
        {"court", K::Reference, [](const TSubMatch& r) { return Reference(r.Court()); }},
        {"official1", K::Reference, [](const TSubMatch& r) { return Reference(r.Official1()); }},
        {"official2", K::Reference, [](const TSubMatch& r) { return Reference(r.Official2()); }},
        {"scoringformat", K::Reference, [](const TSubMatch& r) { return Reference(r.ScoringFormat); }},
        {"scoresheetprinted", K::Boolean, [](const TSubMatch& r) { return QVariant(r.ScoreSheetPrinted); }},
        {"livescore", K::Integer, [](const TSubMatch& r) { return QVariant(r.Livescore()); }},
        {"videostreaming", K::Integer, [](const TSubMatch& r) { return QVariant(r.VideoStreaming()); }},
        {"resultoverride", K::Integer, [](const TSubMatch& r) { return QVariant(r.ResultOverride); }},
        {"team1bonusmatch", K::Boolean, [](const TSubMatch& r) { return QVariant(r.Team1BonusMatch); }},
        {"team2bonusmatch", K::Boolean, [](const TSubMatch& r) { return QVariant(r.Team2BonusMatch); }},
    };
    f.insert(f.end(), rest.begin(), rest.end());
    for (int32_t s = 1; s <= 7; ++s)
      for (int32_t v = 1; v <= 3; ++v)
        f.push_back({ScoreColumn(s, v), K::Integer,
                     [s, v](const TSubMatch& r) { return QVariant(r.GetScores(s, v)); }});
    return f;
  }();
  return fields;
}

const std::vector<TFieldMap<TEventSubMatch>>& EventSubMatchFields() {
  static const std::vector<TFieldMap<TEventSubMatch>> fields = {
      {"event", K::Reference, [](const TEventSubMatch& d) { return Reference(d.Event()); }},
      {"matchtype", K::Integer, [](const TEventSubMatch& d) { return QVariant(d.MatchType); }},
      {"matchtypeno", K::Integer, [](const TEventSubMatch& d) { return QVariant(d.MatchTypeNo); }},
      {"matchorder", K::Integer, [](const TEventSubMatch& d) { return QVariant(d.matchOrder); }},
  };
  return fields;
}

void DeleteRow(TDM& dm, const char* table, const TEntity* item) {
  if (item->ID() > 0)
    DeleteRecord(dm, Table(table), item->ID());
}

// A rubber names its tie by the tie's id: a tie without a row yet makes the rubber wait.
bool TieHasRow(const TSubMatch* rubber) {
  return !rubber->Match() || rubber->Match()->ID() > 0;
}

void SaveSubMatch(TDM& dm, TSubMatch* rubber) {
  if (!TieHasRow(rubber)) {
    std::vector<TSubMatch*>& held = StateOf(dm).HeldRubbers;
    if (std::find(held.begin(), held.end(), rubber) == held.end())
      held.push_back(rubber);
    return;
  }
  SaveItem(dm, "submatch", SubMatchFields(), rubber);
}

void DeleteSubMatch(TDM& dm, TSubMatch* rubber) {
  std::erase(StateOf(dm).HeldRubbers, rubber);
  DeleteRow(dm, "submatch", rubber);
}

// ---- memberships ------------------------------------------------------------------------------------

const char* const TeamPlayerColumns =
    "[team], [player], [role], [playerorder], [withdrawn], [withdrawaldate], [withdrawalreason], "
    "[withdrawalnote], [withdrawalreplacedbyplayer]";

void BindMembership(SQLite::Statement& statement, const TTeamPlayer& member) {
  const TColumnDef& note = *Table("teamplayer").FindColumn(QStringLiteral("withdrawalnote"));
  BindValue(statement, QStringLiteral("@team"), QVariant(IdOf(member.Team())));
  BindValue(statement, QStringLiteral("@player"), QVariant(IdOf(member.Player())));
  BindValue(statement, QStringLiteral("@role"), QVariant(member.Role()));
  BindValue(statement, QStringLiteral("@playerorder"), QVariant(member.PlayerOrder));
  BindValue(statement, QStringLiteral("@withdrawn"), QVariant(member.WithDrawn ? 1 : 0));
  BindValue(statement, QStringLiteral("@withdrawaldate"), QVariant(double(member.WithDrawalDate)));
  BindValue(statement, QStringLiteral("@withdrawalreason"), QVariant(member.WithDrawalReason));
  BindValue(statement, QStringLiteral("@withdrawalnote"),
            QVariant(member.WithDrawalNote.left(note.TextSize())));
  const int32_t replacement = IdOf(member.WithDrawalReplacedByPlayer);
  BindValue(statement, QStringLiteral("@withdrawalreplacedbyplayer"),
            replacement > 0 ? QVariant(replacement) : QVariant());
}

void DeleteMembershipRow(TDM& dm, std::pair<int32_t, int32_t> key) {
  SQLite::Statement& statement = dm.BulkCommit().Prepared(
      QStringLiteral("DELETE FROM [teamplayer] WHERE [team] = @team AND [player] = @player"));
  statement.bind("@team", key.first);
  statement.bind("@player", key.second);
  statement.exec();
}

// Writes the membership under its team and player, moving a row it had under others.
void WriteMembership(TDM& dm, TTeamPlayer* member) {
  TTeamTablesState& state = StateOf(dm);
  const std::pair<int32_t, int32_t> key{IdOf(member->Team()), IdOf(member->Player())};
  try {
    const auto written = state.Written.find(member);
    if (written != state.Written.end() && written->second != key)
      DeleteMembershipRow(dm, written->second);
    SQLite::Statement& upsert = dm.BulkCommit().Prepared(
        QStringLiteral(
            "INSERT INTO [teamplayer] (%1) VALUES (@team, @player, @role, @playerorder, @withdrawn, "
            "@withdrawaldate, @withdrawalreason, @withdrawalnote, @withdrawalreplacedbyplayer) "
            "ON CONFLICT ([team], [player]) DO UPDATE SET [role] = excluded.[role], "
            "[playerorder] = excluded.[playerorder], [withdrawn] = excluded.[withdrawn], "
            "[withdrawaldate] = excluded.[withdrawaldate], "
            "[withdrawalreason] = excluded.[withdrawalreason], "
            "[withdrawalnote] = excluded.[withdrawalnote], "
            "[withdrawalreplacedbyplayer] = excluded.[withdrawalreplacedbyplayer]")
            .arg(QLatin1String(TeamPlayerColumns)));
    BindMembership(upsert, *member);
    upsert.exec();
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
  state.Written[member] = key;
}

bool HasRows(const TTeamPlayer* member) {
  return IdOf(member->Team()) > 0 && IdOf(member->Player()) > 0;
}

void SaveTeamPlayer(TDM& dm, TTeamPlayer* member) {
  if (!HasRows(member)) {
    std::vector<TTeamPlayer*>& held = StateOf(dm).Held;
    if (std::find(held.begin(), held.end(), member) == held.end())
      held.push_back(member);
    return;
  }
  WriteMembership(dm, member);
}

void DeleteTeamPlayer(TDM& dm, TTeamPlayer* member) {
  TTeamTablesState& state = StateOf(dm);
  std::erase(state.Held, member);
  const auto written = state.Written.find(member);
  const std::pair<int32_t, int32_t> key = written != state.Written.end()
                                              ? written->second
                                              : std::pair{IdOf(member->Team()), IdOf(member->Player())};
  if (written != state.Written.end())
    state.Written.erase(written);
  if (key.first <= 0 || key.second <= 0)
    return;
  try {
    DeleteMembershipRow(dm, key);
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}

// ---- the held rows ------------------------------------------------------------------------------------

// Writes the held items that are ready now, drops those the model no longer has, and keeps the
// others waiting. `held` is taken whole first: a write may hold something anew.
template <class T, class Collection, class Ready, class Write>
void WriteHeld(std::vector<T*>& held, const Collection* collection, Ready ready, Write write) {
  std::vector<T*> waiting = std::move(held);
  held.clear();
  for (T* item : waiting) {
    if (!collection || !StillThere(*collection, item))
      continue;
    if (ready(item))
      write(item);
    else
      held.push_back(item);
  }
}

// The memberships whose team and player have rows now. Only the model the storage is
// connected to holds them; a call from another (one read earlier from the same file) may
// outlive that model, so the held rows are not touched then.
void WriteHeldTeamPlayers(TDM& dm, TTournament& caller) {
  TTeamTablesState& state = StateOf(dm);
  if (state.Tournament != &caller)
    return;
  WriteHeld(state.Held, &caller.TeamPlayers(), HasRows,
            [&dm](TTeamPlayer* member) { WriteMembership(dm, member); });
}

// The rubbers whose tie has a row now.
void WriteHeldSubMatches(TDM& dm, TTournament& caller) {
  TTeamTablesState& state = StateOf(dm);
  if (state.Tournament != &caller)
    return;
  WriteHeld(state.HeldRubbers, &caller.SubMatches(), TieHasRow,
            [&dm](TSubMatch* rubber) { SaveItem(dm, "submatch", SubMatchFields(), rubber); });
}

// ---- teams ----------------------------------------------------------------------------------------------

void SaveTeam(TDM& dm, TTournament& tournament, TPlayer* team) {
  SaveTeamRecord(dm, team);
  WriteHeldTeamPlayers(dm, tournament);
}

void DeleteTeam(TDM& dm, TPlayer* team) {
  DeletePlayerRecord(dm, team);
}

// A person, else a team: both kinds share the player table's ids.
TPlayer* PlayerOrTeam(const TTournament& tournament, int32_t id) {
  if (id <= 0)
    return nullptr;
  if (TPlayer* player = tournament.Players().ItemByID(id))
    return player;
  return tournament.Teams().ItemByID(id);
}

// The column indexes of a query, found once by name.
class TColumns {
 public:
  explicit TColumns(SQLite::Statement& query) {
    for (int i = 0; i < query.getColumnCount(); ++i)
      FIndexes.insert(QString::fromUtf8(query.getColumnName(i)).toLower(), i);
  }
  // -1 for a column the file lacks (it reads as NULL).
  int operator[](const char* name) const { return FIndexes.value(QString::fromLatin1(name), -1); }

 private:
  QHash<QString, int> FIndexes;
};

int32_t IntAt(SQLite::Statement& query, int index) {
  if (index < 0 || query.isColumnNull(index))
    return 0;
  return query.getColumn(index).getInt();
}

double FloatAt(SQLite::Statement& query, int index) {
  if (index < 0 || query.isColumnNull(index))
    return 0.0;
  return query.getColumn(index).getDouble();
}

QString TextAt(SQLite::Statement& query, int index) {
  if (index < 0 || query.isColumnNull(index))
    return {};
  return QString::fromUtf8(query.getColumn(index).getText());
}

// Runs `read` for every row of the query, a database failure raised as such. The rows are
// read as they come: these loaders never write while they read.
template <class Read>
void ReadRows(TDM& dm, const char* sql, Read read) {
  try {
    TSectionProgress progress(dm, SectionRowCount(dm, sql));
    SQLite::Statement query(dm.Connection(), sql);
    const TColumns columns(query);
    for (int32_t row = 1; query.executeStep(); ++row) {
      progress.Reached(row);
      read(query, columns);
    }
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}
}  // namespace

// ---- public
// --------------------------------------------------------------------------------------------------

std::vector<const char*> SubMatchColumns() {
  return FieldNames(SubMatchFields());
}

std::vector<const char*> EventSubMatchColumns() {
  return FieldNames(EventSubMatchFields());
}

void WriteHeldRows(TDM& dm, TTournament& tournament) {
  WriteHeldTeamPlayers(dm, tournament);
  WriteHeldSubMatches(dm, tournament);
}

void BatchSaveTeams(TDM& dm, TKorvelTransaction& transaction) {
  // Teams are few: each through the single save, inside the commit's savepoint.
  for (TPlayer* team : transaction.TeamListSave)
    SaveTeamRecord(dm, team);
}

void BatchSaveSubMatches(TDM& dm, TKorvelTransaction& transaction) {
  std::vector<TSubMatch*> now;
  std::vector<TSubMatch*>& held = StateOf(dm).HeldRubbers;
  for (TSubMatch* rubber : transaction.SubMatchListSave)
    if (TieHasRow(rubber))
      now.push_back(rubber);
    else if (std::find(held.begin(), held.end(), rubber) == held.end())
      held.push_back(rubber);  // its tie is in this commit's match queue, written later
  static const std::vector<const char*> columns = FieldNames(SubMatchFields());
  BatchSaveFields(dm, dm.BulkCommit(), "submatch", SubMatchFields(), columns, now);
}

void BatchSaveEventSubMatches(TDM& dm, TKorvelTransaction& transaction) {
  static const std::vector<const char*> columns = FieldNames(EventSubMatchFields());
  BatchSaveFields(dm, dm.BulkCommit(), "eventsubmatch", EventSubMatchFields(), columns,
                  transaction.EventSubMatchListSave);
}

void ConnectTeamTables(TDM& dm, TTournament& tournament) {
  TDM* m = &dm;
  TTournament* t = &tournament;  // the model owns these hooks, so it outlives them
  TTeamTablesState& state = StateOf(dm);
  // What was held or written for another model means nothing for this one.
  if (state.Tournament != &tournament) {
    state = TTeamTablesState();
    state.Tournament = &tournament;
  }
  tournament.OnSaveTeam = [m, t](TPlayer* team) { SaveTeam(*m, *t, team); };
  tournament.OnDeleteTeam = [m](TPlayer* team) { DeleteTeam(*m, team); };
  tournament.OnSaveTeamPlayer = [m](TTeamPlayer* member) { SaveTeamPlayer(*m, member); };
  tournament.OnDeleteTeamPlayer = [m](TTeamPlayer* member) { DeleteTeamPlayer(*m, member); };
  tournament.OnSaveSubMatch = [m](TSubMatch* rubber) { SaveSubMatch(*m, rubber); };
  tournament.OnDeleteSubMatch = [m](TSubMatch* rubber) { DeleteSubMatch(*m, rubber); };
  tournament.OnSaveEventSubMatch = [m](TEventSubMatch* definition) {
    SaveItem(*m, "eventsubmatch", EventSubMatchFields(), definition);
  };
  tournament.OnDeleteEventSubMatch = [m](TEventSubMatch* definition) {
    DeleteRow(*m, "eventsubmatch", definition);
  };
  // A person's or a tie's first row may be what a held membership or rubber waits for.
  if (auto savePlayer = tournament.OnSavePlayer)
    tournament.OnSavePlayer = [m, t, savePlayer](TPlayer* player) {
      savePlayer(player);
      WriteHeldTeamPlayers(*m, *t);
    };
  if (auto saveMatch = tournament.OnSaveMatch)
    tournament.OnSaveMatch = [m, t, saveMatch](TMatch* match) {
      saveMatch(match);
      WriteHeldSubMatches(*m, *t);
    };

  TBulkCommit& commit = dm.BulkCommit();
  commit.SetWriter(TBulkQueue::TeamListSave, [m](TKorvelTransaction& t) { BatchSaveTeams(*m, t); });
  commit.SetWriter(TBulkQueue::SubMatchListSave, [m](TKorvelTransaction& t) { BatchSaveSubMatches(*m, t); });
  commit.SetWriter(TBulkQueue::EventSubMatchListSave,
                   [m](TKorvelTransaction& t) { BatchSaveEventSubMatches(*m, t); });
  commit.SetAfterQueues(
      [m](TTournament& committed) {
        TTeamTablesState& s = StateOf(*m);
        s.HeldBefore = s.Held;
        s.WrittenBefore = s.Written;
        s.HeldRubbersBefore = s.HeldRubbers;
        WriteHeldRows(*m, committed);
      },
      [m] {
        // The rows written after the queues were taken back with the commit.
        TTeamTablesState& s = StateOf(*m);
        s.Held = std::move(s.HeldBefore);
        s.Written = std::move(s.WrittenBefore);
        s.HeldRubbers = std::move(s.HeldRubbersBefore);
      });
}

// ---- loading
// --------------------------------------------------------------------------------------------------

void LoadEventSubMatches(TDM& dm, TTournament& tournament) {
  ReadRows(dm, "SELECT * FROM [eventsubmatch] ORDER BY [id]", [&](SQLite::Statement& q, const TColumns& c) {
    TEventSubMatch* definition = tournament.EventSubMatches().Add();
    definition->SetID(IntAt(q, c["id"]));
    definition->SetEvent(ById(tournament.Events(), IntAt(q, c["event"])));
    definition->MatchType = IntAt(q, c["matchtype"]);
    definition->MatchTypeNo = IntAt(q, c["matchtypeno"]);
    definition->matchOrder = IntAt(q, c["matchorder"]);
  });
}

void LoadTeamPlayers(TDM& dm, TTournament& tournament) {
  TTeamTablesState& state = StateOf(dm);
  state.Held.clear();
  state.Written.clear();
  ReadRows(dm, "SELECT * FROM [teamplayer] ORDER BY [team], [player]",
           [&](SQLite::Statement& q, const TColumns& c) {
             const int32_t teamId = IntAt(q, c["team"]);
             const int32_t playerId = IntAt(q, c["player"]);
             TPlayer* team = ById(tournament.Teams(), teamId);
             TPlayer* player = PlayerOrTeam(tournament, playerId);
             // A membership of a team or player that is gone stays in the file, unread.
             if (!team || !player)
               return;
             TTeamPlayer* member = tournament.TeamPlayers().Add();
             // The team first, then the player, as a line-up makes them.
             member->SetTeam(team);
             member->SetPlayer(player);
             member->SetRole(IntAt(q, c["role"]));
             member->PlayerOrder = IntAt(q, c["playerorder"]);
             member->WithDrawn = IntAt(q, c["withdrawn"]) != 0;
             member->WithDrawalDate = FloatAt(q, c["withdrawaldate"]);
             member->WithDrawalReason = IntAt(q, c["withdrawalreason"]);
             member->WithDrawalNote = TextAt(q, c["withdrawalnote"]);
             member->WithDrawalReplacedByPlayer =
                 PlayerOrTeam(tournament, IntAt(q, c["withdrawalreplacedbyplayer"]));
             state.Written[member] = {teamId, playerId};
           });
}

void LoadSubMatches(TDM& dm, TTournament& tournament) {
  StateOf(dm).HeldRubbers.clear();
  ReadRows(dm, "SELECT * FROM [submatch] ORDER BY [id]", [&](SQLite::Statement& q, const TColumns& c) {
    TMatch* tie = ById(tournament.Matches(), IntAt(q, c["match"]));
    // A rubber of a tie that is gone stays in the file, unread: nothing is lost by opening.
    if (!tie)
      return;
    TSubMatch* rubber = tournament.SubMatches().Add();
    rubber->SetID(IntAt(q, c["id"]));
    rubber->SetMatch(tie);
    rubber->Code = TextAt(q, c["code"]);
    for (int32_t slot = 0; slot < 6; ++slot)
      rubber->SetPlayerSlotAsStored(slot, PlayerOrTeam(tournament, IntAt(q, c[PlayerSlotColumns[slot]])));
    rubber->MatchType = IntAt(q, c["matchtype"]);
    rubber->MatchTypeNo = IntAt(q, c["matchtypeno"]);
    rubber->MatchOrder = IntAt(q, c["matchorder"]);
    rubber->Winner = IntAt(q, c["winner"]);
    rubber->ScoreStatus = IntAt(q, c["scorestatus"]);
    rubber->Walkover = IntAt(q, c["walkover"]) != 0;
    rubber->Retired = IntAt(q, c["retired"]) != 0;
    rubber->StartTime = FloatAt(q, c["starttime"]);
    rubber->EndTime = FloatAt(q, c["endtime"]);
    rubber->ResultEntered = FloatAt(q, c["resultentered"]);
    rubber->Duration = IntAt(q, c["duration"]);
    rubber->Shuttles = IntAt(q, c["shuttles"]);
    rubber->SetCourt(ById(tournament.Courts(), IntAt(q, c["court"])));
    rubber->SetOfficial1(ById(tournament.Officials(), IntAt(q, c["official1"])));
    rubber->SetOfficial2(ById(tournament.Officials(), IntAt(q, c["official2"])));
    rubber->ScoringFormat = ById(tournament.ScoringFormats(), IntAt(q, c["scoringformat"]));
    rubber->ScoreSheetPrinted = IntAt(q, c["scoresheetprinted"]) != 0;
    // Set directly: the setters report a status change, which a stored value is not.
    rubber->SetLivescoreAsStored(IntAt(q, c["livescore"]));
    rubber->SetVideoStreamingAsStored(IntAt(q, c["videostreaming"]));
    rubber->ResultOverride = IntAt(q, c["resultoverride"]);
    rubber->Team1BonusMatch = IntAt(q, c["team1bonusmatch"]) != 0;
    rubber->Team2BonusMatch = IntAt(q, c["team2bonusmatch"]) != 0;
    for (int32_t s = 1; s <= 7; ++s)
      for (int32_t v = 1; v <= 3; ++v) {
        const int index = c[ScoreColumn(s, v)];
        // A tie-break never stored means none.
        rubber->SetScores(s, v, index >= 0 && !q.isColumnNull(index) ? IntAt(q, index) : (v == 3 ? -1 : 0));
      }
  });
  // Ties keep their rubbers in play order, as making and ordering them leaves them: the tie's
  // score reads positions in that list.
  for (TMatch* tie : tournament.Matches())
    if (tie->SubMatches().Count() > 1)
      tie->SubMatches().SortPlayOrder();
}
