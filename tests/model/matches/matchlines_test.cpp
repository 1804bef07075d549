#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/modelservices.h"
#include "tests/support/localepin.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {
// Counts characters as the width of a text.
class TCharMeasurer final : public ITextMeasurer {
 public:
  int TextWidth(const QString& text) const override { return static_cast<int>(text.size()); }
};

// A four-line knock-out of an event whose entries have named players from two countries.
class MatchLinesTest : public ::testing::Test {
 protected:
  MatchLinesTest() { FContext->Edition = edJX; }

  TDraw* Draw(bool doubles, int32_t stageType = 1, int32_t lines = 4) {
    FEvent = B.Event("Singles");
    FEvent->EventType = doubles ? 2 : 1;
    FEvent->Gender = 1;
    FStage = B.Stage(FEvent, stageType);
    TDraw* draw = B.KnockOut(FEvent, lines);
    draw->SetStage(FStage);
    draw->Name = QStringLiteral("Main Draw");
    const char* names[][3] = {{"Anna", "Berg", "SWE"}, {"Bo", "Dahl", "NOR"}, {"Cy", "Eck", "SWE"},
                              {"Di", "Falk", "NOR"},   {"Ed", "Gran", "SWE"}, {"Fay", "Holm", "NOR"},
                              {"Gus", "Ivar", "SWE"},  {"Hal", "Juhl", "NOR"}};
    int n = 0;
    for (TMatch* match : draw->Matches())
      if (TEntry* entry = match->Entry()) {
        entry->SetPlayer1(Player(names[n % 8]));
        if (doubles)
          entry->SetPlayer2(Player(names[(n + 4) % 8]));
        ++n;
      }
    return draw;
  }
  TPlayer* Player(const char* const name[3]) {
    TPlayer* player = T.Players().Add();
    player->FirstName = QString::fromUtf8(name[0]);
    player->LastName = QString::fromUtf8(name[1]);
    player->MemberID = QStringLiteral("M-") + player->LastName;
    player->State = QStringLiteral("North");
    player->Country = Country(name[2]);
    return player;
  }
  TCountry* Country(const char* code) {
    for (TCountry* country : T.Countries())
      if (country->Code == QLatin1String(code))
        return country;
    TCountry* country = T.Countries().Add();
    country->Code = QString::fromLatin1(code);
    return country;
  }
  void Seed(TEntry* entry, int32_t seed) {
    TStageEntry* stageEntry = T.StageEntries().Add();
    stageEntry->SetEntry(entry);
    stageEntry->SetStage(FStage);
    stageEntry->Seed1 = seed;
  }

  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TEvent* FEvent = nullptr;
  TStage* FStage = nullptr;
};

}  // namespace

TEST_F(MatchLinesTest, DrawNameOfAConsolationMatchByEdition) {
  struct {
    int edition;
    const char* consolation;
    const char* main;
  } cases[] = {{edJX, "Singles", "Singles"},
               {edRERUD, "Singles - Main DrawConsolation", "Singles - Main Draw"},
               {edDEZURA, "Singles - Consolation", "Singles - Main Draw"},
               {edRURODE, "Singles - Consolation", "Singles - Main Draw"}};
  TDraw* draw = Draw(false);
  TMatch* consolation = T.Matches().Add();
  consolation->SetDraw(draw);
  consolation->SetPlanning(101001);
  for (const auto& c : cases) {
    TScopedProgramContext context;
    context->Edition = c.edition;
    EXPECT_EQ(Std(consolation->DrawName()), c.consolation) << c.edition;
    EXPECT_EQ(Std(draw->MatchByPlanning(1001)->DrawName()), c.main) << c.edition;
  }
}

