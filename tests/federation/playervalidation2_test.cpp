// The batch validation of players and clubs: what is sent, how replies are written into the
// tournament, and what is listed as wrong.
#include "federation/gui/frmplayervalidation2.h"
#include "federation/playervalidation2form.h"
#include "federation/validationexchange.h"

#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/information/playercheck.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerlevelentry.h"
#include "model/rankings/playerutr.h"
#include "model/rankings/playerzrp.h"
#include "model/rankings/ratingentry.h"
#include "model/vocabulary/organization.h"
#include "online/xjxsync.h"
#include "tests/federation/validationreplies.h"
#include "tests/online/syncfakes.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <string>

namespace validationreplies {

class PlayerValidation2Test : public ::testing::Test {
 protected:
  PlayerValidation2Test() {
    SetDefaultSyncTransport(&Transport);
    SetSyncServer(QStringLiteral("https://sync.platform.test"));
    AddDefaultCountry(T, 1, QStringLiteral("Netherlands"), QStringLiteral("NL"), QStringLiteral("NED"),
                      QStringLiteral("NL"));
    AddDefaultCountry(T, 2, QStringLiteral("Belgium"), QStringLiteral("BE"), QStringLiteral("BEL"),
                      QStringLiteral("BE"));
  }
  ~PlayerValidation2Test() override {
    SetDefaultSyncTransport(nullptr);
    SetSyncServer(QString());
  }
  TPlayer* Player(const char* name, const char* memberID, int32_t gender = 1) {
    TPlayer* player = Builder.Person(name, gender);
    player->MemberID = QString::fromUtf8(memberID);
    player->SetID(NextID++);
    return player;
  }
  std::unique_ptr<TPlayerValidation2Form> Form(std::vector<TPlayer*> players) {
    TValidationServices services;
    services.Synchronize = [](TXJXSync& sync) { return sync.Synchronize(); };
    auto form = std::make_unique<TPlayerValidation2Form>(T, UI, services);
    form->Rules = Rules;
    form->UniCode = QStringLiteral("UNI-1");
    form->TournamentNumber = QStringLiteral("T-100");
    form->SetPlayerList(std::move(players));
    return form;
  }
  void Answer(const QString& reply) {
    Transport.SetScript([reply](const QString&) { return TSyncReply{0, reply}; });
  }
  QString LastRequest() const {
    const auto requests = Transport.Requests();
    return requests.empty() ? QString() : requests.back();
  }
  std::vector<std::string> Lines(const TPlayerValidation2Form& form) const {
    std::vector<std::string> lines;
    for (const auto& line : form.PlayerLines)
      lines.push_back((line.Name + u'|' + line.EventName + u'|' + line.Remark).toStdString());
    return lines;
  }

