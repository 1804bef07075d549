#include "scheduling/judoplanning.h"

#include "foundation/programcontext.h"
#include "foundation/randomsource.h"
#include "model/events/eventsettings.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/tournamentday.h"
#include "tests/storage/drawfixture.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <map>
#include <set>

namespace {

// Weight classes of a judo tournament in a real tournament file, with approved players.
class JudoPlanningTest : public DrawStorageTest {
 protected:
  void SetUp() override {
    DrawStorageTest::SetUp();
    Context->Edition = edJX;
    FDay = FTournament.TournamentDays().Add();
    FDay->Date = 46100;
    FSchedule = FTournament.EventSchedules().Add();
    FSchedule->TournamentDay = FDay;
    FBlock = FTournament.EventScheduleBlocks().Add();
    FBlock->SetEventSchedule(FSchedule);
  }

  // A weight class whose players weigh as given (0: not approved), of the clubs given.
  TEvent* WeightClass(const char* name, const std::vector<double>& weights, const QStringList& clubs = {}) {
    TEvent* event = Event(name);
    event->AddStageType(1);
    for (size_t i = 0; i < weights.size(); ++i) {
      TEntry* entry = Entry(event);
      TPlayer* player = FTournament.Players().Add();
      player->LastName = QStringLiteral("%1-%2").arg(QLatin1String(name)).arg(i + 1);
      player->Weight = weights[i];
      player->WeightChecked = weights[i] > 0;
      if (i < size_t(clubs.size()))
        player->SetClub(Club(clubs[int(i)]));
      entry->SetPlayer1(player);
      entry->AddToStageType(1)->Save();
    }
    return event;
  }

  TClub* Club(const QString& name) {
    TClub*& club = FClubs[name];
    if (!club) {
      club = FTournament.Clubs().Add();
      club->Name = name;
    }
    return club;
  }

  // A mat with a schedule item starting at `start` holding part `partNr` of `parts` of the event.
  TCourt* Part(TEvent* event, int32_t partNr, int32_t parts, double start = 0.375) {
    TCourt* mat = FTournament.Courts().Add();
    mat->Name = QStringLiteral("Mat %1").arg(FTournament.Courts().Count());
    TEventScheduleItem* item = FTournament.EventScheduleItems().Add();
    item->SetBlock(FBlock);
    item->Court = mat;
    item->StartTime = start;
    TEventPart* part = FTournament.EventParts().Add();
    part->SetEvent(event);
    part->PartNr = partNr;
    part->TotalParts = parts;
    part->SetEventScheduleItem(item);
    return mat;
  }

  void Format(const std::vector<std::pair<int32_t, int32_t>>& steps) {
    TDrawFormat* format = FTournament.DrawFormats().Add();
    format->IsDefault = true;
    format->Name = QStringLiteral("Judo");
    for (const auto& [composition, maxEntries] : steps) {
      TDrawFormatItem* item = FTournament.DrawFormatItems().Add();
      item->SetDrawFormat(format);
      item->DrawComposition = composition;
      item->MaxEntries = maxEntries;
      item->MaxGroupSize = 4;
      item->SetGroupMethod(1);
    }
    for (TEvent* event : FTournament.Events())
      event->SetDrawFormat(format);
  }

  // "name:weights of the players on its lines" for every draw of the event, by name.
  QStringList Groups(const TEvent* event) const {
    QStringList out;
    for (const TDraw* draw : event->Draws()) {
      QStringList weights;
      for (int32_t line = 1; line <= draw->DrawSize; ++line)
        if (const TMatch* position = draw->EntryMatchByLineNr(line); position && position->Entry())
          weights << QString::number(position->Entry()->Player1()->Weight);
      weights.sort();
      out << draw->Name + u':' + weights.join(u',');
    }
    out.sort();
    return out;
  }

