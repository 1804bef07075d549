// The player database's dialogs of the program's dialog factory, the insert dialog of the
// roster and the entry dialogs of every edition.
#include "app/dialogs/programdialogs.h"

#include "app/drawspage/roundrobinview.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "federation/masterlistlookup.h"
#include "foundation/clock.h"
#include "foundation/datetime.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "online/playermail.h"
#include "controls/selectsheet.h"
#include "federation/masterlistdownload.h"
#include "model/vocabulary/organization.h"
#include "storage/dm.h"
#include "storage/savepoint.h"
#include "storage/settings.h"
#include "exchange/fixturesform.h"
#include "exchange/frmfixtures.h"
#include "exchange/frmimportentries.h"
#include "exchange/frmimportranking.h"
#include "exchange/frmimportresults.h"
#include "exchange/importresultsform.h"
#include "exchange/frmimportschedule.h"
#include "exchange/importscheduleform.h"
#include "exchange/importrankingform.h"
#include "exchange/importentriesform.h"
#include "people/frmemailplayerdatabase.h"
#include "results/roundrobinresults.h"
#include "people/frmimport.h"
#include "people/frmimportclubs.h"
#include "people/importclubsform.h"
#include "people/importplayersform.h"
#include "people/playerdatabaseexport.h"
#include "people/frmentryproperties.h"
#include "people/frmfederationentryproperties.h"
#include "people/frminsertplayer.h"
#include "people/frmplayerdatabase.h"
#include "people/playerdatabasecommands.h"
#include "storage/playerdatabase.h"

#include <QFileInfo>

namespace {
// Runs an import window inside one savepoint of the tournament file. A write that failed is
// taken back, and the file is read again so that the model shows what the file holds.
void RunTournamentImport(TMainSession& session, const std::function<bool()>& run) {
  TDM& dm = session.DM();
  bool failed = true;
  {
    TSavepoint savepoint(dm, "tournament_import");
    failed = run();
    if (!failed)
      savepoint.Release();
  }
  if (failed) {
    const QString file = dm.FileName();
    session.CloseTournament();
    session.OpenFile(file, false);
  }
}

// The last copy used ("ImportResultsFile"), shown again and kept, by both copy wizards.
void RememberImportCopy(TDM& dm, TTournamentCopyChoice& copy, std::function<void(const QString&)>& remember) {
  const QString last = dm.Settings().GetSettingMemoFirstLine(QStringLiteral("ImportResultsFile"));
  if (!last.isEmpty() && QFileInfo::exists(last))
    copy.FileBox = last;
  remember = [&dm](const QString& file) {
    dm.Settings().SetSettingMemo(QStringLiteral("ImportResultsFile"), {file});
  };
}
}  // namespace

void TProgramDialogs::OpenPlayerDatabase() {
  ::OpenPlayerDatabase(*FPlayerDatabase, *FUI, FPlayerDatabaseFile);
}

void TProgramDialogs::ExportToPlayerDatabase() {
  DoExportToPlayerDatabase(FSession->Tournament(), *FPlayerDatabase, *FUI, *Program().Clock);
}

std::vector<TPlayer*> TProgramDialogs::ShowPlayerDatabase() {
  std::unique_ptr<TfrmPlayerDatabase> dialog;
  {
    TBusyCursor busy(*FUI);
    dialog = std::make_unique<TfrmPlayerDatabase>(FSession->Tournament(), *FPlayerDatabase, *FUI,
                                                  *Program().Clock, FOwner);
  }
  dialog->RunDialog = RunDialog;
  Run(*dialog);
  return dialog->Form().AddedPlayers;
}

