// The score sheets of a day of 500 matches laid out and written to PDF, beside the plain
// sample list report of the same number of pages; and the match-card selection refreshed with
// every day ticked, beside one pass of the same filter over all the tournament's matches. Each
// pair runs in the same process; the ratios are printed at the end.
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/venue/tournamentday.h"
#include "reports/forms/matchdayfilter.h"
#include "reports/forms/qrscoresheet.h"
#include "reports/forms/qrtelformulier.h"
#include "reports/engine/reportpdf.h"
#include "reports/forms/selectmatchesform.h"
#include "bench/plainreport.h"
#include "tests/reports/engine/samplereport.h"
#include "tests/support/largetournament.h"
#include "tests/support/scripteduserinterface.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>
#include <map>

namespace {
constexpr int kDayMatches = 500;
constexpr int kDays = 7;
constexpr TDateTime kFirstDay = 46204;

// About 2,500 matches of 80 events planned over a week: 500 on the first day, the rest spread
// over the others, every five minutes on twelve courts.
struct TBenchTournament {
  TTournament Tournament;
  TLargeTournament Generator{Tournament, {.Events = 80, .DrawSize = 32, .Seed = 5, .PlannedPercent = 0}};
  TMatchList Day;

  TBenchTournament() {
    Tournament.SetSport(scoreSheetBadminton);
    for (int i = 0; i < kDays; ++i)
      Tournament.TournamentDays().Add()->Date = kFirstDay + i;
    // Every open match planned once, then the ones the scheduled list takes spread out.
    for (TMatch* match : Tournament.Matches())
      if (match->IsMatch() && !match->Completed())
        match->SetPlayTime(kFirstDay + 0.5);
    Tournament.ClassifyAllMatches();
    TMatchList scheduled;
    scheduled.Data() = Tournament.ScheduledMatches().Data();
    int planned = 0;
    for (TMatch* match : scheduled) {
      const int day = planned < kDayMatches ? 0 : 1 + planned % (kDays - 1);
      match->SetPlayTime(kFirstDay + day + (8 * 60 + (planned % 144) * 5) / MinutesPerDay);
      ++planned;
    }
    Tournament.ClassifyAllMatches();
    Tournament.GetMatchesPerDay(Tournament.TournamentDays()[0], Day);
  }
};

TBenchTournament& Bench() {
  static TBenchTournament bench;
  return bench;
}

int ScoreSheetPages() {
  TqrScoreSheet report(Bench().Tournament);
  report.SetMatchList(&Bench().Day);
  return report.Prepare(TReportTarget::Pdf).PageCount();
}

void BM_ScoreSheetsOfADayToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  int pages = 0;
  for (auto _ : state) {
    TqrScoreSheet report(Bench().Tournament);
    report.SetMatchList(&Bench().Day);
    TDisplayList list = report.Prepare(TReportTarget::Pdf);
    SaveDisplayListPdf(list, dir.filePath(QStringLiteral("sheets.pdf")));
    pages = list.PageCount();
  }
  state.counters["matches"] = Bench().Day.Count();
  state.counters["pages"] = pages;
}
BENCHMARK(BM_ScoreSheetsOfADayToPdf)->Unit(benchmark::kMillisecond);

void BM_SampleReportSamePages(benchmark::State& state) {
  QTemporaryDir dir;
  static const int rows = PlainReportRowsForPages(ScoreSheetPages());
  TSampleReport report(PlainReportRows(rows));
  report.KeepGroupsTogether = false;
  int pages = 0;
  for (auto _ : state) {
    TDisplayList list = report.Prepare(TReportTarget::Pdf);
    SaveDisplayListPdf(list, dir.filePath(QStringLiteral("sample.pdf")));
    pages = list.PageCount();
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_SampleReportSamePages)->Unit(benchmark::kMillisecond);

void BM_CardSelectionEveryDay(benchmark::State& state) {
  TScriptedUserInterface ui;
  TSelectMatchesForm form(Bench().Tournament, ui);
  form.Time1.Text = QStringLiteral("00:00");
  int matches = 0;
  for (auto _ : state) {
    form.CheckAll(form.Days, true);
    matches = form.MatchList.Count();
  }
  state.counters["days"] = kDays;
  state.counters["matches"] = matches;
}
BENCHMARK(BM_CardSelectionEveryDay)->Unit(benchmark::kMillisecond);

// The same filter once over the lists the days are taken from, all days together.
void BM_OnePassOverTheMatches(benchmark::State& state) {
  TMatchDayFilter filter;
  filter.StartTime = EncodeTime(0, 0, 0, 0);
  filter.EndTime = EncodeTime(23, 59, 0, 0);
  const TTournament& t = Bench().Tournament;
  int matches = 0;
  for (auto _ : state) {
    TMatchList list;
    for (const TMatchList* source : {&t.ScheduledMatches(), &t.FinishedMatches()})
      for (TMatch* match : *source)
        if (match->PlayTime() >= kFirstDay && match->PlayTime() < kFirstDay + kDays &&
            filter.Keeps(*match, true, true))
          list.Add(match);
    list.SortTimeMatchOrder();
    matches = list.Count();
  }
  state.counters["matches"] = matches;
}
BENCHMARK(BM_OnePassOverTheMatches)->Unit(benchmark::kMillisecond);

class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> Times;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        Times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  double Ratio(const char* a, const char* b) const {
    const auto x = Times.find(a), y = Times.find(b);
    return x != Times.end() && y != Times.end() && y->second > 0 ? x->second / y->second : 0;
  }
};
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Program().ProductTitle = QStringLiteral("Palvento");
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::cout << "score sheets / sample report of the same pages: "
            << reporter.Ratio("BM_ScoreSheetsOfADayToPdf", "BM_SampleReportSamePages") << '\n'
            << "card selection, every day ticked / one pass over the matches: "
            << reporter.Ratio("BM_CardSelectionEveryDay", "BM_OnePassOverTheMatches") << '\n';
  benchmark::Shutdown();
  return 0;
}
