#pragma once

#include "tests/support/childprocess.h"

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QString>
#include <QStringList>

// Runs one of poppler-utils' tools (pdfinfo, pdftotext) on a written PDF and returns what it
// printed: empty when the tool fails or takes over a minute.
inline QString RunTool(const QString& tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  EXPECT_FALSE(program.isEmpty()) << tool.toStdString()
                                  << " comes with poppler-utils, one of the build's packages";
  TChildProcess process;
  if (program.isEmpty() || !process.Start(program, arguments) || !process.WaitForFinished(60000) ||
      process.ExitCode() != 0)
    return QString();
  return QString::fromUtf8(process.ReadAllOutput());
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
