#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/draws/entrystats.h"
#include "model/events/stageentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/rankings/playerutr.h"
#include "model/rankings/playerzrp.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/vocabulary.h"
#include "tests/support/fakes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class EntryColumnsTest : public ::testing::Test {
 protected:
  EntryColumnsTest() {
    scope->Edition = edJX;
    scope->Clock = &clock;
    t.ShowPartnersAlpha = false;
    singles = Event("MS", 1);
    doubles = Event("MD", 2);
  }

  TEvent* Event(const char* name, int32_t type) {
    TEvent* event = t.Events().Add();
    event->Name = QString::fromUtf8(name);
    event->EventType = type;
    event->Gender = 1;
    return event;
  }
  TPlayer* Person(const char* last, const char* first = "") {
    TPlayer* player = t.Players().Add();
    player->LastName = QString::fromUtf8(last);
    player->FirstName = QString::fromUtf8(first);
    player->Gender = 1;
    return player;
  }
  TEntry* NewEntry(TEvent* event, TPlayer* player1, TPlayer* player2 = nullptr) {
    TEntry* entry = t.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(player1);
    entry->SetPlayer2(player2);
    return entry;
  }
  TStage* Stage(TEvent* event, int32_t type, const char* name) {
    TStage* stage = t.Stages().Add();
    stage->StageType = type;
    stage->Name = QString::fromUtf8(name);
    stage->SetEvent(event);
    return stage;
  }
  TStageEntry* Place(TEntry* entry, TStage* stage) {
    TStageEntry* item = t.StageEntries().Add();
    item->SetEntry(entry);
    item->SetStage(stage);
    return item;
  }
  // A position of the entry in a draw of the stage.
  TMatch* Position(TEntry* entry, TStage* stage, int32_t roundNr) {
    TDraw* draw = t.Draws().Add();
    draw->SetDrawLoading(true);
    draw->SetEvent(stage->Event());
    draw->SetStage(stage);
    TMatch* match = t.Matches().Add();
    match->SetDraw(draw);
    match->RoundNr = roundNr;
    match->SetEntry(entry);
    return match;
  }

  TScopedProgramContext scope;
  TFakeClock clock{EncodeDate(2025, 3, 1)};
  TTournament t;
  TEvent* singles = nullptr;
  TEvent* doubles = nullptr;
};

using TSetup = std::function<void(TEntry&, TPlayer&)>;

struct TTextCase {
  int32_t Column;
  TSetup Setup;
  const char* Expected;
};

}  // namespace

