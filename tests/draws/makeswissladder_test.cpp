#include "draws/gui/frmmakeswissladder.h"
#include "draws/makeswissladderform.h"
#include "foundation/randomsource.h"
#include "model/events/stageentry.h"
#include "tests/storage/drawfixture.h"
#include "tests/support/scripteduserinterface.h"

#include <QApplication>
#include <QTableWidget>
#include <QTreeWidget>
#include <set>

namespace {

// A Swiss ladder of six lines and three rounds on a real tournament file.
class MakeSwissLadder : public DrawStorageTest {
 protected:
  // `entries` lines filled from line 1; the first `seeds` entries seeded 1, 2, ...
  void Build(int32_t entries, int32_t seeds = 0) {
    FEvent = Event("MS");
    FDraw = MakeDraw(FEvent, {17, 6, 0, 0, 0, 0, 3}, "Ladder");
    FStage = FTournament.Stages().Add();
    FStage->StageType = 1;
    FStage->SetEvent(FEvent);
    FDraw->SetStage(FStage);
    for (int32_t line = 1; line <= entries; ++line) {
      TEntry* entry = Entry(FEvent);
      TPlayer* player = FTournament.Players().Add();
      player->LastName = QStringLiteral("P%1").arg(line);
      entry->SetPlayer1(player);
      entry->AddToStage(FStage)->Seed1 = line <= seeds ? line : 0;
      TMatch* record = FDraw->MatchByPlanning(line * 1000);
      record->SetEntry(entry);
      record->Save();
    }
  }
  TMakeSwissLadderForm& Form(int32_t round) {
    FForm = std::make_unique<TMakeSwissLadderForm>(FTournament, FRandom, FUI);
    FForm->SetDraw(FDraw);
    FForm->SetRound(round);
    return *FForm;
  }
  static void Pair(TMakeSwissLadderForm& form, std::initializer_list<std::pair<int, int>> pairs) {
    for (auto& cells : form.Rows)
      cells = {};
    size_t row = 0;
    for (const auto& [a, b] : pairs) {
      form.Rows[row][0] = a ? QString::number(a) : QString();
      form.Rows[row][3] = b ? QString::number(b) : QString();
      ++row;
    }
  }
  // "line:opponent" of every line's record of the round; "-" for no source, "0" for a bye
  // against an empty line.
  QStringList Round(int32_t round) const {
    QStringList out;
    for (int32_t line = 1; line <= FDraw->DrawSize; ++line) {
      const TMatch* record = FDraw->MatchByPlanning(line * 1000 + round);
      if (!record->Source1())
        out << QStringLiteral("%1:-").arg(line);
      else
        out << QStringLiteral("%1:%2").arg(line).arg(
                   record->Source2() ? (record->Source2()->Entry() ? record->Source2()->Planning() / 1000 : 0) : -1);
    }
    return out;
  }

