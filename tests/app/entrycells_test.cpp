#include "app/roster/entrycells.h"
#include "foundation/programcontext.h"
#include "model/information/onlineentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/fakes.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

constexpr TDateTime kDrawStart = 45000;

class EntryCells : public ::testing::Test {
 protected:
  void SetUp() override {
    FContext->Clock = &Clock;
    Event = B.Event("MS");
    Main = B.Stage(Event, 1);
    T.MensInformation = T.TournamentInformations().Add();
    T.MensInformation->QualDrawStart = kDrawStart;
    T.WomensInformation = T.TournamentInformations().Add();
    T.WomensInformation->MainDrawStart = kDrawStart;
  }
  TPlayer* Person(int32_t gender, int32_t age) {
    TPlayer* player = B.Person("P", gender);
    player->DateOfBirth = kDrawStart - age * 365.25 - 40;
    return player;
  }
  TEntry* Row(TPlayer* p1, TPlayer* p2 = nullptr, int32_t status = 0) {
    TEntry* entry = B.Entry(Event);
    entry->SetPlayer1(p1);
    entry->SetPlayer2(p2);
    Stage = entry->AddToStage(Main);
    Stage->Status = status;
    return entry;
  }
  TEntryCell Cell(const TEntry* entry, int32_t column, int32_t player = 1) {
    const TEntryCellContext context{Program().Edition, 0, Event, Main, Stage, 0, 62};
    return EntryCellContent(*entry, column, player, context);
  }
  // "amber line", "red cell" or "none".
  static QString MarkOf(const TEntryCell& cell) {
    if (!cell.Mark.isValid())
      return QStringLiteral("none");
    const QString colour = cell.Mark == entrymarks::Amber ? "amber" : cell.Mark == entrymarks::Red ? "red" : "blue";
    return colour + (cell.MarkOnCell ? " cell" : " line");
  }

  TScopedProgramContext FContext;
  TFakeClock Clock{kDrawStart};
  TTournament T;
  TTournamentBuilder B{T};
  TEvent* Event = nullptr;
  TStage* Main = nullptr;
  TStageEntry* Stage = nullptr;
};

