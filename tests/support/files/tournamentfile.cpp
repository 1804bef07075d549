#include "tests/support/files/tournamentfile.h"

#include "foundation/secretstore.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "storage/dm.h"
#include "storage/leveltables.h"
#include "storage/settings.h"
#include "storage/tournamentdaytables.h"
#include "tests/support/everykind.h"
#include "tests/support/largetournament.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <QUuid>

#include <stdexcept>

namespace {
int32_t IdOf(const TEntity* e) {
  return e ? e->ID() : 0;
}
int32_t Plan(const TMatch* m) {
  return m ? m->Planning() : 0;
}

template <class Collection>
void SaveAll(const Collection& collection) {
  for (auto* item : collection)
    item->Save();
}

template <class Collection>
void ForgetIds(const Collection& collection) {
  for (auto* item : collection)
    item->SetID(0);
}

void BindOrNull(SQLite::Statement& s, const char* name, int32_t id) {
  if (id > 0)
    s.bind(name, id);
  else
    s.bind(name);
}
}  // namespace

void WriteTournamentRows(const QString& fileName, const TTournament& t) {
  SQLite::Database db(fileName.toStdString(), SQLite::OPEN_READWRITE);
  SQLite::Transaction transaction(db);
  SQLite::Statement event(db, "INSERT INTO event (id, name) VALUES (@id, @name)");
  for (TEvent* e : t.Events()) {
    event.bind("@id", e->ID());
    event.bind("@name", e->Name.toStdString());
    event.exec();
    event.reset();
  }
  SQLite::Statement stage(
      db,
      "INSERT INTO stage (id, name, stagetype, event, displayorder) VALUES (@id, 'Main Draw', "
      "@type, @event, 1)");
  for (TStage* s : t.Stages()) {
    stage.bind("@id", s->ID());
    stage.bind("@type", s->StageType);
    stage.bind("@event", IdOf(s->Event()));
    stage.exec();
    stage.reset();
  }
  SQLite::Statement player(db, "INSERT INTO player (id, firstname, name) VALUES (@id, @first, @last)");
  for (TPlayer* p : t.Players()) {
    player.bind("@id", p->ID());
    player.bind("@first", p->FirstName.toStdString());
    player.bind("@last", p->LastName.toStdString());
    player.exec();
    player.reset();
  }
  SQLite::Statement entry(
      db, "INSERT INTO entry (id, event, player1, entrylist) VALUES (@id, @event, @player1, 1)");
  for (TEntry* e : t.Entries()) {
    entry.bind("@id", e->ID());
    entry.bind("@event", IdOf(e->Event()));
    entry.bind("@player1", IdOf(e->Player1()));
    entry.exec();
    entry.reset();
  }
  SQLite::Statement draw(db,
                         "INSERT INTO draw (id, name, drawtype, drawsize, consolation, event, stage) VALUES "
                         "(@id, @name, @type, @size, @consolation, @event, @stage)");
  for (TDraw* d : t.Draws()) {
    draw.bind("@id", d->ID());
    draw.bind("@name", d->Name.toStdString());
    draw.bind("@type", d->DrawType);
    draw.bind("@size", d->DrawSize);
    draw.bind("@consolation", d->Consolation);
    draw.bind("@event", IdOf(d->Event()));
    draw.bind("@stage", IdOf(d->Stage()));
    draw.exec();
    draw.reset();
  }
  SQLite::Statement match(
      db,
      "INSERT INTO playermatch (id, code, planning, winner, entry, van1, van2, wn, vn, draw, "
      "team1set1, team2set1, team1set2, team2set2, matchnr, roundnr, event) VALUES (@id, @code, "
      "@planning, @winner, @entry, @van1, @van2, @wn, @vn, @draw, @a1, @b1, @a2, @b2, @matchnr, "
      "@roundnr, @event)");
  for (TMatch* m : t.Matches()) {
    match.bind("@id", m->ID());
    match.bind("@code", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString());
    match.bind("@planning", m->Planning());
    match.bind("@winner", m->Winner());
    BindOrNull(match, "@entry", IdOf(m->Entry()));
    match.bind("@van1", Plan(m->Source1()));
    match.bind("@van2", Plan(m->Source2()));
    match.bind("@wn", Plan(m->WinnerTo()));
    match.bind("@vn", Plan(m->LoserTo()));
    match.bind("@draw", IdOf(m->Draw()));
    match.bind("@a1", m->GetScores(1, 1));
    match.bind("@b1", m->GetScores(1, 2));
    match.bind("@a2", m->GetScores(2, 1));
    match.bind("@b2", m->GetScores(2, 2));
    match.bind("@matchnr", m->matchNr);
    match.bind("@roundnr", m->RoundNr);
    match.bind("@event", IdOf(m->Draw() ? m->Draw()->Event() : nullptr));
    match.exec();
    match.reset();
  }
  transaction.commit();
}

