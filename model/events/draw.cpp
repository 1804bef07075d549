#include "model/events/draw.h"

#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/information/replacement.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/log2.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/textcompare.h"
#include "model/matches/match.h"
#include "model/people/entry.h"

#include <unordered_set>
#include <vector>

TDraw::TDraw(TCollectionBase* collection) : TEntity(collection, 0) {}

// ---- life cycle ---------------------------------------------------------------------------

void TDraw::WriteQueuedParents() {
  WriteQueuedParent(FEvent, &TKorvelTransaction::EventListSave, &TTournament::OnSaveEvent);
  WriteQueuedParent(FStage, &TKorvelTransaction::StageListSave, &TTournament::OnSaveStage);
}

void TDraw::Save() {
  WriteQueuedParents();
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveDraw);
}

void TDraw::Delete() {
  FDrawLoading = true;
  TTournament* tournament = Tournament();
  if (tournament && tournament->State.testFlag(tsOpen))
    tournament->UpdateStatus(201, this);
  TEvent* event = FEvent;
  SetEvent(nullptr);
  SetStage(nullptr);
  while (!FReplacements.IsEmpty()) {
    TReplacement* replacement = FReplacements.First();
    FReplacements.Delete(0);
    replacement->Delete();
  }
  while (!FMatches.IsEmpty())
    FMatches.First()->Delete();
  while (!FLinks.IsEmpty())
    FLinks.First()->Delete();
  FRankingList.Clear();
  // The root forgets the draw as its draw filter on the way (EntityDeleting).
  DeleteEntity(this, &TKorvelTransaction::DrawListDelete, nullptr, &TTournament::OnDeleteDraw);
  if (event)
    event->UpdateStatus();
}

void TDraw::Invalidate() {
  if (TTournament* tournament = Tournament(); tournament && tournament->OnInvalidateDraw)
    tournament->OnInvalidateDraw(this);
}

void TDraw::SetEvent(TEvent* value) {
  TEvent* old = FEvent;
  if (old) {
    old->Draws().Remove(this);
    FEvent = nullptr;
    old->UpdateStatus();
  }
  FEvent = value;
  if (value) {
    value->Draws().Add(this);
    value->UpdateStatus();
  }
}

void TDraw::SetStage(TStage* value) {
  MoveReference(
      this, FStage, value, [](TStage * stage) -> auto& { return stage->Draws(); });
}

void TDraw::SetPrintModified(bool value) {
  if (FDrawLoading || value == FPrintModified)
    return;
  FPrintModified = value;
  Save();
}

int32_t TDraw::GetLastFeedInRound() {
  if (Consolation != consolationFullFeedIn)
    return 0;
  if (LastFeedInRound == 0)
    LastFeedInRound = 8;
  return LastFeedInRound;
}

// ---- positions by planning -------------------------------------------------------------------

TMatch* TDraw::MatchByPlanning(int32_t planning) const {
  if (planning <= 0)
    return nullptr;
  if (FDuplicatePlannings) {
    for (TMatch* match : FMatches)
      if (match->Planning() == planning)
        return match;
    return nullptr;
  }
  auto it = FByPlanning.find(planning);
  return it == FByPlanning.end() ? nullptr : it->second;
}

void TDraw::IndexPlanning(TMatch* match) {
  if (match->Planning() <= 0)
    return;
  auto [it, inserted] = FByPlanning.try_emplace(match->Planning(), match);
  if (!inserted && it->second != match)
    FDuplicatePlannings = true;
}

void TDraw::UnindexPlanning(TMatch* match, int32_t planning) {
  auto it = FByPlanning.find(planning);
  if (it == FByPlanning.end() || it->second != match)
    return;
  FByPlanning.erase(it);
  if (FDuplicatePlannings)
    for (TMatch* other : FMatches)
      if (other != match && other->Planning() == planning) {
        FByPlanning.emplace(planning, other);
        break;
      }
}

template <class Visit>
void TDraw::ForEachRealMatch(Visit visit) const {
  for (TMatch* match : FMatches)
    if (match->IsMatch())
      visit(match);
}

// ---- predicates -----------------------------------------------------------------------------

bool IsRoundRobinType(int32_t drawType) {
  return drawType == 2 || drawType == 4 || drawType == 8 || drawType == 9 || drawType == 12 || drawType == 13;
}