TEST_F(EntryCells, DateOfBirthMarksByEditionAgeAndGender) {
  struct TCase {
    const char* Name;
    int Edition;
    int32_t EventGender, Gender, Age;
    bool AgeFlag;
    int32_t Handled;
    int32_t Player;
    const char* Expected;
  };
  const TCase cases[] = {
      {"professional boy of 13", edRERUD, 1, 1, 13, false, 0, 1, "red line"},
      {"professional boy of 15", edRERUD, 1, 1, 15, true, 0, 1, "none"},
      {"professional girl of 15 with the age flag", edRERUD, 2, 2, 15, true, 0, 1, "amber line"},
      {"professional girl of 15, flag handled", edRERUD, 2, 2, 15, true, 1024, 1, "none"},
      {"professional girl of 15 without flag", edRERUD, 2, 2, 15, false, 0, 1, "none"},
      {"professional girl of 12", edRERUD, 2, 2, 12, false, 0, 1, "red line"},
      {"juniors player 1 of 12", edDEZURA, 1, 1, 12, false, 0, 1, "red line"},
      {"juniors player 2 of 12 has no mark", edDEZURA, 1, 1, 12, false, 0, 2, "none"},
      {"juniors player of 13", edDEZURA, 1, 1, 13, false, 0, 1, "none"},
      {"wheelchair boys' event, player 2 of 19", edZIVOVA, 4, 1, 19, false, 0, 2, "red line"},
      {"wheelchair men's event, 19", edZIVOVA, 1, 1, 19, false, 0, 1, "none"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FContext->Edition = c.Edition;
    Event->Gender = c.EventGender;
    Event->EventType = c.Player == 2 ? 2 : 1;
    TPlayer* player = Person(c.Gender, c.Age);
    player->AgeFlag = c.AgeFlag;
    player->QORFlagsHandled = c.Handled;
    TEntry* entry = c.Player == 2 ? Row(Person(c.Gender, c.Age), player) : Row(player);
    EXPECT_EQ(MarkOf(Cell(entry, 14, c.Player)), QString::fromLatin1(c.Expected));
  }
}

TEST_F(EntryCells, ProfessionalDrawStatusMarks) {
  FContext->Edition = edRERUD;
  struct TCase {
    const char* Name;
    int32_t Column, Status, SignedIn;
    bool WildCardUsed;
    int32_t QChip;
    const char* Expected;
  };
  const TCase cases[] = {
      {"main wild card beyond allowance", 207, 1, 0, true, 0, "red cell"},
      {"main wild card first time", 207, 1, 0, false, 0, "none"},
      {"qualifying acceptance not signed in", 208, 5, 0, false, 0, "red cell"},
      {"qualifying acceptance, Pres/SE/Q", 208, 5, 8, false, 0, "amber cell"},
      {"qualifying wild card, phone sign-in", 208, 1, 10, false, 0, "blue cell"},
      {"qualifying wild card, Pres Elig: red wins", 208, 1, 2, false, 0, "red cell"},
      {"alternate with a qualifying chip", 208, 25, 0, false, 4, "blue cell"},
      {"alternate not signed in", 208, 25, 0, false, 0, "red cell"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPlayer* player = Person(1, 25);
    player->WCSinglesMain = c.WildCardUsed ? 1 : 0;
    TEntry* entry = Row(player, nullptr, c.Status);
    entry->SignedIn = c.SignedIn;
    entry->QChip = c.QChip;
    EXPECT_EQ(MarkOf(Cell(entry, c.Column)), QString::fromLatin1(c.Expected));
  }
  FContext->Edition = edDEZURA;
  TPlayer* player = Person(1, 25);
  player->WCSinglesMain = 1;
  EXPECT_EQ(MarkOf(Cell(Row(player, nullptr, 1), 207)), QStringLiteral("none"));
}

TEST_F(EntryCells, IconsTextsAndEntryValuesOnceAPair) {
  Event->EventType = 2;
  TPlayer* p1 = Person(1, 30);
  p1->Memo = QStringLiteral("  note  ");
  TPlayer* p2 = Person(1, 30);
  TEntry* entry = Row(p1, p2);
  Stage->Seed1 = 3;
  EXPECT_EQ(Cell(entry, 3).Icon, 104);
  EXPECT_EQ(Cell(entry, 3, 2).Icon, -1);
  EXPECT_TRUE(Cell(entry, 3).Text.isEmpty());
  EXPECT_EQ(Cell(entry, 1).Text, QStringLiteral("1"));
  EXPECT_EQ(Cell(entry, 2).Icon, 62);
  EXPECT_TRUE(Cell(entry, 202, 2).Text.isEmpty());
  EXPECT_EQ(EntryCellTip(*entry, 3, p1), QStringLiteral("note"));
  EXPECT_TRUE(EntryCellTip(*entry, 3, nullptr).isEmpty());
  EXPECT_EQ(PlayerAtRowOffset(true, 16), 1);
  EXPECT_EQ(PlayerAtRowOffset(true, 17), 2);
  EXPECT_EQ(PlayerAtRowOffset(false, 25), 1);
}

TEST_F(EntryCells, PartnerLineNamesTheOnlinePartnerFirst) {
  Event->EventType = 2;
  TPlayer* p1 = Person(1, 30);
  TEntry* entry = Row(p1);
  EXPECT_TRUE(PartnerLineText(*entry).isEmpty());
  entry->PartnerWanted = true;
  EXPECT_EQ(PartnerLineText(*entry), QStringLiteral("<Partner Wanted>"));
  entry->OnlinePartner = QStringLiteral("Own");
  EXPECT_EQ(PartnerLineText(*entry), QStringLiteral("(Own)"));
  TOnlineEntry* online = T.OnlineEntries().Add();
  online->SetPlayer(p1);
  online->SetEvent(Event);
  online->Partner = QStringLiteral("Online");
  EXPECT_EQ(PartnerLineText(*entry), QStringLiteral("(Online)"));
}

}  // namespace
