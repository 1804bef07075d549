#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/localepin.h"
#include "tests/support/tournamentbuilder.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {
// A singles (or doubles) knock-out of four whose semi-final 2001 is Berg (SWE, seeded 1)
// against Dahl (NOR), on court "Centre" at 14:30 with two officials, won 6-4 6-3 by Berg.
class MatchXmlTest : public ::testing::Test {
 protected:
  MatchXmlTest() {
    FContext->Edition = edJX;
    Event = B.Event("Singles");
    Event->SetID(3);
    Stage = B.Stage(Event, 1);
    Draw = B.KnockOut(Event, 4);
    Draw->SetStage(Stage);
    Match = Draw->MatchByPlanning(2001);
    Match->SetID(42);
    Match->RoundName = QStringLiteral("SF");
    Berg = Player("Berg", "Anna", "SWE");
    Dahl = Player("Dahl", "Bo", "NOR");
    Match->Entry1()->SetPlayer1(Berg);
    Match->Entry2()->SetPlayer1(Dahl);
    TStageEntry* seed = T.StageEntries().Add();
    seed->SetEntry(Match->Entry1());
    seed->SetStage(Stage);
    seed->Seed1 = 1;
    TCourt* court = B.Court();
    court->Name = QStringLiteral("Centre");
    Match->SetCourt(court);
    Match->SetPlayTime(EncodeDate(2026, 6, 10) + EncodeTime(14, 30, 0, 0));
    TOfficial* umpire = T.Officials().Add();
    umpire->Name = QStringLiteral("Ump");
    umpire->FirstName = QStringLiteral("Ann");
    umpire->Country = Berg->Country;
    TOfficial* judge = T.Officials().Add();
    judge->Name = QStringLiteral("Line");
    judge->FirstName = QStringLiteral("Bo");
    Match->SetOfficial1(umpire);
    Match->SetOfficial2(judge);
    Match->SetScores(1, 1, 6), Match->SetScores(1, 2, 4);
    Match->SetScores(2, 1, 6), Match->SetScores(2, 2, 3);
    Match->SetWinner(1);
  }

  TPlayer* Player(const char* last, const char* first, const char* country) {
    TPlayer* player = T.Players().Add();
    player->LastName = QString::fromUtf8(last);
    player->FirstName = QString::fromUtf8(first);
    player->MemberID = QStringLiteral("M-") + player->LastName;
    player->Country = T.Countries().Add();
    player->Country->Code = QString::fromLatin1(country);
    return player;
  }

  // The expected element with the time, score and presence filled in.
  QString Expected(const char* pattern) const {
    return QString::fromUtf8(pattern)
        .replace(QStringLiteral("{T}"), FormatTimeDisplay(Match->PlayTime()))
        .replace(QStringLiteral("{CI}"), Match->IsComplete() ? QStringLiteral("1") : QStringLiteral("0"))
        .replace(QStringLiteral("{S}"), Match->ReverseHomeAway ? Match->ReverseScore() : Match->Score());
  }

  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TEvent* Event;
  TStage* Stage;
  TDraw* Draw;
  TMatch* Match;
  TPlayer* Berg;
  TPlayer* Dahl;
};

const char* const Sets =
    "  <SETS>\r\n    <SET S1=\"6\" S2=\"4\"/>\r\n    <SET S1=\"6\" S2=\"3\"/>\r\n  </SETS>\r\n  </MATCH>";
const char* const Officials =
    "  <OFFICIALS>\r\n<OFFICIAL N=\"Ump\" F=\"Ann\" M=\"\" C=\"SWE\" ID=\"1\" /><OFFICIAL  N=\"Line\" "
    "F=\"Bo\" "
    "M=\"\" C=\"\" ID=\"2\" />  </OFFICIALS>\r\n";

}  // namespace