int32_t DrawTypeStages(int32_t drawType) {
  switch (drawType) {
    case 2:
      return 1;
    case 4:
      return 2;
    case 8:
      return 3;
    case 9:
      return 4;
    case 12:
      return 5;
    case 13:
      return 6;
    default:
      return 0;
  }
}

bool TDraw::IsRoundRobin() const {
  switch (DrawType) {
    case 2:
    case 4:
    case 8:
    case 9:
    case 12:
    case 13:
    case 17:
      return true;
    default:
      return false;
  }
}

bool TDraw::IsEmpty() const {
  for (TMatch* match : FMatches)
    if (match->Entry())
      return false;
  return true;
}

bool TDraw::HasEntries() const {
  for (TMatch* match : FMatches)
    if (match->Entry() || match->Link())
      return true;
  return false;
}

bool TDraw::Ready() const {
  int32_t playable = 0;
  int32_t open = 0;
  ForEachRealMatch([&](TMatch* match) {
    if (!match->IsPlayable() && match->Winner() == 0)
      return;
    ++playable;
    if (match->Winner() == 0 && match->ScoreStatus() == 0)
      ++open;
  });
  return playable >= 1 && open == 0;
}

bool TDraw::IsRoundCompleted(int32_t roundNr) const {
  bool completed = true;
  ForEachRealMatch([&](TMatch* match) {
    if (match->RoundNr == roundNr && match->Winner() == 0)
      completed = false;
  });
  return completed;
}

bool TDraw::IsCalculated() const {
  if (!IsRoundRobin() || FRankingList.IsEmpty())
    return false;
  TTournament* tournament = Tournament();
  return !(tournament && tournament->Services().HasManualRanking(FRankingList.First()));
}

bool TDraw::IsConsolationPlayoff(int32_t planning) {
  return (planning >= 101002 && planning <= 101004) || (planning >= 102003 && planning <= 102004);
}

bool TDraw::ShowAsQualification() const {
  return FStage && (FStage->StageType == stageQualifying || FStage->StageType == stagePreQualifying);
}

bool TDraw::LinksTo(const TDraw* other) const {
  if (FLinks.IsEmpty() || !other)
    return false;
  for (TMatch* match : other->FMatches)
    if (match->Link() && match->Link()->SourceDraw() == this)
      return true;
  return false;
}

int32_t TDraw::CountLinks(bool (*test)(TModelServices&, TLink*)) const {
  TTournament* tournament = Tournament();
  if (!tournament)
    return 0;
  TModelServices& services = tournament->Services();
  int32_t count = 0;
  for (TLink* link : FLinks)
    if (test(services, link))
      ++count;
  return count;
}

int32_t TDraw::UnforwardedLinks() const {
  return CountLinks(
      [](TModelServices& s, TLink* link) { return s.LinkIsLinked(link) && !s.LinkIsForwarded(link); });
}

int32_t TDraw::InCorrectLinks() const {
  return CountLinks([](TModelServices& s, TLink* link) {
    return s.LinkIsLinked(link) && s.LinkIsForwarded(link) && !s.LinkIsCorrect(link);
  });
}

// ---- look-ups ---------------------------------------------------------------------------------

namespace {
TMatch* FirstWithPlanning(const TMatchList& matches, int32_t planning) {
  for (TMatch* match : matches)
    if (match->Planning() == planning)
      return match;
  return nullptr;
}
}  // namespace

TMatch* TDraw::EntryMatchByLineNr(int32_t lineNr) const {
  if (lineNr > DrawSize)
    return nullptr;
  int32_t planning = 0;
  switch (DrawType) {
    case 1:
    case 3:
    case 5:
    case 6:
    case 10:
    case 14:
      planning = (CeilLog2(DrawSize) + 1) * 1000 + lineNr;
      break;
    case 7:
      planning = 5000 + lineNr;
      break;
    case 11:
    case 18:
      planning = (RoundLog2(DrawSize) + 3) * 1000 + lineNr;
      break;
    case 0:
    case 15:
    case 16:
      return nullptr;
    default:
      if (DrawType > 18)
        return nullptr;
      planning = CheckedMul(lineNr, 1000);
      break;
  }
  return FirstWithPlanning(FMatches, planning);
}

