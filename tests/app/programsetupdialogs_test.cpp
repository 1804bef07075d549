#include "app/dialogs/programsetupdialogs.h"
#include "setup/frmeventproperties.h"
#include "tests/setup/propertiesfixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The events page with the program's own event dialog, driven as a user would.
class ProgramSetupDialogsTest : public PropertiesTest {};

TEST_F(ProgramSetupDialogsTest, AddOpensTheEventDialogAndOkListsAndLogsTheEvent) {
  QStringList logs;
  Tournament.OnSaveTournamentLog = [&logs](int32_t, int32_t action, const QString& log, int32_t) {
    logs << QString::number(action) + u' ' + log.section(u'\n', 0, 0);
  };
  QStringList shown;
  TProgramSetupDialogs dialogs(Tournament, DM, UI, nullptr, [&shown](QDialog& dialog) {
    shown << dialog.objectName();
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("edtName"));
    name->setText(QStringLiteral("Girls 14"));
    emit name->textEdited(name->text());
    dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return dialog.result();
  });
  TTournamentPropertiesForm form({Tournament, DM, UI, dialogs});
  ASSERT_TRUE(form.CanRun(plEvents, TListCommand::Add));
  form.Run(plEvents, TListCommand::Add);
  EXPECT_EQ(shown, QStringList{"frmEventProperties"});
  ASSERT_EQ(form.Lists[plEvents].Rows.size(), 1u);
  EXPECT_EQ(form.Lists[plEvents].Rows[0].Caption, QStringLiteral("Girls 14"));
  EXPECT_EQ(Tournament.Events()[0]->Stages().Count(), 3) << "the standard stages";
  EXPECT_EQ(logs.filter(QStringLiteral("ADD Event")).size(), 1) << logs.join(u'|').toStdString();

  // Cancel deletes the event the page made for the dialog.
  TProgramSetupDialogs cancelling(Tournament, DM, UI, nullptr, [](QDialog&) { return int(QDialog::Rejected); });
  TTournamentPropertiesForm again({Tournament, DM, UI, cancelling});
  again.Run(plEvents, TListCommand::Add);
  EXPECT_EQ(Tournament.Events().Count(), 1);
}

}  // namespace
