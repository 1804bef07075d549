// Acceptance and making all draws, each beside a baseline of the same run.
//
// BM_SetEventAndAssign: the acceptance of 2,000 entries (candidates with fresh random tags,
// the exchange sort by ranking, the seven passes, each list sorted and written in one bulk
// change) beside BM_PlainSortByRanking, one library sort of the same entries by ranking.
// BM_UpdateList200Stages: the figures of 200 stages from a draw format and a seeding rule
// beside BM_FindItemLoop, the same look-ups of format and rule steps alone.
// BM_AcceptanceSummary: the juniors edition's summary page above a list of 2,000 entries
// (statuses, sign-ins, accept methods, rankings, seeding) beside BM_StatusPass, one read of
// each entry's main-draw status.
#include "app/roster/acceptancestatus.h"
#include "bench/ratioreporter.h"
#include "draws/autoaccept.h"
#include "draws/makealldrawsform.h"
#include "foundation/programcontext.h"
#include "foundation/randomsource.h"
#include "foundation/secretstore.h"
#include "model/events/seedingrule.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/people/entrylist.h"
#include "storage/dm.h"
#include "tests/support/scripteduserinterface.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// One event with main, qualifying and alternates stages and `count` entries of varied
// rankings, all in the main stage.
struct TAcceptanceTournament {
  TTournament Tournament;
  TEvent* Event = nullptr;
  std::vector<TEntry*> Entries;

  explicit TAcceptanceTournament(int32_t count) {
    Event = Tournament.Events().Add();
    Event->Name = QStringLiteral("MS");
    for (int32_t type : {1, 2, 9998}) {
      TStage* stage = Tournament.Stages().Add();
      stage->StageType = type;
      stage->SetEvent(Event);
    }
    uint32_t seed = 11;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int32_t i = 0; i < count; ++i) {
      TPlayer* player = Tournament.Players().Add();
      player->LastName = QStringLiteral("Player%1").arg(i);
      player->Ranking1 = int32_t(next() % 3000) + 1;
      TEntry* entry = Tournament.Entries().Add();
      entry->SetEvent(Event);
      entry->SetPlayer1(player);
      entry->AddToStageType(1);
      Entries.push_back(entry);
    }
  }
};

void BM_SetEventAndAssign(benchmark::State& state) {
  TScopedProgramContext context;
  context->Edition = edJX;
  TAcceptanceTournament t(2000);
  TRandomSource random(3);
  for (auto _ : state) {
    TAutoAccept form(t.Tournament, random);
    form.SetEvent(t.Event);
    form.Main = 64;
    form.Qual = 32;
    form.Assign();
    benchmark::DoNotOptimize(form.NumEntries);
  }
}
BENCHMARK(BM_SetEventAndAssign)->Unit(benchmark::kMillisecond);

void BM_PlainSortByRanking(benchmark::State& state) {
  TScopedProgramContext context;
  context->Edition = edJX;
  TAcceptanceTournament t(2000);
  for (auto _ : state) {
    std::vector<TEntry*> sorted = t.Entries;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TEntry* a, const TEntry* b) { return CompareEntriesByRanking(a, b) < 0; });
    benchmark::DoNotOptimize(sorted.data());
  }
}
BENCHMARK(BM_PlainSortByRanking)->Unit(benchmark::kMillisecond);

// 200 events with a main stage of 2 to 65 entries, one draw format of knock-out steps and the
// default seeding rule.
struct TMakeAllSetup {
  TScopedProgramContext Context;
  TTournament Tournament;
  TMemorySecretStore Secrets;
  TDM DM{&Secrets};
  TRandomSource Random{5};
  TScriptedUserInterface UI;
  TDrawFormat* Format = nullptr;
  TSeedingRule* Rule = nullptr;

  TMakeAllSetup() {
    Context->Edition = edJX;
    Format = Tournament.DrawFormats().Add();
    Format->Name = QStringLiteral("Standard");
    Format->IsDefault = true;
    for (int32_t max : {8, 16, 32, 64, 128}) {
      TDrawFormatItem* item = Tournament.DrawFormatItems().Add();
      item->SetDrawFormat(Format);
      item->MaxEntries = max;
    }
    Rule = Tournament.SeedingRules().Add();
    Rule->Name = QStringLiteral("Default");
    Rule->IsDefault = true;
    Rule->InitDefaultItems();
    for (int32_t e = 0; e < 200; ++e) {
      TEvent* event = Tournament.Events().Add();
      event->Name = QStringLiteral("E%1").arg(e);
      TStage* stage = Tournament.Stages().Add();
      stage->StageType = 1;
      stage->SetEvent(event);
      for (int32_t i = 0; i < 2 + e % 64; ++i) {
        TEntry* entry = Tournament.Entries().Add();
        entry->SetEvent(event);
        entry->SetPlayer1(Tournament.Players().Add());
        entry->AddToStageType(1);
      }
    }
  }
};

void BM_UpdateList200Stages(benchmark::State& state) {
  TMakeAllSetup setup;
  TMakeAllDrawsForm form(setup.Tournament, setup.DM, setup.Random, setup.UI);
  for (auto _ : state) {
    form.UpdateList();
    benchmark::DoNotOptimize(form.TotalMatches);
  }
}
BENCHMARK(BM_UpdateList200Stages)->Unit(benchmark::kMicrosecond);

void BM_FindItemLoop(benchmark::State& state) {
  TMakeAllSetup setup;
  TMakeAllDrawsForm form(setup.Tournament, setup.DM, setup.Random, setup.UI);
  for (auto _ : state) {
    int32_t found = 0;
    for (const auto& maker : form.MakeStages) {
      found += setup.Format->FindItem(maker->NumEntries, 1) != nullptr;
      found += setup.Rule->FindItem(maker->NumEntries) != nullptr;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindItemLoop)->Unit(benchmark::kMicrosecond);

void BM_AcceptanceSummary(benchmark::State& state) {
  TScopedProgramContext context;
  context->Edition = edDEZURA;
  TAcceptanceTournament t(2000);
  TAcceptanceInput input;
  input.Edition = edDEZURA;
  input.Event = t.Event;
  input.Stage = t.Tournament.Stages()[0];
  input.Entries.assign(t.Entries.begin(), t.Entries.end());
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildAcceptanceStatus(input));
}
BENCHMARK(BM_AcceptanceSummary)->Unit(benchmark::kMicrosecond);

void BM_StatusPass(benchmark::State& state) {
  TScopedProgramContext context;
  TAcceptanceTournament t(2000);
  for (auto _ : state) {
    int32_t sum = 0;
    for (const TEntry* entry : t.Entries)
      if (const TStageEntry* stageEntry = entry->StageEntries().FindStageType(1))
        sum += stageEntry->Status;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StatusPass)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("acceptance of 2,000 entries / one sort by ranking", "BM_SetEventAndAssign",
                      "BM_PlainSortByRanking");
  reporter.PrintRatio("figures of 200 stages / their format and rule look-ups", "BM_UpdateList200Stages",
                      "BM_FindItemLoop");
  reporter.PrintRatio("acceptance summary of 2,000 entries / one status pass", "BM_AcceptanceSummary",
                      "BM_StatusPass");
  benchmark::Shutdown();
  return 0;
}
