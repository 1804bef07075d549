#include "model/rankings/paraclass.h"
#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/rankings/rankingcategory.h"

#include <gtest/gtest.h>

TEST(ParaClass, NameShowsInColumnsAndDeleteLeavesNoReference) {
  TScopedProgramContext scope;
  scope->Edition = edJX;
  TTournament t;
  TParaClass* open = t.ParaClasses().Add();
  open->Name = QStringLiteral("Open");
  TParaClass* quad = t.ParaClasses().Add();
  quad->Name = QStringLiteral("Quad");
  EXPECT_EQ(t.ParaClasses().FindName(QStringLiteral("quad")), quad);
  EXPECT_EQ(t.ParaClasses().FindName(QStringLiteral(" \t")), nullptr);
  EXPECT_EQ(t.ParaClasses().FindName(QStringLiteral("Quad ")), nullptr) << "the name is compared untrimmed";

  TPlayer* player = t.Players().Add();
  player->ParaClass = quad;
  TEvent* event = t.Events().Add();
  event->ParaClass = quad;
  TEntry* entry = t.Entries().Add();
  entry->SetEvent(event);
  entry->SetPlayer1(player);
  TRankingCategory* category = t.RankingCategories().Add();
  category->ParaClass = quad;
  EXPECT_EQ(player->GetStringValue(59), QStringLiteral("Quad"));
  EXPECT_EQ(entry->GetStringValue(50, player, nullptr), QStringLiteral("Quad"));

  quad->Delete();
  EXPECT_EQ(player->ParaClass, nullptr);
  EXPECT_EQ(event->ParaClass, nullptr);
  EXPECT_EQ(category->ParaClass, nullptr);
  EXPECT_EQ(player->GetStringValue(59), QString());
}
