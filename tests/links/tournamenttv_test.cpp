// The tournament TV feed: the screens' list in the options, what the document selects, and its
// delivery to an independent screen (linkpeer.py) with the failure rule.
#include "links/tournamenttv.h"
#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/sportsetup.h"
#include "tests/links/linktesthelpers.h"
#include "tests/support/linkpeerprocess.h"
#include "tests/support/localepin.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

class TTodayClock final : public IClock {
 public:
  TDateTime Now() const override { return EncodeDate(2025, 6, 2) + EncodeTime(18, 0, 0, 0); }
};

class TournamentTVTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Config.UpdateCableNews = true;
    Event = B.Event("MS");
    Draw = B.KnockOut(Event, 16);
    B.AssignIDs();
    for (const TDateTime date : {EncodeDate(2025, 6, 1), EncodeDate(2025, 6, 2)})
      T.TournamentDays().Add()->Date = date;
    T.MaxTVFinishedMatches = 30;
    T.MaxTVScheduledMatches = 30;
    T.TVFinishedTime1 = 0;
    T.TVFinishedTime2 = EncodeTime(23, 59, 0, 0);
    T.TVScheduledTime1 = 0;
    T.TVScheduledTime2 = EncodeTime(23, 59, 0, 0);
  }
  // The first-round matches of the knock-out of sixteen.
  std::vector<TMatch*> FirstRound() {
    std::vector<TMatch*> matches;
    for (TMatch* match : Draw->Matches())
      if (match->IsMatch() && match->Source1() && !match->Source1()->Source1())
        matches.push_back(match);
    return matches;
  }
  // Gives the peer's screen as the one client (and any further addresses after it).
  void Screens(const TLinkPeerProcess& peer, const QString& more = QString()) {
    Config.CableNewsPort = peer.Port();
    Config.CableNewsIP = u"127.0.0.1"_qs + more;
    Config.CableNewsEnabled = QString();
    TV.Clients().LoadConfiguration(Config);
  }
  QString Failed(const std::function<void(std::function<void(const QString&)>)>& send) {
    std::optional<QString> failed;
    send([&](const QString& text) { failed = text; });
    EXPECT_TRUE(WaitFor([&] { return failed.has_value(); }, 20000));
    return failed.value_or(u"(no reply)"_qs);
  }

  TScopedProgramContext Context;
  TMemorySecretStore Secrets;
  QTemporaryDir Dir;
  TConfiguration Config{Secrets, {Dir.filePath(u"options.ini"_qs), QSettings::IniFormat}};
  TTournament T;
  TTournamentBuilder B{T};
  TEvent* Event = nullptr;
  TDraw* Draw = nullptr;
  TTodayClock Clock;
  TTournamentTV TV{T, Config, Clock};
};

TEST_F(TournamentTVTest, TheScreensListReadsCommaListsWithMissingFlags) {
  struct Case {
    const char* ips;
    const char* flags;
    QStringList expected;  // address and flag per client
  } cases[] = {
      {"10.0.0.1,10.0.0.2", "0", {u"10.0.0.1 0"_qs, u"10.0.0.2 1"_qs}},
      {"10.0.0.1 screen2", "1,x", {u"10.0.0.1 1"_qs, u"screen2 1"_qs}},
      {"\"a b\",,c", "0,0,0", {u"a b 0"_qs, u" 0"_qs, u"c 0"_qs}},
      {"", "1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ips);
    Config.CableNewsIP = QString::fromLatin1(c.ips);
    Config.CableNewsEnabled = QString::fromLatin1(c.flags);
    TV.Clients().LoadConfiguration(Config);
    QStringList got;
    for (int i = 0; i < TV.Clients().Count(); ++i)
      got << TV.Clients().GetItem(i)->IP + u' ' + (TV.Clients().GetItem(i)->Enabled ? u'1' : u'0');
    EXPECT_EQ(got, c.expected);
    // What is saved reads back the same.
    TV.Clients().SaveConfiguration(Config);
    TTournamentTVClients again;
    again.LoadConfiguration(Config);
    ASSERT_EQ(again.Count(), TV.Clients().Count());
    for (int i = 0; i < again.Count(); ++i)
      EXPECT_EQ(again.GetItem(i)->IP, TV.Clients().GetItem(i)->IP);
  }
}

TEST_F(TournamentTVTest, TheLatestFinishedMatchesOfTheDayFirstUpToTheLimit) {
  const std::vector<TMatch*> round = FirstRound();
  ASSERT_EQ(round.size(), 8u);
  for (size_t i = 0; i < round.size(); ++i) {
    round[i]->SetPlayTime(EncodeDate(2025, 6, 2) + EncodeTime(9, 0, 0, 0));
    round[i]->EndTime = EncodeDate(2025, 6, 2) + EncodeTime(10 + int(i), 0, 0, 0);
    round[i]->SetWinner(1);
  }
  T.ClassifyAllMatches();
  T.MaxTVFinishedMatches = 5;
  const std::vector<TMatch*> shown = TV.FinishedTVMatches(false);
  ASSERT_EQ(shown.size(), 5u);
  for (size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(shown[i], round[7 - i]);
  // The end-time window counts.
  T.TVFinishedTime2 = EncodeTime(12, 0, 0, 0);
  EXPECT_EQ(TV.FinishedTVMatches(false).size(), 3u);
  // The forced document shows every finished match, up to the limit.
  EXPECT_EQ(TV.FinishedTVMatches(true).size(), 5u);
}

TEST_F(TournamentTVTest, AStartedMatchIsNotScheduledInAutomaticMode) {
  const std::vector<TMatch*> round = FirstRound();
  for (TMatch* match : round)
    match->SetPlayTime(EncodeDate(2025, 6, 2) + EncodeTime(14, 0, 0, 0));
  round[0]->StartTime = EncodeDate(2025, 6, 2) + EncodeTime(14, 5, 0, 0);
  round[1]->SetPlayTime(EncodeDate(2025, 6, 1) + EncodeTime(14, 0, 0, 0));  // another day
  T.ClassifyAllMatches();
  const std::vector<TMatch*> shown = TV.ScheduledTVMatches(false);
  EXPECT_EQ(shown.size(), 6u);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), round[0]), 0);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), round[1]), 0);
  EXPECT_EQ(TV.ScheduledTVMatches(true).size(), 8u);
}

