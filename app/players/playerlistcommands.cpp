#include "app/players/playerlistcommands.h"

#include "app/commands/maincommands.h"
#include "app/commands/reportcommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/players/playerlistview.h"
#include "app/roster/entrycommands.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "app/session/pages.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"

namespace {

// The match status bits that say which of the four players are present.
constexpr int32_t PresenceFlags = 0xF;

// The first event both players are entered in; none when they share none.
TEvent* SharedEvent(const TPlayer* a, const TPlayer* b) {
  for (const TEntry* mine : a->Entries())
    for (const TEntry* theirs : b->Entries())
      if (mine->Event() && mine->Event() == theirs->Event())
        return mine->Event();
  return nullptr;
}

}  // namespace

std::vector<TDialog> PlayerFlagsDialogs(int32_t edition, int32_t organization) {
  std::vector<TDialog> dialogs;
  if (edition == edRERUD)
    dialogs.push_back(TDialog::PlayerQORFlags);
  else if (edition == edRUREDI)
    dialogs.push_back(TDialog::PlayerQORSeniorsFlags);
  // The juniors' fees also follow the other two under the four organizations.
  if (IsOneOf(edition, {edDEZURA, edMVJX, edZIVOVA, edRURODE}) || IsOneOf(organization, {83, 102, 126, 141}))
    dialogs.push_back(TDialog::PlayerQORJuniorsFlags);
  return dialogs;
}

TPlayer* TPlayerListCommands::Selected() const {
  const std::vector<TPlayer*> players = FView.SelectedPlayers();
  return players.empty() ? nullptr : players.front();
}

void TPlayerListCommands::PlayerDeleteExecute() {
  const std::vector<TPlayer*> players = FView.SelectedPlayers();
  if (players.empty())
    return;
  IUserInterface& ui = FSession.UI();
  const QString question = players.size() == 1
                               ? LoadStr(str::playerlist::DeleteOne).arg(players.front()->FormatName())
                               : LoadStr(str::playerlist::DeleteMany).arg(players.size());
  if (!ui.AskYesNo(TMessageKind::Confirmation, question))
    return;
  TTournament& t = FSession.Tournament();
  int32_t kept = 0;
  for (auto it = players.rbegin(); it != players.rend(); ++it) {
    TPlayer* player = *it;
    if (Edition() == edRERUD &&
        (player->PaidInCash.Raw() != 0 || player->PrizeMoneyDeductionUSD.Raw() != 0)) {
      ui.ShowMessage(TMessageKind::Error, LoadStr(str::playerlist::OnFinesReport).arg(player->FormatName()));
      continue;
    }
    if (!player->CanDelete()) {
      ++kept;
      continue;
    }
    DeletePlayer(FSession, player);
    FView.SetPlayerCount(t.PlayersList().Count());
  }
  FSession.View().Refresh(TViewRefresh::LoadPlayers);
  FView.SelectFocusedRow();
  if (kept == 1)
    ui.ShowMessage(TMessageKind::Information, LoadStr(str::playerlist::KeptOne));
  else if (kept > 1)
    ui.ShowMessage(TMessageKind::Information, LoadStr(str::playerlist::KeptMany).arg(kept));
}

void TPlayerListCommands::PlayerSearchExecute() {
  FSession.ShowPage(pgPlayers);
  FView.FocusSearch();
}

void TPlayerListCommands::PlayerShowInEntryListExecute() {
  if (TPlayer* player = Selected())
    FindPlayerInEntryLists(player);
}

void TPlayerListCommands::PlayerShowMatchesExecute() {
  if (TPlayer* player = Selected())
    FSession.Dialogs().ShowPlayerMatches(player);
}

void TPlayerListCommands::PlayerFindExecute() {
  if (TPlayer* player = Selected())
    FindPlayerInDraws(player);
}

void TPlayerListCommands::PlayerFindInDrawExecute() {
  if (TPlayer* player = FSession.Dialogs().SelectPlayer())
    FindPlayerInDraws(player);
}

void TPlayerListCommands::PlayerFindInEntryListExecute() {
  if (TPlayer* player = FSession.Dialogs().SelectPlayer())
    FindPlayerInEntryLists(player);
}