TEST_F(EntryColumnsTest, FieldColumnsShowTheirValueAndNothingForZero) {
  const TTextCase cases[] = {
      {24, [](TEntry& e, TPlayer&) { e.AcceptTieBreak = 4; }, "4"},
      {24, [](TEntry&, TPlayer&) {}, ""},
      {84, [](TEntry& e, TPlayer&) { e.RecentForm = 12; }, "12"},
      {204, [](TEntry& e, TPlayer&) { e.NationalOrder = 2; }, "2"},
      {209, [](TEntry& e, TPlayer&) { e.Reserve = 9; }, "9"},
      {209, [](TEntry&, TPlayer&) {}, ""},
      {23, [](TEntry& e, TPlayer&) { e.Entered = true; }, "Y"},
      {23, [](TEntry&, TPlayer&) {}, "N"},
      {3, [](TEntry&, TPlayer& p) { p.Memo = u"late\r\narrival"_qs; }, "late\r\narrival"},
      {17, [](TEntry&, TPlayer& p) { p.State = u"NSW"_qs; }, "NSW"},
      {52, [](TEntry&, TPlayer& p) { p.PhoneHome = u"01"_qs; }, "01"},
      {53, [](TEntry&, TPlayer& p) { p.PhoneOffice = u"02"_qs; }, "02"},
      {54, [](TEntry&, TPlayer& p) { p.Mobile = u"03"_qs; }, "03"},
      {55, [](TEntry&, TPlayer&) {}, "Berg"},
      {56, [](TEntry&, TPlayer&) {}, "Anna"},
      {58, [](TEntry&, TPlayer& p) { p.Email = u"a@b.c"_qs; }, "a@b.c"},
      {90, [](TEntry&, TPlayer& p) { p.ParaClassificationCode = u"T4"_qs; }, "T4"},
      {98, [](TEntry&, TPlayer& p) { p.OnlineEntryInfo = u"via club"_qs; }, "via club"},
      {27, [](TEntry&, TPlayer& p) { p.AcceptRanking = 31; }, "31"},
      {27, [](TEntry&, TPlayer&) {}, ""},
      {35, [](TEntry&, TPlayer& p) { p.Ranking1 = 5; }, "5"},
      {36, [](TEntry&, TPlayer& p) { p.Ranking2 = 6; }, "6"},
      {38, [](TEntry&, TPlayer& p) { p.RankingSi7Day = 7; }, "7"},
      {39, [](TEntry&, TPlayer& p) { p.RankingDo7Day = 8; }, "8"},
      {61, [](TEntry&, TPlayer& p) { p.AcceptRankingPro = 610; }, "610"},
      {63, [](TEntry&, TPlayer& p) { p.SeedRankingPro = 630; }, "630"},
      {81, [](TEntry&, TPlayer& p) { p.NumMatches = 14; }, "14"},
      {82, [](TEntry&, TPlayer& p) { p.NumWins = 9; }, "9"},
      {82, [](TEntry&, TPlayer&) {}, ""},
      {91, [](TEntry&, TPlayer& p) { p.DTBRGJUAK = 91; }, "91"},
      {92, [](TEntry&, TPlayer& p) { p.DTBRGSEN = 92; }, "92"},
      {106, [](TEntry&, TPlayer& p) { p.AcceptProRanking = 106; }, "106"},
      {107, [](TEntry&, TPlayer& p) { p.ProRankingSi7Day = 107; }, "107"},
      {108, [](TEntry&, TPlayer& p) { p.ProRankingDo7Day = 108; }, "108"},
      {112, [](TEntry&, TPlayer& p) { p.ProRanking1 = 112; }, "112"},
      {113, [](TEntry&, TPlayer& p) { p.ProRanking2 = 113; }, "113"},
      {46, [](TEntry&, TPlayer& p) { p.RankingDo7Day = 40; }, "40"},
      {46, [](TEntry&, TPlayer& p) { p.RankingDo7Day = 40, p.ProRankingDo7Day = 300; }, "300"},
      {37, [](TEntry&, TPlayer& p) { p.RegOnlineService = true; }, "Y"},
      {37, [](TEntry&, TPlayer&) {}, ""},
      {151, [](TEntry&, TPlayer& p) { p.WeightChecked = true; }, "Y"},
      {151, [](TEntry&, TPlayer&) {}, "N"},
      {89, [](TEntry&, TPlayer& p) { p.QuadPlayer = true; }, "Yes"},
      {89, [](TEntry&, TPlayer&) {}, "No"},
      {96, [](TEntry&, TPlayer& p) { p.Passport = true; }, "Yes"},
      {114, [](TEntry&, TPlayer&) {}, "No"},
      {97, [](TEntry& e, TPlayer&) { e.PlayUp = true; }, "Yes"},
      {97, [](TEntry&, TPlayer&) {}, "No"},
      {49, [](TEntry&, TPlayer& p) { p.Weight = 61.25, p.Weight2 = 60.5; }, "60.5"},
      {49, [](TEntry&, TPlayer&) {}, ""},
      {67, [](TEntry&, TPlayer& p) { p.Ranking1 = 5; }, ""},
      {999, [](TEntry& e, TPlayer&) { e.AcceptTieBreak = 4; }, ""},
  };
  for (const TTextCase& c : cases) {
    TPlayer* player = Person("Berg", "Anna");
    TEntry* entry = NewEntry(singles, player);
    c.Setup(*entry, *player);
    EXPECT_EQ(entry->GetStringValue(c.Column, player, nullptr), QString::fromUtf8(c.Expected))
        << "column " << c.Column;
  }
}

TEST_F(EntryColumnsTest, PlayerColumnsNeedAPlayerEntryColumnsDoNot) {
  TPlayer* player = Person("Berg", "Anna");
  player->Ranking1 = 5;
  TEntry* entry = NewEntry(singles, player);
  entry->AcceptTieBreak = 3;
  entry->Position1 = entry->Position2 = 2;
  for (int32_t column : {4, 5, 35, 55, 89, 95, 211})
    EXPECT_EQ(entry->GetStringValue(column, nullptr, nullptr), QString()) << "column " << column;
  EXPECT_EQ(entry->GetStringValue(24, nullptr, nullptr), u"3"_qs);
  EXPECT_EQ(entry->GetStringValue(4, player, nullptr), player->FormatName());
  EXPECT_EQ(entry->GetStringValue(5, player, nullptr), player->LFName());
}

TEST_F(EntryColumnsTest, AcceptanceTypeWithPosition) {
  struct {
    int32_t Type, Position;
    const char* Suffix;
  } const cases[] = {
      {acceptAlternate, 7, " 007"}, {acceptOSA, 7, ""},          {acceptOSWC, 7, ""},
      {acceptMain, 0, ""},          {acceptMain, 1234, " 1234"},
  };
  TEntry* entry = NewEntry(singles, Person("Berg"));
  for (const auto& c : cases) {
    entry->AcceptType = c.Type;
    entry->AcceptPosition = c.Position;
    EXPECT_EQ(entry->GetStringValue(29, nullptr, nullptr),
              AcceptTypeToText(c.Type) + QString::fromUtf8(c.Suffix))
        << c.Type << "/" << c.Position;
  }
}

TEST_F(EntryColumnsTest, SignInStatesShowTheirTexts) {
  TEntry* entry = NewEntry(singles, Person("Berg"));
  entry->SignedIn = signInSignedIn;
  entry->SignedInConsolation = signInConfirmed;
  EXPECT_EQ(entry->GetStringValue(22, nullptr, nullptr), SignInStatusToText(signInSignedIn));
  EXPECT_EQ(entry->GetStringValue(47, nullptr, nullptr), SignInStatusToText(signInConfirmed));
  EXPECT_NE(entry->GetStringValue(22, nullptr, nullptr), entry->GetStringValue(47, nullptr, nullptr));
}

