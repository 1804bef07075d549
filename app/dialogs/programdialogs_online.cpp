// The publishing windows of the program's dialogs.
#include "app/dialogs/programdialogs.h"

#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/messages/tournamentlog.h"
#include "online/downloadacceptanceform.h"
#include "online/gui/internetentriesdialog.h"
#include "online/gui/publishdialog.h"
#include "online/internetentriesform.h"
#include "online/onlineentrymerge.h"
#include "online/jxsynctools.h"
#include "online/publicationfiles.h"
#include "online/publishform.h"
#include "online/onlineresultsform.h"
#include "online/syncsettings.h"
#include "online/uploadresultsform.h"
#include "storage/dm.h"
#include "storage/usagelog.h"

void TProgramDialogs::ShowPublish() {
  TTournament& tournament = FSession->Tournament();
  TDM& dm = FSession->DM();
  TFileSyncSettings settings(dm.Settings());
  TPublishForm::TServices services;
  services.Tournament = &tournament;
  services.Settings = &settings;
  services.UI = FUI;
  services.ConfirmIncasso = [this] {
    TfrmIncasso incasso(FOwner);
    return Run(incasso) == QDialog::Accepted;
  };
  IUserInterface* ui = FUI;
  services.UploadBackup = [&dm, &tournament, &settings, ui] {
    return UploadTournamentBackup(dm, tournament, settings, *ui);
  };
  services.SaveActivityLog = [&tournament] { SaveTournamentLog(tournament, lcInternet, laPublish, 0); };
  services.UsageLog = [&dm] { return ReadUsageLog(dm); };
  services.SaveEvent = [](TEvent* event) { event->Save(); };
  TPublishForm form(services);
  form.Build();
  TfrmPublish dialog(form, FOwner);
  Run(dialog);
  OnlineState().OnlineLinkCode = settings.GetSettingString(QStringLiteral("LinkCode"), QString());
}

void TProgramDialogs::ShowInternetEntries() {
  TFileSyncSettings settings(FSession->DM().Settings());
  TInternetEntriesForm::TServices services;
  services.Tournament = &FSession->Tournament();
  services.Settings = &settings;
  services.UI = FUI;
  services.DeletedInternetPlayers = &FSession->DeletedInternetPlayers();
  services.MasterList = FMasterList;
  TMainSession* session = FSession;
  services.ReloadPlayers = [session] { session->View().Refresh(TViewRefresh::LoadPlayers); };
  TInternetEntriesForm form(services);
  TfrmInternetEntries dialog(form, FOwner);
  Run(dialog);
}

void TProgramDialogs::DownloadSignIn() {
  TFileSyncSettings settings(FSession->DM().Settings());
  GetOnlineSignIn(FSession->Tournament(), settings, *FUI);
  FSession->View().Refresh(TViewRefresh::LoadPlayers);
}

void TProgramDialogs::ShowUploadResults() {
  TTournament& tournament = FSession->Tournament();
  TDM& dm = FSession->DM();
  TFileSyncSettings settings(dm.Settings());
  IUserInterface* ui = FUI;
  TUploadResultsForm form({{&tournament, &settings, FUI, nullptr}, [&dm, &tournament, &settings, ui] {
                             return UploadTournamentBackup(dm, tournament, settings, *ui);
                           }});
  TfrmUploadResults dialog(form, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowOnlineResults() {
  TFileSyncSettings settings(FSession->DM().Settings());
  TOnlineResultsForm::TServices services;
  services.Tournament = &FSession->Tournament();
  services.Settings = &settings;
  services.UI = FUI;
  TOnlineResultsForm form(services);
  TfrmOnlineResults dialog(form, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowDownloadAcceptance() {
  TFileSyncSettings settings(FSession->DM().Settings());
  TDownloadAcceptanceForm::TServices services;
  services.Tournament = &FSession->Tournament();
  services.Settings = &settings;
  services.UI = FUI;
  services.DeletedInternetPlayers = &FSession->DeletedInternetPlayers();
  TDownloadAcceptanceForm form(services);
  TfrmDownloadAcceptance dialog(form, FOwner);
  Run(dialog);
}
