#pragma once

#include "reports/engine/reporttournament.h"

#include <functional>

class TTournament;

// The open tournament as the page headers and footers read it. `tournament` is asked at
// print time, so one binding serves every tournament the program opens; it gives null
// while none is open, and the reports then print empty values.
class TTournamentReportSource final : public IReportTournament {
 public:
  explicit TTournamentReportSource(std::function<const TTournament*()> tournament);

  TReportTournamentInfo Information() const override;
  TReportEventInfo EventTournamentInformation(const TEvent* event) const override;

 private:
  std::function<const TTournament*()> FTournament;
};
