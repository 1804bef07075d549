#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/location.h"
#include "reports/qrcheckin.h"
#include "tests/model/venue/orderofplayfixture.h"

#include <gtest/gtest.h>

namespace {
QStringList Names(const TPlayerList& players) {
  QStringList names;
  for (const TPlayer* player : players)
    names << player->LastName;
  return names;
}
}  // namespace

TEST(CheckInPlayers, UndecidedMatchesOncePerPlayerByName) {
  TOrderOfPlayFixture f;
  TLocation* hall = f.t->Locations().Add();
  TLocation* park = f.t->Locations().Add();
  TMatch* first = f.At(2001);   // Berg v Dunn
  TMatch* second = f.At(2002);  // Fox v Hale
  second->SetLocation(hall);
  struct Case {
    const char* name;
    std::vector<TMatch*> matches;
    int winnerOfSecond;
    const TLocation* location;
    QStringList expected;
    bool firstAtPark = true;
  } cases[] = {
      {"both, sorted", {second, first}, 0, nullptr, {"Berg", "Dunn", "Fox", "Hale"}},
      {"a match met twice lists its players once", {first, first}, 0, nullptr, {"Berg", "Dunn"}},
      {"a decided match is left out", {first, second}, 1, nullptr, {"Berg", "Dunn"}},
      {"only the chosen location", {first, second}, 0, hall, {"Fox", "Hale"}},
      {"a match without a location is not there", {first, second}, 0, hall, {"Fox", "Hale"}, false},
      {"without a location chosen it is listed", {first}, 0, nullptr, {"Berg", "Dunn"}, false},
      {"nothing undecided", {second}, 2, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    first->SetLocation(c.firstAtPark ? park : nullptr);
    second->SetWinner(c.winnerOfSecond);
    TMatchList matches;
    for (TMatch* m : c.matches)
      matches.Add(m);
    TPlayerList players;
    players.Add(f.players[0]);  // emptied first
    CollectCheckInPlayers(matches, c.location, players);
    EXPECT_EQ(Names(players), c.expected);
  }
}

TEST(CheckInReport, FillsTheLeftColumnFirst) {
  TOrderOfPlayFixture f;
  TPlayerList players;
  for (int i = 0; i < 90; ++i) {
    TPlayer* p = f.t->Players().Add();
    p->LastName = QStringLiteral("Name%1").arg(i, 2, 10, QChar(u'0'));
    players.Add(p);
  }
  TqrCheckIn report;
  report.SetDay(f.day);
  report.Init(&players);
  const TDisplayList list = report.Prepare();
  ASSERT_GE(list.PageCount(), 1);
  int leftX = -1, rightX = -1;
  for (const TDisplayItem& item : list.Pages[0].Items) {
    if (item.Kind != TDisplayItem::Text)
      continue;
    if (item.TextValue.trimmed().startsWith(QStringLiteral("Name00")))
      leftX = item.Box.left();
    if (item.TextValue.trimmed().startsWith(QStringLiteral("Name60")))
      rightX = item.Box.left();
  }
  EXPECT_GE(leftX, 0);
  EXPECT_GT(rightX, leftX + TqrCheckIn::ColumnWidth - 100) << "the sixty-first name stands in the right column";
  const QString texts = list.Pages[0].Texts().join(u'|');
  EXPECT_TRUE(texts.contains(QStringLiteral("Sign In Tuesday"))) << texts.left(300).toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("All players must sign in PERSONALLY on arrival")));
}
