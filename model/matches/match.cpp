#include "model/matches/match.h"

#include "model/draws/slotwiring.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/movingsetter.h"
#include "model/matches/classifybatch.h"
#include "model/matches/matchofficial.h"
#include "model/matches/official.h"
#include "model/matches/submatch.h"
#include "model/messages/matchwarning.h"
#include "model/messages/messagematch.h"
#include "model/money/codeviolation.h"
#include "model/people/entry.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentschedule.h"

#include "foundation/clock.h"

#include <mutex>

#include <QDateTime>
#include <unordered_set>

TMatch::TMatch(TCollectionBase* collection) : TEntity(collection, -1) {
  ClearScores();
}

TMatch::~TMatch() = default;

namespace {
// A free list over blocks of match-sized slots. Blocks are never returned: the memory of
// the largest tournament opened is kept for the next one. Under AddressSanitizer every
// match is its own allocation, so a freed match is still caught when touched.
class TMatchPool {
 public:
  void* Allocate() {
    std::lock_guard<std::mutex> lock(FLock);
    if (!FFree) {
      auto block = std::make_unique<Slot[]>(SlotsPerBlock);
      for (std::size_t i = 0; i < SlotsPerBlock; ++i) {
        block[i].Next = FFree;
        FFree = &block[i];
      }
      FBlocks.push_back(std::move(block));
    }
    Slot* slot = FFree;
    FFree = slot->Next;
    return slot;
  }
  void Free(void* p) {
    std::lock_guard<std::mutex> lock(FLock);
    auto* slot = static_cast<Slot*>(p);
    slot->Next = FFree;
    FFree = slot;
  }

