#include "controls/courtoverview.h"
#include "controls/imagelist.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/controls/widgetartifacts.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/fakes.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

namespace {
// Courts "1".."n" at two locations (odd ones at the first).
struct TOverviewFixture {
  explicit TOverviewFixture(int32_t courts) {
    first = b.Location();
    second = b.Location();
    for (int32_t i = 1; i <= courts; ++i)
      b.Court(i % 2 ? first : second)->Name = QString::number(i);
  }
  TCourt* Court(int32_t number) { return t.Courts()[number - 1]; }
  TTournament t;
  TTournamentBuilder b{t};
  TLocation *first, *second;
};
}  // namespace

TEST(CourtOverview, AtMostFourRowsOfCourts) {
  struct TCase {
    int32_t Courts, Width, Rows, Height;
  };
  // 32 x 32 pictures, border 4: five courts a row in 198 pixels, rows 40 high and 6 apart.
  for (const TCase& c : {TCase{12, 198, 3, 4 + 3 * 40 + 2 * 6}, TCase{25, 198, 4, 4 + 4 * 40 + 3 * 6},
                         TCase{3, 198, 1, 44}, TCase{5, 40, 4, 4 + 4 * 40 + 3 * 6}, TCase{0, 198, 0, 0}}) {
    const TCourtOverviewLayout layout = CourtOverviewLayout(c.Courts, c.Width, 32, 32, 4);
    EXPECT_EQ(layout.Rows, c.Rows) << c.Courts;
    EXPECT_EQ(layout.Height, c.Height) << c.Courts;
  }
  const TCourtOverviewLayout layout = CourtOverviewLayout(7, 198, 32, 32, 4);
  EXPECT_EQ(layout.Items[0], QRect(4, 4, 38, 32));
  EXPECT_EQ(layout.Items[5], QRect(4, 4 + 46, 38, 32)) << "the sixth starts the second row";
}

