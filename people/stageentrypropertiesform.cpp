#include "people/stageentrypropertiesform.h"

#include "foundation/programcontext.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/vocabulary.h"

namespace {
bool In(int32_t value, std::initializer_list<int32_t> set) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

// The federation editions' list for a stage that is not a qualifying stage.
std::vector<int32_t> FederationStatuses(const TTournament& tournament, const TEvent* event) {
  const bool singles = !event->IsDoubles();
  const int32_t gender = event->Gender;
  const int32_t matchType = event->MatchType();
  std::vector<int32_t> statuses{0, 4};
  const auto add = [&statuses](std::initializer_list<int32_t> codes) {
    statuses.insert(statuses.end(), codes);
  };
  switch (Edition()) {
    case edRERUD: {
      if (gender == 1 || gender == 4)
        add({21});
      if (gender == 2 || gender == 5)
        add({22});
      const TTournamentInformation* information = gender == 1   ? tournament.MensInformation
                                                  : gender == 2 ? tournament.WomensInformation
                                                                : nullptr;
      if (information && information->PrizeMoney() == 15000)
        add({8});
      add({1});
      if (singles) {
        add({23});
        if (In(gender, {1, 2, 5}))
          add({24});
      }
      if (In(matchType, {1, 2, 4, 5}))
        add({3, 2});
      if (In(matchType, {3, 4}))
        add({25});
      break;
    }
    case edDEZURA:
      if (singles)
        add({23, 34, 3, 2});
      add({25, 1, 32, 31, 35, 36});
      break;
    case edMVJX:
      if (singles)
        add({23});
      add({3, 2, 25, 1});
      break;
    case edRUREDI:
      if (singles)
        add({3, 2});
      add({25, 1});
      break;
    case edZIVOVA:
      if (singles)
        add({3, 2});
      add({25, 33, 1});
      break;
    default:  // edRURODE
      add({3, 2, 25, 1});
      break;
  }
  return statuses;
}

QString SeedText(int32_t seed) {
  return seed < 1 ? QString() : QString::number(seed);
}
}  // namespace

std::vector<int32_t> OfferedStageStatuses(const TTournament& tournament, const TStageEntry* stageEntry) {
  const TStage* stage = stageEntry->Stage();
  const int32_t stageType = stage ? stage->StageType : 0;
  if (IsFederationEdition()) {
    if (stageType == 2)
      return {0, 5, 25, 1};
    const TEntry* entry = stageEntry->Entry();
    if (entry && entry->Event())
      return FederationStatuses(tournament, entry->Event());
    return {0, 4};
  }
  const std::set<uint8_t>& set = stageType == 2 ? tournament.QualStatus : tournament.MainStatus;
  return {set.begin(), set.end()};
}

TStageEntryPropertiesForm::TStageEntryPropertiesForm(const TTournament& tournament)
    : FTournament(tournament) {
  Name.Enabled = false;
  EventName.Enabled = false;
  StageName.Enabled = false;
  SeedTB.Caption = LoadStr(str::stageentry::SeedTB);
  SeedTB.Visible = IsFederationEdition();
  Seed2.Visible = !IsFederationEdition();
}

void TStageEntryPropertiesForm::SetStageEntry(TStageEntry* stageEntry) {
  FStageEntry = stageEntry;
  const TEntry* entry = stageEntry->Entry();
  const TStage* stage = stageEntry->Stage();
  const int32_t stageType = stage ? stage->StageType : 0;
  const bool federation = IsFederationEdition();
  Name.Text = entry && entry->Player1() ? entry->Player1()->FormatName() : QString();
  EventName.Text = entry && entry->Event() ? entry->Event()->Name : QString();
  StageName.Text = stage ? stage->Name : QString();
  Seed1.Text = SeedText(stageEntry->Seed1);
  Seed2.Text = SeedText(stageEntry->Seed2);
  Status.Clear();
  for (const int32_t code : OfferedStageStatuses(FTournament, stageEntry))
    Status.Add(EntryStatusToText(code), code);
  if (federation && stageType == 3)
    SeedTB.Caption = LoadStr(str::stageentry::LuckyLoserTB);
  if (stage && !stage->CanHaveDraws()) {
    SeedLabel.Visible = Seed1.Visible = Seed2.Visible = false;
    if (federation && (stageType == 9998 || stageType == 9999))
      Status.Visible = SeedTB.Visible = false;
  }
  // A status the list does not offer shows no choice, and stays unless one is made.
  Status.SelectCode(stageEntry->Status);
  SeedTB.SetValue(stageEntry->SeedTB);
}

TApplyResult TStageEntryPropertiesForm::ApplyStageEntry() {
  if (!FStageEntry)
    return TApplyResult::Failure(QString());
  FStageEntry->Seed1 = Seed1.Text.trimmed().toInt();
  FStageEntry->Seed2 = Seed2.Text.trimmed().toInt();
  if (Status.HasSelection())
    FStageEntry->Status = int32_t(Status.SelectedCode());
  FStageEntry->SeedTB = SeedTB.Value();
  FStageEntry->Save();
  return TApplyResult::Success();
}

std::vector<TStageEntryRow> StageEntryRows(TEntry* entry) {
  entry->StageEntries().Sort();
  std::vector<TStageEntryRow> rows;
  for (TStageEntry* stageEntry : entry->StageEntries())
    rows.push_back({stageEntry->Stage() ? stageEntry->Stage()->Name : QString(), stageEntry->StatusString(),
                    stageEntry->Seed(),
                    stageEntry->SeedTB > 0 ? QString::number(stageEntry->SeedTB) : QString(), stageEntry});
  return rows;
}
