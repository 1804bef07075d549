#include "app/players/playerlistcolumns.h"
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/money/codeviolation.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

QString Describe(const std::vector<TPlayerListColumn>& columns) {
  QStringList parts;
  for (const TPlayerListColumn& c : columns)
    parts << QStringLiteral("%1%2:%3")
                 .arg(c.Tag)
                 .arg(c.Caption.isEmpty() ? QString() : u'/' + c.Caption)
                 .arg(c.Width);
  return parts.join(u' ');
}

TEST(PlayerListColumns, PerEditionOrganizationAndSwitches) {
  TPlayerListSwitches plain;
  TPlayerListSwitches lta = plain;
  lta.UseMixedLevel = true;
  lta.UseBackNr = true;
  TPlayerListSwitches judo = plain;
  judo.Judo = true;
  judo.LevelCaption = QStringLiteral("Grade");
  judo.UseDoublesLevel = false;
  judo.UseClubs = false;
  TPlayerListSwitches validating = plain;
  validating.UsePlayerValidation = true;
  validating.UseCodeViolations = true;
  validating.ShowForeignID = true;
  TPlayerListSwitches federation = plain;
  federation.MemberIDCaption = QStringLiteral("KXAD");
  struct Case {
    const char* name;
    int32_t edition, organization;
    const TPlayerListSwitches& switches;
    const char* columns;
  };
  const Case cases[] = {
      {"general", 0, 0, plain,
       "101:20 42:20 26:20 2/Name:132 62/Phone:90 14/Member ID:68 12/Date of Birth:77 102/Country:55 "
       "99/Events:150 17/SL:22 18/DL:22 28/Fee:72 29/Due:72 30/Date:100 15/Club:110"},
      {"organization 17", 0, 17, lta,
       "101:20 42:20 26:20 2/Name:132 45/Back nr:40 62/Phone:90 14/Member ID:68 12/Date of Birth:77 "
       "102/Country:55 99/Events:150 31/County:35 17/RS:30 18/RD:30 19/ML:30 28/Fee:72 29/Due:72 30/Date:100 "
       "15/Club:110"},
      {"organization 31", 0, 31, plain,
       "101:20 42:20 26:20 2/Name:132 62/Phone:90 14/Member ID:75 12/Date of Birth:77 102/Country:55 "
       "99/Events:150 17/SL:22 18/DL:22 6/State:50 28/Fee:72 29/Due:72 30/Date:100 15/Club:110"},
      {"judo", 0, 0, judo,
       "101:20 42:20 26:20 2/Name:132 62/Phone:90 14/Member ID:68 12/Date of Birth:77 102/Country:55 "
       "99/Events:150 17/Grade:50"},
      {"validation and violations", 0, 0, validating,
       "101:20 103:20 42:20 26:20 44:20 2/Name:132 62/Phone:90 14/Member ID:68 53/Foreign ID:120 "
       "12/Date of Birth:77 102/Country:55 99/Events:150 17/SL:22 18/DL:22 28/Fee:72 29/Due:72 30/Date:100 "
       "15/Club:110"},
      {"professional", 1, 0, federation,
       "101:20 103:20 44:20 2/Name:132 34/KXAD:75 12/Date of Birth:77 102/Country:55 99/Events:150"},
      {"seniors", 6, 17, federation,
       "101:20 103:20 26:20 44:20 2/Name:132 34/KXAD:75 12/Date of Birth:77 46/Age Group:50 102/Country:55 "
       "99/Events:150"},
      {"an unknown edition counts as general", 3, 0, plain,
       "101:20 42:20 26:20 2/Name:132 62/Phone:90 14/Member ID:68 12/Date of Birth:77 102/Country:55 "
       "99/Events:150 17/SL:22 18/DL:22 28/Fee:72 29/Due:72 30/Date:100 15/Club:110"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Describe(InitPlayerColumns(c.edition, c.organization, c.switches)),
              QString::fromLatin1(c.columns))
        << c.name;
  const std::vector<TPlayerListColumn> general = InitPlayerColumns(0, 0, plain);
  EXPECT_TRUE(general[0].Fixed);
  EXPECT_TRUE(general[std::size(general) - 4].RightAligned) << "Fee";
  EXPECT_EQ(Describe(InitPrizeMoneyColumns()),
            QStringLiteral("1:20 2/Name:160 3/Singles:60 4/Doubles:60 5/Mixed:60 6/Total:60 7/Paid:60"));
}

class PlayerListTest : public testing::Test {
 protected:
  PlayerListTest() : B(T) {}
  TPlayer* Person(const char* last, const char* first = "") {
    TPlayer* player = B.Person(last);
    player->FirstName = QString::fromUtf8(first);
    player->CopyToPlayersList();
    return player;
  }
  QStringList Names() const {
    QStringList names;
    for (const TPlayer* player : T.PlayersList())
      names << player->LastName;
    return names;
  }
  TScopedProgramContext Context;
  TTournament T;
  TTournamentBuilder B;
};

TEST_F(PlayerListTest, EachTagSortsByItsOrderAndTheRestByName) {
  TPlayer* c = Person("Cobb");
  TPlayer* a = Person("Abel");
  TPlayer* b = Person("Baker");
  c->MemberID = QStringLiteral("1");
  a->MemberID = QStringLiteral("3");
  b->MemberID = QStringLiteral("2");
  c->BackNr = 2;
  a->BackNr = 3;
  b->BackNr = 1;
  TEvent* ms = B.Event("MS");
  TEvent* md = B.Event("MD");
  B.Entry(md)->SetPlayer1(a);
  B.Entry(ms)->SetPlayer1(b);
  struct Case {
    int32_t tag;
    bool ascending;
    QStringList order;
  };
  const Case cases[] = {
      {2, true, {"Abel", "Baker", "Cobb"}},
      {2, false, {"Cobb", "Baker", "Abel"}},
      {101, true, {"Abel", "Baker", "Cobb"}},  // the gender icon has no order of its own
      {14, true, {"Cobb", "Baker", "Abel"}},
      {34, false, {"Abel", "Baker", "Cobb"}},
      {45, true, {"Baker", "Cobb", "Abel"}},
      {99, true, {"Cobb", "Abel", "Baker"}},  // no events first, then by event name
  };
  for (const Case& k : cases) {
    T.PlayersList().SortAscending = k.ascending;
    SortPlayersByTag(T.PlayersList(), k.tag);
    EXPECT_EQ(Names(), k.order) << k.tag << (k.ascending ? " up" : " down");
  }
}

TEST_F(PlayerListTest, SearchTakesTheFirstLastNameInListOrderIgnoringAccents) {
  Person("Müller", "Karl");
  Person("Mulder");
  Person("Martin");
  Person("Muller", "Anna");
  T.PlayersList().SortName();
  struct Case {
    const char* text;
    const char* found;  // none: no row
  };
  const Case cases[] = {
      {"mul", "Mulder"}, {"MULL", "Muller"}, {"müll", "Muller"},
      {"   ", nullptr},  {"", nullptr},      {"x", nullptr},
  };
  for (const Case& c : cases) {
    const int32_t row = FindPlayerRow(T.PlayersList(), QString::fromUtf8(c.text));
    if (!c.found) {
      EXPECT_EQ(row, -1) << c.text;
      continue;
    }
    ASSERT_GE(row, 0) << c.text;
    EXPECT_EQ(RemoveDiacritics(T.PlayersList()[row]->LastName), QString::fromUtf8(c.found)) << c.text;
  }
  T.PlayersList().SortAscending = false;
  T.PlayersList().SortName();
  EXPECT_EQ(FindPlayerRow(T.PlayersList(), QStringLiteral("mul")), 0) << "the first in the current order";
}

TEST_F(PlayerListTest, ThePrizeMoneySearchSkipsRowsWithoutAPlayer) {
  const TPlayer* emil = Person("Émile", "Zola");
  const TPlayer* eric = Person("Eric", "Ball");
  const std::vector<const TPlayer*> rows{nullptr, eric, emil};
  EXPECT_EQ(FindPrizeMoneyRow(rows, QStringLiteral("emile, z")), 2) << "last name, first name";
  EXPECT_EQ(FindPrizeMoneyRow(rows, QStringLiteral("e")), 1);
  EXPECT_EQ(FindPrizeMoneyRow(rows, QStringLiteral(" ")), -1);
}

TEST_F(PlayerListTest, CellsColourAnUnvalidatedNameAndABadMemberID) {
  Program().Organization = 65;  // eight digits
  TPlayer* player = Person("Abel");
  player->Gender = 2;
  struct Case {
    const char* name;
    bool validation, validated;
    const char* memberId;
    int32_t tag;
    std::optional<QColor> fill;
  };
  const QColor orange(0xFF, 0xE4, 0x80), red(0xFF, 0x80, 0x80);
  const Case cases[] = {
      {"unvalidated name", true, false, "", 2, orange},
      {"validated name", true, true, "", 2, std::nullopt},
      {"no validation", false, false, "", 2, std::nullopt},
      {"empty member id", false, false, "", 14, std::nullopt},
      {"bad member id", false, false, "ABC", 14, red},
      {"bad id in the federation column", false, false, "ABC", 34, std::nullopt},
  };
  for (const Case& c : cases) {
    player->Validated = c.validated;
    player->MemberID = QString::fromLatin1(c.memberId);
    const TPlayerCell cell = PlayerCell(*player, c.tag, c.validation);
    EXPECT_EQ(cell.Fill, c.fill) << c.name;
  }
  EXPECT_EQ(PlayerCell(*player, 101, false).Image, 173);
  EXPECT_EQ(PlayerCell(*player, 26, false).Image, -1);
  player->Memo = QStringLiteral("  call back  ");
  EXPECT_EQ(PlayerCell(*player, 26, false).Image, 104);
  EXPECT_EQ(PlayerTip(*player, 26), QStringLiteral("call back"));
  EXPECT_EQ(PlayerTip(*player, 2), std::nullopt);
  TCodeViolation* violation = T.CodeViolations().Add();
  violation->SetPlayer(player);
  EXPECT_EQ(PlayerCell(*player, 44, false).Image, 67);
  violation->FollowUp = true;
  EXPECT_EQ(PlayerCell(*player, 44, false).Image, 66);
}

}  // namespace
