#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/modelservices.h"
#include "tests/support/fakes.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {
// Links entries to their players through the entries' own setters.
class TFakeEntryPlayers final : public TModelServices {
 public:
  static TPlayer* EntryPlayer(const TEntry* entry, int32_t index) {
    return index == 1 ? entry->Player1() : entry->Player2();
  }
  static void Link(TEntry* entry, TPlayer* player1, TPlayer* player2 = nullptr) {
    entry->SetPlayer1(player1);
    entry->SetPlayer2(player2);
  }
};

TPlayer* Person(TTournament& t, const char* last, const char* first = "", const char* middle = "") {
  TPlayer* player = t.Players().Add();
  player->LastName = QString::fromUtf8(last);
  player->FirstName = QString::fromUtf8(first);
  player->MiddleName = QString::fromUtf8(middle);
  return player;
}
}  // namespace

TEST(Player, NewPlayerDefaults) {
  TScopedProgramContext scope;
  TTournament t;
  TPlayer* plain = t.Players().Add();
  EXPECT_EQ(plain->ID(), -1);
  EXPECT_EQ(plain->PlayerType, ptPerson);
  EXPECT_FALSE(plain->HasAsianName);
  t.SetOrganization(69);
  EXPECT_TRUE(t.Players().Add()->HasAsianName);
}

struct TNameCase {
  const char* Label;
  bool Asian;
  int32_t Format;
  const char* Last;
  const char* First;
  const char* Middle;
  const char* LF;
  const char* FL;
  const char* Initial;
  const char* Initials;
};

class PlayerNames : public testing::TestWithParam<TNameCase> {};

