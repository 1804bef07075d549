// The two searches of the set-up dialogs. Select Player filters 5,000 players on every
// keystroke of a typed name, beside a plain "contains" over the same names, upper-cased once
// beforehand. Insert Official searches a master list of 50,000 officials (a typed last name
// and the whole list), beside a COUNT(*) of the same table. The ratios are the figures to
// watch.
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "model/kernel/alltournamentkinds.h"
#include "setup/selectplayerform.h"
#include "storage/masterlistofficials.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Names built from syllables, some with accents, so that searches find a few percent of them.
QString GeneratedName(uint32_t seed, int syllables) {
  static const char16_t* parts[] = {u"mu", u"ller", u"van", u"ber", u"gé",  u"son", u"ka",  u"rö",  u"der",
                                    u"ma", u"tin",  u"ez",  u"lo",  u"pez", u"ni",  u"kov", u"sch", u"ten"};
  QString name;
  for (int i = 0; i < syllables; ++i) {
    seed = seed * 1103515245u + 12345u;
    name += QString::fromUtf16(parts[(seed >> 16) % std::size(parts)]);
  }
  name[0] = name[0].toUpper();
  return name;
}

// The keystrokes of two names typed one letter after the other.
const QStringList& Keystrokes() {
  static const QStringList strokes{"m", "mu", "mul", "mull", "mulle", "muller",
                                   "b", "be", "ber", "berg", "bergé"};
  return strokes;
}

struct TPlayers {
  TTournament Tournament;
  std::vector<QString> UpperNames;  // the baseline's names, upper-cased once
};

TPlayers& Players() {
  static std::unique_ptr<TPlayers> players;
  if (!players) {
    Program().Edition = edJX;
    players = std::make_unique<TPlayers>();
    for (uint32_t i = 0; i < 5000; ++i) {
      TPlayer* player = players->Tournament.Players().Add();
      player->LastName = GeneratedName(i * 7 + 1, 2 + int(i % 2));
      player->FirstName = GeneratedName(i * 13 + 5, 2);
      player->MemberID = QStringLiteral("NL%1").arg(100000 + i * 37);
      player->CopyToPlayersList();
    }
    for (const TPlayer* player : players->Tournament.Players())
      players->UpperNames.push_back(player->FormatName().toUpper());
  }
  return *players;
}

void BM_PlainContainsPerKeystroke(benchmark::State& state) {
  const TPlayers& p = Players();
  int64_t found = 0;
  for (auto _ : state)
    for (const QString& typed : Keystrokes()) {
      const QString search = typed.toUpper();
      std::vector<const QString*> hits;
      for (const QString& name : p.UpperNames)
        if (name.contains(search))
          hits.push_back(&name);
      found += int64_t(hits.size());
      benchmark::DoNotOptimize(hits.data());
    }
  state.counters["players"] = double(p.UpperNames.size());
  state.counters["keystrokes"] =
      benchmark::Counter(double(Keystrokes().size()), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["found"] = double(found) / double(state.iterations());
}
BENCHMARK(BM_PlainContainsPerKeystroke)->Unit(benchmark::kMicrosecond);

void BM_SelectPlayerFilterPerKeystroke(benchmark::State& state) {
  TPlayers& p = Players();
  TSelectPlayerForm form(p.Tournament);
  int64_t found = 0;
  for (auto _ : state)
    for (const QString& typed : Keystrokes()) {
      form.Name.Text = typed;
      form.ApplyFilter();
      found += int64_t(form.FilteredPlayerList().size());
    }
  state.counters["players"] = double(p.Tournament.Players().Count());
  state.counters["keystrokes"] =
      benchmark::Counter(double(Keystrokes().size()), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["found"] = double(found) / double(state.iterations());
}
BENCHMARK(BM_SelectPlayerFilterPerKeystroke)->Unit(benchmark::kMicrosecond);

// Opening the dialog: sorting the players and normalising every name once.
void BM_SelectPlayerOpen(benchmark::State& state) {
  TPlayers& p = Players();
  for (auto _ : state) {
    TSelectPlayerForm form(p.Tournament);
    benchmark::DoNotOptimize(form.Playerlist().data());
  }
}
BENCHMARK(BM_SelectPlayerOpen)->Unit(benchmark::kMillisecond);

// ---- the master list ------------------------------------------------------------------------

struct TMasterList {
  QTemporaryDir Dir;
  QString FileName;
};

const QString& MasterListFile() {
  static std::unique_ptr<TMasterList> list;
  if (!list) {
    list = std::make_unique<TMasterList>();
    list->FileName = list->Dir.filePath(QStringLiteral("jx.pd"));
    SQLite::Database db(list->FileName.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(
        "CREATE TABLE officials (id INTEGER PRIMARY KEY AUTOINCREMENT, officialid TEXT, name TEXT, firstname "
        "TEXT, "
        "middlename TEXT, gender INTEGER, country TEXT, chairumpirecertification INTEGER, "
        "chiefumpirecertification INTEGER, refereecertification INTEGER, updated REAL)");
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(
        db,
        "INSERT INTO officials (officialid, name, firstname, middlename, gender, country, "
        "chairumpirecertification, chiefumpirecertification, refereecertification) VALUES "
        "(?, ?, ?, '', ?, 'NL', ?, ?, ?)");
    for (uint32_t i = 0; i < 50000; ++i) {
      insert.bind(1, QStringLiteral("OF-%1").arg(200000 + i).toStdString());
      insert.bind(2, GeneratedName(i * 11 + 3, 2 + int(i % 2)).toStdString());
      insert.bind(3, GeneratedName(i * 17 + 7, 2).toStdString());
      insert.bind(4, int(1 + i % 2));
      insert.bind(5, int(i % 7));
      insert.bind(6, int(i % 8));
      insert.bind(7, int(i % 7));
      insert.exec();
      insert.reset();
    }
    transaction.commit();
  }
  return list->FileName;
}

void BM_MasterListCount(benchmark::State& state) {
  SQLite::Database db(MasterListFile().toStdString(), SQLite::OPEN_READONLY);
  SQLite::Statement count(db, "SELECT COUNT(*) FROM officials");
  int64_t rows = 0;
  for (auto _ : state) {
    count.reset();
    count.executeStep();
    rows = count.getColumn(0).getInt64();
  }
  state.counters["rows"] = double(rows);
}
BENCHMARK(BM_MasterListCount)->Unit(benchmark::kMicrosecond);

void BM_MasterListSearch(benchmark::State& state, const QString& typed) {
  TMasterListOfficials master(MasterListFile());
  for (auto _ : state) {
    master.Search(typed);
    // The rows a list shows at once are read as it paints them.
    for (int32_t row = 0; row < 30 && row < master.Count(); ++row)
      benchmark::DoNotOptimize(master.Row(row));
  }
  state.counters["rows"] = master.Count();
}
BENCHMARK_CAPTURE(BM_MasterListSearch, typed_name, QStringLiteral("mul"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MasterListSearch, official_id_part, QStringLiteral("2499"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MasterListSearch, whole_list, QString())->Unit(benchmark::kMicrosecond);

}  // namespace