TEST(CourtOverview, CourtsUnderThePointAndDimmedLocations) {
  TOverviewFixture f(6);
  f.Court(2)->Name.clear();
  TCourtOverview overview;
  overview.Tournament = &f.t;
  overview.resize(198, 100);
  overview.CalcSize();
  EXPECT_EQ(overview.height(), 4 + 2 * 40 + 6);
  overview.resize(198, overview.height());
  QImage all = overview.Render();
  EXPECT_EQ(overview.ItemAt(10, 10), f.Court(1));
  EXPECT_EQ(overview.ItemAt(4 + 38 + 5, 10), f.Court(2));
  EXPECT_EQ(overview.ItemAt(2, 2), nullptr);
  const QColor undimmed = all.pixelColor(4 + 38 + 2, 35);
  overview.SetLocation(f.first);
  const QImage dimmed = overview.Render();
  EXPECT_EQ(dimmed.pixelColor(6, 35), all.pixelColor(6, 35)) << "court 1 is at the location";
  EXPECT_LT(dimmed.pixelColor(4 + 38 + 2, 35).red(), undimmed.red()) << "court 2 is not";
  EXPECT_NEAR(dimmed.pixelColor(4 + 38 + 2, 35).red(), undimmed.red() * (255 - 50) / 255, 2);
  dimmed.save(QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts/courtoverview.png"));
}

TEST(CourtOverview, HintOfAMatchAndOfARubber) {
  TOverviewFixture f(2);
  TEvent* event = f.b.Event("MS");
  event->Name = QStringLiteral("Men's Singles");
  TMatch* match = f.b.KnockOut(event, 2)->MatchByPlanning(1001);
  match->StartTime = EncodeDate(2025, 6, 2) + Hm(10, 0);
  f.Court(1)->SetMatch(match);
  TFakeClock clock(match->StartTime + 23.4 / 1440);
  TCourtHintLines lines = CourtHintLines(*f.Court(1), clock);
  EXPECT_EQ(lines.S1, QStringLiteral("Men's Singles"));
  EXPECT_TRUE(lines.S3.startsWith(QStringLiteral("Start: ")));
  EXPECT_TRUE(lines.S3.endsWith(QStringLiteral(" (23 minutes)"))) << lines.S3.toStdString();
  clock.Set(match->StartTime + 47.5 / 1440);
  EXPECT_TRUE(CourtHintLines(*f.Court(1), clock).S3.endsWith(QStringLiteral("(48 minutes)")))
      << "half to even";
  clock.Set(match->StartTime + 46.5 / 1440);
  EXPECT_TRUE(CourtHintLines(*f.Court(1), clock).S3.endsWith(QStringLiteral("(46 minutes)")));

  TPlayer* team1 = f.b.Team("Lions");
  TPlayer* team2 = f.b.Team("Tigers");
  (void)team1;
  (void)team2;
  TSubMatch* rubber = f.b.Rubber(match, 1);
  rubber->SetTeam1Player1(f.b.Person("Ash"));
  rubber->SetTeam2Player1(f.b.Person("Birch"));
  rubber->StartTime = match->StartTime;
  f.Court(2)->SetSubMatch(rubber);
  lines = CourtHintLines(*f.Court(2), clock);
  EXPECT_TRUE(lines.S1.endsWith(QStringLiteral(" - ") + match->RoundName));
  EXPECT_TRUE(lines.S3.contains(QStringLiteral(" : ")));
  EXPECT_TRUE(lines.S3.contains(QStringLiteral("\r\nStart: ")));
  EXPECT_TRUE(CourtHintLines(*f.Court(2), clock).S2.contains(QStringLiteral(" - ")));
}

TEST(CourtOverview, TheHintStaysOnScreenWithItsPointerOverTheCourt) {
  const QSize size(240, 84);
  struct TCase {
    int32_t CourtX, Left, XOffset;
  };
  for (const TCase& c : {TCase{500, 500 + 16 - 120, 0}, TCase{40, 0, 40 + 16 - 120}, TCase{104, 0, 0}}) {
    const TCourtHintPlacement placement = PlaceCourtHint(QPoint(c.CourtX, 300), size, 0);
    EXPECT_EQ(placement.Rect.left(), c.Left) << c.CourtX;
    EXPECT_EQ(placement.XOffset, c.XOffset) << c.CourtX;
    EXPECT_EQ(placement.Rect.bottom() + 1, 300 - 2);
    // The pointer's tip stays 16 pixels right of the court's corner.
    const std::vector<QPoint> bubble = CourtHintBubble(size.width(), size.height(), placement.XOffset);
    EXPECT_EQ(placement.Rect.left() + bubble[4].x(), c.CourtX + 16) << c.CourtX;
    EXPECT_EQ(bubble[4].y(), 84);
  }
  EXPECT_EQ(
      CourtHintSize({QString(400, QLatin1Char('x')), {}, {}}, [](const QString& s) { return int(s.size()); }),
      QSize(420, 84));
  EXPECT_EQ(CourtHintSize({}, [](const QString&) { return 0; }), QSize(200, 84));
}

TEST(CourtOverview, TheOwnersTextDecidesWhetherTheHintShows) {
  TOverviewFixture f(3);
  TEvent* event = f.b.Event("MS");
  TMatch* match = f.b.KnockOut(event, 2)->MatchByPlanning(1001);
  f.Court(1)->SetMatch(match);
  TFakeClock clock(EncodeDate(2025, 6, 2));
  TCourtOverview overview;
  overview.Tournament = &f.t;
  overview.Clock = &clock;
  overview.resize(198, 50);
  overview.Render();
  overview.OnGetHintText = [](TCourt* court, QString& text) {
    text = court->Match() ? QStringLiteral("x") : QStringLiteral("  ");
  };
  overview.MouseAt(QPoint(10, 10));
  EXPECT_EQ(overview.MouseCourt(), f.Court(1));
  EXPECT_TRUE(overview.HintWindow()->isVisible());
  const QImage bubble = overview.HintWindow()->Picture();
  EXPECT_EQ(bubble.pixelColor(0, bubble.height() - 1).alpha(), 0) << "outside the bubble is transparent";
  bubble.save(QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts/courthint.png"));
  overview.MouseAt(QPoint(4 + 38 + 5, 10));
  EXPECT_EQ(overview.MouseCourt(), f.Court(2));
  EXPECT_FALSE(overview.HintWindow()->isVisible()) << "a blank text shows no hint";
}

// A court's name keeps the control's font while it fits its box, wrapped at blanks; a longer
// one is written smaller until it fits, but never below 7 pixels.
TEST(CourtOverview, ANameStaysInsideItsCourt) {
  QFont font;
  font.setPixelSize(12);
  const QRect box(0, 0, 98, 32);
  const struct {
    const char* name;
    bool sameSize;
    bool fits;
  } cases[] = {{"Court 2", true, true},
               {"Centre Court", true, true},
               {"Court Philippe Chatrier Centre Court", false, true},
               {"Xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", false, false}};
  for (const auto& c : cases) {
    const QString name = QString::fromLatin1(c.name);
    const QFont label = TCourtOverview::LabelFont(font, box, name);
    const int pixels = QFontInfo(label).pixelSize();
    EXPECT_EQ(pixels == 12, c.sameSize) << c.name;
    EXPECT_GE(pixels, TCourtOverview::kSmallestLabelPixels) << c.name;
    const QRect text = QFontMetrics(label).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, name);
    EXPECT_EQ(box.contains(text), c.fits) << c.name;
  }
}
