// The budget window and the bank files of the entry fees.
#include "app/commands/maincommands.h"
#include "app/commands/reportcommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/players/playerlistcommands.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"

void ShowPlayerFlags(TMainSession& session, TPlayer* player) {
  // The factory opens the dialogs PlayerFlagsDialogs names for the running edition.
  if (player && session.Dialogs().Has(TDialog::PlayerFlags) &&
      !PlayerFlagsDialogs(Edition(), session.Tournament().Organization()).empty())
    session.Dialogs().ShowPlayerFlags(player);
}

void RegisterMoneyCommands(TMainCommands& commands, TMainSession& session) {
  commands.Register(
      QStringLiteral("TournamentIncome"), [&session] { session.Dialogs().ShowPrint(TDialog::Income, {}); },
      TDialog::Income);
  // The bank files may mark fees as paid: the players list shows it afterwards.
  for (const auto& [action, dialog] : {std::pair{"PlayersGenerateClieOp", TDialog::ClieOp},
                                       std::pair{"PlayersGenerateSEPA", TDialog::Sepa}})
    commands.Register(
        QString::fromLatin1(action),
        [&session, kind = dialog] {
          session.Dialogs().ShowPrint(kind, {});
          session.View().Refresh(TViewRefresh::LoadPlayers);
        },
        dialog);
  // "Prizemoney": the selected player's prize money, its derived amounts fresh before and after.
  commands.Register(
      QStringLiteral("actPlayerPrizeMoney"),
      [&session, &commands] {
        TPlayerCommands& players = commands.Players();
        TPlayer* player = players.SelectedPlayer ? players.SelectedPlayer() : nullptr;
        if (!player)
          return;
        player->CalculatePrizeMoney();
        TPrintRequest request;
        request.Players = {player};
        session.Dialogs().ShowPrint(TDialog::PlayerPrizeMoney, request);
        player->CalculatePrizeMoney();
        // The prize-money list shows the player's row and the totals anew.
        session.View().Refresh(session.ActivePage() == pgPrizeMoney ? TViewRefresh::ShowPrizeMoney
                                                                    : TViewRefresh::LoadPlayers);
      },
      TDialog::PlayerPrizeMoney);
  // The players list's flag cells: the fee dialogs of the selected player.
  commands.Register(
      QStringLiteral("PlayerFlags"),
      [&session, &commands] {
        TPlayerCommands& players = commands.Players();
        ShowPlayerFlags(session, players.SelectedPlayer ? players.SelectedPlayer() : nullptr);
        session.View().Refresh(TViewRefresh::LoadPlayers);
      },
      TDialog::PlayerFlags);
}
