#include "model/kernel/modelservices.h"

#include "model/draws/drawxml.h"
#include "model/draws/entrystats.h"
#include "model/events/draw.h"
#include "model/events/link.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/matches/official.h"
#include "model/matches/submatch.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/eventpart.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/eventscheduleitem.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"

#include <algorithm>

void TModelServices::SortPlayersByRating(TPlayerList& players, bool doubles) {
  if (doubles)
    players.SortRating2();
  else
    players.SortRating1();
}

void TModelServices::SortPlayersByEventRanking(TPlayerList& players, TEvent* event) {
  players.SortEventRanking(event);
}

double TModelServices::PlayerEventRating(const TPlayer* player, TEvent* event) {
  return player ? player->EventRating(event) : 0;
}

int32_t TModelServices::PlayerEventRanking(const TPlayer* player, TEvent* event) {
  return player ? player->EventRanking(event) : 0;
}

TPlayerLevel* TModelServices::PlayerEventLevel(const TPlayer* player, TEvent* event) {
  return player ? player->EventLevel(event) : nullptr;
}

// ---- standings ----------------------------------------------------------------------------------

void TModelServices::CalculateRanking(TDraw* draw) {
  if (draw)
    draw->DoCalculateRanking();
}

bool TModelServices::HasManualRanking(const TMatch* entryLine) {
  return entryLine && entryLine->EntryStats() && entryLine->EntryStats()->FManualRanking != 0;
}

// ---- links, event final places and the draw document ----------------------------------------

bool TModelServices::LinkIsLinked(const TLink* link) {
  return link && link->Linked();
}

bool TModelServices::LinkIsForwarded(const TLink* link) {
  return link && link->Forwarded();
}

bool TModelServices::LinkIsCorrect(const TLink* link) {
  return link && link->IsCorrect();
}

void TModelServices::DrawAsXML(TDraw* draw, QStringList& xml) {
  if (draw)
    WriteDrawXML(*draw, xml);
}

void TModelServices::EntryMatchesToPlay(const TEntry* entry, TMatchList& list, bool includeFinished,
                                        bool includeNotScheduled) {
  if (entry)
    entry->GetMatchesToPlay(list, includeFinished, includeNotScheduled);
}

int32_t TModelServices::EntryMatchesPlayedExclWalkovers(const TEntry* entry) {
  return entry ? entry->NumMatchesPlayedExclWalkovers() : 0;
}

bool TModelServices::EntryIsPlacedInStage(const TEntry* entry, const TStage* stage) {
  return entry && entry->IsPlacedInStage(stage);
}

// ---- what links, final places and the draw document read of the other parts -------------------

TMatch* TModelServices::LinkSourceMatch(const TLink* link) {
  return link ? link->SourceMatch() : nullptr;
}

bool TModelServices::LinkIsLaterStage(const TLink* link, const TMatch* position) {
  return link && link->IsLaterStage(position);
}

void TModelServices::CalculateDrawFinalPositions(TDraw* draw) {
  if (draw)
    draw->CalculateFinalPositions();
}

int32_t TModelServices::DrawMaxPosition(TDraw* draw) {
  return draw ? draw->MaxPosition() : 0;
}

void TModelServices::DrawFinalPositionEntries(const TDraw* draw, TEntryList& entries) {
  if (!draw)
    return;
  for (int32_t i = 0; i < draw->DrawFinalPositionList.Count(); ++i)
    entries.Add(draw->DrawFinalPositionList[i]->Entry);
}

bool TModelServices::DrawFinalPosition(const TDraw* draw, const TEntry* entry, int32_t& position1,
                                       int32_t& position2) {
  const TDrawFinalPosition* record = draw ? draw->DrawFinalPositionList.FindEntry(entry) : nullptr;
  if (!record)
    return false;
  position1 = record->Position1;
  position2 = record->Position2;
  return true;
}

bool TModelServices::LineStandings(const TMatch* line, int32_t& ranking, int32_t& numPlayed,
                                   int32_t& matchPoints, int32_t& bhz) {
  const TEntryStats* stats = line ? line->EntryStats() : nullptr;
  if (!stats)
    return false;
  ranking = stats->GetRanking();
  numPlayed = stats->FNumPlayed;
  matchPoints = stats->FMatchPoints;
  bhz = stats->FBHZ;
  return true;
}

QString TModelServices::StandingValue(const TMatch* line, int32_t statId) {
  return line ? line->StandingValue(statId) : QString();
}

// ---- match classification ---------------------------------------------------------------------

void TModelServices::ClassifyMatch(TTournament& tournament, TMatch* match) {
  tournament.FileMatch(match);
}

void TModelServices::ClassifyMatches(TTournament& tournament, const TMatchList& matches) {
  tournament.FileMatches(matches);
}

// ---- match scheduling -------------------------------------------------------------------------

int32_t TModelServices::NumPlayersPreviouwWeek(const TMatch* match) {
  return match ? match->NumPlayersPreviouwWeek() : 0;
}

TCountry* TModelServices::OfficialCountry(const TOfficial* official) {
  return official ? official->Country : nullptr;
}

TClub* TModelServices::OfficialClub(const TOfficial* official) {
  return official ? official->Club : nullptr;
}

// ---- rubbers ----------------------------------------------------------------------------------

TDateTime TModelServices::SubMatchOrderOfPlayDate(const TSubMatch* subMatch) {
  if (!subMatch)
    return 0;
  TDateTime earliest = 0;
  for (const TOrderOfPlayItem* cell : subMatch->OrderOfPlayItems()) {
    const TDateTime date = cell->Date();
    if (date != 0 && (earliest == 0 || date < earliest))
      earliest = date;
  }
  return earliest;
}

TCourt* TModelServices::SubMatchCourt(const TSubMatch* subMatch) {
  return subMatch ? subMatch->Court() : nullptr;
}

// ---- order-of-play cells and event parts --------------------------------------------------------

bool TModelServices::LastScheduledOrderOfPlayItem(const TMatch* match, int32_t& number, QString& courtName) {
  const TOrderOfPlayItem* cell =
      match ? LastScheduledItem(const_cast<TMatch*>(match)->OrderOfPlayItems()) : nullptr;
  if (!cell)
    return false;
  number = cell->RoundNr();
  courtName = cell->CourtName();
  return true;
}

int32_t TModelServices::LastOrderOfPlayPlanning(const TMatch* match) {
  const TOrderOfPlayItem* cell =
      match ? LastScheduledItem(const_cast<TMatch*>(match)->OrderOfPlayItems()) : nullptr;
  return cell ? cell->Planning : 0;
}

TDateTime TModelServices::EventPartStart(const TEventPart* part) {
  const TEventScheduleItem* item = part ? part->EventScheduleItem() : nullptr;
  const TEventScheduleBlock* block = item ? item->Block() : nullptr;
  const TEventSchedule* schedule = block ? block->EventSchedule() : nullptr;
  if (!schedule || !schedule->TournamentDay)
    return 0;
  return ComposeDateTime(DateOf(schedule->TournamentDay->Date), TimeOf(item->StartTime));
}