void TPlayerListCommands::PlayerMergeExecute() {
  const std::vector<TPlayer*> players = FView.SelectedPlayers();
  IUserInterface& ui = FSession.UI();
  if (players.size() != 2) {
    ui.ShowMessage(TMessageKind::Error, LoadStr(str::playerlist::SelectTwo));
    return;
  }
  if (const TEvent* shared = SharedEvent(players[0], players[1])) {
    ui.ShowMessage(TMessageKind::Error, LoadStr(str::playerlist::SameEvent).arg(shared->FullName()));
    return;
  }
  FSession.Dialogs().ShowMergePlayer(players[0], players[1]);
  FSession.View().Refresh(TViewRefresh::LoadPlayers);
}

void TPlayerListCommands::PlayerResetCheckinExecute() {
  IUserInterface& ui = FSession.UI();
  if (!ui.AskYesNo(TMessageKind::Confirmation, LoadStr(str::playerlist::ResetCheckIn)))
    return;
  TTournament& t = FSession.Tournament();
  ui.ShowProgressForm(QString());
  try {
    {
      TBulkChange change(t);
      t.Transaction().SetPlayerListType(pltCheckIn);
      const int32_t count = t.Players().Count();
      int32_t index = 0;
      for (TPlayer* player : t.Players()) {
        ui.SetProgressFormPosition(index++ * 100 / count);
        if (player->CheckedIn) {
          player->CheckedIn = false;
          player->Save();
        }
      }
      change.Commit();
    }
    const int32_t count = t.Matches().Count();
    int32_t index = 0;
    for (TMatch* match : t.Matches()) {
      ui.SetProgressFormPosition(index++ * 100 / count);
      if (match->Status & PresenceFlags) {
        match->Status &= ~PresenceFlags;
        match->Save();
      }
    }
  } catch (...) {
    ui.CloseProgressForm();
    throw;
  }
  ui.CloseProgressForm();
}

void TPlayerListCommands::FindPlayerInDraws(TPlayer* player) {
  const std::vector<std::pair<QString, TMatch*>> views = FView.PlayerDrawViews(player);
  if (views.empty()) {
    FSession.UI().ShowMessage(TMessageKind::Information, LoadStr(str::playerlist::NotInDraw));
    return;
  }
  TMatch* match = views.size() == 1 ? views.front().second : FSession.Dialogs().FindPlayerInDraw(views);
  if (match)
    FView.ShowMatchInDraw(match);
}

void TPlayerListCommands::FindPlayerInEntryLists(TPlayer* player) {
  if (player->Entries().IsEmpty()) {
    FSession.UI().ShowMessage(TMessageKind::Information, LoadStr(str::playerlist::NotEntered));
    return;
  }
  std::vector<TStageEntry*> places;
  for (TEntry* entry : player->Entries())
    for (TStageEntry* place : entry->StageEntries())
      places.push_back(place);
  // One place needs no choosing.
  TStageEntry* chosen = places.size() == 1 ? places.front() : nullptr;
  if (places.size() > 1 && FSession.Dialogs().Has(TDialog::FindPlayerInEntryLists))
    chosen = FSession.Dialogs().FindPlayerInEntryLists(player);
  if (chosen)
    FView.ShowPlayerInEntryList(chosen->Entry(), chosen);
}

void TPlayerListCommands::ShowPlayerFlags(TPlayer* player) {
  ::ShowPlayerFlags(FSession, player);
}

void TPlayerListCommands::Register(TMainCommands& commands) {
  commands.Register(QStringLiteral("PlayerDelete"), [this] { PlayerDeleteExecute(); });
  commands.Register(QStringLiteral("PlayerSearch"), [this] { PlayerSearchExecute(); });
  commands.Register(QStringLiteral("PlayerShowInEntryList"), [this] { PlayerShowInEntryListExecute(); });
  commands.Register(
      QStringLiteral("PlayerShowMatches"), [this] { PlayerShowMatchesExecute(); }, TDialog::PlayerMatches);
  commands.Register(
      QStringLiteral("PlayerFind"), [this] { PlayerFindExecute(); }, TDialog::FindPlayerInDraw);
  commands.Register(
      QStringLiteral("PlayerFindInDraw"), [this] { PlayerFindInDrawExecute(); },
      std::vector{TDialog::SelectPlayer, TDialog::FindPlayerInDraw});
  commands.Register(
      QStringLiteral("PlayerFindInEntryList"), [this] { PlayerFindInEntryListExecute(); },
      TDialog::SelectPlayer);
  commands.Register(
      QStringLiteral("PlayerMerge"), [this] { PlayerMergeExecute(); }, TDialog::MergePlayer);
  commands.Register(QStringLiteral("PlayerResetCheckin"), [this] { PlayerResetCheckinExecute(); });
}