TMatch* TDraw::EntryConsolationMatchByLineNr(int32_t lineNr) const {
  if (lineNr > DrawSize)
    return nullptr;
  if (DrawType != 1 && DrawType != 6)
    return nullptr;
  const int32_t size = IsFederationEdition() ? ConsolationSize : DrawSize / 2;
  // Without a consolation part there is no line to find (and no logarithm of 0 to take).
  if (size <= 0)
    return nullptr;
  return FirstWithPlanning(FMatches, (RoundLog2(size) + 1) * 1000 + 100000 + lineNr);
}

void TDraw::GetRoundRobinEntryMatches(TMatchList& list) const {
  list.Clear();
  for (TMatch* match : FMatches)
    if (!match->Source1() && match->Planning() % 1000 == 0)
      list.Add(match);
}

void TDraw::FindMatches(const QString& team1, const QString& team2, TMatchList& list) const {
  list.Clear();
  if (TrimControl(team1).isEmpty() || TrimControl(team2).isEmpty())
    return;
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  TModelServices& services = tournament->Services();
  ForEachRealMatch([&](TMatch* match) {
    if (SameTextAZ(services.MatchTeamText(match, 1), team1) &&
        SameTextAZ(services.MatchTeamText(match, 2), team2))
      list.Add(match);
  });
}

TMatch* TDraw::FindMatch(const QString& team1, const QString& team2) const {
  TMatchList list;
  FindMatches(team1, team2, list);
  return list.First();
}

TMatch* TDraw::FindMatchHomeAway(const TPlayer* team1, const TPlayer* team2) const {
  if (!team1 || !team2)
    return nullptr;
  for (TMatch* match : FMatches)
    if (match->IsMatch() && match->Entry1() && match->Entry2() && match->Entry1()->Player1() == team1 &&
        match->Entry2()->Player1() == team2)
      return match;
  return nullptr;
}

void TDraw::GetMatchForEachRound(TMatchList& list) const {
  ForEachRealMatch([&](TMatch* match) {
    for (TMatch* known : list)
      if (known->RoundNr == match->RoundNr)
        return;
    list.Add(match);
  });
}

void TDraw::UniqueRoundNames(TMatchList& list) const {
  list.Clear();
  ForEachRealMatch([&](TMatch* match) {
    for (TMatch* known : list)
      if (known->RoundName == match->RoundName)
        return;
    list.Add(match);
  });
  list.SortRoundNr();
}

void TDraw::UniqueRoundNrs(TMatchList& list) const {
  list.Clear();
  ForEachRealMatch([&](TMatch* match) {
    for (TMatch* known : list)
      if (known->RoundNr == match->RoundNr)
        return;
    list.Add(match);
  });
  list.SortRoundNr();
}

TMatch* TDraw::LastScheduledMatch() const {
  TMatch* last = nullptr;
  ForEachRealMatch([&](TMatch* match) {
    if (match->Winner() != 0 || !(match->PlayTime() > 0))
      return;
    if (!last || match->PlayTime() > last->PlayTime())
      last = match;
  });
  return last;
}

int32_t TDraw::FreeTeamInRound(int32_t roundNr) const {
  if (!IsRoundRobin() || DrawSize % 2 == 0 || DrawSize <= 0)
    return 0;
  std::vector<bool> taken(static_cast<size_t>(DrawSize) + 1, false);
  auto take = [&](const TMatch* source) {
    if (!source)
      return;
    const int32_t line = source->Planning() / 1000;
    if (line >= 1 && line <= DrawSize)
      taken[line] = true;
  };
  ForEachRealMatch([&](TMatch* match) {
    if (match->RoundNr != roundNr)
      return;
    take(match->Source1());
    take(match->Source2());
  });
  for (int32_t line = DrawSize; line >= 1; --line)
    if (!taken[line])
      return line;
  return 0;
}

// ---- texts and counters -------------------------------------------------------------------------

QString TDraw::DrawName() const {
  if (!FEvent)
    return {};
  if (IsFederationEdition())
    return FEvent->Name + QStringLiteral(" - ") + Name;
  const QString full = FEvent->FullName();
  if (FEvent->Draws().Count() < 2)
    return full;
  if (SameTextAZ(full, Name))
    return Name;
  return full + QStringLiteral(" - ") + Name;
}

