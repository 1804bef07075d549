#include "draws/seedingruleform.h"

#include "foundation/programcontext.h"
#include "model/events/seedingrule.h"
#include "model/events/seedingruleitem.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/scripteduserinterface.h"

#include "tests/support/localepin.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <deque>

namespace {

// Answers the item dialog from a script: each call sets the item's values and ends with OK
// (when it saved) or Cancel.
struct TScriptedItemEditor : ISeedingRuleItemEditor {
  struct TStep {
    int32_t MaxEntries, NumSeeds;
    bool Ok;
  };
  IUserInterface& UI;
  std::deque<TStep> Steps;
  explicit TScriptedItemEditor(IUserInterface& ui) : UI(ui) {}
  bool Edit(TSeedingRuleItem* item) override {
    const TStep step = Steps.front();
    Steps.pop_front();
    TSeedingRuleItemForm form(UI);
    form.SetSeedingRuleItem(item);
    form.MaxEntries = step.MaxEntries;
    form.NumSeeds = step.NumSeeds;
    return step.Ok && form.SaveItem();
  }
};

struct TRuleWorld {
  TScopedProgramContext Context;
  TTournament T;
  TScriptedUserInterface UI;
  TScriptedItemEditor Editor{UI};
  TSeedingRule* Rule = nullptr;

  TRuleWorld() {
    Context->Edition = edJX;
    Rule = T.SeedingRules().Add();
    Rule->InitDefaultItems();
  }

