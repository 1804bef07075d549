// The publishing windows of the program's dialogs.
#include "app/dialogs/programdialogs.h"
#include "app/dialogs/printrequest.h"

#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "app/links/livelinks.h"
#include "links/tournamenttv.h"
#include "links/tournamenttvclients.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/messages/tournamentlog.h"
#include "online/diagnosticcopy.h"
#include "online/downloadacceptanceform.h"
#include "online/gui/internetentriesdialog.h"
#include "online/gui/maakhtmldialog.h"
#include "online/htmlpagesform.h"
#include "controls/drawviewset.h"
#include "federation/masterlistlookup.h"
#include "controls/korveldraw.h"
#include "online/gui/publishdialog.h"
#include "online/internetentriesform.h"
#include "online/onlineentrymerge.h"
#include "online/jxsynctools.h"
#include "online/publicationfiles.h"
#include "online/publishform.h"
#include "online/onlineresultsform.h"
#include "online/syncsettings.h"
#include "online/tournamentdefinitionsform.h"
#include "online/tournamenttvform.h"
#include "online/uploadresultsform.h"
#include "model/events/draw.h"
#include "reports/printdrawsqorform.h"
#include "reports/printdrawview.h"
#include "reports/tournamentprintdrawshost.h"
#include "storage/dm.h"
#include "storage/usagelog.h"
#include "model/venue/orderofplay.h"
#include "model/venue/tournamentday.h"
#include "foundation/gui/displaylist.h"
#include "reports/printoopform.h"
#include "reports/reportpdf.h"
#include "foundation/displayformat.h"

#include <QBuffer>

#include <QCoreApplication>

namespace {

// The hidden switches' copies of requests and replies, in this user's own folder.
void WriteDiagnosticCopy(const QString& name, const QString& document) {
  SaveDiagnosticCopy(DiagnosticFolder(), name, document);
}

}  // namespace

