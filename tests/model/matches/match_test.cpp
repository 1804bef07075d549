#include "foundation/exceptions.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/modelservices.h"
#include "model/matches/classifybatch.h"
#include "tests/support/recordingsink.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <functional>
#include <unordered_set>

namespace {
struct TScoreServices : TModelServices {
  std::vector<TMatch*> Classified;
  void ClassifyMatch(TTournament&, TMatch* match) override { Classified.push_back(match); }
};

void SetSets(TMatch* match, std::initializer_list<std::pair<int32_t, int32_t>> sets) {
  int32_t set = 1;
  for (const auto& [a, b] : sets) {
    match->SetScores(set, 1, a);
    match->SetScores(set, 2, b);
    ++set;
  }
}

// Every pointer between the live entities of the tournament leads to a live entity.
void ExpectNothingDangles(TTournament& t) {
  std::unordered_set<const void*> live;
  for (TMatch* m : t.Matches())
    live.insert(m);
  for (TDraw* d : t.Draws())
    live.insert(d);
  for (TEntry* e : t.Entries())
    live.insert(e);
  for (TLink* l : t.Links())
    live.insert(l);
  for (TCourt* c : t.Courts())
    live.insert(c);
  auto ok = [&](const void* p) { return p == nullptr || live.count(p) != 0; };
  for (TMatch* m : t.Matches()) {
    EXPECT_TRUE(ok(m->WinnerTo()) && ok(m->LoserTo()) && ok(m->Source1()) && ok(m->Source2()));
    EXPECT_TRUE(ok(m->Draw()) && ok(m->Entry()) && ok(m->Link()) && ok(m->Court()));
  }
  for (TDraw* d : t.Draws())
    for (TMatch* m : d->Matches())
      EXPECT_TRUE(ok(m));
  for (TEntry* e : t.Entries())
    for (TMatch* m : e->Matches())
      EXPECT_TRUE(ok(m));
  for (TLink* l : t.Links()) {
    EXPECT_TRUE(ok(l->SourceDraw()));
    for (TMatch* m : l->Matches())
      EXPECT_TRUE(ok(m));
  }
  for (TCourt* c : t.Courts()) {
    EXPECT_TRUE(ok(c->Match()));
    for (TMatch* m : c->Matches())
      EXPECT_TRUE(ok(m));
  }
  for (TMatch* m : t.Transaction().MatchListSave)
    EXPECT_TRUE(ok(m));
  for (TMatch* m : t.ClassifyBatch().MatchListSave)
    EXPECT_TRUE(ok(m));
  for (TMatchList* list : {&t.ScheduledMatches(), &t.UnscheduledMatches(), &t.FinishedMatches()})
    for (TMatch* m : *list)
      EXPECT_TRUE(ok(m));
}
}  // namespace

TEST(Match, PlayTimeKeepsThePreviousTime) {
  TTournament t;
  TMatch* m = t.Matches().Add();
  const TDateTime ten = 45000 + 10.0 / 24, eleven = 45000 + 11.0 / 24;
  m->SetPlayTime(ten);
  EXPECT_EQ(m->PrevPlayTime, 0);
  EXPECT_TRUE(m->Modified());
  m->SetModified(false);
  m->SetPlayTime(ten);
  EXPECT_FALSE(m->Modified());  // the same time changes nothing
  m->SetPlayTime(eleven);
  EXPECT_EQ(m->PrevPlayTime, ten);
  m->SetPlayTime(ten);
  EXPECT_EQ(m->PrevPlayTime, 0);
}

TEST(Match, DurationIsCappedAt999) {
  TTournament t;
  TMatch* m = t.Matches().Add();
  for (auto [in, out] : {std::pair{0, 0}, {999, 999}, {1000, 999}, {1200, 999}}) {
    m->SetDuration(in);
    EXPECT_EQ(m->Duration(), out) << in;
  }
}

