#include "model/formats/scoringformat.h"

#include "foundation/exceptions.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/formats/leaguescoringformat.h"
#include "model/formats/leaguescoringformatitem.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

// A tennis tournament whose scoring-format hooks record "save <name>" and "delete <name>".
class ScoringFormats : public testing::Test {
 protected:
  ScoringFormats() {
    FContext->Sport = 0;
    FTournament.SetSport(0);
    FTournament.NumSets = 3;
    FTournament.DefaultScore = 6;
    FTournament.OnSaveScoringFormat = [this](TScoringFormat* f) { FLog << "save " + f->Name; };
    FTournament.OnDeleteScoringFormat = [this](TScoringFormat* f) { FLog << "delete " + f->Name; };
    FTournament.OnSaveLeagueScoringFormat = [this](TLeagueScoringFormat* f) {
      FLog << "save league " + f->Name;
    };
    FTournament.OnSaveLeagueScoringFormatItem = [this](TLeagueScoringFormatItem* i) {
      FLog << QStringLiteral("save item %1").arg(i->MatchType);
    };
    FTournament.OnDeleteLeagueScoringFormatItem = [this](TLeagueScoringFormatItem* i) {
      FLog << QStringLiteral("delete item %1").arg(i->MatchType);
    };
    FTournament.OnSaveMatch = [this](TMatch*) { FLog << "save match"; };
  }

  TScoringFormat* Format(const char* name, int32_t numSets = 3, int32_t setType = 0,
                         int32_t lastSetType = 0) {
    TScoringFormat* format = FTournament.ScoringFormats().Add();
    format->Name = QString::fromLatin1(name);
    format->NumSets = numSets;
    format->SetType = setType;
    format->LastSetType = lastSetType;
    return format;
  }

  TScopedProgramContext FContext;
  TTournament FTournament;
  QStringList FLog;
};

TEST_F(ScoringFormats, NewFormatTakesTheTournamentDefaults) {
  FTournament.NumSets = 5;
  FTournament.DefaultScore = 11;
  TScoringFormat* format = FTournament.ScoringFormats().Add();
  EXPECT_EQ(format->NumSets, 5);
  EXPECT_EQ(format->Score, 11);
  EXPECT_EQ(format->ID(), 0);
  EXPECT_FALSE(format->IsDefault);
  EXPECT_EQ(format->SetType, 0);
  EXPECT_EQ(format->LastSetType, 0);
}

TEST_F(ScoringFormats, SetTargetsAndSetsToWin) {
  TScoringFormat* format = Format("bo3", 3, 0, 101);
  EXPECT_EQ(format->SetScore(1), 6);
  EXPECT_EQ(format->SetScore(2), 6);
  EXPECT_EQ(format->SetScore(3), 10);
  EXPECT_EQ(format->SetScore(4), 6) << "beyond the last set the set type rules";
  EXPECT_EQ(format->NumSetsToWin(), 2);

  format->SetType = 999;
  format->LastSetType = 999;
  format->Score = 9;
  for (int32_t s = 1; s <= 3; ++s)
    EXPECT_EQ(format->SetScore(s), 9);
  format->SetType = format->LastSetType = 1000;
  EXPECT_EQ(format->SetScore(1), 0);

  for (auto [sets, toWin] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {7, 4}}) {
    format->NumSets = sets;
    EXPECT_EQ(format->NumSetsToWin(), toWin) << sets;
  }
}

TEST_F(ScoringFormats, DefaultScoringCreatesOneSavedDefaultOnce) {
  TScoringFormat* first = FTournament.ScoringFormats().DefaultScoring();
  EXPECT_EQ(first->Name, "Default");
  EXPECT_TRUE(first->IsDefault);
  EXPECT_EQ(FTournament.ScoringFormats().DefaultScoring(), first);
  EXPECT_EQ(FTournament.ScoringFormats().Count(), 1);
  EXPECT_EQ(FLog, QStringList{"save Default"});
}

TEST_F(ScoringFormats, DefaultScoringPrefersTheFirstMarkedElseTheFirst) {
  TScoringFormat* a = Format("a");
  TScoringFormat* b = Format("b");
  TScoringFormat* c = Format("c");
  EXPECT_EQ(FTournament.ScoringFormats().DefaultScoring(), a);
  b->IsDefault = c->IsDefault = true;
  EXPECT_EQ(FTournament.ScoringFormats().DefaultScoring(), b);
  EXPECT_TRUE(FLog.isEmpty());

  a->MakeDefault();
  EXPECT_TRUE(a->IsDefault);
  EXPECT_FALSE(b->IsDefault);
  EXPECT_FALSE(c->IsDefault);
  EXPECT_EQ(FLog, (QStringList{"save b", "save c", "save a"}));
}

TEST_F(ScoringFormats, LookUps) {
  TScoringFormat* unsaved = Format("Best of Three", 3, 0, 0);
  TScoringFormat* mtb = Format("MTB", 3, 0, 101);
  mtb->SetID(7);
  EXPECT_EQ(FTournament.ScoringFormats().ItemByID(0), nullptr) << "even with an unsaved format";
  EXPECT_EQ(FTournament.ScoringFormats().ItemByID(7), mtb);
  EXPECT_EQ(FTournament.ScoringFormats().ItemByName("best OF three"), unsaved);
  EXPECT_EQ(FTournament.ScoringFormats().ItemByName("none"), nullptr);
  EXPECT_EQ(FTournament.ScoringFormats().ItemByType(3, 0, 101), mtb);
  EXPECT_EQ(FTournament.ScoringFormats().ItemByType(3, 0, 0), unsaved);
  EXPECT_EQ(FTournament.ScoringFormats().ItemByType(5, 0, 0), nullptr);
}

