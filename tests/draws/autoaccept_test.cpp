#include "draws/autoaccept.h"

#include "foundation/programcontext.h"
#include "foundation/randomsource.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/organization.h"
#include "tests/support/tournamentbuilder.h"

#include "tests/support/localepin.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

namespace {

// One event with chosen stages; entries named by their ranking order.
struct TAcceptWorld {
  TScopedProgramContext Context;
  TTournament T;
  TTournamentBuilder B{T};
  TEvent* Event = nullptr;
  TRandomSource Random{5};
  std::vector<TEntry*> Entries;

  explicit TAcceptWorld(std::vector<int32_t> stageTypes, int32_t eventType = 1) {
    Context->Edition = edJX;
    Event = B.Event("MS");
    Event->EventType = eventType;
    for (int32_t type : stageTypes)
      B.Stage(Event, type);
  }

  // An entry in the main stage; `wildCard` names a stage type where it holds a wild card.
  TEntry* Entry(const char* name, int32_t ranking, int32_t wildCard = 0, int32_t stageType = 1,
                bool partner = true) {
    TEntry* entry = B.Entry(Event);
    TPlayer* player = T.Players().Add();
    player->LastName = QLatin1String(name);
    player->Ranking1 = ranking;
    entry->SetPlayer1(player);
    if (Event->IsDoubles() && partner)
      entry->SetPlayer2(T.Players().Add());
    entry->AddToStageType(stageType);
    if (wildCard != 0)
      entry->AddToStageType(wildCard)->Status = 1;
    entry->AcceptType = 99;  // untouched entries keep it
    Entries.push_back(entry);
    return entry;
  }

