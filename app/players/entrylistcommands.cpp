#include "app/players/entrylistcommands.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/dialogs/printrequest.h"
#include "app/players/entrychecks.h"
#include "app/roster/rosterview.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"

namespace {

// The accept type a stage's list numbers: main, qualifying, pre-qualifying, alternates.
int32_t RenumberedAcceptType(int32_t stageType) {
  switch (stageType) {
    case 1:
      return 1;
    case 2:
      return 2;
    case 4:
      return 12;
    case 9998:
      return 3;
    default:
      return 0;
  }
}

// The sort columns that put a federation list in seed order.
bool IsSeedOrder(int32_t columnId) {
  return IsOneOf(columnId, {11, 25, 43, 109, 202});
}

}  // namespace

void RenumberAcceptPositions(TStage* stage) {
  const int32_t acceptType = stage ? RenumberedAcceptType(stage->StageType) : 0;
  if (acceptType == 0)
    return;
  TStageEntryList places;
  for (TStageEntry* place : stage->StageEntries())
    places.Add(place);
  places.SortAcceptType();
  int32_t position = 1;
  for (TStageEntry* place : places) {
    TEntry* entry = place->Entry();
    if (!entry || entry->AcceptType != acceptType || entry->AcceptPosition == 0)
      continue;
    if (entry->AcceptPosition != position) {
      entry->AcceptPosition = position;
      entry->Save();
    }
    ++position;
  }
}

void TEntryListCommands::entryRenumberExecute() {
  TStage* stage = FView.GetSelectedStage();
  if (!FView.RosterEvent() || !stage || stage->StageEntries().IsEmpty())
    return;
  RenumberAcceptPositions(stage);
  if (!FView.SelectedEntries().empty())
    FView.RepaintActiveList();
}

void TEntryListCommands::EntryReValidateExecute() {
  const std::vector<TEntry*> selected = FView.SelectedEntries();
  if (selected.empty() || !ValidatePlayers)
    return;
  TPlayerList players;
  std::vector<std::pair<TPlayer*, bool>> before;
  for (TPlayer* player : {selected.front()->Player1(), selected.front()->Player2()})
    if (player) {
      players.Add(player);
      before.emplace_back(player, player->Validated);
      player->Validated = false;
    }
  ValidatePlayers(players);
  // A re-validation that fails never takes back an earlier validation.
  for (const auto& [player, was] : before)
    if (was && !player->Validated) {
      player->Validated = true;
      player->Save();
    }
  FView.RepaintActiveList();
}

void TEntryListCommands::EntrySwitch12Execute() {
  const std::vector<TEntry*> selected = FView.SelectedEntries();
  if (selected.empty())
    return;
  selected.front()->Switch();
  selected.front()->Save();
  FView.FillStageEntryLists();
}

void TEntryListCommands::EntrySplitEventExecute() {
  TEvent* event = FView.RosterEvent();
  if (!event)
    return;
  if (event->ParentEvent()) {
    FSession.UI().ShowMessage(TMessageKind::Error,
                              LoadStr(str::entrylist::CannotSplit).arg(event->ParentEvent()->Name));
    return;
  }
  FSession.Dialogs().ShowSplitEvent(event);
  FSession.View().Refresh(TViewRefresh::ShowEvents);
  FView.ShowEntries();
  FView.ShowEntries();
}

void TEntryListCommands::DrawRatingSectionsExecute() {
  FSession.Dialogs().ShowRatingSections();
  FSession.View().Refresh(TViewRefresh::ShowEvents);
}

void TEntryListCommands::DoReplacePartner(TEntry* entry) {
  if (entry && FSession.Dialogs().Has(TDialog::ReplacePartner))
    FSession.Dialogs().ShowReplacePartner(entry);
}

bool TEntryListCommands::CanRunPlayerValidation() const {
  return FCommands && FCommands->Exists(QStringLiteral("TournamentPlayerValidation"));
}