TEST_F(ScoringFormats, DeleteDetachesLeagueItemsAndMatches) {
  TScoringFormat* format = Format("gone");
  TLeagueScoringFormatItem* item = FTournament.LeagueScoringFormatItems().Add();
  item->SetScoringFormat(format);
  TMatch* match = FTournament.Matches().Add();
  match->SetScoringFormat(format);
  format->Delete();
  EXPECT_EQ(item->ScoringFormat(), nullptr);
  EXPECT_EQ(match->ScoringFormat(), nullptr);
  EXPECT_EQ(FLog, (QStringList{"save match", "delete gone"})) << "the league item is not saved";
  EXPECT_EQ(FTournament.ScoringFormats().Count(), 0);
}

TEST_F(ScoringFormats, DeleteRefusedWhileAStageUsesTheFormat) {
  TScoringFormat* format = Format("used");
  TStage* stage = FTournament.Stages().Add();
  format->ConsStages().Add(stage);
  EXPECT_THROW(format->Delete(), Exception);
  EXPECT_EQ(FTournament.ScoringFormats().Count(), 1);
  EXPECT_TRUE(FLog.isEmpty());
}

// ---- league scoring formats ------------------------------------------------------------------------

TEST_F(ScoringFormats, InitDefaultItemsAddsEachMatchTypeOnce) {
  for (auto [sport, count] : {std::pair{0, 11}, {2, 12}}) {
    FTournament.SetSport(sport);
    TLeagueScoringFormat* league = FTournament.LeagueScoringFormats().Add();
    TLeagueScoringFormatItem* own = FTournament.LeagueScoringFormatItems().Add();
    own->MatchType = 3;
    own->SetLeagueScoringFormat(league);
    FLog.clear();
    league->InitDefaultItems();
    league->InitDefaultItems();
    EXPECT_EQ(league->LeagueScoringFormatItems().Count(), count) << sport;
    EXPECT_EQ(FLog.size(), count - 1) << "only the added items are saved";
    QStringList types;
    for (TLeagueScoringFormatItem* item : league->LeagueScoringFormatItems()) {
      types << QString::number(item->MatchType);
      EXPECT_EQ(item->LeagueScoringFormat(), league);
      EXPECT_EQ(item->ScoringFormat(), nullptr);
    }
    EXPECT_EQ(types.join(','),
              sport == 2 ? "3,1,2,4,5,101,102,103,11,12,13,14" : "3,1,2,4,5,101,102,11,12,13,14");
  }
}

TEST_F(ScoringFormats, MatchTypeScoringFormat) {
  TLeagueScoringFormat* league = FTournament.LeagueScoringFormats().Add();
  league->InitDefaultItems();
  TScoringFormat* singles = Format("singles");
  league->LeagueScoringFormatItems().FindMatchType(1)->SetScoringFormat(singles);
  EXPECT_EQ(league->MatchTypeScoringFormat(1), singles);
  EXPECT_EQ(league->MatchTypeScoringFormat(2), nullptr) << "an item without a format";
  EXPECT_EQ(league->MatchTypeScoringFormat(17), nullptr) << "no item";
  EXPECT_EQ(singles->LeagueScoringFormatItems().Count(), 1);
}

TEST_F(ScoringFormats, LeagueDefaultScoringAndDelete) {
  TLeagueScoringFormat* created = FTournament.LeagueScoringFormats().DefaultScoring();
  EXPECT_EQ(created->Name, "Default");
  EXPECT_TRUE(created->IsDefault);
  EXPECT_EQ(created->LeagueScoringFormatItems().Count(), 0);
  EXPECT_EQ(FTournament.LeagueScoringFormats().DefaultScoring(), created);

  TScoringFormat* format = Format("f");
  created->InitDefaultItems();
  created->LeagueScoringFormatItems().FindMatchType(2)->SetScoringFormat(format);
  FLog.clear();
  created->Delete();
  EXPECT_EQ(FLog.first(), "delete item 1");
  EXPECT_EQ(FLog.size(), 11);
  EXPECT_EQ(FTournament.LeagueScoringFormatItems().Count(), 0);
  EXPECT_EQ(format->LeagueScoringFormatItems().Count(), 0);
  EXPECT_EQ(FTournament.LeagueScoringFormats().Count(), 0);
}

TEST_F(ScoringFormats, LeagueDeleteClearsTheEventsThatNameIt) {
  TLeagueScoringFormat* league = FTournament.LeagueScoringFormats().Add();
  TEvent* event = FTournament.Events().Add();
  event->SetLeagueScoringFormat(league);
  league->Delete();
  EXPECT_EQ(event->LeagueScoringFormat(), nullptr);
  EXPECT_EQ(FTournament.LeagueScoringFormats().Count(), 0);
}

TEST_F(ScoringFormats, ItemSettersMoveBetweenLists) {
  TScoringFormat* a = Format("a");
  TScoringFormat* b = Format("b");
  TLeagueScoringFormatItem* item = FTournament.LeagueScoringFormatItems().Add();
  item->SetScoringFormat(a);
  item->SetScoringFormat(b);
  EXPECT_EQ(a->LeagueScoringFormatItems().Count(), 0);
  EXPECT_EQ(b->LeagueScoringFormatItems().Count(), 1);
  item->Delete();
  EXPECT_EQ(b->LeagueScoringFormatItems().Count(), 0);
  EXPECT_EQ(FLog.last(), "delete item 0");
}

}  // namespace
