#include "app/session/overviewpictures.h"
#include "foundation/gui/startpagedrawing.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QPainter>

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
    for (TEvent* event : T.Events())
      event->UpdateStatus();
    for (const TEvent* event : T.Events()) {
      Matches += event->DrawStats().NumMatches;
      Results += event->DrawStats().NumResults;
      Scheduled += event->DrawStats().NumScheduled;
    }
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

TEST_F(OverviewPictures, RingsShowTheMatchesDoneAndPlanned) {
  ASSERT_EQ(Results, 1);
  ASSERT_GE(Scheduled, 1);
  EXPECT_EQ(OverviewPicture(QStringLiteral("donut:matchescompleted"), T),
            Ring("Completed", Results, Matches));
  EXPECT_EQ(OverviewPicture(QStringLiteral("donut:matchesscheduled"), T),
            Ring("Scheduled", Scheduled + Results, Matches));
  // Another count gives another ring: the picture follows the tournament.
  EXPECT_NE(Ring("Completed", Results, Matches), Ring("Completed", Results + 1, Matches));
}

TEST_F(OverviewPictures, UnknownNamesGiveBlankOrNoPicture) {
  EXPECT_EQ(OverviewPicture(QStringLiteral("stat:umpires"), T), White(150, 70));
  EXPECT_EQ(OverviewPicture(QStringLiteral("donut:umpires"), T), White(150, 110));
  EXPECT_TRUE(OverviewPicture(QStringLiteral("overview\\logo.png"), T).isNull());
}
