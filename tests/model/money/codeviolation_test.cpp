#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/officiating.h"
#include "tests/support/fakes.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {
// A player with one singles entry; `mainStatus` above 0 puts the entry into the main draw
// with that status, `acceptType` is the entry's accept type.
struct TOffenceFixture {
  TScopedProgramContext Scope;
  TTournament T;
  TPlayer* Player = nullptr;
  TCodeViolation* Violation = nullptr;

  TOffenceFixture(int edition, int32_t prizeMoney, int32_t acceptType, int32_t mainStatus) {
    Scope->Edition = edition;
    TTournamentBuilder b(T);
    TEvent* event = b.Event("MS");
    TEntry* entry = b.Entry(event);
    Player = T.Players().Add();
    Player->Gender = 1;
    entry->SetPlayer1(Player);
    entry->AcceptType = acceptType;
    if (mainStatus > 0) {
      TStageEntry* stageEntry = T.StageEntries().Add();
      stageEntry->SetStage(b.Stage(event, stageMainDraw));
      stageEntry->SetEntry(entry);
      stageEntry->Status = mainStatus;
    }
    T.MensInformation = T.TournamentInformations().Add();
    T.MensInformation->SetPrizeMoney(prizeMoney);
    Violation = T.CodeViolations().Add();
    Violation->OffenceType = 1;
    Violation->SetPlayer(Player);
  }

  int32_t Code(int32_t entryOffence, int32_t previous = 0) {
    Violation->EntryOffence = entryOffence;
    Violation->Code = previous;
    Violation->CalculateOffence();
    return Violation->Code;
  }
};

struct TOffenceCase {
  int Edition;
  int32_t PrizeMoney, AcceptType, MainStatus, EntryOffence, Expected;
};
}  // namespace

TEST(CodeViolation, CalculateOffenceTable) {
  const TOffenceCase cases[] = {
      // no-show of a player accepted directly into the main draw
      {1, 25000, 1, 0, 4, 109},
      {1, 60000, 1, 0, 4, 110},
      {2, 25000, 1, 0, 4, 25},
      {2, 60000, 1, 0, 4, 25},
      // the general edition never places a player in the main draw
      {0, 25000, 1, 0, 4, 103},
      {0, 60000, 1, 0, 4, 104},
      // late withdrawal after the singles draw, in the main draw by status 22
      {1, 100000, 0, 22, 3, 108},
      {6, 100000, 0, 22, 3, 123},
      {1, 59999, 0, 22, 3, 107},
      {1, 59999, 0, 2, 3, 111},  // a status outside the main draw
      {1, 60000, 0, 0, 1, 102},
      {2, 10000, 0, 0, 1, 121},
      {2, 10000, 0, 0, 2, 35},
      {5, 10000, 0, 0, 5, 133},
      {6, 10000, 0, 0, 5, 134},
      {1, 10000, 0, 0, 5, 131},
      {1, 10000, 0, 0, 6, 45},
      {1, 60000, 0, 0, 7, 136},
  };
  for (const TOffenceCase& c : cases) {
    TOffenceFixture f(c.Edition, c.PrizeMoney, c.AcceptType, c.MainStatus);
    EXPECT_EQ(f.Code(c.EntryOffence), c.Expected)
        << "edition " << c.Edition << " prize " << c.PrizeMoney << " offence " << c.EntryOffence;
  }
}

TEST(CodeViolation, CalculateOffenceLeavesOtherViolationsAlone) {
  TOffenceFixture f(1, 25000, 1, 0);
  f.T.SetOrganization(17);
  EXPECT_EQ(f.Code(4, 77), 77);  // organization 17 knows only its own kinds
  EXPECT_EQ(f.Code(52), 152);
  f.T.SetOrganization(0);
  f.Violation->OffenceType = 0;
  EXPECT_EQ(f.Code(4, 5), 5);
  f.Violation->OffenceType = 1;
  f.Violation->SetPlayer(nullptr);
  EXPECT_EQ(f.Code(4, 6), 6);
}

TEST(CodeViolation, AutoAppealAndReportSection) {
  TScopedProgramContext scope;
  TTournament t;
  TCodeViolation* v = t.CodeViolations().Add();
  const struct {
    int32_t Code, Reason;
    bool Expected;
  } appeals[] = {{105, 4, false}, {105, 5, true}, {131, 3, true}, {131, 2, false}, {103, 3, false}};
  for (const auto& a : appeals) {
    v->Code = a.Code;
    v->Reason = a.Reason;
    EXPECT_EQ(v->AutoAppeal(), a.Expected) << a.Code << "/" << a.Reason;
  }
  EXPECT_EQ(v->QORReportSection(), QStringLiteral("A"));  // not an entry offence
  v->OffenceType = 1;
  const struct {
    int32_t Kind;
    const char* Section;
  } sections[] = {{1, "B"}, {2, "A"}, {3, "C"}, {4, "D"}, {6, "D"}, {5, "E"}, {7, "E"}};
  for (const auto& s : sections) {
    v->EntryOffence = s.Kind;
    EXPECT_EQ(v->QORReportSection(), QString::fromLatin1(s.Section)) << s.Kind;
  }
  scope->Edition = 8;
  v->EntryOffence = 2;
  EXPECT_EQ(v->QORReportSection(), QStringLiteral("B"));
}