  TRandomSource FRandom{5};
  TScriptedUserInterface FUI;
  std::unique_ptr<TMakeSwissLadderForm> FForm;
  TEvent* FEvent = nullptr;
  TDraw* FDraw = nullptr;
  TStage* FStage = nullptr;
};

TEST_F(MakeSwissLadder, RoundsArePairedWithoutRepeatsAndReadBackFromTheFile) {
  Build(6);
  for (int32_t round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    TMakeSwissLadderForm& form = Form(round);
    ASSERT_TRUE(form.MakeRound());
    std::set<QString> lines;
    for (const auto& cells : form.Rows) {
      EXPECT_FALSE(cells[0].isEmpty());
      EXPECT_FALSE(cells[3].isEmpty());
      lines.insert(cells[0]);
      lines.insert(cells[3]);
      EXPECT_EQ(cells[2], "0");  // nobody has a result yet
    }
    EXPECT_EQ(lines.size(), 6u);
    EXPECT_TRUE(form.CheckMatches().isEmpty()) << form.CheckMatches().join(u'\n').toStdString();
    ASSERT_TRUE(form.SaveRound());
  }
  std::vector<QStringList> before{Round(1), Round(2), Round(3)};
  Reopen();
  FDraw = FTournament.Draws()[0];
  EXPECT_EQ((std::vector<QStringList>{Round(1), Round(2), Round(3)}), before);
  // Both lines of a pairing name each other, and no two lines meet twice.
  std::set<std::pair<int, int>> met;
  for (const QStringList& round : before)
    for (const QString& item : round) {
      const int line = item.section(u':', 0, 0).toInt();
      const int other = item.section(u':', 1, 1).toInt();
      EXPECT_TRUE(round.contains(QStringLiteral("%1:%2").arg(other).arg(line))) << item.toStdString();
      if (line < other) {
        EXPECT_TRUE(met.insert({line, other}).second) << item.toStdString();
      }
    }
  EXPECT_EQ(met.size(), 9u);
}

// Five entries: the unseeded one sorts last and meets the empty line; round 2 gives the bye to
// the lowest-standing one without a bye that did not win.
TEST_F(MakeSwissLadder, OddFieldGivesTheByeToTheLastOneSortedAgainstTheEmptyLine) {
  Build(5, 4);
  TMakeSwissLadderForm& form = Form(1);
  ASSERT_TRUE(form.MakeRound());
  const auto bye = std::find_if(form.Rows.begin(), form.Rows.end(),
                                [](const auto& cells) { return cells[1] == "Bye" || cells[4] == "Bye"; });
  ASSERT_NE(bye, form.Rows.end());
  const QString receiver = (*bye)[1] == "Bye" ? (*bye)[3] : (*bye)[0];
  EXPECT_EQ(receiver, "5");
  EXPECT_EQ((*bye)[1] == "Bye" ? (*bye)[0] : (*bye)[3], "6");
  // Seeds show in their captions in rounds 1 and 2.
  bool seedShown = false;
  for (const auto& cells : form.Rows)
    seedShown |= cells[1].endsWith(QStringLiteral(" [1]")) || cells[4].endsWith(QStringLiteral(" [1]"));
  EXPECT_TRUE(seedShown);
  ASSERT_TRUE(form.SaveRound());
  EXPECT_TRUE(Round(1).contains(QStringLiteral("5:0")));
  EXPECT_TRUE(Round(1).contains(QStringLiteral("6:5")));
}

TEST_F(MakeSwissLadder, ByeWhenEveryoneWonItsLastRoundStillFindsSomeone) {
  Build(6);
  TMakeSwissLadderForm& first = Form(1);
  Pair(first, {{1, 2}, {3, 4}, {5, 6}});
  ASSERT_TRUE(first.SaveRound());
  for (int32_t planning : {1001, 3001, 5001})
    FDraw->MatchByPlanning(planning)->SetWinner(1);
  // The losers are left out by hand: the three left all won their last round.
  TMakeSwissLadderForm& form = Form(2);
  for (size_t loser : {1, 3, 5})
    form.Entries[loser].Checked = false;
  ASSERT_TRUE(form.MakeRound());
  // No empty line to stand for the bye: its side stays empty and the receiver sits alone.
  int alone = 0, paired = 0;
  for (const auto& cells : form.Rows) {
    alone += cells[0].isEmpty() != cells[3].isEmpty();
    paired += !cells[0].isEmpty() && !cells[3].isEmpty();
  }
  EXPECT_EQ(alone, 1);
  EXPECT_EQ(paired, 1);
}

TEST_F(MakeSwissLadder, WalkoverLosersTakeNoPartLaterScoreLosersDo) {
  const struct {
    int32_t Status;
    bool LoserPlays;
  } cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Status);
    if (!FDraw)
      Build(6);
    TMakeSwissLadderForm& first = Form(1);
    Pair(first, {{1, 2}, {3, 4}, {5, 6}});
    ASSERT_TRUE(first.SaveRound());
    TMatch* match = FDraw->MatchByPlanning(1001);  // the record of the lower line counts
    ASSERT_TRUE(match->IsMatch());
    match->SetWinner(1);
    match->SetScoreStatus(c.Status);
    TMakeSwissLadderForm& form = Form(2);
    form.MakeRound();
    bool loserListed = false;
    for (const auto& cells : form.Rows)
      loserListed |= cells[0] == "2" || cells[3] == "2";
    EXPECT_EQ(loserListed, c.LoserPlays);
    match->SetWinner(0);
    match->SetScoreStatus(0);
  }
}

