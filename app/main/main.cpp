#include "foundation/programcontext.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  // Without a display the program still runs, on the offscreen platform.
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Program().ProgramFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + u'/');

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Palvento"));
  window.resize(1024, 700);
  window.show();
  return app.exec();
}
