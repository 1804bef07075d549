#include "reports/lists/activeplayersform.h"

#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "reports/engine/reportrunner.h"
#include "reports/lists/qractiveplayers.h"

#include <algorithm>

namespace {
const QString kSetting = QStringLiteral("NumActivePlayers");
}

TActivePlayersForm::TActivePlayersForm(TTournament& tournament, TSettingsAccess settings,
                                       IReportRunner& runner)
    : FTournament(tournament), FSettings(std::move(settings)), FRunner(runner) {}

void TActivePlayersForm::Load() {
  Minimum = std::clamp(FSettings.GetInteger(kSetting, 1), MinimumLow, MinimumHigh);
}

void TActivePlayersForm::CollectPlayers(const TTournament& tournament, int32_t minimum, TPlayerList& list) {
  list.Clear();
  for (TPlayer* player : tournament.Players())
    if (player->ActiveEvents() >= minimum)
      list.Add(player);
  list.SortGender();
}

void TActivePlayersForm::Ok() {
  FSettings.SetInteger(kSetting, Minimum);
  TPlayerList players;
  CollectPlayers(FTournament, Minimum, players);
  TqrActivePlayers report;
  report.Init(&players);
  FRunner.Run(report);
}