TEST_F(MatchXmlTest, MatchElement) {
  const QString head = Expected(
      "  <MATCH ID=\"42\" E=\"Singles\" EID=\"3\" R=\"SF\" D=\"0\" CT=\"Centre\" N1=\"Berg\" F1=\"Anna\" "
      "M1=\"\" "
      "A1=\"0\" ID1=\"M-Berg\" N2=\"\" F2=\"\" M2=\"\" A2=\"0\" ID2=\"\" N3=\"Dahl\" F3=\"Bo\" M3=\"\" "
      "A3=\"0\" "
      "ID3=\"M-Dahl\" N4=\"\" F4=\"\" M4=\"\" A4=\"0\" ID4=\"\" C1=\"SWE\" C2=\"\" C3=\"NOR\" C4=\"\" "
      "S1=\"1\" "
      "S2=\"\" T=\"{T}\" W=\"1\" CI=\"{CI}\" S=\"{S}\">\r\n");
  EXPECT_EQ(Std(Match->AsXML()), Std(head + QLatin1String(Officials) + QLatin1String(Sets)));
}

TEST_F(MatchXmlTest, ReversedSidesPutTheHomeSideFirstButKeepTheWinner) {
  Match->ReverseHomeAway = true;
  Dahl->HasAsianName = true;
  const QString head = Expected(
      "  <MATCH ID=\"42\" E=\"Singles\" EID=\"3\" R=\"SF\" D=\"0\" CT=\"Centre\" N1=\"Dahl\" F1=\"Bo\" "
      "M1=\"\" "
      "A1=\"1\" ID1=\"M-Dahl\" N2=\"\" F2=\"\" M2=\"\" A2=\"0\" ID2=\"\" N3=\"Berg\" F3=\"Anna\" M3=\"\" "
      "A3=\"0\" "
      "ID3=\"M-Berg\" N4=\"\" F4=\"\" M4=\"\" A4=\"0\" ID4=\"\" C1=\"NOR\" C2=\"\" C3=\"SWE\" C4=\"\" "
      "S1=\"\" "
      "S2=\"1\" T=\"{T}\" W=\"1\" CI=\"{CI}\" S=\"{S}\">\r\n");
  const QString sets = QStringLiteral(
      "  <SETS>\r\n    <SET S1=\"4\" S2=\"6\"/>\r\n    <SET S1=\"3\" S2=\"6\"/>\r\n  </SETS>\r\n  </MATCH>");
  EXPECT_EQ(Std(Match->AsXML()), Std(head + QLatin1String(Officials) + sets));
}

TEST_F(MatchXmlTest, AByeSideWritesItsSideTextAsTheName) {
  Match->Source2()->SetEntry(nullptr);
  Match->SetWinner(0);
  Match->ClearScores();
  Match->SetCourt(nullptr);
  Match->SetOfficial1(nullptr);
  Match->SetOfficial2(nullptr);
  Match->SetPlayTime(EncodeDate(2026, 6, 10));  // a day without a time
  const QString text = Match->AsXML();
  EXPECT_NE(text.indexOf(QStringLiteral(" N3=\"Bye\" F3=\"\" M3=\"\" A3=\"0\" ID3=\"\" N4=\"\"")), -1)
      << Std(text);
  EXPECT_NE(text.indexOf(QStringLiteral(" C3=\"\" C4=\"\" S1=\"1\" S2=\"\" T=\"\" W=\"0\"")), -1)
      << Std(text);
  EXPECT_EQ(text.indexOf(QStringLiteral(" CT=")), -1);
  EXPECT_TRUE(text.endsWith(
      QStringLiteral("  <OFFICIALS>\r\n  </OFFICIALS>\r\n  <SETS>\r\n  </SETS>\r\n  </MATCH>")));
}

