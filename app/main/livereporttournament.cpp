#include "app/main/livereporttournament.h"

#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/vocabulary.h"

#include <algorithm>

TReportTournamentInfo TLiveReportTournament::Information() const {
  const TTournament& t = FTournament;
  TReportTournamentInfo info;
  if (const TTournamentInformation* general = t.TournamentInformation) {
    info.TournamentName = general->TournamentName;
    info.Referee = general->Referee;
  }
  for (const TTournamentDay* day : t.TournamentDays()) {
    info.FirstDay = info.HasDays ? std::min(info.FirstDay, day->Date) : day->Date;
    info.LastDay = info.HasDays ? std::max(info.LastDay, day->Date) : day->Date;
    info.HasDays = true;
  }
  info.City = t.City;
  info.Country = t.Country;
  info.Location = t.Location;
  info.TournamentWebsite = t.TournamentWebsite;
  info.Website = t.Website;
  info.ClubName = t.ClubName;
  info.Logo = t.Logo;
  if (!t.LogoPicture.isEmpty())
    info.LogoPicture.loadFromData(t.LogoPicture);
  info.WeekOf = t.WeekOf;
  return info;
}

TReportEventInfo TLiveReportTournament::EventTournamentInformation(const TEvent* event) const {
  TReportEventInfo info;
  const TTournamentInformation* record =
      event ? FTournament.EventTournamentInformation(event) : FTournament.TournamentInformation;
  if (!record)
    return info;
  info.TournamentName = record->TournamentName;
  info.Circuit = record->Circuit;
  info.PrizeMoney = record->PrizeMoney();
  info.PrizeMoneyText = record->PrizeMoneyAsString();
  info.Category = record->Category;
  info.CategoryText = TournamentCategoryToText(record->Category);
  info.TournamentID = record->TournamentID;
  info.RefereeTitle = record->RefereeTitle;
  info.Referee = record->Referee;
  return info;
}
