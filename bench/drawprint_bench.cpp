// Every draw of a generated tournament printed to one PDF (scaled views and the draw report's
// sections, as the print-draws dialog sends them), beside a quarter of its draws and a plain
// list report of the same page count, in the same run: the growth from a quarter to all
// (near 4 when the cost is linear) and the ratio to the plain report are the figures.
#include "bench/plainreport.h"
#include "controls/drawviewset.h"
#include "foundation/gui/displaylist.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "reports/draws/drawprinter.h"
#include "reports/draws/drawsectioncutter.h"
#include "reports/draws/korveldrawprintview.h"
#include "reports/draws/reportdraw.h"
#include "reports/engine/reportpdf.h"
#include "tests/support/largetournament.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {
struct TDrawPrintRun {
  TTournament T;
  std::unique_ptr<TLargeTournament> Big;
  std::unique_ptr<TDrawViewSet> Views;
  std::vector<std::unique_ptr<TKorvelDrawPrintView>> Adapters;

  TDrawPrintRun() {
    Big = std::make_unique<TLargeTournament>(
        T, TLargeTournament::TOptions{.Events = 48, .DrawSize = 32, .Seed = 7});
    Views = std::make_unique<TDrawViewSet>(T, nullptr, nullptr);
    for (TDraw* d : Big->Draws())
      Views->LoadKorvelDraw(d);
    for (TKorvelDraw* v : Views->AllViews())
      Adapters.push_back(std::make_unique<TKorvelDrawPrintView>(*v));
  }

  // The first `count` views to one PDF file; the page count.
  int Print(size_t count, const QString& file) {
    TDisplayList pdf;
    std::vector<TDrawSection> sections;
    for (size_t i = 0; i < count && i < Adapters.size(); ++i) {
      auto cut = CutIntoSections(*Adapters[i], 64, 32);
      if (cut.empty()) {
        TDrawPrinter printer;
        printer.Add(Adapters[i].get());
        printer.PrintPDF(pdf);
      }
      sections.insert(sections.end(), cut.begin(), cut.end());
    }
    TDrawSectionList list;
    for (TDrawSection& s : sections)
      list.Add(&s);
    TqrDraw report;
    report.Init(&list);
    TDisplayList pages = report.Prepare(TReportTarget::Pdf);
    for (TDisplayPage& p : pages.Pages)
      pdf.Pages.push_back(std::move(p));
    SaveDisplayListPdf(pdf, file);
    return pdf.PageCount();
  }
};

void BM_EveryDrawToOnePdf(benchmark::State& state) {
  QTemporaryDir dir;
  TDrawPrintRun run;
  const size_t all = run.Adapters.size();
  int pages = 0, quarterPages = 0, plainPages = 0;
  double full = 0, quarter = 0, plain = 0;
  // Rows of the plain report that fill the same number of pages.
  int rows = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    quarterPages = run.Print(all / 4, dir.filePath("quarter.pdf"));
    quarter = timer.nsecsElapsed() / 1e9;
    timer.restart();
    pages = run.Print(all, dir.filePath("all.pdf"));
    full = timer.nsecsElapsed() / 1e9;
    if (rows == 0) {
      // The fewest rows that fill as many pages, found by halving.
      int lo = 0, hi = 100;
      while (PlainReport(hi, dir.filePath("probe.pdf")) < pages) {
        lo = hi;
        hi *= 2;
      }
      while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (PlainReport(mid, dir.filePath("probe.pdf")) < pages ? lo : hi) = mid;
      }
      rows = hi;
    }
    timer.restart();
    plainPages = PlainReport(rows, dir.filePath("plain.pdf"));
    plain = timer.nsecsElapsed() / 1e9;
  }
  state.counters["views"] = double(all);
  state.counters["pages"] = pages;
  state.counters["quarter_pages"] = quarterPages;
  state.counters["plain_pages"] = plainPages;
  state.counters["all_s"] = full;
  state.counters["quarter_s"] = quarter;
  state.counters["plain_s"] = plain;
  state.counters["growth"] = quarter > 0 ? full / quarter : 0;
  state.counters["ratio_to_plain"] = plain > 0 ? full / plain : 0;
}
BENCHMARK(BM_EveryDrawToOnePdf)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // The general edition's dialog: sections by lines per page, the other views scaled.
  Program().Edition = edJX;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