bool TEntryListCommands::RunPlayerValidation() {
  if (!CanRunPlayerValidation())
    return false;
  FCommands->Execute(QStringLiteral("TournamentPlayerValidation"));
  return true;
}

bool TEntryListCommands::CheckSizes(int32_t n, int32_t d, bool larger, bool half, bool smaller) {
  IUserInterface& ui = FSession.UI();
  if (larger && d < n) {
    ui.ShowMessage(TMessageKind::Information, LoadStr(str::entrychecks::Larger).arg(n).arg(d));
    return false;
  }
  if (half && d / 2 >= n &&
      !ui.AskYesNo(TMessageKind::Confirmation, LoadStr(str::entrychecks::Half).arg(n).arg(d)))
    return false;
  if (smaller && n < d &&
      !ui.AskYesNo(TMessageKind::Confirmation, LoadStr(str::entrychecks::Smaller).arg(n).arg(d)))
    return false;
  return true;
}

void TEntryListCommands::EntryChipNumbersExecute() {
  const std::vector<TEntry*> rows = FView.ListEntries();
  TStage* stage = FView.GetSelectedStage();
  if (rows.empty() || !stage || !IsOneOf(stage->StageType, {1, 2}))
    return;
  IUserInterface& ui = FSession.UI();
  const int32_t edition = Edition();
  TEvent* event = rows.front()->Event();
  const TEntryListCounts counts = CountEntryList(rows, stage, edition);
  const bool canValidate = CanRunPlayerValidation();
  if (counts.NotValidated > 0 && canValidate &&
      ui.AskYesNo(TMessageKind::Information, LoadStr(str::entrychecks::ValidateChip))) {
    RunPlayerValidation();
    return;
  }
  if (!IsSeedOrder(ActiveSortColumnID ? ActiveSortColumnID() : 0)) {
    ui.ShowMessage(TMessageKind::Information, LoadStr(str::entrychecks::SeedOrder));
    return;
  }
  if (!counts.Ready) {
    ui.ShowMessage(TMessageKind::Information, LoadStr(str::entrychecks::NotReady));
    return;
  }
  const bool main = stage->StageType == 1;
  if (!CheckSizes(counts.Entries, StageDrawSize(event, stage), true, !main || !event->IsDoubles(), false))
    return;
  if (FSession.Dialogs().ShowChipList(stage, rows.front())) {
    const int32_t seeds = ChipSeedCount(edition, event, stage);
    if (!ui.AskYesNo(TMessageKind::Confirmation, LoadStr(str::entrychecks::AssignChips)))
      return;
    // A main-draw list is numbered only in the editions that make chip lists of it.
    if (!main || IsOneOf(edition, {edRERUD, edRURODE})) {
      TBusyCursor busy(ui);
      int32_t chip = 0;
      for (TEntry* entry : rows) {
        ++chip;
        TStageEntry* place = entry->StageEntries().FindStageType(stage->StageType);
        if (!place)
          continue;
        place->Chip = chip;
        place->Seed1 = chip <= seeds && ChipSeedEligible(edition, entry, main) ? chip : 0;
        place->Save();
      }
    }
    FView.RepaintActiveList();
  }
  // Without the print dialog the question would lead nowhere.
  if (!FSession.Dialogs().Has(TDialog::PrintQORList) ||
      !ui.AskYesNo(TMessageKind::Confirmation, LoadStr(str::entrychecks::PrintChips)))
    return;
  TPrintRequest request;
  request.Event = event;
  request.Kind = main ? 2 : 3;
  FSession.Dialogs().ShowPrint(TDialog::PrintQORList, request);
  if (!stage->Draws().IsEmpty() && ShowMatchInDraw)
    if (TMatch* first = stage->Draws().First()->EntryMatchByLineNr(1))
      ShowMatchInDraw(first);
}

