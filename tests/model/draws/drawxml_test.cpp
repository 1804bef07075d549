#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/events/link.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/sportsetup.h"
#include "tests/model/events/linkservicesfake.h"
#include "tests/support/localepin.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QXmlStreamReader>

namespace {

class DrawXmlTest : public ::testing::Test {
 protected:
  DrawXmlTest() : Builder(Tournament) { Tournament.SetServices(&Services); }
  ~DrawXmlTest() override { Tournament.SetServices(nullptr); }

  TPlayer* Player(const char* last, const char* first) {
    TPlayer* player = Tournament.Players().Add();
    player->LastName = QString::fromUtf8(last);
    player->FirstName = QString::fromUtf8(first);
    return player;
  }

  TScopedProgramContext Context;
  TTournament Tournament;
  TTournamentBuilder Builder;
  TFakePlaceServices Services;
};

// Parses the lines as one document; the error text, empty when well-formed.
QString ParseError(const QStringList& lines, QString* drawName = nullptr) {
  QXmlStreamReader reader(lines.join('\n'));
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && reader.name() == u"DRAW" && drawName)
      *drawName = reader.attributes().value("DRAWNAME").toString();
  }
  return reader.hasError() ? reader.errorString() : QString();
}

TEST_F(DrawXmlTest, GroupWithAwkwardNamesIsWellFormed) {
  TEvent* event = Builder.Event("MD");
  event->EventType = 2;
  TStage* stage = Builder.Stage(event, 1);
  TDraw* group = Builder.RoundRobin(event, 3);
  group->SetStage(stage);
  group->Name = "Pool \"A\" & <B>";
  TDraw* qualifying = Builder.KnockOut(event, 2);
  qualifying->Name = "Q";
  qualifying->DrawType = 6;

  TMatch* line1 = group->MatchByPlanning(1000);
  TMatch* line2 = group->MatchByPlanning(2000);
  TMatch* line3 = group->MatchByPlanning(3000);
  line1->Entry()->SetPlayer1(Player("O'Brien", "Pat"));
  line1->Entry()->SetPlayer2(Player("A & B", "Line\nBreak"));
  line2->Entry()->SetPlayer1(Player("Smith", "Jo"));
  line2->Entry()->SetPlayer2(Player("Jones", "Al"));
  line3->SetEntry(nullptr);
  TLink* link = Tournament.Links().Add();
  link->SetSourceDraw(qualifying);
  link->SourceRanking = 1;
  link->GenerateName();
  line3->SetLink(link);
  Builder.AssignIDs();

  TStat won, points, quoted;
  won.StatID = 1;
  won.Caption = "Won Matches";
  points.StatID = 2;
  points.Caption = "Pts";
  quoted.StatID = 3;
  quoted.Caption = "Say \"hi\"\nnow";
  Tournament.StatList().Clear();
  for (TStat* stat : {&won, &points, &quoted})
    Tournament.StatList().Add(stat);
  for (TMatch* line : {line1, line2, line3})
    group->RankingList().Add(line);
  Services.Rankings[line1] = 1;
  Services.Rankings[line2] = 2;
  Services.StatValues[line1] = {"2", "1,5", "it's"};
  Services.StatValues[line2] = {"0", "", "x"};

  QStringList xml;
  group->AsXML(xml);
  Tournament.StatList().Clear();

  QString drawName;
  EXPECT_EQ(ParseError(xml, &drawName), QString()) << xml.join('\n').toStdString();
  EXPECT_EQ(drawName, group->Name);
  const QString id = QString::number(group->ID());
  EXPECT_EQ(xml.first(),
            "  <DRAW ID=\"" + id +
                "\" DRAWTYPE=\"2\" DRAWSIZE=\"3\" DRAWENDSIZE=\"0\" NAME=\"MD - Pool &quot;A&quot; &amp; "
                "&lt;B&gt;\" DRAWNAME=\"Pool &quot;A&quot; &amp; &lt;B&gt;\" COLUMNS=\"0\" "
                "DOUBLES=\"-1\" PLAYOFF=\"0\" EVENT=\"" +
                QString::number(event->ID()) + "\" STAGE=\"" + QString::number(stage->ID()) +
                "\" POSITION=\"1\">")
      << xml.first().toStdString();
  const QStringList standings = xml.filter("STANDING");
  ASSERT_EQ(standings.size(), 4) << xml.join('\n').toStdString();
  EXPECT_EQ(standings[0],
            "  <STANDINGS STATNAMES=\"&quot;Won Matches&quot;,Pts,&quot;Say "
            "&quot;&quot;hi&quot;&quot;&#10;now&quot;\">");
  EXPECT_EQ(standings[1],
            "    <STANDING PLANNING=\"1000\" ENTRY=\"" + QString::number(line1->Entry()->ID()) +
                "\" LINK=\"\" STATS=\"2,&apos;1,5&apos;,&apos;it&apos;&apos;s&apos;\" RANK=\"1\" "
                "PL=\"3\" PT=\"9\" BHZ=\"0\" />");
  EXPECT_EQ(standings[2], "    <STANDING PLANNING=\"2000\" ENTRY=\"" + QString::number(line2->Entry()->ID()) +
                              "\" LINK=\"\" STATS=\"0,,x\" RANK=\"2\" PL=\"3\" PT=\"8\" BHZ=\"0\" />");
  EXPECT_EQ(standings[3], "  </STANDINGS>");
  EXPECT_EQ(xml.last(), "  </DRAW>");
  // The line fed by a link names it; a line without a standings record is left out.
  EXPECT_TRUE(
      xml.contains("    <MATCH ID=\"" + QString::number(line3->ID()) +
                   "\" PLANNING=\"3000\" ENTRY=\"0\" LINK=\"Q - Q1\" COURT=\"\" PLAYTIME=\"\" ROUNDNR=\"0\" "
                   "ROUNDNAME=\"\" MATCHNR=\"0\">"))
      << xml.join('\n').toStdString();
  const QStringList entries = xml.filter("<ENTRY ");
  ASSERT_EQ(entries.size(), 2);
  EXPECT_TRUE(entries[0].contains("O&apos;Brien")) << entries[0].toStdString();
  EXPECT_TRUE(entries[0].contains("A &amp; B")) << entries[0].toStdString();
  EXPECT_TRUE(entries[1].contains("Smith") && entries[1].contains("Jones")) << entries[1].toStdString();
}