TEST_F(TournamentTVTest, OneLocationIgnoresTheLocationSetting) {
  TLocation* only = B.Location();
  only->SetID(5);
  TCourt* court = B.Court(only);
  TMatch* match = FirstRound()[0];
  court->SetMatch(match);
  match->SetCourt(court);
  EXPECT_EQ(TV.OnCourtMatches(), std::vector<TMatch*>{match});
  TLocation* other = B.Location();
  other->SetID(6);
  // Without settings no location filters either; the filter itself is the settings' test.
  EXPECT_EQ(TV.OnCourtMatches(), std::vector<TMatch*>{match});
}

TEST_F(TournamentTVTest, StatsQuoteCaptionsWithBlanksCommasOrApostrophes) {
  T.StatList().Clear();
  for (const char* caption : {"MP", "Sets +/-", "A,B", "O'Neil"}) {
    auto* stat = T.Stats().Add();
    stat->Caption = QString::fromLatin1(caption);
    T.StatList().Add(stat);
  }
  EXPECT_EQ(TV.StatsText(), u"MP,'Sets +/-','A,B','O''Neil'"_qs);
}

TEST_F(TournamentTVTest, TheDocumentReachesTheScreenWithTheClubNameEscaped) {
  TLinkPeerProcess screen(u"screen"_qs);
  ASSERT_TRUE(screen.Started()) << screen.Error().toStdString();
  Screens(screen);
  T.ClubName = u"Smith & \"Sons\" <BC>"_qs;
  T.Show0_0 = true;
  TV.SendTournamentTVUpdate();
  const auto doc = screen.Next(u"DOC"_qs);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->value(0), u"TOURNAMENT2025"_qs);
  EXPECT_TRUE(doc->value(1).contains(u"ClubName=Smith & \"Sons\" <BC>;"_qs)) << doc->value(1).toStdString();
  EXPECT_TRUE(doc->value(1).startsWith(u"Product=JX;Sport=0;Version=2025;"_qs))
      << doc->value(1).toStdString();
  EXPECT_EQ(doc->value(2), u"bom=True"_qs);
  EXPECT_EQ(doc->value(3), u"ONCOURT:0 FINISHED:0 SCHEDULED:0 EVENTS:1 KORVELDRAWS:0 OOPS:0 SHOW0_0:True"_qs);
}

