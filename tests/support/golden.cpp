#include "tests/support/golden.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

void ExpectGolden(const QString& path, const QString& actual) {
  if (qEnvironmentVariableIntValue("JX_UPDATE_GOLDEN") == 1) {
    QFile out(path + QStringLiteral(".txt"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(actual.toUtf8());
    return;
  }
  QFile in(path + QStringLiteral(".txt"));
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString() << ": no golden file";
  const QString expected = QString::fromUtf8(in.readAll());
  if (expected == actual)
    return;
  QFile out(path + QStringLiteral(".actual.txt"));
  if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    out.write(actual.toUtf8());
  const QStringList want = expected.split(QLatin1Char('\n'));
  const QStringList got = actual.split(QLatin1Char('\n'));
  qsizetype line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line])
    ++line;
  ADD_FAILURE() << path.toStdString() << ": first difference at line " << line + 1
                << "\n  expected: " << (line < want.size() ? want[line].toStdString() : "<end>")
                << "\n  actual:   " << (line < got.size() ? got[line].toStdString() : "<end>");
}