TEST_F(EntryColumnsTest, FinalPositionShowsOneNumberOrBoth) {
  struct {
    int32_t First, Last;
    const char* Expected;
  } const cases[] = {{5, 8, "5/8"}, {3, 3, "3"}, {0, 0, "0"}, {0, 4, "0/4"}};
  TPlayer* player = Person("Berg");
  TEntry* entry = NewEntry(singles, player);
  for (const auto& c : cases) {
    entry->Position1 = c.First;
    entry->Position2 = c.Last;
    EXPECT_EQ(entry->GetStringValue(211, player, nullptr), QString::fromUtf8(c.Expected));
  }
}

TEST_F(EntryColumnsTest, StageEntryColumnsReadTheGivenStage) {
  TStage* main = Stage(singles, 1, "Main Draw");
  TStage* qualifying = Stage(singles, 2, "Qualifying");
  TEntry* entry = NewEntry(singles, Person("Berg"));
  TStageEntry* item = Place(entry, main);
  item->SeedTB = 6;
  item->Chip = 11;
  item->Seed1 = 3;
  item->Status = entryStatusWildCard;

  struct {
    int32_t Column;
    QString InMain;
  } const cases[] = {
      {25, u"6"_qs},
      {206, u"6"_qs},
      {201, u"11"_qs},
      {202, item->Seed()},
      {203, EntryStatusToShortText(entryStatusWildCard)},
      {207, EntryStatusToShortText(entryStatusWildCard)},
      {208, EntryStatusToShortText(entryStatusWildCard)},
      {300, u"Main Draw"_qs},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(entry->GetStringValue(c.Column, nullptr, main), c.InMain) << "column " << c.Column;
    EXPECT_EQ(entry->GetStringValue(c.Column, nullptr, qualifying), QString()) << "column " << c.Column;
    EXPECT_EQ(entry->GetStringValue(c.Column, nullptr, nullptr), QString()) << "column " << c.Column;
  }
  EXPECT_FALSE(item->Seed().isEmpty());
  EXPECT_FALSE(EntryStatusToShortText(entryStatusWildCard).isEmpty());

  for (int32_t column : {25, 206}) {
    EXPECT_EQ(entry->GetIntegerValue(column, nullptr, main), 6);
    EXPECT_EQ(entry->GetIntegerValue(column, nullptr, qualifying), 0);
    EXPECT_EQ(entry->GetIntegerValue(column, nullptr, nullptr), 0);
  }
  item->SeedTB = 0;
  item->Chip = 0;
  EXPECT_EQ(entry->GetStringValue(25, nullptr, main), QString());
  EXPECT_EQ(entry->GetStringValue(201, nullptr, main), QString());
}

TEST_F(EntryColumnsTest, MethodAndRankingColumnsShowTheEntryValues) {
  TStage* qualifying = Stage(doubles, 2, "Qualifying");
  TPlayer* anna = Person("Berg", "Anna");
  TPlayer* bea = Person("Dahl", "Bea");
  anna->ProRankingSi7Day = 40;
  bea->RankingDo7Day = 12;
  TEntry* entry = NewEntry(doubles, anna, bea);
  entry->SignedIn = signInSignedIn;
  entry->AcceptType = acceptMain;
  entry->Entered = true;

  auto number = [](int32_t value) { return value == 0 ? QString() : QString::number(value); };
  EXPECT_EQ(entry->GetStringValue(28, nullptr, nullptr), entry->AcceptMethod(1));
  EXPECT_EQ(entry->GetStringValue(28, nullptr, qualifying), entry->AcceptMethod(2));
  EXPECT_EQ(entry->GetStringValue(64, nullptr, nullptr), entry->JuniorAcceptMethod());
  EXPECT_EQ(entry->GetStringValue(65, nullptr, nullptr), entry->JuniorAcceptMethodDoubles());
  EXPECT_EQ(entry->GetStringValue(68, nullptr, nullptr), entry->MalvoriAcceptMethod());
  EXPECT_EQ(entry->GetStringValue(69, nullptr, nullptr), entry->MalvoriAcceptMethodDoubles());
  EXPECT_EQ(entry->GetStringValue(71, nullptr, nullptr), entry->SeniorAcceptMethod());
  EXPECT_EQ(entry->GetStringValue(72, nullptr, nullptr), entry->SeniorAcceptMethodDoubles());
  EXPECT_EQ(entry->GetStringValue(85, nullptr, nullptr), entry->WheelAcceptMethod());
  EXPECT_EQ(entry->GetStringValue(86, nullptr, nullptr), entry->WheelAcceptMethodDoubles());
  EXPECT_EQ(entry->GetStringValue(40, nullptr, nullptr), number(entry->CombinedPro_or_QORRanking()));
  EXPECT_FALSE(entry->GetStringValue(40, nullptr, nullptr).isEmpty());
  EXPECT_EQ(entry->GetStringValue(48, nullptr, nullptr), number(entry->CombinedAcceptRanking()));
  EXPECT_EQ(entry->GetStringValue(105, nullptr, nullptr), number(entry->CombinedRankWheel()));
  EXPECT_EQ(entry->GetStringValue(43, nullptr, nullptr), number(entry->CombinedSeedRanking()));
}

