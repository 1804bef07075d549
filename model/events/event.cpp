#include "model/events/event.h"

#include "foundation/exceptions.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/eventsubmatch.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/formats/drawformat.h"
#include "model/formats/league.h"
#include "model/formats/leaguescoringformat.h"
#include "model/information/onlineentry.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/textcompare.h"
#include "model/matches/match.h"
#include "model/money/codeviolation.h"
#include "model/money/eventprizemoney.h"
#include "model/money/playerprizemoney.h"
#include "model/money/withdrawal.h"
#include "model/people/entry.h"
#include "model/people/entryseams.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/ratingsection.h"
#include "model/venue/availability.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventscheduleblock.h"

#include <unordered_map>

TEvent::TEvent(TCollectionBase* collection) : TEntity(collection, 0) {
  switch (Edition()) {
    case edRERUD:
    case edDEZURA:
    case edMVJX:
    case edRUREDI:
    case edZIVOVA:
    case edRURODE:
      MainDrawSize = 32;
      QualDrawSize = 32;
      QualEndSize = 8;
      QualComposition = 0;
      if (Edition() == edMVJX)
        QualDrawSize = 0;
      if (Edition() == edRUREDI) {
        QualDrawSize = 0;
        QualEndSize = 0;
      }
      break;
    default:
      break;
  }
}

// ---- life cycle ---------------------------------------------------------------------------

void TEvent::Save() {
  SaveEntity(this, &TKorvelTransaction::EventListSave, TQueueMode::Always, &TTournament::OnSaveEvent);
}

namespace {
// Deletes each item of a dependants' list; the list lets go of it first, as the item may not
// know the event.
template <class T>
void DeleteAll(TItemList<T>& list) {
  while (!list.IsEmpty()) {
    T* item = list.First();
    list.Delete(0);
    item->Delete();
  }
}
}  // namespace

void TEvent::Delete() {
  if (!CanDelete())
    throw Exception(LoadStr(str::event::CannotDelete));
  DeleteAll(FAvailability);
  DeleteAll(FEventSubMatches);
  DeleteAll(FEventPrizeMoneys);
  DeleteAll(FPlayerPrizeMoneys);
  DeleteAll(FRatingSections);
  DeleteAll(FEventParts);
  DeleteAll(FOnlineEntries);
  if (TTournament* tournament = Tournament()) {
    tournament->Withdrawals().ForgetEvent(this);
    tournament->CodeViolations().ForgetEvent(this);
  }
  while (!FChildEvents.IsEmpty())
    FChildEvents.First()->SetParentEvent(nullptr);
  SetBlock(nullptr);
  SetParentEvent(nullptr);
  SetLeague(nullptr);
  SetDrawFormat(nullptr);
  SetTournamentInformation(nullptr);
  SetLeagueScoringFormat(nullptr);
  while (!FStages.IsEmpty())
    FStages.First()->Delete();
  DeleteEntity(this, &TKorvelTransaction::EventListDelete, &TKorvelTransaction::EventListSave,
               &TTournament::OnDeleteEvent);
}

void TEvent::MergeTo(TEvent* newEvent) {
  if (!newEvent || newEvent == this)
    return;
  while (!FEntries.IsEmpty()) {
    TEntry* entry = FEntries.First();
    TEntry* same = nullptr;
    TPlayer* player1 = EntryPlayer1(entry);
    TPlayer* player2 = EntryPlayer2(entry);
    if (player1 || player2)
      for (TEntry* other : newEvent->Entries()) {
        TPlayer* other1 = EntryPlayer1(other);
        TPlayer* other2 = EntryPlayer2(other);
        if ((other1 == player1 && other2 == player2) || (other1 == player2 && other2 == player1)) {
          same = other;
          break;
        }
      }
    if (same) {
      // SetEntry takes each match off this entry's list: walk a copy.
      const std::vector<TMatch*> matches = entry->Matches().Data();
      for (TMatch* match : matches) {
        match->SetEntry(same);
        match->Save();
      }
      entry->Delete();
    } else {
      entry->SetEvent(newEvent);
      entry->Save();
    }
  }
  // A moved draw takes the target's stage of the same type, so that no draw keeps a stage
  // that is deleted with this event; draws of one stage stay together.
  std::unordered_map<TStage*, TStage*> stageOf;
  while (!FDraws.IsEmpty()) {
    TDraw* draw = FDraws.First();
    TStage* oldStage = draw->Stage();
    draw->SetEvent(newEvent);
    if (oldStage) {
      TStage*& target = stageOf[oldStage];
      if (!target) {
        target = newEvent->GetEmptyStage(oldStage->StageType);
        if (!target)
          target = newEvent->AddStageType(oldStage->StageType);
      }
      draw->SetStage(target);
    }
    draw->Save();
  }
  Delete();
}

