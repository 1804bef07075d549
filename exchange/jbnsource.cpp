#include "exchange/jbnsource.h"

#include "foundation/exceptions.h"

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>

namespace str::jbnsource {
inline constexpr TStringEntry NotRead{0, "The table \"%1\" of \"%2\" could not be read: %3"};
inline constexpr TStringEntry NoProgram{0, "the program mdb-export (mdbtools) is not installed"};
inline constexpr TStringEntry TimedOut{0, "reading took too long"};
inline constexpr TStringEntry TooLarge{0, "the table is too large"};
}  // namespace str::jbnsource

TSourceTable ParseCsvTable(const QString& text) {
  std::vector<QStringList> records;
  QStringList fields;
  QString field;
  bool quoted = false, fieldStarted = false;
  const auto endField = [&] {
    fields << field;
    field.clear();
    fieldStarted = false;
  };
  const auto endRecord = [&] {
    endField();
    records.push_back(fields);
    fields.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        field += u'"';
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == u'"' && !fieldStarted) {
      quoted = true;
      fieldStarted = true;
    } else if (c == u',') {
      endField();
    } else if (c == u'\n' || c == u'\r') {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
        ++i;
      endRecord();
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (fieldStarted || !field.isEmpty() || !fields.isEmpty())
    endRecord();
  TSourceTable table;
  if (records.empty())
    return table;
  QStringList header = records.front();
  for (QString& name : header)
    name = name.trimmed().toLower();
  for (size_t r = 1; r < records.size(); ++r) {
    if (records[r].size() == 1 && records[r].front().isEmpty())
      continue;  // a blank line
    TSourceRow row;
    for (qsizetype c = 0; c < header.size() && c < records[r].size(); ++c)
      row.Values.insert(header[c], records[r][c]);
    table.push_back(std::move(row));
  }
  return table;
}

TSourceTable TMdbExportSource::Table(const QString& name) {
  using namespace str::jbnsource;
  const auto fail = [&](const QString& reason) {
    throw Exception(LoadStr(NotRead).arg(name, FFileName, reason));
  };
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  // The argument list goes to the program as it is: no shell sees the names.
  process.start(Program, {FFileName, name});
  if (!process.waitForStarted(TimeoutMs))
    fail(LoadStr(NoProgram));
  QByteArray output;
  QElapsedTimer timer;
  timer.start();
  while (process.state() != QProcess::NotRunning) {
    const int64_t left = TimeoutMs - timer.elapsed();
    if (left <= 0) {
      process.kill();
      process.waitForFinished(1000);
      fail(LoadStr(TimedOut));
    }
    process.waitForReadyRead(int(std::min<int64_t>(left, 200)));
    output += process.readAllStandardOutput();
    if (output.size() > MaxBytes) {
      process.kill();
      process.waitForFinished(1000);
      fail(LoadStr(TooLarge));
    }
  }
  output += process.readAllStandardOutput();
  if (output.size() > MaxBytes)
    fail(LoadStr(TooLarge));
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    fail(QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
  return ParseCsvTable(QString::fromUtf8(output));
}