  TScopedProgramContext Context;
  TTournament T;
  TTournamentBuilder Builder{T};
  TScriptedUserInterface UI;
  TScriptedTransport Transport;
  TValidationRules Rules;
  int32_t NextID = 11;
};

TEST_F(PlayerValidation2Test, OnlyPlayersWithMemberNumberOrBirthDateAreSentTrimmed) {
  TPlayer* member = Player(" \tSmith\x01 ", "  A1 ");
  member->Country = T.Countries().FindKorvelCode(QStringLiteral("BE"));
  TPlayer* born = Player("Born", "");
  born->DateOfBirth = 40000;
  TPlayer* bare = Player("Bare", "");
  Answer(Players(QString()));
  auto form = Form({member, born, bare});
  form->UniCode.clear();
  ASSERT_TRUE(form->StartValidation());
  const QString request = LastRequest();
  EXPECT_TRUE(request.contains(Str("MemberID", QStringLiteral("A1"))));
  EXPECT_TRUE(request.contains(Str("Lastname", QStringLiteral("Smith"))));
  EXPECT_TRUE(request.contains(Str("Country", QStringLiteral("BE"))));
  EXPECT_TRUE(request.contains(Str("Lastname", QStringLiteral("Born"))));
  EXPECT_FALSE(request.contains(QStringLiteral("Bare")));
  EXPECT_FALSE(request.contains(QStringLiteral("XJXCode")));  // no platform code: the item is empty
  EXPECT_FALSE(request.contains(QStringLiteral("VALIDATECLUBS")));
  EXPECT_EQ(form->PlayersCount, QStringLiteral("2/2"));
}

TEST_F(PlayerValidation2Test, NobodyToSendSendsNothingAndReportsSuccess) {
  auto form = Form({Player("Bare", "")});
  ASSERT_TRUE(form->StartValidation());
  EXPECT_EQ(form->Exchanges, 0);
  EXPECT_TRUE(form->PlayerLines.empty());
  EXPECT_EQ(UI.Messages,
            QStringList{QStringLiteral("Information: The validation is completed without errors.")});
}

TEST_F(PlayerValidation2Test, DefinitionsAndGradingGoWithThePlayersOfOrganization104) {
  T.SetOrganization(104);
  Rules.Organization = 104;
  Rules.SendDefinitions = true;
  for (const auto& [category, code] :
       {std::pair{14, "PADEL"}, std::pair{2, "TENNIS"}, std::pair{14, "LATE"}}) {
    TTournamentInformation* info = T.TournamentInformations().Add();
    info->TournamentInformationType = 5;
    info->Category = category;
    info->Unicode = QString::fromLatin1(code);
    info->TournamentID = QStringLiteral("DEF-") + QString::fromLatin1(code);
  }
  TTournamentInformation* tennis = T.TournamentInformations()[1];
  TEvent* ms = Builder.Event("MD");
  ms->EventType = 2;
  ms->ForeignID = QStringLiteral("HD7");
  ms->SetTournamentInformation(tennis);
  TPlayer* one = Player("One", "A1");
  TPlayer* two = Player("Two", "A2");
  TEntry* entry = Builder.Entry(ms);
  entry->SetPlayer1(one);
  entry->SetPlayer2(two);
  Answer(Players(QString()));
  ASSERT_TRUE(Form({one})->StartValidation());
  const QString request = LastRequest();
  // The padel record after the tennis record is passed over: grading 2 with the tennis code.
  EXPECT_TRUE(request.contains(Int("GradingID", 2)));
  EXPECT_TRUE(request.contains(Str("XJXCode", QStringLiteral("TENNIS"))));
  EXPECT_TRUE(request.contains(Str("Number", QStringLiteral("DEF-TENNIS"))));
  EXPECT_TRUE(request.contains(Str("Code", QStringLiteral("HD7"))));
  EXPECT_TRUE(request.contains(Int("Player2ID", two->ID())));
}

TEST_F(PlayerValidation2Test, NotFoundKeepsIdentityButTakesRatingsAndContact) {
  Rules.Organization = 14;
  Rules.UseZRP = true;
  Rules.ZRPDecimals = 2;
  Rules.UseUTR = true;
  TPlayer* player = Player("Local", "A1");
  player->Email = QStringLiteral("old@example.org");
  Answer(Players(PlayerReply(player, 2,
                             Str("Lastname", QStringLiteral("Remote")) +
                                 Str("Email", QStringLiteral("new@example.org")) + Str("City", QString()) +
                                 Group("ZRP", Float("Singles", "12.345") + Float("Doubles", "-3.451") +
                                                  Int("SinglesConfidence", 7)) +
                                 Group("UTR", Float("Singles", "9.5") + Int("ColorBallRating", 3)))));
  auto form = Form({player});
  ASSERT_TRUE(form->StartValidation());
  EXPECT_EQ(player->LastName, QStringLiteral("Local"));
  EXPECT_FALSE(player->Validated);
  EXPECT_EQ(player->Email, QStringLiteral("new@example.org"));
  EXPECT_DOUBLE_EQ(player->PlayerZRP()->ZRPSinglesPoints, 12.34);
  EXPECT_DOUBLE_EQ(player->PlayerZRP()->ZRPDoublesPoints, -3.46);
  EXPECT_EQ(player->PlayerZRP()->ZRPSinglesConfidence, 7);
  EXPECT_DOUBLE_EQ(player->PlayerUTR()->SinglesPoints, 9.5);
  EXPECT_EQ(player->PlayerUTR()->ColorBallRating, 3);
  EXPECT_EQ(Lines(*form), std::vector<std::string>{"Local||Player not found in database"});
  ASSERT_EQ(T.PlayerCheckList().Count(), 1);
  EXPECT_EQ(form->PlayersCount, QStringLiteral("0/1"));
}

TEST(ValidationRounding, ZRPIsRoundedDownToTheConfiguredDecimals) {
  struct TCase {
    double Value;
    int32_t Decimals;
    double Expected;
  };
  for (const TCase& c : {TCase{12.345, 2, 12.34}, TCase{-3.451, 2, -3.46}, TCase{12.34, 2, 12.34},
                         TCase{7.99, 1, 7.9}, TCase{-0.05, 1, -0.1}, TCase{1.23456, 4, 1.2345},
                         TCase{1.23456, 0, 1.23456}, TCase{1.23456, 5, 1.23456}})
    EXPECT_DOUBLE_EQ(RoundDownZRP(c.Value, c.Decimals), c.Expected) << c.Value << " " << c.Decimals;
}

TEST_F(PlayerValidation2Test, FoundPlayerTakesIdentityFlagsLevelsAndClub) {
  Rules.CheckFlags = true;
  TPlayerLevel* level = T.PlayerLevels().Add();
  level->SetLevelType(1);
  level->Save();
  TPlayer* withFlags = Player("Flagged", "A1");
  withFlags->ValidationFlags = vfSuspended;
  TPlayer* noFlagsGroup = Player("Kept", "A2");
  noFlagsGroup->ValidationFlags = vfSuspended;
  TPlayer* emptyFlags = Player("Cleared", "A3");
  emptyFlags->ValidationFlags = vfSuspended;
  const QString club =
      Group("Group",
            Str("Name", QStringLiteral("Lakeside")) + Str("Number", QStringLiteral("c9")) +
                Group("Group", Str("Name", QStringLiteral("North")) + Str("Number", QStringLiteral("N1"))));
  Answer(Players(
      PlayerReply(
          withFlags, 1,
          Str("code", QStringLiteral("F-1")) + Str("Lastname", QStringLiteral("Flagman")) +
              Str("Country", QStringLiteral("NL")) + Int("GenderID", 2) +
              Group("Flags", Bool("HasActiveMembership", false) + Bool("HasValidMedicalCertificate", false) +
                                 Str("AcceptedTournament", QStringLiteral("OTHER"))) +
              Group("Levels",
                    Group("Level", Int("TypeID", 1) + Int("Singles", level->ID()) + Int("Doubles", 999))) +
              club) +
      PlayerReply(noFlagsGroup, 1, club) + PlayerReply(emptyFlags, 1, Group("Flags", QString()))));
  auto form = Form({withFlags, noFlagsGroup, emptyFlags});
  ASSERT_TRUE(form->StartValidation());
  EXPECT_TRUE(withFlags->Validated);
  EXPECT_EQ(withFlags->ForeignID, QStringLiteral("F-1"));
  EXPECT_EQ(withFlags->LastName, QStringLiteral("Flagman"));
  EXPECT_EQ(withFlags->MemberID, QStringLiteral("A1"));  // no member number in the reply: kept
  EXPECT_EQ(withFlags->Country, T.Countries().FindKorvelCode(QStringLiteral("NL")));
  EXPECT_EQ(withFlags->Gender, 2);
  EXPECT_EQ(withFlags->ValidationFlags, vfNoActiveMembership | vfNoMedicalCertificate);
  EXPECT_EQ(withFlags->Concurrency, QStringLiteral("OTHER"));
  EXPECT_EQ(noFlagsGroup->ValidationFlags, vfSuspended);
  EXPECT_EQ(emptyFlags->ValidationFlags, 0);
  const TPlayerLevelEntry* levels = withFlags->PlayerLevelEntries().FindPlayerLevelType(1);
  ASSERT_NE(levels, nullptr);
  EXPECT_EQ(levels->Level1, level);
  EXPECT_EQ(levels->Level2, level);  // the unknown doubles level changes nothing
  // One club and one district for both players.
  ASSERT_EQ(T.Clubs().Count(), 1);
  ASSERT_EQ(T.Districts().Count(), 1);
  EXPECT_EQ(withFlags->Club(), noFlagsGroup->Club());
  EXPECT_EQ(withFlags->Club()->District(), T.Districts()[0]);
  EXPECT_EQ(Lines(*form), (std::vector<std::string>{
                              "Flagman||No active membership", "Flagman||Medical certificate not valid",
                              "Flagman||Accepted in other tournament(OTHER)", "Kept||Suspended"}));
  EXPECT_EQ(form->PlayersCount, QStringLiteral("1/3"));
}

TEST_F(PlayerValidation2Test, EntryProblemsAndTheOwnTournamentNumber) {
  Rules.CheckFlags = true;
  TEvent* doubles = Builder.Event("WD");
  doubles->EventType = 2;
  doubles->Gender = 2;
  TEvent* mixed = Builder.Event("XD");
  mixed->EventType = 2;
  mixed->Gender = 3;
  TPlayer* man = Player("Man", "A1", 1);
  man->Concurrency = QStringLiteral("t-100");  // the own tournament, in other letters
  TPlayer* other = Player("Other", "A2", 1);
  TEntry* alone = Builder.Entry(doubles);
  alone->SetPlayer1(man);
  TEntry* twoMen = Builder.Entry(mixed);
  twoMen->SetPlayer1(man);
  twoMen->SetPlayer2(other);
  Answer(Players(PlayerReply(man, 1) + PlayerReply(other, 1)));
  auto form = Form({man});
  ASSERT_TRUE(form->StartValidation());
  EXPECT_EQ(Lines(*form),
            (std::vector<std::string>{"Man|WD|Has no partner", "Man|WD|Is entered in a ladies event",
                                      "Man|XD|2 men in mixed event"}));
  // Two men in a mixed event do not make the entry wrong; the man is still validated.
  EXPECT_EQ(form->PlayersCount, QStringLiteral("1/1"));
  EXPECT_EQ(form->EntriesCount, QStringLiteral("1/2"));
  ASSERT_EQ(T.PlayerCheckList().Count(), 3);
  EXPECT_EQ(T.PlayerCheckList()[0]->Comment, QStringLiteral("[WD] Has no partner"));
}

TEST_F(PlayerValidation2Test, TheLastOfTwoReplyGroupsWithOneIdCounts) {
  TPlayer* player = Player("Local", "A1");
  Answer(Players(PlayerReply(player, 1, Str("Lastname", QStringLiteral("First"))) +
                 PlayerReply(player, 1, Str("Lastname", QStringLiteral("Second")))));
  ASSERT_TRUE(Form({player})->StartValidation());
  EXPECT_EQ(player->LastName, QStringLiteral("Second"));
}

TEST_F(PlayerValidation2Test, AFailedExchangeIsShownAndAppliesNothing) {
  TPlayer* player = Player("Local", "A1");
  Transport.SetScript([](const QString&) {
    return TSyncReply{
        0, TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(2000, QStringLiteral("Refused")))};
  });
  auto form = Form({player});
  EXPECT_FALSE(form->StartValidation());
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Error: ")));
  EXPECT_FALSE(player->Validated);
  EXPECT_TRUE(UI.TaskWindows.empty());
}

