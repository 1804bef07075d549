// The roster's entry lists: ordering and painting, each beside a baseline of the same run.
//
// BM_SortEveryColumn: 1,000 entries of one stage sorted by every column that any edition
// orders (each edition's whole chain), beside BM_SortByNameSameCount, the same number of
// sorts by the name comparer alone.
// BM_PaintDoublesRows: 40 doubles rows of the general columns painted cell by cell with their
// marks, icons and partner lines into an image, beside BM_PlainTextsSameRows, the cells'
// plain texts drawn into the same image.
#include "app/roster/entrycolumnsets.h"
#include "app/roster/entryrowpainter.h"
#include "bench/ratioreporter.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/people/entrylist.h"
#include "model/people/entryrowcompare.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

const int kEditions[] = {edJX, edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA, edRURODE};

// One event and stage with `count` entries of players of varied names, rankings and dates.
struct TRosterTournament {
  TTournament Tournament;
  TEvent* Event = nullptr;
  TStage* Stage = nullptr;
  std::vector<TEntry*> Rows;

  TRosterTournament(int32_t count, bool doubles) {
    Event = Tournament.Events().Add();
    Event->Name = QStringLiteral("MS");
    Event->EventType = doubles ? 2 : 1;
    Stage = Tournament.Stages().Add();
    Stage->StageType = 1;
    Stage->SetEvent(Event);
    uint32_t seed = 7;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    auto person = [&] {
      TPlayer* player = Tournament.Players().Add();
      player->LastName = QStringLiteral("Player%1").arg(next() % 100000);
      player->FirstName = QStringLiteral("F%1").arg(next() % 1000);
      player->Ranking1 = int32_t(next() % 500);
      player->DateOfBirth = 30000 + next() % 8000;
      return player;
    };
    for (int32_t i = 0; i < count; ++i) {
      TEntry* entry = Tournament.Entries().Add();
      entry->SetEvent(Event);
      entry->SetPlayer1(person());
      if (doubles && i % 2 == 0)
        entry->SetPlayer2(person());
      entry->AcceptType = int32_t(next() % 4);
      entry->PartnerWanted = doubles && i % 2 == 1;
      TStageEntry* placed = Tournament.StageEntries().Add();
      placed->SetEntry(entry);
      placed->SetStage(Stage);
      placed->Status = int32_t(next() % 6);
      Rows.push_back(entry);
    }
  }
};

// Every column id some edition orders, with that edition.
std::vector<std::pair<int, int32_t>> RuledColumns() {
  std::vector<std::pair<int, int32_t>> ruled;
  for (int edition : kEditions)
    for (int32_t column = 1; column <= 300; ++column)
      if (HasEntryRowRule(edition, column))
        ruled.emplace_back(edition, column);
  return ruled;
}

void BM_SortEveryColumn(benchmark::State& state) {
  TScopedProgramContext context;
  TRosterTournament t(1000, false);
  const auto ruled = RuledColumns();
  for (auto _ : state) {
    for (const auto& [edition, column] : ruled) {
      context->Edition = edition;
      std::vector<TEntry*> rows = t.Rows;
      SortEntryRows(rows, column, true, {edition, t.Event, t.Stage, t.Stage->ID()});
      benchmark::DoNotOptimize(rows.data());
    }
  }
  state.counters["sorts"] = double(ruled.size());
}
BENCHMARK(BM_SortEveryColumn)->Unit(benchmark::kMillisecond);

void BM_SortByNameSameCount(benchmark::State& state) {
  TScopedProgramContext context;
  TRosterTournament t(1000, false);
  const size_t sorts = RuledColumns().size();
  for (auto _ : state) {
    for (size_t i = 0; i < sorts; ++i) {
      std::vector<TEntry*> rows = t.Rows;
      std::stable_sort(rows.begin(), rows.end(),
                       [](const TEntry* a, const TEntry* b) { return CompareEntriesByName(a, b) < 0; });
      benchmark::DoNotOptimize(rows.data());
    }
  }
  state.counters["sorts"] = double(sorts);
}
BENCHMARK(BM_SortByNameSameCount)->Unit(benchmark::kMillisecond);

// The general edition's columns of a main-draw list, laid out side by side.
struct TPaintSetup {
  TRosterTournament Tournament{40, true};
  TEntryColumnSet Columns;
  std::vector<QRect> Cells;
  QImage Image{1400, 40 * 33, QImage::Format_RGB32};

  TPaintSetup() {
    Tournament.Tournament.EntryColumns().InitEntryColumns();
    Columns = BuildEntryColumns(TEntryColumnSettings{}, Tournament.Tournament.EntryColumns(), 3, {1}, false)[0];
    int x = 0;
    for (const TEntryColumnDef& def : Columns) {
      const int width = def.FixedWidth > 0 ? def.FixedWidth : def.Width;
      Cells.emplace_back(x, 0, width, 33);
      x += width;
    }
  }
  std::vector<QRect> RowCells(int32_t row) const {
    std::vector<QRect> cells = Cells;
    for (QRect& cell : cells)
      cell.translate(0, row * 33);
    return cells;
  }
};

void BM_PaintDoublesRows(benchmark::State& state) {
  TScopedProgramContext context;
  TPaintSetup setup;
  for (auto _ : state) {
    QPainter painter(&setup.Image);
    for (int32_t row = 0; row < 40; ++row) {
      TEntryRowPaint paint;
      TEntry* entry = setup.Tournament.Rows[size_t(row)];
      paint.Entry = entry;
      paint.Context = {edJX, 0, setup.Tournament.Event, setup.Tournament.Stage,
                       entry->StageEntries().FindStage(setup.Tournament.Stage), row, 62};
      paint.Columns = &setup.Columns;
      paint.Cells = setup.RowCells(row);
      paint.SortColumn = 4;
      PaintEntryRow(painter, QRect(0, row * 33, setup.Image.width(), 33), paint);
    }
  }
}
BENCHMARK(BM_PaintDoublesRows)->Unit(benchmark::kMillisecond);

void BM_PlainTextsSameRows(benchmark::State& state) {
  TScopedProgramContext context;
  TPaintSetup setup;
  for (auto _ : state) {
    QPainter painter(&setup.Image);
    for (int32_t row = 0; row < 40; ++row) {
      const TEntry* entry = setup.Tournament.Rows[size_t(row)];
      const std::vector<QRect> cells = setup.RowCells(row);
      painter.fillRect(QRect(0, row * 33, setup.Image.width(), 33), Qt::white);
      for (size_t c = 0; c < setup.Columns.size(); ++c)
        for (const TPlayer* player : {entry->Player1(), entry->Player2()})
          if (player)
            painter.drawText(cells[c], Qt::AlignLeft | Qt::AlignTop,
                             entry->GetStringValue(setup.Columns[c].ColumnID, player, setup.Tournament.Stage));
    }
  }
}
BENCHMARK(BM_PlainTextsSameRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("sorting by every column / by name, same sorts", "BM_SortEveryColumn", "BM_SortByNameSameCount");
  reporter.PrintRatio("painted doubles rows / plain texts", "BM_PaintDoublesRows", "BM_PlainTextsSameRows");
  benchmark::Shutdown();
  return 0;
}
