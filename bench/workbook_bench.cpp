// Reading .xlsx workbooks, each figure beside a baseline measured in the same run.
//
// BM_ReadHonest/rows: a generated workbook (ten columns of numbers, names and dates) read
// whole, beside minizip inflating the same parts and nothing more: "x_inflate" is the read's
// time over the inflate's; "nsPerByte" is the read's time per inflated byte, which stays flat
// as the workbook grows when the time grows linearly with what it unpacks to.
//
// BM_ReadHostile/case: the worst workbooks of the hostile table at the reader's default
// limits, each under 1 MB, beside the honest workbook of 1 MB read in the same run:
// "x_honest1MB" is the time over the honest one's. Every case counts "fileKB", the size of
// the package, and "usedMB", the memory the read took at its peak over what the process held
// before it (freed memory is handed back first, so that it cannot hide a peak).
#include "foundation/workbookwriter.h"
#include "foundation/xlsworkbook.h"
#include "tests/support/workbookbytes.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unzip.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <map>

namespace {
constexpr int32_t Columns = 10;
constexpr qint64 OneMB = 1 << 20;

struct THonest {
  QString File;
  QByteArray Bytes;
};

QTemporaryDir& Dir() {
  static QTemporaryDir dir;
  return dir;
}

THonest WriteHonest(int32_t rows) {
  THonest honest{Dir().filePath(QStringLiteral("honest%1.xlsx").arg(rows)), {}};
  {
    TWorkbookWriter writer(honest.File);
    TWorkbookSheet& sheet = writer.AddSheet(QStringLiteral("Players"));
    for (int32_t row = 0; row < rows; ++row)
      for (int32_t column = 0; column < Columns; ++column) {
        if (column % 3 == 0)
          sheet.WriteInteger(row, column, int64_t(row) * 10 + column);
        else if (column % 3 == 1)
          sheet.WriteText(row, column, QStringLiteral("Name %1").arg(row % 5000));
        else
          sheet.WriteDateTime(row, column, 40000 + row % 3000, csDate);
      }
    writer.Save();
  }
  QFile file(honest.File);
  if (file.open(QIODevice::ReadOnly))
    honest.Bytes = file.readAll();
  return honest;
}

const THonest& Honest(int32_t rows) {
  static std::map<int32_t, THonest> made;
  auto found = made.find(rows);
  if (found == made.end())
    found = made.emplace(rows, WriteHonest(rows)).first;
  return found->second;
}

// The honest workbook whose package is closest to 1 MB.
const THonest& HonestOneMB() {
  static const int32_t rows = [] {
    const int32_t probe = 10000;
    return int32_t(double(probe) * double(OneMB) / double(Honest(probe).Bytes.size()));
  }();
  return Honest(rows);
}

// The parts the reader reads, inflated by minizip alone; the inflated byte count.
qint64 InflateParts(const QString& file) {
  static const char* const parts[] = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
                                      "xl/styles.xml", "xl/worksheets/sheet1.xml"};
  qint64 inflated = 0;
  unzFile zip = unzOpen(QFile::encodeName(file).constData());
  if (!zip)
    return 0;
  static char buffer[1 << 16];
  for (const char* part : parts) {
    if (unzLocateFile(zip, part, 0) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK)
      continue;
    int n = 0;
    while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
      inflated += n;
    unzCloseCurrentFile(zip);
  }
  unzClose(zip);
  return inflated;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The fastest of a few runs: the baseline least disturbed by the machine.
template <typename TRun>
double FastestSeconds(TRun run, int32_t repeats) {
  double best = 1e9;
  for (int32_t i = 0; i < repeats; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    best = std::min(best, Seconds(start));
  }
  return best;
}

double StatusMB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly))
    return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(field))
      return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
  return 0;
}

// Hands freed memory back and restarts the peak at what the process holds now.
double ResetPeak() {
  malloc_trim(0);
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly))
    clear.write("5");
  return StatusMB("VmRSS:");
}

// One read: its time, the memory it took and whether it was refused.
struct TRun {
  double Seconds = 0;
  double UsedMB = 0;
  bool Refused = false;
};

TRun ReadOnce(const QByteArray& bytes) {
  TRun run;
  const double before = ResetPeak();
  const auto start = std::chrono::steady_clock::now();
  try {
    const TXLSWorkbook book = TXLSWorkbook::FromBytes(bytes);
    benchmark::DoNotOptimize(book.Count());
  } catch (const EWorkbookError&) {
    run.Refused = true;
  }
  run.Seconds = Seconds(start);
  run.UsedMB = StatusMB("VmHWM:") - before;
  return run;
}

void BM_ReadHonest(benchmark::State& state) {
  const THonest& honest = Honest(int32_t(state.range(0)));
  qint64 inflated = 0;
  const double inflate = FastestSeconds([&] { inflated = InflateParts(honest.File); }, 5);
  double total = 0;
  double used = 0;
  for (auto _ : state) {
    const TRun run = ReadOnce(honest.Bytes);
    total += run.Seconds;
    used = std::max(used, run.UsedMB);
    if (run.Refused)
      state.SkipWithError("an honest workbook was refused");
  }
  const double mean = total / double(state.iterations());
  state.counters["fileKB"] = double(honest.Bytes.size()) / 1024;
  state.counters["inflatedMB"] = double(inflated) / double(OneMB);
  state.counters["x_inflate"] = mean / inflate;
  state.counters["nsPerByte"] = mean * 1e9 / double(inflated);
  state.counters["usedMB"] = used;
}

