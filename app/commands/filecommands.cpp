#include "app/commands/filecommands.h"

#include "app/dialogs/dialogfactory.h"
#include "app/dialogs/printrequest.h"
#include "app/pages/oldfilewarning.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "app/session/overviewpage.h"
#include "app/session/overviewpictures.h"
#include "foundation/configuration.h"
#include "foundation/displayformat.h"
#include "foundation/fileutils.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/alltournamentkinds.h"
#include "online/cloudmailer.h"
#include "online/mailtransport.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <QDir>
#include <QFileInfo>

TFileCommands::TFileCommands(TMainSession& session) : FSession(session) {}

QString TFileCommands::ChooseTournamentFile() {
  TFileChoice choice;
  choice.Title = LoadStr(str::files::OpenTitle);
  choice.Filter = LoadStr(str::files::TournamentFilter);
  choice.Folder = FSession.Configuration().TournamentFolder;
  return FSession.UI().ChooseOpenFile(choice);
}

void TFileCommands::TournamentOpen() {
  const QString fileName = ChooseTournamentFile();
  if (!fileName.isEmpty())
    FSession.OpenFile(fileName, false);
}

void TFileCommands::OpenWithStructureUpdate() {
  const QString fileName = ChooseTournamentFile();
  if (!fileName.isEmpty())
    FSession.OpenFile(fileName, true);
}

void TFileCommands::TournamentOpenLast(int32_t index) {
  const TConfiguration& c = FSession.Configuration();
  const QString fileName = index == 1   ? c.TournamentFileName1
                           : index == 2 ? c.TournamentFileName2
                                        : c.TournamentFileName3;
  if (!fileName.isEmpty() && QFileInfo::exists(fileName))
    FSession.OpenFile(fileName, false);
}

void TFileCommands::TournamentClose() {
  FSession.CloseTournament();
}

void TFileCommands::TournamentExit() {
  FSession.View().CloseWindow(true);
}

void TFileCommands::TournamentBackup() {
  FSession.Dialogs().ShowBackupWizard();
}

void TFileCommands::TournamentRestore() {
  FSession.Dialogs().ShowRestoreWizard(QString());
}

void TFileCommands::RestoreBackupFile(const QString& fileName) {
  if (!FSession.Dialogs().Has(TDialog::RestoreWizard)) {
    FSession.UI().ShowMessage(TMessageKind::Information, LoadStr(str::files::RestoreNotAvailable));
    return;
  }
  FSession.Dialogs().ShowRestoreWizard(fileName);
}

void TFileCommands::ShowTournamentProperties(TPropertiesPage page) {
  WarnOldTournamentFile(FSession.UI(), FSession.Tournament());
  { TBusyCursor busy(FSession.UI()); }
  FSession.Dialogs().ShowTournamentProperties(page);
  TTournament& t = FSession.Tournament();
  if (FSession.DM().Connected())
    t.TournamentDays().SetNrOfTimesPerDay(
        FSession.DM().Settings().GetSettingInteger(QStringLiteral("NrTimes"), 10));
  if (!IsFederationEdition())
    t.Courts().Sort();
  if (FSession.DM().Connected())
    FSession.LoadTournamentSettings();
  FSession.InitNavigationBar();
  FSession.InitMenus();
  FSession.View().Refresh(TViewRefresh::ShowEvents);
  FSession.View().Refresh(TViewRefresh::ShowCourts);
  RefreshPageAfterProperties();
}

void TFileCommands::RefreshPageAfterProperties() {
  IMainView& view = FSession.View();
  const bool federation = IsFederationEdition();
  switch (FSession.ActivePage()) {
    case pgOverview:
      view.Refresh(TViewRefresh::BuildOverviewPage);
      if (!federation)
        view.Refresh(TViewRefresh::OverviewSubPage);
      break;
    case pgRoster:
      view.Refresh(TViewRefresh::ShowRoster);
      view.Refresh(TViewRefresh::ShowEntries);
      break;
    case pgDraws:
      view.Refresh(federation ? TViewRefresh::ShowDraws : TViewRefresh::RepaintDraws);
      break;
    case pgMatches:
      view.Refresh(TViewRefresh::RepaintFirstMatchList);
      break;
    case pgOrderOfPlay:
      if (federation)
        view.Refresh(TViewRefresh::FillOOPDrawFilter);
      break;
    default:
      break;
  }
}

void TFileCommands::ShowOptions(int32_t page) {
  FSession.Dialogs().ShowOptions(page);
  ApplyConfiguration();
  IMainView& view = FSession.View();
  switch (FSession.ActivePage()) {
    case pgOverview:
      view.Refresh(TViewRefresh::BuildOverviewPage);
      break;
    case pgDraws:
      view.Refresh(TViewRefresh::RepaintDraws);
      break;
    case pgMatches:
      view.Refresh(TViewRefresh::RepaintMatchLists);
      break;
    default:
      break;
  }
}

