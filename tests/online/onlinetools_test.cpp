#include "controls/formfields.h"
#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/venue/tournamentday.h"
#include "online/gui/onlinetooldialogs.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "online/onlinecompetitieimport.h"
#include "online/publishcompanions.h"
#include "tests/online/syncfakes.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/textworkbook.h"
#include "tests/support/tournamentbuilder.h"

#include <QComboBox>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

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

namespace {

class LeagueImport : public testing::Test {
 protected:
  TScopedProgramContext scope;
  TTournament T;
  TTournamentBuilder B{T};
  TScriptedUserInterface UI;
  QTemporaryDir Dir;

  QString Workbook(const std::vector<QStringList>& matches) {
    std::vector<QStringList> rows{{"Id", "Datum", "Team", "Ronde", "Soort", "Nr", "S1A", "S1B", "S2A", "S2B",
                                   "Winnaar", "Baan", "1-1", "1-2", "2-1", "2-2", "3-1", "3-2"}};
    for (const QStringList& match : matches)
      rows.push_back(QStringList{"", "", "", ""} + match);
    const QString file = Dir.filePath(QStringLiteral("league.xlsx"));
    WriteTextWorkbook(file, rows);
    return file;
  }
  TImportOnlineCompetitieForm::TServices Services() { return {&T, &UI, [] { return TDateTime(46000.5); }}; }
  static int32_t Games(const TMatch* match, int set, int side) { return match->GetScores(set, side); }
};

// Kind, number, the four member ids, the winner, a blank column and three sets.
const QStringList SinglesWon1{"Enkel", "1", "A1", "", "B1", "", "1", "", "6", "4", "3", "6", "7", "5"};
const QStringList DoublesWon2{"DUBBEL", "2", "A1", "A2", "B2", "B1", "2", "", "2", "6", "1", "6", "", ""};
const QStringList NotPlayed{"Enkel", "3", "C1", "", "D1", "", "0", "", "", "", "", "", "", ""};
const QStringList OtherKind{"Mix", "4", "E1", "", "F1", "", "1", "", "6", "0", "6", "0", "", ""};

TEST_F(LeagueImport, RowsBecomePlayersEntriesPositionsAndPlayedMatches) {
  TEvent* singles = B.Event("HE");
  TEvent* doubles = B.Event("HD");
  doubles->EventType = 2;
  TImportOnlineCompetitieForm form(Services());
  ASSERT_TRUE(form.ReadWorkbook(Workbook({SinglesWon1, DoublesWon2, NotPlayed, OtherKind})));
  form.ImportMatches();
  // Rows not played and of another kind leave no trace.
  EXPECT_EQ(T.Players().Count(), 4);
  EXPECT_EQ(T.Players().ItemByMemberID(QStringLiteral("C1")), nullptr);
  ASSERT_EQ(singles->Draws().Count(), 1);
  TDraw* draw = singles->Draws().First();
  EXPECT_EQ(draw->DrawType, 16);
  EXPECT_EQ(draw->DrawSize, 1);
  ASSERT_EQ(draw->Matches().Count(), 3);
  TMatch* played = draw->MatchByPlanning(3);
  ASSERT_NE(played, nullptr);
  EXPECT_EQ(played->Source1(), draw->MatchByPlanning(1));
  EXPECT_EQ(played->Source2(), draw->MatchByPlanning(2));
  EXPECT_EQ(played->Winner(), 1);
  EXPECT_EQ(played->Entry(), played->Source1()->Entry());
  EXPECT_EQ(played->Source1()->Entry()->Player1()->MemberID, QStringLiteral("A1"));
  EXPECT_EQ(played->Source1()->Entry()->Player2(), nullptr);
  EXPECT_DOUBLE_EQ(played->PlayTime(), 46000.5);
  const int expected[3][2] = {{6, 4}, {3, 6}, {7, 5}};
  for (int set = 1; set <= 3; ++set)
    for (int side = 1; side <= 2; ++side)
      EXPECT_EQ(Games(played, set, side), expected[set - 1][side - 1]) << set << "/" << side;
  EXPECT_TRUE(played->StoreDrawInfo);
  // The doubles row: the winning side's entry holds its two players.
  TMatch* pair = doubles->Draws().First()->MatchByPlanning(3);
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->Winner(), 2);
  EXPECT_EQ(pair->Entry()->Player1()->MemberID, QStringLiteral("B2"));
  EXPECT_EQ(pair->Entry()->Player2()->MemberID, QStringLiteral("B1"));
  EXPECT_EQ(form.MatchList.size(), 6u);
  EXPECT_EQ(form.Log, (QStringList{"reading file...", "importing tournament", "save players", "save entries",
                                   "save matches",
                                   "FINISHED ! ****************************************************************"}));
}

