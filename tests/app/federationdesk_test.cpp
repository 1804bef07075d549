// The federation's import wizard and master-list validation on the program's real dialogs.
#include "tests/app/realdesk.h"

#include "app/commands/maincommands.h"

#include <QTreeWidget>

TEST_F(TRealDeskTest, TheFederationImportsAreThereAndOpenTheirWindows) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("federation.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  const QStringList absent = program.Commands().AbsentCommands();
  for (const char* name : {"ImportQORData", "actQORReDownload", "PlayerValidatePlayerDB"})
    EXPECT_FALSE(absent.contains(QString::fromLatin1(name))) << name;
  int rows = -1;
  Answer = [&rows](QDialog& dialog) {
    if (auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("lvPlayer")))
      rows = list->topLevelItemCount();
    return int(QDialog::Rejected);
  };
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("ImportQORData")));
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("actQORReDownload")));
  EXPECT_TRUE(program.Commands().Execute(QStringLiteral("PlayerValidatePlayerDB")));
  EXPECT_EQ(Opened, (QStringList{QStringLiteral("Import QOR Data"), QStringLiteral("Import QOR Data"),
                                 QStringLiteral("Player Validation")}));
  // Every player of the file has a row, whatever the master list holds.
  EXPECT_EQ(rows, program.Tournament().Players().Count());
}
