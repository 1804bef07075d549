#include "app/session/overviewpictures.h"
#include "app/matchlists/matchespage.h"
#include "app/session/overviewfigures.h"
#include "foundation/gui/startpagedrawing.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/vocabulary.h"
#include "tests/support/largetournament.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTabBar>

namespace {
const QColor Red(0xCF, 0x20, 0x14);

QImage White(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  return picture;
}

QImage Tile(const QString& caption, int value) {
  QImage picture = White(150, 70);
  QPainter canvas(&picture);
  DrawInfoTile(canvas, picture.rect(), caption, QString::number(value), Red);
  return picture;
}

QImage Ring(const QString& caption, int value, int total) {
  QImage picture = White(150, 110);
  DrawProgressPie(picture, value, total, {Red, caption, 8, 42});
  return picture;
}

// Two events of 8 and 4 lines on two courts over three days; one match of the eight decided
// and one scheduled.
class OverviewPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    TTournamentBuilder b(T);
    TDraw* ms = b.KnockOut(b.Event("MS"), 8);
    TDraw* ws = b.KnockOut(b.Event("WS"), 4);
    // The events count their draws through their stages.
    for (TDraw* draw : {ms, ws})
      draw->SetStage(b.Stage(draw->Event()));
    b.Court();
    b.Court();
    for (int day = 1; day <= 3; ++day)
      T.TournamentDays().Add()->Date = EncodeDate(2026, 7, day);
    b.AssignIDs();
    std::vector<TMatch*> firstRound;
    for (TMatch* match : ms->Matches())
      if (match->IsMatch() && match->Source1() && match->Source1()->Entry())
        firstRound.push_back(match);
    firstRound.at(0)->SetWinner(1);
    firstRound.at(1)->SetPlayTime(EncodeDate(2026, 7, 1) + 0.5);
    T.ClassifyAllMatches();
    const TOverviewFigures figures = OverviewFigures(T);
    Matches = figures.Matches;
    Results = figures.Finished;
    Scheduled = figures.Scheduled;
  }
  TScopedProgramContext FContext;
  TTournament T;
  int Matches = 0, Results = 0, Scheduled = 0;
};
}  // namespace

