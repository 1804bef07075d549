#pragma once

#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/startup/startupswitches.h"
#include "tests/app/appfixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <functional>
#include <memory>

// The program on its real dialogs: every dialog a command runs is recorded by its name in
// `Opened`, handed to `OnDialog` when one is set, and closed with Rejected.
class RealProgramTest : public AppTest {
 protected:
  // The program made, created and shown; no file is open yet.
  TMainProgram& StartProgram() {
    Real.SetUserInterface(&UI);
    Program = std::make_unique<TMainProgram>(UI, Config, Real, &Secrets);
    InstallProgramDialogs(*Program, Real, UI);
    Real.RunDialog = [this](QDialog& dialog) {
      Opened << dialog.objectName();
      if (OnDialog)
        OnDialog(dialog);
      return int(QDialog::Rejected);
    };
    Program->Window().resize(1200, 760);
    Program->Create(TStartupSwitches{});
    Program->Show({});
    return *Program;
  }
  // The widget's picture, kept for review under the build's artifacts.
  void Grab(QWidget& window, const char* name) {
    QApplication::processEvents();
    const QString folder = QStringLiteral(JX_ARTIFACTS_DIR);
    QDir().mkpath(folder);
    window.grab().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
  }
  void TearDown() override {
    if (Program) {
      Real.RunDialog = [](QDialog&) { return int(QDialog::Accepted); };
      Program->Window().close();
    }
    Program.reset();
    AppTest::TearDown();
  }

  TProgramDialogs Real;
  std::unique_ptr<TMainProgram> Program;
  QStringList Opened;
  std::function<void(QDialog&)> OnDialog;
};
