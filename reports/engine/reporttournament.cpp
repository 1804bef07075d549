#include "reports/engine/reporttournament.h"

namespace {
IReportTournament* gTournament = nullptr;
}

IReportTournament& ReportTournament() {
  static TStaticReportTournament empty;
  return gTournament ? *gTournament : empty;
}

void SetReportTournament(IReportTournament* tournament) {
  gTournament = tournament;
}
