#include "app/commands/playercommands.h"

#include "app/commands/maincommands.h"
#include "app/commands/resultfilecommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/clock.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "people/clubexport.h"

void TPlayerCommands::PlayerPropertiesExecute() {
  TPlayer* player = SelectedPlayer ? SelectedPlayer() : nullptr;
  if (!player)
    return;
  FSession.Dialogs().DoPlayerProperties(player, nullptr, Stepper);
  FSession.View().Refresh(TViewRefresh::LoadPlayers);
}

void TPlayerCommands::PlayerAddExecute() {
  FSession.ShowPage(pgPlayers);
  TTournament& t = FSession.Tournament();
  TPlayer* player = t.Players().Add();
  player->entryDate = Program().Clock->Now();
  player->CopyToPlayersList();
  player->Sanctioned = true;
  const int edition = Edition();
  if (IsOneOf(edition, {edRERUD, edZIVOVA, edRURODE})) {
    player->KXADObtained = false;
    player->KXADFee = Currency::FromInt(edition == edRERUD ? 65 : edition == edZIVOVA ? 10 : 25);
  }
  player->Save();
  if (!FSession.Dialogs().DoPlayerProperties(player, nullptr, nullptr)) {
    player->Delete();
    FSession.View().Refresh(TViewRefresh::LoadPlayers);
    return;
  }
  FSession.View().Refresh(TViewRefresh::LoadPlayers);
  if (SelectPlayerRow)
    SelectPlayerRow(player);
  if (IsOneOf(edition, {edRERUD, edDEZURA, edRUREDI, edZIVOVA, edRURODE}))
    FSession.UI().ShowMessage(TMessageKind::Information, LoadStr(str::playercommands::InsertIntoRoster));
}

void TPlayerCommands::PlayerClubsExecute() {
  FSession.Dialogs().ShowClubs();
  FSession.View().Refresh(TViewRefresh::LoadPlayers);
}

void TPlayerCommands::DoPlayerProperties(TPlayer* player, TEvent* event) {
  if (player && FSession.Dialogs().DoPlayerProperties(player, event, nullptr))
    FSession.View().Refresh(TViewRefresh::LoadPlayers);
}

void TPlayerCommands::ShowPlayerCodeViolations(TPlayer* player) {
  if (player)
    FSession.Dialogs().ShowPlayerCodeViolations(player);
}

void TPlayerCommands::NoteProperties(TNote* note) {
  if (note && FSession.Dialogs().ShowNoteProperties(note))
    FSession.View().Refresh(TViewRefresh::LoadNotes);
}

void TPlayerCommands::PlayersGetFromDatabaseExecute() {
  FSession.ShowPage(pgPlayers);
  FSession.UI().ProcessEvents();
  const std::vector<TPlayer*> added = FSession.Dialogs().ShowPlayerDatabase();
  FSession.View().Refresh(TViewRefresh::LoadPlayers);
  if (!added.empty() && SelectPlayerRow)
    SelectPlayerRow(added.back());
}

void TPlayerCommands::PlayersEmailDBExecute() {
  FSession.Dialogs().ShowEmailPlayerDatabase();
}

void TPlayerCommands::Register(TMainCommands& commands) {
  commands.Register(
      QStringLiteral("PlayerProperties"), [this] { PlayerPropertiesExecute(); }, TDialog::PlayerProperties);
  commands.Register(
      QStringLiteral("PlayerAdd"), [this] { PlayerAddExecute(); }, TDialog::PlayerProperties);
  commands.Register(
      QStringLiteral("PlayerCLubs"), [this] { PlayerClubsExecute(); }, TDialog::Clubs);
  commands.Register(
      QStringLiteral("PlayersGetFromDatabase"), [this] { PlayersGetFromDatabaseExecute(); },
      TDialog::PlayerDatabaseBrowser);
  commands.Register(
      QStringLiteral("PlayersEmailDB"), [this] { PlayersEmailDBExecute(); }, TDialog::EmailPlayerDatabase);
  // The imports and the club export.
  commands.Register(
      QStringLiteral("PlayersImport"), [this] { FSession.Dialogs().ShowImportPlayers(); }, TDialog::ImportPlayers);
  commands.Register(
      QStringLiteral("PlayerImportClub"), [this] { FSession.Dialogs().ShowImportClubs(); }, TDialog::ImportClubs);
  commands.Register(
      QStringLiteral("PlayersClearDatabase"), [this] { FSession.Dialogs().ClearPlayerDatabase(); },
      TDialog::ImportPlayers);
  commands.Register(QStringLiteral("PlayerExportClub"), [this] { PlayerExportClubExecute(); });
  commands.Register(
      QStringLiteral("PlayerExportPlayerDatabase"), [this] { FSession.Dialogs().ExportPlayerDatabaseWorkbook(); },
      TDialog::PlayerDatabase);
  commands.Register(
      QStringLiteral("PlayersImportRanking"),
      [this] {
        FSession.Dialogs().ShowImportRanking();
        FSession.View().Refresh(TViewRefresh::ShowEntries);
      },
      TDialog::ImportRanking);
  commands.Register(
      QStringLiteral("PlayerDatabaseDownload"), [this] { FSession.Dialogs().DownloadPlayerDatabase(); },
      TDialog::PlayerDatabaseDownload);
  commands.Register(
      QStringLiteral("PlayersImportEntries"),
      [this] {
        FSession.Dialogs().ShowImportEntries();
        FSession.View().Refresh(TViewRefresh::LoadPlayers);
        FSession.View().Refresh(TViewRefresh::ShowEvents);
        FSession.View().Refresh(TViewRefresh::ShowEntries);
        // The overview, where the import is usually started from, counts the new players.
        FSession.View().Refresh(TViewRefresh::BuildOverviewPage);
      },
      TDialog::ImportEntries);
}

void TPlayerCommands::PlayerExportClubExecute() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::resultfiles::WorkbookFilter);
  choice.DefaultSuffix = QStringLiteral("XLSX");
  const TTournamentInformation* information = FSession.Tournament().TournamentInformation;
  choice.FileName = RemoveInvalidFileNameChars(LoadStr(str::clubexport::Prefix) + u' ' +
                                               (information ? information->TournamentName : QString()));
  const QString fileName = FSession.UI().ChooseSaveFile(choice);
  if (!fileName.isEmpty())
    ExportClubs(FSession.Tournament(), fileName, FSession.UI());
}