TEST_P(PlayerNames, FormatsByTheTable) {
  const TNameCase& c = GetParam();
  TScopedProgramContext scope;
  TTournament t;
  t.PlayerNameFormat = c.Format;
  TPlayer* player = Person(t, c.Last, c.First, c.Middle);
  player->HasAsianName = c.Asian;
  EXPECT_EQ(player->LFName(), QString::fromUtf8(c.LF));
  EXPECT_EQ(player->FLName(), QString::fromUtf8(c.FL));
  EXPECT_EQ(player->InitialName(), QString::fromUtf8(c.Initial));
  EXPECT_EQ(player->Initials(), QString::fromUtf8(c.Initials));
  EXPECT_EQ(player->FormatName(), QString::fromUtf8(c.Format == 0 ? c.LF : c.FL));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayerNames,
    testing::Values(
        TNameCase{"last_first_middle_f0", false, 0, "Berg", "Anna", "van", "Berg, Anna van", "Anna van Berg",
                  "Berg, A van", "AvB"},
        TNameCase{"initial_has_a_stop_only_in_f1", false, 1, "Berg", "Anna", "van", "Berg, Anna van",
                  "Anna van Berg", "A. van Berg", "AvB"},
        TNameCase{"no_first_name", false, 0, "Berg", "", "van", "Berg van", "van Berg", "Berg van", "vB"},
        TNameCase{"no_first_name_f1", false, 1, "Berg", "", "", "Berg", "Berg", "Berg", "B"},
        TNameCase{"blanks_and_controls_trimmed", false, 1, " Berg\t", " Anna ", "\x01 ", "Berg,  Anna ",
                  "Anna  Berg\t", "A.  Berg", "AB"},
        TNameCase{"asian_family_name_first", true, 0, "Li", "Na", "", "Li Na", "Li Na", "Li N. ", "LN"},
        TNameCase{"asian_without_first_name", true, 1, "Li", "", "", "Li", "Li", "Li ", "L"}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(Player, NameSettersTrimAndApplyTheFormats) {
  TScopedProgramContext scope;
  TTournament t;
  TPlayer* player = t.Players().Add();
  struct {
    int32_t Format;
    const char* Typed;
    const char* Stored;
  } rows[] = {{0, "  o'NEIL-smith\r\n", "o'NEIL-smith"},
              {1, " o'NEIL-smith ", "O'Neil-Smith"},
              {2, "o'neil", "O'NEIL"},
              // A no-break space is no blank to trim.
              {0, "\u00A0Berg", "\u00A0Berg"}};
  for (const auto& row : rows) {
    t.LastNameFormat = row.Format;
    t.FirstNameFormat = row.Format;
    player->SetName(QString::fromUtf8(row.Typed));
    player->SetFirstName(QString::fromUtf8(row.Typed));
    EXPECT_EQ(player->Name(), QString::fromUtf8(row.Stored)) << row.Typed;
    EXPECT_EQ(player->FirstName, QString::fromUtf8(row.Stored)) << row.Typed;
  }
  player->SetMiddleName(QStringLiteral(" van "));
  player->SetMemberID(QStringLiteral("\t12 34 "));
  EXPECT_EQ(player->MiddleName, QStringLiteral("van"));
  EXPECT_EQ(player->MemberID, QStringLiteral("12 34"));
}

TEST(Player, FutureBirthYearLosesACentury) {
  TScopedProgramContext scope;
  TFakeClock clock(EncodeDate(2024, 6, 1) + 0.5);
  scope->Clock = &clock;
  TTournament t;
  TPlayer* player = t.Players().Add();
  struct {
    TDateTime Typed, Stored;
  } rows[] = {
      {EncodeDate(2024, 12, 31), EncodeDate(2024, 12, 31)},  // this year stays
      {EncodeDate(2025, 1, 1), EncodeDate(1925, 1, 1)},
      {EncodeDate(2031, 3, 15) + 0.25, EncodeDate(1931, 3, 15) + 0.25},
      {0, 0},
  };
  for (const auto& row : rows) {
    player->SetDateOfBirth(row.Typed);
    EXPECT_DOUBLE_EQ(player->DateOfBirth, row.Stored);
  }
  clock.Set(EncodeDate(1999, 1, 1));
  player->SetDateOfBirth(EncodeDate(2000, 2, 29));  // 1900 has no 29 February
  EXPECT_DOUBLE_EQ(player->DateOfBirth, EncodeDate(1900, 2, 28));
}

TEST(Player, AgeTruncatesYearsOf365Point25Days) {
  TScopedProgramContext scope;
  TFakeClock clock;
  scope->Clock = &clock;
  scope->Edition = 0;
  TTournament t;
  TPlayer* player = t.Players().Add();
  EXPECT_EQ(player->Age(), 0);  // no date of birth
  player->DateOfBirth = EncodeDate(2000, 3, 1);
  clock.Set(EncodeDate(2000, 3, 1) + 18 * 365.25 - 0.001);
  EXPECT_EQ(player->Age(), 17);
  clock.Set(EncodeDate(2000, 3, 1) + 18 * 365.25);
  EXPECT_EQ(player->Age(), 18);
  EXPECT_EQ(player->AgeAtDate(EncodeDate(2018, 2, 28)), 17);
  EXPECT_EQ(player->AgeAtDate(EncodeDate(2018, 3, 1)), 18);
}

TEST(Player, CircuitAgesCountToTheirDrawFromTheDayBefore) {
  TScopedProgramContext scope;
  scope->Edition = 1;
  TTournament t;
  TPlayer* player = t.Players().Add();
  player->DateOfBirth = EncodeDate(2000, 1, 10);
  player->Gender = 1;
  EXPECT_EQ(player->Age(), 0);  // no men's information record
  t.MensInformation = t.TournamentInformations().Add();
  t.WomensInformation = t.TournamentInformations().Add();
  t.MensInformation->QualDrawStart = player->DateOfBirth - 1 + 18 * 365.25;
  t.WomensInformation->MainDrawStart = player->DateOfBirth - 2 + 18 * 365.25;
  EXPECT_EQ(player->Age(), 18);
  player->Gender = 2;
  EXPECT_EQ(player->Age(), 17);
  player->Gender = 0;
  EXPECT_EQ(player->Age(), 0);
}

TEST(Player, BreakTimeCountsWholeMinutesLeft) {
  TScopedProgramContext scope;
  TFakeClock clock(EncodeDate(2024, 5, 1) + 10.0 / 24);
  scope->Clock = &clock;
  TTournament t;
  TPlayer* player = t.Players().Add();
  EXPECT_EQ(player->BreakTime(), 0);  // never on court
  player->LastTimeOnCourt = clock.Now() - 10.5 / (24 * 60);
  EXPECT_EQ(player->BreakTime(), 19);
  player->LastTimeOnCourt = clock.Now() - 31.0 / (24 * 60);
  EXPECT_EQ(player->BreakTime(), 0);
}

TEST(Player, TeamNumberAndWeight) {
  TTournament t;
  TPlayer* team = t.Teams().Add();
  for (const auto& [name, number] :
       std::vector<std::pair<const char*, int32_t>>{{"Hawks 3", 3}, {"Hawks12", 12}, {"Hawks", 0}, {"", 0}})
    EXPECT_EQ((team->LastName = QString::fromUtf8(name), team->FindTeamNr()), number) << name;
  team->entryWeight = 60;
  EXPECT_EQ(team->CurrentWeight(), 60);
  team->Weight = 61;
  EXPECT_EQ(team->CurrentWeight(), 61);
  team->Weight2 = 62.5;
  EXPECT_EQ(team->CurrentWeight(), 62.5);
}

TEST(Player, LookUpsTrimOnlyToTestForBlanks) {
  TTournament t;
  TPlayer* empty = Person(t, "Empty");
  TPlayer* berg = Person(t, "Berg", "Anna");
  berg->MemberID = QStringLiteral("ab12");
  berg->ForeignID = QStringLiteral("x-1");
  berg->OnlineEntrantID = 7;
  EXPECT_TRUE(empty->MemberID.isEmpty());
  EXPECT_EQ(t.Players().ItemByMemberID(QStringLiteral("  ")), nullptr);
  EXPECT_EQ(t.Players().ItemByMemberID(QString()), nullptr);
  EXPECT_EQ(t.Players().ItemByMemberID(QStringLiteral("AB12")), berg);
  EXPECT_EQ(t.Players().ItemByMemberID(QStringLiteral(" ab12")), nullptr);
  EXPECT_EQ(t.Players().ItemByForeignID(QStringLiteral("X-1")), berg);
  EXPECT_EQ(t.Players().ItemByOnlineEntrantID(0), nullptr);
  EXPECT_EQ(t.Players().ItemByOnlineEntrantID(7), berg);
  EXPECT_EQ(t.Players().ItemByName(QStringLiteral("BERG"), QStringLiteral("anna"), QString()), berg);
  EXPECT_EQ(t.Players().ItemByName(QStringLiteral(" "), QString(), QString()), nullptr);
  EXPECT_EQ(t.Players().ItemByID(0), nullptr);
  EXPECT_EQ(t.Players().ItemByID(-1), empty);

  TTournamentBuilder b(t);
  TFakeEntryPlayers entries;
  t.SetServices(&entries);
  TEvent* event = b.Event("WS");
  EXPECT_EQ(t.Players().ItemByNameEvent(QStringLiteral("Berg"), QStringLiteral("Anna"), {}, event), nullptr);
  entries.Link(b.Entry(event), berg);
  EXPECT_EQ(t.Players().ItemByNameEvent(QStringLiteral("Berg"), QStringLiteral("Anna"), {}, event), berg);
  t.SetServices(nullptr);
}

TEST(Player, SaveJoinsTheRootListOnceAndQueuesOnce) {
  TTournament t;
  TRecordingSink sink(t);
  TPlayer* person = t.Players().Add();
  TPlayer* team = t.Teams().Add();
  team->PlayerType = ptTeam;
  person->Save();
  person->Save();
  team->Save();
  EXPECT_EQ(t.PlayersList().Count(), 1);
  EXPECT_EQ(t.TeamsList().Count(), 1);
  EXPECT_EQ(t.TeamsList().First(), team);
  EXPECT_EQ(sink.TakeLines(), QStringList({"save Player 1", "save Player 1", "save Team 2"}));
  t.Transaction().BeginTransaction();
  person->Save();
  person->Save();
  EXPECT_EQ(t.Transaction().PlayerListSave.Count(), 1);
  person->Delete();
  EXPECT_EQ(t.Transaction().PlayerListSave.Count(), 0);
  EXPECT_TRUE(t.Transaction().PlayerListDelete.Contains(1));
  t.Transaction().Commit();
  EXPECT_EQ(t.PlayersList().Count(), 0);
}

struct TPictureCase {
  const char* MemberID;
  bool Accepted;
};

TEST(Player, PictureFileIsAPlainNameInsideTheFolder) {
  const TPictureCase cases[] = {
      {"12345", true},      {" 12345 ", true}, {"", false},       {"   ", false},
      {"../secret", false}, {"a/b", false},    {"a\\b", false},   {".hidden", false},
      {"..", false},        {"x..y", false},   {"C:evil", false}, {"a\nb", false},
  };
  for (const TPictureCase& c : cases) {
    const QString path =
        TPlayer::PictureFileName(QStringLiteral("/srv/pics/"), QString::fromUtf8(c.MemberID));
    EXPECT_EQ(!path.isEmpty(), c.Accepted) << c.MemberID;
    if (c.Accepted) {
      EXPECT_EQ(path, QStringLiteral("/srv/pics/12345.jpg"));
    }
  }
  EXPECT_TRUE(TPlayer::PictureFileName(QString(), QStringLiteral("12345")).isEmpty());
}

// ---- deleting players ----------------------------------------------------------------------

class PlayerDelete : public testing::Test {
 protected:
  PlayerDelete() : FSink(FTournament), FBuilder(FTournament) {
    FTournament.SetServices(&FEntries);
    FEvent = FBuilder.Event("MD");
  }
  ~PlayerDelete() override { FTournament.SetServices(nullptr); }

  TTournament FTournament;
  TRecordingSink FSink;
  TTournamentBuilder FBuilder;
  TFakeEntryPlayers FEntries;
  TEvent* FEvent = nullptr;
};

TEST_F(PlayerDelete, PairsKeepThePartnerAsPlayerOneAndSinglesGo) {
  TPlayer* anna = Person(FTournament, "Berg", "Anna");
  TPlayer* bea = Person(FTournament, "Dahl", "Bea");
  TPlayer* cleo = Person(FTournament, "Eck", "Cleo");
  TEntry* single = FBuilder.Entry(FEvent);
  TEntry* annaFirst = FBuilder.Entry(FEvent);
  TEntry* annaSecond = FBuilder.Entry(FEvent);
  single->SetID(11);
  annaFirst->SetID(12);
  annaSecond->SetID(13);
  FEntries.Link(single, anna);
  FEntries.Link(annaFirst, anna, bea);
  FEntries.Link(annaSecond, cleo, anna);
  anna->SetID(5);
  FSink.TakeLines();  // the partner order may have switched and saved a pair

  anna->Delete();

  EXPECT_EQ(FSink.TakeLines(),
            QStringList({"delete PlayerZRP 0", "delete PlayerUTR 0", "delete Entry 11", "save Entry 12",
                         "save Entry 13", "delete Player 5"}));
  EXPECT_EQ(FTournament.Entries().Count(), 2);
  EXPECT_EQ(FEntries.EntryPlayer(annaFirst, 1), bea);
  EXPECT_EQ(FEntries.EntryPlayer(annaFirst, 2), nullptr);
  EXPECT_EQ(FEntries.EntryPlayer(annaSecond, 1), cleo);
  EXPECT_EQ(FEntries.EntryPlayer(annaSecond, 2), nullptr);
  EXPECT_EQ(FTournament.Players().Count(), 2);
  EXPECT_TRUE(bea->Entries().Contains(annaFirst));
}

TEST_F(PlayerDelete, RefusesBeforeAnyChangeWhileASingleEntryStandsInADraw) {
  TDraw* draw = FBuilder.KnockOut(FEvent, 2);
  TEntry* placed = draw->Matches().Items(0)->Entry();
  ASSERT_NE(placed, nullptr);
  TClub* club = FTournament.Clubs().Add();
  TPlayer* anna = Person(FTournament, "Berg", "Anna");
  TPlayer* bea = Person(FTournament, "Dahl", "Bea");
  anna->SetClub(club);
  FEntries.Link(FBuilder.Entry(FEvent), anna, bea);
  FEntries.Link(placed, anna);
  EXPECT_TRUE(anna->HasMatches());
  EXPECT_FALSE(anna->CanDelete());

  try {
    anna->Delete();
    FAIL() << "deleted a player whose entry stands in a draw";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("Anna Berg"))) << e.Message().toStdString();
  }
  EXPECT_TRUE(FSink.Lines.isEmpty());
  EXPECT_EQ(anna->Club(), club);
  EXPECT_EQ(anna->Entries().Count(), 2);
  EXPECT_EQ(FEntries.EntryPlayer(placed, 1), anna);
  EXPECT_EQ(placed->Matches().Count(), 1);
}