int32_t WriteLargeTournamentFile(const QString& fileName, int32_t positions, uint32_t seed) {
  TDM::CreateFile(fileName);
  TTournament t;
  TLargeTournament big(t,
                       {.Events = 4, .DrawSize = 32, .Seed = seed, .ResultPercent = 40, .PlannedPercent = 0});
  while (big.MatchPositions() < positions)
    big.AddEvents(2);
  WriteTournamentRows(fileName, t);
  return big.MatchPositions();
}

int32_t WriteOpenedLargeTournamentFile(const QString& fileName, int32_t positions, uint32_t seed) {
  const int32_t written = WriteLargeTournamentFile(fileName, positions, seed);
  TMemorySecretStore secrets;
  TDM dm(&secrets);
  dm.Open(fileName);
  TTournament tournament;
  dm.ConnectDB(tournament);
  if (dm.LoadTournament(tournament) != 0)
    throw std::runtime_error("the generated file does not open");
  return written;
}

void ForgetStoredIds(TTournament& t) {
  ForgetIds(t.Leagues());
  ForgetIds(t.Events());
  ForgetIds(t.Stages());
  ForgetIds(t.Players());
  ForgetIds(t.Teams());
  ForgetIds(t.Entries());
  ForgetIds(t.Draws());
  ForgetIds(t.Matches());
  ForgetIds(t.EventSubMatches());
  ForgetIds(t.SubMatches());
  for (TMatch* match : t.Matches())
    match->StoreDrawInfo = true;
}

int32_t WriteTeamLeagueFile(const QString& fileName, int32_t rubbers, uint32_t seed) {
  TDM::CreateFile(fileName);
  TTournament t;
  TLargeTournament::TOptions options{.Events = 0, .Seed = seed, .ResultPercent = 70, .PlannedPercent = 0};
  options.Courts = 0;
  options.TeamsPerLeague = 10;
  TLargeTournament big(t, options);
  while (t.SubMatches().Count() < rubbers)
    big.AddTeamLeagues(1);
  ForgetStoredIds(t);

  TMemorySecretStore secrets;
  TDM dm(&secrets);
  dm.Open(fileName);
  dm.ConnectDB(t);
  dm.InstallTransactionHooks(t);
  // One transaction of the file: each single save would otherwise wait for the disk.
  dm.Connection().exec("BEGIN");
  SaveAll(t.Leagues());
  SaveAll(t.Events());
  SaveAll(t.Stages());
  SaveAll(t.Players());
  SaveAll(t.Teams());
  SaveAll(t.Entries());
  SaveAll(t.Draws());
  SaveAll(t.Matches());
  t.Transaction().BeginTransaction();
  SaveAll(t.EventSubMatches());
  SaveAll(t.TeamPlayers());
  SaveAll(t.SubMatches());
  t.Transaction().Commit();
  dm.Connection().exec("COMMIT");
  return t.SubMatches().Count();
}

void StoreEveryKind(TDM& dm, TTournament& t) {
  for (TOfficialfunction* function : t.OfficialFunctions()) {
    SQLite::Statement insert(dm.Connection(), "INSERT INTO OfficialFunction (name) VALUES (@name)");
    insert.bind("@name", function->Name.toStdString());
    insert.exec();
    function->SetID(int32_t(dm.Connection().getLastInsertRowid()));
  }
  for (TParaClass* para : t.ParaClasses())
    SaveParaClass(dm, para);
  SaveEveryKind(t);
  dm.Settings().SetSettingInteger(QStringLiteral("NrTimes"), t.TournamentDays().NrOfTimesPerDay());
  RebuildTournamentTimes(dm, t);
}
