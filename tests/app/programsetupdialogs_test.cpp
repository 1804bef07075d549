#include "app/dialogs/programsetupdialogs.h"
#include "controls/korvellistview.h"
#include "foundation/xlsworkbook.h"
#include "model/formats/league.h"
#include "setup/frmeventproperties.h"
#include "setup/frmpickevent.h"
#include "setup/pickeventform.h"

#include <QFileInfo>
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

TEST_F(ProgramSetupDialogsTest, PickCreatesTheCheckedEvents) {
  TProgramSetupDialogs dialogs(Tournament, DM, UI, nullptr, [](QDialog& dialog) {
    auto& picker = static_cast<TfrmPickEvent&>(dialog);
    picker.lvEvent->SetChecked(0, true);
    picker.lvEvent->SetChecked(2, true);
    picker.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return dialog.result();
  });
  TTournamentPropertiesForm form({Tournament, DM, UI, dialogs});
  ASSERT_TRUE(form.CanRun(plEvents, TListCommand::Pick));
  form.Run(plEvents, TListCommand::Pick);
  QStringList names;
  for (const TEvent* event : Tournament.Events())
    names << event->Name;
  EXPECT_EQ(names, (QStringList{"MS", "MD"}));
}

TEST_F(ProgramSetupDialogsTest, TheSystemArchiveHoldsTheJudoEventsWorkbook) {
  FContext->ProgramFolder = QFileInfo(QStringLiteral(JX_SYSARCHIVE_FILE)).absolutePath() + u'/';
  const std::unique_ptr<TXLSWorkbook> workbook = LoadEventsWorkbook();
  ASSERT_TRUE(workbook);
  const TXLSWorksheet* sheet = workbook->Sheet(0);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->CellAsString(0, 0), QStringLiteral("Name"));
  EXPECT_GT(sheet->LastRow(), 40);
  Use(sportJudo, 93);
  TProgramSetupDialogs dialogs(Tournament, DM, UI, nullptr, [](QDialog& dialog) {
    auto* list = dialog.findChild<TKorvelListview*>(QStringLiteral("lvEvent"));
    EXPECT_EQ(list->Item(0).Caption, QStringLiteral("-12 Boys"));
    list->SetChecked(0, true);
    dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    return dialog.result();
  });
  ASSERT_TRUE(dialogs.PickJudoEvents());
  ASSERT_EQ(Tournament.Leagues().Count(), 1);
  EXPECT_EQ(Tournament.Leagues()[0]->Events().Count(), 8);
}

}  // namespace