QString TDraw::FullDrawName() const {
  return (FEvent ? FEvent->FullName() : QString()) + QStringLiteral(" - ") + Name;
}

QString TDraw::DrawSizeString() const {
  QString text = QString::number(IsFederationEdition() && MaxEntries != 0 ? MaxEntries : DrawSize);
  if (DrawType == drawTypeQualifying)
    text += QStringLiteral(" > %1").arg(DrawEndSize);
  return text;
}

void TDraw::CalculateStats() {
  FDrawStats.Clear();
  FDrawStats.NumDraws = 1;
  std::unordered_set<const TEntry*> entries;
  for (TMatch* match : FMatches)
    if (match->Entry())
      entries.insert(match->Entry());
  FDrawStats.NumEntriesInDraw = static_cast<int32_t>(entries.size());
  ForEachRealMatch([&](TMatch* match) {
    if (!match->IsPlayable())
      return;
    ++FDrawStats.NumMatches;
    if (match->Completed())
      ++FDrawStats.NumResults;
    else if (match->PlayTime() != 0)
      ++FDrawStats.NumScheduled;
    else
      ++FDrawStats.NumNotScheduled;
  });
  FDrawStats.UpdateProgress();
}

// ---- clearing ----------------------------------------------------------------------------------

namespace {
// The mirror cell of a round-robin pairing: the cell of the same two lines the other way round.
TMatch* ReverseMatch(const TDraw* draw, const TMatch* match) {
  if (!draw->IsRoundRobin() || !match->Source1() || !match->Source2())
    return nullptr;
  const int32_t row = match->Planning() / 1000;
  const int32_t column = match->Planning() % 1000;
  TMatch* reverse = draw->MatchByPlanning(column * 1000 + row);
  return reverse == match ? nullptr : reverse;
}
}  // namespace

void TDraw::Clear() {
  for (TMatch* match : FMatches)
    match->ClearAll();
}

void TDraw::ClearPlanning() {
  ForEachRealMatch([&](TMatch* match) {
    match->ClearPlanning();
    if (TMatch* reverse = ReverseMatch(this, match))
      reverse->ClearPlanning();
  });
}

void TDraw::ClearSchedule() {
  ForEachRealMatch([&](TMatch* match) {
    match->ClearSchedule();
    if (TMatch* reverse = ReverseMatch(this, match))
      reverse->ClearSchedule();
  });
}

void TDraw::ClearOptions(bool clearTimes, bool clearResults, bool clearCourts, bool clearPlayers,
                         bool clearLinks, bool clearOfficials) {
  for (TMatch* match : FMatches) {
    match->ClearMatch(clearTimes, clearResults, clearCourts, clearPlayers, clearLinks, clearOfficials);
    if (TMatch* reverse = ReverseMatch(this, match))
      reverse->ClearMatch(clearTimes, clearResults, clearCourts, clearPlayers, clearLinks, clearOfficials);
  }
}

// ---- parts built elsewhere ----------------------------------------------------------------------

void TDraw::UpdateDrawStructure() {
  if (TTournament* tournament = Tournament(); tournament && !FDrawLoading)
    tournament->Services().UpdateDrawStructure(this);
}

void TDraw::CalculateRanking() {
  if (TTournament* tournament = Tournament())
    tournament->Services().CalculateRanking(this);
}

void TDraw::AsXML(QStringList& xml) {
  if (TTournament* tournament = Tournament())
    tournament->Services().DrawAsXML(this, xml);
}

// ---- the collection ---------------------------------------------------------------------------------

TDraw* TDraws::Add() {
  TDraw* draw = TCollection<TDraw>::Add();
  TTournament* tournament = Owner();
  if (tournament && tournament->State.testFlag(tsOpen) && !tournament->State.testFlag(tsLoading))
    tournament->UpdateStatus(201, draw);
  return draw;
}

TDraw* TDraws::ItemByForeignID(const QString& foreignId) const {
  if (TrimControl(foreignId).isEmpty())
    return nullptr;
  for (TDraw* draw : *this)
    if (SameTextAZ(draw->ForeignID, foreignId))
      return draw;
  return nullptr;
}

void TDraws::CalculateRanking() {
  for (TDraw* draw : *this)
    draw->CalculateRanking();
}
