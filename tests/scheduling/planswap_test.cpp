#include "scheduling/planengine.h"

#include "tests/scheduling/planenginefixture.h"

#include <gtest/gtest.h>
#include <map>

namespace {
using F = TPlanEngineFixture;

// Everything of a match that planning may touch, to compare before and after.
struct TScheduleState {
  TDateTime PlayTime, PrevPlayTime;
  TCourt* Court;
  TLocation* Location;
  bool Modified;
  int32_t CourtIndex, LocationIndex;
  bool operator==(const TScheduleState&) const = default;
};

TScheduleState StateOf(const TMatch* match) {
  TCourt* court = match->Court();
  TLocation* location = match->Location();
  return {match->PlayTime(),
          match->PrevPlayTime,
          court,
          location,
          match->Modified(),
          court ? court->Matches().IndexOf(match) : -1,
          location ? location->Matches().IndexOf(match) : -1};
}

// Planned 3001 (Last1, Last2) kept at day 1 09:00; the other first-round matches and a
// second event's matches of other players are scheduled around it on courts.
struct TSwapCase : F {
  TSwapCase() {
    park = b.Location();
    for (int32_t c = 0; c < 3; ++c)
      courts.push_back(b.Court(park));
    // Courts hold other matches first, so a candidate is not the last of its court's list.
    TDraw* other = KnockOut(b.Event("WS"), 11);
    Schedule(other->MatchByPlanning(3004), Slot(2, 7), 0);
    Schedule(At(3001), Slot(0, 0), 0);
    Schedule(At(3002), Slot(0, 2), 1);                      // free to take 09:00
    Schedule(At(3003), Slot(1, 1), 1);                      // Last5 cannot play at 09:00: moves elsewhere
    Schedule(At(3004), Slot(1, 3), 2);                      // Last7 can play nowhere else
    Schedule(other->MatchByPlanning(3001), Slot(0, 0), 2);  // at P's kept time
    Schedule(other->MatchByPlanning(3002), Slot(1, 6), 0);
    Block(t, Player(5)->Availability(), Day1(), Hm(9, 0), Hm(9, 30));
    for (int32_t d = 0; d < 3; ++d)
      Block(t, Player(7)->Availability(), Day1() + d, Hm(0, 0), Hm(23, 45));
    for (TMatch* match : t.Matches())
      match->SetModified(false);
    for (TDraw* d : t.Draws())
      d->InitPrintModified(false);
    t.ClassifyAllMatches();
  }
  void Schedule(TMatch* match, TDateTime when, int32_t court) {
    match->SetPlayTime(when + 1);  // leaves a previous time to keep
    match->SetPlayTime(when);
    match->SetCourt(courts[court]);
    match->SetLocation(park);
  }
  std::unique_ptr<TPlanEngine> Search(bool useSwaps = true) {
    auto engine = std::make_unique<TPlanEngine>();
    engine->SetTournament(&t);
    engine->SetMatch(At(3001));
    engine->UseSwapMatches = useSwaps;
    engine->BackupPlanning();
    engine->GotoFirstAvailableTime();
    return engine;
  }
  // The candidates listed in the cell: (match, type, time).
  static std::vector<const TSwapMatch*> Listed(const TPlanEngine& engine, int32_t day, int32_t slot) {
    std::vector<const TSwapMatch*> result;
    for (const auto& swap : engine.SwapDays[day]->SwapTimes[slot]->SwapMatches)
      result.push_back(swap.get());
    return result;
  }
  static int32_t CountListed(const TPlanEngine& engine) {
    int32_t count = 0;
    for (const auto& day : engine.SwapDays)
      for (const auto& time : day->SwapTimes)
        count += static_cast<int32_t>(time->SwapMatches.size());
    return count;
  }

  TLocation* park = nullptr;
  std::vector<TCourt*> courts;
};
}  // namespace

TEST(PlanSwap, CandidatesSwapShiftOrNothing) {
  TSwapCase f;
  auto engine = f.Search();
  ASSERT_EQ(engine->SwapDays.size(), 3u);
  ASSERT_EQ(engine->SwapDays[0]->SwapTimes.size(), 8u);

  const auto swap = TSwapCase::Listed(*engine, 0, 2);
  ASSERT_EQ(swap.size(), 1u);
  EXPECT_EQ(swap[0]->Match, f.At(3002));
  EXPECT_EQ(swap[0]->SwapType, smSwap);
  EXPECT_EQ(swap[0]->PlayTime, f.Slot(0, 0));

  const auto shift = TSwapCase::Listed(*engine, 1, 1);
  ASSERT_EQ(shift.size(), 1u);
  EXPECT_EQ(shift[0]->Match, f.At(3003));
  EXPECT_EQ(shift[0]->SwapType, smShift);
  // 09:30 on day 1 is its first free cell: Last5 is away at 09:00 and its own cell is kept out.
  EXPECT_EQ(shift[0]->PlayTime, f.Slot(0, 1));

  EXPECT_TRUE(TSwapCase::Listed(*engine, 1, 3).empty()) << "Last7 can play nowhere";
  EXPECT_TRUE(TSwapCase::Listed(*engine, 0, 0).empty()) << "at the kept time";
  // The second event's 3002 (Last3, Last4) also moves to 09:00.
  const auto second = TSwapCase::Listed(*engine, 1, 6);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0]->SwapType, smSwap);
  const auto last = TSwapCase::Listed(*engine, 2, 7);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0]->SwapType, smSwap);
  EXPECT_EQ(TSwapCase::CountListed(*engine), 4);
  engine->RestorePlanning();
}

