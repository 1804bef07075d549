#include "model/messages/tournamentlog.h"
#include "foundation/systeminfo.h"
#include "model/kernel/tournament.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TSavedRecord {
  int32_t Category, Action;
  QString Text;
  int32_t Data;
};

struct TournamentLog : ::testing::Test {
  TTournament t;
  std::vector<TSavedRecord> saved;
  void Install() {
    t.OnSaveTournamentLog = [this](int32_t category, int32_t action, const QString& text, int32_t data) {
      saved.push_back({category, action, text, data});
    };
  }
};

TEST_F(TournamentLog, SavingHandsTheLinesOverAsOneRecordAndEmptiesTheLog) {
  Install();
  t.TournamentLog().Add(QStringLiteral("Draw Made"));
  t.TournamentLog().Add(QStringLiteral("Event:MS"));
  SaveTournamentLog(t, lcDraw, laMakeDraw, 812);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].Category, 4);
  EXPECT_EQ(saved[0].Action, 4);
  EXPECT_EQ(saved[0].Text, QStringLiteral("Draw Made\r\nEvent:MS"));
  EXPECT_EQ(saved[0].Data, 812);
  EXPECT_EQ(t.TournamentLog().Count(), 0);
}

TEST_F(TournamentLog, AnEmptyLogStillMakesARecord) {
  Install();
  SaveTournamentLog(t, lcFile, laOpenFile, 0);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0].Text.isEmpty());
}

TEST_F(TournamentLog, WithoutAHookTheLinesAreDroppedAllTheSame) {
  t.TournamentLog().Add(QStringLiteral("lost"));
  SaveTournamentLog(t, lcDraw, laMakeDraw, 1);
  EXPECT_EQ(t.TournamentLog().Count(), 0);
  Install();
  t.TournamentLog().Add(QStringLiteral("next"));
  SaveTournamentLog(t, lcDraw, laMakeDraw, 2);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].Text, QStringLiteral("next"));
}

TEST_F(TournamentLog, EachTournamentKeepsItsOwnLines) {
  TTournament other;
  t.TournamentLog().Add(QStringLiteral("mine"));
  EXPECT_EQ(other.TournamentLog().Count(), 0);
}

TEST_F(TournamentLog, ComputerInfoNamesComputerAndUser) {
  t.TournamentLog().AddComputerInfo();
  ASSERT_EQ(t.TournamentLog().Count(), 2);
  EXPECT_EQ(t.TournamentLog().Lines()[0], QStringLiteral("COMPUTER: ") + GetComputerNameStr());
  EXPECT_EQ(t.TournamentLog().Lines()[1], QStringLiteral("USER: ") + GetUserNameStr());
}

TEST(TournamentLogTexts, CategoriesAndActions) {
  const std::vector<std::pair<int32_t, const char*>> categories = {
      {0, ""},       {1, "Ranking"},  {2, "Internet"}, {3, "Download Tournament"},
      {4, "Draw"},   {5, "Validate"}, {6, "Upload"},   {7, "File"},
      {8, "SignIn"}, {9, "Event"},    {10, ""}};
  for (const auto& [id, text] : categories)
    EXPECT_EQ(LogCategoryToText(id), QString::fromUtf8(text)) << id;
  const std::vector<std::pair<int32_t, const char*>> actions = {{0, ""},
                                                                {1, "Download Ranking"},
                                                                {2, "Publish"},
                                                                {3, "Download Tournament"},
                                                                {4, "Make Draw"},
                                                                {5, "Make Draw Button pushed"},
                                                                {6, ""},
                                                                {7, ""},
                                                                {8, ""},
                                                                {9, "Select player/link in draw"},
                                                                {10, "Delete player/link from draw"},
                                                                {11, ""},
                                                                {12, "Open File"},
                                                                {13, "Close File"},
                                                                {14, ""},
                                                                {15, ""},
                                                                {16, "Download Sign-In"},
                                                                {17, "Delete Event"},
                                                                {18, "Import Event"},
                                                                {19, "Add Event"},
                                                                {20, "Edit Event"},
                                                                {21, ""}};
  for (const auto& [id, text] : actions)
    EXPECT_EQ(LogActionToText(id), QString::fromUtf8(text)) << id;
}

}  // namespace
