#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "reports/engine/reporttournament.h"
#include "reports/gui/frmplayermatches.h"
#include "reports/orderofplay/qrplayermatches.h"
#include "tests/reports/engine/samplereport.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {
constexpr TDateTime kDay = 46204;  // 1 July 2026

// Ann plays the singles, the doubles with Bob and the mixed: the singles and the doubles
// semi-finals at 10:00 clash, the mixed semi-final at 14:00 does not; the planned singles
// final is hers to reach, not hers yet.
class PlayerMatches : public ::testing::Test {
 protected:
  PlayerMatches() {
    Context->Edition = edJX;
    Context->ProductTitle = QStringLiteral("Palvento Test");
    SetReportTournament(&Header);
    Ann = Person("Adams", "Ann");
    Bob = Person("Baker", "Bob");
    SinglesSemi = Semi("MS", 1, Ann, nullptr, kDay + 10 / 24.0);
    DoublesSemi = Semi("MD", 2, Ann, Bob, kDay + 10 / 24.0);
    MixedSemi = Semi("XD", 1, Ann, nullptr, kDay + 14 / 24.0);
    SinglesFinal = SinglesSemi->WinnerTo();
    SinglesFinal->SetPlayTime(kDay + 18 / 24.0);
    SinglesFinal->RoundName = QStringLiteral("Final");
    B.AssignIDs();
    T.ClassifyAllMatches();
  }
  ~PlayerMatches() override { SetReportTournament(nullptr); }

  TPlayer* Person(const char* last, const char* first) {
    TPlayer* player = B.Person(last, 1);
    player->FirstName = QString::fromLatin1(first);
    return player;
  }
  // The first semi-final of a knock-out of four, planned, with the player on its first line
  // and others on the other lines.
  TMatch* Semi(const char* event, int32_t type, TPlayer* first, TPlayer* partner, TDateTime time) {
    TEvent* e = B.Event(event);
    e->EventType = type;
    TDraw* draw = B.KnockOut(e, 4);
    draw->MatchByPlanning(3001)->Entry()->SetPlayer1(first);
    if (partner)
      draw->MatchByPlanning(3001)->Entry()->SetPlayer2(partner);
    for (int32_t line = 3002; line <= 3004; ++line)
      draw->MatchByPlanning(line)->Entry()->SetPlayer1(T.Players().Add());
    TMatch* semi = draw->MatchByPlanning(2001);
    semi->SetPlayTime(time);
    semi->RoundName = QStringLiteral("Semi");
    return semi;
  }

  TScopedProgramContext Context;
  TStaticReportTournament Header;
  TTournament T;
  TTournamentBuilder B{T};
  TPlayer *Ann = nullptr, *Bob = nullptr;
  TMatch *SinglesSemi = nullptr, *DoublesSemi = nullptr, *MixedSemi = nullptr, *SinglesFinal = nullptr;
  QTemporaryDir Dir;
  TPdfReportRunner Runner{Dir.path()};
  TScriptedUserInterface UI;
};

TEST_F(PlayerMatches, ClashesAreMarkedAndThePlayersOwnMatchesCarryThePicture) {
  TMatchList matches;
  Ann->MatchesToPlay(matches, false, false);
  TPlayerMatchesForm form(Runner);
  form.Player = Ann;
  form.MatchList = &matches;
  form.Show();
  EXPECT_EQ(form.Caption(), QStringLiteral("Matches of ") + Ann->FLName());
  ASSERT_EQ(form.Rows.size(), 4u);
  EXPECT_EQ(form.Selected, 0);
  const struct {
    TMatch* Match;
    bool Clash;
    bool Plays;
  } expected[] = {
      {SinglesSemi, true, true},
      {DoublesSemi, true, true},
      {MixedSemi, false, true},
      {SinglesFinal, false, false},
  };
  for (const auto& e : expected) {
    const auto row =
        std::find_if(form.Rows.begin(), form.Rows.end(), [&](const auto& r) { return r.Match == e.Match; });
    ASSERT_NE(row, form.Rows.end());
    EXPECT_EQ(row->Clash, e.Clash) << row->Draw.toStdString() << ' ' << row->Round.toStdString();
    EXPECT_EQ(row->PlayerPlays, e.Plays) << row->Round.toStdString();
  }
}

TEST_F(PlayerMatches, ButtonsNeedASelectedRowAndUseTheModelsHooks) {
  QStringList shown;
  T.OnShowMatch = [&](TMatch* m) { shown << QStringLiteral("show %1").arg(m->Planning()); };
  T.OnShowMatchInDraw = [&](TMatch* m) { shown << QStringLiteral("draw %1").arg(m->Planning()); };
  T.OnMatchProperties = [&](TMatch* m) { shown << QStringLiteral("properties %1").arg(m->Planning()); };
  TMatchList matches;
  Ann->MatchesToPlay(matches, false, false);
  TPlayerMatchesForm form(Runner);
  form.Player = Ann;
  form.MatchList = &matches;
  form.Show();
  form.Selected = -1;
  EXPECT_FALSE(form.ShowMatch());
  EXPECT_FALSE(form.ShowDraw());
  form.MatchProperties();
  EXPECT_TRUE(shown.isEmpty());
  form.Selected = 0;
  EXPECT_TRUE(form.ShowMatch());
  EXPECT_TRUE(form.ShowDraw());
  form.MatchProperties();
  const int32_t planning = form.Rows[0].Match->Planning();
  EXPECT_EQ(shown,
            QStringList({QStringLiteral("show %1").arg(planning), QStringLiteral("draw %1").arg(planning),
                         QStringLiteral("properties %1").arg(planning)}));
}