TEST_F(EntryColumnsTest, NotRequiredOnlyForEnteredPairsOfTheProfessionalCircuit) {
  struct {
    int Edition;
    bool Doubles, Entered;
    const char* Expected;
  } const cases[] = {
      {edRERUD, true, true, "Not Req"},
      {edRERUD, true, false, ""},
      {edRERUD, false, true, ""},
      {edJX, true, true, ""},
  };
  for (const auto& c : cases) {
    scope->Edition = c.Edition;
    TEntry* entry = NewEntry(c.Doubles ? doubles : singles, Person("Berg"));
    entry->Entered = c.Entered;
    EXPECT_EQ(entry->GetStringValue(212, nullptr, nullptr), QString::fromUtf8(c.Expected));
  }
}

TEST_F(EntryColumnsTest, UnavailabilityShowsThePlayersShare) {
  TEntry* entry = NewEntry(singles, Person("Berg"));
  EXPECT_EQ(entry->GetStringValue(299, nullptr, nullptr), QString::number(entry->NotAvailablePercentage(0)) + "%");
  EXPECT_EQ(entry->GetIntegerValue(299, nullptr, nullptr), entry->NotAvailablePercentage(0));
}

TEST_F(EntryColumnsTest, NationalRankingsWithCountryAndThreeDigits) {
  TCountry* country = t.Countries().Add();
  country->Code = u"AUS"_qs;
  struct {
    int32_t National, AcceptNational, Accept;
    bool WithCountry;
    const char* Column26;
    const char* Column34;
  } const cases[] = {
      {7, 0, 0, true, "AUS 007", ""}, {1234, 0, 0, true, "AUS 1234", ""},
      {7, 0, 0, false, " 007", ""},   {7, 9, 0, true, "", "AUS 009"},
      {0, 9, 5, true, "", ""},        {0, 0, 0, true, "", ""},
  };
  for (const auto& c : cases) {
    TPlayer* player = Person("Berg");
    player->NationalRanking = c.National;
    player->AcceptNationalRanking = c.AcceptNational;
    player->AcceptRanking = c.Accept;
    player->RankingCountry = c.WithCountry ? country : nullptr;
    TEntry* entry = NewEntry(singles, player);
    EXPECT_EQ(entry->GetStringValue(26, player, nullptr), QString::fromUtf8(c.Column26)) << c.National;
    EXPECT_EQ(entry->GetStringValue(34, player, nullptr), QString::fromUtf8(c.Column34)) << c.AcceptNational;
  }
}

TEST_F(EntryColumnsTest, ProfessionalOrFederationRankingPrefixes) {
  TCountry* country = t.Countries().Add();
  country->Code = u"NZL"_qs;
  using TPlayerSetup = std::function<void(TPlayer&)>;
  struct {
    int32_t Column;
    TPlayerSetup Setup;
    bool Entered;
    const char* Expected;
  } const cases[] = {
      {44, [](TPlayer& p) { p.AcceptProRanking = 80, p.AcceptRanking = 3; }, false, "PRO 80"},
      {44, [](TPlayer& p) { p.AcceptRanking = 3; }, false, "QOR 3"},
      {44, [&](TPlayer& p) { p.AcceptNationalRanking = 12, p.RankingCountry = country; }, false, "NZL 012"},
      {44, [](TPlayer&) {}, false, ""},
      {45, [](TPlayer& p) { p.ProRankingSi7Day = 90, p.RankingSi7Day = 4; }, false, "PRO 90"},
      {45, [](TPlayer& p) { p.RankingSi7Day = 4; }, false, "QOR 4"},
      {45, [&](TPlayer& p) { p.NationalRanking = 5, p.RankingCountry = country; }, false, "NZL 005"},
      {45, [](TPlayer& p) { p.ProRankingSi7Day = 90; }, true, ""},
      {110, [](TPlayer& p) { p.ProRankingSi7Day = 90, p.RankingSi7Day = 4; }, true, "PRO 90"},
      {110, [](TPlayer& p) { p.RankingSi7Day = 4; }, true, "QOR 4"},
      {110, [](TPlayer&) {}, true, ""},
      {111, [](TPlayer& p) { p.ProRankingDo7Day = 70, p.RankingDo7Day = 2; }, true, "PRO 70"},
      {111, [](TPlayer& p) { p.RankingDo7Day = 2; }, true, "QOR 2"},
  };
  for (const auto& c : cases) {
    TPlayer* player = Person("Berg");
    c.Setup(*player);
    TEntry* entry = NewEntry(singles, player);
    entry->Entered = c.Entered;
    EXPECT_EQ(entry->GetStringValue(c.Column, player, nullptr), QString::fromUtf8(c.Expected))
        << "column " << c.Column << " " << c.Expected;
  }
}

