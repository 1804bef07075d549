#include "setup/pickeventjudoform.h"

#include "foundation/displayformat.h"
#include "foundation/worksheetcell.h"
#include "foundation/xlsworksheet.h"
#include "model/events/event.h"
#include "model/formats/league.h"
#include "model/kernel/tournament.h"
#include "setup/eventpickerrows.h"
#include "setup/judoeventform.h"

TPickEventJudoForm::TPickEventJudoForm(TTournament& tournament, const TXLSWorksheet* sheet)
    : FTournament(tournament), FSheet(sheet) {
  Fee.Caption = QStringLiteral("Fee:");
  Fee.Text = FormatFixedAmount(Currency());
  const int32_t organization = tournament.Organization();
  if (!sheet || (organization != 91 && organization != 93)) {
    FSheet = nullptr;
    return;
  }
  for (const TEventRowTraits& row : WorkbookEventRows(*sheet))
    AddCategoryRow(row.Gender, row.MinAge, row.MaxAge, row.ContestTime, row.Caption);
}

void TPickEventJudoForm::AddCategoryRow(int32_t gender, int32_t minAge, int32_t maxAge, int32_t contestTime,
                                        const QString& name) {
  for (const TRow& row : Rows)
    if (row.Name.compare(name, Qt::CaseInsensitive) == 0)
      return;
  Rows.push_back({name, gender, minAge, maxAge, contestTime, false});
}

TApplyResult TPickEventJudoForm::Apply() {
  Currency fee;
  if (!ParseUserAmount(Fee.Text, fee))
    return TApplyResult::Failure(LoadStr(str::formkit::InvalidAmount), &Fee);
  if (!FSheet)
    return TApplyResult::Success();
  const std::vector<TEventRowTraits> classes = WorkbookEventRows(*FSheet);
  for (const TRow& row : Rows) {
    if (!row.Checked)
      continue;
    TLeague* league = FTournament.Leagues().ItemByGenderAge(row.Gender, row.MinAge, row.MaxAge);
    if (!league) {
      league = FTournament.Leagues().Add();
      league->Name = row.Name;
      league->Gender = row.Gender;
      league->SetEventType(1);
      league->MinAge = row.MinAge;
      league->MaxAge = row.MaxAge;
      league->Fee = fee;
      league->ContestTime = row.ContestTime;
      league->Save();
    }
    for (const TEventRowTraits& weight : classes) {
      if (weight.Gender != row.Gender || weight.MinAge != row.MinAge || weight.MaxAge != row.MaxAge)
        continue;
      TEvent* event = FTournament.Events().Add();
      event->SetLeague(league);
      event->Gender = row.Gender;
      event->EventType = 1;
      event->MinAge = row.MinAge;
      event->MaxAge = row.MaxAge;
      event->MinWeight = weight.MinWeight;
      event->MaxWeight = weight.MaxWeight;
      event->ContestTime = weight.ContestTime;
      event->Name = WeightClassName(weight.MinWeight, weight.MaxWeight);
      event->Fee = league->Fee;
      event->Save();
      event->CheckStages();
    }
  }
  return TApplyResult::Success();
}
