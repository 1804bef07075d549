#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/matches/firstmatch.h"
#include "model/messages/matchwarning.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class PlayerExtrasTest : public ::testing::Test {
 protected:
  PlayerExtrasTest() { scope->Edition = edJX; }

  TPlayer* Person(int32_t gender = 1) {
    TPlayer* player = t.Players().Add();
    player->Gender = gender;
    return player;
  }

  TScopedProgramContext scope;
  TTournament t;
  TTournamentBuilder b{t};
};

}  // namespace

TEST_F(PlayerExtrasTest, FirstMatchesTellWhyThereIsNoneOrWhichItIs) {
  TPlayer* player = Person();
  TEvent* waiting = b.Event("WS");
  TEntry* pending = b.Entry(waiting);
  pending->SetPlayer1(player);
  TEvent* ms = b.Event("MS");
  TDraw* draw = b.KnockOut(ms, 4);
  TMatch* line = draw->MatchByPlanning(3001);
  TEntry* drawn = line->Entry();
  drawn->SetPlayer1(player);
  TMatch* first = draw->MatchByPlanning(2001);

  player->MakeFirstMatches(false);
  ASSERT_EQ(player->FirstMatches.size(), 2u);
  const TFirstMatch* none = player->FirstMatches[0]->Entry == pending ? player->FirstMatches[0].get()
                                                                      : player->FirstMatches[1].get();
  const TFirstMatch* inDraw =
      none == player->FirstMatches[0].get() ? player->FirstMatches[1].get() : player->FirstMatches[0].get();
  EXPECT_EQ(none->Player, player);
  EXPECT_EQ(none->Match, nullptr);
  EXPECT_EQ(none->Status, waiting->Status() == esNoDraws || waiting->Status() == esNoPlayersInDraw
                              ? fmNoDrawMade
                              : fmNotInDraw);
  EXPECT_EQ(inDraw->Status, fmNotScheduled);
  EXPECT_EQ(inDraw->Match, nullptr);

  first->SetPlayTime(EncodeDate(2026, 7, 1) + 0.5);
  player->FirstMatches.clear();
  player->MakeFirstMatches(true);
  const TFirstMatch* scheduled =
      player->FirstMatches[0]->Entry == drawn ? player->FirstMatches[0].get() : player->FirstMatches[1].get();
  EXPECT_EQ(scheduled->Status, fmScheduled);
  EXPECT_EQ(scheduled->Match, first);
  EXPECT_EQ(first->Status & 0xF0, 16) << "player 1 of the first side was called";
  EXPECT_TRUE(first->IsPlayerWarned(player));

  player->MakeFirstMatches(false);
  EXPECT_EQ(player->FirstMatches.size(), 4u) << "records are appended";
}

TEST_F(PlayerExtrasTest, NoDrawsYetOrExcludedEntries) {
  TPlayer* player = Person();
  TEvent* event = b.Event("MS");
  b.Stage(event, 1);
  TStage* exclude = b.Stage(event, 9999);
  TEntry* entry = b.Entry(event);
  entry->SetPlayer1(player);
  entry->AddToStageType(1);
  event->UpdateStatus();
  ASSERT_EQ(event->Status(), esNoDraws);
  player->MakeFirstMatches(false);
  EXPECT_EQ(player->FirstMatches.back()->Status, fmNoDrawMade);
  entry->SetToStageType(9999);
  ASSERT_TRUE(entry->IsOnExcludeList());
  (void)exclude;
  player->MakeFirstMatches(false);
  EXPECT_EQ(player->FirstMatches.back()->Status, fmNotInDraw);
}

TEST_F(PlayerExtrasTest, JudoLeagueAndWeightClass) {
  const auto league = [&](const char* name, int32_t gender, int32_t minAge, int32_t maxAge) {
    TLeague* result = t.Leagues().Add();
    result->Name = QString::fromLatin1(name);
    result->Gender = gender;
    result->MinAge = minAge;
    result->MaxAge = maxAge;
    return result;
  };
  const auto weightClass = [&](TLeague* owner, int32_t minWeight, int32_t maxWeight) {
    TEvent* event = b.Event("W");
    event->MinWeight = minWeight;
    event->MaxWeight = maxWeight;
    event->SetLeague(owner);
    return event;
  };
  TLeague* women = league("Women", 2, 0, 0);
  TLeague* men = league("Men", 1, 0, 0);
  TLeague* empty = league("A empty", 1, 0, 0);
  weightClass(women, 0, 52);
  TEvent* light = weightClass(men, 0, 66);
  TEvent* middle = weightClass(men, 66, 81);
  TEvent* open = weightClass(men, 81, 0);
  (void)empty;

  TPlayer* judoka = Person(1);
  judoka->DateOfBirth = EncodeDate(1995, 4, 1);
  EXPECT_EQ(judoka->CalculateJudoEvent(), nullptr) << "no weight yet";
  judoka->entryWeight = 70;
  EXPECT_EQ(judoka->CalculateJudoLeague(), men)
      << "leagues without events and of the other gender are skipped";
  EXPECT_EQ(judoka->CalculateJudoEvent(), middle);
  judoka->Weight = 66;
  EXPECT_EQ(judoka->CalculateJudoEvent(), light) << "the tighter upper limit wins";
  judoka->Weight2 = 95;
  EXPECT_EQ(judoka->CalculateJudoEvent(), open);
  EXPECT_EQ(judoka->CalculateJudoEvent(nullptr), nullptr);
  judoka->Gender = 2;
  EXPECT_EQ(judoka->CalculateJudoLeague(), women);
}

TEST_F(PlayerExtrasTest, PictureIsReadOnlyFromAPlainNameInThePictureFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  t.PictureDir = dir.path() + QLatin1Char('/');
  const auto write = [&](const QString& name, qsizetype size) {
    QFile file(dir.path() + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
  };
  write(QStringLiteral("A123.jpg"), 100);
  write(QStringLiteral("BIG.jpg"), 71680);
  TPlayer* player = Person();
  player->MemberID = QStringLiteral("A123");
  player->LoadPicture();
  EXPECT_EQ(player->Picture.size(), 100);

  player->Picture = QByteArray("kept");
  for (const char* id : {"BIG", "missing", "../A123", ""}) {
    player->MemberID = QString::fromLatin1(id);
    player->LoadPicture();
    EXPECT_EQ(player->Picture, QByteArray("kept")) << id;
  }
}