TEST_F(OverviewPictures, TilesShowTheTournamentsCounts) {
  ASSERT_GT(Matches, 0);
  FContext->CourtsTerm = QStringLiteral("Tables");
  struct TCase {
    const char* Source;
    QString Caption;
    int Value;
  } cases[] = {
      {"stat:players", "Players", T.Players().Count()},
      {"stat:entries", "Entries", T.Entries().Count()},
      {"stat:matches", "Matches", Matches},
      {"stat:events", "Events", 2},
      {"stat:courts", "Tables", 2},
      {"stat:days", "Days", 3},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(OverviewPicture(QString::fromLatin1(c.Source), T), Tile(c.Caption, c.Value)) << c.Source;
}

// "Scheduled" counts the matches planned and not yet decided, as the matches page's list of
// that name does; a decided match counts as completed only.
TEST_F(OverviewPictures, RingsShowTheMatchesDoneAndPlanned) {
  ASSERT_EQ(Results, 1);
  ASSERT_EQ(Scheduled, 1);
  EXPECT_EQ(OverviewPicture(QStringLiteral("donut:matchescompleted"), T),
            Ring("Completed", Results, Matches));
  EXPECT_EQ(OverviewPicture(QStringLiteral("donut:matchesscheduled"), T),
            Ring("Scheduled", Scheduled, Matches));
  // Another count gives another ring: the picture follows the tournament.
  EXPECT_NE(Ring("Completed", Results, Matches), Ring("Completed", Results + 1, Matches));
}

TEST_F(OverviewPictures, UnknownNamesGiveBlankOrNoPicture) {
  EXPECT_EQ(OverviewPicture(QStringLiteral("stat:umpires"), T), White(150, 70));
  EXPECT_EQ(OverviewPicture(QStringLiteral("donut:umpires"), T), White(150, 110));
  EXPECT_TRUE(OverviewPicture(QStringLiteral("overview\\logo.png"), T).isNull());
}

namespace {
// The match figures counted straight from the matches, by the rule the match lists file them
// with: a real match that can be played; decided by a winner or a score status; otherwise
// planned when it has a play time.
TOverviewFigures Recount(const TTournament& t) {
  TOverviewFigures f;
  for (const TMatch* match : t.Matches()) {
    if (!match->IsMatch() || !match->IsPlayable())
      continue;
    ++f.Matches;
    if (match->Winner() != 0 || match->ScoreStatus() != 0)
      ++f.Finished;
    else if (match->PlayTime() != 0)
      ++f.Scheduled;
    else
      ++f.NotScheduled;
  }
  return f;
}

// On generated tournaments, every figure the overview shows has one value: the tiles, the rings
// and the matches page's lists agree with each other and with the matches.
TEST(OverviewFigures, TilesRingsAndTheMatchesPageAgree) {
  struct TCase {
    const char* Name;
    TLargeTournament::TOptions Options;
    int32_t AbandonedMatches;  // open matches then given a score status without a winner
  } cases[] = {
      {"results and matches planned on courts", {.Events = 12, .DrawSize = 16, .Seed = 3}, 0},
      {"no courts or days, some results",
       {.Events = 14, .DrawSize = 16, .Seed = 5, .ResultPercent = 30, .PlannedPercent = 0, .Courts = 0},
       0},
      {"abandoned matches without a winner",
       {.Events = 6, .DrawSize = 8, .Seed = 9, .ResultPercent = 20, .PlannedPercent = 0, .Courts = 0},
       3},
      {"nothing played or planned",
       {.Events = 4, .DrawSize = 8, .Seed = 2, .ResultPercent = 0, .PlannedPercent = 0, .Courts = 0},
       0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TScopedProgramContext context;
    TTournament t;
    TLargeTournament generated(t, c.Options);
    std::vector<TMatch*> open = generated.OpenMatches();
    for (int32_t i = 0; i < c.AbandonedMatches && i < int32_t(open.size()); ++i) {
      open[size_t(i)]->SetScoreStatus(scoreAbandoned);
      t.ClassifyMatch(open[size_t(i)]);
    }

    const TOverviewFigures figures = OverviewFigures(t);
    const TOverviewFigures counted = Recount(t);
    EXPECT_GT(figures.Matches, 0);
    EXPECT_EQ(figures.Matches, counted.Matches);
    EXPECT_EQ(figures.Finished, counted.Finished);
    EXPECT_EQ(figures.Scheduled, counted.Scheduled);
    EXPECT_EQ(figures.NotScheduled, counted.NotScheduled);
    EXPECT_EQ(figures.Courts, c.Options.Courts);
    EXPECT_EQ(figures.Players, t.Players().Count());
    if (c.Options.Courts == 0) {
      EXPECT_EQ(figures.Scheduled, 0);  // nothing can be planned without courts or days
    }

    EXPECT_EQ(OverviewPicture(QStringLiteral("stat:matches"), t),
              Tile(QStringLiteral("Matches"), figures.Matches));
    EXPECT_EQ(OverviewPicture(QStringLiteral("donut:matchescompleted"), t),
              Ring(QStringLiteral("Completed"), figures.Finished, figures.Matches));
    EXPECT_EQ(OverviewPicture(QStringLiteral("donut:matchesscheduled"), t),
              Ring(QStringLiteral("Scheduled"), figures.Scheduled, figures.Matches));

    // The matches page counts the same lists.
    TMatchesPage page(t);
    page.Refresh(-1);
    const QTabBar* tabs = page.findChild<QTabBar*>(QStringLiteral("TabSetMatches"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(mlScheduled), QStringLiteral("Scheduled - %1").arg(figures.Scheduled));
    EXPECT_EQ(tabs->tabText(mlUnscheduled), QStringLiteral("Not Scheduled - %1").arg(figures.NotScheduled));
    EXPECT_EQ(tabs->tabText(mlFinished), QStringLiteral("Finished - %1").arg(figures.Finished));
  }
}
}  // namespace