TEST_F(PlayerDelete, LeavesNoClubTeamOrReplacementPointingAtIt) {
  TClub* club = FTournament.Clubs().Add();
  TPlayer* anna = Person(FTournament, "Berg", "Anna");
  TPlayer* bea = Person(FTournament, "Dahl", "Bea");
  TPlayer* team = FTournament.Teams().Add();
  team->PlayerType = ptTeam;
  anna->SetClub(club);
  team->SetClub(club);
  TTeamPlayer* annaIn = FTournament.TeamPlayers().Add();
  annaIn->SetTeam(team);
  annaIn->SetPlayer(anna);
  TTeamPlayer* beaIn = FTournament.TeamPlayers().Add();
  beaIn->SetTeam(team);
  beaIn->SetPlayer(bea);
  beaIn->WithDrawalReplacedByPlayer = anna;
  anna->Save();
  FSink.Lines.clear();

  anna->Delete();

  EXPECT_EQ(FSink.TakeLines(), QStringList({"delete PlayerZRP 0", "delete PlayerUTR 0", "delete TeamPlayer 0",
                                              "save TeamPlayer 2", "delete Player 1"}));
  EXPECT_EQ(club->Players().Count(), 0);
  EXPECT_EQ(club->Teams().Count(), 1);
  EXPECT_EQ(team->TeamPlayers().Count(), 1);
  EXPECT_EQ(beaIn->WithDrawalReplacedByPlayer, nullptr);
  EXPECT_EQ(FTournament.TeamPlayers().Count(), 1);
  EXPECT_EQ(FTournament.PlayersList().Count(), 0);

  // A team's delete takes its memberships and leaves the club's team list.
  team->Delete();
  EXPECT_EQ(club->Teams().Count(), 0);
  EXPECT_EQ(bea->TeamPlayers().Count(), 0);
  EXPECT_EQ(FTournament.TeamPlayers().Count(), 0);
}

