// A tournament's set-up from the platform ("GETTOURNAMENTSETUP") turned into the tournament.
#include "federation/tournamentsetupimport.h"

#include "foundation/datetime.h"
#include "foundation/korvelxml.h"
#include "foundation/programcontext.h"
#include "foundation/simplexml.h"
#include "foundation/xmlnode.h"
#include "model/events/event.h"
#include "model/formats/league.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"

#include "tests/federation/mapfederationsettings.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QVariant>

#include <string>
#include <vector>

namespace {


const TDateTime Start = EncodeDate(2026, 7, 6);

// The reply's result group, written with the document's own writers.
class TSetupReply {
 public:
  TSetupReply() {
    Result = Doc.AddGroup(Doc.XmlDoc()->Document(), QStringLiteral("Result"));
    Doc.AddStringItem(Result, QStringLiteral("Number"), QStringLiteral("T-1"));
    Doc.AddDateTimeItem(Result, QStringLiteral("StartDate"), Start);
    Doc.AddDateTimeItem(Result, QStringLiteral("EndDate"), Start + 2);
    Doc.AddDateTimeItem(Result, QStringLiteral("EntryEndDate"), Start - 3);  // midnight: 23:59 of that day
    TXMLNode* settings = Doc.AddGroup(Result, QStringLiteral("Settings"));
    for (const auto& [id, value] : std::vector<std::pair<int, const char*>>{
             {1012, "1"}, {1022, "true"}, {15006, "second"}, {15005, "first"}, {1511, "3"}}) {
      TXMLNode* setting = Doc.AddGroup(settings, QStringLiteral("Setting"));
      Doc.AddIntegerItem(setting, QStringLiteral("ID"), id);
      Doc.AddStringItem(setting, QStringLiteral("Value"), QString::fromUtf8(value));
    }
    TXMLNode* venues = Doc.AddGroup(Result, QStringLiteral("Venues"));
    Venue(venues, "Park", 11);
    Venue(venues, "Hall", 9);
    TXMLNode* leagues = Doc.AddGroup(Result, QStringLiteral("LeagueTypes"));
    TXMLNode* league = Doc.AddGroup(leagues, QStringLiteral("LeagueType"));
    Doc.AddStringItem(league, QStringLiteral("Code"), QStringLiteral("L1"));
    Doc.AddStringItem(league, QStringLiteral("Name"), QStringLiteral("Juniors"));
    Doc.AddIntegerItem(league, QStringLiteral("ContestTime"), 40);
    TXMLNode* events = Doc.AddGroup(Result, QStringLiteral("Events"));
    TXMLNode* event = Doc.AddGroup(events, QStringLiteral("Event"));
    Doc.AddStringItem(event, QStringLiteral("Code"), QStringLiteral("E\"1"));
    Doc.AddStringItem(event, QStringLiteral("Name"), QStringLiteral("GS16"));
    Doc.AddIntegerItem(event, QStringLiteral("GenderID"), 2);
    Doc.AddIntegerItem(event, QStringLiteral("GameTypeID"), 1);
    Doc.AddIntegerItem(event, QStringLiteral("Max_Age"), 16);
    Doc.AddStringItem(event, QStringLiteral("LeagueTypeCode"), QStringLiteral("L1"));
    TXMLNode* draws = Doc.AddGroup(event, QStringLiteral("Draws"));
    Draw(draws, 1, 32, Start);
    Draw(draws, 2, 24, Start - 2);  // an earlier draw moves the first day back
  }
  void Venue(TXMLNode* venues, const char* name, int courts) {
    TXMLNode* venue = Doc.AddGroup(venues, QStringLiteral("Venue"));
    Doc.AddStringItem(venue, QStringLiteral("name"), QString::fromUtf8(name));
    Doc.AddIntegerItem(venue, QStringLiteral("NumCourts"), courts);
  }
  void Draw(TXMLNode* draws, int stageType, int size, TDateTime start) {
    TXMLNode* draw = Doc.AddGroup(draws, QStringLiteral("Draw"));
    Doc.AddIntegerItem(draw, QStringLiteral("StageTypeID"), stageType);
    Doc.AddIntegerItem(draw, QStringLiteral("DrawSize"), size);
    Doc.AddDateTimeItem(draw, QStringLiteral("StartDate"), start);
  }
  TKorvelXml Doc;
  TXMLNode* Result;
};

std::vector<std::string> CourtNames(const TLocation* location) {
  std::vector<std::string> names;
  for (const TCourt* court : const_cast<TLocation*>(location)->Courts())
    names.push_back(court->Name.toStdString());
  return names;
}

}  // namespace