  // "name:type/position@stage types" for every entry in creation order.
  QString Result() const {
    QStringList out;
    for (const TEntry* entry : Entries) {
      QStringList stages;
      for (const TStageEntry* se : entry->StageEntries())
        stages << QString::number(se->Stage()->StageType);
      out << QStringLiteral("%1:%2/%3@%4")
                 .arg(entry->Player1()->LastName)
                 .arg(entry->AcceptType)
                 .arg(entry->AcceptPosition)
                 .arg(stages.join(','));
    }
    return out.join(' ');
  }
};

struct TAssignCase {
  const char* Name;
  std::vector<int32_t> Stages;
  std::function<void(TAcceptWorld&)> Entries;
  int32_t Main, Qual;
  const char* Expected;
};

TEST(AutoAccept, AssignTakesWildCardsThenFillsEachStageInOrder) {
  const TAssignCase cases[] = {
      {"no qualifying stage: the rest become alternates",
       {1, 9998},
       [](TAcceptWorld& w) {
         w.Entry("a", 1);
         w.Entry("b", 2);
         w.Entry("c", 3);
         w.Entry("d", 4);
       },
       2,
       5,
       "a:1/1@1 b:1/2@1 c:3/1@9998 d:3/2@9998"},
      {"more main wild cards than the count",
       {1, 2, 9998},
       [](TAcceptWorld& w) {
         w.Entry("a", 1);
         w.Entry("b", 2, 1);
         w.Entry("c", 3, 1);
         w.Entry("d", 4, 1);
       },
       2,
       5,
       "a:2/1@2 b:1/1@1 c:1/2@1 d:1/3@1"},
      {"a qualifying wild card ranked high goes to the main draw",
       {1, 2, 9998},
       [](TAcceptWorld& w) {
         w.Entry("a", 1, 2);
         w.Entry("b", 2);
         w.Entry("c", 3);
         w.Entry("d", 4);
       },
       2,
       1,
       "a:1/1@1,2 b:1/2@1 c:2/1@2 d:3/1@9998"},
      {"main count 0 takes only main wild cards",
       {1, 2, 9998},
       [](TAcceptWorld& w) {
         w.Entry("a", 1);
         w.Entry("b", 5, 1);
         w.Entry("c", 3, 2);
       },
       0,
       0,
       "a:3/1@9998 b:1/1@1 c:2/1@1,2"},
      {"wild cards re-sorted among the others",
       {1, 9998},
       [](TAcceptWorld& w) {
         w.Entry("a", 1);
         w.Entry("b", 9, 1);
         w.Entry("c", 3);
       },
       2,
       0,
       "a:1/1@1 b:1/2@1 c:3/1@9998"},
      {"lucky losers, excluded and no alternates stage",
       {1, 3, 9999},
       [](TAcceptWorld& w) {
         w.Entry("a", 2);
         w.Entry("b", 1);
         w.Entry("l", 1, 0, 3);
         w.Entry("x", 1, 0, 9999);
       },
       1,
       0,
       "a:3/1@1 b:1/1@1 l:99/0@3 x:99/0@9999"},
  };
  for (const TAssignCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TAcceptWorld w(c.Stages);
    c.Entries(w);
    TAutoAccept form(w.T, w.Random);
    form.SetEvent(w.Event);
    form.Main = c.Main;
    if (form.QualVisible)
      form.Qual = c.Qual;
    form.Assign();
    EXPECT_EQ(w.Result(), QLatin1String(c.Expected));
  }
}

TEST(AutoAccept, CandidatesAndCounts) {
  TAcceptWorld w({1, 2, 9998}, 2);
  w.Entry("a", 1, 1);
  w.Entry("b", 2, 0, 1, false);  // no partner: not listed
  w.Entry("c", 3, 0, 9998);
  w.Entry("c2", 4, 0, 2)->AddToStageType(9998);  // on two stages, listed once
  TAutoAccept form(w.T, w.Random);
  form.SetEvent(w.Event);
  EXPECT_EQ(form.NumEntries, 3);
  EXPECT_TRUE(form.QualVisible);
  EXPECT_FALSE(form.PreQualVisible);
  EXPECT_EQ(form.PreQual, 0);
  EXPECT_EQ(form.MainWCText, "1 WC");
  EXPECT_EQ(form.QualWCText, "");
  // 3 candidates against 24 + 32 places: never a negative number of reserves.
  EXPECT_EQ(form.NumReserves, 0);
  form.Main = 1;
  form.Qual = 0;
  form.UpdateCounts();
  EXPECT_EQ(form.NumReserves, 2);
  for (const TEntry* entry : form.EntryList) {
    EXPECT_GE(entry->RandomTag, 1);
    EXPECT_LE(entry->RandomTag, 10000);
  }
  form.Clear();
  for (const TEntry* entry : form.EntryList) {
    EXPECT_EQ(entry->AcceptType, 0);
    ASSERT_EQ(entry->StageEntries().Count(), 1);
    EXPECT_EQ(entry->StageEntries()[0]->Stage()->StageType, 1);
  }
  EXPECT_EQ(w.Entries[1]->AcceptType, 99);
}

TEST(AutoAccept, EachOrderBreaksItsTiesInTurn) {
  struct {
    const char* Name;
    TAcceptOrder Order;
    QString Expected;
  } cases[] = {
      // a: rank 3, 10 points; b: rank 1, 10 points; c: rank 1, 30 points; d: rank 2, 10 points.
      {"ranking, then the random tag", acceptRanking, "c b d a"},
      {"points (most first), then ranking", acceptPoints, "c b d a"},
      {"entry date alone: equal dates keep the tags out", acceptEntryDateTime, "a b c d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TAcceptWorld w({1});
    const struct {
      const char* Name;
      int32_t Ranking;
      double Points;
      int32_t Tag;
    } entries[] = {{"a", 3, 10, 4}, {"b", 1, 10, 9}, {"c", 1, 30, 2}, {"d", 2, 10, 1}};
    for (const auto& e : entries)
      w.Entry(e.Name, e.Ranking)->Player1()->Points1 = e.Points;
    TAutoAccept form(w.T, w.Random);
    form.SetEvent(w.Event);
    for (size_t i = 0; i < w.Entries.size(); ++i)
      w.Entries[i]->RandomTag = entries[i].Tag;
    TEntryList list;
    for (TEntry* entry : w.Entries)
      list.Add(entry);
    form.SortEntries(list, c.Order);
    QStringList order;
    for (const TEntry* entry : list)
      order << entry->Player1()->LastName;
    EXPECT_EQ(order.join(' '), c.Expected);
  }
}

TEST(AutoAccept, OrderItemsByOrganisation) {
  struct {
    const char* Name;
    int32_t Organization;
    int32_t Grading, MinAge, MaxAge;
    bool UseUTR;
    TAcceptOrder Expected;
  } cases[] = {
      {"first item", 0, 0, 0, 0, false, acceptRanking},
      {"organisation 31 starts on UTR", 31, 0, 0, 0, true, acceptUTR},
      {"17, under 10, graded", 17, 3, 0, 10, false, acceptRecentForm},
      {"17, under 14, graded", 17, 3, 0, 14, false, acceptRanking},
      {"17, open age, graded", 17, 2, 0, 0, false, acceptZRPRanking},
      {"17, grade 5", 17, 5, 0, 14, false, acceptEntryDateTime},
      {"17, grade 7 over 35", 17, 7, 35, 0, false, acceptZRPRanking},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TAcceptWorld w({1});
    w.T.SetOrganization(c.Organization);
    OrganizationProfile().UseUTR = c.UseUTR;
    w.Event->Grading = c.Grading;
    w.Event->MinAge = c.MinAge;
    w.Event->MaxAge = c.MaxAge;
    TAutoAccept form(w.T, w.Random);
    form.SetEvent(w.Event);
    EXPECT_EQ(form.AcceptOrder, c.Expected);
    if (c.Organization == 17) {
      EXPECT_EQ(form.OrderItems.back().Value, acceptEntryDateTime);
      EXPECT_TRUE(form.OwnAgeGroupVisible);
    }
    OrganizationProfile().UseUTR = false;
  }
}

}  // namespace
