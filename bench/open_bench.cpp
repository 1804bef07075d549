// Opening a tournament file of about 15,000 and 30,000 match positions (every draw kind of the
// large-tournament generator, entries placed, some results, and rows of every other table the
// opening reads: venue, days and time slots, levels and ratings, money, messages, orders of
// play, officials, files), beside reading the same rows with plain SQLite statements in the
// same run. The timed opening is the whole load, tail included:
// match classification, sorting of draws and stages, display order and event status.
#include "foundation/secretstore.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/dm.h"
#include "storage/leveltables.h"
#include "storage/settings.h"
#include "storage/tournamentdaytables.h"
#include "tests/support/everykind.h"
#include "tests/support/largetournament.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QUuid>

#include <map>
#include <memory>

namespace {
// Loads the file, gives it one or more objects of every other kind and saves them, in one
// transaction: set-up, not timed.
void AddEveryOtherKind(const QString& fileName) {
  TMemorySecretStore secrets;
  TDM dm(&secrets);
  dm.Open(fileName);
  TTournament t;
  dm.ConnectDB(t);
  if (dm.LoadTournament(t) != 0)
    throw std::runtime_error("the generated file does not open");
  dm.Connection().exec("BEGIN");
  TLocation* park = t.Locations().Add();
  park->Name = QStringLiteral("Park");
  park->Save();
  for (int32_t i = 0; i < 12; ++i) {
    TCourt* court = t.Courts().Add();
    court->Name = QString::number(i + 1);
    court->SetLocation(park);
    court->SortOrder = i;
    court->Save();
  }
  AddEveryKind(t, 11);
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
  dm.Connection().exec("COMMIT");
}

int32_t IdOf(const TEntity* e) {
  return e ? e->ID() : 0;
}
int32_t Plan(const TMatch* m) {
  return m ? m->Planning() : 0;
}

void BindOrNull(SQLite::Statement& s, const char* name, int32_t id) {
  if (id > 0)
    s.bind(name, id);
  else
    s.bind(name);
}

// A tournament file written row by row from a generated tournament, ids as generated; then
// the other kinds are added to the loaded tournament and written through the storage.
struct TFile {
  QTemporaryDir Dir;
  QString Name;
  int32_t Positions = 0;
};

std::unique_ptr<TFile> MakeFile(int32_t positions) {
  auto file = std::make_unique<TFile>();
  file->Name = file->Dir.filePath(QStringLiteral("open.jx"));
  TDM::CreateFile(file->Name);
  TTournament t;
  TLargeTournament big(t,
                       {.Events = 4, .DrawSize = 32, .Seed = 11, .ResultPercent = 40, .PlannedPercent = 0});
  while (big.MatchPositions() < positions)
    big.AddEvents(2);
  file->Positions = big.MatchPositions();

  SQLite::Database db(file->Name.toStdString(), SQLite::OPEN_READWRITE);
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
  AddEveryOtherKind(file->Name);
  return file;
}

// One file per size for the whole run, opened once before timing so that what the first
// opening repairs is in the file already.
TFile& File(int32_t positions) {
  static std::map<int32_t, std::unique_ptr<TFile>> files;
  auto& file = files[positions];
  if (!file) {
    file = MakeFile(positions);
    TMemorySecretStore secrets;
    TDM dm(&secrets);
    dm.Open(file->Name);
    TTournament tournament;
    dm.ConnectDB(tournament);
    if (dm.LoadTournament(tournament) != 0)
      throw std::runtime_error("the generated file does not open");
  }
  return *file;
}

void BM_OpenTournament(benchmark::State& state) {
  TFile& file = File(int32_t(state.range(0)));
  TMemorySecretStore secrets;
  for (auto _ : state) {
    state.PauseTiming();
    auto tournament = std::make_unique<TTournament>();
    TDM dm(&secrets);
    dm.Open(file.Name);
    dm.ConnectDB(*tournament);
    state.ResumeTiming();
    const int32_t result = dm.LoadTournament(*tournament);
    state.PauseTiming();
    if (result != 0 || tournament->Matches().Count() != file.Positions)
      state.SkipWithError("the file did not load");
    dm.Close();
    tournament.reset();
    state.ResumeTiming();
  }
  state.counters["positions"] = file.Positions;
  state.SetItemsProcessed(state.iterations() * file.Positions);
}

// Every row of the tables the opening reads rows from, every column fetched by its type (the
// attached files' bytes are read on demand, so their table is not among them; the opening
// reads the print settings of every draw view, which have no rows here).
void BM_PlainSqliteRead(benchmark::State& state) {
  TFile& file = File(int32_t(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    SQLite::Database db(file.Name.toStdString(), SQLite::OPEN_READONLY);
    state.ResumeTiming();
    int64_t sum = 0;
    for (const char* table : {"event",
                              "stage",
                              "player",
                              "entry",
                              "draw",
                              "playermatch",
                              "location",
                              "courttype",
                              "court",
                              "availability",
                              "tournamentday",
                              "tournamenttime",
                              "district",
                              "club",
                              "playerlevel",
                              "paraclass",
                              "Official",
                              "OfficialFunction",
                              "matchofficial",
                              "playerlevelentry",
                              "playerratingentry",
                              "rankingcategory",
                              "rankingentry",
                              "playerzrp",
                              "playerutr",
                              "ratingsection",
                              "entryformitem",
                              "playerentryformitem",
                              "payment",
                              "income",
                              "playerprizemoney",
                              "codeviolation",
                              "message",
                              "messagematch",
                              "matchwarning",
                              "notes",
                              "orderofplay",
                              "orderofplaycourt",
                              "orderofplayitem",
                              "tournamentschedule",
                              "tournamentinformation",
                              "mailtemplate",
                              "league",
                              "leaguescoringformat",
                              "leaguescoringformatitem",
                              "fixture",
                              "printsettings"}) {
      SQLite::Statement query(db, std::string("SELECT * FROM ") + table + " ORDER BY id");
      const int columns = query.getColumnCount();
      while (query.executeStep())
        for (int i = 0; i < columns; ++i) {
          const SQLite::Column column = query.getColumn(i);
          if (column.isText())
            sum += int64_t(column.getString().size());
          else if (column.isFloat())
            sum += int64_t(column.getDouble());
          else
            sum += column.getInt64();
        }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["positions"] = file.Positions;
  state.SetItemsProcessed(state.iterations() * file.Positions);
}

BENCHMARK(BM_OpenTournament)->Arg(15000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSqliteRead)->Arg(15000)->Arg(30000)->Unit(benchmark::kMillisecond);
}  // namespace
