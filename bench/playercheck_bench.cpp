// The player check of about 3,000 players, many sharing a member id in another case, beside one
// plain pass that reads the same fields of the same players; and 3,000 address labels laid out
// on a sheet of three columns and written to PDF, beside the sample list report of the same
// number of pages. Both figures are printed as ratios of the same run.
#include "bench/ratioreporter.h"
#include "foundation/labeldata.h"
#include "foundation/programcontext.h"
#include "foundation/textcompare.h"
#include "model/information/playercheck.h"
#include "model/kernel/alltournamentkinds.h"
#include "reports/lists/playercheckform.h"
#include "reports/lists/qrlabels.h"
#include "reports/engine/reportpdf.h"
#include "bench/plainreport.h"
#include "tests/reports/engine/samplereport.h"
#include "tests/support/largetournament.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/scripteduserinterface.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {
// 94 events of 32 lines: about 3,000 players, every player's record filled in and every
// third one's member id shared with the player before it in another case.
struct TBenchPlayers {
  TTournament Tournament;
  TLargeTournament Generator{Tournament, {.Events = 94, .DrawSize = 32, .Seed = 5}};
  TPlayerList Players;
  TPrintLabels Labels;
  TLabelData Sheet;

  TBenchPlayers() {
    int i = 0;
    for (TPlayer* player : Tournament.Players()) {
      player->Address = QStringLiteral("%1 Main Street").arg(i);
      player->PostalCode = QStringLiteral("%1 AB").arg(1000 + i % 9000);
      player->City = QStringLiteral("Springfield");
      player->Mobile = QStringLiteral("06%1").arg(i, 8, 10, QLatin1Char('0'));
      player->Email = QStringLiteral("player%1@example.org").arg(i);
      player->MemberID = i % 3 == 2 ? QStringLiteral("ab%1").arg(i - 1) : QStringLiteral("AB%1").arg(i);
      player->DateOfBirth = 30000 + i;
      Players.Add(player);
      ++i;
    }
    Players.SortName();
    for (const TPlayer* player : Players)
      Labels.Add()->Caption = player->AsLabel();
    Sheet.NrHorzLabels = 3;
    Sheet.LabelHeightMM = 30;
    Sheet.MarginTopMM = Sheet.MarginBottomMM = 12;
    Sheet.MarginLeftMM = Sheet.MarginRightMM = 5;
    Sheet.SpaceBetweenLabelsHorzMM = 2;
  }
};

TBenchPlayers& Bench() {
  static TBenchPlayers bench;
  return bench;
}

void BM_PlayerCheck(benchmark::State& state) {
  TScriptedUserInterface ui;
  QTemporaryDir dir;
  TPdfReportRunner runner(dir.path());
  TPlayerCheckForm form(Bench().Tournament,
                        {[](const QString&, int32_t value) { return value; }, [](const QString&, int32_t) {}},
                        runner, ui);
  form.Load();
  for (auto _ : state) {
    form.DoCheck();
    benchmark::DoNotOptimize(Bench().Tournament.PlayerCheckList().Count());
  }
  state.counters["players"] = Bench().Players.Count();
  state.counters["findings"] = Bench().Tournament.PlayerCheckList().Count();
}
BENCHMARK(BM_PlayerCheck)->Unit(benchmark::kMillisecond);

// The baseline: the players sorted and each checked field read and trimmed once.
void BM_PlainPassOverFields(benchmark::State& state) {
  for (auto _ : state) {
    TPlayerList players;
    for (TPlayer* player : Bench().Tournament.Players())
      players.Add(player);
    players.SortName();
    int64_t filled = 0;
    for (const TPlayer* p : players) {
      for (const QString* field : {&p->Address, &p->PostalCode, &p->City, &p->PhoneHome, &p->PhoneOffice,
                                   &p->Mobile, &p->MemberID, &p->Email})
        filled += !TrimControl(*field).isEmpty();
      filled += p->Entries().Count() + (p->Club() != nullptr) + p->Gender + (p->DateOfBirth > 0);
    }
    benchmark::DoNotOptimize(filled);
  }
}
BENCHMARK(BM_PlainPassOverFields)->Unit(benchmark::kMillisecond);

int LabelPages() {
  TqrLabels report;
  report.ApplyLabelSheet(Bench().Sheet);
  report.Init(&Bench().Labels);
  return report.Prepare(TReportTarget::Pdf).PageCount();
}

void BM_AddressLabelsToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  int pages = 0;
  for (auto _ : state) {
    TqrLabels report;
    report.ApplyLabelSheet(Bench().Sheet);
    report.Init(&Bench().Labels);
    TDisplayList list = report.Prepare(TReportTarget::Pdf);
    SaveDisplayListPdf(list, dir.filePath("labels.pdf"));
    pages = list.PageCount();
  }
  state.counters["labels"] = Bench().Labels.Count();
  state.counters["pages"] = pages;
}
BENCHMARK(BM_AddressLabelsToPdf)->Unit(benchmark::kMillisecond);

void BM_SampleReportSamePages(benchmark::State& state) {
  QTemporaryDir dir;
  static const int rows = PlainReportRowsForPages(LabelPages());
  TSampleReport report(PlainReportRows(rows));
  report.KeepGroupsTogether = false;
  int pages = 0;
  for (auto _ : state) {
    TDisplayList list = report.Prepare(TReportTarget::Pdf);
    SaveDisplayListPdf(list, dir.filePath("sample.pdf"));
    pages = list.PageCount();
  }
  state.counters["rows"] = rows;
  state.counters["pages"] = pages;
}
BENCHMARK(BM_SampleReportSamePages)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Program().ProductTitle = QStringLiteral("Palvento");
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("player check / plain pass over the fields", "BM_PlayerCheck",
                      "BM_PlainPassOverFields");
  reporter.PrintRatio("address labels / sample report of the same pages", "BM_AddressLabelsToPdf",
                      "BM_SampleReportSamePages");
  benchmark::Shutdown();
  return 0;
}