TEST_F(MatchXmlTest, WalkoverRetirementAndPresenceBySportAndStatus) {
  struct {
    int32_t sport;
    int32_t status;
    bool ci, wo, ret;
  } cases[] = {{0, 0, true, false, false}, {2, 0, false, false, false}, {0, 1, true, true, false},
               {0, 6, true, true, false},  {0, 8, true, true, false},   {0, 15, true, true, false},
               {0, 2, true, false, true},  {0, 3, true, false, true},   {2, 16, false, false, true},
               {0, 17, true, false, true}, {0, 18, true, false, true},  {0, 19, true, false, true},
               {0, 4, true, false, false}, {0, 7, true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.sport) + "/" + std::to_string(c.status));
    T.SetSport(c.sport);
    Match->SetScoreStatus(c.status);
    const QString text = Match->AsXML();
    EXPECT_EQ(text.contains(QStringLiteral(" CI=\"")), c.ci);
    EXPECT_EQ(text.contains(QStringLiteral(" WO=\"1\"")), c.wo);
    EXPECT_EQ(text.contains(QStringLiteral(" RET=\"1\"")), c.ret);
  }
}

TEST_F(MatchXmlTest, OutsideTextsAreEscapedAndReadBack) {
  Berg->LastName = QStringLiteral("O'Neil & \"Sons\" <b>");
  Dahl->FirstName = QStringLiteral("Bo\tLine\r\nTwo");
  Match->Official1()->Name = QStringLiteral("A&B");
  Event->Name = QStringLiteral("Men's <Open>");
  QXmlStreamReader reader(QStringLiteral("<DOC>") + Match->AsXML() + QStringLiteral("</DOC>"));
  QString name, first, official, event;
  int sets = 0;
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (reader.name() == QLatin1String("MATCH")) {
      name = reader.attributes().value(QLatin1String("N1")).toString();
      first = reader.attributes().value(QLatin1String("F3")).toString();
      event = reader.attributes().value(QLatin1String("E")).toString();
    } else if (reader.name() == QLatin1String("OFFICIAL") && official.isEmpty()) {
      official = reader.attributes().value(QLatin1String("N")).toString();
    } else if (reader.name() == QLatin1String("SET")) {
      ++sets;
    }
  }
  ASSERT_FALSE(reader.hasError()) << Std(reader.errorString());
  EXPECT_EQ(name, Berg->LastName);
  EXPECT_EQ(first, Dahl->FirstName);
  EXPECT_EQ(official, QStringLiteral("A&B"));
  EXPECT_EQ(event, QStringLiteral("Men's <Open>"));
  EXPECT_EQ(sets, 2);
}

