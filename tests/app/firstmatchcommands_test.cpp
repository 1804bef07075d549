#include "tests/app/appfixture.h"

#include "app/commands/reportcommands.h"
#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/xlsworkbook.h"
#include "model/people/country.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "tests/support/fakes.h"

namespace {
constexpr TDateTime kDay = 46204;  // 1 July 2026

// The first-match commands on an open tournament. Six plays six events and Five five of them,
// each first match a semi-final planned on a court of the park; NoMatch has entered an event
// without a draw.
class FirstMatchCommands : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    FileName = SmallFile(QStringLiteral("first.jx"));
    Session->OpenFile(FileName, false);
    ASSERT_TRUE(Session->IsOpen()) << UI.Messages.join(u'\n').toStdString();
    for (TDialog d : {TDialog::SelectPlayers, TDialog::FirstMatches, TDialog::FirstMatchLabels})
      Dialogs.Present.insert(d);
    Session->ShowMenus();
  }

  // A person with an id of its own, as every stored player has.
  TPlayer* Person(TTournamentBuilder& b, const char* name) {
    TPlayer* player = b.Person(name, 1);
    player->SetID(++FNextId);
    return player;
  }

  void AddSixEvents() {
    TTournamentBuilder b(Tournament);
    Park = b.Location();
    Park->Name = QStringLiteral("Park");
    Centre = b.Court(Park);
    Centre->Name = QStringLiteral("Centre");
    Six = Person(b, "Six");
    Five = Person(b, "Five");
    NoMatch = Person(b, "NoMatch");
    Six->State = QStringLiteral("Kent");
    for (int k = 1; k <= 6; ++k) {
      TDraw* draw = b.KnockOut(b.Event(QStringLiteral("E%1").arg(k).toLatin1().constData()), 4);
      draw->MatchByPlanning(3001)->Entry()->SetPlayer1(Six);
      draw->MatchByPlanning(3002)->Entry()->SetPlayer1(k <= 5 ? Five : Person(b, "Other"));
      for (int32_t line : {3003, 3004})
        draw->MatchByPlanning(line)->Entry()->SetPlayer1(Person(b, "Other"));
      TMatch* semi = draw->MatchByPlanning(2001);
      semi->SetPlayTime(kDay + k / 24.0);
      semi->SetCourt(Centre);
    }
    b.Entry(b.Event("E7"))->SetPlayer1(NoMatch);
    Tournament.ClassifyAllMatches();
  }

  QString Workbook(const char* name) const { return Path(QString::fromLatin1(name)); }

  QString FileName;
  TLocation* Park = nullptr;
  TCourt* Centre = nullptr;
  TPlayer *Six = nullptr, *Five = nullptr, *NoMatch = nullptr;
  int32_t FNextId = 9000;
};
}  // namespace