  TScopedProgramContext Context;
  TRandomSource FRandom{4};
  TScriptedUserInterface FUI;
  // Made on use: the data module is made in SetUp and again by Reopen.
  TJudoPlanning& Planning() {
    FPlanning = std::make_unique<TJudoPlanning>(FTournament, *FDM, FRandom, FUI);
    return *FPlanning;
  }
  std::unique_ptr<TJudoPlanning> FPlanning;
  TTournamentDay* FDay = nullptr;
  TEventSchedule* FSchedule = nullptr;
  TEventScheduleBlock* FBlock = nullptr;
  std::map<QString, TClub*> FClubs;
};

TEST_F(JudoPlanningTest, WeightGroupsTakeTheLightestFirst) {
  const struct {
    const char* Name;
    std::vector<double> Weights;
    QStringList Expected;
  } cases[] = {
      {"seven players", {66, 61, 65, 60, 64, 62, 63}, {"Group A:60,61,62,63", "Group B:64,65,66"}},
      {"twelve players",
       {71, 70, 69, 68, 67, 66, 65, 64, 63, 62, 61, 60},
       {"Group A:60,61,62,63", "Group B:64,65,66,67", "Group C:68,69,70,71"}},
      {"eleven players",
       {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70},
       {"Group A:60,61,62,63", "Group B:64,65,66,67", "Group C:68,69,70"}},
      {"unapproved players stay out", {60, 0, 61, 62}, {"Group A:60,61,62"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TEvent* event = WeightClass(c.Name, c.Weights);
    ASSERT_TRUE(Planning().MakeEventDraws(event, jmdGroupByWeight));
    EXPECT_EQ(Groups(event), c.Expected);
  }
  const int64_t draws = Count("select count(*) from draw");
  EXPECT_EQ(draws, 2 + 3 + 3 + 1);
  ASSERT_EQ(Reopen(), 0);
  EXPECT_EQ(FTournament.Draws().Count(), draws);
  EXPECT_EQ(Count("select count(*) from playermatch where planning % 1000 = 0 and planning > 0 and entry > 0 "
                  "and draw in (select id from draw where drawtype = 2)"),
            7 + 12 + 11 + 3);
}

// A format without a step for the approved players would make nothing: the draws the event
// has are kept, nothing is asked, and the desk is told why.
TEST_F(JudoPlanningTest, RedrawingAsksAndAFormatWithoutAStepKeepsTheDraws) {
  TEvent* event = WeightClass("-66 kg", {60, 61, 62, 63, 64, 65, 66});
  ASSERT_TRUE(Planning().MakeEventDraws(event, jmdGroupByWeight));
  Format({{0, 4}});  // no step for seven players
  EXPECT_FALSE(Planning().MakeEventDraws(event, jmdNormal));
  EXPECT_EQ(event->Draws().Count(), 2);
  EXPECT_EQ(Count("select count(*) from draw"), 2);
  EXPECT_EQ(FUI.Messages,
            QStringList{"Error: The draw format of event -66 kg has no draw for 7 approved players. "
                        "No draws are made."});
  FUI.Messages.clear();
  Format({{0, 8}});
  FUI.ExpectYesNo(QStringLiteral("already has draws"), false);
  EXPECT_FALSE(Planning().MakeEventDraws(event, jmdNormal));
  EXPECT_EQ(event->Draws().Count(), 2);
  FUI.ExpectYesNo(QStringLiteral("already has draws"), true);
  EXPECT_TRUE(Planning().MakeEventDraws(event, jmdNormal));
  ASSERT_EQ(event->Draws().Count(), 1);
  EXPECT_EQ(event->Draws()[0]->DrawSize, 8);
  EXPECT_EQ(Count("select count(*) from draw"), 1);
  EXPECT_TRUE(FUI.AllUsed());
}

// An event without a format of its own is drawn by the tournament's default format: a judo
// file without any gets one with the judo steps.
TEST_F(JudoPlanningTest, AnEventWithoutAFormatTakesTheDefaultOne) {
  FTournament.SetSport(13);
  while (!FTournament.DrawFormats().IsEmpty())
    FTournament.DrawFormats()[0]->Delete();
  TEvent* event = WeightClass("-90 kg", {85, 86, 87, 88, 89, 90});
  ASSERT_EQ(event->DrawFormat(), nullptr);
  ASSERT_TRUE(Planning().MakeEventDraws(event, jmdNormal));
  EXPECT_FALSE(event->Draws().IsEmpty());
  ASSERT_EQ(FTournament.DrawFormats().Count(), 1);
  EXPECT_TRUE(FTournament.DrawFormats()[0]->IsDefault);
  EXPECT_EQ(Count("select count(*) from drawformat"), 1);
  EXPECT_TRUE(FUI.Messages.isEmpty()) << qPrintable(FUI.Messages.join(u'\n'));
}

TEST_F(JudoPlanningTest, SingleItemGivesEveryMatchItsMatAndStart) {
  TEvent* event = WeightClass("-73 kg", {70, 71, 72, 73, 69, 68});
  TCourt* mat = Part(event, 1, 1, 0.5);
  Format({{0, 16}});
  ASSERT_TRUE(Planning().MakeEventDraws(event, jmdNormal));
  ASSERT_EQ(event->Draws().Count(), 1);
  const TDraw* draw = event->Draws()[0];
  EXPECT_EQ(draw->DrawSize, 8);
  int32_t placed = 0, matches = 0;
  for (int32_t line = 1; line <= 8; ++line)
    placed += draw->EntryMatchByLineNr(line)->Entry() != nullptr;
  EXPECT_EQ(placed, 6);
  for (const TMatch* match : draw->Matches()) {
    if (!match->IsMatch())
      continue;
    ++matches;
    EXPECT_EQ(match->Court(), mat);
    EXPECT_DOUBLE_EQ(match->PlayTime(), 46100.5);
  }
  EXPECT_EQ(matches, 7);
}

TEST_F(JudoPlanningTest, TwoPartsSplitEachKnockOutRoundByPlanning) {
  TEvent* event = WeightClass("-81 kg", {70, 71, 72, 73, 74, 75, 76, 77});
  TCourt* first = Part(event, 1, 2);
  TCourt* second = Part(event, 2, 2);
  Format({{0, 16}});
  ASSERT_TRUE(Planning().MakeEventDraws(event, jmdNormal));
  ASSERT_EQ(event->Draws().Count(), 1);
  std::map<int32_t, std::vector<std::pair<int32_t, const TCourt*>>> rounds;
  for (const TMatch* match : event->Draws()[0]->Matches())
    if (match->IsMatch())
      rounds[match->RoundNr].emplace_back(match->Planning(), match->Court());
  ASSERT_EQ(rounds.size(), 3u);
  for (auto& [round, matches] : rounds) {
    SCOPED_TRACE(round);
    std::sort(matches.begin(), matches.end());
    const size_t half = (matches.size() + 1) / 2;
    for (size_t i = 0; i < matches.size(); ++i)
      EXPECT_EQ(matches[i].second, i < half ? first : second) << matches[i].first;
  }
}

TEST_F(JudoPlanningTest, GroupsSharingOneMatAreInterleaved) {
  TEvent* event = WeightClass("-90 kg", {80, 81, 82, 83, 84, 85, 86});
  TCourt* mat = Part(event, 1, 1);
  ASSERT_TRUE(Planning().MakeEventDraws(event, jmdGroupByWeight));
  // Group A (four players, six matches) and group B (three, three): merged by their place in
  // their own sequence, the shorter one first where the places are equal.
  QStringList order;
  TMatchList matches;
  for (const TDraw* draw : event->Draws())
    for (TMatch* match : draw->Matches())
      if (match->IsMatch() && match->IsPlayable()) {
        EXPECT_EQ(match->Court(), mat);
        matches.Add(match);
      }
  matches.SortMatchOrder();
  for (const TMatch* match : matches)
    order << match->Draw()->Name.right(1);
  EXPECT_EQ(order.join(QString()), "ABAABAABA");
}

// The event selection as a person answers it: every event offered, drawn by weight groups.
struct TWeightGroupsSelection : IJudoEventSelection {
  bool Print = false;
  bool Choose(const std::vector<TEvent*>& events, std::vector<TEvent*>& checked, int32_t& type) override {
    checked = events;
    type = jmdGroupByWeight;
    return true;
  }
  bool PrintDraws() const override { return Print; }
};

TEST_F(JudoPlanningTest, MultiMakeNamesEventsWithoutApprovedPlayers) {
  TWeightGroupsSelection selection;
  TEvent* empty = WeightClass("-48 kg", {0, 0});
  TEvent* full = WeightClass("-52 kg", {50, 51, 49});
  Planning().MultiMakeEvent({empty, full}, selection, {});
  EXPECT_EQ(FUI.Messages, QStringList({"Error: Event -48 kg has no approved players. No draws are made.\r"
                                       "You can approve players on the weigh-in screen."}));
  EXPECT_EQ(Groups(full), QStringList({"Group A:49,50,51"}));
  EXPECT_EQ(empty->Draws().Count(), 0);
}

// "Print Draws" prints what this run drew, as it is drawn: not an event kept with its old
// draws, nor one without approved players, nor anything when it is not ticked.
TEST_F(JudoPlanningTest, PrintDrawsPrintsOnlyTheEventsThisRunDrew) {
  TWeightGroupsSelection selection;
  TEvent* kept = WeightClass("-57 kg", {55, 56});
  TEvent* fresh = WeightClass("-63 kg", {60, 61, 62});
  TEvent* unapproved = WeightClass("-70 kg", {0, 0});
  QStringList printed;
  const auto print = [&printed](TEvent* event) {
    printed << event->Name + QStringLiteral(":%1").arg(event->Draws().Count());
  };
  Planning().MultiMakeEvent({kept}, selection, print);
  EXPECT_TRUE(printed.isEmpty()) << "Print Draws not ticked";
  ASSERT_EQ(kept->Draws().Count(), 1);

  selection.Print = true;
  FUI.ExpectYesNo(QStringLiteral("-57 kg already has draws"), false);
  Planning().MultiMakeEvent({kept, fresh, unapproved}, selection, print);
  EXPECT_TRUE(FUI.AllUsed());
  EXPECT_EQ(printed, QStringList{"-63 kg:1"}) << "drawn now, and printed with its draw made";
  EXPECT_EQ(kept->Draws().Count(), 1) << "answered No: the old draw stays";
  FUI.Messages.clear();

  FUI.ExpectYesNo(QStringLiteral("-63 kg already has draws"), true);
  printed.clear();
  Planning().MultiMakeEvent({fresh}, selection, print);
  EXPECT_EQ(printed, QStringList{"-63 kg:1"}) << "drawn again: printed again";
}

// Each composition of the draw format makes its draws in the stages of its structure.
TEST_F(JudoPlanningTest, EachCompositionMakesItsStages) {
  const struct {
    const char* Name;
    int32_t Composition;
    int32_t Players;
    QStringList Expected;  // "draw name/draw type/stage type", by name
  } cases[] = {
      {"knock-out", 0, 6, {"K0/1/1"}},
      {"groups with a play-off", 1, 7, {"Group A/2/1", "Group B/2/1", "K1/1/8"}},
      {"round robins", 3, 7, {"Position 1-4/2/1", "Position 5-8/2/1"}},
      {"home and away", 6, 4, {"K6/4/1"}},
      {"three times", 7, 3, {"K7/8/1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<double> weights;
    for (int32_t i = 0; i < c.Players; ++i)
      weights.push_back(60 + i);
    TEvent* event = WeightClass(QStringLiteral("K%1").arg(c.Composition).toLatin1().constData(), weights);
    Format({{c.Composition, 64}});
    ASSERT_TRUE(Planning().MakeEventDraws(event, jmdNormal));
    QStringList made;
    for (const TDraw* draw : event->Draws())
      made << QStringLiteral("%1/%2/%3").arg(draw->Name).arg(draw->DrawType).arg(draw->Stage()->StageType);
    made.sort();
    EXPECT_EQ(made, c.Expected);
  }
}

// Club mates in one round-robin group.
TEST(JudoClubMates, MeetInTheFirstRound) {
  const struct {
    const char* Name;
    QStringList Clubs;  // by line
    int32_t Size;
  } cases[] = {
      {"one pair", {"X", "Y", "X", "Z"}, 4},
      {"two pairs", {"X", "Y", "X", "Y", "Z", "W"}, 6},
      {"a pair already meeting", {"X", "X", "Y", "Z"}, 4},
      {"three of a club: the first two", {"X", "Y", "X", "X", "Z"}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TScopedProgramContext context;
    TTournament t;
    TTournamentBuilder b(t);
    TEvent* event = b.Event("-60 kg");
    TDraw* draw = b.RoundRobin(event, c.Size);
    draw->InitRoundNrs();  // as the loading of a draw numbers its rounds
    std::map<QString, TClub*> clubs;
    for (int32_t line = 1; line <= c.Size; ++line) {
      TClub*& club = clubs[c.Clubs[line - 1]];
      if (!club) {
        club = t.Clubs().Add();
        club->Name = c.Clubs[line - 1];
      }
      TPlayer* player = t.Players().Add();
      player->SetClub(club);
      TEntry* entry = b.Entry(event);
      entry->SetPlayer1(player);
      draw->MatchByPlanning(line * 1000)->SetEntry(entry);
    }
    TJudoPlanning::PairClubMates(draw);
    TMatchList firstRound;
    for (TMatch* match : draw->Matches())
      if (match->IsMatch() && match->RoundNr == 1)
        firstRound.Add(match);
    firstRound.SortMatchNrTime();
    ASSERT_GE(firstRound.Count(), 2);
    const auto club = [](const TMatch* side) { return side->Entry()->Player1()->Club()->Name; };
    int32_t clubIndex = 0;
    for (const QString& name : {QStringLiteral("X"), QStringLiteral("Y")}) {
      if (c.Clubs.count(name) < 2)
        continue;
      const TMatch* match = firstRound[clubIndex++];
      EXPECT_EQ(club(match->Source1()), name);
      EXPECT_EQ(club(match->Source2()), name);
    }
    // Nobody is lost or doubled.
    std::set<const TEntry*> entries;
    for (int32_t line = 1; line <= c.Size; ++line)
      entries.insert(draw->MatchByPlanning(line * 1000)->Entry());
    EXPECT_EQ(int32_t(entries.size()), c.Size);
  }
}

TEST(JudoDrawSettings, ByComposition) {
  const struct {
    const char* Name;
    int32_t Composition;  // -1 no item
    int32_t Entries;
    int32_t Structure, MainType, MainSize, NumMainDraws, Groups, GroupSize, NumLinks;
  } cases[] = {
      {"knock-out of three", 0, 3, 0, 1, 4, 1, 0, 8, 1},
      {"knock-out beyond 256 keeps the default", 0, 300, 0, 1, 32, 1, 0, 8, 1},
      {"groups with a play-off", 1, 10, 2, 1, 8, 1, 3, 4, 2},
      {"round robins", 3, 10, 3, 2, 4, 3, 0, 8, 1},
      {"home and away", 6, 5, 6, 4, 5, 1, 0, 8, 1},
      {"three times", 7, 5, 7, 8, 5, 1, 0, 8, 1},
      {"one player plays a draw of two", 6, 1, 6, 4, 2, 1, 0, 8, 1},
      {"compass makes nothing", 10, 8, 10, 0, 0, 1, 0, 0, 1},
      {"no item", -1, 8, -1, 0, 0, 1, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TScopedProgramContext context;
    TTournament t;
    TTournamentBuilder b(t);
    TEvent* event = b.Event("-60 kg");
    TDrawFormatItem* item = nullptr;
    if (c.Composition >= 0) {
      item = t.DrawFormatItems().Add();
      item->DrawComposition = c.Composition;
      item->MaxGroupSize = 4;
      item->SetGroupMethod(1);
    }
    TEventSettings s;
    TJudoPlanning::SetDrawSettings(s, item, c.Entries, event);
    EXPECT_EQ(s.SelectedDrawStructure, c.Structure);
    EXPECT_EQ(s.MainDrawType, c.MainType);
    EXPECT_EQ(s.MainDrawSize, c.MainSize);
    EXPECT_EQ(s.NumMainDraws, c.NumMainDraws);
    EXPECT_EQ(s.NumQualifications, c.Groups);
    EXPECT_EQ(s.QualificationSize, c.GroupSize);
    EXPECT_EQ(s.NumLinks, c.NumLinks);
    EXPECT_EQ(s.Columns, 64);
  }
}

}  // namespace
