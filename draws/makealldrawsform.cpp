#include "draws/makealldrawsform.h"

#include "foundation/exceptions.h"
#include "foundation/formprogress.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/seedingrule.h"
#include "model/events/seedingruleitem.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/vocabulary/groupsizes.h"
#include "model/vocabulary/vocabulary.h"

#include "draws/drawwizardsteps.h"
#include <exception>

namespace {

template <class T>
void Refill(std::vector<T*>& list, int32_t& selected, auto& collection) {
  T* remembered = selected >= 0 && selected < int32_t(list.size()) ? list[selected] : nullptr;
  list.clear();
  selected = -1;
  for (T* item : collection) {
    if (item->IsDefault)
      selected = int32_t(list.size());
    list.push_back(item);
  }
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == remembered)
      selected = int32_t(i);
}

template <class T>
T* Selected(const std::vector<T*>& list, int32_t index) {
  return index >= 0 && index < int32_t(list.size()) ? list[index] : nullptr;
}

QString FullName(const TDrawFormatItem* item) {
  if (!item)
    return {};
  QString text = DrawCompositionToText(item->DrawComposition);
  if (item->Consolation > 0)
    text += QStringLiteral(" (") + ConsolationTypeToText(item->Consolation) + u')';
  return text;
}

QString NumberOrEmpty(int32_t value) {
  return value == 0 ? QString() : QString::number(value);
}

}  // namespace

TMakeAllDrawsForm::TMakeAllDrawsForm(TTournament& tournament, TDM& dm, IRandomSource& random,
                                     IUserInterface& ui)
    : FTournament(tournament), FDM(dm), FRandom(random), FUI(ui) {
  FillDrawFormats();
  FillSeedingRules();
  BuildStageMakers();
  FillStageList();
}

TMakeAllDrawsForm::~TMakeAllDrawsForm() = default;

void TMakeAllDrawsForm::FillDrawFormats() {
  Refill(DrawFormats, SelectedDrawFormat, FTournament.DrawFormats());
}

void TMakeAllDrawsForm::FillSeedingRules() {
  Refill(SeedingRules, SelectedSeedingRule, FTournament.SeedingRules());
}

void TMakeAllDrawsForm::BuildStageMakers() {
  MakeStages.clear();
  for (TEvent* event : FTournament.Events()) {
    event->Stages().Sort();
    const TStageList& stages = event->Stages();
    for (int32_t i = stages.Count() - 1; i >= 0; --i) {
      TStage* stage = stages[i];
      if (stage->StageType == stageMainDraw || stage->StageType == stageQualifying ||
          stage->StageType == stagePreQualifying) {
        auto maker = std::make_unique<TStageDrawMaker>(FDM, FRandom);
        maker->Stage = stage;
        MakeStages.push_back(std::move(maker));
      }
    }
  }
}

void TMakeAllDrawsForm::FillStageList() {
  Rows.clear();
  for (const auto& maker : MakeStages) {
    TRow row;
    row.Maker = maker.get();
    row.Event = maker->Stage->Event()->FullName();
    row.Checked = maker->Stage->Draws().IsEmpty() && maker->Stage->StageEntries().NumCompleteEntries() > 1;
    Rows.push_back(row);
  }
  UpdateList();
}

void TMakeAllDrawsForm::UpdateStageMakers() {
  TDrawFormat* format = Selected(DrawFormats, SelectedDrawFormat);
  TSeedingRule* rule = Selected(SeedingRules, SelectedSeedingRule);
  for (const auto& maker : MakeStages) {
    const int32_t kind =
        maker->Stage->StageType == stageQualifying || maker->Stage->StageType == stagePreQualifying ? 2 : 1;
    maker->NumEntries = maker->Stage->StageEntries().NumCompleteEntries();
    maker->DrawFormatItem = format ? format->FindItem(maker->NumEntries, kind) : nullptr;
    maker->SeedingRuleItem = rule ? rule->FindItem(maker->NumEntries) : nullptr;
    const TDrawFormatItem* item = maker->DrawFormatItem;
    maker->NumSeeds = 0;
    if (item && maker->SeedingRuleItem) {
      if (IsRoundRobinComposition(item->DrawComposition)) {
        const TGroupSizes g = CalculateGroupSizes(item->GroupMethod(), maker->NumEntries, item->MaxGroupSize);
        maker->NumSeeds = rule->SeedPerGroup ? (g.Full + g.Short) * rule->NumSeedsPerGroup
                                             : maker->SeedingRuleItem->NumSeeds;
      } else if (item->DrawComposition == compositionQualifying) {
        maker->NumSeeds = rule->SeedPerSection ? rule->NumSeedsPerSection * item->NumQualifiers()
                                               : maker->SeedingRuleItem->NumSeeds;
      } else {
        maker->NumSeeds = maker->SeedingRuleItem->NumSeeds;
      }
    }
    maker->NumMatches = NumMatches(item, maker->NumEntries);
  }
}

