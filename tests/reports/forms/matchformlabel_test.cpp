// Match forms: the standard and the badminton strip on a recording canvas.
#include "foundation/displayformat.h"
#include "model/formats/scoringformat.h"
#include "model/people/club.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "reports/forms/qrmatchform.h"
#include "reports/forms/qrmatchformlabel.h"
#include "reports/forms/qrtelformulier.h"
#include "tests/reports/engine/pageprobe.h"
#include "tests/reports/forms/matchsheetfixture.h"

namespace {
class MatchFormLabel : public TMatchSheetFixture {
 protected:
  MatchFormLabel() { Plan(S(3001), 0, 10, 0, Court1); }
  TDisplayPage Strip(const TMatch* match, int32_t show = 0) {
    TQRMatchFormLabel label;
    label.Match = match;
    label.ShowExtraInfo = show;
    label.Width = 2717;
    label.Height = 235;
    TCanvasRun run;
    run.Print(label);
    return run.Page;
  }
};

TEST_F(MatchFormLabel, StandardSetColumns) {
  const struct {
    int Sets;
    int Width;
    int Left;
  } cases[] = {{1, 450, 1700}, {3, 150, 1700}, {4, 112, 1702}, {5, 90, 1700}};
  for (const auto& c : cases) {
    TScoringFormat* format = T.ScoringFormats().Add();
    format->NumSets = c.Sets;
    S(3001)->SetScoringFormat(format);
    const TDisplayPage page = Strip(S(3001));
    TPageProbe probe(page);
    EXPECT_TRUE(probe.HasRect(c.Left, 70, 2250, 210, 4)) << c.Sets;
    EXPECT_TRUE(probe.HasRect(850, 70, c.Left - 50, 210, 4)) << "the names end 5 mm before";
    for (int i = 1; i <= c.Sets; ++i)
      EXPECT_TRUE(probe.HasLine(c.Left + i * c.Width, 70, c.Left + i * c.Width, 210, 1))
          << c.Sets << " " << i;
    EXPECT_TRUE(probe.Text(QString::number(c.Sets)));
    EXPECT_TRUE(probe.Text(QStringLiteral("Court")));
    EXPECT_TRUE(probe.HasLine(0, 230, 2700, 230, 1)) << "the cut line";
  }
}

TEST_F(MatchFormLabel, StandardPlayersMarksAndNextMatches) {
  TClub* club = T.Clubs().Add();
  club->Name = QStringLiteral("TC Delft");
  TPlayer* owing = S(3001)->Player1();
  owing->SetClub(club);
  owing->Discount = Currency::Parse(QStringLiteral("-5"));
  // The opponent plays a doubles match later that day.
  TPlayer* busy = S(3001)->Player3();
  D(2001)->Entry1()->SetPlayer1(busy);
  Plan(D(2001), 0, 16, 0);
  Plan(S(2001), 1, 10, 0);
  Classify();
  const TDisplayPage page = Strip(S(3001));
  TPageProbe probe(page);
  const TDisplayItem* first = probe.Text(owing->FLName());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Font.Underline);
  EXPECT_EQ(first->Box.topLeft(), QPoint(870, 70));
  EXPECT_EQ(probe.TextBox(QStringLiteral("TC Delft"))->topLeft(), QPoint(870, 110));
  const TDisplayItem* second = probe.Text(u'*' + busy->FLName());
  ASSERT_TRUE(second) << "another match that day";
  EXPECT_FALSE(second->Font.Underline);
  EXPECT_EQ(second->Box.topLeft(), QPoint(870, 140));
  EXPECT_TRUE(probe.Text(QStringLiteral("Winner:")));
  EXPECT_TRUE(probe.Text(FormatDateTimeDisplay(S(2001)->PlayTime())));
  EXPECT_FALSE(probe.Text(QStringLiteral("Loser:")));
  EXPECT_TRUE(probe.Text(QStringLiteral("Quarter-final - "))) << "no number: the separator ends it";
  EXPECT_TRUE(probe.Text(QStringLiteral("North")));
  // A side not known yet shows its text in the first name's box.
  const TDisplayPage semi = Strip(S(2001));
  EXPECT_EQ(TPageProbe(semi).TextBox(S(2001)->Team1(false, false, true))->topLeft(), QPoint(870, 70));
}

