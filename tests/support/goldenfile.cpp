#include "tests/support/goldenfile.h"

#include <gtest/gtest.h>

#include <QFile>

void ExpectGoldenFile(const QString& base, const QString& extension, const QByteArray& actual) {
  if (qEnvironmentVariableIntValue("JX_UPDATE_GOLDEN") == 1) {
    QFile out(base + extension);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << (base + extension).toStdString();
    out.write(actual);
    return;
  }
  QFile in(base + extension);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << (base + extension).toStdString() << ": no golden file";
  const QByteArray expected = in.readAll();
  if (expected != actual) {
    QFile out(base + QStringLiteral(".actual") + extension);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
      out.write(actual);
  }
  EXPECT_EQ(expected.toStdString(), actual.toStdString()) << (base + extension).toStdString();
}