void TMakeAllDrawsForm::UpdateList() {
  UpdateStageMakers();
  TotalMatches = 0;
  for (TRow& row : Rows) {
    const TStageDrawMaker& maker = *row.Maker;
    row.Stage = maker.Stage->Name;
    const int32_t complete = maker.NumEntries;
    const int32_t incomplete = maker.Stage->StageEntries().Count() - complete;
    row.Entries =
        incomplete <= 0 ? QString::number(complete) : QStringLiteral("%1 (%2)").arg(complete).arg(incomplete);
    row.DrawType = FullName(maker.DrawFormatItem);
    row.Seeds = NumberOrEmpty(maker.NumSeeds);
    row.Matches = NumberOrEmpty(maker.NumMatches);
    TotalMatches += maker.NumMatches;
  }
  NumStages = int32_t(MakeStages.size());
}

void TMakeAllDrawsForm::SelectDrawFormat(int32_t index) {
  SelectedDrawFormat = index;
  UpdateList();
}

void TMakeAllDrawsForm::SelectSeedingRule(int32_t index) {
  SelectedSeedingRule = index;
  UpdateList();
}

void TMakeAllDrawsForm::CheckAll() {
  for (TRow& row : Rows)
    row.Checked = true;
}

void TMakeAllDrawsForm::CheckNone() {
  for (TRow& row : Rows)
    row.Checked = false;
}

void TMakeAllDrawsForm::Settings() {
  if (OpenSettings)
    OpenSettings();
  FillDrawFormats();
  FillSeedingRules();
  UpdateList();
}

QString TMakeAllDrawsForm::TaskName(const TStageDrawMaker& maker) {
  return maker.Stage->Event()->Name + QStringLiteral(" - ") + maker.Stage->Name;
}

void TMakeAllDrawsForm::Generate(TFormProgress& progress) {
  progress.ClearTasks();
  std::vector<TStageDrawMaker*> queue;
  QString skipped;
  for (const TRow& row : Rows) {
    if (!row.Checked)
      continue;
    if (row.Maker->Stage->Draws().IsEmpty()) {
      progress.AddTask(TaskName(*row.Maker));
      queue.push_back(row.Maker);
    } else {
      skipped += TaskName(*row.Maker) + u'\n';
    }
  }
  if (!skipped.isEmpty())
    FUI.ShowMessage(TMessageKind::Information,
                    LoadStr(str::makealldraws::Skipped) + QStringLiteral("\n\n") + skipped);
  if (queue.empty())
    return;
  QString failure;
  RunTasks(progress, queue.size(), [&](size_t i) {
    try {
      queue[i]->Execute();
      if (!queue[i]->Log.isEmpty())
        LastLog = queue[i]->Log;
      return true;
    } catch (const std::exception& e) {
      // The stage keeps the draws made before the fault; it is marked failed, which ends the
      // run (the stages after it are left as they are).
      const auto* own = dynamic_cast<const Exception*>(&e);
      failure =
          TaskName(*queue[i]) + QStringLiteral(": ") + (own ? own->Message() : QString::fromUtf8(e.what()));
      progress.AddError(failure);
      return false;
    }
  });
  if (!failure.isEmpty())
    FUI.ShowMessage(TMessageKind::Error, failure);
}

void TMakeAllDrawsForm::DeleteDraws(TFormProgress& progress) {
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::makealldraws::ConfirmDelete)))
    return;
  progress.ClearTasks();
  std::vector<TStageDrawMaker*> queue;
  for (const TRow& row : Rows)
    if (row.Checked) {
      progress.AddTask(TaskName(*row.Maker));
      queue.push_back(row.Maker);
    }
  if (queue.empty())
    return;
  RunTasks(progress, queue.size(), [&](size_t i) {
    TStage* stage = queue[i]->Stage;
    TEvent* event = stage->Event();
    std::vector<TDraw*> draws(stage->Draws().begin(), stage->Draws().end());
    // A main stage takes the play-off draws made from its groups with it.
    if (stage->StageType == stageMainDraw)
      for (TStage* other : event->Stages())
        if (other->StageType == stagePlayoff)
          draws.insert(draws.end(), other->Draws().begin(), other->Draws().end());
    for (TDraw* draw : draws)
      draw->Delete();
    event->UpdateStatus();
    return true;
  });
}

void TMakeAllDrawsForm::RunTasks(TFormProgress& progress, size_t count,
                                 const std::function<bool(size_t)>& step) {
  FUI.ShowTaskWindow(progress);
  try {
    progress.BeginFirstTask();
    for (size_t i = 0; i < count; ++i) {
      if (!step(i)) {
        progress.CompleteTask(tsTaskFailed);
        break;
      }
      progress.UpdateProgress(int32_t(i) + 1, int32_t(count));
      progress.CompleteTask(tsTaskOK);
    }
  } catch (...) {
    FUI.CloseTaskWindow(progress);
    throw;
  }
  FUI.CloseTaskWindow(progress);
}

void TMakeAllDrawsForm::ResetSeeds() {
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::makealldraws::ConfirmReset)))
    return;
  TBulkChange change(FTournament);
  for (const TRow& row : Rows) {
    if (!row.Checked)
      continue;
    for (TStageEntry* se : row.Maker->Stage->StageEntries())
      if (se->Seed1 != 0 || se->Seed2 != 0) {
        se->Seed1 = se->Seed2 = 0;
        se->Save();
      }
  }
  change.Commit();
}

void TMakeAllDrawsForm::SaveLog() {
  using namespace str::makealldraws;
  if (LastLog.isEmpty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(LogEmpty));
    return;
  }
  SaveDrawLogFile(FUI, LoadStr(LogTitle), QStringLiteral("Drawlog.txt"), LastLog);
}