// ---- stages ---------------------------------------------------------------------------------

TStage* TEvent::NewStage(int32_t stageType, const TStringEntry& name) {
  TStage* stage = Tournament()->Stages().Add();
  stage->SetEvent(this);
  stage->StageType = stageType;
  stage->Name = LoadStr(name);
  return stage;
}

void TEvent::CheckStages() {
  TTournament* tournament = Tournament();
  if (!tournament)
    return;
  TStage* main = FStages.ItemByStageType(stageMainDraw);
  TStage* alternates = FStages.ItemByStageType(stageAlternates);
  TStage* exclude = FStages.ItemByStageType(stageExclude);
  TStage* qualifying = FStages.ItemByStageType(stageQualifying);
  TStage* luckyLosers = FStages.ItemByStageType(stageLuckyLosers);
  TStage* consolation = FStages.ItemByStageType(stageConsolation);
  TStage* extra = FStages.ItemByStageType(stageExtra);
  const int32_t organization = tournament->Organization();

  // The stages of the first two steps are numbered by how many this call created.
  int32_t created = 0;
  auto create = [&](int32_t stageType, const TStringEntry& name) {
    TStage* stage = NewStage(stageType, name);
    stage->SetDisplayOrder(++created);
    stage->Save();
    return stage;
  };
  if (!main)
    main = create(stageMainDraw, str::stage::MainDraw);
  if (FSeparateSeeding || organization == 17 || organization == 85) {
    if (!qualifying)
      qualifying = create(stageQualifying, str::stage::Qualifying);
    const int32_t sport = tournament->Sport();
    if ((sport == sportTennis || sport == sportPadel) && !luckyLosers)
      luckyLosers = create(stageLuckyLosers, str::stage::LuckyLosers);
  }
  auto createList = [&](int32_t stageType, const TStringEntry& name) {
    TStage* stage = NewStage(stageType, name);
    stage->SetDisplayOrder(stageType);
    stage->Save();
    return stage;
  };
  if (!alternates)
    alternates = createList(stageAlternates, str::stage::Alternates);
  if (!exclude)
    exclude = createList(stageExclude, str::stage::Exclude);
  if (organization == 17) {
    if (!consolation)
      consolation = InsertStageTypeBefore(stageConsolation, qualifying);
    if (!extra)
      extra = InsertStageTypeBefore(stageExtra, consolation);
  }
  if (organization == 64) {
    if (!qualifying)
      qualifying = InsertStageTypeBefore(stageQualifying, main);
    if (!extra)
      extra = InsertStageTypeAfter(stageExtra, main);
  }
}

namespace {
const TStringEntry* StageBaseName(int32_t stageType) {
  switch (stageType) {
    case stageMainDraw:
      return &str::stage::MainDraw;
    case stageQualifying:
      return &str::stage::Qualifying;
    case stageLuckyLosers:
      return &str::stage::LuckyLosers;
    case stagePreQualifying:
      return &str::stage::PreQualifying;
    case stageConsolation:
      return &str::stage::Consolation;
    case stagePlayoff:
      return &str::stage::Playoff;
    case stageGroupStage:
      return &str::stage::GroupStage;
    case stageExtra:
      return &str::stage::Extra;
    default:
      return nullptr;
  }
}
}  // namespace

TStage* TEvent::AddStageType(int32_t stageType) {
  const TStringEntry* base = StageBaseName(stageType);
  const QString baseName = base ? LoadStr(*base) : QString();
  QString name = baseName;
  for (int32_t n = 2;; ++n) {
    bool taken = false;
    for (TStage* stage : FStages)
      if (SameTextAZ(stage->Name, name)) {
        taken = true;
        break;
      }
    if (!taken)
      break;
    name = baseName + QStringLiteral(" #") + QString::number(n);
  }
  TStage* stage = Tournament()->Stages().Add();
  stage->SetEvent(this);
  stage->StageType = stageType;
  stage->Name = name;
  stage->SetDisplayOrder(FStages.NewStageOrder());
  stage->Save();
  return stage;
}

