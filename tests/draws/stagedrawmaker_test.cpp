#include "draws/stagedrawmaker.h"

#include "foundation/programcontext.h"
#include "model/events/eventsettings.h"
#include "model/formats/drawformatitem.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/vocabulary.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

struct TItemShape {
  int32_t Composition = 0;
  int32_t Consolation = 0;
  int32_t MaxGroupSize = 5;
  int32_t GroupMethod = 1;
  int32_t NumToPlayoff = 1;
  int32_t NumQualifiers = 4;
  int32_t PlayoffSize = 0;
};

struct TFormatWorld {
  TScopedProgramContext Context;
  TTournament T;
  TTournamentBuilder B{T};
  TEvent* Event = B.Event("MS");

  TFormatWorld() { Context->Edition = edJX; }

  TDrawFormatItem* Item(const TItemShape& shape) {
    TDrawFormatItem* item = T.DrawFormatItems().Add();
    item->DrawComposition = shape.Composition;
    item->Consolation = shape.Consolation;
    item->MaxGroupSize = shape.MaxGroupSize;
    item->SetGroupMethod(shape.GroupMethod);
    item->SetNumToPlayoff(shape.NumToPlayoff);
    item->SetNumQualifiers(shape.NumQualifiers);
    item->PlayoffSize = shape.PlayoffSize;
    return item;
  }
};

TEST(StageDrawMaker, NumMatchesByComposition) {
  const struct {
    const char* Name;
    TItemShape Shape;
    int32_t Entries;
    int32_t Expected;
  } cases[] = {
      {"3 entries, elimination", {}, 3, 2},
      {"17 entries, elimination", {}, 17, 16},
      {"32 entries, first-round consolation", {0, consolationFirstRound}, 32, 46},
      {"20 entries, first-match consolation", {0, consolationFirstMatch}, 20, 30},
      {"round robin + play-off, groups of 4, 3, 3, two through", {1, 0, 4, 1, 2}, 10, 17},
      {"round robin, one group of 5", {3, 0, 5}, 5, 10},
      {"qualifying draw of 20 to 4", {9, 0, 5, 1, 1, 4}, 20, 16},
      {"monrad counts none", {2}, 16, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TFormatWorld w;
    EXPECT_EQ(NumMatches(w.Item(c.Shape), c.Entries), c.Expected);
  }
  EXPECT_EQ(NumMatches(nullptr, 8), 0);
}

TEST(StageDrawMaker, EventSettingsByComposition) {
  const struct {
    const char* Name;
    TItemShape Shape;
    int32_t StageType;
    int32_t Entries;
    int32_t MainType, MainSize, EndSize, Groups, GroupSize, NumLinks, PlayOff, NumMainDraws;
  } cases[] = {
      {"3 entries: a draw of 4", {}, 1, 3, 1, 4, 0, 0, 8, 1, 0, 1},
      {"17 entries: a draw of 32", {}, 1, 17, 1, 32, 0, 0, 8, 1, 0, 1},
      {"257 entries: no size", {}, 1, 257, 1, 0, 0, 0, 8, 1, 0, 1},
      {"play-off of eight", {0, 0, 5, 1, 1, 4, 8}, 1, 6, 1, 8, 0, 0, 8, 1, 8, 1},
      {"play-off of eight needs a draw of eight", {0, 0, 5, 1, 1, 4, 8}, 1, 4, 1, 4, 0, 0, 8, 1, 4, 1},
      {"groups, two through", {1, 0, 4, 1, 2}, 1, 10, 1, 8, 0, 3, 4, 2, 0, 1},
      {"groups into a compass draw", {11, 0, 4, 1, 1}, 1, 10, 5, 4, 0, 3, 4, 1, 0, 1},
      {"too many group places", {1, 0, 3, 1, 2}, 1, 600, 1, 0, 0, 200, 3, 2, 0, 1},
      {"qualifying round robin: groups only", {3, 0, 4}, 2, 10, 1, 0, 0, 3, 4, 1, 0, 0},
      {"main round robin", {3, 0, 8}, 1, 6, 2, 6, 0, 0, 8, 1, 0, 1},
      {"qualifying draw of 20 to 4", {9, 0, 5, 1, 1, 4}, 2, 20, 6, 32, 4, 0, 8, 1, 0, 1},
      {"compass", {10}, 1, 9, 5, 16, 0, 0, 8, 1, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TFormatWorld w;
    TStage* stage = w.B.Stage(w.Event, c.StageType);
    TEventSettings s;
    TStageDrawMaker::InitEventSettings(s, *w.Item(c.Shape), c.Entries, w.Event, stage, nullptr);
    EXPECT_EQ(s.MainDrawType, c.MainType);
    EXPECT_EQ(s.MainDrawSize, c.MainSize);
    EXPECT_EQ(s.MainDrawEndSize, c.EndSize);
    EXPECT_EQ(s.NumQualifications, c.Groups);
    EXPECT_EQ(s.QualificationSize, c.GroupSize);
    EXPECT_EQ(s.NumLinks, c.NumLinks);
    EXPECT_EQ(s.PlayOffSize, c.PlayOff);
    EXPECT_EQ(s.NumMainDraws, c.NumMainDraws);
  }
}

TEST(StageDrawMaker, QualifyingStepWithoutQualifiersStillEnds) {
  TFormatWorld w;
  TDrawFormatItem* item = w.Item({9});
  item->SetNumQualifiers(-1);  // a damaged value: no qualifiers at all
  TEventSettings s;
  TStageDrawMaker::InitEventSettings(s, *item, 100000, w.Event, w.B.Stage(w.Event, 2), nullptr);
  EXPECT_EQ(s.MainDrawSize, 512);
  EXPECT_EQ(s.MainDrawEndSize, 4);
}

}  // namespace
