// The budget window and the bank files of the entry fees.
#include "app/commands/maincommands.h"
#include "app/commands/reportcommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"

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
}
