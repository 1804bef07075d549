#pragma once

#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

// The program on its real dialogs with a file open, put together as the program's main does,
// its player database in the test's folder; every dialog it runs is recorded by its title and
// answered by the test's Answer (none: Cancel).
class TRealDeskTest : public AppTest {
 protected:
  // The program over the real dialogs, not yet created.
  TMainProgram& MakeProgram() {
    Real.SetUserInterface(&UI);
    Real.SetPlayerDatabaseFile(DatabaseFile());
    Program = std::make_unique<TMainProgram>(UI, Config, Real, &Secrets);
    InstallProgramDialogs(*Program, Real, UI);
    return *Program;
  }
  TMainProgram& StartWith(const QString& file) {
    MakeProgram();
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
  QString DatabaseFile() const { return Path(QStringLiteral("data/jx.pd")); }
  // Closes the window with Yes to the close confirmation.
  void CloseWindow() {
    Answer = [](QDialog& dialog) {
      return dialog.objectName() == QStringLiteral("frmConfirmClose") ? int(QDialog::Accepted)
                                                                      : int(QDialog::Rejected);
    };
    Program->Window().close();
    EXPECT_TRUE(UI.AllUsed());
  }

  // A picture of the widget for review, in the build's artifacts folder.
  static void Grab(QWidget& widget, const char* name) {
    QApplication::processEvents();
    const QString folder = QStringLiteral(JX_ARTIFACTS_DIR);
    QDir().mkpath(folder);
    EXPECT_TRUE(widget.grab().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png")));
  }
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    emit edit->textEdited(text);
  }
  static int ClickOk(QDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return dialog.result();
  }

  TProgramDialogs Real;
  std::unique_ptr<TMainProgram> Program;
  QStringList Opened;
  std::function<int(QDialog&)> Answer;
};