TEST_F(PlayerDelete, ClearsEveryReplacementFieldThatNamesIt) {
  TPlayer* anna = Person(FTournament, "Berg", "Anna");
  TPlayer* bea = Person(FTournament, "Dahl", "Bea");
  // Each of the four fields on its own, and one replacement that does not name her.
  std::array<TReplacement*, 5> replacements{};
  for (TReplacement*& r : replacements) {
    r = FTournament.Replacements().Add();
    r->Player1 = r->Player2 = r->Replacing1 = r->Replacing2 = bea;
  }
  replacements[0]->Player1 = anna;
  replacements[1]->Player2 = anna;
  replacements[2]->Replacing1 = anna;
  replacements[3]->Replacing2 = anna;
  FSink.Lines.clear();

  anna->Delete();

  for (size_t i = 0; i < replacements.size(); ++i) {
    const TReplacement* r = replacements[i];
    const std::array<TPlayer*, 4> fields{r->Player1, r->Player2, r->Replacing1, r->Replacing2};
    for (size_t f = 0; f < fields.size(); ++f)
      EXPECT_EQ(fields[f], f == i ? nullptr : bea) << "replacement " << i << " field " << f;
  }
  EXPECT_EQ(FSink.Lines.filter(QStringLiteral("save Replacement")).size(), 4);
}

