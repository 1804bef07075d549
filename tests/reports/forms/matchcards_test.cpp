// Match cards: the card's layout on a recording canvas and the report's pages and breaks.
#include "foundation/displayformat.h"
#include "model/formats/scoringformat.h"
#include "model/people/club.h"
#include "reports/forms/qrmatchcardlabel.h"
#include "reports/forms/qrmatchcards.h"
#include "reports/forms/qrtelformulier.h"
#include "tests/reports/engine/pageprobe.h"
#include "tests/reports/forms/matchsheetfixture.h"

namespace {
class MatchCards : public TMatchSheetFixture {
 protected:
  MatchCards() {
    Plan(S(3001), 0, 10, 0, Court1);
    Plan(D(2001), 0, 11, 0, Court2);
  }
  // The card of 142.5 by 62.2 mm drawn at the page's origin.
  TDisplayPage Card(const TMatch* match, int32_t show = 0, bool matchNr = false) {
    TQRMatchCardLabel card;
    card.Match = match;
    card.ShowExtraInfo = show;
    card.ShowMatchNr = matchNr;
    card.Width = 1425;
    card.Height = 622;
    TCanvasRun run;
    run.Print(card);
    return run.Page;
  }
  static const TDisplayItem* Item(const TDisplayPage& page, const QString& text) {
    return TPageProbe(page).Text(text);
  }
  // I: the card less 10 mm left and right and 5 mm at top and bottom.
  static constexpr int IL = 100, IT = 50, IW = 1225, IH = 522;
  static int Y(double part) { return IT + qRound(part * IH); }
};

TEST_F(MatchCards, APairIsJoinedAndOnlyTheOwingPartnerUnderlined) {
  TPlayer* partner = D(2001)->Player2();
  partner->Discount = Currency::Parse(QStringLiteral("-10"));
  const TDisplayPage page = Card(D(2001));
  const TDisplayItem* first = Item(page, D(2001)->Player1()->FormatName());
  const TDisplayItem* second = Item(page, u'+' + partner->FormatName());
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(first->Font.Underline);
  EXPECT_TRUE(second->Font.Underline);
  EXPECT_EQ(
      second->Box.left(), first->Box.left() +
                              [&] {
                                TReportCanvas c;
                                c.Font = first->Font;
                                return c.TextWidth(first->TextValue);
                              }())
      << "the partner follows at once, without a blank";
  EXPECT_EQ(first->Box.top(), Y(0.55) + 5);
}

TEST_F(MatchCards, ExtraLineUnderTheNames) {
  TClub* club = T.Clubs().Add();
  club->Name = QStringLiteral("TC Utrecht");
  TClub* other = T.Clubs().Add();
  other->Name = QStringLiteral("tc utrecht");
  D(2001)->Player1()->SetClub(club);
  D(2001)->Player2()->SetClub(other);
  S(3001)->Player1()->SetClub(club);
  const TDisplayPage doubles = Card(D(2001), 4);
  EXPECT_TRUE(Item(doubles, QStringLiteral("TC Utrecht"))) << "one club of a pair, ignoring case, once";
  const TDisplayPage singles = Card(S(3001), 4);
  const TDisplayItem* extra = Item(singles, QStringLiteral("TC Utrecht "));
  ASSERT_TRUE(extra) << "a singles player's text and a blank";
  EXPECT_EQ(extra->Font.Size, 6);
  EXPECT_TRUE(extra->Flags & dtBottom);
  EXPECT_FALSE(Item(Card(S(3001), 0), QStringLiteral("TC Utrecht "))) << "nothing with 0";
}

TEST_F(MatchCards, AnUnknownSideShowsItsTextAndReversalSwapsTheRows) {
  const TDisplayPage page = Card(S(2001), 4);
  const TDisplayItem* side = Item(page, S(2001)->Team1(false, false, true));
  ASSERT_TRUE(side);
  EXPECT_LE(side->Font.Size, 7);
  S(3001)->ReverseHomeAway = true;
  const TDisplayPage reversed = Card(S(3001));
  EXPECT_EQ(Item(reversed, S(3001)->Player3()->FormatName())->Box.top(), Y(0.55) + 5);
  EXPECT_EQ(Item(reversed, S(3001)->Player1()->FormatName())->Box.top(), Y(0.55) + 80 + 5);
}

TEST_F(MatchCards, SetColumnsByFormatAndSport) {
  TScoringFormat* five = T.ScoringFormats().Add();
  five->NumSets = 5;
  TScoringFormat* none = T.ScoringFormats().Add();
  none->NumSets = 0;
  T.NumSets = 3;
  const struct {
    int32_t Sport;
    TScoringFormat* Format;
    int Columns;
    int Headers;
  } cases[] = {
      {scoreSheetTennis, five, 5, 5}, {scoreSheetTableTennis, five, 6, 5}, {scoreSheetTennis, none, 3, 3}};
  const int X = IL + qRound(0.6 * IW), T0 = Y(0.55);
  for (const auto& c : cases) {
    T.SetSport(c.Sport);
    S(3001)->SetScoringFormat(c.Format);
    const TDisplayPage page = Card(S(3001));
    TPageProbe probe(page);
    const int w = (IL + IW - X) / c.Columns;
    for (int i = 0; i < c.Columns; ++i) {
      const bool result = c.Sport == scoreSheetTableTennis && i == c.Columns - 1;
      EXPECT_TRUE(probe.HasRect(X + i * w, T0, X + i * w + w, T0 + 80, result ? 2 : 1))
          << c.Sport << " " << i;
      EXPECT_TRUE(probe.HasRect(X + i * w, T0 + 80, X + i * w + w, T0 + 160));
    }
    EXPECT_FALSE(probe.HasRect(X + c.Columns * w, T0, X + c.Columns * w + w, T0 + 80));
    EXPECT_TRUE(probe.Text(QStringLiteral("  %1").arg(c.Headers)));
    EXPECT_FALSE(probe.Text(QStringLiteral("  %1").arg(c.Headers + 1))) << "the result column has no number";
  }
}

TEST_F(MatchCards, WhereWinnerAndLoserPlayNext) {
  S(3001)->matchNr = 4;
  S(2001)->matchNr = 9;
  Plan(S(2001), 1, 9, 0);
  // The loser of 3001 goes to a consolation position whose match is planned.
  TMatch* consolation = D(2002);
  Plan(consolation, 1, 15, 30);
  TMatch* position = S(3001)->Source1();
  TMatch* loserPosition = D(3003);
  position->SetLoserTo(loserPosition);
  loserPosition->matchNr = 21;
  const TDisplayPage page = Card(S(3001), 0, true);
  EXPECT_TRUE(Item(page, QStringLiteral("Winner: ") + FormatDateTimeDisplay(S(2001)->PlayTime()) +
                             QStringLiteral(" (#9)")));
  EXPECT_TRUE(Item(page, QStringLiteral("Loser: ") + FormatDateTimeDisplay(consolation->PlayTime()) +
                             QStringLiteral(" (#21)")))
      << "the number of the loser's position";
  EXPECT_TRUE(Item(page, Singles->DrawName() + QStringLiteral(" - Quarter-final - #4")));
  EXPECT_TRUE(Item(page, QStringLiteral("Please circle the winner")));
  // A final has no next match; without a number the event strip ends with the separator.
  const TDisplayPage final = Card(S(1001), 0, true);
  bool winnerLine = false;
  for (const TDisplayItem& item : final.Items)
    winnerLine |= item.TextValue.startsWith(QStringLiteral("Winner:"));
  EXPECT_FALSE(winnerLine);
  EXPECT_TRUE(Item(final, Singles->DrawName() + QStringLiteral(" - Final - ")));
}

TEST_F(MatchCards, SixOrEightAPage) {
  TMatchList list;
  for (int32_t planning : {3001, 3002, 3003, 3004, 2001, 2002, 1001})
    list.Add(Plan(S(planning), 0, 10, 0));
  list.Add(Plan(D(2001), 0, 12, 0));
  list.Add(Plan(D(2002), 0, 12, 0));
  const struct {
    int Cards;
    bool Landscape;
    int Band;
    int Width;
    int Pages;
  } cases[] = {{6, true, 622, 1425, 2}, {8, false, 700, 990, 2}};
  for (const auto& c : cases) {
    TqrMatchCards report;
    report.SetCardsPerPage(c.Cards);
    report.Init(&list);
    const TDisplayList pages = report.Prepare();
    ASSERT_EQ(pages.PageCount(), c.Pages) << c.Cards;
    EXPECT_EQ(pages.Pages[0].Landscape, c.Landscape);
    EXPECT_EQ(report.DetailBand1->Height, c.Band);
    EXPECT_EQ(report.QRMatchCardLabel1->Width, c.Width);
    int cardsOnFirst = 0;
    for (const TDisplayItem& item : pages.Pages[0].Items)
      cardsOnFirst += item.Kind == TDisplayItem::Rectangle && item.PenStyle == TPenStyle::Dash;
    EXPECT_EQ(cardsOnFirst, c.Cards);
  }
}

TEST_F(MatchCards, AGroupStartsANewColumnOrPage) {
  TMatchList list;
  list.Add(Plan(S(3001), 0, 10, 0, Court1));
  list.Add(Plan(D(2001), 0, 11, 0, Court1));
  list.Add(Plan(S(3002), 1, 10, 0, Court1));
  // Where each card's frame starts: page and left edge.
  const auto places = [&](int32_t group, bool newPage) {
    TqrMatchCards report;
    report.GroupType = group;
    report.NewPageAfterGroup = newPage;
    report.Init(&list);
    const TDisplayList pages = report.Prepare();
    QStringList result;
    for (int p = 0; p < pages.PageCount(); ++p)
      for (const TDisplayItem& item : pages.Pages[p].Items)
        if (item.Kind == TDisplayItem::Rectangle && item.PenStyle == TPenStyle::Dash)
          result << QStringLiteral("%1:%2:%3").arg(p + 1).arg(item.Box.left()).arg(item.Box.top());
    return result;
  };
  EXPECT_EQ(places(mcoTime, false), QStringList({"1:60:80", "1:60:702", "1:60:1324"}));
  EXPECT_EQ(places(mcoTime, true), QStringList({"1:60:80", "1:60:702", "1:1485:80"}))
      << "a new day: a new column";
  EXPECT_EQ(places(mcoEvent, true), QStringList({"1:60:80", "2:60:80", "3:60:80"}))
      << "a new event: a new page";
  EXPECT_EQ(places(mcoCourt, true), QStringList({"1:60:80", "1:60:702", "1:60:1324"})) << "one court";
}
}  // namespace