void TEvent::RenumberStages() {
  int32_t k = 0;
  for (TStage* stage : FStages) {
    if (stage->IsExclusive())
      continue;
    ++k;
    if (stage->DisplayOrder != k) {
      stage->SetDisplayOrder(k);
      stage->Save();
    }
  }
  FStages.Sort();
}

TStage* TEvent::InsertStageTypeBefore(int32_t stageType, TStage* otherStage) {
  if (!otherStage)
    otherStage = FStages.LastStage(false);
  TStage* stage = AddStageType(stageType);
  FStages.Remove(stage);
  // Behind the other stage; to the front when there is none.
  FStages.Insert(otherStage ? FStages.IndexOf(otherStage) + 1 : 0, stage);
  RenumberStages();
  return stage;
}

TStage* TEvent::InsertStageTypeAfter(int32_t stageType, TStage* otherStage) {
  if (!otherStage)
    otherStage = FStages.LastStage(false);
  // Checked before anything is created, so a refused call leaves no stray stage behind.
  if (!otherStage || FStages.IndexOf(otherStage) < 0)
    throw ERangeError(QStringLiteral("No stage to place the new stage against"));
  TStage* stage = AddStageType(stageType);
  if (stageType == stagePlayoff) {
    stage->SetScoringFormat(otherStage->ScoringFormat());
    stage->SetScoringFormatCons(otherStage->ScoringFormatCons());
  }
  FStages.Remove(stage);
  // In front of the other stage.
  FStages.Insert(FStages.IndexOf(otherStage), stage);
  RenumberStages();
  return stage;
}

TStage* TEvent::GetEmptyStage(int32_t stageType) {
  TStage* last = nullptr;
  for (TStage* stage : FStages) {
    if (stage->StageType != stageType)
      continue;
    last = stage;
    if (stage->Draws().IsEmpty() && stage->StageEntries().IsEmpty())
      return stage;
  }
  return last ? InsertStageTypeAfter(stageType, last) : nullptr;
}

// ---- status -----------------------------------------------------------------------------------

void TEvent::CalculateStats() {
  FDrawStats.NumScheduled = 0;
  FDrawStats.NumNotScheduled = 0;
  FDrawStats.NumMatches = 0;
  FDrawStats.NumResults = 0;
  FDrawStats.NumEntriesInDraw = 0;
  FDrawStats.NumEntries = 0;
  FDrawStats.NumDraws = FDraws.Count();
  for (TStage* stage : FStages) {
    stage->CalculateStats();
    FDrawStats.AddDrawSums(stage->DrawStats());
    FDrawStats.NumEntries = CheckedAdd(FDrawStats.NumEntries, stage->DrawStats().NumEntries);
  }
  FDrawStats.UpdateProgress();
}

void TEvent::UpdateStatus() {
  CalculateStats();
  const TEventStatus status = EventStatusFromDrawStats(FDrawStats);
  if (status == FEventStatus)
    return;
  FEventStatus = status;
  if (TTournament* tournament = Tournament(); tournament && tournament->OnEventStatusChanged)
    tournament->OnEventStatusChanged(this);
}

// ---- references ---------------------------------------------------------------------------------

void TEvent::SetParentEvent(TEvent* value) {
  MoveReference(
      this, FParentEvent, value, [](TEvent * parent) -> auto& { return parent->ChildEvents(); });
}

void TEvent::SetLeague(TLeague* value) {
  MoveReference(
      this, FLeague, value, [](TLeague * league) -> auto& { return league->Events(); });
}

void TEvent::SetLeagueScoringFormat(TLeagueScoringFormat* value) {
  MoveReference(
      this, FLeagueScoringFormat, value,
      [](TLeagueScoringFormat * format) -> auto& { return format->Events(); });
}

void TEvent::SetTournamentInformation(TTournamentInformation* value) {
  MoveReference(
      this, FTournamentInformation, value,
      [](TTournamentInformation * information) -> auto& { return information->Events(); });
}

void TEvent::SetDrawFormat(TDrawFormat* value) {
  MoveReference(
      this, FDrawFormat, value, [](TDrawFormat * format) -> auto& { return format->Events(); });
}

void TEvent::SetBlock(TEventScheduleBlock* value) {
  MoveReference(
      this, FBlock, value, [](TEventScheduleBlock * block) -> auto& { return block->Events(); });
}

// ---- the collection ------------------------------------------------------------------------------