TEST_F(TournamentTVTest, SwitchedOffOnlyTheTestSendsToEveryScreenEnabledOrNot) {
  TLinkPeerProcess screen(u"screen"_qs);
  ASSERT_TRUE(screen.Started()) << screen.Error().toStdString();
  Screens(screen, u",localhost"_qs);
  TV.Clients().GetItem(1)->Enabled = false;
  Config.UpdateCableNews = false;
  TV.SendTournamentTVUpdate();
  TV.SendTournamentTVCommand(u"PROFILE"_qs, u"7"_qs, QString(), QString());
  EXPECT_TRUE(screen.Quiet(u"DOC"_qs, 300));
  EXPECT_EQ(Failed([&](auto reply) { TV.SendTournamentTVDocumentNow(reply); }), QString());
  EXPECT_TRUE(screen.Next(u"DOC"_qs));
  EXPECT_TRUE(screen.Next(u"DOC"_qs));  // the disabled screen too
}

TEST_F(TournamentTVTest, NoScreensSendNothingAndFailNothing) {
  EXPECT_EQ(Failed([&](auto reply) { TV.SendTournamentTVDocumentNow(reply); }), QString());
}

TEST_F(TournamentTVTest, CommandsCarryTheirParametersEscaped) {
  TLinkPeerProcess screen(u"screen"_qs);
  ASSERT_TRUE(screen.Started()) << screen.Error().toStdString();
  Screens(screen);
  TV.SendTournamentTVCommand(u"LIVEDRAW"_qs, u"3"_qs, u"\"4\"&"_qs, QString());
  const auto doc = screen.Next(u"DOC"_qs);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->join(u'\t'),
            u"COMMAND\tDISPLAY=LIVEDRAW;PARAMETER1=3;PARAMETER2=\"4\"&;PARAMETER3=\tbom=True"_qs);
}

TEST_F(TournamentTVTest, TheFifthFailureInARowDisablesTheScreen) {
  TLinkPeerProcess screen(u"screen"_qs);
  ASSERT_TRUE(screen.Started()) << screen.Error().toStdString();
  Screens(screen, u",127.0.0.3"_qs);  // nothing listens there
  QStringList errors;
  TV.OnError = [&](const QString& message) { errors << message; };
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Failed([&](auto reply) { TV.WriteTournamentTVDocument(false, reply); }), u"127.0.0.3\r\n"_qs);
  EXPECT_EQ(TV.Clients().GetItem(1)->ErrorCount, 4);
  EXPECT_TRUE(TV.Clients().GetItem(1)->Enabled);
  EXPECT_TRUE(errors.isEmpty());
  Failed([&](auto reply) { TV.WriteTournamentTVDocument(false, reply); });
  EXPECT_FALSE(TV.Clients().GetItem(1)->Enabled);
  EXPECT_EQ(TV.Clients().GetItem(1)->ErrorCount, 0);
  EXPECT_EQ(Config.CableNewsEnabled, u"1,0"_qs);
  EXPECT_EQ(
      errors,
      QStringList{
          u"Tournament TV on IP 127.0.0.3 has been disabled as the data could not be delivered several times."_qs});
  // The screen that answered was never counted.
  EXPECT_EQ(TV.Clients().GetItem(0)->ErrorCount, 0);
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(screen.Next(u"DOC"_qs));
}

TEST_F(TournamentTVTest, FourFailuresThenASuccessStartCountingAgain) {
  TLinkPeerProcess screen(u"screen"_qs);
  ASSERT_TRUE(screen.Started()) << screen.Error().toStdString();
  Screens(screen);
  Config.CableNewsPort = 1;  // nothing answers
  for (int i = 0; i < 4; ++i)
    Failed([&](auto reply) { TV.WriteTournamentTVDocument(false, reply); });
  EXPECT_EQ(TV.Clients().GetItem(0)->ErrorCount, 4);
  Config.CableNewsPort = screen.Port();
  EXPECT_EQ(Failed([&](auto reply) { TV.WriteTournamentTVDocument(false, reply); }), QString());
  EXPECT_EQ(TV.Clients().GetItem(0)->ErrorCount, 0);
  EXPECT_TRUE(TV.Clients().GetItem(0)->Enabled);
}

TEST_F(TournamentTVTest, TheStructureDumpGoesToItsFolderOnlyWithTheSwitch) {
  const QString file = Dir.filePath(u"feed/tournamentstructure.xml"_qs);
  TV.DumpFolder = Dir.filePath(u"feed"_qs);
  TV.DumpTournamentStructureXml();
  EXPECT_FALSE(QFile::exists(file));
  TV.ExternalFeed = true;
  TV.DumpTournamentStructureXml();
  QFile dump(file);
  ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(dump.readAll());
  EXPECT_TRUE(text.contains(u"<EVENT ID=\"%1\""_qs.arg(Event->ID()))) << text.left(400).toStdString();
  EXPECT_TRUE(text.contains(u"<DRAW ID=\"%1\""_qs.arg(Draw->ID())));
}

}  // namespace
