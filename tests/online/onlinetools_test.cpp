#include "controls/formfields.h"
#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/venue/tournamentday.h"
#include "online/gui/onlinetooldialogs.h"
#include "online/publishcompanions.h"
#include "online/tournamentdefinitions.h"
#include "tests/online/syncfakes.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <QComboBox>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class TournamentDefinitions : public testing::Test {
 protected:
  TScopedProgramContext scope;
  TTournament T;
  TTournamentBuilder B{T};
  TScriptedUserInterface UI;

  TTournamentInformation* Definition(const char* key) {
    TTournamentInformation* record = T.TournamentInformations().Add();
    record->TournamentInformationType = 5;
    record->TournamentID = QString::fromLatin1(key);
    return record;
  }
  static void Link(TEvent* event, TTournamentInformation* definition, const char* foreignId) {
    event->SetTournamentInformation(definition);
    event->ForeignID = QString::fromLatin1(foreignId);
  }
};

TEST_F(TournamentDefinitions, ListsOnlyDownloadedDefinitionsWithTheirEventCounts) {
  T.TournamentInformations().Add()->TournamentInformationType = 1;
  TTournamentInformation* open = Definition("T-100");
  Definition("T-200");
  Link(B.Event("MS"), open, "11");
  Link(B.Event("WS"), open, "12");
  TTournamentDefinitionsForm form(T, UI);
  form.ShowDefinitions();
  ASSERT_EQ(form.Rows.size(), 2u);
  EXPECT_EQ(form.Rows[0].Key, QStringLiteral("T-100"));
  EXPECT_EQ(form.Rows[0].Events, 2);
  EXPECT_EQ(form.Rows[1].Key, QStringLiteral("T-200"));
  EXPECT_EQ(form.Rows[1].Events, 0);
}

TEST_F(TournamentDefinitions, DeleteUnlinksTheEventsAndKeepsThem) {
  TTournamentInformation* open = Definition("T-100");
  TTournamentInformation* other = Definition("T-200");
  TEvent* ms = B.Event("MS");
  TEvent* ws = B.Event("WS");
  TEvent* md = B.Event("MD");
  Link(ms, open, "11");
  Link(ws, open, "12");
  Link(md, other, "13");
  UI.ExpectYesNo(QStringLiteral("verwijderen"), true);
  TTournamentDefinitionsForm form(T, UI);
  form.ShowDefinitions();
  ASSERT_TRUE(form.Delete(0));
  EXPECT_EQ(T.Events().Count(), 3);
  EXPECT_EQ(ms->TournamentInformation(), nullptr);
  EXPECT_TRUE(ms->ForeignID.isEmpty());
  EXPECT_TRUE(ws->ForeignID.isEmpty());
  EXPECT_EQ(md->TournamentInformation(), other);
  EXPECT_EQ(md->ForeignID, QStringLiteral("13"));
  ASSERT_EQ(form.Rows.size(), 1u);
  EXPECT_EQ(form.Rows[0].Key, QStringLiteral("T-200"));
}

TEST_F(TournamentDefinitions, DeleteAsksAndNeedsASelection) {
  Definition("T-100");
  TTournamentDefinitionsForm form(T, UI);
  form.ShowDefinitions();
  EXPECT_FALSE(form.Delete(-1));
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: Selecteer een toernooi definitie.")});
  UI.ExpectYesNo(QStringLiteral("verwijderen"), false);
  EXPECT_FALSE(form.Delete(0));
  EXPECT_EQ(form.Rows.size(), 1u);
  // A definition without events goes like any other.
  UI.ExpectYesNo(QStringLiteral("verwijderen"), true);
  EXPECT_TRUE(form.Delete(0));
  EXPECT_TRUE(form.Rows.empty());
}

TEST_F(TournamentDefinitions, WindowDeletesTheSelectedRow) {
  Definition("T-100");
  TTournamentDefinitionsForm form(T, UI);
  TfrmTournamentDefinitions dialog(form);
  ASSERT_EQ(dialog.List()->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.List()->topLevelItem(0)->text(2), QStringLiteral("0"));
  EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("btnReset"))->isHidden());
  dialog.List()->setCurrentItem(dialog.List()->topLevelItem(0));
  UI.ExpectYesNo(QStringLiteral("verwijderen"), true);
  dialog.findChild<QPushButton*>(QStringLiteral("btnDelete"))->click();
  EXPECT_EQ(dialog.List()->topLevelItemCount(), 0);
}

