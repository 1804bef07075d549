#include "app/startup/commandline.h"

#include <QFileInfo>

namespace {
bool IsSwitch(const QString& argument, const char* name) {
  return argument.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool IsExistingFile(const QString& fileName) {
  const QFileInfo info(fileName);
  return !fileName.isEmpty() && info.exists() && info.isFile();
}
}  // namespace

TCommandLineRequest ParseCommandLine(const QStringList& arguments) {
  TCommandLineRequest request;
  if (arguments.isEmpty())
    return request;
  const QString& first = arguments.constFirst();
  if (IsSwitch(first, "-autodownload")) {
    request.Kind = TCommandLineRequest::AutoDownload;
    request.FileName = arguments.value(1);
    request.TournamentCode = arguments.value(2);
    request.UserName = arguments.value(3);
    return request;
  }
  if (IsSwitch(first, "-BWFDRAW") || IsSwitch(first, "-QORDRAW")) {
    if (arguments.size() >= 2 && IsExistingFile(arguments[1])) {
      request.Kind =
          IsSwitch(first, "-BWFDRAW") ? TCommandLineRequest::BWFDraw : TCommandLineRequest::QORDraw;
      request.FileName = arguments[1];
    }
    return request;
  }
  if (arguments.size() == 1 && IsExistingFile(first)) {
    request.Kind = TCommandLineRequest::Open;
    request.FileName = first;
  }
  return request;
}

TDropRequest ParseDroppedFiles(const QStringList& fileNames) {
  TDropRequest request;
  if (fileNames.size() != 1)
    return request;
  const QString suffix = QFileInfo(fileNames.constFirst()).suffix().toLower();
  if (suffix == QLatin1String("jx"))
    request.Kind = TDropRequest::Open;
  else if (suffix == QLatin1String("jxbackup"))
    request.Kind = TDropRequest::Restore;
  else
    return request;
  request.FileName = fileNames.constFirst();
  return request;
}