TEvent* TEvents::ItemByForeignID(const QString& foreignId) const {
  if (TrimControl(foreignId).isEmpty())
    return nullptr;
  for (TEvent* event : *this)
    if (SameTextAZ(event->ForeignID, foreignId))
      return event;
  return nullptr;
}

TEvent* TEvents::ItemByName(const QString& name) const {
  for (TEvent* event : *this)
    if (SameTextAZ(event->Name, name))
      return event;
  return nullptr;
}

TEvent* TEvents::ItemByLeagueName(const QString& leagueName, const QString& eventName) const {
  TLeague* league = nullptr;
  const QString trimmed = TrimControl(leagueName);
  if (!trimmed.isEmpty()) {
    for (TLeague* item : Owner()->Leagues())
      if (SameTextAZ(item->Name, trimmed)) {
        league = item;
        break;
      }
    if (!league)
      return nullptr;
  }
  for (TEvent* event : *this)
    if (SameTextAZ(event->Name, eventName) && event->League() == league)
      return event;
  return nullptr;
}

TEvent* TEvents::FindSinglesEvent(const TEvent* event, int32_t gender) const {
  if (!event)
    return nullptr;
  for (TEvent* candidate : *this) {
    if (candidate->MaxAge != event->MaxAge || candidate->MinAge != event->MinAge || candidate->EventType != 1)
      continue;
    if (event->Gender != genderMixed) {
      if (candidate->Gender == event->Gender)
        return candidate;
    } else if ((gender == 1 && (candidate->Gender == genderMen || candidate->Gender == genderBoys)) ||
               (gender == 2 && (candidate->Gender == genderWomen || candidate->Gender == genderGirls))) {
      return candidate;
    }
  }
  return nullptr;
}

namespace {
int32_t InformationID(const TEvent* event) {
  const TTournamentInformation* information =
      event->ParentEvent() ? event->ParentEvent()->TournamentInformation() : event->TournamentInformation();
  return information ? information->ID() : 0;
}

template <class T>
int32_t IdOf(const T* item) {
  return item ? item->ID() : 0;
}

int32_t CompareEvents(const TEvent* a, const TEvent* b) {
  if (a->ParentEvent() == b)
    return 1;
  if (b->ParentEvent() == a)
    return -1;
  if (int32_t c = CompareInt(InformationID(b), InformationID(a)))
    return c;
  const int32_t leagueA = a->League() ? a->League()->DisplayOrder : 0;
  const int32_t leagueB = b->League() ? b->League()->DisplayOrder : 0;
  const int64_t keys[][2] = {{leagueA, leagueB},
                             {a->SortOrder, b->SortOrder},
                             {IdOf(a->ParaClass), IdOf(b->ParaClass)},
                             {IdOf(a->MaxLevel), IdOf(b->MaxLevel)},
                             {a->MinAge, b->MinAge},
                             {a->MaxAge, b->MaxAge},
                             {a->EventType, b->EventType},
                             {a->Gender, b->Gender},
                             {a->MinWeight, b->MinWeight},
                             {a->MaxWeight, b->MaxWeight},
                             {a->Grading, b->Grading},
                             {a->SubGrading, b->SubGrading},
                             {a->SubGrading2, b->SubGrading2}};
  for (const auto& key : keys)
    if (int32_t c = CompareInt(key[0], key[1]))
      return c;
  return CompareTextAZ(a->Name, b->Name);
}
}  // namespace

void TEvents::Sort(bool reverse) {
  ExchangeSort(
      Count(), [this](int32_t i) { return Items(i); }, [this](int32_t i, int32_t j) { Exchange(i, j); },
      [reverse](const TEvent* a, const TEvent* b) {
        return reverse ? -CompareEvents(a, b) : CompareEvents(a, b);
      });
}

void TEvents::MoveUp(TEvent* event) {
  const int32_t index = IndexOf(event);
  if (index < 1)
    return;
  Exchange(index, index - 1);
  Renumber();
}

void TEvents::MoveDown(TEvent* event) {
  const int32_t index = IndexOf(event);
  if (index < 0 || index >= Count() - 1)
    return;
  Exchange(index, index + 1);
  Renumber();
}

void TEvents::Renumber() {
  for (int32_t i = 0; i < Count(); ++i) {
    TEvent* event = Items(i);
    if (event->SortOrder != i) {
      event->SortOrder = i;
      event->Save();
    }
  }
}