void TFileCommands::ApplyConfiguration() {
  TConfiguration& c = FSession.Configuration();
  TTournament& t = FSession.Tournament();
  t.PlayerNameFormat = c.NaamDisplay;
  if (t.LastNameFormat != c.LastNameFormat || t.FirstNameFormat != c.FirstNameFormat) {
    t.LastNameFormat = c.LastNameFormat;
    t.FirstNameFormat = c.FirstNameFormat;
    const int32_t count = t.Players().Count();
    if (count > 0) {
      TProgressFormScope progress(FSession.UI(), QString());
      int32_t index = 0;
      for (TPlayer* player : t.Players()) {
        // The setters apply the new formats to the stored names.
        player->SetFirstName(player->FirstName);
        player->SetName(player->LastName);
        player->Save();
        FSession.UI().SetProgressFormPosition(index * 100 / count);
        ++index;
      }
    }
    if (count > 0)
      FSession.View().Refresh(TViewRefresh::LoadPlayers);
  }
  t.PictureDir = Program().ProgramFolder + QStringLiteral("pictures") + QDir::separator();
  SetDateDisplayStyle(uint8_t(c.DatumDisplay));
  SetTimeDisplayStyle(uint8_t(c.TimeFormat));
  // A folder that is gone becomes "Tournaments" in the user's documents folder, created.
  auto ensureFolder = [](QString& folder) {
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
      return;
    QString documents = GetSpecialFolderPath(CSIDL_PERSONAL);
    if (documents.isEmpty())
      documents = QDir::rootPath();
    if (!documents.endsWith(u'/') && !documents.endsWith(QDir::separator()))
      documents += QDir::separator();
    folder = documents + LoadStr(str::files::TournamentsFolder);
    QDir().mkpath(folder);
  };
  ensureFolder(c.TournamentFolder);
  ensureFolder(c.BackupFolder);
  FSession.View().SetMatchSearchVisible(c.ShowMatchSearch, false);
  // The mail account may have changed: the cloud mailer forgets its sign-in and takes the new
  // kind. The client secret of a registration comes from the program's secret store.
  CreateCloudMailer();
  ConfigureCloudMailer(c, &FSession.DM().Secrets());
}

void TFileCommands::TournamentSaveAs() {
  const int32_t organization = FSession.Tournament().Organization();
  TSettings& settings = FSession.DM().Settings();
  if (organization == 17 && settings.HasLTASiebelID()) {
    FSession.UI().ShowMessage(TMessageKind::Information, LoadStr(str::files::SaveAsWebservice));
    return;
  }
  if ((organization == 1 || organization == 104) && settings.IsKNLTBDownload()) {
    FSession.UI().ShowMessage(TMessageKind::Information, LoadStr(str::files::SaveAsKNLTB));
    return;
  }
  if (!FSession.UI().AskOkCancel(TMessageKind::Confirmation, LoadStr(str::files::SaveAsQuestion)))
    return;
  FSession.Dialogs().ShowSaveAsNewTournament();
  FSession.View().Refresh(TViewRefresh::LoadPlayers);
  ShowTournamentProperties(TPropertiesPage::Info);
}

void TFileCommands::TournamentPrint() {
  if (!ExecuteAction)
    return;
  const bool federation = IsFederationEdition();
  IMainView& view = FSession.View();
  switch (FSession.ActivePage()) {
    case pgOverview:
      // The tournament and court-usage sub-pages print the HTML overview; the statistics
      // their report.
      if (view.OverviewSubPage() == 0 || view.OverviewSubPage() == 1)
        PrintOverviewPage();
      else if (view.OverviewSubPage() == 2)
        ExecuteAction(QStringLiteral("ReportTournamentOverview"));
      break;
    case pgPlayers:
      ExecuteAction(QStringLiteral("ReportPlayers"));
      break;
    case pgRoster:
      if (view.RosterSubPage() == 1)
        ExecuteAction(QStringLiteral("ReportDrawList"));
      else
        ExecuteAction(federation ? QStringLiteral("ReportQORList") : QStringLiteral("ReportEntries"));
      break;
    case pgDraws:
      ExecuteAction(QStringLiteral("ReportDraws"));
      break;
    case pgMatches:
      ExecuteAction(QStringLiteral("ReportMatches"));
      break;
    case pgNotes:
      ExecuteAction(QStringLiteral("ReportNotes"));
      break;
    case pgOrderOfPlay:
      ExecuteAction(QStringLiteral("OOPPrint"));
      break;
    case pgPrizeMoney:
      ExecuteAction(QStringLiteral("ReportPrizeMoney"));
      break;
    default:
      break;
  }
}

void TFileCommands::PrintOverviewPage() {
  if (!FSession.Dialogs().Has(TDialog::OverviewPage))
    return;
  TPrintRequest request;
  request.Title = FSession.TournamentName();
  // As the window shows it, its tiles and rings included.
  request.Html = OverviewPageForView(OverviewPageHtml(FSession)).Html;
  TMainSession& session = FSession;
  request.Pictures = [&session](const QString& source) {
    return OverviewPageImage(source, session.IsOpen() ? &session.Tournament() : nullptr);
  };
  FSession.Dialogs().ShowPrint(TDialog::OverviewPage, request);
}

void TFileCommands::TournamentImportTournament() {
  FSession.Dialogs().ShowTournamentWizard(QString(), QString());
  // The settings first: the overview shows the imported tournament's name.
  FSession.LoadTournamentSettings();
  FSession.View().Refresh(TViewRefresh::BuildOverviewPage);
  FSession.View().Refresh(TViewRefresh::ShowEvents);
  FSession.View().Refresh(TViewRefresh::ShowCourts);
  FSession.View().Refresh(TViewRefresh::LoadPlayers);
}

void TFileCommands::TournamentImportResults() {
  FSession.Dialogs().ShowImportResults();
}

void TFileCommands::TournamentImportSchedule() {
  FSession.Dialogs().ShowImportSchedule();
}