// Hostile workbooks, each under 1 MB; all inflate to at most the 32 MB the reader allows a
// package of that size.
struct THostile {
  const char* Name;
  QByteArray Bytes;
};

QByteArray Cells(const QByteArray& cell, int64_t count) {
  // Cells without references, a full row of columns at a time.
  QByteArray rows;
  for (int64_t done = 0; done < count; done += MaxSheetColumns)
    rows += "<row>" + cell.repeated(qsizetype(std::min<int64_t>(MaxSheetColumns, count - done))) + "</row>";
  return rows;
}

QByteArray Namespaces() {
  QByteArray open;
  for (int32_t depth = 0; depth < 200; ++depth) {
    open += "<n";
    for (int32_t i = 0; i < 64; ++i)
      open += " xmlns:p" + QByteArray::number(depth * 64 + i) + "=\"u\"";
    open += ">";
  }
  return open + QByteArray("<a/>").repeated(7 << 20);
}

QByteArray CellsBackwards() {
  QByteArray rows;
  for (int32_t row = 1; row <= 24; ++row) {
    const QByteArray number = QByteArray::number(row);
    rows += "<row r=\"" + number + "\">";
    for (int32_t column = MaxSheetColumns - 1; column >= 0; --column) {
      QByteArray letters;
      for (int32_t c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(char('A' + (c - 1) % 26));
      rows += "<c r=\"" + letters + number + "\"/>";
    }
    rows += "</row>";
  }
  return rows;
}

const std::vector<THostile>& Hostile() {
  static const std::vector<THostile> cases = [] {
    const QByteArray cellA1 = "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
    const QByteArray lastCell = "<row r=\"1048576\"><c r=\"XFD1048576\"><v>7</v></c></row>";
    QByteArray attributes = "<x";
    for (int32_t i = 0; i < 64; ++i)
      attributes += " a" + QByteArray::number(i) + "=\"\"";
    attributes += "/>";
    const QByteArray nested = QByteArray("<x>").repeated(250) + QByteArray("</x>").repeated(250);
    return std::vector<THostile>{
        {"zip bomb, 40 MB of blanks", WorkbookBytes({SheetXml(cellA1 + QByteArray(40 << 20, ' '))})},
        {"bomb over 4096 sheets sharing a part",
         SheetsSharingOnePart(4096, SheetXml(cellA1 + QByteArray(OneMB, ' ')))},
        {"5,000,001 blank cells", WorkbookBytes({SheetXml(Cells("<c/>", 5'000'001))})},
        {"one blank cell a row, to 32 MB",
         WorkbookBytes({SheetXml(QByteArray("<row><c/></row>").repeated(2'300'000))})},
        {"inline texts, to 32 MB",
         WorkbookBytes({SheetXml(Cells("<c t=\"inlineStr\"><is><t>a</t></is></c>", 900'000))})},
        {"a 30 MB inline text with escapes",
         WorkbookBytes({SheetXml("<row><c t=\"inlineStr\"><is><t>" + QByteArray(30 << 20, 'a') +
                                 "_x0041_</t></is></c></row>")})},
        {"4,194,305 empty shared strings",
         WorkbookBytes({SheetXml(cellA1)}, "<sst>" + QByteArray("<si/>").repeated(4194305) + "</sst>")},
        {"shared strings of one letter, to 32 MB",
         WorkbookBytes({SheetXml(cellA1)},
                       "<sst>" + QByteArray("<si><t>a</t></si>").repeated(2'000'000) + "</sst>")},
        {"64 attributes an element, to 32 MB",
         WorkbookBytes({SheetXml("<row>" + attributes.repeated(80000) + "</row>")})},
        {"250 deep, again and again, to 32 MB", WorkbookBytes({SheetXml(nested.repeated(20000))})},
        {"12,800 namespaces in scope", WorkbookBytes({SheetXml(Namespaces())})},
        {"cells backwards, 393,216", WorkbookBytes({SheetXml(CellsBackwards())})},
        {"4096 sparse sheets", SheetsSharingOnePart(4096, SheetXml(lastCell))},
    };
  }();
  return cases;
}

void BM_ReadHostile(benchmark::State& state) {
  const THostile& hostile = Hostile()[size_t(state.range(0))];
  const double honest = FastestSeconds([] { ReadOnce(HonestOneMB().Bytes); }, 3);
  double total = 0;
  double used = 0;
  bool refused = false;
  for (auto _ : state) {
    const TRun run = ReadOnce(hostile.Bytes);
    total += run.Seconds;
    used = std::max(used, run.UsedMB);
    refused = run.Refused;
  }
  state.SetLabel(QByteArray(hostile.Name + QByteArray(refused ? ": refused" : ": read")).toStdString());
  state.counters["fileKB"] = double(hostile.Bytes.size()) / 1024;
  state.counters["x_honest1MB"] = total / double(state.iterations()) / honest;
  state.counters["usedMB"] = used;
}

void BM_ReadHonestOneMB(benchmark::State& state) {
  const THonest& honest = HonestOneMB();
  double used = 0;
  for (auto _ : state)
    used = std::max(used, ReadOnce(honest.Bytes).UsedMB);
  state.counters["fileKB"] = double(honest.Bytes.size()) / 1024;
  state.counters["usedMB"] = used;
}
}  // namespace

BENCHMARK(BM_ReadHonest)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_ReadHonestOneMB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadHostile)->DenseRange(0, 12)->Unit(benchmark::kMillisecond)->Iterations(2);