TEST(PlanSwap, EveryCandidateComesBackAsItWas) {
  TSwapCase f;
  std::map<const TMatch*, TScheduleState> before;
  for (const TMatch* match : f.t.Matches())
    before.emplace(match, StateOf(match));
  auto engine = f.Search();
  EXPECT_GT(TSwapCase::CountListed(*engine), 0);
  // The planned match stays out of its slot until the dialog gives it back, as Cancel does.
  EXPECT_EQ(f.At(3001)->PlayTime(), 0);
  engine->RestorePlanning();
  for (const TMatch* match : f.t.Matches())
    EXPECT_EQ(StateOf(match), before.at(match))
        << match->Draw()->Event()->Name.toStdString() << ' ' << match->Planning();
  for (const TDraw* draw : f.t.Draws())
    EXPECT_FALSE(draw->PrintModified()) << "no draw is left marked for printing";
}

TEST(PlanSwap, NothingListed) {
  struct Row {
    const char* name;
    bool useSwaps;
    TDateTime clock;
  };
  const Row rows[] = {
      {"swap candidates not used", false, 0},
      {"every scheduled match in the past", true, F::Day1() + 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TSwapCase f;
    if (row.clock != 0)
      f.clock.Set(row.clock);
    auto engine = f.Search(row.useSwaps);
    EXPECT_EQ(TSwapCase::CountListed(*engine), 0);
    engine->RestorePlanning();
  }
  F empty;
  auto engine = std::make_unique<TPlanEngine>();
  engine->SetTournament(&empty.t);
  engine->SetMatch(empty.At(3001));
  engine->UseSwapMatches = true;
  engine->GotoFirstAvailableTime();
  EXPECT_EQ(TSwapCase::CountListed(*engine), 0) << "nothing scheduled";
}

// A candidate is listed only where the planned match itself may go.
TEST(PlanSwap, CandidatesWhereThePlannedMatchMayGo) {
  struct Row {
    const char* name;
    void (*arrange)(TSwapCase&);
    bool mid, late;  // MS 3002 at day 1 10:00, WS 3002 at day 2 12:00 listed
  };
  const Row rows[] = {
      {"no bound", [](TSwapCase&) {}, true, true},
      {"draw start 10:00: only after it", [](TSwapCase& f) { f.draw->StartDate = F::Day1() + Hm(10, 0); },
       false, true},
      {"a player of the planned match away at 12:00 on day 2",
       [](TSwapCase& f) { Block(f.t, f.Player(1)->Availability(), F::Day1() + 1, Hm(12, 0), Hm(12, 30)); },
       true, false},
      {"the planned match's next round at 11:00 on day 1: only before it",
       [](TSwapCase& f) { f.At(2001)->SetPlayTime(f.Slot(0, 4)); }, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TSwapCase f;
    row.arrange(f);
    auto engine = f.Search();
    EXPECT_EQ(!TSwapCase::Listed(*engine, 0, 2).empty(), row.mid);
    EXPECT_EQ(!TSwapCase::Listed(*engine, 1, 6).empty(), row.late);
    engine->RestorePlanning();
  }
}

TEST(PlanSwap, BackupAndRestoreAreExact) {
  TSwapCase f;
  TMatch* match = f.At(3002);
  const TScheduleState kept = StateOf(match);
  TPlanEngine engine;
  engine.SetTournament(&f.t);
  engine.SetMatch(match);
  engine.BackupPlanning();
  EXPECT_EQ(match->PlayTime(), 0);
  EXPECT_EQ(match->Court(), nullptr);
  EXPECT_EQ(match->Location(), nullptr);
  EXPECT_EQ(engine.orgPlayTime, kept.PlayTime);
  EXPECT_EQ(engine.orgCourt, kept.Court);
  engine.RestorePlanning();
  EXPECT_EQ(StateOf(match), kept);
  EXPECT_FALSE(match->Draw()->PrintModified());
}

TEST(PlanInfo, FindTakesTheFirstOfDuplicates) {
  TPlanInfoList list;
  TPlayer* someone = reinterpret_cast<TPlayer*>(0x10);
  const TDateTime day = EncodeDate(2026, 6, 1);
  TPlanInfo* first = list.AddPlanInfo(someone, day, 1, QStringLiteral("a"));
  list.AddPlanInfo(someone, day + Hm(10, 0), 1, QStringLiteral("b"));
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.FindPlanInfo(someone, day + Hm(18, 0), 1), first) << "the date part decides";
  EXPECT_EQ(list.FindPlanInfo(someone, day, 2), nullptr);
  EXPECT_EQ(list.FindPlanInfo(someone, day + 1, 1), nullptr);
}

TEST(PlanInfo, PeriodTexts) {
  const std::pair<int32_t, const char*> rows[] = {
      {0, "Per day"},       {1, "Per 2 days"},    {2, "Per 3 days"}, {101, "Per week"}, {102, "Per 2 weeks"},
      {103, "Per 3 weeks"}, {104, "Per 4 weeks"}, {3, ""},           {-1, ""}};
  for (const auto& [code, text] : rows)
    EXPECT_EQ(PlanPeriodToText(code), QString::fromUtf8(text)) << code;
}
