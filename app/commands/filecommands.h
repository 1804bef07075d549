#pragma once

#include "foundation/stringtable.h"
#include "setup/propertiespage.h"

#include <QString>
#include <cstdint>
#include <functional>

class TMainSession;

namespace str::files {
inline constexpr TStringEntry TournamentFilter{0, "Tournaments (*.jx)|*.jx"};
inline constexpr TStringEntry OpenTitle{0, "Open Tournament"};
inline constexpr TStringEntry SaveAsWebservice{
    0, "This tournament has been created using the webservice. You cannot save this as a new tournament."};
inline constexpr TStringEntry SaveAsKNLTB{
    0, "Dit toernooi is gedownload van de KNLTB. U kunt dit toernooi niet opslaan als nieuw toernooi."};
inline constexpr TStringEntry SaveAsQuestion{
    0,
    "You will now save this tournament into a new file, with a new unique code.\r\rPlease note when you "
    "publish, "
    "it will come up as a new tournament separate from this existing tournament."};
inline constexpr TStringEntry RestoreNotAvailable{0, "Restoring a backup is not available in this version."};
inline constexpr TStringEntry TournamentsFolder{0, "Tournaments"};
}  // namespace str::files

// The main window's commands on the tournament file as a whole and on the options: open
// (also the recent files and the open with a forced structure update), close, exit, backup,
// restore, save as a new tournament, print, the properties and options dialogs with the
// refresh after them, applying the configuration and the imports of tournament data.
class TFileCommands {
 public:
  explicit TFileCommands(TMainSession& session);

  void TournamentOpen();
  void OpenWithStructureUpdate();
  // Recent file 1, 2 or 3, when it still exists.
  void TournamentOpenLast(int32_t index);
  void TournamentClose();
  void TournamentExit();
  void TournamentBackup();
  void TournamentRestore();
  void RestoreBackupFile(const QString& fileName);
  void TournamentProperties() { ShowTournamentProperties(TPropertiesPage::Info); }
  void ExtraOptions() { ShowOptions(0); }
  void TournamentSaveAs();
  void TournamentPrint();
  // The overview page as it shows, through the report preview.
  void PrintOverviewPage();
  void TournamentImportTournament();
  void TournamentImportResults();
  void TournamentImportSchedule();

  void ShowTournamentProperties(TPropertiesPage page);
  void ShowOptions(int32_t page);
  void ApplyConfiguration();

  // Runs another command of the window by its action name (the report commands of Print).
  std::function<void(const QString& action)> ExecuteAction;

 private:
  QString ChooseTournamentFile();
  void RefreshPageAfterProperties();

  TMainSession& FSession;
};