TEST_F(MatchLinesTest, ShortEventName) {
  struct {
    int edition;
    int32_t gender;
    bool doubles;
    int32_t stageType;
    int32_t drawType;  // 2: round robin
    int32_t planning;
    int32_t minAge, maxAge;
    const char* expected;
  } cases[] = {
      {edJX, 1, false, 2, 2, 1002, 0, 0, "MS RR"},
      {edJX, 1, false, 2, 1, 2001, 0, 0, "MSQ"},
      {edJX, 1, false, 2, 1, 101001, 0, 0, "MSQC"},
      {edJX, 2, true, 1, 1, 2001, 0, 0, "WD"},
      {edJX, 3, true, 5, 1, 2001, 0, 0, "XDC"},
      {edJX, 1, false, 1, 1, 1002, 0, 0, "MS"},  // a play-off is no consolation
      {edMVJX, 4, false, 1, 1, 2001, 0, 14, "BS 14"},
      {edMVJX, 4, false, 1, 1, 2001, 0, 0, "BS"},
      {edRUREDI, 1, true, 1, 1, 2001, 45, 0, "MD 45"},
      {edZIVOVA, 6, true, 2, 1, 2001, 0, 0, "JD"},
      {edZIVOVA, 6, false, 1, 1, 2001, 0, 0, "JS"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    TScopedProgramContext context;
    context->Edition = c.edition;
    TEvent* event = B.Event();
    event->Gender = c.gender;
    event->EventType = c.doubles ? 2 : 1;
    event->MinAge = c.minAge;
    event->MaxAge = c.maxAge;
    TDraw* draw = T.Draws().Add();
    draw->DrawType = c.drawType;
    draw->SetEvent(event);
    draw->SetStage(B.Stage(event, c.stageType));
    TMatch* match = T.Matches().Add();
    match->SetDraw(draw);
    match->SetPlanning(c.planning);
    EXPECT_EQ(Std(match->ShortEventName()), c.expected);
  }
}

TEST_F(MatchLinesTest, NameLinesOfADrawPosition) {
  TDraw* draw = Draw(true);
  TMatch* line1 = draw->MatchByPlanning(3001);
  Seed(line1->Entry(), 2);
  EXPECT_EQ(Std(line1->Player1Line(nullptr, 0, 0, false)), "Berg, Anna [2]");
  EXPECT_EQ(Std(line1->Player2Line(nullptr, 0, 0, false)), "Gran, Ed");
  TCharMeasurer measurer;
  // As wide as the room there is: initials; narrower: the full name.
  EXPECT_EQ(Std(line1->Player1Line(&measurer, 14, 0, false)), "Berg, A [2]");
  EXPECT_EQ(Std(line1->Player1Line(&measurer, 15, 0, false)), "Berg, Anna [2]");
  EXPECT_EQ(Std(line1->Player2Line(&measurer, 8, 0, false)), "Gran, E");
  T.Context().SetTextMeasurer(&measurer);  // no canvas: the context's measurer
  EXPECT_EQ(Std(line1->Player1Line(nullptr, 5, 0, false)), "Berg, A [2]");
  T.Context().SetTextMeasurer(nullptr);

  line1->Entry()->SetPlayer2(nullptr);
  EXPECT_EQ(Std(line1->Player2Line(nullptr, 0, 0, false)), "");
  line1->Entry()->PartnerWanted = true;
  EXPECT_EQ(Std(line1->Player2Line(nullptr, 0, 0, false)), "<Partner Wanted>");
}

TEST_F(MatchLinesTest, NameLinesOfAnEmptyPositionShowWherePlannedUpToTheLimit) {
  TDraw* draw = Draw(false);
  TMatch* semi = draw->MatchByPlanning(2001);
  TCourt* court = B.Court(B.Location());
  court->Name = QStringLiteral("Centre");
  court->Location()->Name = QStringLiteral("Park");
  const TDateTime day = EncodeDate(2026, 6, 10);
  semi->SetCourt(court);
  semi->SetPlayTime(day + EncodeTime(10, 0, 0, 0));
  T.ShowCourtInDraws = true;
  EXPECT_EQ(Std(semi->Player1Line(nullptr, 0, day, true)), "Centre");
  EXPECT_EQ(Std(semi->Player1Line(nullptr, 0, day - 1, true)), "");  // after the limit
  EXPECT_EQ(Std(semi->Player1Line(nullptr, 0, day, false)), "");
  EXPECT_EQ(Std(semi->Player2Line(nullptr, 0, day, true)), "");  // singles: line 2 stays empty
  T.ShowLocationInDraws = true;
  EXPECT_EQ(Std(semi->Player1Line(nullptr, 0, day, true)), "Centre - Park");
  FEvent->EventType = 2;
  EXPECT_EQ(Std(semi->Player2Line(nullptr, 0, day, true)), "Centre -  Park");
  EXPECT_EQ(Std(semi->Player1Line(nullptr, 0, day, true)), "");
  T.ShowCourtInDraws = false;
  EXPECT_EQ(Std(semi->Player2Line(nullptr, 0, day, true)), " Park");
  semi->SetWinner(1);
  EXPECT_EQ(Std(semi->Player2Line(nullptr, 0, day, true)), "Bye");
}

TEST_F(MatchLinesTest, OrderOfPlayLinesInSinglesAndDoubles) {
  T.OOPExtra = 1;
  TDraw* singles = Draw(false);
  TMatch* match = singles->MatchByPlanning(2001);
  Seed(match->Entry1(), 1);
  Seed(match->Entry2(), 4);
  match->SetWinner(2);
  struct {
    int item;
    int form;
    const char* text;
    bool bold;
  } singlesLines[] = {{1, 0, "Anna Berg (SWE) [1]", false},
                      {2, 0, "", false},
                      {3, 0, "Bo Dahl (NOR) [4]", true},
                      {4, 0, "", true},  // the line's side won, also without a player
                      {1, 1, "AB", false},
                      {3, 1, "BD", true}};
  for (const auto& l : singlesLines) {
    bool bold = !l.bold, possible = true;
    EXPECT_EQ(Std(match->OOPLine(l.item, bold, possible, l.form)), l.text) << l.item;
    EXPECT_EQ(bold, l.bold) << l.item;
    EXPECT_FALSE(possible);
  }
  match->ReverseHomeAway = true;  // the home lines show side 2
  bool bold = false, possible = false;
  EXPECT_EQ(Std(match->OOPLine(1, bold, possible, 0)), "Bo Dahl (NOR) [4]");
  EXPECT_TRUE(bold);

  TDraw* doubles = Draw(true);
  TMatch* pair = doubles->MatchByPlanning(2001);
  Seed(pair->Entry1(), 3);
  Seed(pair->Entry2(), 5);
  T.OOPExtra = 2;
  const char* pairLines[] = {"Ed Gran (M-Gran) [3]", "Anna Berg (M-Berg) /", "Bo Dahl (M-Dahl) [5] /",
                             "Fay Holm (M-Holm)"};
  for (int item = 1; item <= 4; ++item)
    EXPECT_EQ(Std(pair->OOPLine(item, bold, possible, 0)), pairLines[item - 1]) << item;
  const char* pairInitials[] = {"EG", "AB /", "BD /", "FH"};
  for (int item = 1; item <= 4; ++item)
    EXPECT_EQ(Std(pair->OOPLine(item, bold, possible, 1)), pairInitials[item - 1]) << item;
  T.OOPExtra = 3;  // no club: nothing
  EXPECT_EQ(Std(pair->OOPLine(4, bold, possible, 0)), "Fay Holm");
}

TEST_F(MatchLinesTest, OrderOfPlayLinesOfSidesStillToBeDecided) {
  TDraw* draw = Draw(false, 1, 8);
  TMatch* semi = draw->MatchByPlanning(2001);
  struct {
    int item;
    const char* text;
  } lines[] = {{1, "or B. Dahl"}, {2, "A. Berg"}, {3, "C. Eck"}, {4, "or D. Falk"}};
  // In the first name format names put the initial first.
  T.PlayerNameFormat = 1;
  for (const auto& l : lines) {
    bool bold = true, possible = false;
    EXPECT_EQ(Std(semi->OOPLine(l.item, bold, possible, 0)), l.text) << l.item;
    EXPECT_TRUE(possible);
    EXPECT_FALSE(bold);
  }
}

TEST_F(MatchLinesTest, PressSentences) {
  TDraw* singles = Draw(false);
  TMatch* match = singles->MatchByPlanning(2001);
  Seed(match->Entry2(), 2);
  match->SetScores(1, 1, 4), match->SetScores(1, 2, 6);
  match->SetScores(2, 1, 3), match->SetScores(2, 2, 6);
  const std::string score = Std(match->Score()), reverse = Std(match->ReverseScore());
  EXPECT_EQ(Std(match->AsPress(0, 7)),
            "Anna Berg, SWE, def. Bo Dahl (2), NOR, " + score + ".");  // no winner yet
  match->SetWinner(2);
  EXPECT_EQ(Std(match->AsPress(2, 6)), "Dahl (2), North, def. Berg, North, " + reverse + ".");
  EXPECT_EQ(Std(match->AsPress(1, 99)), "Dahl, B (2), , def. Berg, A, , " + reverse + ".");
  EXPECT_EQ(Std(match->AsPress(5, 7)), " (2), NOR, def. , SWE, " + reverse + ".");

  TDraw* doubles = Draw(true);
  TMatch* pair = doubles->MatchByPlanning(2001);
  pair->SetWinner(1);
  EXPECT_EQ(Std(pair->AsPress(2, 7)),
            "Berg and Gran, SWE, def. Dahl and Holm, NOR, " + Std(pair->Score()) + ".");
  pair->Entry1()->Player2()->Country = Country("DEN");
  EXPECT_EQ(Std(pair->AsPress(2, 7)).substr(0, 27), "Berg, SWE, and Gran, DEN, d");
  pair->Source2()->SetEntry(nullptr);
  EXPECT_EQ(Std(pair->AsPress(2, 7)), "Berg, SWE, and Gran, DEN, def.  and , , " + Std(pair->Score()) + ".");
}

TEST_F(MatchLinesTest, TeamPressLogLineAndCsv) {
  TDraw* draw = Draw(true);
  TMatch* match = draw->MatchByPlanning(2001);
  match->SetID(42);
  Seed(match->Entry1(), 1);
  match->SetWinner(1);
  EXPECT_EQ(Std(match->AsTeamPress()), Std(match->Team1(false, false, true)) + " - " +
                                           Std(match->Team2(false, false, true)) + " " + Std(match->Score()));
  EXPECT_NE(match->AsTeamPress().indexOf(QStringLiteral("[1]")), -1);
  EXPECT_EQ(Std(match->LogInfo()), "Match[ID:42] Singles Anna Berg/Ed Gran-Bo Dahl/Fay Holm [Score:" +
                                       Std(match->Score()) + "][Winner:1]");
  match->Entry2()->SetPlayer2(nullptr);
  EXPECT_NE(match->LogInfo().indexOf(QStringLiteral("-Bo Dahl [Score")), -1);
  EXPECT_TRUE(match->AsCSV().isEmpty());
}

TEST_F(MatchLinesTest, PlayTimeAsString) {
  struct TOrderOfPlayServices : TModelServices {
    bool LastScheduledOrderOfPlayItem(const TMatch*, int32_t& number, QString& court) override {
      number = 7;
      court = QStringLiteral("Centre");
      return true;
    }
  } services;
  TDraw* draw = Draw(false);
  TMatch* match = draw->MatchByPlanning(2001);
  const TDateTime time = EncodeDate(2026, 6, 10) + EncodeTime(14, 30, 0, 0);
  match->SetPlayTime(time);
  T.SetServices(&services);
  EXPECT_EQ(match->PlayTimeAsString(), FormatDateTimeDisplay(time));  // no order-of-play cells
  TOrderOfPlayItem* cell = T.OrderOfPlayItems().Add();
  match->OrderOfPlayItems().Add(cell);
  EXPECT_EQ(match->PlayTimeAsString(), FormatDateTimeDisplay(time) + QStringLiteral(" #7"));
  match->OrderOfPlayItems().Clear();
  T.SetServices(nullptr);
}

TEST_F(MatchLinesTest, DebugInfoGoesToTheNotifier) {
  TRecordingNotifier notifier;
  T.Context().SetNotifier(&notifier);
  TDraw* draw = Draw(false);
  TMatch* semi = draw->MatchByPlanning(2001);
  semi->SetID(5);
  semi->ShowDebugInfo();
  ASSERT_EQ(notifier.Messages.size(), 1);
  const QStringList lines = notifier.Messages[0].split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines.first(), QStringLiteral("ID: 5"));
  EXPECT_TRUE(lines.contains(QStringLiteral("MatchDrawType : MAIN")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Source1: 3001")));
  EXPECT_TRUE(lines.contains(QStringLiteral("LoserTo: 0")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Playable : True")));
  EXPECT_TRUE(lines.contains(QStringLiteral("ReverseMatch : -")));
  EXPECT_TRUE(lines.contains(QStringLiteral("ReverseHomeAway : NO")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Entry : -")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Court : ")));
  EXPECT_TRUE(lines.last().startsWith(QStringLiteral("CODE: ")));
  T.Context().SetNotifier(nullptr);
}
