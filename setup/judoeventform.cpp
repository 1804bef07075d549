#include "setup/judoeventform.h"

#include "model/events/event.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/eventwalk.h"

QString WeightClassName(int32_t minWeight, int32_t maxWeight) {
  if (minWeight > 0 && maxWeight > 0)
    return QStringLiteral("%1-%2 kg").arg(minWeight).arg(maxWeight);
  if (maxWeight > 0)
    return QStringLiteral("-%1 kg").arg(maxWeight);
  if (minWeight > 0)
    return QStringLiteral("+%1 kg").arg(minWeight);
  return QString();
}

TJudoEventForm::TJudoEventForm(const TTournament& tournament) : Caption(LoadStr(str::judoevent::Caption)) {
  MinWeight.Caption = QStringLiteral("Min. Weight:");
  MaxWeight.Caption = QStringLiteral("Max. Weight:");
  Scoring.Caption = QStringLiteral("Scoring:");
  MinWeight.Visible = MaxWeight.Visible = tournament.Sport() == sportJudo;
  Scoring.AddObject(u'<' + LoadStr(str::judoevent::UseTournamentDefault) + u'>', nullptr);
  for (const TScoringFormat* format : tournament.ScoringFormats())
    Scoring.AddObject(format->Name, format);
  Scoring.ItemIndex = 0;
}

void TJudoEventForm::SetEvent(TEvent* event) {
  FEvent = event;
  MinWeight.SetValue(event->MinWeight);
  MaxWeight.SetValue(event->MaxWeight);
}

TApplyResult TJudoEventForm::Apply() {
  if (MinWeight.Value() == 0 && MaxWeight.Value() == 0)
    return TApplyResult::Failure(LoadStr(str::judoevent::EnterWeight), &MaxWeight);
  FEvent->MinWeight = MinWeight.Value();
  FEvent->MaxWeight = MaxWeight.Value();
  FEvent->Name = WeightClassName(FEvent->MinWeight, FEvent->MaxWeight);
  FEvent->Save();
  return TApplyResult::Success();
}

TApplyResult TJudoEventForm::Step(int32_t delta) {
  TApplyResult result = Apply();
  if (!result)
    return result;
  if (TEvent* neighbour = NeighbourEvent(FWalk, FEvent, delta))
    SetEvent(neighbour);
  return result;
}

TApplyResult TJudoEventForm::Next() {
  return Step(1);
}

TApplyResult TJudoEventForm::Previous() {
  return Step(-1);
}
