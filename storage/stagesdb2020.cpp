// Events of the old layout, whose draws carried a group and whose entries carried main-draw and
// qualifying values side by side, become events with stages and stage entries.
#include "foundation/stringtable.h"
#include "storage/dm.h"
#include "storage/migrations.h"
#include "storage/migrationsql.h"
#include "storage/sectionrows.h"
#include "storage/stageconversion.h"

#include <array>

namespace str::stages {
inline constexpr TStringEntry BitLuckyLosers{0, "Lucky Losers"};
inline constexpr TStringEntry BitConsolation{0, "Consolation"};
}  // namespace str::stages

namespace {
// The entry-list bits in the order they are placed, each with the stage type it places in.
constexpr std::array<std::pair<int32_t, int32_t>, 8> EntryListBits = {
    {{1, 1}, {2, 2}, {4, 3}, {8, 9998}, {16, 9999}, {32, 5}, {64, 6}, {128, 4}}};

void GatherEvent(TDM& dm, TStageConverter& converter, const TSectionRows& row, int32_t organization) {
  TTempEvent* event = converter.AddEvent();
  event->OrganizationID = organization;
  event->EventID = row.Integer("id");
  event->EventName = row.Text("name");
  event->SeparateSeeding = row.Boolean("separateseeding");
  event->ScoringFormatMain = row.Integer("scoringformatmain");
  event->ScoringFormatQual = row.Integer("scoringformatqual");
  event->ScoringFormatCons = row.Integer("scoringformatcons");

  TSectionRows entries(
      dm, QStringLiteral("SELECT * FROM [entry] WHERE [event] = %1 ORDER BY [id]").arg(event->EventID),
      false);
  while (entries.Next()) {
    TTempEntry* entry = event->AddEntry();
    entry->EntryID = entries.Integer("id");
    entry->Seed1 = entries.Integer("seed1");
    entry->Seed2 = entries.Integer("seed2");
    entry->Status = entries.Integer("status");
    entry->SeedTB = entries.Integer("seedtb");
    entry->Chip = entries.Integer("chip");
    entry->QSeed1 = entries.Integer("qseed1");
    entry->QSeed2 = entries.Integer("qseed2");
    entry->QStatus = entries.Integer("qstatus");
    entry->QSeedTB = entries.Integer("qseedtb");
    entry->QChip = entries.Integer("qchip");
    entry->AlternateTB = entries.Integer("alternatetb");
    entry->LLTB = entries.Integer("lltb");
    entry->EntryList = entries.Integer("entrylist");
  }

  TSectionRows draws(dm,
                     QStringLiteral("SELECT * FROM [draw] WHERE [event] = %1 "
                                    "ORDER BY [drawgroup], [position], [name] COLLATE NOCASE, [id]")
                         .arg(event->EventID),
                     false);
  TTempStage* stage = nullptr;
  while (draws.Next()) {
    const int32_t group = draws.Integer("drawgroup");
    if (!stage || group != stage->DrawGroup) {
      stage = event->AddStage();
      stage->DrawGroup = group;
    }
    TTempDraw* draw = stage->AddDraw();
    draw->DrawID = draws.Integer("id");
    draw->Name = draws.Text("name");
    draw->SchemaType = draws.Integer("drawtype");
    draw->Qualification = draws.Boolean("qualification");
    draw->Position = draws.Integer("position");
    TSectionRows players(dm,
                         QStringLiteral("SELECT DISTINCT [entry] FROM [playermatch] WHERE [draw] = %1 AND "
                                        "[entry] IS NOT NULL ORDER BY [entry]")
                             .arg(draw->DrawID),
                         false);
    while (players.Next()) {
      // Entries of another event are ignored.
      TTempEntry* entry = event->EntryList.FindID(players.Integer("entry"));
      if (entry && !stage->EntryList.FindID(entry->EntryID)) {
        stage->EntryList.Add(entry);
        ++entry->NumStages;
      }
    }
  }
}

void AddTempEntryToStage(TTempEvent& event, int32_t stageType, TTempEntry* entry) {
  TTempStage* stage = event.FindStageType(stageType);
  if (!stage) {
    stage = event.AddStage();
    stage->StageType = stageType;
    if (stageType == 3)
      stage->Name = LoadStr(str::stages::BitLuckyLosers);
    else if (stageType == 5)
      stage->Name = LoadStr(str::stages::BitConsolation);
    // Like every stage that holds no draws, it has draw group 0.
    stage->DrawGroup = 0;
  }
  if (!stage->EntryList.FindID(entry->EntryID)) {
    stage->EntryList.Add(entry);
    ++entry->NumStages;
  }
}

bool HasStageEntry(TDM& dm, int32_t entry, int32_t stage) {
  return TSectionRows(dm,
                      QStringLiteral("SELECT id FROM [stageentry] WHERE [entry] = %1 AND [stage] = %2")
                          .arg(entry)
                          .arg(stage),
                      false)
             .Count() > 0;
}

void WriteEvent(TDM& dm, TTempEvent& event) {
  for (TTempEntry* entry : event.EntryList.Items())
    for (const auto& [bit, stageType] : EntryListBits)
      if (entry->EntryList & bit)
        AddTempEntryToStage(event, stageType, entry);

  for (TTempStage* stage : event.Stages()) {
    stage->ScoringFormatCons = event.ScoringFormatCons;
    stage->ScoringFormat =
        stage->NumQual() >= stage->NumMain() ? event.ScoringFormatQual : event.ScoringFormatMain;
    if (stage->StageType == 3 || stage->StageType == 9998 || stage->StageType == 9999) {
      stage->ScoringFormat = 0;
      stage->ScoringFormatCons = 0;
    }
    stage->StageID =
        int32_t(Insert(dm,
                       "INSERT INTO [stage] ([event], [name], [stagetype], [displayorder], [drawgroup], "
                       "[scoringformat], [scoringformatcons]) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {stage->EventID, stage->Name, stage->StageType, stage->DisplayOrder, stage->DrawGroup,
                        stage->ScoringFormat, stage->ScoringFormatCons}));
    for (const auto& draw : stage->DrawList)
      Exec(dm, "UPDATE [draw] SET [stage] = ? WHERE [id] = ?", {stage->StageID, draw->DrawID});
    const bool qualifying = (!stage->DrawList.empty() && stage->DrawList.back()->Qualification) ||
                            stage->StageType == 2 || stage->StageType == 4;
    for (TTempEntry* entry : stage->EntryList.Items()) {
      if (HasStageEntry(dm, entry->EntryID, stage->StageID))
        continue;
      int32_t seedTB = qualifying ? entry->QSeedTB : entry->SeedTB;
      if (stage->StageType == 9998)
        seedTB = entry->AlternateTB;
      else if (stage->StageType == 3)
        seedTB = entry->LLTB;
      Exec(dm,
           "INSERT INTO [stageentry] ([entry], [stage], [seed1], [seed2], [status], [seedtb], [chip]) "
           "VALUES (?, ?, ?, ?, ?, ?, ?)",
           {entry->EntryID, stage->StageID, qualifying ? entry->QSeed1 : entry->Seed1,
            qualifying ? entry->QSeed2 : entry->Seed2, qualifying ? entry->QStatus : entry->Status, seedTB,
            qualifying ? entry->QChip : entry->Chip});
    }
  }

  const TTempStage* main = event.FindStageType(1);
  for (TTempEntry* entry : event.EntryList.Items())
    if (entry->NumStages == 0 && main)
      Exec(dm,
           "INSERT INTO [stageentry] ([entry], [stage], [seed1], [seed2], [status]) VALUES (?, ?, ?, ?, ?)",
           {entry->EntryID, main->StageID, entry->Seed1, entry->Seed2, entry->Status});
}
}  // namespace

void UpdateStagesDB2020(TDM& dm, int32_t organization) {
  TStageConverter converter;
  TSectionRows events(dm, QStringLiteral("SELECT * FROM [event] ORDER BY [id]"), false);
  while (events.Next()) {
    // An event already in stage form is left as it is.
    if (TSectionRows(
            dm, QStringLiteral("SELECT id FROM [stage] WHERE [event] = %1").arg(events.Integer("id")), false)
            .Count() > 0)
      continue;
    GatherEvent(dm, converter, events, organization);
  }
  converter.Convert();
  for (const auto& event : converter.EventList)
    WriteEvent(dm, *event);
}