TEST(TournamentSetupImport, AReplyBecomesTheTournamentAndASecondOneOnlyRefreshes) {
  TScopedProgramContext context;
  TTournament tournament;
  TMapFederationSettings settings;
  settings.Values[QStringLiteral("WithdrawalDate")] = Start - 10;
  TSetupReply reply;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    TTournamentSetupImport import(tournament, settings);
    import.ImportTournamentSetup(reply.Doc, reply.Result);
    ASSERT_EQ(tournament.TournamentDays().Count(), 5);
    EXPECT_EQ(tournament.TournamentDays()[0]->Date, Start - 2);
    ASSERT_EQ(tournament.Locations().Count(), 2);
    EXPECT_EQ(CourtNames(tournament.Locations()[0]),
              (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"}));
    EXPECT_EQ(CourtNames(tournament.Locations()[1]),
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(tournament.Leagues().Count(), 1);
    ASSERT_EQ(tournament.Events().Count(), 1);
    const TEvent* event = tournament.Events()[0];
    EXPECT_EQ(event->Gender, 5);  // under 19: women become girls
    EXPECT_EQ(event->QualDrawSize, 24);
    EXPECT_EQ(event->QualEndSize, 6);
    EXPECT_EQ(event->MainDrawSize, 32);
    EXPECT_EQ(event->ContestTime, 40);
  }
  EXPECT_EQ(settings.Values.value(u"OnlineEntry"_qs).toInt(), 2);
  EXPECT_FALSE(settings.Values.value(u"OnlineReferee"_qs).toBool());
  EXPECT_EQ(settings.Values.value(u"PaypalCertificate"_qs).toString(), u"first"_qs);
  EXPECT_EQ(settings.Values.value(u"MaxEntries"_qs).toInt(), 3);
  EXPECT_EQ(settings.Values.value(u"FinalEntry"_qs).toDouble(), Start - 3);
  EXPECT_NEAR(settings.Values.value(u"FinalEntryTime"_qs).toDouble(), (23 * 60 + 59) / 1440.0, 1e-9);
  // The withdrawal deadline lay before the entry close: it moves to it.
  EXPECT_EQ(settings.Values.value(u"WithdrawalDate"_qs).toDouble(), Start - 3);
  EXPECT_EQ(settings.Values.value(u"Location"_qs).toString(), u"Park"_qs);
  EXPECT_TRUE(settings.Values.value(u"ImportCompleteWomens"_qs).toBool());
}

// Every event the set-up makes or refreshes is one record of the activity log: category
// "Event", action "Import Event", no entity.
TEST(TournamentSetupImport, EachImportedEventIsLoggedAsAnEventImport) {
  TScopedProgramContext context;
  TTournament tournament;
  QStringList records;
  tournament.OnSaveTournamentLog = [&records](int32_t category, int32_t action, const QString& text,
                                              int32_t id) {
    records << QStringLiteral("%1/%2/%3 ").arg(category).arg(action).arg(id) + text;
  };
  TMapFederationSettings settings;
  TSetupReply reply;
  for (int run = 1; run <= 2; ++run) {
    TTournamentSetupImport import(tournament, settings);
    import.ImportTournamentSetup(reply.Doc, reply.Result);
    ASSERT_EQ(records.size(), run);
    const QStringList lines = records.back().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("9/18/0 IMPORT Event"));
    EXPECT_EQ(lines[1], QStringLiteral("ID:%1").arg(tournament.Events()[0]->ID()));
    EXPECT_EQ(lines[2], QStringLiteral("Name:GS16"));
    EXPECT_EQ(lines[3], QStringLiteral("ForeignID:E\"1"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Properties:"))) << lines[4].toStdString();
    EXPECT_GT(lines[4].size(), 11);
  }
}
