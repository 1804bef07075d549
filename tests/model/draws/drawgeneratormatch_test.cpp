#include "model/draws/drawgeneratormatch.h"

#include <gtest/gtest.h>

namespace {

TEST(GeneratorSlots, LookUpAndCodes) {
  TDBMatches records;
  TDBMatch* empty = records.Add();
  TDBMatch* final = records.Add(1001, 2001, 2002, 0, 0);
  EXPECT_EQ(empty->Planning, 0);
  EXPECT_EQ(records.ItemByPlanning(0), nullptr);
  EXPECT_EQ(records.ItemByPlanning(1001), final);
  EXPECT_EQ(final->Source2, 2002);
  EXPECT_EQ(final->Code.size(), 36);
  EXPECT_EQ(final->Code, final->Code.toUpper());
  EXPECT_NE(final->Code, empty->Code);
}

}  // namespace