TEST(Match, RoundRobinCellsNeverHoldAnEntry) {
  TTournament t;
  TTournamentBuilder b(t);
  TDraw* draw = b.RoundRobin(b.Event(), 3);
  TMatch* position = draw->MatchByPlanning(1000);
  TMatch* cell = draw->MatchByPlanning(1002);
  TEntry* entry = b.Entry(draw->Event());
  cell->SetEntry(entry);
  EXPECT_EQ(cell->Entry(), nullptr);
  position->SetEntry(entry);
  EXPECT_EQ(position->Entry(), entry);
  EXPECT_TRUE(cell->IsMatch());
  EXPECT_FALSE(draw->MatchByPlanning(2001)->IsMatch());  // the pairing counts once
  TMatchList group;
  position->GetPouleMatches(group);
  EXPECT_EQ(group.Count(), 2);
}

TEST(Match, LookUps) {
  TTournament t;
  TTournamentBuilder b(t);
  TDraw* draw = b.KnockOut(b.Event(), 8);
  draw->SetID(5);
  TMatch* final = draw->MatchByPlanning(1001);
  EXPECT_EQ(t.Matches().MatchByDrawPlanning(5, 1001), final);
  EXPECT_EQ(t.Matches().MatchByDrawPlanning(5, 0), nullptr);
  EXPECT_EQ(t.Matches().MatchByDrawPlanning(6, 1001), nullptr);
  final->SetPlanning(1003);
  EXPECT_EQ(t.Matches().MatchByDrawPlanning(5, 1003), final);
  EXPECT_EQ(t.Matches().MatchByDrawPlanning(5, 1001), nullptr);
  final->ForeignID = "Ab-1";
  EXPECT_EQ(t.Matches().ItemByForeignID("aB-1"), final);
  EXPECT_EQ(t.Matches().ItemByForeignID("  "), nullptr);
}

TEST(Match, MatchDrawTypeAndPlayability) {
  TTournament t;
  TTournamentBuilder b(t);
  TDraw* draw = b.KnockOut(b.Event(), 4);
  struct {
    int planning, expected;
  } cases[] = {{1002, 1}, {2002, 0}, {1001, 0}, {100001, 2}, {103004, 2}};
  TMatch* probe = t.Matches().Add();
  probe->SetDraw(draw);
  for (auto c : cases) {
    probe->SetPlanning(c.planning);
    EXPECT_EQ(probe->MatchDrawType(), c.expected) << c.planning;
  }
  TMatch* semi = draw->MatchByPlanning(2001);
  EXPECT_TRUE(semi->IsMatch());
  EXPECT_TRUE(semi->IsPlayable());
  semi->Source2()->SetEntry(nullptr);  // a bye
  EXPECT_FALSE(semi->IsPlayable());
  EXPECT_TRUE(draw->MatchByPlanning(1001)->IsPlayable());
}

TEST(Match, SaveFilesTheMatchAndWhatItFeedsAndUploadsOnlyAChange) {
  TTournament t;
  TScoreServices services;
  t.SetServices(&services);
  TRecordingSink sink(t);
  int uploads = 0;
  t.OnUploadMatch = [&](TMatch*) { ++uploads; };
  TTournamentBuilder b(t);
  TDraw* draw = b.KnockOut(b.Event(), 4);
  TMatch* semi = draw->MatchByPlanning(2001);

  semi->Save();
  EXPECT_EQ(services.Classified, (std::vector<TMatch*>{semi, draw->MatchByPlanning(1001)}));
  EXPECT_EQ(uploads, 0);  // no cached text
  EXPECT_GT(semi->LastUpdatedUTC, 0);

  semi->CacheUpdate();
  semi->Save();
  EXPECT_EQ(uploads, 0);  // nothing changed

  semi->CacheUpdate();
  SetSets(semi, {{6, 4}, {6, 3}});
  semi->SetWinner(1);
  semi->Save();
  EXPECT_EQ(uploads, 1);
  EXPECT_TRUE(semi->CacheString.isEmpty());
  EXPECT_FALSE(semi->Modified());
  t.SetServices(nullptr);
}

