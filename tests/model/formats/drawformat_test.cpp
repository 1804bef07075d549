#include "model/formats/drawformat.h"

#include "model/events/eventsettings.h"
#include "model/events/seedingrule.h"
#include "model/events/seedingruleitem.h"
#include "model/formats/drawsetting.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

TDrawFormatItem* Item(TTournament& t, TDrawFormat* format, int32_t stageType, int32_t id) {
  TDrawFormatItem* item = t.DrawFormatItems().Add();
  item->SetStageType(stageType);
  item->SetDrawFormat(format);
  item->SetID(id);
  return item;
}

// A format and a seeding rule go with their items: each item's delete hook fires, then the
// owner's; what used them is left without them, unsaved; another format keeps its items.
TEST(DrawFormat, DeleteTakesItsItemsAlong) {
  TTournament t;
  TTournamentBuilder b(t);
  TDrawFormat* format = t.DrawFormats().Add();
  format->SetID(1);
  Item(t, format, 2, 2);  // qualifying
  Item(t, format, 1, 3);
  Item(t, format, 1, 4);
  TDrawFormat* other = t.DrawFormats().Add();
  other->SetID(5);
  TDrawFormatItem* kept = Item(t, other, 1, 6);
  TEvent* event = b.Event("MS");
  event->SetDrawFormat(format);
  TLeague* league = t.Leagues().Add();
  league->SetDrawFormat(format);
  TSeedingRule* rule = t.SeedingRules().Add();
  rule->SetID(7);
  rule->AddSeedingRule(8, 2)->SetID(8);
  rule->AddSeedingRule(16, 4)->SetID(9);
  TRecordingSink sink(t);

  format->Delete();
  EXPECT_EQ(sink.TakeLines(), (QStringList{"delete DrawFormatItem 3", "delete DrawFormatItem 4",
                                           "delete DrawFormatItem 2", "delete DrawFormat 1"}));
  EXPECT_EQ(event->DrawFormat(), nullptr);
  EXPECT_EQ(league->DrawFormat(), nullptr);
  ASSERT_EQ(t.DrawFormatItems().Count(), 1);
  EXPECT_EQ(t.DrawFormatItems()[0], kept);
  EXPECT_EQ(kept->DrawFormat(), other);

  rule->Delete();
  EXPECT_EQ(sink.TakeLines(),
            (QStringList{"delete SeedingRuleItem 8", "delete SeedingRuleItem 9", "delete SeedingRule 7"}));
  EXPECT_TRUE(t.SeedingRuleItems().IsEmpty());
}

TEST(DrawSettings, CreationValuesAndAddDrawSetting) {
  TTournament t;
  TEventSettings settings(&t);
  EXPECT_TRUE(settings.Draws().IsEmpty());
  EXPECT_EQ(settings.Draws().Owner(), &t);
  const TDrawSetting* plain = settings.Draws().Add();
  EXPECT_EQ(plain->Position, 1);
  EXPECT_EQ(plain->DrawType, 0);
  EXPECT_EQ(plain->DrawSize, 0);
  EXPECT_FALSE(plain->Qualification);
  EXPECT_TRUE(plain->Name.isEmpty());

  // Every argument lands in its own property, in the order the call names them.
  const TDrawSetting* s =
      settings.Draws().AddDrawSetting(QStringLiteral("Qualifying"), 6, 32, 8, 3, true, 2, 4, 5, 7, 9, 2);
  EXPECT_EQ(s->Name, QStringLiteral("Qualifying"));
  const int32_t values[] = {s->DrawType,        s->DrawSize,    s->DrawEndSize, s->DrawGroup,
                            s->StageType,       s->PlayOffSize, s->Consolation, s->ConsolationPlayOffSize,
                            s->LastFeedInRound, s->Position};
  EXPECT_EQ(std::vector<int32_t>(std::begin(values), std::end(values)),
            (std::vector<int32_t>{6, 32, 8, 3, 2, 4, 5, 7, 9, 2}));
  EXPECT_TRUE(s->Qualification);
  EXPECT_EQ(settings.Draws().Count(), 2);
  EXPECT_EQ(settings.Draws()[1], s);

  // The settings own their draws: moved along, freed with them.
  TEventSettings moved = std::move(settings);
  EXPECT_EQ(moved.Draws().Count(), 2);
  static_assert(!std::is_copy_constructible_v<TEventSettings>);
  EXPECT_TRUE(TEventSettings().Draws().IsEmpty());
}

}  // namespace