TEST_F(LeagueImport, SecondImportReusesPlayersEntriesAndPositions) {
  TEvent* singles = B.Event("HE");
  // Reversed sides find the same entries: the pair is matched in either order.
  const QStringList reversed{"enkel", "5", "B1", "", "A1", "", "2", "", "4", "6", "", "", "", ""};
  const QString file = Workbook({SinglesWon1, reversed});
  TImportOnlineCompetitieForm first(Services());
  ASSERT_TRUE(first.ReadWorkbook(file));
  first.ImportMatches();
  TImportOnlineCompetitieForm second(Services());
  ASSERT_TRUE(second.ReadWorkbook(file));
  second.ImportMatches();
  EXPECT_EQ(T.Players().Count(), 2);
  EXPECT_EQ(singles->Entries().Count(), 2);
  TDraw* draw = singles->Draws().First();
  // Two positions and four played matches, numbered in order of creation.
  ASSERT_EQ(draw->Matches().Count(), 6);
  EXPECT_EQ(second.MatchList.size(), 2u);
  EXPECT_EQ(draw->MatchByPlanning(6)->Source1(), draw->MatchByPlanning(2));
}

TEST_F(LeagueImport, WithoutADoublesEventDoublesRowsAreSkipped) {
  TEvent* singles = B.Event("HE");
  TImportOnlineCompetitieForm form(Services());
  ASSERT_TRUE(form.ReadWorkbook(Workbook({DoublesWon2, SinglesWon1})));
  form.ImportMatches();
  EXPECT_EQ(T.Players().Count(), 2);
  EXPECT_EQ(T.Draws().Count(), 1);
  EXPECT_EQ(singles->Draws().First()->Matches().Count(), 3);
}

TEST(LeagueImportGrid, AllFollowsTheRowsFiveMarks) {
  TScriptedUserInterface ui;
  TImportOnlineCompetitieForm form({nullptr, &ui, {}});
  form.SetMark(0, TImportOnlineCompetitieForm::AllColumn, true);
  EXPECT_EQ(form.Marks[0], (std::array<bool, 6>{true, true, true, true, true, true}));
  form.SetMark(0, 2, false);
  EXPECT_FALSE(form.Marks[0][5]);
  form.SetMark(0, 2, true);
  EXPECT_TRUE(form.Marks[0][5]);
  form.SetMark(3, 0, true);
  EXPECT_FALSE(form.Marks[3][5]);
}

TEST_F(LeagueImport, WindowReadsAndImportsThroughItsButtons) {
  B.Event("HE");
  TImportOnlineCompetitieForm form(Services());
  TfrmImportOnlineCompetitie dialog(form, UI);
  UI.ExpectOpenFile(Workbook({SinglesWon1}));
  dialog.findChild<QPushButton*>(QStringLiteral("btnExcel"))->click();
  dialog.findChild<QPushButton*>(QStringLiteral("btnImport"))->click();
  EXPECT_EQ(T.Matches().Count(), 3);
  EXPECT_TRUE(dialog.findChild<QPlainTextEdit*>(QStringLiteral("mmLog"))->toPlainText().endsWith(u'*'));
  dialog.findChild<QPushButton*>(QStringLiteral("btnFill"))->click();
  dialog.Grid()->item(0, 5)->setCheckState(Qt::Checked);
  EXPECT_EQ(dialog.Grid()->item(0, 1)->checkState(), Qt::Checked);
}

}  // namespace
