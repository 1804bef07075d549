#include "foundation/configuration.h"
#include "foundation/datenames.h"
#include "foundation/daylog.h"
#include "foundation/displayformat.h"
#include "foundation/fileutils.h"
#include "foundation/labelmanager.h"
#include "foundation/programcontext.h"
#include "foundation/sportedition.h"
#include "foundation/stringtable.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QStandardPaths>
#include <cstdio>

namespace str {
constexpr TStringEntry AlreadyActive{0, "This application is already active."};
}

namespace {

// One running copy per product title: the lock is named after the application title,
// so two copies of one edition exclude each other whatever sport either uses.
QString InstanceLockPath(const QString& title) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty())
    folder = QDir::tempPath();
  return folder + u'/' + title + QStringLiteral(".lock");
}

void ShowAlreadyActive() {
  const QString text = LoadStr(str::AlreadyActive);
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    std::fprintf(stderr, "%s\n", qPrintable(text));
  else
    QMessageBox::information(nullptr, QApplication::applicationDisplayName(), text);
}

// What creating the main window sets up: the sport values for tennis, the title and
// the options of that sport.
void InitSport() {
  Program().Sport = 0;
  InitSportEdition();
  QApplication::setApplicationDisplayName(Program().ProductTitle);
  Configuration().Load(Program().CurrentSportName);
  SetDateDisplayStyle(static_cast<uint8_t>(Configuration().DatumDisplay));
  SetTimeDisplayStyle(static_cast<uint8_t>(Configuration().TimeFormat));
}

// The per-user folders and tables that the units set up before the main window exists.
void InitFoundation() {
  StartLogging();
  const QString labels = GetCommonAppDataFolder() + QStringLiteral("Labels/");
  QDir().mkpath(labels);
  LabelManager().SetDirectory(labels);
  LabelManager().Load();
  // Dates in the federation editions do not depend on the desktop's language.
  if (IsFederationEdition())
    LoadLocalizedDateNames();
}

}  // namespace

int main(int argc, char* argv[]) {
  // Without a display the program still runs, on the offscreen platform.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Program().ProgramFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/');

  DisableWindowsGhosting();
  LoadEditionTitle();
  QApplication::setApplicationDisplayName(Program().ProductTitle);

  QLockFile instanceLock(InstanceLockPath(Program().ProductTitle));
  // Age never frees the lock; one left by a copy that is gone is taken over.
  instanceLock.setStaleLockTime(0);
  if (!instanceLock.tryLock(0) && instanceLock.error() == QLockFile::LockFailedError) {
    ShowAlreadyActive();
    return 0;
  }

  InitFoundation();
  InitSport();

  QMainWindow window;
  window.setWindowTitle(Program().ProductTitle);
  window.resize(1024, 700);
  window.show();
  return app.exec();
}
