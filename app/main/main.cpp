#include "app/commands/maincommands.h"
#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/frmsplash.h"
#include "app/main/mainprogram.h"
#include "app/session/mainsession.h"
#include "app/startup/startup.h"
#include "app/startup/startupswitches.h"
#include "controls/widgetuserinterface.h"
#include "foundation/commandguard.h"
#include "foundation/configuration.h"
#include "foundation/daylog.h"
#include "foundation/fileutils.h"
#include "foundation/labelmanager.h"
#include "foundation/programcontext.h"
#include "foundation/sportedition.h"
#include "model/kernel/tournament.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {
// One running copy per product title: the lock is named after the application title,
// so two copies of one edition exclude each other whatever sport either uses.
QString InstanceLockPath(const QString& title) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty())
    folder = QDir::tempPath();
  return folder + u'/' + title + QStringLiteral(".lock");
}

void ShowAlreadyActive(IUserInterface& ui) {
  const QString text = LoadStr(str::startup::AlreadyActive);
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    std::fprintf(stderr, "%s\n", qPrintable(text));
  else
    ui.ShowMessage(TMessageKind::Information, text);
}

// The label sheets of this user, in the per-application data folder.
void LoadLabelSheets() {
  const QString labels = GetCommonAppDataFolder() + QStringLiteral("Labels/");
  QDir().mkpath(labels);
  LabelManager().SetDirectory(labels);
  LabelManager().Load();
}
}  // namespace

int main(int argc, char* argv[]) {
  // Without a display the program still runs, on the offscreen platform.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Program().ProgramFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/');
  TWidgetUserInterface ui;

  // Every start-up switch is read once, before anything depends on one.
  const TStartupSwitches switches = TStartupSwitches::Read(QCoreApplication::applicationDirPath() + u'/',
                                                           GetCompanyDataFolder(), Edition());

  DisableWindowsGhosting();
  // The application title lives in the program's context; Qt's display name stays unset, or the
  // platform would append it to every window's title, the main window's already holding it.
  LoadEditionTitle();

  QLockFile instanceLock(InstanceLockPath(Program().ProductTitle));
  // Age never frees the lock; one left by a copy that is gone is taken over.
  instanceLock.setStaleLockTime(0);
  if (!instanceLock.tryLock(0) && instanceLock.error() == QLockFile::LockFailedError) {
    ShowAlreadyActive(ui);
    return 0;
  }

  QApplication::setOverrideCursor(Qt::BusyCursor);
  QElapsedTimer clock;
  clock.start();
  std::unique_ptr<TfrmSplash> splash;
  bool started = RunGuarded(ui, [&splash] {
    splash = std::make_unique<TfrmSplash>();
    if (splash->HasPicture())
      splash->show();
    QApplication::processEvents();
  });

  StartLogging();
  LoadLabelSheets();
  TProgramDialogs dialogs;
  TMainProgram program(ui, Configuration(), dialogs);
  ui.SetOwner(&program.Window());
  InstallProgramDialogs(program, dialogs, ui);
  started = RunGuarded(ui, [&] { program.Create(switches); }) && started;

  // The splash stays until its time is up; the event loop runs meanwhile.
  const qint64 remaining = std::max<qint64>(0, switches.SplashTime - clock.elapsed());
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  QTimer::singleShot(int(remaining), &program.Window(), [&] {
    splash.reset();
    QApplication::restoreOverrideCursor();
    RunGuarded(ui, [&] { program.Show(arguments); });
  });
  Q_UNUSED(started);
  const int result = app.exec();
  QApplication::restoreOverrideCursor();
  return result;
}