// ---- player lists ---------------------------------------------------------------------------

namespace {
std::vector<int32_t> Ids(const TPlayerList& list) {
  std::vector<int32_t> ids;
  for (const TPlayer* player : list)
    ids.push_back(player->ID());
  return ids;
}
}  // namespace

TEST(PlayerList, ChainsEndInTheIDAndFollowTheDirection) {
  TTournament t;
  TClub* club = t.Clubs().Add();
  club->Name = QStringLiteral("Oak");
  TPlayerList list;
  const struct {
    int32_t ID;
    const char* Last;
    int32_t Ranking;
    bool InClub;
    const char* Postal;
  } rows[] = {{4, "berg", 0, true, "ab 1"},
              {2, "Berg", 998, false, "AB 1"},
              {7, "Adam", 5, true, "zz"},
              {3, "BERG", 0, false, ""},
              {1, "Cole", 998, true, "ab 1"}};
  for (const auto& row : rows) {
    TPlayer* player = Person(t, row.Last);
    player->SetID(row.ID);
    player->Ranking1 = row.Ranking;
    player->PostalCode = QString::fromUtf8(row.Postal);
    if (row.InClub)
      player->SetClub(club);
    list.Add(player);
  }
  list.SortName();
  EXPECT_EQ(Ids(list), std::vector<int32_t>({7, 2, 3, 4, 1}));
  list.SortAscending = false;
  list.SortName();
  EXPECT_EQ(Ids(list), std::vector<int32_t>({1, 4, 3, 2, 7}));
  list.SortAscending = true;
  list.SortRanking1();  // unranked last, by name
  EXPECT_EQ(Ids(list), std::vector<int32_t>({7, 2, 1, 3, 4}));
  list.SortClub();  // no club first
  EXPECT_EQ(Ids(list), std::vector<int32_t>({2, 3, 7, 4, 1}));
  list.SortAscending = false;
  list.SortPostalCode();  // always ascending; codes differing in case only tie on the ID
  EXPECT_EQ(Ids(list), std::vector<int32_t>({3, 1, 2, 4, 7}));
}

