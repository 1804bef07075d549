#include "setup/pickevent2form.h"

#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/rankings/playerlevel.h"
#include "setup/eventpickerrows.h"

TPickEvent2Form::TPickEvent2Form(TTournament& tournament, const TXLSWorksheet* workbook)
    : EventCategoryList(tournament.Sport(), tournament.Organization()), FTournament(tournament) {
  const int32_t sport = tournament.Sport();
  const int32_t organization = tournament.Organization();
  Fee.Caption = QStringLiteral("Fee:");
  Fee.Text = FormatFixedAmount(Currency());
  for (const TEventRowTraits& row : BuildEventRows(tournament, TEventPickerKind::Categories, workbook)) {
    Rows.push_back({EventRowCaption(row, sport, organization), EventRowSubItems(row), false});
    EventCategoryList.AddEvent(EventRowCategory(row, sport, organization), row.Level, row.Gender, row.EventType,
                               row.MinAge, row.MaxAge, row.MinWeight, row.MaxWeight, row.ContestTime, row.Grading,
                               row.SubGrading);
  }
  FGrid = organization != 91 && organization != 93 && Edition() != edZIVOVA;
}

void TPickEvent2Form::ClickCell(int32_t row, int32_t column) {
  if (row < 0 || row >= GridRows() || column < 1 || column > 6)
    return;
  TEventCategory* category = EventCategoryList[row];
  if (column == 6)
    category->ToggleAll();
  else
    category->ToggleCell(column);
}

TApplyResult TPickEvent2Form::Apply() {
  Currency fee;
  if (!ParseUserAmount(Fee.Text, fee))
    return TApplyResult::Failure(LoadStr(str::formkit::InvalidAmount), &Fee);
  CreateSelectedEvents();
  return TApplyResult::Success();
}

void TPickEvent2Form::CreateSelectedEvents() {
  Currency fee;
  if (!ParseUserAmount(Fee.Text, fee))
    fee = Currency();
  const int edition = Edition();
  const bool qualEvents = edition == edRERUD || edition == edMVJX || edition == edRUREDI || edition == edZIVOVA ||
                          edition == edRURODE;
  for (int32_t r = 0; r < GridRows(); ++r)
    for (int32_t matchType = 1; matchType <= 5; ++matchType) {
      const TEventItem* item = EventCategoryList[r]->EventByMatychType(matchType);
      if (!item || !item->Selected)
        continue;
      TEvent* event = FTournament.Events().Add();
      event->Name = item->Name;
      event->Gender = item->EventGender;
      event->EventType = item->EventType;
      event->MaxLevel = item->Level.isEmpty() ? nullptr : FTournament.PlayerLevels().FindName(1, item->Level);
      event->MinAge = item->MinAge;
      event->MaxAge = item->MaxAge;
      const int32_t eventMatchType = event->MatchType();
      if (qualEvents && (eventMatchType == 1 || eventMatchType == 2 || eventMatchType == 4))
        event->SetSeparateSeeding(true);
      event->Fee = fee;
      event->InitQORDrawSize();
      event->Save();
      // Without stages a new event takes no entries: it gets the standard ones like any other.
      event->CheckStages();
    }
}
