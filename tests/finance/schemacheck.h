#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>

// Validation of written bank files against the published message schemas with xmllint.
// The schemas are kept beside the tests (sepaschemas_data, with where each came from), and
// xmllint is installed with the build's packages, so the check always runs.
namespace schemacheck {
inline QString SchemaFolder() {
  return QDir(QStringLiteral(JX_TEST_DATA_DIR)).filePath(QStringLiteral("sepaschemas_data"));
}

// Empty when the file validates; otherwise what went wrong or what xmllint said.
inline QString Validate(const QString& fileName, const QString& schemaName) {
  const QString schema = QDir(SchemaFolder()).filePath(schemaName);
  if (!QFileInfo::exists(schema))
    return QStringLiteral("no schema ") + schema;
  QProcess process;
  process.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, fileName});
  if (!process.waitForStarted())
    return QStringLiteral("xmllint cannot be started (package libxml2-utils)");
  if (!process.waitForFinished(60000))
    return QStringLiteral("xmllint did not finish");
  if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
    return QString();
  return QString::fromLocal8Bit(process.readAllStandardError());
}
}  // namespace schemacheck
