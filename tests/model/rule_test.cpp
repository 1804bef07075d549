#include "model/drawgeneratormatch.h"
#include "model/rule.h"

#include <gtest/gtest.h>

namespace {

TEST(Rules, DefaultTable) {
  TRules rules(nullptr);
  rules.InitDefaultRules();
  EXPECT_EQ(rules.Count(), 25);
  EXPECT_EQ(rules.ItemByID(20), nullptr);
  EXPECT_EQ(rules.ItemByID(0), nullptr);
  ASSERT_NE(rules.ItemByID(22), nullptr);
  EXPECT_TRUE(rules.ItemByID(22)->Active);
  EXPECT_EQ(rules.ItemByID(22)->Caption, QStringLiteral("Rubber Percentage"));
  EXPECT_FALSE(rules.ItemByID(15)->Active);
  EXPECT_EQ(rules[1]->RuleID, 16);
  EXPECT_EQ(rules[24]->RuleID, 26);
}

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