// The state text carries the match's own score: a change of the score alone is a change to
// upload, with the winner, status and court as they were.
TEST(Match, AScoreChangeAloneIsUploaded) {
  TTournament t;
  TRecordingSink sink(t);
  std::vector<TMatch*> uploaded;
  t.OnUploadMatch = [&](TMatch* match) { uploaded.push_back(match); };
  TTournamentBuilder b(t);
  TDraw* draw = b.KnockOut(b.Event(), 4);
  TMatch* semi = draw->MatchByPlanning(2001);
  SetSets(semi, {{6, 4}, {6, 4}});
  semi->SetWinner(1);
  semi->Save();

  struct TCase {
    const char* What;
    std::function<void()> Change;
    bool Uploads;
  };
  const std::vector<TCase> cases = {
      {"corrected, same winner", [&] { SetSets(semi, {{6, 3}, {6, 4}}); }, true},
      {"saved again unchanged", [] {}, false},
      {"a running score", [&] { semi->SetWinner(0), SetSets(semi, {{6, 3}, {2, 1}}); }, true},
      {"the running score goes on", [&] { SetSets(semi, {{6, 3}, {3, 1}}); }, true},
      {"cleared", [&] { SetSets(semi, {{0, 0}, {0, 0}}); }, true},
  };
  for (const TCase& c : cases) {
    uploaded.clear();
    semi->CacheUpdate();
    c.Change();
    semi->Save();
    EXPECT_EQ(uploaded, c.Uploads ? std::vector<TMatch*>{semi} : std::vector<TMatch*>{}) << c.What;
  }
}

TEST(Match, DeletingAReferencedMatchLeavesNothingDangling) {
  TTournament t;
  TRecordingSink sink(t);
  TTournamentBuilder b(t);
  TDraw* draw = b.KnockOut(b.Event(), 8, true);
  b.AssignIDs();
  TMatch* victim = draw->MatchByPlanning(3001);  // first round, feeds a semi and a consolation
  TMatch* semi = victim->WinnerTo();
  TMatch* consolation = victim->LoserTo();
  ASSERT_TRUE(semi && consolation);
  TCourt* court = b.Court(b.Location());
  victim->SetCourt(court);
  court->SetMatch(victim);
  TOfficial* official = t.Officials().Add();
  victim->SetOfficial1(official);
  victim->SetOfficial2(official);
  TSubMatch* rubber = t.SubMatches().Add();
  rubber->SetMatch(victim);
  TOrderOfPlayItem* cell = t.OrderOfPlayItems().Add();
  cell->SetMatch(victim);
  TMatchWarning* kept = t.MatchWarnings().Add();
  kept->Status = 1;
  kept->SetMatch(victim);
  t.MatchWarnings().Add()->SetMatch(victim);
  TTournamentSchedule* row = t.TournamentSchedules().Add();
  row->SetMatch(victim);
  victim->SetTournamentSchedule(row);
  t.ScheduledMatches().Add(victim);
  t.FilteredScheduledMatches().Add(victim);
  std::vector<TMatchList*> updated;
  t.OnUpdateMatchList = [&](TMatchList* list) { updated.push_back(list); };
  std::vector<TEntity*> announced;
  t.OnEntityDeleting = [&](TEntity* e) { announced.push_back(e); };

  t.Transaction().BeginTransaction();
  t.ClassifyBatch().BeginTransaction();
  victim->Save();
  victim->Save();
  const int32_t id = victim->ID();
  victim->Delete();

  EXPECT_EQ(semi->Source1(), nullptr);
  EXPECT_EQ(consolation->Source1(), nullptr);
  EXPECT_EQ(court->Match(), nullptr);
  EXPECT_EQ(court->Matches().Count(), 0);
  EXPECT_EQ(official->Matches().Count(), 0);
  EXPECT_EQ(t.SubMatches().Count(), 0);
  EXPECT_EQ(cell->Match(), nullptr);
  EXPECT_EQ(kept->Match(), nullptr);
  EXPECT_EQ(t.MatchWarnings().Count(), 1);
  EXPECT_EQ(t.TournamentSchedules().Count(), 0);
  EXPECT_EQ(t.ScheduledMatches().Count(), 0);
  EXPECT_EQ(t.FilteredScheduledMatches().Count(), 0);
  EXPECT_EQ(updated, std::vector<TMatchList*>{&t.ScheduledMatches()});
  EXPECT_EQ(t.Transaction().MatchListDelete.Data(), std::vector<int32_t>{id});
  EXPECT_EQ(t.Transaction().MatchListSave.Count(), 0);
  EXPECT_FALSE(t.ClassifyBatch().MatchListSave.Contains(victim));
  EXPECT_EQ(draw->MatchByPlanning(3001), nullptr);
  EXPECT_FALSE(announced.empty());
  EXPECT_TRUE(sink.Lines.contains(QStringLiteral("save Court %1").arg(court->ID())));
  ExpectNothingDangles(t);
  t.ClassifyBatch().Commit();
  t.Transaction().Commit();
}

