#include "app/dialogs/dialogfactory.h"

QString DialogName(TDialog dialog) {
  switch (dialog) {
    case TDialog::About:
      return QStringLiteral("About");
    case TDialog::TournamentProperties:
      return QStringLiteral("Tournament properties");
    case TDialog::Options:
      return QStringLiteral("Options");
    case TDialog::BackupWizard:
      return QStringLiteral("Backup wizard");
    case TDialog::RestoreWizard:
      return QStringLiteral("Restore wizard");
    case TDialog::SaveAsNewTournament:
      return QStringLiteral("Save as new tournament");
    case TDialog::TournamentWizard:
      return QStringLiteral("Tournament wizard");
    case TDialog::FederationImport:
      return QStringLiteral("Federation import wizard");
    case TDialog::StartTournament:
      return QStringLiteral("Start tournament");
    case TDialog::ImportResults:
      return QStringLiteral("Import results");
    case TDialog::ImportSchedule:
      return QStringLiteral("Import schedule");
    case TDialog::PrintDraws:
      return QStringLiteral("Print draws");
    case TDialog::DrawWizard:
      return QStringLiteral("Draw wizard");
    case TDialog::FederationDrawWizard:
      return QStringLiteral("Federation draw wizard");
    case TDialog::PlayerDatabase:
      return QStringLiteral("Player database");
    case TDialog::CourtPlanning:
      return QStringLiteral("Court planning");
    case TDialog::ConvertOrderOfPlay:
      return QStringLiteral("Convert order of play");
    case TDialog::TVInterface:
      return QStringLiteral("TV interface");
    case TDialog::MatchProperties:
      return QStringLiteral("Match properties");
    case TDialog::DrawClear:
      return QStringLiteral("Clear draws");
    case TDialog::Links:
      return QStringLiteral("Links");
    case TDialog::EntryExclude:
      return QStringLiteral("Exclude entries");
    case TDialog::PrintDrawsQOR:
      return QStringLiteral("Print draws (federation)");
    case TDialog::PressResults:
      return QStringLiteral("Press results");
    case TDialog::ConfirmClose:
      return QStringLiteral("Close confirmation");
    case TDialog::MessageProperties:
      return QStringLiteral("Message properties");
    case TDialog::MailPlayers:
      return QStringLiteral("Mail players");
    case TDialog::MessageWizard:
      return QStringLiteral("Send messages");
    case TDialog::MailAllMatches:
      return QStringLiteral("E-mail all matches");
    case TDialog::FirstMatchMail:
      return QStringLiteral("First match e-mail");
    case TDialog::PlayerNotWarned:
      return QStringLiteral("Not warned");
    case TDialog::PlayerProperties:
      return QStringLiteral("Player properties");
    case TDialog::SelectPlayer:
      return QStringLiteral("Select player");
    case TDialog::SelectPlayers:
      return QStringLiteral("Select players");
    case TDialog::Clubs:
      return QStringLiteral("Clubs");
    case TDialog::NoteProperties:
      return QStringLiteral("Note properties");
    case TDialog::WithdrawalProperties:
      return QStringLiteral("Withdrawal properties");
    case TDialog::FindPlayerInDraw:
      return QStringLiteral("Select draw");
    case TDialog::FindPlayerInOOP:
      return QStringLiteral("Select order of play");
    case TDialog::FindPlayerInEntryLists:
      return QStringLiteral("Select entry list");
    case TDialog::FinishedMatches:
      return QStringLiteral("Finished matches");
    case TDialog::Network:
      return QStringLiteral("Palvento network");
    case TDialog::LiveDraw:
      return QStringLiteral("Live draw");
  }
  return QString();
}
