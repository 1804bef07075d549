#include "setup/selectcourtform.h"

#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/venue/court.h"

TSelectCourtForm::TSelectCourtForm(const TTournament& tournament)
    : Caption(FillPlaceholders(LoadStr(str::selectcourt::Caption), {Program().CourtTerm})),
      Column(Program().CourtTerm) {
  for (TCourt* court : tournament.Courts())
    Rows.push_back({court, court->FullName()});
}

bool TSelectCourtForm::Choose() {
  if (Selected < 0 || Selected >= int32_t(Rows.size()))
    return false;
  Court = Rows[size_t(Selected)].Court;
  return true;
}