TEST_F(DrawXmlTest, KnockOutWritesNoStandingsAndSingles) {
  TEvent* event = Builder.Event("MS");
  TDraw* draw = Builder.KnockOut(event, 2);
  draw->SetStage(Builder.Stage(event, 1));
  QStringList xml;
  draw->AsXML(xml);
  EXPECT_TRUE(xml.filter("STANDINGS").isEmpty());
  EXPECT_TRUE(xml.first().contains("DOUBLES=\"0\""));
  EXPECT_EQ(ParseError(xml), QString());
  QStringList html;
  draw->AsHTML(html);
  EXPECT_EQ(html, QStringList{"not implemented"});
}

TEST_F(DrawXmlTest, StatusCodes) {
  TEvent* event = Builder.Event();
  struct TCase {
    const char* Name;
    bool Entries, Played, StartOne, WalkoverOne;
    const char* Code;
    int32_t Junior;
  } cases[] = {
      {"freshly generated, no entries", false, false, false, false, "TP", 1},
      {"drawn, nothing played", true, false, false, false, "IP", 2},
      {"every match decided", true, true, false, false, "C", 3},
      {"one walkover, the rest played", true, true, false, true, "C", 3},
      {"one match started, the rest played", true, true, true, false, "IP", 2},
  };
  for (const TCase& c : cases) {
    TDraw* draw = Builder.KnockOut(event, 4);
    if (!c.Entries)
      for (TMatch* match : draw->Matches())
        match->SetEntry(nullptr);
    if (c.Played)
      for (int32_t planning : {2001, 2002, 1001}) {
        TMatch* match = draw->MatchByPlanning(planning);
        match->SetEntry(match->Source1()->Entry());
        match->SetWinner(1);
      }
    TMatch* final = draw->MatchByPlanning(1001);
    if (c.StartOne) {
      final->SetEntry(nullptr);
      final->SetWinner(0);
      final->SetScores(1, 1, 3);
    }
    if (c.WalkoverOne)
      final->SetScoreStatus(1);
    EXPECT_EQ(draw->QORStatusCode(), c.Code) << c.Name;
    EXPECT_EQ(draw->QORJuniorStatusCode(), c.Junior) << c.Name;
  }
}

