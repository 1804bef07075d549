// A 40-court, 15-round order of play of a generated tournament printed as a grid to PDF,
// beside a plain list report of the same page count in the same run: the ratio is the figure.
#include "bench/plainreport.h"
#include "controls/korvelorderofplay.h"
#include "foundation/datetime.h"
#include "foundation/gui/displaylist.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/court.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "reports/oopsection.h"
#include "reports/qroop.h"
#include "reports/reportpdf.h"
#include "tests/support/largetournament.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {
constexpr int kCourts = 40;
constexpr int kRounds = 15;

struct TOOPPrintRun {
  TTournament T;
  std::unique_ptr<TLargeTournament> Big;
  TOrderOfPlay* OOP = nullptr;

  TOOPPrintRun() {
    Big = std::make_unique<TLargeTournament>(
        T, TLargeTournament::TOptions{.Events = 40, .DrawSize = 32, .Seed = 11});
    TTournamentDay* day = T.TournamentDays().Add();
    day->Date = EncodeDate(2026, 7, 4);
    OOP = T.OrderOfPlays().Add();
    OOP->TournamentDay = day;
    OOP->NumRounds = kRounds;
    // Cells are keyed by court ids below 1000.
    for (int i = 1; i <= kCourts; ++i) {
      TCourt* court = T.Courts().Add();
      court->Name = QStringLiteral("Court %1").arg(i);
      court->SetID(i);
      OOP->Courts().Add(court);
    }
    int placed = 0;
    const int cells = OOP->Courts().Count() * kRounds;
    for (TMatch* match : T.Matches()) {
      if (placed >= cells)
        break;
      if (!match->IsMatch() || match->OrderOfPlayItems().Count() > 0)
        continue;
      TOrderOfPlayItem* cell = T.OrderOfPlayItems().Add();
      cell->SetOrderOfPlay(OOP);
      cell->SetCourtRound(OOP->Courts()[placed % OOP->Courts().Count()], placed / OOP->Courts().Count() + 1);
      cell->SetMatch(match);
      ++placed;
    }
    for (TCourt* court : OOP->Courts())
      OOP->PrintCourts().Add(court);
  }

  int Print(const QString& file) {
    TKorvelOrderOfPlay view(T);
    view.SetOrderOfPlay(OOP);
    const TOOPSectionList sections = CutOOPSections(OOP->PrintCourts().Count(), OOP->NumRounds,
                                                   OOP->MaxCourtsPerPage, OOP->MaxRoundsPerPage, &view);
    TqrOOP report;
    report.Init(&sections);
    OOP->IsPrinting = true;
    const TDisplayList pages = report.Prepare(TReportTarget::Pdf);
    OOP->IsPrinting = false;
    SaveDisplayListPdf(pages, file);
    return pages.PageCount();
  }
};

void BM_OrderOfPlayGridToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  TOOPPrintRun run;
  int pages = 0, plainPages = 0, rows = 0;
  double grid = 0, plain = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    pages = run.Print(dir.filePath("oop.pdf"));
    grid = timer.nsecsElapsed() / 1e9;
    if (rows == 0) {
      rows = 10;
      while (PlainReport(rows, dir.filePath("probe.pdf")) < pages)
        rows += 10;
    }
    timer.restart();
    plainPages = PlainReport(rows, dir.filePath("plain.pdf"));
    plain = timer.nsecsElapsed() / 1e9;
  }
  state.counters["pages"] = pages;
  state.counters["plain_pages"] = plainPages;
  state.counters["grid_s"] = grid;
  state.counters["plain_s"] = plain;
  state.counters["ratio_to_plain"] = plain > 0 ? grid / plain : 0;
}
BENCHMARK(BM_OrderOfPlayGridToPdf)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Program().Edition = edJX;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
