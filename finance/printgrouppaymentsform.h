#pragma once

#include "controls/formfields.h"

#include <functional>
#include <vector>

class IReportRunner;
class TPlayer;

// "Payments": by club or by country, each group on a page of its own or not. OK asks for the
// players, then previews the report.
class TPrintGroupPaymentsForm {
 public:
  // The players chosen in the selection dialog; empty for Cancel.
  using TSelectPlayers = std::function<std::vector<TPlayer*>()>;

  TPrintGroupPaymentsForm(TSelectPlayers selectPlayers, IReportRunner& runner);

  TCheckField rbClub, rbCountry, chkOnePerPage;

  // True when the report ran (the dialog closes); false when the selection was cancelled.
  bool Ok();

 private:
  TSelectPlayers FSelectPlayers;
  IReportRunner& FRunner;
};
