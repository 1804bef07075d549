#include "foundation/runprogram.h"

#include "foundation/exceptions.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {
bool OpenWithPlatformOpener(const QUrl& url) {
#if defined(Q_OS_MACOS)
  const QString opener = QStringLiteral("open");
#else
  const QString opener = QStringLiteral("xdg-open");
#endif
  return QProcess::startDetached(opener, {url.toString(QUrl::FullyEncoded)});
}

TDocumentOpener& Opener() {
  static TDocumentOpener opener = OpenWithPlatformOpener;
  return opener;
}
}  // namespace

qint64 RunProgram(const QString& fileName, const QStringList& arguments) {
  QProcess process;
  process.setProgram(fileName);
  process.setArguments(arguments);
  const QFileInfo info(fileName);
  if (info.isAbsolute())
    process.setWorkingDirectory(info.absolutePath());
  qint64 pid = 0;
  if (!process.startDetached(&pid))
    return 0;
  return pid;
}

QUrl DocumentUrl(const QString& document) {
  const QString text = document.trimmed();
  const QUrl url(text, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  QString localPath;
  if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
      !url.host().isEmpty())
    return url;
  if (scheme.isEmpty() || scheme.size() == 1)  // a path, or a drive letter
    localPath = text;
  else if (scheme == QLatin1String("file") && url.host().isEmpty())
    localPath = url.toLocalFile();
  else
    throw Exception(LoadStr(str::runprogram::NotADocument).arg(document));
  const QFileInfo info(localPath);
  if (localPath.isEmpty() || !info.exists())
    throw Exception(LoadStr(str::runprogram::DocumentMissing).arg(document));
  return QUrl::fromLocalFile(info.absoluteFilePath());
}

void ShellExecuteProcess(const QString& document) {
  const QUrl url = DocumentUrl(document);
  if (!Opener() || !Opener()(url))
    throw Exception(LoadStr(str::runprogram::CannotOpenDocument).arg(document));
}

void SetDocumentOpener(TDocumentOpener opener) {
  Opener() = opener ? std::move(opener) : OpenWithPlatformOpener;
}

quintptr FindProcessMainWindow(qint64) {
  return 0;
}
