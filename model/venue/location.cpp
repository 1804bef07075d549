#include "model/venue/location.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/textcompare.h"
#include "model/matches/match.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/tournamentschedule.h"

TLocation::TLocation(TCollectionBase* collection) : TEntity(collection, 0) {}

void TLocation::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveLocation);
  if (TTournament* tournament = Tournament(); tournament && tournament->OnUploadLocation)
    tournament->OnUploadLocation(this);
}

void TLocation::Delete() {
  while (!FCourts.IsEmpty())
    FCourts.First()->Delete();
  while (!FLocationCapacityList.IsEmpty())
    FLocationCapacityList.First()->Delete();
  while (!FAvailability.IsEmpty()) {
    TAvailability* availability = FAvailability.First();
    FAvailability.Delete(0);
    availability->Delete();
  }
  // Callers ask CanDelete first; a match still planned here loses the venue rather than
  // keep a freed one.
  while (!FMatches.IsEmpty())
    FMatches.Last()->SetLocation(nullptr);
  if (TTournament* tournament = Tournament()) {
    for (TDraw* draw : tournament->Draws())
      if (draw->Location() == this) {
        draw->SetLocation(nullptr);
        draw->Save();
      }
    for (TEvent* event : tournament->Events())
      if (event->Location == this)
        event->Location = nullptr;
    for (TClub* club : tournament->Clubs())
      if (club->Location == this) {
        club->Location = nullptr;
        club->Save();
      }
    for (TPlayers* players : {&tournament->Players(), &tournament->Teams()})
      for (TPlayer* player : *players) {
        bool changed = false;
        for (TLocation** field :
             {&player->Location, &player->PreferredLocation1, &player->PreferredLocation2})
          if (*field == this) {
            *field = nullptr;
            changed = true;
          }
        if (changed)
          player->Save();
      }
    std::vector<TTournamentSchedule*> rows;
    for (TTournamentSchedule* row : tournament->TournamentSchedules())
      if (row->Location == this)
        rows.push_back(row);
    for (TTournamentSchedule* row : rows)
      row->Delete();
  }
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteLocation);
}

bool TLocation::CanDelete() const {
  for (const TCourt* court : FCourts)
    if (!court->CanDelete())
      return false;
  if (const TTournament* tournament = Tournament())
    for (const TMatch* match : tournament->Matches())
      if (match->Location() == this)
        return false;
  return true;
}

TLocation* TLocations::ItemByName(const QString& name) const {
  for (TLocation* location : *this)
    if (QString::compare(location->Name, name, Qt::CaseInsensitive) == 0)
      return location;
  return nullptr;
}

TLocation* TLocations::ItemByForeignID(const QString& foreignId) const {
  if (TrimControl(foreignId).isEmpty())
    return nullptr;
  for (TLocation* location : *this)
    if (QString::compare(location->ForeignID, foreignId, Qt::CaseInsensitive) == 0)
      return location;
  return nullptr;
}
