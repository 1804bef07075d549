#pragma once

#include "foundation/formprogress.h"
#include "storage/playerdatabase.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A master-list database in a file of its own, and its rows as text for the assertions.
class TMasterListFile {
 public:
  TMasterListFile() { EXPECT_EQ(DB.Open(FileName()), TPlayerDatabaseOpening::Created) << DB.Message().toStdString(); }
  QString FileName() const { return Dir.filePath(QStringLiteral("jx.pd")); }
  QString Path(const char* name) const { return Dir.filePath(QString::fromUtf8(name)); }

  // The rows of a query, each row's columns joined by "|" (NULL as "-").
  std::vector<std::string> Rows(const char* sql) {
    std::vector<std::string> rows;
    SQLite::Statement query(DB.Connection(), sql);
    while (query.executeStep()) {
      std::string row;
      for (int c = 0; c < query.getColumnCount(); ++c)
        row += (c ? "|" : "") + (query.getColumn(c).isNull() ? std::string("-") : query.getColumn(c).getString());
      rows.push_back(row);
    }
    return rows;
  }
  // A federation file as it comes by mail: UTF-16LE behind the mark FF FE.
  void WriteUtf16File(const QString& name, const QString& text) const {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    file.write(bytes);
  }

  QTemporaryDir Dir;
  TPlayerDatabase DB;
};

// Presses Cancel once the bar has reached the given row.
class TCancelAtRow final : public ITaskWindowView {
 public:
  TCancelAtRow(TFormProgress& progress, int32_t row) : FProgress(progress), FRow(row) {}
  void Changed() override {
    if (!FPressed && FProgress.Position() >= FRow) {
      FPressed = true;
      FProgress.ButtonClick();
    }
  }
  void ProcessEvents() override {}

 private:
  TFormProgress& FProgress;
  int32_t FRow;
  bool FPressed = false;
};