TEST_F(FirstMatchCommands, TheWorkbookFillsFiveGroupsARowAndRepeatsThePlayerForTheSixth) {
  AddSixEvents();
  Dialogs.ChosenPlayers = std::vector<TPlayer*>{Six, NoMatch, Five};
  const QString file = Workbook("first.xlsx");
  UI.ExpectYesNo(QStringLiteral("warned"), false).ExpectSaveFile(file);
  ASSERT_TRUE(Commands->Execute(QStringLiteral("ReportFirstMatchExport")));
  EXPECT_TRUE(UI.AllUsed());
  EXPECT_TRUE(UI.FileChoices[0].FileName.startsWith(QStringLiteral("First Matches ")));
  EXPECT_FALSE(UI.FileChoices[0].FileName.contains(u'/'));
  EXPECT_EQ(UI.FileChoices[0].DefaultSuffix, QStringLiteral("XLSX"));

  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  ASSERT_EQ(book.Count(), 1) << "one sheet";
  const TXLSWorksheet& s = *book.Sheet(0);
  EXPECT_EQ(s.LastCol(), 37);
  EXPECT_EQ(s.CellAsString(8, 0), QStringLiteral("State"));
  EXPECT_EQ(s.CellAsString(13, 0), QStringLiteral("Event1"));
  EXPECT_EQ(s.CellAsString(15, 0), QStringLiteral("Court1"));
  EXPECT_EQ(s.CellAsString(37, 0), QStringLiteral("Status5"));
  // By name: Five (five groups), NoMatch, then Six on two rows.
  ASSERT_EQ(s.LastRow(), 4);
  EXPECT_EQ(s.CellAsString(0, 1), QStringLiteral("Five"));
  EXPECT_EQ(s.CellAsString(33, 1), QStringLiteral("E5"));
  EXPECT_EQ(s.CellAsString(0, 2), QStringLiteral("NoMatch"));
  EXPECT_EQ(s.CellAsString(13, 2), QStringLiteral("E7"));
  ASSERT_EQ(NoMatch->FirstMatches.size(), 1u);
  EXPECT_EQ(s.CellAsString(17, 2), FirstMatchStatusToText(NoMatch->FirstMatches[0]->Status));
  EXPECT_FALSE(s.CellAsString(17, 2).isEmpty());
  for (int32_t c : {14, 15, 16})
    EXPECT_TRUE(s.CellAsString(c, 2).isEmpty()) << "no match: no time, court or location";
  EXPECT_EQ(s.CellAsString(0, 3), QStringLiteral("Six"));
  EXPECT_EQ(s.CellAsString(8, 3), QStringLiteral("Kent"));
  EXPECT_EQ(s.CellAsString(14, 3),
            FormatDayDate(kDay + 1 / 24.0) + u' ' + FormatTimeDisplay(kDay + 1 / 24.0));
  EXPECT_EQ(s.CellAsString(15, 3), QStringLiteral("Centre"));
  EXPECT_EQ(s.CellAsString(16, 3), QStringLiteral("Park"));
  EXPECT_EQ(s.CellAsString(17, 3), FirstMatchStatusToText(fmScheduled));
  EXPECT_EQ(s.CellAsString(0, 4), QStringLiteral("Six")) << "the player's columns repeated";
  EXPECT_EQ(s.CellAsString(13, 4), QStringLiteral("E6")) << "the sixth in group 1";
  EXPECT_TRUE(s.CellAsString(18, 4).isEmpty());
  EXPECT_EQ(s.Cell(12, 3).Kind, TCellKind::Number) << "the entry fee is a number";
}

TEST_F(FirstMatchCommands, Organization17CallsTheStateColumnCounty) {
  AddSixEvents();
  Tournament.SetOrganization(17);
  Dialogs.ChosenPlayers = std::vector<TPlayer*>{Six};
  const QString first = Workbook("county.xlsx"), matches = Workbook("matches.xlsx");
  UI.ExpectYesNo(QStringLiteral("warned"), false).ExpectSaveFile(first).ExpectSaveFile(matches);
  Commands->Execute(QStringLiteral("ReportFirstMatchExport"));
  Commands->Execute(QStringLiteral("ReportAllPlayerMatchesExport"));
  EXPECT_TRUE(UI.AllUsed());
  for (const QString& file : {first, matches}) {
    const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
    EXPECT_EQ(book.Sheet(0)->CellAsString(8, 0), QStringLiteral("County"));
    EXPECT_EQ(book.Sheet(0)->CellAsString(8, 1), QStringLiteral("Kent")) << "still the state";
  }
}

TEST_F(FirstMatchCommands, ThePlayerMatchesWorkbookHasALinePerMatchToPlay) {
  AddSixEvents();
  Dialogs.ChosenPlayers = std::vector<TPlayer*>{NoMatch, Six};
  const QString file = Workbook("players.xlsx");
  UI.ExpectSaveFile(file);
  ASSERT_TRUE(Commands->Execute(QStringLiteral("ReportAllPlayerMatchesExport")));
  EXPECT_TRUE(UI.FileChoices[0].FileName.startsWith(QStringLiteral("Player Matches ")));
  const TXLSWorkbook book = TXLSWorkbook::FromFile(file);
  ASSERT_EQ(book.Count(), 1);
  const TXLSWorksheet& s = *book.Sheet(0);
  EXPECT_EQ(s.LastCol(), 13);
  EXPECT_EQ(s.CellAsString(13, 0), QStringLiteral("Matches"));
  EXPECT_EQ(s.CellAsString(0, 1), QStringLiteral("NoMatch")) << "in the order chosen";
  EXPECT_TRUE(s.CellAsString(13, 1).isEmpty()) << "no matches to play: an empty cell";
  const QStringList lines = s.CellAsString(13, 2).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" (Park)")));
  EXPECT_TRUE(s.CellAsString(13, 2).endsWith(u'\n'));
}

