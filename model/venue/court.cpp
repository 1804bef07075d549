#include "model/venue/court.h"

#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/matches/match.h"
#include "model/matches/submatch.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/location.h"
#include "model/venue/locationcapacity.h"
#include "model/venue/orderofplay.h"
#include "model/venue/tournamentday.h"

namespace {
// Location name, sort order, name; with withID also the id. Negative, 0 or positive.
int CompareCourts(const TCourt* a, const TCourt* b, bool withID) {
  const QString la = a->Location() ? a->Location()->Name : QString();
  const QString lb = b->Location() ? b->Location()->Name : QString();
  if (const int c = QString::compare(la, lb, Qt::CaseInsensitive))
    return c;
  if (a->SortOrder != b->SortOrder)
    return a->SortOrder < b->SortOrder ? -1 : 1;
  if (const int c = QString::compare(a->Name, b->Name, Qt::CaseInsensitive))
    return c;
  if (withID && a->ID() != b->ID())
    return a->ID() < b->ID() ? -1 : 1;
  return 0;
}

bool SameMoment(TDateTime a, TDateTime b) {
  const TTimeStamp x = DateTimeToTimeStamp(a), y = DateTimeToTimeStamp(b);
  return x.Date == y.Date && x.Time == y.Time;
}

// Gives every court its position as SortOrder and saves those whose number changed.
template <class List>
void Renumber(const List& courts) {
  int32_t position = 0;
  for (TCourt* court : courts) {
    if (court->SortOrder != position) {
      court->SortOrder = position;
      court->Save();
    }
    ++position;
  }
}

template <class List>
void MoveCourt(List& courts, TCourt* court, int32_t step) {
  int32_t index = -1;
  for (int32_t i = 0; i < courts.Count(); ++i)
    if (courts[i] == court)
      index = i;
  const int32_t other = index + step;
  if (index < 0 || other < 0 || other >= courts.Count())
    return;
  courts.Exchange(index, other);
  Renumber(courts);
}
}  // namespace

TCourt::TCourt(TCollectionBase* collection) : TEntity(collection, 0) {}

void TCourt::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveCourt);
  if (TTournament* tournament = Tournament(); tournament && tournament->OnUploadCourt)
    tournament->OnUploadCourt(this);
}

void TCourt::Delete() {
  SetLocation(nullptr);
  FMatch = nullptr;
  FSubMatch = nullptr;
  CourtType = nullptr;
  // Callers ask CanDelete first; should a match still be planned here, it loses the court
  // rather than keep a freed one.
  while (!FMatches.IsEmpty())
    FMatches.Last()->SetCourt(nullptr);
  while (!FSubMatches.IsEmpty())
    FSubMatches.Last()->SetCourt(nullptr);
  if (TTournament* tournament = Tournament()) {
    for (TMatch* match : tournament->Matches())
      if (match->OrgCourt() == this)
        match->SetOrgCourt(nullptr);
    for (TDraw* draw : tournament->Draws())
      if (draw->Court() == this) {
        draw->SetCourt(nullptr);
        draw->Save();
      }
    for (TOrderOfPlay* oop : tournament->OrderOfPlays())
      oop->RemoveCourt(this);
    // Stored items must not keep the id of a court that is gone.
    for (TEventScheduleItem* item : tournament->EventScheduleItems())
      if (item->Court == this) {
        item->Court = nullptr;
        item->Save();
      }
    // The planning counters point at courts too.
    for (TTournamentDay* day : tournament->TournamentDays())
      for (TTournamenttime* time : day->TournamentTimes())
        time->UsedCourts().RemoveAll(this);
    for (TLocationCapacity* capacity : tournament->LocationCapacities())
      capacity->UsedCourts().RemoveAll(this);
  }
  while (!FAvailability.IsEmpty()) {
    TAvailability* availability = FAvailability.First();
    FAvailability.Delete(0);
    availability->Delete();
  }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteCourt);
}

bool TCourt::CanDelete() const {
  if (const TTournament* tournament = Tournament())
    for (const TMatch* match : tournament->Matches())
      if (match->Court() == this)
        return false;
  return FSubMatches.IsEmpty();
}

QString TCourt::FullName() const {
  const int edition = Edition();
  if (FLocation && edition != edRERUD && edition != edDEZURA && edition != edMVJX)
    return Name + QStringLiteral(" - ") + FLocation->Name;
  return Name;
}

void TCourt::SetLocation(TLocation* value) {
  MoveReference(
      this, FLocation, value, [](TLocation * location) -> auto& { return location->Courts(); });
}

bool TCourt::Available(TDateTime dateTime) const {
  const TTournament* tournament = Tournament();
  if (!tournament)
    return true;
  const QPoint xy = tournament->DateTimeToXY(dateTime);
  if (xy.x() < 0 || xy.y() < 0 || xy.y() >= static_cast<int>(PlanAvailability.size()) ||
      xy.x() >= AvailabilityBitCount)
    return true;
  return !InAvailabilityBits(PlanAvailability[xy.y()], xy.x());
}

bool TCourt::Busy(TDateTime dateTime) const {
  for (const TMatch* match : FMatches)
    if (SameMoment(match->PlayTime(), dateTime))
      return true;
  return false;
}

void TCourt::SetConvertedBits() {
  const TTournament* tournament = Tournament();
  PlanAvailability.assign(tournament ? tournament->TournamentDays().Count() : 0, TAvailabilityBits{});
  if (!tournament)
    return;
  const TTournamentDays& days = tournament->TournamentDays();
  for (TAvailability* availability : FAvailability) {
    availability->SetConvertedBits(false);
    const TDateTime date = DateOf(availability->Date);
    for (int32_t d = 0; d < days.Count(); ++d)
      if (DateOf(days[d]->Date) == date) {
        UnionAvailabilityBits(PlanAvailability[d], availability->ConvertedBits);
        break;
      }
  }
}

// ---- collection and list -------------------------------------------------------------------

TCourt* TCourts::FindMatch(const TMatch* match) const {
  if (!match)
    return nullptr;
  for (TCourt* court : *this)
    if (court->Match() == match)
      return court;
  return nullptr;
}

TCourt* TCourts::FindSubMatch(const TSubMatch* subMatch) const {
  if (!subMatch)
    return nullptr;
  for (TCourt* court : *this)
    if (court->SubMatch() == subMatch)
      return court;
  return nullptr;
}

void TCourts::Sort() {
  for (int32_t i = 0; i < Count(); ++i)
    for (int32_t j = i + 1; j < Count(); ++j)
      if (CompareCourts(Items(i), Items(j), false) > 0)
        Exchange(i, j);
}

void TCourts::MoveUp(TCourt* court) {
  MoveCourt(*this, court, -1);
}

void TCourts::MoveDown(TCourt* court) {
  MoveCourt(*this, court, +1);
}

void TCourtList::Sort() {
  for (int32_t i = 0; i < Count(); ++i)
    for (int32_t j = i + 1; j < Count(); ++j)
      if (CompareCourts(Items(i), Items(j), true) > 0)
        Exchange(i, j);
}

void TCourtList::MoveUp(TCourt* court) {
  MoveCourt(*this, court, -1);
}

void TCourtList::MoveDown(TCourt* court) {
  MoveCourt(*this, court, +1);
}