void TEntryListCommands::EntryMakeDrawExecute() {
  const std::vector<TEntry*> rows = FView.ListEntries();
  TStage* stage = FView.GetSelectedStage();
  if (rows.empty() || !stage)
    return;
  IUserInterface& ui = FSession.UI();
  const int32_t edition = Edition();
  TEvent* event = rows.front()->Event();
  const TEntryListCounts counts = CountEntryList(rows, stage, edition);
  const bool canValidate = CanRunPlayerValidation();
  const QString validate = LoadStr(str::entrychecks::ValidateDraw);
  if (!IsOneOf(edition, {edRUREDI, edZIVOVA, edRURODE}) && counts.NotValidated > 0 && canValidate &&
      ui.AskYesNo(TMessageKind::Information, validate)) {
    RunPlayerValidation();
    return;
  }
  if (edition == edRUREDI) {
    if (counts.TooYoung > 0) {
      ui.ShowMessage(TMessageKind::Information, LoadStr(str::entrychecks::TooYoung).arg(counts.TooYoung));
      return;
    }
    if (counts.RedFlags > 0 &&
        !ui.AskYesNo(TMessageKind::Confirmation, LoadStr(str::entrychecks::RedFlagsSeniors)))
      return;
    // Here the draw goes on after validating.
    if (counts.NotValidated > 0 && canValidate && ui.AskYesNo(TMessageKind::Information, validate))
      RunPlayerValidation();
  }
  if (edition == edDEZURA && counts.RedFlags > 0) {
    ui.ShowMessage(TMessageKind::Information, LoadStr(str::entrychecks::RedFlagsJuniors));
    return;
  }
  const bool consolation = stage->StageType == 5;
  if (!counts.Ready && !consolation) {
    ui.ShowMessage(TMessageKind::Information, LoadStr(str::entrychecks::NotReady));
    return;
  }
  const bool doubles = event->IsDoubles();
  const bool later = edition >= edMVJX && edition <= edRURODE;
  bool half = false, smaller = false;
  if (stage->StageType == 1) {
    half = (edition == edRERUD && !doubles) || (edition == edDEZURA && !doubles) || later;
    smaller = edition == edDEZURA && doubles;
  } else if (stage->StageType == 2) {
    half = (edition == edRERUD && !doubles) || edition == edDEZURA || later;
  }
  if (!CheckSizes(counts.Entries, StageDrawSize(event, stage), true, half, smaller))
    return;
  if (consolation && stage->Draws().IsEmpty()) {
    ui.ShowMessage(TMessageKind::Information, LoadStr(str::entrychecks::ConsolationSize));
    return;
  }
  const QString notice = MakeDrawNotice(edition, event, stage);
  if (!notice.isEmpty())
    ui.ShowMessage(TMessageKind::Information, notice);
  FSession.Dialogs().ShowFederationDrawWizard(stage);
}

void TEntryListCommands::Register(TMainCommands& commands) {
  FCommands = &commands;
  commands.Register(QStringLiteral("entryRenumber"), [this] { entryRenumberExecute(); });
  commands.Register(QStringLiteral("EntrySwitch12"), [this] { EntrySwitch12Execute(); });
  commands.Register(
      QStringLiteral("EntrySplitEvent"), [this] { EntrySplitEventExecute(); }, TDialog::SplitEvent);
  commands.Register(
      QStringLiteral("DrawRatingSections"), [this] { DrawRatingSectionsExecute(); }, TDialog::RatingSections);
  commands.Register(
      QStringLiteral("EntryChipNumbers"), [this] { EntryChipNumbersExecute(); }, TDialog::ChipList);
  commands.Register(
      QStringLiteral("EntryMakeDraw"), [this] { EntryMakeDrawExecute(); }, TDialog::FederationDrawWizard);
  if (ValidatePlayers)
    commands.Register(QStringLiteral("EntryReValidate"), [this] { EntryReValidateExecute(); });
}