TEST_F(PlayerMatches, TheReportTitlesEachBlockWithThePlayersName) {
  TqrPlayerMatches report;
  TPlayerList players;
  players.Add(Ann);
  players.Add(Bob);
  report.Init(&players);
  const TDisplayList list = report.Prepare();
  EXPECT_EQ(report.QRKorvelHeader1->ReportTitle, QStringLiteral("Matches of  ") + Bob->FormatName())
      << "one blank too many, as the title always had";
  EXPECT_TRUE(FindText(list, "Final"));
  EXPECT_TRUE(FindText(list, "Team1")) << "the headings above the match lines";
  EXPECT_FALSE(FindText(list, Ann->FLName())) << "no address unless asked for";
  report.ShowAddress = true;
  EXPECT_TRUE(FindText(report.Prepare(), Ann->FLName()));
}

// A block does not fit in what is left of a page: it starts a new page, unless it is longer
// than a page; one player per page puts every player on a page of its own without a line
// above the header.
TEST_F(PlayerMatches, BlocksAreKeptTogetherOrOnAPageEach) {
  TPlayerList players;
  for (int i = 0; i < 12; ++i)
    players.Add(i % 2 ? Ann : Bob);
  const struct {
    const char* Name;
    bool OnePerPage;
    bool Address;
  } cases[] = {{"blocks follow each other", false, false},
               {"with the address", false, true},
               {"a page per player", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TqrPlayerMatches report;
    report.OnePlayerPerPage = c.OnePerPage;
    report.ShowAddress = c.Address;
    report.Init(&players);
    const TDisplayList list = report.Prepare();
    // Where each block's header starts: the "Matches of" title of each player.
    std::vector<std::pair<int, int>> blocks;  // page, top
    for (int p = 0; p < list.PageCount(); ++p)
      for (const TDisplayItem& item : list.Pages[p].Items)
        if (item.Kind == TDisplayItem::Text && item.TextValue.contains(QStringLiteral("Matches of")))
          blocks.emplace_back(p, item.Box.top());
    ASSERT_EQ(blocks.size(), 12u);
    if (c.OnePerPage) {
      EXPECT_EQ(list.PageCount(), 12);
      for (size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i].first, int(i));
      EXPECT_FALSE(report.DetailBand1->FrameTop);
      continue;
    }
    EXPECT_TRUE(report.DetailBand1->FrameTop);
    EXPECT_GT(list.PageCount(), 1);
    // Every block fits below its header: the next block on the same page starts at least a
    // whole block lower, and a block never starts where it would not fit.
    // (The headings above the lines count only with the address, as blocks were always
    // measured, so a block may pass the measure by their height.)
    const int bob = report.BlockHeight(1), ann = report.BlockHeight(4);
    const int bottom = report.PageHeight() - report.BottomMargin - report.PagefooterBand1->Height;
    // The title sits at the same place in every header; the first header is at the top.
    const int offset = blocks[0].second - report.TopMargin;
    for (size_t i = 0; i < blocks.size(); ++i) {
      const int height = i % 2 ? ann : bob;
      EXPECT_LE(blocks[i].second - offset + height, bottom + report.QRGroup1->Height) << i;
    }
  }
}

// The window through the runner: rows, red clashes, Enter shows the match, Print previews.
TEST_F(PlayerMatches, WindowSmoke) {
  QStringList shown;
  T.OnShowMatch = [&](TMatch* m) { shown << QStringLiteral("show %1").arg(m->Planning()); };
  TMatchList matches;
  Ann->MatchesToPlay(matches, false, false);
  TfrmPlayerMatches window(Runner, UI);
  window.Form().Player = Ann;
  window.Form().MatchList = &matches;
  window.show();
  QTreeWidget* list = window.List();
  ASSERT_EQ(list->topLevelItemCount(), 4);
  EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
  int red = 0;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    red += list->topLevelItem(i)->foreground(1).color() == Qt::red;
  EXPECT_EQ(red, 2);
  EXPECT_EQ(list->headerItem()->text(6), QStringLiteral("Court"));
  window.findChild<QAction*>(QStringLiteral("dxBarBtnPrint"))->trigger();
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_GE(Runner.Runs[0].Pages, 1);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(list, &enter);
  EXPECT_EQ(shown.size(), 1);
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
}
}  // namespace