TEST(CodeViolation, CreationDateIsTodayAndSettersMoveTheViolation) {
  TScopedProgramContext scope;
  TFakeClock clock(EncodeDate(2024, 6, 1) + 0.6);
  scope->Clock = &clock;
  TTournament t;
  TTournamentBuilder b(t);
  TDraw* draw = b.KnockOut(b.Event(), 2);
  TMatch* match = draw->Matches().First();
  TSubMatch* rubber = t.SubMatches().Add();
  TPlayer* player = t.Players().Add();
  TCodeViolation* v = t.CodeViolations().Add();
  EXPECT_DOUBLE_EQ(v->Date, EncodeDate(2024, 6, 1));
  EXPECT_EQ(v->OffenceType, 0);
  v->SetMatch(match);
  v->SetSubMatch(rubber);
  v->SetPlayer(player);
  v->Fine = Currency::FromInt(50);
  EXPECT_EQ(player->CodeViolations().TotalFines(), Currency::FromInt(50));
  EXPECT_EQ(TCodeViolationList().TotalFines(), Currency());
  rubber->Delete();  // a rubber takes its violations with it
  EXPECT_EQ(t.CodeViolations().Count(), 0);
  EXPECT_TRUE(match->CodeViolations().IsEmpty());
  EXPECT_TRUE(player->CodeViolations().IsEmpty());
}

TEST(CodeViolation, FindEntryOffenceAndForgottenReferences) {
  TScopedProgramContext scope;
  TTournament t;
  TPlayer* player = t.Players().Add();
  TEvent* event = t.Events().Add();
  TOfficial* official = t.Officials().Add();
  TCodeViolation* onCourt = t.CodeViolations().Add();
  TCodeViolation* offence = t.CodeViolations().Add();
  for (TCodeViolation* v : {onCourt, offence}) {
    v->SetPlayer(player);
    v->Event = event;
    v->Official = official;
  }
  offence->OffenceType = 1;
  EXPECT_EQ(player->CodeViolations().FindEntryOffence(player, event), offence);
  EXPECT_EQ(player->CodeViolations().FindEntryOffence(player, nullptr), nullptr);
  official->Delete();
  event->Delete();
  EXPECT_EQ(offence->Event, nullptr);
  EXPECT_EQ(onCourt->Official, nullptr);
}

TEST(CodeViolation, SortsByTheirKeys) {
  TScopedProgramContext scope;
  TTournament t;
  TPlayer* berg = t.Players().Add();
  berg->LastName = QStringLiteral("berg");
  TPlayer* smit = t.Players().Add();
  smit->LastName = QStringLiteral("Smit");
  const TDateTime day = EncodeDate(2024, 6, 1);
  TCodeViolationList list;
  const auto add = [&](TPlayer* player, TDateTime date, int32_t sortOrder, int32_t entryOffence) {
    TCodeViolation* v = t.CodeViolations().Add();
    v->SetPlayer(player);
    v->Date = date;
    v->SortOrder = sortOrder;
    v->OffenceType = entryOffence ? 1 : 0;
    v->EntryOffence = entryOffence;
    list.Add(v);
    return v;
  };
  TCodeViolation* smitLate = add(smit, day + 0.9, 1, 3);   // section C
  TCodeViolation* bergEarly = add(berg, day + 0.1, 2, 3);  // section C, same day
  TCodeViolation* bergFirst = add(berg, day + 2, 1, 1);    // section B, later day

  list.Sort();
  EXPECT_EQ(list[0], bergFirst);  // berg before Smit, then SortOrder
  EXPECT_EQ(list[1], bergEarly);
  EXPECT_EQ(list[2], smitLate);

  list.SortQOR();
  EXPECT_EQ(list[0], bergFirst);
  // Same section and day: the time does not count, the name decides.
  EXPECT_EQ(list[1], bergEarly);
  EXPECT_EQ(list[2], smitLate);
  bergEarly->SetPlayer(nullptr);
  bergEarly->SetPlayer(smit);
  bergEarly->SortOrder = 2;
  list.SortQOR();
  EXPECT_EQ(list[1], smitLate);  // equal to the day and name: SortOrder 1 before 2
  EXPECT_EQ(list[2], bergEarly);
}

// The full code of an entry offence follows the player's acceptance at the time it is asked
// for, not the code stored when the offence was recorded.
TEST(CodeViolation, FullCodeRecalculatesTheOffenceFirst) {
  const struct {
    int Edition;
    int32_t AcceptTypeAfter;
    int32_t Code;
    const char* FullCode;
  } cases[] = {
      {edRERUD, 1, 107, "WM12S"},   // accepted directly since: now a main-draw offence
      {edRERUD, 0, 111, "WQ12S"},   // unchanged
      {edDEZURA, 1, 122, "LWQSD"},  // the juniors' code does not depend on the draw
  };
  for (const auto& c : cases) {
    TOffenceFixture f(c.Edition, 25000, 0, 0);
    f.Code(3);
    f.Player->Entries()[0]->AcceptType = c.AcceptTypeAfter;
    f.Violation->Code = 111;  // as recorded before the change
    EXPECT_EQ(CodeViolationFullCode(*f.Violation).toStdString(), c.FullCode)
        << c.Edition << c.AcceptTypeAfter;
    EXPECT_EQ(f.Violation->Code, c.Code);
  }
}