  static QString Ranges(const TSeedingRuleForm& form) {
    QStringList out;
    for (const auto& row : form.Rows)
      out << row.Range + u' ' + QString::number(row.NumSeeds);
    return out.join(QStringLiteral(", "));
  }
};

TEST(SeedingRuleForm, ItemsShowTheirRanges) {
  struct {
    const char* Name;
    std::function<void(TRuleWorld&, TSeedingRuleForm&)> Act;
    const char* Expected;
    QStringList Messages;
  } cases[] = {
      {"default items",
       [](TRuleWorld&, TSeedingRuleForm&) {},
       "2-8 2, 9-16 4, 17-32 8, 33-64 16, 65-128 32",
       {}},
      {"a new item between others",
       [](TRuleWorld& w, TSeedingRuleForm& f) {
         w.Editor.Steps.push_back({24, 6, true});
         f.AddItem();
       },
       "2-8 2, 9-16 4, 17-24 6, 25-32 8, 33-64 16, 65-128 32",
       {}},
      {"a cancelled new item is deleted",
       [](TRuleWorld& w, TSeedingRuleForm& f) {
         w.Editor.Steps.push_back({24, 6, false});
         f.AddItem();
       },
       "2-8 2, 9-16 4, 17-32 8, 33-64 16, 65-128 32",
       {}},
      {"a duplicate maximum is refused",
       [](TRuleWorld& w, TSeedingRuleForm& f) {
         w.Editor.Steps.push_back({16, 3, true});
         f.AddItem();
       },
       "2-8 2, 9-16 4, 17-32 8, 33-64 16, 65-128 32",
       {"Error: You already have a seedingrule with this number of max entries."}},
      {"deleting renumbers the ranges",
       [](TRuleWorld& w, TSeedingRuleForm& f) {
         w.UI.ExpectYesNo(QStringLiteral("delete this item"), true);
         EXPECT_EQ(f.DeleteItem(1), 1);
       },
       "2-8 2, 9-32 8, 33-64 16, 65-128 32",
       {}},
      {"No keeps the item",
       [](TRuleWorld& w, TSeedingRuleForm& f) {
         w.UI.ExpectYesNo(QStringLiteral("delete this item"), false);
         f.DeleteItem(0);
       },
       "2-8 2, 9-16 4, 17-32 8, 33-64 16, 65-128 32",
       {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TRuleWorld w;
    TSeedingRuleForm form(w.T, w.UI, w.Editor);
    form.SetSeedingRule(w.Rule);
    c.Act(w, form);
    EXPECT_EQ(TRuleWorld::Ranges(form), QLatin1String(c.Expected));
    EXPECT_EQ(w.UI.Messages, c.Messages);
    EXPECT_TRUE(w.UI.AllUsed());
  }
}

TEST(SeedingRuleForm, TheLastItemIsKept) {
  TRuleWorld w;
  TSeedingRule* rule = w.T.SeedingRules().Add();
  rule->AddSeedingRule(16, 4);
  TSeedingRuleForm form(w.T, w.UI, w.Editor);
  form.SetSeedingRule(rule);
  form.DeleteItem(0);
  EXPECT_EQ(w.UI.Messages, QStringList({"Error: You must keep at least 1 item."}));
  EXPECT_EQ(rule->SeedingRuleItems().Count(), 1);
}

TEST(SeedingRuleForm, TheSameMaximumInAnotherRuleIsAllowed) {
  TRuleWorld w;
  TSeedingRule* other = w.T.SeedingRules().Add();
  TSeedingRuleItem* item = other->AddSeedingRule(100, 1);
  TSeedingRuleItemForm form(w.UI);
  form.SetSeedingRuleItem(item);
  form.MaxEntries = 16;  // the first rule has 16 already
  EXPECT_TRUE(form.SaveItem());
  EXPECT_EQ(item->MaxEntries, 16);
}

TEST(SeedingRuleForm, SavingTrimsTheNameAndTakesTheType) {
  struct {
    const char* Name;
    TSeedMethod Stored;
    const char* Typed;
    bool Select;
    const char* SavedName;
    TSeedMethod Saved;
  } cases[] = {
      {"a type offered", smRating, "  Juniors\t", true, "Juniors", smRating},
      {"level is not offered: none selected, saved as ranking", smLevel, "\x01Open ", false, "Open",
       smRanking},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TRuleWorld w;
    w.Rule->SeedMethod = c.Stored;
    TSeedingRuleForm form(w.T, w.UI, w.Editor);
    form.SetSeedingRule(w.Rule);
    EXPECT_EQ(form.SelectedType >= 0, c.Select);
    form.Name = QString::fromLatin1(c.Typed);
    form.SaveRule();
    EXPECT_EQ(w.Rule->Name, QLatin1String(c.SavedName));
    EXPECT_EQ(w.Rule->SeedMethod, c.Saved);
  }
}

TEST(FindItem, SmallestSufficientStep) {
  TRuleWorld w;
  const struct {
    int32_t Entries;
    int32_t Seeds;  // -1 none
  } rule[] = {{1, -1}, {2, 2}, {8, 2}, {9, 4}, {128, 32}, {129, -1}};
  for (const auto& c : rule) {
    const TSeedingRuleItem* item = w.Rule->FindItem(c.Entries);
    EXPECT_EQ(item ? item->NumSeeds : -1, c.Seeds) << c.Entries;
  }
  TDrawFormat* format = w.T.DrawFormats().Add();
  const struct {
    int32_t MaxEntries, StageType, Composition;
  } items[] = {{32, 1, 3}, {8, 1, 1}, {8, 1, 2}, {16, 2, 4}};
  for (const auto& i : items) {
    TDrawFormatItem* item = w.T.DrawFormatItems().Add();
    item->MaxEntries = i.MaxEntries;
    item->SetDrawFormat(format);
    item->SetStageType(i.StageType);
    item->DrawComposition = i.Composition;
  }
  const struct {
    int32_t Entries, StageType, Composition;  // -1 none
  } finds[] = {{1, 1, -1}, {5, 1, 1}, {9, 1, 3}, {33, 1, -1}, {12, 2, 4}};
  for (const auto& c : finds) {
    const TDrawFormatItem* item = format->FindItem(c.Entries, c.StageType);
    EXPECT_EQ(item ? item->DrawComposition : -1, c.Composition) << c.Entries;
  }
}

}  // namespace
