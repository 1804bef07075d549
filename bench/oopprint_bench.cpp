// A 40-court, 15-round order of play of a generated tournament printed as a grid to PDF, and
// the court schedules of ten days of a generated 5,000-match tournament, each beside a plain
// list report of the same page count in the same run: the ratio is the figure.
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
#include "model/venue/tournamenttime.h"
#include "reports/engine/reportpdf.h"
#include "reports/orderofplay/oopsection.h"
#include "reports/orderofplay/qrcourtschedule.h"
#include "reports/orderofplay/qroop.h"
#include "tests/support/largetournament.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <functional>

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

// The fewest baseline rows, to ten, that fill the pages as the timed baseline lays them out,
// found by halving (a page holds fewer than a hundred rows).
int RowsForPages(int pages) {
  int low = 1, high = pages * 10;
  while (low < high) {
    const int mid = (low + high) / 2;
    TSampleReport report(PlainReportRows(mid * 10));
    if (report.Prepare(TReportTarget::Pdf).PageCount() >= pages)
      high = mid;
    else
      low = mid + 1;
  }
  return high * 10;
}

// Times one print to PDF beside the plain report of as many pages, and reports both and
// their ratio under the print's own name.
void RunBesidePlain(benchmark::State& state, const char* seconds, const std::function<int(const QString&)>& print) {
  QTemporaryDir dir;
  int pages = 0, plainPages = 0, rows = 0;
  double printed = 0, plain = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    pages = print(dir.filePath("print.pdf"));
    printed = timer.nsecsElapsed() / 1e9;
    if (rows == 0)
      rows = RowsForPages(pages);
    timer.restart();
    plainPages = PlainReport(rows, dir.filePath("plain.pdf"));
    plain = timer.nsecsElapsed() / 1e9;
  }
  state.counters["pages"] = pages;
  state.counters["plain_pages"] = plainPages;
  state.counters[seconds] = printed;
  state.counters["plain_s"] = plain;
  state.counters["ratio_to_plain"] = plain > 0 ? printed / plain : 0;
}

void BM_OrderOfPlayGridToPdf(benchmark::State& state) {
  TOOPPrintRun run;
  RunBesidePlain(state, "grid_s", [&run](const QString& file) { return run.Print(file); });
}
BENCHMARK(BM_OrderOfPlayGridToPdf)->Unit(benchmark::kSecond)->Iterations(1);

constexpr int kScheduleDays = 10;
constexpr int kSlotsPerDay = 13;

// About 5,000 matches spread over ten days of thirteen slots on forty courts.
struct TCourtScheduleRun {
  TTournament T;
  std::unique_ptr<TLargeTournament> Big;

  TCourtScheduleRun() {
    Big = std::make_unique<TLargeTournament>(
        T, TLargeTournament::TOptions{.Events = 87, .DrawSize = 32, .Seed = 17});
    T.TournamentDays().SetNrOfTimesPerDay(kSlotsPerDay);
    for (int d = 0; d < kScheduleDays; ++d) {
      TTournamentDay* day = T.TournamentDays().Add();
      day->Date = EncodeDate(2026, 7, 1) + d;
      for (int s = 0; s < kSlotsPerDay; ++s)
        day->TournamentTimes()[s]->Time = (9 + s) / 24.0;
    }
    for (int i = 1; i <= kCourts; ++i) {
      TCourt* court = T.Courts().Add();
      court->Name = QStringLiteral("Court %1").arg(i);
      court->SetID(i);
    }
    int placed = 0;
    const int perDay = kCourts * kSlotsPerDay;
    for (TMatch* match : T.Matches()) {
      if (!match->IsMatch() || placed >= perDay * kScheduleDays)
        continue;
      const TTournamentDay* day = T.TournamentDays()[placed / perDay];
      match->SetCourt(T.Courts()[placed % kCourts]);
      match->SetPlayTime(day->Date + (9 + placed % perDay / kCourts) / 24.0);
      ++placed;
    }
    T.ClassifyAllMatches();
  }

  // Every day's schedule at 5 courts by 6 rows a page into one PDF; the pages.
  int Print(const QString& file) {
    TDisplayList all;
    for (const TTournamentDay* day : T.TournamentDays()) {
      const TCourtScheduleSectionList sections = BuildCourtScheduleSections(T, *day, 5, 6);
      TqrCourtSchedule2 report(T);
      report.Init(&sections);
      TDisplayList pages = report.Prepare(TReportTarget::Pdf);
      for (TDisplayPage& page : pages.Pages)
        all.Pages.push_back(std::move(page));
    }
    SaveDisplayListPdf(all, file);
    return all.PageCount();
  }
};

void BM_CourtSchedulesToPdf(benchmark::State& state) {
  TCourtScheduleRun run;
  int matches = 0;
  for (const TMatch* match : run.T.Matches())
    matches += match->IsMatch();
  state.counters["matches"] = matches;
  RunBesidePlain(state, "schedule_s", [&run](const QString& file) { return run.Print(file); });
}
BENCHMARK(BM_CourtSchedulesToPdf)->Unit(benchmark::kSecond)->Iterations(1);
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
