// One paint of a 6,000-cell table (200 rows of 30 cells, a text and two frame lines each)
// into a QImage through the table's recorded cells and the replay, at zoom 100 and 50,
// beside painting the same cell rectangles with plain QPainter calls. Each table figure
// carries its ratio to the plain paint of the same zoom, measured in the same run.
#include "controls/customkorveltable.h"
#include "foundation/gui/displayreplay.h"
#include "foundation/gui/reportfonts.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <map>

namespace {
constexpr int kRows = 200;
constexpr int kCols = 30;
constexpr int kWidth = 40;
constexpr int kHeight = 20;

std::map<int, double> PlainSeconds;  // per zoom: one plain paint

class TBenchTable : public TCustomKorvelTable {
 public:
  TBenchTable() {
    SetRows(kRows);
    for (int r = 0; r < kRows; ++r) {
      TKorvelTableRow* row = KorvelTableRows()[r];
      row->SetCols(kCols);
      for (int c = 0; c < kCols; ++c) {
        TKorvelTableCell* cell = row->KorvelTableCells()[c];
        cell->SetWidth(kWidth);
        cell->FrameRight = cell->FrameBottom = true;
        cell->Items().Add()->MultiLine = false;
      }
    }
  }
  // Shown whole: the client is the table at the zoom.
  void ShowWhole(int zoom) {
    SetZoom(zoom);
    SetBounds(kCols * kWidth * zoom / 100, kRows * kHeight * zoom / 100);
  }

 protected:
  // Filled just before painting, as views fill their cells from the model.
  void UpdateCellInformation(TKorvelTableCell* cell, TReportCanvas*) override {
    cell->Items()[0]->Text = QString::number(cell->Row() * 100 + cell->Col());
  }
};

void PaintTable(TBenchTable& table, QImage& image, int zoom) {
  QPainter painter(&image);
  painter.scale(zoom / 100.0, zoom / 100.0);
  ReplayPage(painter, table.Paint());
}

void PaintPlain(QImage& image, int zoom) {
  QPainter painter(&image);
  painter.scale(zoom / 100.0, zoom / 100.0);
  TReportFont font;
  painter.setFont(MakeQFont(font));
  const QPen frame(QColor(0xC0, 0xC0, 0xC0));
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      const QRect cell(c * kWidth, r * kHeight, kWidth, kHeight);
      painter.fillRect(cell, Qt::white);
      painter.setPen(Qt::black);
      painter.drawText(cell.adjusted(1, 0, -2, -1), Qt::AlignLeft | Qt::AlignTop,
                       QString::number(r * 100 + c));
      painter.setPen(frame);
      painter.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
      painter.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    }
}

QImage Target(int zoom) {
  QImage image(kCols * kWidth * zoom / 100, kRows * kHeight * zoom / 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void BM_PlainQPainterCells(benchmark::State& state) {
  const int zoom = int(state.range(0));
  QImage image = Target(zoom);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    PaintPlain(image, zoom);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  PlainSeconds[zoom] = seconds / double(state.iterations());
  state.counters["cells"] = kRows * kCols;
}
BENCHMARK(BM_PlainQPainterCells)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_CellTablePaint(benchmark::State& state) {
  const int zoom = int(state.range(0));
  TBenchTable table;
  table.ShowWhole(zoom);
  QImage image = Target(zoom);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    PaintTable(table, image, zoom);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["cells"] = kRows * kCols;
  if (PlainSeconds.count(zoom) && PlainSeconds[zoom] > 0)
    state.counters["vs_plain"] = seconds / double(state.iterations()) / PlainSeconds[zoom];
}
BENCHMARK(BM_CellTablePaint)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
