#include "app/roster/entrycommands.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/roster/bulkchange.h"
#include "app/roster/rosterstrings.h"
#include "app/roster/rosterview.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"

namespace {

// Entries taken over from the federation's online entry system keep their place: accept
// types 1, 2, 3, 5, 6 and 7 in the federation editions (seniors: singles only).
bool IsProtectedOnlineEntry(const TEntry* entry) {
  const int edition = Edition();
  const bool federationRule = IsOneOf(edition, {edRERUD, edDEZURA, edMVJX, edZIVOVA, edRURODE}) ||
                              (edition == edRUREDI && entry->Event() && !entry->Event()->IsDoubles());
  return federationRule && IsOneOf(entry->AcceptType, {1, 2, 3, 5, 6, 7});
}

// The delete question names the event, or the stage for a list that holds entries of other
// lists too (lucky losers, consolation, qualifying consolation).
QString DeleteQuestion(const std::vector<TEntry*>& selected, const TEvent* event, const TStage* stage,
                       bool stageOnly) {
  namespace s = str::roster;
  const QString where = stageOnly ? stage->Name : event->FullName();
  if (selected.size() == 1)
    return LoadStr(stageOnly ? s::RemoveEntryFromStage : s::RemoveEntryFromEvent)
        .arg(selected.front()->Caption(false), where);
  return LoadStr(stageOnly ? s::RemoveEntriesFromStage : s::RemoveEntriesFromEvent)
      .arg(static_cast<int>(selected.size()))
      .arg(where);
}

// The first age-refusal of the pair for the target event, empty when both are old enough.
QString TooYoungFor(const TEntry* entry, const TEvent* target) {
  for (const TPlayer* player : {entry->Player1(), entry->Player2()})
    if (player && player->entryAgeGroup() < target->MinAge)
      return LoadStr(str::roster::TooYoung).arg(player->FLName(), target->FullName());
  return {};
}

}  // namespace

void DeletePlayer(TMainSession& session, TPlayer* player) {
  if (!player)
    return;
  if (player->EntryMethod == 1 && !player->MemberID.isEmpty())
    session.RememberDeletedInternetPlayer(player->MemberID);
  player->Delete();
}

void TEntryCommands::EntryInsertEntryExecute() {
  TEvent* event = FView.RosterEvent();
  TStage* stage = FView.GetSelectedStage();
  if (!FView.EntriesPageActive() || !event || !stage || !IsOneOf(stage->StageType, {1, 2, 4}))
    return;
  TEntry* entry = FSession.Dialogs().ShowInsertPlayer(event, FView.ActiveListTag(), stage);
  if (entry) {
    FSession.View().Refresh(TViewRefresh::LoadPlayers);
    FView.FillStageEntryLists();
    FView.SelectEntryRow(entry);
  }
  FView.UpdateStageTabCaptions();
}

void TEntryCommands::EntryDeleteEntryExecute() {
  TEvent* event = FView.RosterEvent();
  const std::vector<TEntry*> selected = FView.SelectedEntries();
  if (!FView.EntriesPageActive() || !event || selected.empty())
    return;
  TStage* stage = FView.GetSelectedStage();
  const bool stageOnly = stage && IsOneOf(stage->StageType, {3, 5, 6});
  IUserInterface& ui = FSession.UI();
  if (!ui.AskYesNo(TMessageKind::Confirmation, DeleteQuestion(selected, event, stage, stageOnly)))
    return;
  QString kept;
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
    TEntry* entry = *it;
    TPlayer* players[] = {entry->Player1(), entry->Player2()};
    if (stageOnly && entry->StageEntries().Count() > 1) {
      if (TStageEntry* stageEntry = entry->StageEntries().FindStage(stage)) {
        FView.RemoveActiveRow(entry);
        stageEntry->Delete();
        continue;
      }
    }
    if (!entry->Matches().IsEmpty()) {
      kept += LoadStr(str::roster::EntryInMatches).arg(entry->Caption(false)) + QStringLiteral("\r\n");
      continue;
    }
    if (IsProtectedOnlineEntry(entry)) {
      ui.ShowMessage(TMessageKind::Error, LoadStr(str::roster::OnlineEntry).arg(entry->Caption(false)));
      continue;
    }
    FView.RemoveEntryRows(entry);
    entry->Delete();
    for (TPlayer* player : players) {
      if (!player || !player->Entries().IsEmpty())
        continue;
      const QString name = player->FormatName();
      if (ui.AskYesNo(TMessageKind::Confirmation, LoadStr(str::roster::PlayerInNoEvent).arg(name, name))) {
        DeletePlayer(FSession, player);
        FSession.View().Refresh(TViewRefresh::LoadPlayers);
      }
    }
  }
  if (!kept.isEmpty())
    ui.ShowMessage(TMessageKind::Error, kept.trimmed());
  FView.SelectFocusedRow();
  FView.UpdateAcceptanceStatus();
  FSession.View().Refresh(TViewRefresh::UpdateStatusCount);
  FView.UpdateStageTabCaptions();
  event->UpdateStatus();
}

