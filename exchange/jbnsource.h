#pragma once

#include "exchange/importtournamentform.h"

#include <QString>
#include <cstdint>

// The tables of a JBN competition database, each read whole; a table that cannot be read
// raises with a message naming the file and the reason.
class IJBNRowSource {
 public:
  virtual ~IJBNRowSource() = default;
  virtual TSourceTable Table(const QString& name) = 0;
};

// Reads a table through mdbtools' mdb-export as a child process: a fixed argument list (no
// shell), a time-out and a cap on what it may print.
class TMdbExportSource final : public IJBNRowSource {
 public:
  explicit TMdbExportSource(QString fileName) : FFileName(std::move(fileName)) {}
  TSourceTable Table(const QString& name) override;

  QString Program = QStringLiteral("mdb-export");
  int32_t TimeoutMs = 60000;
  qint64 MaxBytes = qint64(256) * 1024 * 1024;

 private:
  QString FFileName;
};

// The rows of a CSV text whose first line names the columns (lower-cased); quoted fields
// may hold commas, doubled quotes and line breaks.
TSourceTable ParseCsvTable(const QString& text);
