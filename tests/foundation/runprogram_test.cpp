#include "foundation/runprogram.h"
#include "foundation/exceptions.h"
#include "tests/support/localepin.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace {
// Reads what a started program writes into a named pipe; blocks until it has written all.
QByteArray ReadPipe(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  if (fd < 0)
    return {};
  QByteArray data;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    data.append(buffer, n);
  ::close(fd);
  return data;
}
}  // namespace

TEST(RunProgram, ArgumentsArriveUnchangedWithoutAShell) {
  QTemporaryDir dir;
  const QString pipe = dir.filePath("out");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QStringList arguments = {"a b", "say \"hi\"", "it's", "$(touch injected)", "x;y|z", "", "\\"};
  QStringList shellArguments = {"-c", "{ pwd -P; printf '%s\\n' \"$@\"; } > \"$0\"", pipe};
  shellArguments += arguments;

  const qint64 pid = RunProgram("/bin/sh", shellArguments);
  ASSERT_NE(pid, 0);
  QStringList lines = QString::fromUtf8(ReadPipe(pipe)).split('\n');
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.takeFirst(), QFileInfo(QFileInfo("/bin/sh").absolutePath()).canonicalFilePath());
  lines.removeLast();  // after the final line end
  EXPECT_EQ(lines, arguments);
  EXPECT_FALSE(QFile::exists(QFileInfo("/bin/sh").absolutePath() + "/injected"));
}

TEST(RunProgram, AProgramThatDoesNotStartGivesZero) {
  EXPECT_EQ(RunProgram("/nonexistent/program", {"x"}), 0);
  EXPECT_EQ(FindProcessMainWindow(1), 0u);
}

TEST(OpenDocument, OnlyLocalFilesAndWebAddresses) {
  QTemporaryDir dir;
  const QString file = dir.filePath("draw sheet #1.pdf");
  QFile(file).open(QIODevice::WriteOnly);

  EXPECT_EQ(DocumentUrl("https://example.org/draws?id=1"), QUrl("https://example.org/draws?id=1"));
  EXPECT_EQ(DocumentUrl("HTTP://example.org/"), QUrl("HTTP://example.org/"));
  EXPECT_EQ(DocumentUrl(file), QUrl::fromLocalFile(file));
  EXPECT_EQ(DocumentUrl(QUrl::fromLocalFile(file).toString()), QUrl::fromLocalFile(file));
  for (const char* refused :
       {"javascript:alert(1)", "mailto:a@b.cd", "file://server/share/x.pdf", "smb://host/x",
        "ftp://example.org/x", "http:///nohost", "vnd.ms-excel:ofe|u|x"})
    EXPECT_THROW(DocumentUrl(refused), Exception) << refused;
  EXPECT_THROW(DocumentUrl(dir.filePath("missing.pdf")), Exception);
  EXPECT_THROW(DocumentUrl(""), Exception);
}

TEST(OpenDocument, GoesThroughTheInstalledOpener) {
  QList<QUrl> opened;
  bool succeed = true;
  SetDocumentOpener([&](const QUrl& url) {
    opened << url;
    return succeed;
  });
  ShellExecuteProcess("https://example.org/");
  EXPECT_THROW(ShellExecuteProcess("mailto:x@y.zz"), Exception);
  succeed = false;
  EXPECT_THROW(ShellExecuteProcess("https://example.org/other"), Exception);
  SetDocumentOpener(nullptr);
  EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://example.org/"), QUrl("https://example.org/other")}));
}