TEST(PlayerList, TinyListsAreLeftAloneAndMemberIDLookUpTrimsOnlyToTest) {
  TTournament t;
  TPlayerList list;
  list.SortName();
  TPlayer* player = Person(t, "Berg");
  list.Add(player);
  list.SortTeam();
  EXPECT_EQ(list.First(), player);
  EXPECT_EQ(list.ItemByMemberID(QStringLiteral(" ")), nullptr);  // even with an empty member id
  player->MemberID = QStringLiteral("nl-7");
  EXPECT_EQ(list.ItemByMemberID(QStringLiteral("NL-7")), player);
  EXPECT_EQ(list.ItemByMemberID(QStringLiteral(" NL-7")), nullptr);
}

TEST(PlayerList, TeamsTextOrdersByTheTeamsPlayedIn) {
  TTournament t;
  TPlayer* hawks = t.Teams().Add();
  hawks->LastName = QStringLiteral("Hawks");
  TPlayer* owls = t.Teams().Add();
  owls->LastName = QStringLiteral("Owls");
  TPlayer* a = Person(t, "A");
  TPlayer* b = Person(t, "B");
  TPlayer* c = Person(t, "C");
  for (auto [player, team] : std::vector<std::pair<TPlayer*, TPlayer*>>{{a, owls}, {b, hawks}, {b, owls}}) {
    TTeamPlayer* member = t.TeamPlayers().Add();
    member->SetTeam(team);
    member->SetPlayer(player);
  }
  TPlayerList list;
  for (TPlayer* player : {a, b, c})
    list.Add(player);
  list.SortTeam();
  EXPECT_EQ(list.Data(), std::vector<TPlayer*>({c, b, a}));  // "", "Hawks; Owls", "Owls"
  list.SortNumPlayers();
  EXPECT_EQ(list.Data(), std::vector<TPlayer*>({c, a, b}));
}
