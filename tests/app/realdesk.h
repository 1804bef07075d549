#pragma once

#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"

#include <QDialog>

// The program on its real dialogs with a file open, put together as the program's main does;
// every dialog it runs is recorded by its title and answered by the test's Answer (none:
// Cancel).
class TRealDeskTest : public AppTest {
 protected:
  TMainProgram& StartWith(const QString& file) {
    Real.SetUserInterface(&UI);
    Program = std::make_unique<TMainProgram>(UI, Config, Real, &Secrets);
    Real.SetOwner(&Program->Window());
    Real.SetSession(&Program->Session());
    Real.SetDrawViews(&Program->DrawViews());
    Real.SetMessaging(&Program->Commands().Messages());
    Program->Create(TStartupSwitches{});
    Program->Show({});
    Program->Session().OpenFile(file, false);
    Real.RunDialog = [this](QDialog& dialog) {
      Opened << dialog.windowTitle();
      dialog.show();
      const int result = Answer ? Answer(dialog) : QDialog::Rejected;
      dialog.hide();
      return result;
    };
    return *Program;
  }
  // Closes the window with Yes to the close confirmation.
  void CloseWindow() {
    Answer = [](QDialog& dialog) {
      return dialog.objectName() == QStringLiteral("frmConfirmClose") ? int(QDialog::Accepted)
                                                                      : int(QDialog::Rejected);
    };
    Program->Window().close();
    EXPECT_TRUE(UI.AllUsed());
  }

  TProgramDialogs Real;
  std::unique_ptr<TMainProgram> Program;
  QStringList Opened;
  std::function<int(QDialog&)> Answer;
};