TEST_F(MatchXmlTest, FederationMatchIdentifier) {
  T.TournamentInformations().Init();
  T.MensInformation->TournamentID = QStringLiteral("M-100");
  T.WomensInformation->TournamentID = QStringLiteral("W-200");
  Match->SetPlanning(2003);
  Match->RoundNr = 2;
  Match->Code = QStringLiteral("X1");
  struct {
    int edition;
    int32_t gender, eventType, minAge, grading, classification, stageType;
    const char* expected;
  } cases[] = {
      {edJX, 1, 1, 0, 0, 0, 1, "M-100-S-M-2-SF-003-X1"},
      {edJX, 1, 1, 20, 0, 0, 1, "M-100-S-M-2-SF-003-X1"},
      {edJX, 2, 2, 35, 0, 0, 2, "W-200-35-D-Q-2-SF-003-X1"},
      {edJX, 3, 2, 0, 0, 0, 8, "M-100-X-PO-2-SF-003-X1"},
      {edJX, 1, 3, 0, 0, 0, 5, "M-100---2-SF-003-X1"},
      {edDEZURA, 4, 1, 0, 0, 0, 1, "M-100-B-S-M-2-SF-003-X1"},
      {edRUREDI, 0, 1, 0, 0, 0, 1, "M-100--S-M-2-SF-003-X1"},
      {edZIVOVA, 7, 1, 0, 4, 0, 1, "M-100-SD-Q-S-M-2-SF-003-X1"},
      {edZIVOVA, 6, 2, 0, 1, 0, 1, "M-100-MD-U-D-M-2-SF-003-X1"},
      {edRERUD, 5, 1, 0, 0, 0, 1, "M-100-S-M-2-SF-003-X1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    TScopedProgramContext context;
    context->Edition = c.edition;
    Event->Gender = c.gender;
    Event->EventType = c.eventType;
    Event->MinAge = c.minAge;
    Event->Grading = c.grading;
    Draw->QORClassification = c.classification;
    Stage->StageType = c.stageType;
    EXPECT_EQ(Std(Match->QORMatchID()), c.expected);
  }
  Event->Gender = 1, Event->EventType = 1, Event->MinAge = 0, Stage->StageType = 1;
  EXPECT_EQ(T.Matches().ItemByQORID(QStringLiteral("m-100-s-m-2-sf-003-x1")), Match);
  EXPECT_EQ(T.Matches().ItemByQORID(QStringLiteral(" ")), nullptr);
  Draw->QORClassification = 13;  // the classification's own code replaces the stage letter
  EXPECT_EQ(Std(Match->QORMatchID()), "M-100-S-PP5-8-2-SF-003-X1");
  Draw->QORClassification = 0;

  TDraw* group = B.RoundRobin(Event, 3);
  group->SetStage(Stage);
  TMatch* cell = group->MatchByPlanning(1002);
  cell->RoundNr = 4;
  cell->matchNr = 7;
  EXPECT_EQ(Std(cell->QORMatchID()), "M-100-S-M-0-007-");
}

TEST_F(MatchXmlTest, FederationTeamMatchIdentifier) {
  EXPECT_EQ(Std(Match->QORTeamMatchID()), "");  // no team-match key record
  TTournamentInformation* key = T.TournamentInformations().Add();
  key->TournamentInformationType = 4;
  key->QORKeyType = 7;
  EXPECT_EQ(Std(Match->QORTeamMatchID()), "");  // the event has no information record
  TTournamentInformation* information = T.TournamentInformations().Add();
  information->TournamentID = QStringLiteral("T-9");
  Event->SetTournamentInformation(information);
  Event->MinAge = 35;
  Draw->QORClassification = 0;
  EXPECT_EQ(Std(Match->QORTeamMatchID()), "T-9--SWE-NOR-01");
  key->QORKeyType = 9;
  EXPECT_EQ(Std(Match->QORTeamMatchID()), "T-9-35-M--SWE-NOR-01");
  Dahl->Country = nullptr;
  Match->Source1()->Entry()->SetPlayer1(nullptr);
  EXPECT_EQ(Std(Match->QORTeamMatchID()), "T-9-35-M--BYE-01");
  key->QORKeyType = 8;
  EXPECT_EQ(Std(Match->QORTeamMatchID()), "T-9");
  TTournamentInformation* later = T.TournamentInformations().Add();
  later->TournamentInformationType = 4;  // the last key record decides: 0, nothing
  EXPECT_EQ(Std(Match->QORTeamMatchID()), "");

  later->QORKeyType = 1;
  TDraw* group = B.RoundRobin(Event, 3);
  group->QORSubGroup = 16;
  EXPECT_EQ(Std(group->MatchByPlanning(1002)->QORTeamMatchID()), "T-9--RR2-BYE-BYE-01");
}

TEST_F(MatchXmlTest, RoundLabelOfEliminationAndQualifyingDraws) {
  TDraw* big = B.KnockOut(Event, 32);
  TMatch* third = big->MatchByPlanning(4003);
  third->RoundNr = 2;
  EXPECT_EQ(Std(third->QORRoundName()), "[3/8]");
  big->DrawType = 6;
  EXPECT_EQ(Std(third->QORRoundName()), "[3/8]");
  big->DrawType = 3;
  EXPECT_EQ(Std(third->QORRoundName()), "");
  TDraw* group = B.RoundRobin(Event, 3);
  EXPECT_EQ(Std(group->MatchByPlanning(1002)->QORRoundName()), "");
}
