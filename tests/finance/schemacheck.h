#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

// Validation of written bank files against the published message schemas with xmllint.
// The schemas are looked for in $JX_SEPA_SCHEMAS, else in a folder "shared/data/sepa"
// beside the checkout or beside any folder above it.
namespace schemacheck {
inline QString SchemaFolder() {
  const QString configured = qEnvironmentVariable("JX_SEPA_SCHEMAS");
  if (!configured.isEmpty())
    return QFileInfo(configured).isDir() ? configured : QString();
  QDir dir(QStringLiteral(JX_TEST_DATA_DIR));
  do {
    const QString candidate = dir.filePath(QStringLiteral("shared/data/sepa"));
    if (QFileInfo(candidate).isDir())
      return candidate;
  } while (dir.cdUp());
  return QString();
}

// Why the check cannot run here, or empty when it can.
inline QString Unavailable() {
  if (SchemaFolder().isEmpty())
    return QStringLiteral("the SEPA schema folder shared/data/sepa is absent; set JX_SEPA_SCHEMAS");
  if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
    return QStringLiteral("xmllint is not installed (package libxml2-utils)");
  return QString();
}

// Empty when the file validates; otherwise what xmllint said.
inline QString Validate(const QString& fileName, const QString& schemaName) {
  QProcess process;
  process.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                            QDir(SchemaFolder()).filePath(schemaName), fileName});
  if (!process.waitForFinished(60000))
    return QStringLiteral("xmllint did not finish");
  if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
    return QString();
  return QString::fromLocal8Bit(process.readAllStandardError());
}
}  // namespace schemacheck
