#pragma once

#include "reports/reporttournament.h"

class TTournament;

// The open tournament as the page headers and footers of every print read it.
class TLiveReportTournament final : public IReportTournament {
 public:
  explicit TLiveReportTournament(const TTournament& tournament) : FTournament(tournament) {}
  TReportTournamentInfo Information() const override;
  TReportEventInfo EventTournamentInformation(const TEvent* event) const override;

 private:
  const TTournament& FTournament;
};