 private:
  union Slot {
    Slot* Next;
    alignas(TMatch) std::byte Storage[sizeof(TMatch)];
  };
  static constexpr std::size_t SlotsPerBlock = 512;
  std::mutex FLock;
  Slot* FFree = nullptr;
  std::vector<std::unique_ptr<Slot[]>> FBlocks;
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UsePool = false;
#else
constexpr bool UsePool = true;
#endif

TMatchPool& Pool() {
  static TMatchPool* pool = new TMatchPool;  // never destroyed: matches may outlive statics
  return *pool;
}
}  // namespace

void* TMatch::operator new(std::size_t size) {
  if (!UsePool || size != sizeof(TMatch))
    return ::operator new(size);
  return Pool().Allocate();
}

void TMatch::operator delete(void* p, std::size_t size) {
  if (!p)
    return;
  if (!UsePool || size != sizeof(TMatch)) {
    ::operator delete(p);
    return;
  }
  Pool().Free(p);
}

// ---- life cycle -------------------------------------------------------------------------

void TMatch::Save() {
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  const QDateTime local = ToQDateTime(tournament->Context().Clock().Now());
  LastUpdatedUTC = FromQDateTime(local.toUTC());
  SaveEntity(this, &TKorvelTransaction::MatchListSave, TQueueMode::Once, &TTournament::OnSaveMatch);
  FModified = false;

  tournament->ClassifyMatch(this);
  if (FDraw && FDraw->IsRoundRobin()) {
    if (!FSource1 && !FSource2) {
      TMatchList group;
      GetPouleMatches(group);
      for (TMatch* match : group)
        tournament->ClassifyMatch(match);
    }
  } else {
    // Everything this node feeds, each once (winner and loser paths can meet again).
    std::unordered_set<TMatch*> seen{this};
    std::vector<TMatch*> pending;
    auto push = [&](TMatch* match) {
      if (match && seen.insert(match).second)
        pending.push_back(match);
    };
    push(FLoserTo);
    push(FWinnerTo);
    while (!pending.empty()) {
      TMatch* match = pending.back();
      pending.pop_back();
      tournament->ClassifyMatch(match);
      push(match->FLoserTo);
      push(match->FWinnerTo);
    }
  }

  if (FDraw && FDraw->Event())
    FDraw->Event()->UpdateStatus();

  if (!CacheString.isEmpty() && CacheString != StateText() && tournament->OnUploadMatch)
    tournament->OnUploadMatch(this);
  CacheString.clear();
}

QString TMatch::StateText() const {
  QString text = QString::number(FWinner) + QString::number(FScoreStatus) + Score();
  if (FCourt)
    text += QStringLiteral("C%1").arg(FCourt->ID());
  return text;
}

void TMatch::CacheUpdate() {
  CacheString = StateText();
}

void TMatch::Delete() {
  TTournament* tournament = Tournament();
  if (tournament)
    if (TCourt* court = tournament->Courts().FindMatch(this)) {
      court->SetMatch(nullptr);
      court->Save();
    }

  TDraw* draw = FDraw;
  SetEntry(nullptr);
  SetLink(nullptr);
  SetDraw(nullptr);
  SetCourt(nullptr);
  SetLocation(nullptr);
  SetOfficial1(nullptr);
  SetOfficial2(nullptr);

  // Nothing may keep pointing at the freed node: its sources, the nodes it feeds, and any
  // other node of its draw.
  for (TMatch* source : {FSource1, FSource2})
    if (source) {
      if (source->FWinnerTo == this)
        source->FWinnerTo = nullptr;
      if (source->FLoserTo == this)
        source->FLoserTo = nullptr;
    }
  for (TMatch* follower : {FWinnerTo, FLoserTo})
    if (follower) {
      if (follower->FSource1 == this)
        follower->FSource1 = nullptr;
      if (follower->FSource2 == this)
        follower->FSource2 = nullptr;
    }
  if (draw)
    UnlinkFromDraw(draw);
  FSource1 = FSource2 = FWinnerTo = FLoserTo = nullptr;

  if (TTournamentSchedule* schedule = FTournamentSchedule) {
    FTournamentSchedule = nullptr;
    schedule->Delete();
  }

  while (!FMatchOfficials.IsEmpty())
    FMatchOfficials.Last()->Delete();
  while (!FSubMatches.IsEmpty())
    FSubMatches.Last()->Delete();
  while (!FCodeViolations.IsEmpty())
    FCodeViolations.Last()->Delete();
  while (!FMessageMatches.IsEmpty())
    FMessageMatches.Last()->Delete();

  ClearCellsOfPlay();

  if (tournament) {
    std::vector<TTournamentSchedule*> rows;
    for (TTournamentSchedule* row : tournament->TournamentSchedules())
      if (row->Match() == this)
        rows.push_back(row);
    for (TTournamentSchedule* row : rows)
      row->Delete();
  }

  while (!FMatchWarnings.IsEmpty()) {
    TMatchWarning* warning = FMatchWarnings.Last();
    if (warning->Status != 0) {
      warning->SetMatch(nullptr);
      warning->Save();
    } else {
      warning->Delete();
    }
  }

  if (tournament) {
    tournament->FilteredScheduledMatches().RemoveAll(this);
    tournament->FilteredUnscheduledMatches().RemoveAll(this);
    tournament->FilteredFinishedMatches().RemoveAll(this);
    for (TMatchList* list :
         {&tournament->ScheduledMatches(), &tournament->UnscheduledMatches(), &tournament->FinishedMatches()})
      if (list->RemoveAll(this) > 0 && tournament->OnUpdateMatchList)
        tournament->OnUpdateMatchList(list);
    tournament->ClassifyBatch().MatchListSave.Remove(this);
  }
  DeleteEntity(this, &TKorvelTransaction::MatchListDelete, &TKorvelTransaction::MatchListSave,
               &TTournament::OnDeleteMatch);
}

void TMatch::UnlinkFromDraw(TDraw* draw) {
  for (TMatch* other : draw->Matches()) {
    if (other->FWinnerTo == this)
      other->FWinnerTo = nullptr;
    if (other->FLoserTo == this)
      other->FLoserTo = nullptr;
    if (other->FSource1 == this)
      other->FSource1 = nullptr;
    if (other->FSource2 == this)
      other->FSource2 = nullptr;
  }
}

void TMatch::ClearCellsOfPlay() {
  while (!FOrderOfPlayItems.IsEmpty()) {
    TOrderOfPlayItem* cell = FOrderOfPlayItems.Last();
    cell->SetMatch(nullptr);
    cell->Save();
  }
}

// ---- setters ----------------------------------------------------------------------------

void TMatch::SetDraw(TDraw* value) {
  if (FDraw)
    FDraw->UnindexPlanning(this, FPlanning);
  MoveReference(
      this, FDraw, value, [](TDraw * draw) -> auto& { return draw->Matches(); });
  if (FDraw)
    FDraw->IndexPlanning(this);
}

void TMatch::SetPlanning(int32_t value) {
  if (FDraw)
    FDraw->UnindexPlanning(this, FPlanning);
  FPlanning = value;
  if (FDraw)
    FDraw->IndexPlanning(this);
}

void TMatch::SetEntry(TEntry* value) {
  if (FEntry)
    FEntry->Matches().Remove(this);
  if (FDraw && FDraw->DrawType == 2 && FSource1)
    value = nullptr;
  else if (value != FEntry && FDraw)
    FDraw->SetPrintModified(true);
  FEntry = value;
  if (value)
    value->Matches().Add(this);
  ShowBye = false;
  if (FDraw)
    FDraw->UpdateDrawStructure();
}

void TMatch::SetLink(TLink* value) {
  if (FLink)
    FLink->Matches().Remove(this);
  FLink = (FDraw && FDraw->DrawType == 2 && FSource1) ? nullptr : value;
  if (FLink)
    FLink->Matches().Add(this);
  if (FDraw) {
    FDraw->UpdateDrawStructure();
    FDraw->SetPrintModified(true);
  }
}

void TMatch::SetCourt(TCourt* value) {
  MoveReference(
      this, FCourt, value, [](TCourt * court) -> auto& { return court->Matches(); });
}

void TMatch::SetLocation(TLocation* value) {
  MoveReference(
      this, FLocation, value, [](TLocation * location) -> auto& { return location->Matches(); });
}

void TMatch::SetOfficial1(TOfficial* value) {
  MoveReference(
      this, FOfficial1, value, [](TOfficial * official) -> auto& { return official->Matches(); });
}

void TMatch::SetOfficial2(TOfficial* value) {
  MoveReference(
      this, FOfficial2, value, [](TOfficial * official) -> auto& { return official->Matches(); });
}

void TMatch::SetPlayTime(TDateTime value) {
  if (value == FPlayTime)
    return;
  // Moving back to the time it had before forgets the previous time.
  const TDateTime before = PrevPlayTime;
  if (FPlayTime != 0 && UpdatePreviousPlayTime)
    PrevPlayTime = FPlayTime;
  FPlayTime = value;
  if (value == before)
    PrevPlayTime = 0;
  SetModified(true);
}

void TMatch::SetWinner(int32_t value) {
  if (value == FWinner)
    return;
  FWinner = value;
  SetModified(true);
}

void TMatch::SetScoreStatus(int32_t value) {
  if (value == FScoreStatus)
    return;
  FScoreStatus = value;
  SetModified(true);
}

void TMatch::SetLivescore(int32_t value) {
  FLivescore = value;
  if (TTournament* tournament = Tournament())
    tournament->UpdateStatus(value > 0 ? 90 : 91, this);
}

void TMatch::SetVideoStreaming(int32_t value) {
  FVideoStreaming = value;
  if (TTournament* tournament = Tournament())
    tournament->UpdateStatus(value > 0 ? 92 : 93, this);
}

void TMatch::SetModified(bool value) {
  FModified = value;
  if (value && FDraw)
    FDraw->SetPrintModified(true);
}

// ---- queries ----------------------------------------------------------------------------

TEntry* TMatch::Entry1() const {
  return FSource1 ? FSource1->FEntry : nullptr;
}
TEntry* TMatch::Entry2() const {
  return FSource2 ? FSource2->FEntry : nullptr;
}

bool TMatch::IsLoser() const {
  return (FSource1 && FSource1->FLoserTo == this) || (FSource2 && FSource2->FLoserTo == this);
}

bool TMatch::IsMatch() const {
  if (!FSource1 || !FSource2 || !FDraw)
    return false;
  const bool lowerHalf = FSource2->FPlanning < FSource1->FPlanning;
  const int32_t position = FPlanning % 1000;
  switch (FDraw->DrawType) {
    case 2:
    case 17:
      if (lowerHalf)
        return false;
      break;
    case 8:
      if (position > FDraw->DrawSize && lowerHalf)
        return false;
      break;
    case 12:
      if (position > 2 * FDraw->DrawSize && lowerHalf)
        return false;
      break;
    default:
      break;
  }
  if (IsLoser())
    return false;
  return FDraw->IsRoundRobin() || FDraw->IsElimination();
}

namespace {
// Sources nest no deeper than a draw's longest chain of slots, and a draw's source tree has
// far fewer slots than the budget; past either a damaged wiring counts nothing further
// instead of exhausting the stack or, where both sides loop, running for ever.
int32_t ParticipantsToComeAt(const TMatch* node, int32_t depth, int32_t& budget) {
  if (node->Entry() || node->Link())
    return 1;
  if (node->Winner() != 0)
    return 0;
  int32_t result = node->IsLoser() ? -1 : 0;
  if (depth >= MaxSlotChain || --budget <= 0)
    return result;
  if (const TMatch* source = node->Source1())
    result += ParticipantsToComeAt(source, depth + 1, budget);
  if (const TMatch* source = node->Source2())
    result += ParticipantsToComeAt(source, depth + 1, budget);
  return result;
}
}  // namespace

int32_t TMatch::ParticipantsToCome() const {
  int32_t budget = MaxSlotChain * MaxSlotChain;
  return ParticipantsToComeAt(this, 0, budget);
}

bool TMatch::IsPlayable() const {
  const int32_t side1 = FSource1 ? FSource1->ParticipantsToCome() : 0;
  const int32_t side2 = FSource2 ? FSource2->ParticipantsToCome() : 0;
  if (side1 <= 0 || side2 <= 0)
    return false;
  if (IsConsolation() && FSource2 && FSource2->IsLoser() && FDraw && FDraw->Consolation == 2 &&
      FSource2->FSource1 && FSource2->FSource1->FSource1)
    return FSource2->ByeCount() > 0;
  return true;
}

int32_t TMatch::ByeCount() const {
  auto empty = [](const TMatch* m) { return !m->FEntry && !m->FLink; };
  int32_t c = 0;
  const TMatch* a = FSource1;
  if (a) {
    if (a->FWinner != 0 && a->FScoreStatus != 0) {
      c = 1;
    } else if (const TMatch* b = a->FSource1) {
      const bool bEmpty = empty(b);
      c = bEmpty ? 1 : 0;
      if (a->FSource2 && empty(a->FSource2))
        c = bEmpty ? 2 : 1;
    }
  }
  const TMatch* cNode = FSource2;
  if (!cNode)
    return c;
  if (cNode->FWinner != 0 && cNode->FScoreStatus != 0)
    return c + 1;
  if (!cNode->FSource1)
    return c;
  if (empty(cNode->FSource1))
    ++c;
  if (cNode->FSource2 && empty(cNode->FSource2))
    ++c;
  return c;
}

int32_t TMatch::MatchDrawType() const {
  if (FPlanning > 100000)
    return 2;
  if (!FDraw)
    return 0;
  const int32_t round = FPlanning / 1000;
  const int32_t position = FPlanning % 1000;
  const bool playOff = round >= 1 && round <= 31 && position > (1 << (round - 1));
  switch (FDraw->DrawType) {
    case 14:
      return playOff ? 2 : 0;
    case 1:
    case 3:
      return playOff ? 1 : 0;
    case 6:
      return FDraw->PlayOffSize == 0 ? 0 : (playOff ? 1 : 0);
    default:
      return 0;
  }
}

int32_t TMatch::LineNr() const {
  if (FDraw && FDraw->IsElimination())
    return FPlanning % 1000;
  return FPlanning / 1000;
}

bool TMatch::Completed() const {
  return FWinner != 0 || FScoreStatus == 4 || FScoreStatus == 7 || FScoreStatus == 9;
}

bool TMatch::OnCourt() const {
  return FCourt && FCourt->Match() == this;
}

TLocation* TMatch::CalcLocation() const {
  if (FCourt && FCourt->Location())
    return FCourt->Location();
  if (FLocation)
    return FLocation;
  if (FDraw && FDraw->Court() && FDraw->Court()->Location())
    return FDraw->Court()->Location();
  return FDraw ? FDraw->Location() : nullptr;
}

int32_t TMatch::EntryMatchesPlayedInTriplePlate() const {
  int32_t count = 0;
  const TMatch* p = this;
  while (p) {
    if (const TMatch* w = p->FWinnerTo) {
      if (w->FSource1 == p && w->FSource2 && w->FSource2->FEntry)
        ++count;
      if (w->FSource2 == p && w->FSource1 && w->FSource1->FEntry)
        ++count;
    }
    if (!p->FSource1 || p->FSource1->FLoserTo == p)
      break;
    if (p->FSource1->FEntry == p->FEntry)
      p = p->FSource1;
    else if (p->FSource2 && p->FSource2->FEntry == p->FEntry)
      p = p->FSource2;
    else
      break;
  }
  return count;
}

void TMatch::GetPouleMatches(TMatchList& list) const {
  if (!FDraw || !FDraw->IsRoundRobin())
    return;
  list.Clear();
  for (TMatch* match : FDraw->Matches())
    if ((match->FSource1 == this || match->FSource2 == this) && match->IsMatch())
      list.Add(match);
}

// ---- clear operations ----------------------------------------------------------------------

void TMatch::ClearScores() {
  for (int32_t i = 0; i < 21; ++i)
    Scores[i] = (i % 3 == 2) ? -1 : 0;
}

void TMatch::ClearAll() {
  SetPlayTime(0);
  Status = 0;
  SetEntry(nullptr);
  SetLink(nullptr);
  SetCourt(nullptr);
  SetLocation(nullptr);
  SetWinner(0);
  EndTime = 0;
  SetScoreStatus(0);
  SetDuration(0);
  ShowBye = false;
  ClearScores();
  Save();
}

// The most specific thing set on the node and on its twin: a result, else the planning of
// a match, else the entry of a position, else its link.
void TMatch::Clear() {
  TMatch* reverse = ReverseMatch();
  void (TMatch::*clear)() = &TMatch::ClearLink;
  if (IsMatch())
    clear = FWinner != 0 || FScoreStatus != 0 ? &TMatch::ClearScore : &TMatch::ClearPlanning;
  else if (FEntry)
    clear = &TMatch::ClearEntry;
  (this->*clear)();
  if (reverse)
    (reverse->*clear)();
  if (FDraw) {
    FDraw->CalculateRanking();
    FDraw->Invalidate();
  }
}

void TMatch::ClearEntry() {
  SetEntry(nullptr);
  Save();
  if (FDraw) {
    FDraw->CalculateRanking();
    FDraw->Invalidate();
  }
}

void TMatch::ClearLink() {
  SetLink(nullptr);
  Save();
  if (FDraw) {
    FDraw->CalculateRanking();
    FDraw->Invalidate();
  }
}

void TMatch::ClearSchedule() {
  if (FPlayTime == 0 || FWinner != 0)
    return;
  SetPlayTime(0);
  SetCourt(nullptr);
  SetLocation(nullptr);
  ClearCellsOfPlay();
  Save();
  if (FDraw)
    FDraw->Invalidate();
}

void TMatch::ClearPlanning() {
  SetPlayTime(0);
  SetCourt(nullptr);
  SetLocation(nullptr);
  ClearCellsOfPlay();
  Status = 0;
  matchOrder = 0;
  ClearOccupantAndResult();
}

void TMatch::ClearOccupantAndResult() {
  SetEntry(nullptr);
  SetLink(nullptr);
  SetWinner(0);
  EndTime = 0;
  SetDuration(0);
  SetScoreStatus(0);
  ClearScores();
  Save();
  if (FDraw) {
    FDraw->CalculateRanking();
    FDraw->Invalidate();
  }
}

void TMatch::ClearMatch(bool clearTime, bool clearResult, bool clearCourt, bool clearPlayer, bool clearLink,
                        bool clearOfficials) {
  if (clearPlayer) {
    SetEntry(nullptr);
    Status = 0;
  }
  if (clearLink)
    SetLink(nullptr);
  if (clearResult || clearPlayer) {
    if (IsMatch() || (FDraw && FDraw->Consolation == 5 && FPlanning > 100000))
      SetEntry(nullptr);
    SetWinner(0);
    SetScoreStatus(0);
    StartTime = 0;
    EndTime = 0;
    SetDuration(0);
    Shuttles = 0;
    ScoreSheetPrinted = false;
    MatchFormPrinted = false;
    ShowBye = false;
    Status = 0;
    ClearScores();
    Team1PenaltyPoints = Team2PenaltyPoints = 0;
    Team1PenaltyPointsRubbers = Team2PenaltyPointsRubbers = 0;
    for (TSubMatch* subMatch : FSubMatches) {
      subMatch->Clear();
      subMatch->Save();
    }
  }
  if (clearTime) {
    if (FWinner == 0) {
      SetPlayTime(0);
      SetCourt(nullptr);
      SetLocation(nullptr);
      ClearCellsOfPlay();
    }
    Status = 0;
  }
  if (clearOfficials) {
    SetOfficial1(nullptr);
    SetOfficial2(nullptr);
    while (!FMatchOfficials.IsEmpty())
      FMatchOfficials.Last()->Delete();
  }
  if (clearCourt) {
    SetCourt(nullptr);
    SetLocation(nullptr);
  }
  Save();
}

// ---- collection -----------------------------------------------------------------------------

TMatch* TMatches::ItemByForeignID(const QString& foreignId) const {
  if (foreignId.trimmed().isEmpty())
    return nullptr;
  for (TMatch* match : *this)
    if (match->ForeignID.compare(foreignId, Qt::CaseInsensitive) == 0)
      return match;
  return nullptr;
}

TMatch* TMatches::MatchByDrawPlanning(int32_t drawId, int32_t planning) const {
  if (planning <= 0)
    return nullptr;
  if (drawId > 0 && Owner()) {
    TDraw* draw = Owner()->Draws().ItemByID(drawId);
    return draw ? draw->MatchByPlanning(planning) : nullptr;
  }
  for (TMatch* match : *this)
    if (match->Draw() && match->Draw()->ID() == drawId && match->Planning() == planning)
      return match;
  return nullptr;
}
