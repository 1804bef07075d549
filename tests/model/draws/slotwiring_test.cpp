#include "model/draws/slotwiring.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {
// A knock-out of four lines as stored: lines 3001-3004, semi-finals 2001-2002, final 1001.
std::vector<TSlotWiring> FourLines() {
  return {
      {3001, 0, 0, 2001, 0},    {3002, 0, 0, 2001, 0},       {3003, 0, 0, 2002, 0},
      {3004, 0, 0, 2002, 0},    {2001, 3001, 3002, 1001, 0}, {2002, 3003, 3004, 1001, 0},
      {1001, 2001, 2002, 0, 0},
  };
}

TSlotWiring& At(std::vector<TSlotWiring>& wiring, int32_t planning) {
  for (TSlotWiring& slot : wiring)
    if (slot.Planning == planning)
      return slot;
  throw std::out_of_range("no slot");
}

TEST(SlotWiring, LoopsAndOverlongChainsAreFound) {
  struct TCase {
    const char* Name;
    std::function<void(std::vector<TSlotWiring>&)> Damage;
    TWiringFault Expected;
  } cases[] = {
      {"as laid out", [](auto&) {}, TWiringFault::None},
      {"first source is the slot itself", [](auto& s) { At(s, 2001).Source1 = 2001; }, TWiringFault::Loop},
      {"second source is the slot itself", [](auto& s) { At(s, 2001).Source2 = 2001; }, TWiringFault::Loop},
      {"winner goes to the slot itself", [](auto& s) { At(s, 1001).WinnerTo = 1001; }, TWiringFault::Loop},
      {"loser goes to the slot itself", [](auto& s) { At(s, 3002).LoserTo = 3002; }, TWiringFault::Loop},
      {"two matches feed each other", [](auto& s) { At(s, 3001).Source1 = 2001; }, TWiringFault::Loop},
      {"final's winner goes back to a semi-final", [](auto& s) { At(s, 1001).WinnerTo = 2002; },
       TWiringFault::Loop},
      {"three matches in a ring",
       [](auto& s) {
         At(s, 3001).Source1 = 1001;
         At(s, 3001).Source2 = 3004;
       },
       TWiringFault::Loop},
      {"a loser sent to an earlier round", [](auto& s) { At(s, 2002).LoserTo = 3003; }, TWiringFault::Loop},
      {"reference to a slot the draw lacks loads as none", [](auto& s) { At(s, 2001).WinnerTo = 9001; },
       TWiringFault::None},
      {"a later slot of the same number takes over the wiring",
       [](auto& s) {
         s.push_back({2001, 3001, 3002, 2001, 0});
       },
       TWiringFault::Loop},
      {"an earlier duplicate's loop is overruled",
       [](auto& s) {
         s.insert(s.begin(), {2001, 2001, 3002, 1001, 0});
       },
       TWiringFault::None},
      {"a chain of slots as long as any draw may have",
       [](auto& s) {
         s.clear();
         for (int32_t i = 1; i <= MaxSlotChain; ++i)
           s.push_back({i, i - 1, 0, 0, 0});
       },
       TWiringFault::None},
      {"one slot longer",
       [](auto& s) {
         s.clear();
         for (int32_t i = 1; i <= MaxSlotChain + 1; ++i)
           s.push_back({i, 0, 0, i + 1, 0});
       },
       TWiringFault::TooDeep},
      {"a loop at the end of a long chain",
       [](auto& s) {
         s.clear();
         for (int32_t i = 1; i <= 500; ++i)
           s.push_back({i, 0, 0, i + 1, 0});
         s.push_back({501, 0, 0, 400, 0});
       },
       TWiringFault::Loop},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<TSlotWiring> wiring = FourLines();
    c.Damage(wiring);
    EXPECT_EQ(CheckSlotWiring(wiring).Fault, c.Expected);
  }
}

TEST(SlotWiring, NamesASlotOnTheLoop) {
  std::vector<TSlotWiring> wiring = FourLines();
  At(wiring, 1001).WinnerTo = 2002;
  const TWiringCheck check = CheckSlotWiring(wiring);
  ASSERT_EQ(check.Fault, TWiringFault::Loop);
  EXPECT_TRUE(check.Planning == 1001 || check.Planning == 2002) << check.Planning;
}

}  // namespace