TEST(StartTournament, OkNeedsAChoiceAndKeepsIt) {
  TScriptedUserInterface ui;
  TStartTournamentForm form(ui);
  TfrmStartTournament dialog(form);
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(ui.Messages, QStringList{QStringLiteral("Error: Please select a tournament type.")});
  EXPECT_EQ(dialog.result(), 0);
  dialog.findChild<QRadioButton*>(QStringLiteral("btnOfficial"))->click();
  EXPECT_EQ(form.Selection, TStartTournamentForm::selOfficial);
  dialog.findChild<QRadioButton*>(QStringLiteral("btnClub"))->click();
  EXPECT_EQ(form.Selection, TStartTournamentForm::selClub);
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

class DayProperties : public testing::Test {
 protected:
  TScopedProgramContext scope;
  TTournament T;
  TTournamentDay* Day = T.TournamentDays().Add();
  TTournamentDayPropertiesForm Form;

  static TDateTime At(int hour, int minute) { return TDateTime(hour * 60 + minute) / (24 * 60); }
  void Choose(TChoiceField& list, const char* text) {
    for (int32_t i = 0; i < list.Count(); ++i)
      if (list.Items[size_t(i)].Text == QString::fromLatin1(text))
        list.ItemIndex = i;
  }
};

TEST_F(DayProperties, ListsHoldTheHalfHoursAndShowTheStoredTimes) {
  Day->StartAvailability = At(9, 30);
  Day->EndAvailability = 0;
  Form.SetTournamentDay(Day);
  ASSERT_EQ(Form.Start.Count(), 1 + 34);
  EXPECT_EQ(Form.Start.Items[0].Text, QString());
  EXPECT_EQ(Form.Start.Items[1].Text, QStringLiteral("07:00"));
  EXPECT_EQ(Form.Start.Items[34].Text, QStringLiteral("23:30"));
  ASSERT_EQ(Form.End.Count(), 34 + 1);
  EXPECT_EQ(Form.End.Items[34].Text, QStringLiteral("00:00"));
  EXPECT_EQ(Form.Start.SelectedText(), QStringLiteral("09:30"));
  EXPECT_EQ(Form.End.ItemIndex, 34);
  EXPECT_FALSE(Form.Start.Enabled);
}

TEST_F(DayProperties, ApplyChecksAndStoresAsTheDaySays) {
  struct TCase {
    const char* Name;
    bool Allow;
    const char *Start, *End;
    bool Ok;
    TDateTime StoredStart, StoredEnd;
  };
  const TDateTime oldStart = At(8, 0), oldEnd = At(12, 0);
  const TCase cases[] = {
      {"end at midnight counts as not set", true, "18:00", "00:00", true, At(18, 0), 0},
      {"start after end is refused", true, "20:00", "19:30", false, oldStart, oldEnd},
      {"equal times are refused", true, "10:00", "10:00", false, oldStart, oldEnd},
      {"no start chosen", true, "", "21:00", true, 0, At(21, 0)},
      {"unticked keeps the times", false, "20:00", "19:30", true, oldStart, oldEnd},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Day->AllowAvailability = !c.Allow;
    Day->StartAvailability = oldStart;
    Day->EndAvailability = oldEnd;
    Form.SetTournamentDay(Day);
    Form.Allow.Checked = c.Allow;
    Choose(Form.Start, c.Start);
    Choose(Form.End, c.End);
    const TApplyResult result = Form.ApplyDay();
    EXPECT_EQ(result.Ok, c.Ok);
    EXPECT_DOUBLE_EQ(Day->StartAvailability, c.StoredStart);
    EXPECT_DOUBLE_EQ(Day->EndAvailability, c.StoredEnd);
    // A refusal writes nothing, not even the switch.
    EXPECT_EQ(Day->AllowAvailability, c.Ok ? c.Allow : !c.Allow);
    if (!c.Ok) {
      EXPECT_EQ(result.Message, QStringLiteral("The start-time must be earlier than the end-time."));
    }
  }
}

TEST_F(DayProperties, WindowEnablesTheListsWithTheCheckBox) {
  TScriptedUserInterface ui;
  Form.SetTournamentDay(Day);
  TfrmTournamentDayProperties dialog(Form, ui);
  auto* start = dialog.findChild<QComboBox*>(QStringLiteral("cbStart"));
  EXPECT_FALSE(start->isEnabled());
  dialog.findChild<QCheckBox*>(QStringLiteral("cbAllowAvailability"))->click();
  EXPECT_TRUE(start->isEnabled());
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_TRUE(Day->AllowAvailability);
  EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

TEST(SelectStructure, TreeFollowsTheNestedGroups) {
  TScriptedTransport transport([](const QString&) {
    return TSyncReply{0, TScriptedTransport::Reply(QStringLiteral(
                             "<GROUP ID=\"Result\">"
                             "<GROUP ID=\"Organization\"><ITEM ID=\"Name\" TYPE=\"String\">Bond</ITEM>"
                             "<GROUP ID=\"Groups\"><GROUP ID=\"Organization\"><ITEM ID=\"Name\" TYPE=\"String\">"
                             "District</ITEM><GROUP ID=\"Groups\"><GROUP ID=\"Organization\"><ITEM ID=\"Name\" "
                             "TYPE=\"String\">Club</ITEM></GROUP></GROUP></GROUP></GROUP></GROUP>"
                             "<GROUP ID=\"Organization\"><ITEM ID=\"Name\" TYPE=\"String\">Other</ITEM></GROUP>"
                             "</GROUP>"))};
  });
  TSelectStructureForm form;
  form.Transport = &transport;
  TfrmSelectStructure dialog(form);
  ASSERT_EQ(transport.Requests().size(), 1u);
  EXPECT_TRUE(transport.Requests()[0].contains(QStringLiteral("GETORGANIZATIONSTRUCTURETREELIST")));
  QTreeWidget* tree = dialog.Tree();
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  QTreeWidgetItem* bond = tree->topLevelItem(0);
  EXPECT_EQ(bond->text(0), QStringLiteral("Bond"));
  ASSERT_EQ(bond->childCount(), 1);
  EXPECT_EQ(bond->child(0)->child(0)->text(0), QStringLiteral("Club"));
  EXPECT_TRUE(bond->child(0)->isExpanded());
  EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Other"));
}

TEST(SelectStructure, FailedRequestLeavesTheTreeEmpty) {
  TScriptedTransport transport([](const QString&) {
    return TSyncReply{0, TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(5, QStringLiteral("down")))};
  });
  TSelectStructureForm form;
  form.Transport = &transport;
  form.Build();
  EXPECT_TRUE(form.Nodes.empty());
}

}  // namespace
