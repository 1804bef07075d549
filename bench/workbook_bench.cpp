// Reading a generated workbook of 100,000 rows by 10 columns beside QXmlStreamReader only
// tokenising the same sheet's XML (already inflated) in the same run: the time ratio is what
// the reader adds over bare parsing. "peakMB" is the process's peak resident memory during
// one read (reset before it).
#include "foundation/workbookwriter.h"
#include "foundation/xlsworkbook.h"

#include <benchmark/benchmark.h>
#include <unzip.h>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {
constexpr int32_t Rows = 100000;
constexpr int32_t Columns = 10;

struct TFixture {
  QTemporaryDir Dir;
  QString File;
  QByteArray SheetXml;

  TFixture() : File(Dir.filePath(QStringLiteral("big.xlsx"))) {
    TWorkbookWriter writer(File);
    TWorkbookSheet& sheet = writer.AddSheet(QStringLiteral("Players"));
    for (int32_t row = 0; row < Rows; ++row)
      for (int32_t column = 0; column < Columns; ++column) {
        if (column % 3 == 0)
          sheet.WriteInteger(row, column, int64_t(row) * 10 + column);
        else if (column % 3 == 1)
          sheet.WriteText(row, column, QStringLiteral("Name %1").arg(row % 5000));
        else
          sheet.WriteDateTime(row, column, 40000 + row % 3000, csDate);
      }
    writer.Save();
    // The sheet's XML, inflated once for the baseline.
    unzFile zip = unzOpen(QFile::encodeName(File).constData());
    if (zip && unzLocateFile(zip, "xl/worksheets/sheet1.xml", 0) == UNZ_OK &&
        unzOpenCurrentFile(zip) == UNZ_OK) {
      char buffer[1 << 16];
      int n = 0;
      while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
        SheetXml.append(buffer, n);
      unzCloseCurrentFile(zip);
    }
    if (zip)
      unzClose(zip);
  }
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

// Resets the peak resident size and reads it back afterwards, in MB.
void ResetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly))
    clear.write("5");
}
double PeakMB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:"))
      return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}

void BM_ReadWorkbook(benchmark::State& state) {
  TFixture& fixture = Fixture();
  int32_t lastRow = 0;
  double peak = 0;
  for (auto _ : state) {
    ResetPeak();
    const TXLSWorkbook book = TXLSWorkbook::FromFile(fixture.File);
    lastRow = book.Sheet(0)->LastRow();
    peak = std::max(peak, PeakMB());
  }
  state.counters["rows"] = lastRow + 1;
  state.counters["peakMB"] = peak;
  state.SetBytesProcessed(int64_t(state.iterations()) * fixture.SheetXml.size());
}

void BM_TokeniseSheetXml(benchmark::State& state) {
  TFixture& fixture = Fixture();
  int64_t tokens = 0;
  double peak = 0;
  for (auto _ : state) {
    ResetPeak();
    QXmlStreamReader xml(fixture.SheetXml);
    tokens = 0;
    while (!xml.atEnd()) {
      xml.readNext();
      ++tokens;
    }
    peak = std::max(peak, PeakMB());
  }
  state.counters["tokens"] = double(tokens);
  state.counters["peakMB"] = peak;
  state.SetBytesProcessed(int64_t(state.iterations()) * fixture.SheetXml.size());
}
}  // namespace

BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TokeniseSheetXml)->Unit(benchmark::kMillisecond)->Iterations(3);