TEST(Match, DeletingA512LineDrawWithConsolationLeavesNothingDangling) {
  TTournament t;
  TRecordingSink sink(t);
  TTournamentBuilder b(t);
  TEvent* event = b.Event();
  TDraw* draw = b.KnockOut(event, 512, true);
  TDraw* other = b.KnockOut(event, 4);
  b.AssignIDs();
  TLink* link = t.Links().Add();
  link->SetSourceDraw(draw);
  other->MatchByPlanning(3001)->SetLink(link);
  TCourt* court = b.Court();
  draw->MatchByPlanning(9001)->SetCourt(court);
  court->SetMatch(draw->MatchByPlanning(9001));
  t.SetDrawFilter(draw);
  const int32_t matchesBefore = t.Matches().Count();
  ASSERT_EQ(draw->Matches().Count(), 1023 + 511);

  {
    t.Transaction().BeginTransaction();
    for (int i = 0; i < 20; ++i)
      draw->Matches().Items(i * 50)->Save();
    draw->Delete();
    t.Transaction().Commit();
  }

  EXPECT_EQ(t.Matches().Count(), matchesBefore - (1023 + 511));
  EXPECT_EQ(t.Draws().Count(), 1);
  EXPECT_EQ(t.Links().Count(), 0);
  EXPECT_EQ(other->MatchByPlanning(3001)->Link(), nullptr);
  EXPECT_EQ(t.DrawFilter(), nullptr);
  EXPECT_EQ(court->Match(), nullptr);
  EXPECT_EQ(event->Draws().Count(), 1);
  ExpectNothingDangles(t);
  EXPECT_EQ(sink.Lines.filter(QStringLiteral("erase Match")).size(), 1023 + 511);
  // Only the position the link fed in the other draw is written.
  EXPECT_EQ(sink.Lines.filter(QStringLiteral("write Match")).size(), 1);
}

TEST(Match, DeletingEntitiesThatMatchesPointAtClearsTheMatches) {
  TTournament t;
  TTournamentBuilder b(t);
  TDraw* draw = b.KnockOut(b.Event(), 4);
  TMatch* position = draw->MatchByPlanning(3001);
  TEntry* entry = position->Entry();
  TLocation* location = b.Location();
  TCourt* court = b.Court(location);
  TMatch* final = draw->MatchByPlanning(1001);
  final->SetCourt(court);
  final->SetOrgCourt(court);
  final->SetLocation(location);
  t.SetCourtFilter(court);
  // An entry that stands in a draw refuses to go; taken out of the draw it goes.
  EXPECT_THROW(entry->Delete(), Exception);
  EXPECT_EQ(position->Entry(), entry);
  position->SetEntry(nullptr);
  entry->Delete();
  EXPECT_EQ(position->Entry(), nullptr);
  court->Delete();
  EXPECT_EQ(final->Court(), nullptr);
  EXPECT_EQ(final->OrgCourt(), nullptr);
  EXPECT_EQ(t.CourtFilter(), nullptr);
  location->Delete();
  EXPECT_EQ(final->Location(), nullptr);
  // An event that still has draws refuses to go, so its draw never points at a freed event.
  TEvent* event = draw->Event();
  EXPECT_THROW(event->Delete(), Exception);
  EXPECT_EQ(draw->Event(), event);
  ExpectNothingDangles(t);
}
