// The entry lists of about 2,000 players, each figure beside a baseline measured in the same
// run; the ratios are printed at the end.
//
// BM_EntryListsToPdf: every stage's entry list with every offered field, laid out and written
// to PDF, beside BM_SampleReportSamePages, the plain sample list report of the same number of
// pages.
// BM_EntryWorkbook: the entry workbook of every stage with every field and the availability
// grid of 10 days of 30 slots, beside BM_PlainCellsSameWorkbook, the same sheets and cells
// written as plain texts and numbers without styles or look-ups.
#include "foundation/programcontext.h"
#include "foundation/workbookwriter.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/availabilitybits.h"
#include "reports/lists/entriessheet.h"
#include "reports/lists/entryfields.h"
#include "reports/lists/qrentries.h"
#include "reports/engine/reportpdf.h"
#include "bench/listreportbench.h"
#include "tests/support/largetournament.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QTemporaryDir>


namespace {
constexpr int32_t kDays = 10;
constexpr int32_t kSlots = 30;

// 62 events of 32 lines: about 2,000 players, each entry in its event's stage; ten days of
// thirty slots, and a third of the players unavailable for two hours on two of them.
struct TBenchTournament {
  TTournament Tournament;
  TLargeTournament Generator{Tournament, {.Events = 62, .DrawSize = 32, .Seed = 11}};
  std::vector<TEntryListStage> Stages;
  std::vector<const TReportColumn*> Columns;
  int64_t Cells = 0;  // what the workbook writes, counted as the baseline writes it

  TBenchTournament() {
    for (TEvent* event : Tournament.Events()) {
      TStage* stage = event->Stages()[0];
      for (TEntry* entry : event->Entries()) {
        TStageEntry* placed = Tournament.StageEntries().Add();
        placed->SetStage(stage);
        placed->SetEntry(entry);
      }
      TEntryListStage listed{stage, stage->StageEntries()};
      SortStageEntriesBy(listed.Entries, 0);
      Stages.push_back(std::move(listed));
    }
    Tournament.TournamentDays().SetNrOfTimesPerDay(kSlots);
    for (int32_t d = 0; d < kDays; ++d) {
      TTournamentDay* day = Tournament.TournamentDays().Add();
      day->Date = EncodeDate(2026, 7, 1 + d);
      for (int32_t s = 0; s < kSlots; ++s)
        day->TournamentTimes()[s]->Time = (8 + s / 3.0) / 24.0;
    }
    int32_t n = 0;
    for (TPlayer* player : Tournament.Players()) {
      if (n++ % 3 != 0)
        continue;
      for (int32_t d : {n % kDays, (n + 4) % kDays}) {
        TAvailability* record = Tournament.Availabilities().Add();
        record->ObjectType = aoPlayer;
        record->ObjectID = player->ID();
        record->Date = EncodeDate(2026, 7, 1 + d);
        for (int32_t q = 40; q < 48; ++q)
          IncludeAvailabilityBit(record->AvailabilityBits, q);
        record->LinkToObject();
      }
    }
    for (const TEntryField& field : EntryFieldRows(Tournament, TEntryFieldSettings::Of(Tournament)))
      Columns.push_back(field.Column);
    for (const TEntryListStage& stage : Stages) {
      const int64_t rows = stage.Entries.Count() * (stage.Stage->Event()->IsDoubles() ? 2 : 1);
      Cells += 4 + int64_t(Columns.size()) + rows * (1 + int64_t(Columns.size()) + kDays * (kSlots + 1));
    }
  }
  int32_t Players() const { return Tournament.Players().Count(); }
};

TBenchTournament& Bench() {
  static TBenchTournament bench;
  return bench;
}

TDisplayList EntryLists() {
  TqrEntries report;
  report.BuildColumns(Bench().Columns);
  report.Init(&Bench().Stages);
  return report.Prepare(TReportTarget::Pdf);
}

void BM_EntryListsToPdf(benchmark::State& state) {
  Bench();  // the tournament is made before the clock runs
  QTemporaryDir dir;
  int pages = 0;
  for (auto _ : state) {
    TDisplayList list = EntryLists();
    SaveDisplayListPdf(list, dir.filePath(QStringLiteral("entries.pdf")));
    pages = list.PageCount();
  }
  state.counters["players"] = Bench().Players();
  state.counters["pages"] = pages;
}
BENCHMARK(BM_EntryListsToPdf)->Unit(benchmark::kMillisecond);

void BM_SampleReportSamePages(benchmark::State& state) {
  static const int pages = EntryLists().PageCount();
  SampleReportToPdf(state, pages);
}
BENCHMARK(BM_SampleReportSamePages)->Unit(benchmark::kMillisecond);

void BM_EntryWorkbook(benchmark::State& state) {
  QTemporaryDir dir;
  for (auto _ : state) {
    TWorkbookWriter workbook(dir.filePath(QStringLiteral("entries.xlsx")));
    for (const TEntryListStage& stage : Bench().Stages)
      WriteStageSheet(workbook, Bench().Tournament, stage, Bench().Columns);
    workbook.Save();
  }
  state.counters["sheets"] = double(Bench().Stages.size());
  state.counters["cells"] = double(Bench().Cells);
}
BENCHMARK(BM_EntryWorkbook)->Unit(benchmark::kMillisecond);

// The same sheets, rows and columns: numbers in column A, short texts elsewhere, no styles.
void BM_PlainCellsSameWorkbook(benchmark::State& state) {
  QTemporaryDir dir;
  const int32_t fields = int32_t(Bench().Columns.size());
  int64_t cells = 0;
  for (auto _ : state) {
    cells = 0;
    TWorkbookWriter workbook(dir.filePath(QStringLiteral("plain.xlsx")));
    for (const TEntryListStage& stage : Bench().Stages) {
      TWorkbookSheet& sheet = workbook.AddSheet(stage.Stage->Event()->Name);
      for (int32_t c = 0; c < 4 + fields; ++c, ++cells)
        sheet.WriteText(c < 4 ? c : 3, c < 4 ? 0 : c - 3, QStringLiteral("Heading"));
      const int32_t rows = stage.Entries.Count() * (stage.Stage->Event()->IsDoubles() ? 2 : 1);
      for (int32_t r = 0; r < rows; ++r) {
        sheet.WriteNumber(4 + r, 0, r + 1);
        ++cells;
        for (int32_t c = 1; c <= fields; ++c, ++cells)
          sheet.WriteText(4 + r, c, QStringLiteral("Value"));
        for (int32_t c = 0; c < kDays * (kSlots + 1); ++c, ++cells)
          sheet.WriteText(4 + r, 1 + fields + c % (kDays * kSlots), QStringLiteral(" "));
      }
    }
    workbook.Save();
  }
  state.counters["cells"] = double(cells);
}
BENCHMARK(BM_PlainCellsSameWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Program().ProductTitle = QStringLiteral("Palvento");
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("entry lists / sample report of the same pages", "BM_EntryListsToPdf", "BM_SampleReportSamePages");
  reporter.PrintRatio("entry workbook / the same cells written plainly", "BM_EntryWorkbook", "BM_PlainCellsSameWorkbook");
  benchmark::Shutdown();
  return 0;
}
