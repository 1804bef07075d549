#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Runs one of poppler-utils' tools (pdfinfo, pdftotext) on a written PDF and returns what it
// printed: empty when the tool fails or takes over a minute.
inline QString RunTool(const QString& tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  EXPECT_FALSE(program.isEmpty()) << tool.toStdString()
                                  << " comes with poppler-utils, one of the build's packages";
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0)
    return QString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// pdftotext writes the ligatures of a font as single characters ("ﬁ" for "fi"); tests that
// look for words read them as their letters.
inline QString WithoutLigatures(QString text) {
  static const std::pair<char16_t, const char*> ligatures[] = {
      {u'\uFB00', "ff"}, {u'\uFB01', "fi"}, {u'\uFB02', "fl"}, {u'\uFB03', "ffi"}, {u'\uFB04', "ffl"}};
  for (const auto& [ligature, letters] : ligatures)
    text.replace(QChar(ligature), QLatin1String(letters));
  return text;
}
