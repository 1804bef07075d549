// The matches page at 6,000 scheduled matches: 40 rows of the scheduled list painted into a
// QImage through the list's delegate (sides as blocks with status boxes, separators, every
// column by its tag), beside drawing the same cell texts with plain QPainter calls; and a
// search over every row of the list, beside searching the same Team texts held in a plain
// list. Each figure carries its ratio to the plain one, measured in the same run.
#include "app/matchlists/matchlistdelegate.h"
#include "app/matchlists/matchlistmodel.h"
#include "app/matchlists/matchlistrules.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/largetournament.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>

namespace {
constexpr int kRows = 40;
constexpr int kRowHeight = 20;
constexpr int kTarget = 6000;

// One tournament for every figure: the generated events, each unplayed match given a slot.
struct TBenchDesk {
  TScopedProgramContext Context;
  TTournament T;
  std::vector<TMatchColumn> Columns = MatchColumns(0, mlScheduled);
  TMatchListLook Look;

  TBenchDesk() {
    TLargeTournament big(T, {.Events = 200, .DrawSize = 64, .Seed = 11, .PlannedPercent = 0});
    const TDateTime day = EncodeDate(2026, 6, 1);
    int32_t slot = 0;
    for (TMatch* match : T.Matches()) {
      if (!match->Source1() || match->Winner() != 0)
        continue;
      match->SetPlayTime(day + slot / 480 + EncodeTime(9 + (slot / 40) % 12, 0, 0, 0));
      ++slot;
    }
    T.ClassifyAllMatches();
    // The list is cut to the size measured; the rest stay unscheduled.
    for (int32_t i = T.FilteredScheduledMatches().Count() - 1; i >= kTarget; --i)
      T.FilteredScheduledMatches().Delete(i);
    Look.SearchText = QStringLiteral("Player 1");
  }
  TMatchList& List() { return T.FilteredScheduledMatches(); }
  int Width() const {
    int width = 0;
    for (const TMatchColumn& c : Columns)
      width += c.Width;
    return width;
  }
};

TBenchDesk& Desk() {
  static TBenchDesk desk;
  return desk;
}

double PlainPaintSeconds = 0;
double PlainSearchSeconds = 0;

template <class F>
double Timed(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PlainRowTexts(benchmark::State& state) {
  TBenchDesk& desk = Desk();
  QImage image(desk.Width(), kRows * kRowHeight, QImage::Format_RGB32);
  // The texts are made outside the timing: this is the cost of drawing them.
  std::vector<QStringList> texts;
  for (int row = 0; row < kRows; ++row) {
    QStringList line;
    for (const TMatchColumn& c : desk.Columns)
      line << MatchCellText(*desk.List()[row], c.Tag, false);
    texts.push_back(line);
  }
  double seconds = 0;
  for (auto _ : state)
    seconds += Timed([&] {
      QPainter painter(&image);
      for (int row = 0; row < kRows; ++row) {
        int x = 0;
        for (size_t c = 0; c < desk.Columns.size(); ++c) {
          const QRect rect(x, row * kRowHeight, desk.Columns[c].Width, kRowHeight);
          painter.fillRect(rect, Qt::white);
          painter.drawText(rect.adjusted(4, 1, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                           texts[size_t(row)][int(c)]);
          x += desk.Columns[c].Width;
        }
      }
    });
  PlainPaintSeconds = seconds / double(state.iterations());
  state.counters["list"] = desk.List().Count();
}
BENCHMARK(BM_PlainRowTexts)->Unit(benchmark::kMicrosecond);

void BM_MatchListRows(benchmark::State& state) {
  TBenchDesk& desk = Desk();
  TMatchListDelegate delegate(desk.T, desk.Look);
  QImage image(desk.Width(), kRows * kRowHeight, QImage::Format_RGB32);
  const QFont font;
  double seconds = 0;
  for (auto _ : state)
    seconds += Timed([&] {
      QPainter painter(&image);
      for (int row = 0; row < kRows; ++row) {
        const TMatch* previous = row > 0 ? desk.List()[row - 1] : nullptr;
        int x = 0;
        for (const TMatchColumn& c : desk.Columns) {
          delegate.PaintCell(painter, QRect(x, row * kRowHeight, c.Width, kRowHeight), *desk.List()[row],
                             previous, c.Tag, row == 3, font);
          x += c.Width;
        }
      }
    });
  state.counters["list"] = desk.List().Count();
  if (PlainPaintSeconds > 0)
    state.counters["vs_plain"] = seconds / double(state.iterations()) / PlainPaintSeconds;
}
BENCHMARK(BM_MatchListRows)->Unit(benchmark::kMicrosecond);

void BM_PlainSearch(benchmark::State& state) {
  TBenchDesk& desk = Desk();
  QStringList texts;
  for (const TMatch* match : desk.List())
    texts << match->Team1(false, false, true).toLower() << match->Team2(false, false, true).toLower();
  const QString wanted = QStringLiteral("nobody by this name");
  double seconds = 0;
  for (auto _ : state)
    seconds += Timed([&] {
      int found = -1;
      for (int i = 0; i < texts.size() && found < 0; ++i)
        if (texts[i].contains(wanted))
          found = i;
      benchmark::DoNotOptimize(found);
    });
  PlainSearchSeconds = seconds / double(state.iterations());
  state.counters["rows"] = desk.List().Count();
}
BENCHMARK(BM_PlainSearch)->Unit(benchmark::kMillisecond);

void BM_MatchListSearch(benchmark::State& state) {
  TBenchDesk& desk = Desk();
  double seconds = 0;
  for (auto _ : state)
    seconds += Timed([&] {
      benchmark::DoNotOptimize(FindMatchRow(desk.List(), -1, 0, QStringLiteral("Nobody By This Name")));
    });
  state.counters["rows"] = desk.List().Count();
  if (PlainSearchSeconds > 0)
    state.counters["vs_plain"] = seconds / double(state.iterations()) / PlainSearchSeconds;
}
BENCHMARK(BM_MatchListSearch)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