void TEntryCommands::EntryMoveToEventExecute() {
  const std::vector<TEntry*> selected = FView.SelectedEntries();
  if (selected.empty())
    return;
  IUserInterface& ui = FSession.UI();
  const bool seniors = Edition() == edRUREDI;
  if (seniors && !ui.AskYesNo(TMessageKind::Confirmation, LoadStr(str::roster::MoveAgeGroup)))
    return;
  const std::vector<TEntry*> rows = FView.ListEntries();
  TEvent* source = rows.empty() ? selected.front()->Event() : rows.front()->Event();
  TEvent* target = FSession.Dialogs().SelectEvent(source);
  if (target) {
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
      TEntry* entry = *it;
      if (!entry->Matches().IsEmpty()) {
        ui.ShowMessage(TMessageKind::Error, LoadStr(str::roster::EntryInDraws).arg(entry->Caption(false)));
        continue;
      }
      if (seniors) {
        const QString refusal = TooYoungFor(entry, target);
        if (!refusal.isEmpty()) {
          ui.ShowMessage(TMessageKind::Error, refusal);
          continue;
        }
      }
      entry->MoveTo(target);
    }
  }
  if (source)
    source->UpdateStatus();
  FView.FillStageEntryLists();
}

void TEntryCommands::EntryCopyToEventExecute() {
  const std::vector<TEntry*> selected = FView.SelectedEntries();
  if (selected.empty())
    return;
  if (Edition() == edRUREDI &&
      !FSession.UI().AskYesNo(TMessageKind::Confirmation, LoadStr(str::roster::CopyAgeGroup)))
    return;
  const std::vector<TEntry*> rows = FView.ListEntries();
  TEvent* source = rows.empty() ? selected.front()->Event() : rows.front()->Event();
  if (TEvent* target = FSession.Dialogs().SelectEvent(source))
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
      (*it)->CopyTo(target);
  FView.FillStageEntryLists();
}

void TEntryCommands::EntryCopyQualifyingFinalistsExecute() {
  TEvent* event = FView.RosterEvent();
  if (!FView.HasActiveList() || !event)
    return;
  if (!FSession.UI().AskYesNo(TMessageKind::Confirmation, LoadStr(str::roster::CopyFinalists)))
    return;
  RunBulkChange(FSession.Tournament(), std::nullopt, [&] {
    for (TDraw* draw : event->Draws()) {
      if (draw->DrawType != 6)
        continue;
      for (TMatch* match : draw->Matches()) {
        const int32_t winner = match->Winner();
        if (match->WinnerTo() || (winner != 1 && winner != 2))
          continue;
        TMatch* winnerSide = winner == 1 ? match->Source1() : match->Source2();
        TMatch* loserSide = winner == 1 ? match->Source2() : match->Source1();
        if (TEntry* qualifier = winnerSide ? winnerSide->Entry() : nullptr) {
          TStageEntry* main = qualifier->AddToStageType(1);
          if (main && main->Status == 0) {
            main->Status = 3;
            main->Save();
          }
        }
        if (TEntry* loser = loserSide ? loserSide->Entry() : nullptr) {
          loser->AddToStageType(3);
          loser->Save();
        }
      }
    }
  });
  FView.FillStageEntryLists();
}

void TEntryCommands::EntryAutoAcceptExecute() {
  TEvent* event = FView.RosterEvent();
  if (!event) {
    FSession.UI().ShowMessage(TMessageKind::Error, LoadStr(str::roster::SelectAnEvent));
    return;
  }
  FSession.Dialogs().ShowAutoAccept(event);
  FView.FillStageEntryLists();
}

void TEntryCommands::EntryAutoSeedExecute() {
  TEvent* event = FView.RosterEvent();
  if (!event) {
    FSession.UI().ShowMessage(TMessageKind::Error, LoadStr(str::roster::SelectAnEvent));
    return;
  }
  FSession.Dialogs().ShowAutoSeed(event, FView.GetSelectedStage());
  FView.ResortActiveList();
}

void TEntryCommands::EntryListPropertiesExecute() {
  if (!FView.HasActiveList())
    return;
  const std::vector<TEntry*> selected = FView.SelectedEntries();
  if (selected.empty()) {
    FSession.UI().ShowMessage(TMessageKind::Information, LoadStr(str::roster::SelectAnEntry));
    return;
  }
  selected.front()->Properties();
  // The dialog may have changed what the list sorts by, or stepped to other entries.
  FView.ResortActiveList();
  FSession.View().Refresh(TViewRefresh::UpdateStatusCount);
}

void TEntryCommands::Register(TMainCommands& commands) {
  commands.Register(QStringLiteral("EntryInsertEntry"), [this] { EntryInsertEntryExecute(); }, TDialog::InsertPlayer);
  commands.Register(QStringLiteral("EntryDeleteEntry"), [this] { EntryDeleteEntryExecute(); });
  commands.Register(QStringLiteral("EntryMoveToEvent"), [this] { EntryMoveToEventExecute(); }, TDialog::SelectEvent);
  commands.Register(QStringLiteral("EntryCopyToEvent"), [this] { EntryCopyToEventExecute(); }, TDialog::SelectEvent);
  commands.Register(QStringLiteral("EntryCopyQualifyingFinalists"),
                    [this] { EntryCopyQualifyingFinalistsExecute(); });
  commands.Register(QStringLiteral("EntryAutoAccept"), [this] { EntryAutoAcceptExecute(); }, TDialog::AutoAccept);
  commands.Register(QStringLiteral("EntryAutoSeed"), [this] { EntryAutoSeedExecute(); }, TDialog::AutoSeed);
  commands.Register(QStringLiteral("EntryListProperties"), [this] { EntryListPropertiesExecute(); },
                    TDialog::EntryProperties);
}
