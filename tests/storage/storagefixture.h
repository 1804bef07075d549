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
