#include "setup/selecteventform.h"

#include "foundation/utilities.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"

TSelectEventForm::TSelectEventForm(const TTournament& tournament) : FTournament(tournament) {}

bool TSelectEventForm::GenderFits(int32_t sourceGender, int32_t gender) {
  constexpr int32_t anyGender = 6;
  switch (sourceGender) {
    case 1:  // men
    case 4:  // boys
      return gender == 1 || gender == 4 || gender == anyGender;
    case 2:  // women
    case 5:  // girls
      return gender == 2 || gender == 5 || gender == anyGender;
    case 3:  // mixed
      return gender == 3 || gender == anyGender;
    default:  // none, any gender, quad
      return true;
  }
}

void TSelectEventForm::Fill() {
  Rows.clear();
  Selected = -1;
  for (TEvent* event : FTournament.Events()) {
    if (SourceEvent && (event->EventType != SourceEvent->EventType ||
                        !GenderFits(SourceEvent->Gender, event->Gender)))
      continue;
    Rows.push_back({event, event->FullName(), GetEventStatusImageIndex(static_cast<int>(event->Status()))});
  }
}

bool TSelectEventForm::Choose() {
  if (Selected < 0 || Selected >= int32_t(Rows.size()))
    return false;
  Event = Rows[size_t(Selected)].Event;
  return true;
}