void TProgramDialogs::ShowImportPlayers() {
  TImportPlayersForm form(FSession->Tournament(), *FPlayerDatabase, *FUI, *Program().Clock, ChooseWorksheet);
  TfrmImport dialog(form, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowImportClubs() {
  RunTournamentImport(*FSession, [this] {
    TImportClubsForm form(FSession->Tournament(), *FUI, ChooseWorksheet);
    TfrmImportClubs dialog(form, FOwner);
    Run(dialog);
    return form.WriteFailed;
  });
}

void TProgramDialogs::ShowImportEntries() {
  RunTournamentImport(*FSession, [this] {
    TImportEntriesForm form(FSession->Tournament(), *FUI, *Program().Clock, ChooseWorksheet);
    form.OpenFileName = FSession->DM().FileName();
    TfrmImportEntries dialog(form, FOwner);
    Run(dialog);
    return form.WriteFailed;
  });
}

void TProgramDialogs::DownloadPlayerDatabase() {
  TTournament& tournament = FSession->Tournament();
  const QString siteCode = FSession->DM().Settings().GetSettingString(QStringLiteral("SiteCode"), QString());
  ReplacePlayerDatabase(*FPlayerDatabase, *FUI, [&](TPlayerDatabase& fresh) {
    TMasterListDownload download(fresh, tournament, *FUI);
    download.SiteCode = siteCode;
    download.Organization = tournament.Organization();
    download.UseRankingCategories = OrganizationProfile().UseRankingCategories;
    download.Transport = MasterListTransport;
    return download.DownloadMasterList() == 0 && download.PlayersStored() && !download.Cancelled();
  });
}

void TProgramDialogs::ShowImportRanking() {
  RunTournamentImport(*FSession, [this] {
    TImportRankingForm form(FSession->Tournament(), *FUI, ChooseWorksheet);
    TfrmImportRanking dialog(form, FOwner);
    Run(dialog);
    return form.WriteFailed;
  });
}

void TProgramDialogs::ShowFixtures() {
  TFixturesForm form(FSession->Tournament(), *FUI);
  TfrmFixtures dialog(FSession->Tournament(), form, *FUI, FOwner);
  // The template dialog and the import wizard run the way every other dialog runs.
  if (RunDialog)
    dialog.RunDialog = RunDialog;
  Run(dialog);
}

void TProgramDialogs::ShowRoundRobinResults(TKorvelDraw* view) {
  if (!view)
    return;
  TRoundRobinViewLoan loan(*view);
  TfrmRoundRobinResults dialog(*FUI, FOwner);
  dialog.SetKorvelDraw(&loan);
  Run(dialog);
}

void TProgramDialogs::ExportPlayerDatabaseWorkbook() {
  TFileChoice choice;
  choice.Filter = QStringLiteral("XLSX (*.xlsx)|*.xlsx");
  choice.FileName = PlayerDatabaseExportFileName(ToQDate(Program().Clock->Today()));
  const QString fileName = FUI->ChooseSaveFile(choice);
  if (!fileName.isEmpty())
    ExportPlayerDatabaseToExcel(fileName, *FPlayerDatabase, FSession->Tournament(), *FUI);
}

void TProgramDialogs::ShowImportResults() {
  TDM& dm = FSession->DM();
  RunTournamentImport(*FSession, [this, &dm] {
    TImportResultsForm form(FSession->Tournament(), *FUI, dm.FileName(), dm.Settings().TournamentIdentity());
    RememberImportCopy(dm, form.Copy, form.RememberFile);
    form.CourtsChanged = [this] { FSession->View().Refresh(TViewRefresh::ShowCourts); };
    TfrmImportResults dialog(form, FOwner);
    Run(dialog);
    return form.WriteFailed;
  });
  FSession->View().Refresh(TViewRefresh::ShowDraws);
  FSession->View().Refresh(TViewRefresh::RepaintMatchLists);
}

void TProgramDialogs::ShowImportSchedule() {
  TDM& dm = FSession->DM();
  RunTournamentImport(*FSession, [this, &dm] {
    TImportScheduleForm form(FSession->Tournament(), *FUI, dm.FileName(), dm.Settings().TournamentIdentity());
    RememberImportCopy(dm, form.Copy, form.RememberFile);
    TfrmImportSchedule dialog(form, FOwner);
    Run(dialog);
    return form.WriteFailed;
  });
  FSession->View().Refresh(TViewRefresh::ShowOrdersOfPlay);
  FSession->View().Refresh(TViewRefresh::RepaintMatchLists);
}

void TProgramDialogs::ClearPlayerDatabase() {
  ::ClearPlayerDatabase(*FPlayerDatabase, *FUI);
}

void TProgramDialogs::ShowEmailPlayerDatabase() {
  TTournament& tournament = FSession->Tournament();
  // The same page for everyone: no player's values are filled in.
  const auto fillMailPage = [&tournament](const QStringList& body) {
    QStringList page = LoadMailPage();
    if (page.isEmpty())
      return body.join(QStringLiteral("\r\n"));
    BuildPlayerMailBody(tournament, page, nullptr, &body, nullptr, TPlayerMailOptions{}, nullptr, nullptr,
                        nullptr);
    return page.join(QStringLiteral("\r\n"));
  };
  TfrmEmailPlayerDatabase dialog(tournament, *FPlayerDatabase, *FUI, *Program().Clock, fillMailPage, FOwner);
  Run(dialog);
}

TEntry* TProgramDialogs::ShowInsertPlayer(TEvent* event, int32_t entryList, TStage* stage) {
  TInsertPlayerServices services;
  // The federation editions fill inserted players from the master list.
  TMasterListLookup lookup(*FPlayerDatabase, FSession->Tournament());
  lookup.JuniorSearch = [this](TPlayer& player) { return ChooseJuniorPlayer(player); };
  services.MasterList = IsFederationEdition() ? MasterListUpdates(lookup) : nullptr;
  IMainView& view = FSession->View();
  services.ShowPlayerInEntryList = [&view](TEntry* entry, TStageEntry* stageEntry) {
    view.ShowPlayerInEntryList(entry, stageEntry);
  };
  TfrmInsertPlayer dialog(FSession->Tournament(), *FPlayerDatabase, *FUI, *Program().Clock, services, FOwner);
  dialog.Init(event, entryList, stage);
  return Run(dialog) == QDialog::Accepted ? dialog.Entry() : nullptr;
}

IMasterListUpdates* TProgramDialogs::MasterListUpdates(TMasterListLookup& lookup) {
  if (FMasterList)
    return FMasterList;
  return FPlayerDatabase->IsOpen() ? &lookup : nullptr;
}

bool TProgramDialogs::ShowEntryProperties(TEntry* entry, IEntryStepper* stepper) {
  TTournament& tournament = FSession->Tournament();
  // A partner change deletes the partner's own entry: the roster drops its row first.
  IMainView& view = FSession->View();
  const auto deleting = [&view](TEntry* deleted) { view.RemoveEntryRows(deleted); };
  if (IsFederationEdition()) {
    TfrmFederationEntryProperties dialog(tournament, *FUI, FederationMemberOfEdition(), FOwner);
    dialog.RunDialog = RunDialog;
    dialog.Form().DeletingEntry = deleting;
    dialog.SetEntry(entry);
    return Run(dialog) == QDialog::Accepted;
  }
  TfrmEntryProperties dialog(tournament, *FUI, *Program().Clock, FOwner);
  dialog.RunDialog = RunDialog;
  dialog.Form().DeletingEntry = deleting;
  dialog.SetEntry(entry, stepper);
  return Run(dialog) == QDialog::Accepted;
}
