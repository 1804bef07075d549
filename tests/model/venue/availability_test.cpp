#include "foundation/displayformat.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "tests/model/venue/venuefixture.h"
#include "tests/support/localepin.h"
#include "tests/support/recordingsink.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> SetSlots(const TAvailabilityBits& bits) {
  std::vector<int> expected;
  for (int n = 0; n < AvailabilityBitCount; ++n)
    if (InAvailabilityBits(bits, n))
      expected.push_back(n);
  return expected;
}

class TimeStyle {
 public:
  explicit TimeStyle(uint8_t style) : FSaved(TimeDisplayStyle()) { SetTimeDisplayStyle(style); }
  ~TimeStyle() { SetTimeDisplayStyle(FSaved); }

 private:
  uint8_t FSaved;
};
}  // namespace

TEST(Availability, BitStringAndTimeRanges) {
  TScopedLocale locale(EnglishUS());
  TimeStyle style(1);  // "hh:nn"
  TTournament t;
  TAvailabilityList list;
  TAvailability* nine = Block(t, list, Day1, Hm(9, 0), Hm(9, 15));
  const QString bits = nine->AsBitString();
  ASSERT_EQ(bits.size(), 96);
  EXPECT_EQ(bits.indexOf(u'1'), 36);
  EXPECT_EQ(bits.count(u'1'), 1);

  TAvailability* two = Block(t, list, Day1, Hm(9, 0), Hm(11, 0));
  for (int k = 56; k < 96; ++k)
    IncludeAvailabilityBit(two->AvailabilityBits, k);
  EXPECT_EQ(two->AsString(), QStringLiteral("09:00-11:00 14:00-23:59 "));
  // Midnight formats as nothing, so a run from 00:00 starts with the dash.
  EXPECT_EQ(Block(t, list, Day1, 0, Hm(1, 0))->AsString(), QStringLiteral("-01:00 "));
  EXPECT_EQ(t.Availabilities().Add()->AsString(), QString());
}

TEST(Availability, QuarterHoursConvertToSlots) {
  struct Case {
    const char* name;
    std::vector<TDateTime> times;
    TDateTime from, to;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      // 09:00 covers 36..39, the last slot 11:00 covers 44..47.
      {"one quarter of four is enough", {Hm(9, 0), Hm(10, 0), Hm(11, 0)}, Hm(9, 45), Hm(10, 0), {0}},
      {"the last slot runs an hour", {Hm(9, 0), Hm(10, 0), Hm(11, 0)}, Hm(11, 45), Hm(12, 0), {2}},
      {"after the last slot's hour", {Hm(9, 0), Hm(10, 0), Hm(11, 0)}, Hm(12, 0), Hm(13, 0), {}},
      {"a 23:50 slot is one quarter hour", {Hm(22, 0), Hm(23, 50)}, Hm(23, 45), 1.0, {1}},
      {"an empty next slot gives an hour", {Hm(9, 0), 0}, Hm(9, 45), Hm(10, 0), {0}},
      {"an empty slot gets no span", {0, Hm(9, 0)}, 0, 1.0, {1}},
      // A 30-minute slot: 2 quarters, 1 of them set (50%).
      {"short slots", {Hm(9, 0), Hm(9, 30), Hm(10, 0)}, Hm(9, 15), Hm(9, 30), {0}},
  };
  for (const Case& c : cases) {
    TTournament t;
    TTournamentDay* day = t.TournamentDays().Add();
    day->Date = Day1;
    for (TDateTime time : c.times)
      day->TournamentTimes().Add()->Time = time;
    TAvailabilityList list;
    TAvailability* record = Block(t, list, Day1 + 0.5, c.from, c.to);
    FillAvailabilityBits(record->ConvertedBits);  // stale cache: cleared first
    record->SetConvertedBits(false);
    EXPECT_EQ(SetSlots(record->ConvertedBits), c.expected) << c.name;
  }
}

TEST(Availability, ThresholdIsATenthOfTheSlot) {
  // A three-hour slot spans 12 quarter hours: 1 set is below 10%, 2 are above.
  TTournament t;
  AddDay(t, Day1, {Hm(9, 0), Hm(12, 0)});
  TAvailabilityList list;
  TAvailability* record = Block(t, list, Day1, Hm(11, 45), Hm(12, 0));
  record->SetConvertedBits(false);
  EXPECT_EQ(SetSlots(record->ConvertedBits), std::vector<int>{});
  IncludeAvailabilityBit(record->AvailabilityBits, 46);
  record->SetConvertedBits(false);
  EXPECT_EQ(SetSlots(record->ConvertedBits), std::vector<int>{0});
}