TEST_F(MakeSwissLadder, HandEditsAreCheckedTogether) {
  Build(6);
  TMakeSwissLadderForm& first = Form(1);
  Pair(first, {{3, 5}, {1, 2}, {4, 6}});
  ASSERT_TRUE(first.SaveRound());
  const struct {
    std::initializer_list<std::pair<int, int>> Rows;
    QStringList Problems;
  } cases[] = {
      {{{5, 3}, {1, 4}, {2, 6}}, {"Match [5-3] is already played in round 1."}},
      {{{2, 3}, {2, 5}, {1, 6}}, {"Team [2] is listed 2 times."}},
      {{{9, 3}, {1, 5}, {-1, 6}}, {"Incorrect team on line 1.", "Incorrect team on line 3."}},
      {{{1, 3}, {1, 5}, {4, 6}}, {"Team [1] is listed 2 times.", "Match [4-6] is already played in round 1."}},
      {{{1, 3}, {2, 0}, {4, 5}}, {}},
  };
  for (const auto& c : cases) {
    TMakeSwissLadderForm& form = Form(2);
    Pair(form, c.Rows);
    EXPECT_EQ(form.CheckMatches(), c.Problems);
  }
  // Text that is not a number counts as an empty cell; a refused save shows all problems at once.
  TMakeSwissLadderForm& form = Form(2);
  Pair(form, {{3, 5}, {1, 1}});
  form.Rows[2][0] = QStringLiteral("abc");
  EXPECT_FALSE(form.SaveRound());
  ASSERT_EQ(FUI.Messages.size(), 1);
  EXPECT_TRUE(FUI.Messages[0].contains(QStringLiteral("Team [1] is listed 2 times.\nMatch [3-5]")))
      << FUI.Messages[0].toStdString();
  EXPECT_EQ(Round(2), (QStringList{"1:-", "2:-", "3:-", "4:-", "5:-", "6:-"}));
}

TEST_F(MakeSwissLadder, SavingClearsTheLinesNotNamedAndClearIsRefusedWithResults) {
  Build(6);
  TMakeSwissLadderForm& form = Form(1);
  Pair(form, {{1, 2}, {3, 4}, {5, 6}});
  ASSERT_TRUE(form.SaveRound());
  Pair(form, {{2, 1}, {3, 0}});
  ASSERT_TRUE(form.SaveRound());
  EXPECT_EQ(Round(1), (QStringList{"1:2", "2:1", "3:-1", "4:-", "5:-", "6:-"}));
  FDraw->MatchByPlanning(1001)->SetWinner(1);
  EXPECT_FALSE(form.ClearRound());
  EXPECT_EQ(FUI.Messages, QStringList{"Error: This round has results already and cannot be cleared."});
  EXPECT_EQ(Round(1)[0], "1:2");
  FDraw->MatchByPlanning(1001)->SetWinner(0);
  EXPECT_TRUE(form.ClearRound());
  Reopen();
  FDraw = FTournament.Draws()[0];
  EXPECT_EQ(Round(1), (QStringList{"1:-", "2:-", "3:-", "4:-", "5:-", "6:-"}));
}

TEST_F(MakeSwissLadder, WindowShowsTheProposalOnOpening) {
  Build(5, 2);
  TfrmMakeSwissLadder dialog(FTournament, FRandom, FUI);
  dialog.SetDraw(FDraw);
  dialog.SetRound(1);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.lvEntries->topLevelItemCount(), 5);
  ASSERT_EQ(dialog.sgMatches->rowCount(), 3);
  for (int row = 0; row < 3; ++row)
    EXPECT_FALSE(dialog.sgMatches->item(row, 1)->text().isEmpty());
  const QString folder = qEnvironmentVariable("JX_GRAB_DIR");
  if (!folder.isEmpty())
    dialog.grab().save(folder + QStringLiteral("/frmmakeswissladder.png"));
  // OK saves what the grid holds.
  dialog.btnOK->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_NE(FDraw->MatchByPlanning(1001)->Source1(), nullptr);
}

}  // namespace
