// Player validation from the main window: the dialog of the edition and organization, the
// re-validation of one entry's players and the entry check of organization 104.
#include "app/commands/maincommands.h"
#include "app/commands/reportcommands.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"

namespace str::validationcommands {
inline constexpr TStringEntry AllValidated{0, "All players in this tournament are validated."};
inline constexpr TStringEntry NoDefinition{
    0,
    "De inschrijf-controle is alleen beschikbaar voor toernooien met een KNLTB "
    "toernooi-definitie.\r\n\r\nVoor "
    "vragen over toernooi-definities kunt u contact opnemen met de KNLTB."};
}  // namespace str::validationcommands

namespace {

bool IsQORValidationEdition(int32_t edition) {
  return IsFederationEdition() && edition != edMVJX;
}

bool HasDefinitionOf104(const TTournament& tournament) {
  for (const TTournamentInformation* info : tournament.TournamentInformations())
    if (info->TournamentInformationType == 5 && info->Organization == 104)
      return true;
  return false;
}

}  // namespace

void ValidatePlayers(TMainSession& session, const std::vector<TPlayer*>& players) {
  IDialogFactory& dialogs = session.Dialogs();
  if (IsQORValidationEdition(Edition())) {
    int32_t toValidate = 0;
    for (const TPlayer* player : session.Tournament().Players())
      if (!player->Validated && !player->Entries().IsEmpty())
        ++toValidate;
    if (toValidate == 0) {
      session.UI().ShowMessage(TMessageKind::Information, LoadStr(str::validationcommands::AllValidated));
      return;
    }
    if (dialogs.Has(TDialog::QORJuniorValidation))
      dialogs.ShowQORJuniorValidation();
  } else if (session.Tournament().Organization() == 16 && dialogs.Has(TDialog::PlayerValidationInteractive)) {
    dialogs.ShowPlayerValidationInteractive();
  } else {
    dialogs.ShowPlayerValidation(players);
  }
  session.View().Refresh(TViewRefresh::LoadPlayers);
  session.View().Refresh(TViewRefresh::ShowEntries);
}

void RegisterValidationCommands(TMainCommands& commands, TMainSession& session) {
  commands.Register(
      QStringLiteral("TournamentPlayerValidation"),
      [&session] {
        std::vector<TPlayer*> players;
        for (TPlayer* player : session.Tournament().Players())
          players.push_back(player);
        ValidatePlayers(session, players);
      },
      TDialog::PlayerValidation);
  commands.Register(
      QStringLiteral("KNLTBControleerInschrijvingen"),
      [&session, &commands] {
        if (session.Tournament().Organization() == 104 && !HasDefinitionOf104(session.Tournament())) {
          session.UI().ShowMessage(TMessageKind::Information, LoadStr(str::validationcommands::NoDefinition));
          return;
        }
        commands.Execute(QStringLiteral("TournamentPlayerValidation"));
      },
      TDialog::PlayerValidation);
  commands.Register(
      QStringLiteral("KNLTBDownloadDefinition"),
      [&session] { session.Dialogs().ShowTournamentWizard(QString(), QString()); },
      TDialog::TournamentWizard);
}
