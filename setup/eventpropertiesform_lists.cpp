#include "setup/eventpropertiesform.h"

#include "foundation/displayformat.h"
#include "foundation/messagetext.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/money/eventprizemoney.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/setupdialogs.h"

#include <algorithm>

void TEventPropertiesForm::LoadStages() {
  const TStage* selected = SelectedStage >= 0 && SelectedStage < std::ssize(StageRows)
                               ? StageRows[size_t(SelectedStage)].Stage
                               : nullptr;
  StageRows.clear();
  FEvent->Stages().Sort();
  for (TStage* stage : FEvent->Stages())
    StageRows.push_back({stage, stage->Name, StageTypeToText(stage->StageType), stage->Draws().Count(),
                         stage->StageEntries().Count()});
  SelectStage(selected);
}

void TEventPropertiesForm::SelectStage(const TStage* stage) {
  SelectedStage = -1;
  for (size_t i = 0; i < StageRows.size(); ++i)
    if (stage && StageRows[i].Stage == stage)
      SelectedStage = int32_t(i);
}

void TEventPropertiesForm::AddStage() {
  if (!FDialogs.Has(TSetupDialog::StageProperties))
    return;
  TStage* stage = FTournament.Stages().Add();
  stage->Name.clear();
  stage->SetEvent(FEvent);
  stage->Save();
  if (!FDialogs.EditStage(stage)) {
    stage->Delete();
    LoadStages();
    return;
  }
  // A qualifying is played before the main draw, so it is listed below it.
  const TStage* main = FEvent->Stages().ItemByStageType(1);
  if (stage->StageType == 2 && main) {
    FEvent->Stages().Sort();
    while (stage->DisplayOrder < main->DisplayOrder) {
      const int32_t before = stage->DisplayOrder;
      FEvent->Stages().MoveDown(stage);
      if (stage->DisplayOrder == before)
        break;  // refused: the alternates or exclude stage is next
    }
  }
  LoadStages();
  SelectStage(stage);
}

void TEventPropertiesForm::EditStage() {
  if (SelectedStage < 0 || SelectedStage >= std::ssize(StageRows) || !FDialogs.Has(TSetupDialog::StageProperties))
    return;
  TStage* stage = StageRows[size_t(SelectedStage)].Stage;
  if (!FDialogs.EditStage(stage))
    return;
  LoadStages();
  SelectStage(stage);
}

void TEventPropertiesForm::DeleteStage() {
  using namespace str::eventproperties;
  if (SelectedStage < 0 || SelectedStage >= std::ssize(StageRows))
    return;
  TStage* stage = StageRows[size_t(SelectedStage)].Stage;
  if (stage->StageType == 9998 || stage->StageType == 9999) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(StandardStage));
    return;
  }
  if (stage->StageType == 1) {
    const auto mains = std::count_if(FEvent->Stages().begin(), FEvent->Stages().end(),
                                     [](const TStage* s) { return s->StageType == 1; });
    if (mains == 1) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(StandardStage));
      return;
    }
  }
  if (!stage->CanDelete()) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(StageInUse));
    return;
  }
  if (!FUI.AskYesNo(TMessageKind::Confirmation, FillPlaceholders(LoadStr(str::eventproperties::DeleteStage), {stage->Name})))
    return;
  stage->Delete();
  SelectedStage = -1;
  LoadStages();
}

void TEventPropertiesForm::MoveStageUp() {
  if (SelectedStage <= 0 || SelectedStage >= std::ssize(StageRows))
    return;
  TStage* stage = StageRows[size_t(SelectedStage)].Stage;
  FEvent->Stages().MoveUp(stage);
  LoadStages();
  SelectStage(stage);
}

void TEventPropertiesForm::MoveStageDown() {
  if (SelectedStage < 0 || SelectedStage >= std::ssize(StageRows) - 1)
    return;
  TStage* stage = StageRows[size_t(SelectedStage)].Stage;
  FEvent->Stages().MoveDown(stage);
  LoadStages();
  SelectStage(stage);
}

void TEventPropertiesForm::CopyFrom() {
  if (!FDialogs.Has(TSetupDialog::SelectEvent))
    return;
  TEvent* other = FDialogs.SelectEvent(nullptr);
  if (!other || other == FEvent)
    return;
  AvailabilityChanged = true;
  Grid.SetAvailabilityList(&other->Availability());
}

void TEventPropertiesForm::LoadPrizeMoney() {
  PrizeRows.clear();
  FEvent->EventPrizeMoneys().Sort();
  for (TEventPrizeMoney* row : FEvent->EventPrizeMoneys())
    PrizeRows.push_back({row, row->PositionAsString(), FormatCurrencyAmount(row->Amount)});
}

void TEventPropertiesForm::SelectPrize(const TEventPrizeMoney* row) {
  SelectedPrize = -1;
  for (size_t i = 0; i < PrizeRows.size(); ++i)
    if (row && PrizeRows[i].Row == row)
      SelectedPrize = int32_t(i);
}

void TEventPropertiesForm::AddPrizeMoney() {
  if (!FDialogs.Has(TSetupDialog::EventPrizeMoneyProperties))
    return;
  TEventPrizeMoney* row = FTournament.EventPrizeMoneys().Add();
  row->SetEvent(FEvent);
  if (!FDialogs.EditEventPrizeMoney(row)) {
    row->Delete();
    row = nullptr;
  }
  LoadPrizeMoney();
  SelectPrize(row);
}

void TEventPropertiesForm::EditPrizeMoney() {
  if (SelectedPrize < 0 || SelectedPrize >= std::ssize(PrizeRows) ||
      !FDialogs.Has(TSetupDialog::EventPrizeMoneyProperties))
    return;
  TEventPrizeMoney* row = PrizeRows[size_t(SelectedPrize)].Row;
  if (!FDialogs.EditEventPrizeMoney(row))
    return;
  LoadPrizeMoney();
  SelectPrize(row);
}

void TEventPropertiesForm::DeletePrizeMoney() {
  if (SelectedPrize < 0 || SelectedPrize >= std::ssize(PrizeRows))
    return;
  PrizeRows[size_t(SelectedPrize)].Row->Delete();
  SelectedPrize = -1;
  LoadPrizeMoney();
}