#include <QElapsedTimer>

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
  services.SaveDiagnosticCopy = WriteDiagnosticCopy;
  TPublishForm* publish = nullptr;
  // The publication's PDFs go up in one request, or are written where the user says (never
  // beside the program).
  const auto DeliverPdfs = [&tournament, &settings, ui](const std::vector<TPublicationPdf>& pdfs, bool toFiles) {
    if (!toFiles) {
      UploadPublicationPdfs(tournament, settings, *ui, pdfs);
      return;
    }
    const QString folder = ui->ChooseFolder(QStringLiteral("PDF files"), QString());
    if (!folder.isEmpty())
      WritePublicationPdfs(folder, pdfs);
  };
  services.UploadOrderOfPlayPdfs = [&publish, &tournament, &settings, DeliverPdfs](bool toFiles) {
    TTournamentDay* last = publish ? publish->ScheduledMatchesDay() : nullptr;
    if (!last)
      return;
    const int32_t webID = settings.GetSettingInteger(QStringLiteral("WebID"), 0);
    std::vector<TPublicationPdf> pdfs;
    for (TOrderOfPlay* oop : tournament.OrderOfPlays()) {
      if (!oop->TournamentDay || DateOf(oop->TournamentDay->Date) > DateOf(last->Date))
        continue;
      TDisplayList document;
      try {
        TPrintOOPForm::PrintPDF(tournament, *oop, document);
      } catch (const std::exception&) {
        // What was printed so far is published.
      }
      QBuffer buffer;
      buffer.open(QIODevice::WriteOnly);
      SaveDisplayListPdf(document, buffer);
      const TDateTime date = oop->TournamentDay->Date;
      pdfs.push_back({TPrintOOPForm::PdfFileName(webID, date), 4, FormatDateTime(QStringLiteral("yyyymmdd"), date),
                      buffer.data()});
    }
    DeliverPdfs(pdfs, toFiles);
  };
  // One PDF per draw that has views: elimination, Monrad and qualifying draws in sections, the
  // others scaled, the scheduled times as the draw prints have them.
  services.UploadDrawPdfs = [this, &tournament, &settings, ui, DeliverPdfs](bool toFiles) {
    if (!FDrawViews)
      return;
    TTournamentPrintDrawsHost host(tournament, *FDrawViews, &FSession->DM(), *ui, FOwner);
    TPrintDrawsQORForm printer(host, *ui);
    printer.Create();
    const std::vector<IPrintDrawView*> all = host.Views();
    const int32_t webID = settings.GetSettingInteger(QStringLiteral("WebID"), 0);
    std::vector<TPublicationPdf> pdfs;
    for (TDraw* draw : tournament.Draws()) {
      std::vector<IPrintDrawView*> views;
      for (IPrintDrawView* view : all)
        if (view->Draw() == draw)
          views.push_back(view);
      if (views.empty())
        continue;
      TDisplayList document;
      try {
        if (draw->DrawType == 1 || draw->DrawType == 3 || draw->DrawType == 6)
          printer.PrintSections(views, false, &document);
        else
          printer.PrintScaled(views, &document);
      } catch (const std::exception&) {
        // What was printed so far is published.
      }
      QBuffer buffer;
      buffer.open(QIODevice::WriteOnly);
      SaveDisplayListPdf(document, buffer);
      pdfs.push_back({QStringLiteral("%1_%2.pdf").arg(webID).arg(draw->ID()), 2, QString::number(draw->ID()),
                      buffer.data()});
    }
    if (!pdfs.empty() || toFiles)
      DeliverPdfs(pdfs, toFiles);
  };
  TPublishForm form(services);
  publish = &form;
  form.Build();
  TfrmPublish dialog(form, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowInternetEntries() {
  TFileSyncSettings settings(FSession->DM().Settings());
  TInternetEntriesForm::TServices services;
  services.Tournament = &FSession->Tournament();
  services.Settings = &settings;
  services.UI = FUI;
  services.DeletedInternetPlayers = &FSession->DeletedInternetPlayers();
  // Online entrants are completed from the master list where the edition or organization
  // does so (the merge decides).
  TMasterListLookup lookup(PlayerDatabase(), FSession->Tournament());
  services.MasterList = MasterListUpdates(lookup);
  TMainSession* session = FSession;
  services.ReloadPlayers = [session] { session->View().Refresh(TViewRefresh::LoadPlayers); };
  services.SaveDiagnosticCopy = WriteDiagnosticCopy;
  TInternetEntriesForm form(services);
  TfrmInternetEntries dialog(form, FOwner);
  dialog.Print = [this, &form] {
    TPrintRequest request;
    request.Players = form.PrintPlayers();
    request.OnePerPage = form.OnePagePerPlayer;
    ShowPrint(TDialog::EntryCards, request);
  };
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
  services.SaveDiagnosticCopy = WriteDiagnosticCopy;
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
  services.SaveDiagnosticCopy = WriteDiagnosticCopy;
  TDownloadAcceptanceForm form(services);
  TfrmDownloadAcceptance dialog(form, FOwner);
  Run(dialog);
}

void TProgramDialogs::ShowTournamentTV() {
  TFileSyncSettings settings(FSession->DM().Settings());
  TTournamentTV& feed = FLinks->TournamentTV();
  TConfiguration& configuration = FSession->Configuration();
  TTournamentTVForm::TServices services;
  services.Tournament = &FSession->Tournament();
  services.Settings = &settings;
  services.UI = FUI;
  services.Configuration = &configuration;
  services.LoadClients = [&feed] {
    std::vector<TTournamentTVForm::TClient> clients;
    for (int i = 0; i < feed.Clients().Count(); ++i)
      clients.push_back({feed.Clients().GetItem(i)->IP, feed.Clients().GetItem(i)->Enabled});
    return clients;
  };
  services.SaveClients = [&feed, &configuration](const std::vector<TTournamentTVForm::TClient>& clients) {
    feed.Clients().Clear();
    for (const auto& client : clients) {
      TTournamentTVClient* item = feed.Clients().Add();
      item->IP = client.IP;
      item->Enabled = client.Enabled;
    }
    feed.Clients().SaveConfiguration(configuration);
  };
  // The test waits for the feed's worker, a few seconds per screen at most.
  services.SendNow = [&feed] {
    bool done = false;
    QString failed;
    feed.SendTournamentTVDocumentNow([&done, &failed](const QString& lines) {
      failed = lines;
      done = true;
    });
    QElapsedTimer timer;
    timer.start();
    const qint64 limit = qint64(TTournamentTV::DeliveryTimeOut) * (feed.Clients().Count() + 1) + 2000;
    while (!done && timer.elapsed() < limit)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return failed.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  };
  TLiveLinks* links = FLinks;
  services.SendUpdate = [links] { links->SendTournamentTVUpdate(); };
  TTournamentTVForm form(services);
  TfrmTournamentTV dialog(form, FOwner);
  Run(dialog);
  FLinks->SendTournamentTVUpdate();
}

void TProgramDialogs::ShowTournamentDefinitions() {
  TTournamentDefinitionsForm form(FSession->Tournament(), *FUI);
  TfrmTournamentDefinitions dialog(form, FOwner);
  Run(dialog);
}

bool TProgramDialogs::ShowStartTournament() {
  TStartTournamentChoice choice;
  TfrmStartTournament dialog(choice, *FUI, FOwner);
  return Run(dialog) == QDialog::Accepted && choice.Selection == 1;
}

void TProgramDialogs::ShowMaakHTML() {
  TMaakHTMLForm::TServices services;
  services.Tournament = &FSession->Tournament();
  services.Settings = &FSession->DM().Settings();
  services.UI = FUI;
  services.UseOOP = FSession->UseOrderOfPlay;
  TDrawViewSet* views = FDrawViews;
  services.DrawViews = [views](TDraw* draw) {
    std::vector<TMaakHTMLForm::TDrawView> result;
    if (!views)
      return result;
    for (TKorvelDraw* view : views->KorvelDraws(draw))
      result.push_back({[view](bool printScheduled, TDateTime cutOff) {
                          view->PrintScheduledMatches = printScheduled;
                          view->PrintScheduledDate = cutOff;
                        },
                        [view](QStringList& html) { view->AsHTML(&html); }});
    return result;
  };
  TMaakHTMLForm form(services);
  TfrmMaakHTML dialog(form, FOwner);
  Run(dialog);
}
