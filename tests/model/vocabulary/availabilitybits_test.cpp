#include "model/vocabulary/availabilitybits.h"

#include "foundation/exceptions.h"
#include "model/kernel/bitops.h"

#include <gtest/gtest.h>

TEST(BitOps, TestSetClearAndCountOn32Bits) {
  EXPECT_TRUE(IsBitSet(0x80000000, 31));
  EXPECT_FALSE(IsBitSet(0x7fffffff, 31));
  EXPECT_EQ(SetBit(0, 31), int32_t(0x80000000));
  EXPECT_EQ(ClearBit(-1, 0), -2);
  EXPECT_EQ(SetBit(0, 32), 1) << "only the lowest five bits of the bit number count";
  struct Case {
    int32_t value;
    int n;
    int count;
  } cases[] = {{-1, 32, 32}, {-1, 8, 8}, {-1, 0, 0}, {-1, 40, 32}, {0x0f0, 4, 0}, {0x0f0, 8, 4}, {-1, -3, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CountSetBits(c.value, c.n), c.count) << c.value << " " << c.n;
}

TEST(AvailabilityBits, BitNLivesInByteNDiv8LeastSignificantFirst) {
  struct Case {
    int bit;
    int byte;
    uint8_t value;
  } cases[] = {{0, 0, 0x01}, {7, 0, 0x80}, {8, 1, 0x01}, {45, 5, 0x20}, {95, 11, 0x80}};
  for (const Case& c : cases) {
    TAvailabilityBits bits{};
    IncludeAvailabilityBit(bits, c.bit);
    TAvailabilityBits expected{};
    expected[c.byte] = c.value;
    EXPECT_EQ(bits, expected) << c.bit;
    EXPECT_TRUE(InAvailabilityBits(bits, c.bit));
    EXPECT_EQ(CountAvailabilityBits(bits), 1);
  }
}

TEST(AvailabilityBits, FillExcludeCountAndEmpty) {
  TAvailabilityBits bits{};
  EXPECT_TRUE(AvailabilityBitsEmpty(bits));
  FillAvailabilityBits(bits);
  EXPECT_EQ(CountAvailabilityBits(bits), 96);
  ExcludeAvailabilityBit(bits, 95);
  EXPECT_EQ(CountAvailabilityBits(bits), 95);
  EXPECT_FALSE(InAvailabilityBits(bits, 95));
  EXPECT_TRUE(InAvailabilityBits(bits, 94));
  ClearAvailabilityBits(bits);
  EXPECT_TRUE(AvailabilityBitsEmpty(bits));
}

TEST(AvailabilityBits, UnionTurnsOnTheOtherSetsBits) {
  TAvailabilityBits a{}, b{};
  IncludeAvailabilityBit(a, 3);
  IncludeAvailabilityBit(b, 3);
  IncludeAvailabilityBit(b, 90);
  UnionAvailabilityBits(a, b);
  EXPECT_EQ(a, b);
  EXPECT_EQ(CountAvailabilityBits(a), 2);
}

TEST(AvailabilityBits, OutOfRangeRaisesAndChangesNothing) {
  TAvailabilityBits bits{};
  IncludeAvailabilityBit(bits, 10);
  const TAvailabilityBits before = bits;
  for (int bit : {-1, 96, 200, -96}) {
    EXPECT_THROW(IncludeAvailabilityBit(bits, bit), ERangeError) << bit;
    EXPECT_THROW(ExcludeAvailabilityBit(bits, bit), ERangeError) << bit;
    EXPECT_THROW(InAvailabilityBits(bits, bit), ERangeError) << bit;
    EXPECT_EQ(bits, before) << bit;
  }
}