TEST_F(PlayerValidation2Test, ClubsAreValidatedOnlyWithAClubList) {
  TClub* known = T.Clubs().Add();
  known->Name = QStringLiteral("Old name");
  known->ClubID = QStringLiteral(" C1 ");
  known->SetID(NextID++);
  TClub* unknown = T.Clubs().Add();
  unknown->Name = QStringLiteral("Ghost");
  unknown->ClubID = QStringLiteral("C2");
  unknown->SetID(NextID++);
  TClub* without = T.Clubs().Add();
  without->Name = QStringLiteral("No number");
  without->SetID(NextID++);
  const QString clubs = TScriptedTransport::Reply(Group(
      "Result",
      Group("Tournament",
            Group("Clubs",
                  Group("Club", Int("ID", known->ID()) + Group("Validation", Int("Status", 1)) +
                                    Str("Number", QStringLiteral("C1")) +
                                    Str("Name", QStringLiteral("New name"))) +
                      Group("Club", Int("ID", unknown->ID()) + Group("Validation", Int("Status", 2)))))));
  Transport.SetScript([clubs](const QString& request) {
    return TSyncReply{0, request.contains(QStringLiteral("VALIDATECLUBS")) ? clubs : Players(QString())};
  });
  auto form = Form({Player("Local", "A1")});
  form->SetClubList({known, unknown, without});
  ASSERT_TRUE(form->StartValidation());
  EXPECT_EQ(form->Exchanges, 2);
  EXPECT_TRUE(LastRequest().contains(Str("Number", QStringLiteral("C1"))));
  EXPECT_FALSE(LastRequest().contains(QStringLiteral("No number")));
  EXPECT_EQ(known->Name, QStringLiteral("New name"));
  EXPECT_TRUE(known->Validated);
  EXPECT_FALSE(unknown->Validated);
  ASSERT_EQ(form->ClubLines.size(), 1u);
  EXPECT_EQ(form->ClubLines[0].Remark, QStringLiteral("Club not found in database"));
  EXPECT_EQ(form->ClubsCount, QStringLiteral("1/2"));
  EXPECT_TRUE(form->ShowClubsTab);
}

