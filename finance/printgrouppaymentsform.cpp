#include "finance/printgrouppaymentsform.h"

#include "finance/qrgrouppayments.h"
#include "reports/engine/reportrunner.h"

TPrintGroupPaymentsForm::TPrintGroupPaymentsForm(TSelectPlayers selectPlayers, IReportRunner& runner)
    : FSelectPlayers(std::move(selectPlayers)), FRunner(runner) {
  rbClub.Caption = LoadStr(str::grouppayments::Club);
  rbClub.Checked = true;
  rbCountry.Caption = LoadStr(str::grouppayments::Country);
  chkOnePerPage.Caption = LoadStr(str::grouppayments::OnePerPage);
  chkOnePerPage.Checked = true;
}

bool TPrintGroupPaymentsForm::Ok() {
  const std::vector<TPlayer*> players = FSelectPlayers ? FSelectPlayers() : std::vector<TPlayer*>();
  if (players.empty())
    return false;
  TqrGroupPayments report;
  report.OnePerPage = chkOnePerPage.Checked;
  for (TPlayer* player : players)
    report.SelectedPlayers.Add(player);
  if (rbCountry.Checked)
    report.InitCountry(TqrGroupPayments::CountriesOf(players));
  else
    report.InitClub(TqrGroupPayments::ClubsOf(players));
  FRunner.Run(report);
  return true;
}
