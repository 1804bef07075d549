#pragma once

#include "foundation/secretstore.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A fresh tournament file in a temporary folder, opened by a data module with a secret store
// of its own.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FFileName = FDir.filePath(QStringLiteral("test.jx"));
    TDM::CreateFile(FFileName);
    FDM = std::make_unique<TDM>(&FSecrets);
    FDM->Open(FFileName);
  }
  QString Path(const QString& name) const { return FDir.filePath(name); }
  static QByteArray FileHash(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
      return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
  }

  QTemporaryDir FDir;
  QString FFileName;
  TMemorySecretStore FSecrets;
  std::unique_ptr<TDM> FDM;
};

// ---- table tests: a tournament whose hooks write to the file, and row dumps to compare files
#include "model/kernel/tournament.h"
#include "storage/sqlvalues.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QStringList>

class TableStorageTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    FDM->ConnectDB(FTournament);
    FDM->InstallTransactionHooks(FTournament);
  }
  // A tournament reading the same file, with the hooks installed.
  std::unique_ptr<TTournament> Reloaded() {
    auto tournament = std::make_unique<TTournament>();
    tournament->SetSport(FTournament.Sport());
    tournament->SetOrganization(FTournament.Organization());
    FDM->ConnectDB(*tournament);
    FDM->InstallTransactionHooks(*tournament);
    return tournament;
  }
  // Every row of the table, one line each in id order, NULL shown as such.
  QString Dump(const char* table) const {
    SQLite::Statement query(FDM->Connection(), std::string("SELECT * FROM [") + table + "] ORDER BY id");
    QStringList lines;
    while (query.executeStep()) {
      QStringList values;
      for (int i = 0; i < query.getColumnCount(); ++i) {
        const QVariant value = ColumnValue(query, i);
        values << QString::fromUtf8(query.getColumnName(i)) + QLatin1Char('=') +
                      (value.isNull() ? QStringLiteral("NULL") : value.toString());
      }
      lines << values.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
  }
  int Count(const char* table) const {
    return FDM->Connection().execAndGet(std::string("SELECT count(*) FROM [") + table + "]").getInt();
  }
  std::string Get(const std::string& sql) const { return FDM->Connection().execAndGet(sql).getString(); }
  void Exec(const std::string& sql) const { FDM->Connection().exec(sql); }

  TTournament FTournament;
};