TEST_F(DrawXmlTest, MatchStatusCodes) {
  TEvent* event = Builder.Event();
  TDraw* draw = Builder.KnockOut(event, 4);
  TMatch* match = draw->MatchByPlanning(2001);
  struct TCase {
    int32_t Status, Winner;
    bool Bye, Games, PlayTime;
    const char* Code;
    int32_t Junior;
  } cases[] = {
      {0, 1, true, false, false, "BYE", 4},   {0, 1, false, false, false, "PC", 2},
      {0, 0, false, true, false, "IP", 8},    {0, 0, false, false, false, "NP", 1},
      {0, 0, false, false, true, "TP", 1},    {1, 1, false, false, false, "WO", 5},
      {2, 1, false, false, false, "RET", 9},  {8, 1, false, false, false, "DEF", 7},
      {11, 1, false, false, false, "DEF", 7}, {7, 0, false, false, false, "ABN", 3},
      {9, 0, false, false, false, "NP", 6},   {5, 0, false, false, false, "", 0},
  };
  TEntry* second = match->Source2()->Entry();
  for (const TCase& c : cases) {
    match->Source2()->SetEntry(c.Bye ? nullptr : second);
    match->SetScoreStatus(c.Status);
    match->SetWinner(c.Winner);
    match->SetScores(1, 1, c.Games ? 2 : 0);
    match->SetPlayTime(c.PlayTime ? 45000.5 : 0);
    EXPECT_EQ(match->QORMatchStatus(), c.Code) << c.Code << c.Status;
    EXPECT_EQ(match->QORJuniorMatchStatus(), c.Junior) << c.Code << c.Status;
  }
}

TEST_F(DrawXmlTest, ScoreLines) {
  TEvent* event = Builder.Event();
  TDraw* knockOut = Builder.KnockOut(event, 2);
  TMatch* final = knockOut->MatchByPlanning(1001);
  final->SetScores(1, 1, 6);
  final->SetScores(1, 2, 3);
  final->SetWinner(2);
  ASSERT_NE(final->Score(), final->ReverseScore());
  EXPECT_EQ(final->ScoreLine(true, 99999), final->ReverseScore());
  Tournament.ShowDurationInDraws = true;
  final->SetDuration(75);
  EXPECT_EQ(final->ScoreLine(true, 99999), final->ReverseScore() + " (75')");

  TDraw* group = Builder.RoundRobin(event, 2);
  TMatch* cell = group->MatchByPlanning(1002);
  cell->SetScores(1, 1, 6);
  cell->SetScores(1, 2, 3);
  cell->SetWinner(2);
  EXPECT_EQ(cell->ScoreLine(true, 99999), cell->Score());

  // A planned match: date and time up to the limit, with its order-of-play number and court.
  TMatch* planned = knockOut->MatchByPlanning(1001);
  planned->SetWinner(0);
  planned->ClearScores();
  const TDateTime when = 45000.5;
  planned->SetPlayTime(when);
  const QString stamp = FormatDateDisplay(when) + " " + FormatTimeDisplay(when);
  EXPECT_EQ(planned->ScoreLine(true, 45000), stamp);
  EXPECT_EQ(planned->ScoreLine(true, 44999), "");
  EXPECT_EQ(planned->ScoreLine(false, 45000), "");
  Services.OrderOfPlayItems[planned] = {3, "Court 1"};
  EXPECT_EQ(planned->ScoreLine(true, 45000), stamp.trimmed() + ", #3, Court 1");
  Tournament.ShowCourtInDraws = true;
  EXPECT_EQ(planned->ScoreLine(true, 45000), stamp.trimmed() + ", #3");
}

}  // namespace
