// A 2,000-row list report written to PDF through the report engine, beside the same pages
// drawn directly with QPainter on QPdfWriter. Run each alone (--benchmark_filter) to read
// its own peak memory.
#include "foundation/programcontext.h"
#include "reports/engine/reportpdf.h"
#include "tests/reports/engine/samplereport.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {
constexpr int kRows = 2000;

std::vector<TSampleRecord> Rows() {
  std::vector<TSampleRecord> rows;
  for (int i = 1; i <= kRows; ++i)
    rows.push_back({QStringLiteral("Event %1").arg(i / 100),
                    QStringLiteral("Player number %1, Club %2").arg(i).arg(i % 37),
                    {}});
  return rows;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void BM_ReportEngineToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  TSampleReport report(Rows());
  report.KeepGroupsTogether = false;
  int pages = 0;
  for (auto _ : state) {
    TDisplayList list = report.Prepare(TReportTarget::Pdf);
    SaveDisplayListPdf(list, dir.filePath("engine.pdf"));
    pages = list.PageCount();
  }
  state.counters["pages"] = pages;
  state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ReportEngineToPdf)->Unit(benchmark::kMillisecond);

// The same page layout: header lines, group lines, one line per row, footer; no engine.
void BM_DirectQPainterPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const auto rows = Rows();
  int pages = 0;
  for (auto _ : state) {
    QPdfWriter pdf(dir.filePath("direct.pdf"));
    InitPdfDocument(pdf);
    QPainter painter(&pdf);
    QFont title("DejaVu Sans"), line("DejaVu Sans"), bold("DejaVu Sans");
    title.setPointSize(16);
    title.setBold(true);
    line.setPointSize(8);
    bold.setPointSize(10);
    bold.setBold(true);
    pages = 1;
    int y = 0;
    QString group;
    auto startPage = [&] {
      painter.setFont(title);
      painter.drawText(QPoint(127, 127 + 60), "Summer Open");
      painter.drawLine(127, 325, 1973, 325);
      y = 378;
    };
    auto endPage = [&] {
      painter.setFont(line);
      painter.drawLine(127, 2769, 1973, 2769);
      painter.drawText(QRect(127, 2769, 1846, 74), Qt::AlignLeft, QStringLiteral("Page %1").arg(pages));
      painter.drawText(QRect(127, 2769, 1846, 74), Qt::AlignRight, "Palvento");
    };
    startPage();
    for (const auto& row : rows) {
      const int need = (row.Event != group ? 60 : 0) + 40;
      if (y + need > 2769) {
        endPage();
        pdf.newPage();
        ++pages;
        startPage();
      }
      if (row.Event != group) {
        painter.setFont(bold);
        painter.drawText(QRect(127, y, 800, 60), Qt::AlignLeft, " " + row.Event);
        group = row.Event;
        y += 60;
      }
      painter.setFont(line);
      painter.drawText(QRect(147, y, 600, 40), Qt::AlignLeft, " " + row.Name);
      y += 40;
    }
    endPage();
  }
  state.counters["pages"] = pages;
  state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_DirectQPainterPdf)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Program().ProductTitle = QStringLiteral("Palvento");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