// Cancelling the save dialog writes no file and marks nobody warned.
TEST_F(FirstMatchCommands, ACancelledSaveMarksNobody) {
  AddSixEvents();
  Dialogs.ChosenPlayers = std::vector<TPlayer*>{Six};
  UI.ExpectYesNo(QStringLiteral("warned"), true).ExpectSaveFile(QString());
  ASSERT_TRUE(Commands->Execute(QStringLiteral("ReportFirstMatchExport")));
  EXPECT_TRUE(UI.AllUsed());
  for (TMatch* match : Tournament.Matches())
    EXPECT_FALSE(match->IsPlayerWarned(Six));
  EXPECT_TRUE(QDir(FDir.path()).entryList({QStringLiteral("*.xlsx")}).isEmpty());
  Dialogs.ChosenPlayers.reset();
  EXPECT_TRUE(Commands->Execute(QStringLiteral("ReportFirstMatchExport")))
      << "Cancel in the selection: nothing asked";
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(FirstMatchCommands, NotWarnedListsByTimeWithEachPlayersMatchesTogether) {
  AddSixEvents();
  ASSERT_TRUE(Commands->Execute(QStringLiteral("ReportNotWarned")));
  ASSERT_EQ(Dialogs.Prints.size(), 1u);
  const TPrintRequest& request = Dialogs.Prints[0].second;
  EXPECT_EQ(Dialogs.Prints[0].first, TDialog::FirstMatches);
  EXPECT_EQ(request.Title, QStringLiteral("Not Warned"));
  // Six's and Five's first semi-final at 1:00, then their others, each player's together.
  ASSERT_FALSE(request.FirstMatches.empty());
  const TPlayer* first = request.FirstMatches[0]->Player;
  size_t i = 0;
  while (i < request.FirstMatches.size() && request.FirstMatches[i]->Player == first)
    ++i;
  for (size_t j = i; j < request.FirstMatches.size(); ++j)
    EXPECT_NE(request.FirstMatches[j]->Player, first) << "grouped";
  EXPECT_EQ(i, first == Six ? 6u : 5u);
}

// The list command marks the chosen players warned in one bulk change: the marks are in the
// tournament file when it is opened again.
TEST_F(FirstMatchCommands, WarnedFlagsReachTheFile) {
  TMatch* match = Tournament.Draws()[0]->MatchByPlanning(3001);
  match->SetPlayTime(kDay + 0.5);
  match->Save();
  TPlayer* warned = match->Player1();
  TPlayer* other = match->Player3();
  ASSERT_TRUE(warned && other);
  const int32_t warnedId = warned->ID(), otherId = other->ID();
  Dialogs.ChosenPlayers = std::vector<TPlayer*>{warned};
  UI.ExpectYesNo(QStringLiteral("warned"), true);
  ASSERT_TRUE(Commands->Execute(QStringLiteral("ReportFirstMatchList")));
  EXPECT_TRUE(UI.AllUsed());
  ASSERT_EQ(Dialogs.Prints.size(), 1u);
  ASSERT_EQ(Dialogs.Prints[0].second.FirstMatches.size(), 1u);
  EXPECT_EQ(Dialogs.Prints[0].second.FirstMatches[0]->Match, match);
  EXPECT_TRUE(match->IsPlayerWarned(warned));

  Session->CloseTournament();
  Session->OpenFile(FileName, false);
  ASSERT_TRUE(Session->IsOpen());
  TMatch* again = Tournament.Draws()[0]->MatchByPlanning(3001);
  EXPECT_TRUE(again->IsPlayerWarned(Tournament.Players().ItemByID(warnedId)));
  EXPECT_FALSE(again->IsPlayerWarned(Tournament.Players().ItemByID(otherId)));
}

TEST_F(FirstMatchCommands, LabelsMakeTheRecordsThenOpenTheLabelDialog) {
  AddSixEvents();
  Dialogs.ChosenPlayers = std::vector<TPlayer*>{Five};
  UI.ExpectYesNo(QStringLiteral("warned"), false);
  ASSERT_TRUE(Commands->Execute(QStringLiteral("ReportFirstMatchLabels")));
  ASSERT_EQ(Dialogs.Prints.size(), 1u);
  EXPECT_EQ(Dialogs.Prints[0].first, TDialog::FirstMatchLabels);
  EXPECT_EQ(Five->FirstMatches.size(), 5u);
  EXPECT_TRUE(Six->FirstMatches.empty()) << "only the chosen";
}