TEST(Availability, MatchDurationBlocksTheSlotsThatWouldRunIntoAPeriod) {
  TTournament t;
  t.ScheduleMatchDuration = 90;
  // Half-hour slots from 11:00 to 15:00: 0 = 11:00 ... 6 = 14:00.
  AddDay(t, Day1,
         {Hm(11, 0), Hm(11, 30), Hm(12, 0), Hm(12, 30), Hm(13, 0), Hm(13, 30), Hm(14, 0), Hm(14, 30)});
  TAvailabilityList list;
  TAvailability* record = Block(t, list, Day1, Hm(14, 0), Hm(15, 0));
  record->SetConvertedBits(false);
  EXPECT_EQ(SetSlots(record->ConvertedBits), (std::vector<int>{6, 7}));
  // Slots starting after 12:30 and before 14:00 go too; 12:30 itself does not.
  record->SetConvertedBits(true);
  EXPECT_EQ(SetSlots(record->ConvertedBits), (std::vector<int>{4, 5, 6, 7}));
}

TEST(Availability, ADateThatIsNoTournamentDayConvertsToNothing) {
  TTournament t;
  AddDay(t, Day1, {Hm(9, 0)});
  TAvailabilityList list;
  TAvailability* record = Block(t, list, Day1 + 1, 0, 1.0);
  FillAvailabilityBits(record->ConvertedBits);
  record->SetConvertedBits(true);
  EXPECT_TRUE(AvailabilityBitsEmpty(record->ConvertedBits));
}

TEST(Availability, QueueRules) {
  TTournament t;
  TRecordingSink sink(t);
  TAvailability* a = t.Availabilities().Add();
  TAvailability* b = t.Availabilities().Add();
  TAvailability* c = t.Availabilities().Add();
  a->SetID(7);
  b->SetID(7);
  c->SetID(8);
  TKorvelTransaction& queue = t.Transaction();
  queue.BeginTransaction();
  c->Save();
  c->Save();
  EXPECT_EQ(queue.AvailabilityListSave.Count(), 2);
  a->Save();
  a->Delete();
  b->Delete();
  EXPECT_EQ(queue.AvailabilityListDelete.Count(), 1);
  EXPECT_EQ(queue.AvailabilityListSave.Count(), 2);  // c twice; a left with its delete
  c->Delete();
  EXPECT_EQ(queue.AvailabilityListSave.Count(), 0);
  EXPECT_EQ(t.Availabilities().Count(), 0);
  EXPECT_TRUE(sink.Lines.isEmpty());
}

TEST(Availability, LinkToObjectByTypeAndID) {
  TTournament t;
  TPlayer* player = t.Players().Add();
  TCourt* court = t.Courts().Add();
  TEvent* event = t.Events().Add();
  TLocation* location = t.Locations().Add();
  player->SetID(4);
  court->SetID(4);
  event->SetID(4);
  location->SetID(4);
  struct Case {
    int32_t type, id;
    TAvailabilityList* list;
  };
  for (const Case& c : {Case{1, 4, &player->Availability()}, Case{3, 4, &court->Availability()},
                        Case{4, 4, &event->Availability()}, Case{5, 4, &location->Availability()},
                        Case{2, 4, nullptr}, Case{1, 5, nullptr}}) {
    TAvailability* record = t.Availabilities().Add();
    record->ObjectType = c.type;
    record->ObjectID = c.id;
    record->LinkToObject();
    for (TAvailabilityList* list :
         {&player->Availability(), &court->Availability(), &event->Availability(), &location->Availability()})
      EXPECT_EQ(list->Contains(record), list == c.list) << c.type << " " << c.id;
  }
}

TEST(Availability, ListFindsByDateAndJoinsDays) {
  TScopedLocale locale(EnglishUS());
  TTournament t;
  TAvailabilityList list;
  TAvailability* third = Block(t, list, Day1 + 2, 0, 0);
  TAvailability* first = Block(t, list, Day1 + 0.75, 0, 0);
  Block(t, list, Day1 + 1, 0, 0);
  Block(t, list, Day1 + 5, 0, 0);
  EXPECT_EQ(list.ItemByDate(Day1 + 0.1), first);
  EXPECT_EQ(list.ItemByDate(Day1 + 2.9), third);
  EXPECT_EQ(list.ItemByDate(Day1 + 3), nullptr);
  EXPECT_EQ(list.DaysAsString(), QStringLiteral("7/1/24 - 7/3/24\r7/6/24 - 7/6/24\r"));
  EXPECT_EQ(list[0], first);
  EXPECT_EQ(TAvailabilityList().DaysAsString(), QString());
}