TEST_F(MatchFormLabel, ConsolationByEdition) {
  TEvent* event = B.Event("BS");
  TDraw* draw = B.KnockOut(event, 8, true);
  TMatch* consolation = nullptr;
  for (TMatch* match : T.Matches())
    if (match->Draw() == draw && match->IsConsolation() && match->IsMatch())
      consolation = match;
  ASSERT_NE(consolation, nullptr);
  draw->Name = QStringLiteral("Main Draw");
  const struct {
    int Edition;
    bool Appended;
    bool MainDrawRemoved;
  } cases[] = {{edJX, false, false},   {edRURODE, false, false}, {edRERUD, true, false},
               {edDEZURA, true, true}, {edMVJX, true, true},     {edZIVOVA, true, true}};
  for (const auto& c : cases) {
    Context->Edition = c.Edition;
    const QString name = draw->DrawName();
    QString expected = name + (c.Appended ? QStringLiteral("Consolation") : QString());
    if (c.MainDrawRemoved)
      expected.remove(QStringLiteral("Main Draw"));
    TQRMatchFormLabel label;
    label.Match = consolation;
    EXPECT_EQ(label.EventText(true), expected) << c.Edition;
    EXPECT_EQ(label.EventText(false), name) << "the badminton layout keeps the name";
  }
  Context->Edition = edDEZURA;
  TQRMatchFormLabel label;
  label.Match = consolation;
  EXPECT_FALSE(label.EventText(true).contains(QStringLiteral("Main Draw")));
  EXPECT_TRUE(draw->DrawName().contains(QStringLiteral("Main Draw")));
}

TEST_F(MatchFormLabel, TheTimeOfADayOnlyMatchComesFromItsOrderOfPlay) {
  TQRMatchFormLabel label;
  label.Match = S(3002);
  S(3002)->SetPlayTime(kDay1);
  EXPECT_EQ(label.TimeText(), QString());
  TOrderOfPlay* oop = T.OrderOfPlays().Add();
  oop->TournamentDay = Days[0];
  TOrderOfPlayItem* item = T.OrderOfPlayItems().Add();
  item->SetOrderOfPlay(oop);
  item->Time = EncodeTime(14, 30, 0, 0);
  item->SetMatch(S(3002));
  EXPECT_EQ(label.TimeText(), FormatTimeDisplay(item->Time));
  label.Match = S(3001);
  EXPECT_EQ(label.TimeText(), FormatTimeDisplay(S(3001)->PlayTime()));
}

TEST_F(MatchFormLabel, BadmintonLayout) {
  T.SetSport(scoreSheetBadminton);
  TClub* club = T.Clubs().Add();
  club->Name = QStringLiteral("BC Gouda");
  TClub* other = T.Clubs().Add();
  other->Name = QStringLiteral("BC Delft");
  D(2001)->Player1()->SetClub(club);
  D(2001)->Player2()->SetClub(club);
  D(2001)->Player3()->SetClub(club);
  D(2001)->Player4()->SetClub(other);
  D(2001)->Player1()->Discount = Currency::Parse(QStringLiteral("-5"));
  Plan(D(2001), 0, 11, 0, Court2);
  const TDisplayPage page = Strip(D(2001), 4);
  TPageProbe probe(page);
  EXPECT_TRUE(probe.HasRect(750, 0, 1250, 210, 4));
  EXPECT_TRUE(probe.HasRect(1650, 0, 2150, 210, 4));
  EXPECT_EQ(probe.CountTexts(QStringLiteral(":")), 3) << "always three games";
  EXPECT_EQ(probe.CountTexts(QStringLiteral("BC Gouda")), 2) << "once for side 1, once for side 2";
  // Side 1: one club, one line at 16.0 mm; side 2: two clubs at 14.1 and 17.6 mm.
  std::vector<int> gouda;
  for (const TDisplayItem& item : page.Items)
    if (item.TextValue == u"BC Gouda")
      gouda.push_back(item.Box.top());
  EXPECT_EQ(gouda, std::vector<int>({160, 141}));
  EXPECT_EQ(probe.TextBox(QStringLiteral("BC Delft"))->top(), 176);
  EXPECT_FALSE(probe.Text(D(2001)->Player1()->FLName())->Font.Underline) << "no marks on the badminton form";
  // The header scales with the strip.
  TQRMatchFormLabel narrow;
  narrow.Match = D(2001);
  narrow.Width = 2000;
  narrow.Height = 235;
  TCanvasRun run;
  run.Print(narrow);
  const double f = 2000 / 2717.0;
  EXPECT_TRUE(TPageProbe(run.Page).HasRect(qRound(750 * f), 0, qRound(1250 * f), 210));
}
}  // namespace