TEST(ValidationCopies, PasswordIsBlankedAndNamesStayInTheFolder) {
  TXJXSync sync(QStringLiteral("VALIDATEENTRIES"));
  sync.AddLogin(QStringLiteral("user"), QStringLiteral("s3cret"));
  ASSERT_TRUE(SaveValidationCopy(sync, QStringLiteral("copy-test.xml")));
  QFile file(ValidationCopyFolder() + QStringLiteral("/copy-test.xml"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("user")));
  EXPECT_FALSE(text.contains(QStringLiteral("s3cret")));
  file.remove();
  for (const char* name : {"../escape.xml", "a/b.xml", "", ".hidden", "C:evil.xml"})
    EXPECT_FALSE(SaveValidationCopy(sync, QString::fromLatin1(name))) << name;
}

TEST_F(PlayerValidation2Test, WithALoginTheRunWaitsForNextAndTheProblemsPrint) {
  const bool saved = OrganizationProfile().ValidationNeedsLogin;
  OrganizationProfile().ValidationNeedsLogin = true;
  TPlayer* player = Player("Local", "A1");
  Answer(Players(PlayerReply(player, 2)));
  auto form = Form({player});
  OrganizationProfile().ValidationNeedsLogin = saved;  // the form took it on creation
  QTemporaryDir folder;
  TPdfReportRunner runner(folder.path());
  TfrmPlayerValidation2 dialog(*form, UI, runner);
  dialog.show();
  QApplication::processEvents();
  EXPECT_TRUE(Transport.Requests().empty());
  EXPECT_FALSE(dialog.btnPrint->isEnabled());
  dialog.edtUserName->setText(QStringLiteral("referee"));
  dialog.edtPassword->setText(QStringLiteral("pw"));
  dialog.btnNext->click();
  ASSERT_EQ(Transport.Requests().size(), 1u);
  EXPECT_TRUE(Transport.Requests()[0].contains(QStringLiteral("referee")));
  ASSERT_EQ(dialog.lvValidate->topLevelItemCount(), 1);
  EXPECT_EQ(dialog.lvValidate->topLevelItem(0)->text(6), QStringLiteral("Player not found in database"));
  EXPECT_EQ(dialog.lblPlayers->text(), QStringLiteral("0/1"));
  ASSERT_TRUE(dialog.btnPrint->isEnabled());
  dialog.btnPrint->click();
  ASSERT_EQ(runner.Runs.size(), 1u);
  EXPECT_GE(runner.Runs[0].Pages, 1);
}

}  // namespace validationreplies