// Column 109 picks the prefix by player 1's ranking group and shows it for either partner.
TEST_F(EntryColumnsTest, PairRankingGroupChoosesTheRankingOfBothPartners) {
  struct {
    int32_t Pro1, Federation1;  // player 1
    int32_t Pro2, Federation2;  // player 2
    const char* Player1Text;
    const char* Player2Text;
  } const cases[] = {
      {20, 5, 0, 8, "PRO 20", ""},      // professionally ranked: group 1
      {0, 5, 30, 8, "QOR 5", "QOR 8"},  // federation only: group 2
      {0, 0, 30, 8, "", "PRO 30"},      // neither: group 999, odd like group 1
  };
  for (const auto& c : cases) {
    TPlayer* first = Person("Berg");
    TPlayer* second = Person("Dahl");
    first->ProRanking1 = c.Pro1;
    first->Ranking1 = c.Federation1;
    second->ProRanking1 = c.Pro2;
    second->Ranking1 = c.Federation2;
    TEntry* entry = NewEntry(doubles, first, second);
    EXPECT_EQ(entry->GetStringValue(109, first, nullptr), QString::fromUtf8(c.Player1Text));
    EXPECT_EQ(entry->GetStringValue(109, second, nullptr), QString::fromUtf8(c.Player2Text));
  }
}

TEST_F(EntryColumnsTest, ProtectedRankingInSinglesFollowsTheSide) {
  TPlayer* player = Person("Berg");
  TEntry* entry = NewEntry(singles, player);
  EXPECT_EQ(entry->GetStringValue(33, player, nullptr), QString());
  entry->ProtectedRanking1 = true;
  EXPECT_EQ(entry->GetStringValue(33, player, nullptr), u"Yes"_qs);
  EXPECT_EQ(entry->GetStringValue(33, Person("Other"), nullptr), QString());
}

TEST_F(EntryColumnsTest, JuniorRankingColumnsByEdition) {
  TPlayer* player = Person("Berg");
  player->AcceptRankingJunior = 21;
  player->SeedRankingJunior = 22;
  player->AcceptRankingJunior14 = 31;
  player->SeedRankingJunior14 = 32;
  TEvent* under14 = Event("BS14", 1);
  under14->MaxAge = 14;
  TEntry* entry = NewEntry(under14, player);

  EXPECT_EQ(entry->GetStringValue(60, player, nullptr), u"21"_qs);
  EXPECT_EQ(entry->GetStringValue(62, player, nullptr), u"22"_qs);
  scope->Edition = edMVJX;
  EXPECT_EQ(entry->GetStringValue(60, player, nullptr), QString::number(player->EventAcceptRanking(under14)));
  EXPECT_EQ(entry->GetStringValue(62, player, nullptr), QString::number(player->EventRanking(under14)));
  EXPECT_EQ(player->EventRanking(under14), 32);
  // The sort values read the fields in every edition.
  EXPECT_EQ(entry->GetIntegerValue(60, player, nullptr), 21);
  EXPECT_EQ(entry->GetIntegerValue(62, player, nullptr), 22);
}

TEST_F(EntryColumnsTest, MemberColumnByEdition) {
  TPlayer* player = Person("Berg");
  player->MemberID = u"M-17"_qs;
  player->MemberShipCompleted = true;
  TEntry* entry = NewEntry(singles, player);
  EXPECT_EQ(entry->GetStringValue(7, player, nullptr), u"M-17"_qs);
  for (int edition : {edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA, edRURODE}) {
    scope->Edition = edition;
    EXPECT_EQ(entry->GetStringValue(7, player, nullptr), player->KXADDisplay()) << edition;
  }
}

