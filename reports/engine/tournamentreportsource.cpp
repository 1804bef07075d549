#include "reports/engine/tournamentreportsource.h"

#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/vocabulary.h"

#include <utility>

TTournamentReportSource::TTournamentReportSource(std::function<const TTournament*()> tournament)
    : FTournament(std::move(tournament)) {}

TReportTournamentInfo TTournamentReportSource::Information() const {
  TReportTournamentInfo info;
  const TTournament* t = FTournament ? FTournament() : nullptr;
  if (!t)
    return info;
  if (const TTournamentInformation* general = t->TournamentInformation) {
    info.TournamentName = general->TournamentName;
    info.Referee = general->Referee;
  }
  const TTournamentDays& days = t->TournamentDays();
  info.HasDays = days.Count() > 0;
  if (info.HasDays) {
    info.FirstDay = days[0]->Date;
    info.LastDay = days[days.Count() - 1]->Date;
  }
  info.City = t->City;
  info.Country = t->Country;
  info.Location = t->Location;
  info.TournamentWebsite = t->TournamentWebsite;
  info.Website = t->Website;
  info.ClubName = t->ClubName;
  info.Logo = t->Logo;
  if (!t->LogoPicture.isEmpty())
    info.LogoPicture = QImage::fromData(t->LogoPicture);
  info.WeekOf = t->WeekOf;
  return info;
}

TReportEventInfo TTournamentReportSource::EventTournamentInformation(const TEvent* event) const {
  TReportEventInfo info;
  const TTournament* t = FTournament ? FTournament() : nullptr;
  const TTournamentInformation* record = t ? t->EventTournamentInformation(event) : nullptr;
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