TEST_F(EntryColumnsTest, EventValuesOfThePlayerShowWhatThePlayerGives) {
  TPlayer* player = Person("Berg");
  player->Ranking1 = 12;
  player->Points1 = 3.5;
  player->PlayerZRP()->ZRPSinglesPoints = 7.25;
  player->PlayerZRP()->ZRPSinglesConfidence = 80;
  player->PlayerUTR()->SinglesPoints = 9.5;
  player->PlayerUTR()->SinglesStatus = 4;
  player->PlayerUTR()->ColorBallRating = 102;
  TEntry* entry = NewEntry(singles, player);
  const TEvent* event = singles;

  struct {
    int32_t Column;
    QString Expected;
  } const cases[] = {
      {9, player->EventLevelAsString(event)},
      {10, player->EventRatingAsString(event)},
      {11, player->EventRankingAsString(event)},
      {12, player->EventPointsAsString(event)},
      {41, player->EventPointsAsString(event)},
      {74, FormatPoints(player->SeniorSeedPoints(event))},
      {75, FormatPoints(player->SiOAGPoints(event))},
      {77, FormatPoints(player->SeniorSeedPointsDoubles(event))},
      {87, QString()},
      {88, QString()},
      {115, player->EventZRPAsString(event)},
      {116, player->EventZRPConfAsString(event)},
      {117, player->EventUTRAsString(event)},
      {118, u"P"_qs},
      {119, player->EventUTRCBRAsString(event)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(entry->GetStringValue(c.Column, player, nullptr), c.Expected) << "column " << c.Column;
  EXPECT_EQ(entry->GetStringValue(11, player, nullptr), u"12"_qs);
  EXPECT_FALSE(entry->GetStringValue(115, player, nullptr).isEmpty());
  EXPECT_FALSE(entry->GetStringValue(119, player, nullptr).isEmpty());

  entry->Entered = true;
  EXPECT_EQ(entry->GetStringValue(41, player, nullptr), QString());
  player->PlayerUTR()->SinglesStatus = 1;
  EXPECT_EQ(entry->GetStringValue(118, player, nullptr), QString());
}

TEST_F(EntryColumnsTest, CategoryRanksAndWheelchairRanks) {
  auto category = [&](int32_t gender, int32_t gameType) {
    TRankingCategory* c = t.RankingCategories().Add();
    c->Gender = gender;
    c->GameType = gameType;
    return c;
  };
  TPlayer* player = Person("Berg");
  player->Gender = 2;
  const std::pair<TRankingCategory*, int32_t> ranked[] = {
      {category(2, 1), 15}, {category(2, 2), 25}, {category(3, 2), 35}, {category(1, 1), 99}};
  for (const auto& [c, rank] : ranked) {
    TRankingEntry* item = t.RankingEntries().Add();
    item->SetPlayer(player);
    item->SetRankingCategory(c);
    item->Rank = rank;
  }
  TEvent* women = Event("WS", 1);
  women->Gender = 2;
  TEntry* entry = NewEntry(women, player);
  EXPECT_EQ(entry->GetStringValue(102, player, nullptr), u"15"_qs);
  EXPECT_EQ(entry->GetStringValue(103, player, nullptr), u"25"_qs);
  EXPECT_EQ(entry->GetStringValue(104, player, nullptr), u"35"_qs);
  EXPECT_EQ(player->Rank(women), 15);
  EXPECT_EQ(entry->GetStringValue(87, player, nullptr), QString::number(player->WheelSeedRank(women)));
  EXPECT_EQ(entry->GetStringValue(88, player, nullptr), u"15"_qs);
  EXPECT_EQ(entry->GetStringValue(102, Person("Unranked"), nullptr), QString());
}

TEST_F(EntryColumnsTest, PersonalDetails) {
  TCountry* country = t.Countries().Add();
  country->Code = u"GER"_qs;
  TCountry* county = t.Countries().Add();
  county->Code = u"KEN"_qs;
  TDistrict* district = t.Districts().Add();
  district->Code = u"D7"_qs;
  TClub* club = t.Clubs().Add();
  club->Name = u"River Club"_qs;
  club->SetDistrict(district);

  TPlayer* player = Person("Berg");
  player->Gender = 2;
  player->DateOfBirth = EncodeDate(2008, 4, 2);
  player->entryDate = EncodeDate(2025, 2, 1) + EncodeTime(14, 30, 0, 0);
  player->Country = country;
  player->County = county;
  player->SetClub(club);
  TEntry* entry = NewEntry(singles, player);

  EXPECT_EQ(entry->GetStringValue(13, player, nullptr), PlayerGenderToLetter(2));
  EXPECT_EQ(entry->GetStringValue(14, player, nullptr), FormatDisplayDate(player->DateOfBirth));
  EXPECT_FALSE(entry->GetStringValue(14, player, nullptr).isEmpty());
  EXPECT_EQ(entry->GetStringValue(15, player, nullptr), u"River Club"_qs);
  EXPECT_EQ(entry->GetStringValue(16, player, nullptr), u"D7"_qs);
  EXPECT_EQ(entry->GetStringValue(19, player, nullptr), u"GER"_qs);
  EXPECT_EQ(entry->GetStringValue(59, player, nullptr), u"KEN"_qs);
  EXPECT_EQ(entry->GetStringValue(20, player, nullptr),
            FormatDateTime(u"ddddd"_qs, player->entryDate) + u' ' + FormatTimeDisplay(player->entryDate));

  TPlayer* bare = Person("Dahl");
  TEntry* other = NewEntry(singles, bare);
  for (int32_t column : {14, 15, 16, 19, 20, 59})
    EXPECT_EQ(other->GetStringValue(column, bare, nullptr), QString()) << "column " << column;
  club->SetDistrict(nullptr);
  EXPECT_EQ(entry->GetStringValue(16, player, nullptr), QString());
}

TEST_F(EntryColumnsTest, SeasonAgeCountsToTheEndOfTheLastTournamentYear) {
  TPlayer* player = Person("Berg");
  player->DateOfBirth = EncodeDate(2010, 12, 31);
  TEntry* entry = NewEntry(singles, player);
  // No tournament days: the current year (2025).
  EXPECT_EQ(entry->GetStringValue(95, player, nullptr), u"15"_qs);
  for (int year : {2024, 2026}) {  // the days are kept in date order
    TTournamentDay* day = t.TournamentDays().Add();
    day->Date = EncodeDate(year, 1, 10);
  }
  EXPECT_EQ(entry->GetStringValue(95, player, nullptr), u"16"_qs);
  // Without a date of birth there is no age; the column shows it all the same.
  player->DateOfBirth = 0;
  EXPECT_EQ(entry->GetStringValue(95, player, nullptr), u"0"_qs);
}

TEST_F(EntryColumnsTest, EventsOfThePlayerInEventOrder) {
  TPlayer* player = Person("Berg");
  TPlayer* partner = Person("Dahl");
  NewEntry(doubles, player, partner);
  TEntry* entry = NewEntry(singles, player);
  EXPECT_EQ(entry->GetStringValue(101, player, nullptr),
            singles->FullName() + u"; "_qs + doubles->FullName());
  EXPECT_EQ(entry->GetStringValue(101, partner, nullptr), doubles->FullName());
}

TEST_F(EntryColumnsTest, RoundRobinStatisticsOfTheFirstRankedLine) {
  TStage* groups = Stage(singles, 10, "Groups");
  TPlayer* player = Person("Berg");
  TEntry* entry = NewEntry(singles, player);
  EXPECT_EQ(entry->GetStringValue(120, nullptr, nullptr), QString());
  EXPECT_EQ(entry->GetIntegerValue(120, player, nullptr), 0);
  EXPECT_EQ(entry->GetFloatValue(121, nullptr, nullptr), 0);

  Position(entry, groups, 1);  // not ranked: skipped
  TMatch* ranked = Position(entry, groups, 1);
  TEntryStats& stats = ranked->AddRankingStats();
  stats.FCalcRanking = 2;
  stats.FMatchPercentage = 0.5;
  stats.FSetPercentage = 0.625;
  stats.FGamePercentage = 0.5725;
  TMatch* later = Position(entry, groups, 1);
  later->AddRankingStats().FCalcRanking = 4;

  struct {
    int32_t Column, StandingColumn;
    double Fraction;
  } const cases[] = {{120, 0, 0}, {121, 24, 0.5}, {122, 21, 0.625}, {123, 22, 0.5725}};
  for (const auto& c : cases) {
    EXPECT_EQ(entry->GetStringValue(c.Column, nullptr, nullptr), ranked->StandingValue(c.StandingColumn));
    if (c.Column != 120) {
      EXPECT_DOUBLE_EQ(entry->GetFloatValue(c.Column, nullptr, nullptr), c.Fraction);
    }
  }
  EXPECT_EQ(entry->GetStringValue(120, nullptr, nullptr), u"2"_qs);
  EXPECT_EQ(entry->GetIntegerValue(120, player, nullptr), 2);
  stats.FManualRanking = 1;
  EXPECT_EQ(entry->GetIntegerValue(120, player, nullptr), 1);
  // The ranking sort value is given only for a player's row.
  EXPECT_EQ(entry->GetIntegerValue(120, nullptr, nullptr), 0);
  EXPECT_EQ(entry->GetFloatValue(24, nullptr, nullptr), 0);
}

TEST_F(EntryColumnsTest, LostInRoundOfTheQualifyingDraws) {
  TStage* main = Stage(singles, 1, "Main Draw");
  TStage* qualifying = Stage(singles, 2, "Qualifying");
  TEntry* entry = NewEntry(singles, Person("Berg"));
  EXPECT_EQ(entry->GetIntegerValue(205, nullptr, nullptr), -1);
  EXPECT_EQ(entry->GetStringValue(205, nullptr, nullptr), QString());

  TMatch* mainPosition = Position(entry, main, 7);
  TMatch* mainNext = t.Matches().Add();
  mainNext->RoundName = u"Final"_qs;
  mainPosition->SetWinnerTo(mainNext);

  TMatch* early = Position(entry, qualifying, 2);
  TMatch* earlyNext = t.Matches().Add();
  earlyNext->RoundName = u"Q2"_qs;
  early->SetWinnerTo(earlyNext);
  TMatch* last = Position(entry, qualifying, 3);
  TMatch* lastNext = t.Matches().Add();
  lastNext->RoundName = u"Q3"_qs;
  last->SetWinnerTo(lastNext);

  EXPECT_EQ(entry->GetIntegerValue(205, nullptr, nullptr), 3);
  EXPECT_EQ(entry->GetStringValue(205, nullptr, nullptr), u"Q3"_qs);
  last->SetWinnerTo(nullptr);
  EXPECT_EQ(entry->GetStringValue(205, nullptr, nullptr), QString());
}

TEST_F(EntryColumnsTest, SortValues) {
  TPlayer* player = Person("Berg");
  player->Ranking1 = 11;
  player->Ranking2 = 12;
  player->AcceptRanking = 13;
  player->RankingSi7Day = 14;
  player->RankingDo7Day = 15;
  player->AcceptRankingPro = 16;
  player->SeedRankingPro = 17;
  TEntry* entry = NewEntry(singles, player);
  entry->AcceptTieBreak = 2;
  entry->RecentForm = 3;
  entry->NationalOrder = 4;

  struct {
    int32_t Column, WithPlayer, WithoutPlayer;
  } const cases[] = {
      {24, 2, 2},  {84, 3, 3},  {204, 4, 4}, {11, 11, 0}, {27, 13, 0}, {35, 11, 0},
      {36, 12, 0}, {38, 14, 0}, {39, 15, 0}, {61, 16, 0}, {63, 17, 0}, {4, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(entry->GetIntegerValue(c.Column, player, nullptr), c.WithPlayer) << "column " << c.Column;
    EXPECT_EQ(entry->GetIntegerValue(c.Column, nullptr, nullptr), c.WithoutPlayer) << "column " << c.Column;
  }
}

TEST_F(EntryColumnsTest, AcceptMethodOfTheListedStageType) {
  TStage* main = Stage(singles, 1, "Main Draw");
  TStage* qualifying = Stage(singles, 2, "Qualifying");
  TPlayer* player = Person("Berg");
  player->AcceptNationalRanking = 40;
  TEntry* entry = NewEntry(singles, player);
  entry->Entered = true;
  entry->SignedIn = signInSignedIn;
  entry->AcceptType = acceptMain;
  Place(entry, main)->Status = 35;
  EXPECT_EQ(entry->GetStringValue(28, nullptr, main), u"E"_qs);
  EXPECT_EQ(entry->GetStringValue(28, nullptr, nullptr), u"E"_qs);
  EXPECT_EQ(entry->GetStringValue(28, nullptr, qualifying), entry->AcceptMethod(2));
  EXPECT_EQ(entry->GetStringValue(28, nullptr, qualifying), u"D1"_qs);
}

TEST_F(EntryColumnsTest, CombinedSeedRankingWithPriorityLetterOnTheProfessionalCircuit) {
  struct {
    int Edition;
    int32_t Pro1, Federation1, Pro2, Federation2;
    const char* Expected;
  } const cases[] = {
      {edRERUD, 3, 0, 9, 0, "A-0012"},
      {edRERUD, 3, 0, 0, 40, "B-0043"},
      {edRERUD, 0, 500, 0, 700, "C-1200"},
      {edRERUD, 0, 9000, 0, 3456, "C-12456"},
      {edRERUD, 0, 0, 0, 0, ""},
      {edRERUD, 3, 0, 0, 0, ""},
      {edDEZURA, 0, 5, 0, 6, "11"},
      {edDEZURA, 0, 5, 0, 0, ""},
      {edJX, 3, 5, 9, 6, ""},
  };
  for (const auto& c : cases) {
    scope->Edition = c.Edition;
    TPlayer* first = Person("Berg");
    TPlayer* second = Person("Dahl");
    first->ProRanking2 = c.Pro1;
    first->Ranking2 = c.Federation1;
    second->ProRanking2 = c.Pro2;
    second->Ranking2 = c.Federation2;
    TEntry* entry = NewEntry(doubles, first, second);
    EXPECT_EQ(entry->GetStringValue(43, nullptr, nullptr), QString::fromUtf8(c.Expected)) << c.Expected;
  }
  scope->Edition = edRERUD;
  TPlayer* alone = Person("Alone");
  alone->ProRanking2 = 3;
  EXPECT_EQ(NewEntry(doubles, alone)->GetStringValue(43, nullptr, nullptr), QString());
}

TEST_F(EntryColumnsTest, ProtectedRankingInDoublesIsTheOneTheMeritsUsed) {
  TPlayer* first = Person("Berg");
  TPlayer* second = Person("Dahl");
  first->RankingSi7Day = 10;  // singles used
  first->RankingDo7Day = 20;
  second->RankingSi7Day = 50;  // doubles used
  second->RankingDo7Day = 30;
  TEntry* entry = NewEntry(doubles, first, second);
  struct {
    bool Singles1, Doubles1, Singles2, Doubles2;
    const char* First;
    const char* Second;
  } const cases[] = {
      {true, false, false, false, "Yes", ""},
      {false, true, false, false, "", ""},
      {false, false, true, false, "", ""},
      {false, false, false, true, "", "Yes"},
  };
  for (const auto& c : cases) {
    entry->ProtectedRanking1 = c.Singles1;
    entry->ProtectedRanking1D = c.Doubles1;
    entry->ProtectedRanking2 = c.Singles2;
    entry->ProtectedRanking2D = c.Doubles2;
    EXPECT_EQ(entry->GetStringValue(33, first, nullptr), QString::fromUtf8(c.First));
    EXPECT_EQ(entry->GetStringValue(33, second, nullptr), QString::fromUtf8(c.Second));
  }
  // Without a partner the merits give nothing.
  TEntry* single = NewEntry(doubles, Person("Alone"));
  single->ProtectedRanking1 = true;
  EXPECT_EQ(single->GetStringValue(33, single->Player1(), nullptr), QString());
}
