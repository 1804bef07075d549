// The publication of the tournament and the account queries of the publish window.
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "foundation/xmlnode.h"
#include "model/events/event.h"
#include "model/events/draw.h"
#include "model/information/entryformitem.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/messages/tournamentlog.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/organization.h"
#include "online/jxsynctools.h"
#include "online/messagingservices.h"
#include "online/offmainthread.h"
#include "online/publishform.h"
#include "online/syncsettings.h"
#include "online/xjxsync.h"

#include <QFile>
#include <QUrl>

namespace {

int32_t SendOffMainThread(TXJXSync& request) {
  return RunOffMainThread([&request] { return request.Synchronize(); });
}

bool IsFederationPublishEdition() {
  return IsFederationEdition();
}

// The organization's web site as an https address; empty when none is configured.
QString PublishSiteUrl(const QString& website, const QString& pathAndQuery) {
  const QUrl site = QUrl::fromUserInput(website.trimmed());
  if (!site.isValid() || site.host().isEmpty())
    return {};
  return QStringLiteral("https://") + site.host() + pathAndQuery;
}

}  // namespace

void TPublishForm::OpenWebPage(const QString& path) {
  const QString url = PublishSiteUrl(S.Tournament->Website, path);
  if (!url.isEmpty())
    S.UI->OpenUrl(url);
}

void TPublishForm::OpenPaymentInfo() {
  OpenWebPage(PaymentInfoPath());
}

void TPublishForm::OpenOnlineResultsInfo() {
  OpenWebPage(QStringLiteral("/link/redirect.aspx?id=onlineresults_en"));
}

void TPublishForm::AddTask(const QString& text) {
  Tasks.push_back({text, QString()});
  S.UI->ProcessEvents();
}

void TPublishForm::StartNextTask() {
  ++CurrentTask;
  if (CurrentTask >= 0 && CurrentTask < static_cast<int32_t>(Tasks.size()))
    Tasks[CurrentTask].Status = QStringLiteral("Executing");
  S.UI->ProcessEvents();
}

void TPublishForm::TaskDone() {
  if (CurrentTask >= 0 && CurrentTask < static_cast<int32_t>(Tasks.size()))
    Tasks[CurrentTask].Status = QStringLiteral("OK");
  S.UI->ProcessEvents();
}

void TPublishForm::TaskFailed() {
  if (CurrentTask >= 0 && CurrentTask < static_cast<int32_t>(Tasks.size()))
    Tasks[CurrentTask].Status = QStringLiteral("Failed");
  S.UI->ProcessEvents();
}

void TPublishForm::PublishClick() {
  TTournament& t = *S.Tournament;
  IPublishSettings& st = *S.Settings;
  const int org = Program().Organization;
  auto error = [this](const QString& text) { S.UI->ShowMessage(TMessageKind::Error, text); };

  for (TLocation* location : t.Locations())
    if (location->Name.trimmed().isEmpty())
      return error(QStringLiteral("1 or more locations have no name. Please check your tournament properties (TAB "
                                  "Locations/Courts) before publishing."));
  for (TDraw* draw : t.Draws())
    if (draw->Name.trimmed().isEmpty())
      return error(QStringLiteral("In event %1 you have a draw with an empty name. Please specify a drawname before "
                                  "publishing")
                       .arg(draw->Event() ? draw->Event()->FullName() : QString()));
  for (TCourt* court : t.Courts())
    if (court->Name.isEmpty())
      return error(QStringLiteral("1 or more courts have no name. Please check your tournament properties (TAB "
                                  "Locations/Courts) before publishing."));
  for (TEntryFormItem* item : t.EntryFormItems())
    if (item->FieldName.isEmpty())
      return error(QStringLiteral("1 or more extra items have no name. Please check your tournament properties (TAB "
                                  "Entry Fees) before publishing."));
  if (org == 104 && t.TournamentType == 1 && !t.TournamentInformations().ItemByType(5))
    return error(QStringLiteral(
        "Dit is een KNLTB-toernooi. U dient eerst een toernooi-definitie te downloaden voordat u kunt "
        "publiceren.\r\n\r\n U kunt dit doen via menu Toernooi - KNLTB - Download Toernooi Definitie."));
  if (OrganizationProfile().UseApplicationRequired && t.TournamentInformations().TournamentOrganization() < 0)
    return error(QStringLiteral("You cannot publish this tournament. This tournament does not have a tournament "
                                "application downloaded. Please download a tournament application sanctioned by [%1] "
                                "using menu Tournament > Import Tournament Data.")
                     .arg(OrganizationName(org)));
  if (SEPAIndex <= 0) {
    st.DeleteSetting(QStringLiteral("IncassoApproved"));
  } else if (!st.GetSettingBool(QStringLiteral("IncassoApproved"), false)) {
    if (!S.ConfirmIncasso || !S.ConfirmIncasso())
      return;
    st.SetSettingBool(QStringLiteral("IncassoApproved"), true);
  }
  if (TabVisible[tabOnlineEntry]) {
    if (!ParsePublishTime(StartTime)) {
      Refuse(QStringLiteral("Not a valid time."), tabOnlineEntry, TField::StartTime);
      return;
    }
    if (!ParsePublishTime(FinalTime)) {
      Refuse(QStringLiteral("Not a valid time."), tabOnlineEntry, TField::FinalTime);
      return;
    }
    bool ok = false;
    int32_t maxTotal = MaxEntries.trimmed().toInt(&ok);
    if (!ok)
      maxTotal = 2;
    auto zero = [](const QString& text) { return text.trimmed() == QStringLiteral("0"); };
    if (OnlineEntryOn() && MaximaVisible && maxTotal > 0 && zero(MaxSingles) && zero(MaxDoubles) &&
        zero(MaxMixed)) {
      Refuse(QStringLiteral("You cannot set the maximum singles and doubles and mixed to 0."), tabOnlineEntry,
             TField::None);
      return;
    }
  }

  PublishEnabled = false;
  OnlineState().AllowOverwriteOnline = false;
  struct TEnableAgain {
    bool& Flag;
    ~TEnableAgain() { Flag = true; }
  } enableAgain{PublishEnabled};
  if (PublishTournamentNew() == 4023 &&
      S.UI->AskYesNo(TMessageKind::Warning,
                     QStringLiteral("Do you want to overwrite the tournament data from Online Palvento for this "
                                    "tournament?\r\n\r\n!!! If you click YES you will overwrite all existing draws, "
                                    "matches, plannings and results created with Online Palvento !!!"))) {
    OnlineState().AllowOverwriteOnline = true;
    PublishTournamentNew();
  }
}

int32_t TPublishForm::PublishTournamentNew() {
  TTournament& t = *S.Tournament;
  IPublishSettings& st = *S.Settings;
  const int org = Program().Organization;
  const TOrganizationProfile& profile = OrganizationProfile();
  auto error = [this](const QString& text) { S.UI->ShowMessage(TMessageKind::Error, text); };

  if (t.TournamentDays().Count() == 0) {
    error(QStringLiteral("Please add some days in the tournament properties before publishing."));
    return 0;
  }
  if (t.Events().Count() == 0) {
    error(QStringLiteral("Please add some events in the tournament properties before publishing."));
    return 0;
  }
  if (profile.UseCourtSurfaces && t.Courts().Count() == 0) {
    error(QStringLiteral("Please add at least 1 court in the tournament properties before publishing."));
    return 0;
  }
  if (org == 72) {
    QString missing;
    for (TEvent* event : t.Events())
      if (event->Grading == 0)
        missing += event->FullName() + QStringLiteral("\r\n");
    if (!missing.isEmpty()) {
      error(QStringLiteral("You must have a grading for each event. Please check the event properties in tournament "
                           "properties.\r\nThe following events have no grading:\r\n") +
            missing);
      return 0;
    }
  }
  if (!IsFederationPublishEdition()) {
    if (st.GetSettingString(QStringLiteral("LocationCountry"), {}).isEmpty() ||
        st.GetSettingString(QStringLiteral("LocationCity"), {}).isEmpty()) {
      error(QStringLiteral("Please specify the city and country in the tournament properties before publishing."));
      return 0;
    }
    if (st.GetSettingString(QStringLiteral("TimeZone"), {}).isEmpty()) {
      error(QStringLiteral("Please specify the timezone in the tournament properties before publishing."));
      return 0;
    }
  }
  if (OnlineEntryOn()) {
    int32_t ticked = 0;
    for (const TEventMark& mark : Events)
      ticked += mark.Checked ? 1 : 0;
    if (ticked == 0) {
      error(QStringLiteral("You have not selected any events for online entry."));
      return 0;
    }
    if (org == 31 && ticked < 2) {
      Refuse(QStringLiteral("It is mandatory to have at least 2 events open for online entry."), tabEvents,
             TField::None);
      return 0;
    }
  }
  const int32_t method = PaymentMethodIndex >= 0 ? PaymentMethod() : 0;
  if (method >= 1) {
    const int32_t currency = CurrencyCode();
    if (currency <= 0) {
      Refuse(QStringLiteral("Please select a currency for your online payment"), tabPayments, TField::Currency);
      return 0;
    }
    if (method == 2 && currency == 19) {
      Refuse(QStringLiteral("The currency you have selected is not supported by Paypal"), tabPayments,
             TField::Currency);
      return 0;
    }
    if (method == 18) {
      if (currency != 17) {
        Refuse(QStringLiteral("The currency you have selected is not supported by Payex"), tabPayments,
               TField::Currency);
        return 0;
      }
      if (Account1.trimmed().isEmpty()) {
        Refuse(QStringLiteral("Please enter your online payment account."), tabPayments, TField::Account);
        return 0;
      }
      if (Account2.trimmed().isEmpty()) {
        Refuse(QStringLiteral("Please enter your online payment key."), tabPayments, TField::Key);
        return 0;
      }
    }
  }
  if (!SaveSettings())
    return 0;
  if (org == 31 && method == 17)
    CheckStripeStatus(false);
  if (method == 5 && !CheckIdealSubscription())
    return 0;

  CurrentTab = tabGeneral;
  Tasks.clear();
  CurrentTask = -1;
  AddTask(QStringLiteral("Connect to website"));
  AddTask(QStringLiteral("Send tournament data"));
  if (profile.PublishDrawPDFs)
    AddTask(QStringLiteral("Send draw PDF's"));
  AddTask(QStringLiteral("Finished publication"));
  StartNextTask();
  TaskDone();
  StartNextTask();

  auto request = std::make_unique<TXJXSync>(QStringLiteral("PUBLISHTOURNAMENT"), S.Transport);
  AddWholeTournament(*request, t, st, 0);
  AddUsageLog(*request);
  if (SavePublish && S.SaveDiagnosticCopy)
    S.SaveDiagnosticCopy(QStringLiteral("publish.xml"), request->AsUnicodeString());
  // A reply without result group is no failure here: the client messages still come.
  const int32_t sent = SendOffMainThread(*request);
  if (sent != syncOk && sent != syncNoResultGroup) {
    const int32_t id = request->ResultID;
    TaskFailed();
    TMessagingNotifier notifier(*S.UI);
    request->ShowResultError(notifier, org);
    return id;
  }

  if (TXMLNode* result = request->ResultNode()) {
    const QString webCode = request->GetItemAsString(result, QStringLiteral("WEBCODE"));
    if (!webCode.isEmpty())
      st.SetSettingString(QStringLiteral("SiteCode"), webCode);
    const QString linkCode = request->GetItemAsString(result, QStringLiteral("Code"));
    if (!linkCode.isEmpty())
      st.SetSettingString(QStringLiteral("LinkCode"), linkCode);
    const int32_t webID = request->GetItemAsInteger(result, QStringLiteral("ID"), 0);
    if (webID != 0)
      st.SetSettingInteger(QStringLiteral("WebID"), webID);
    if (TXMLNode* settings = request->GetGroup(result, QStringLiteral("Settings"))) {
      const bool feePaid = request->GetItemAsBoolean(settings, QStringLiteral("15021"), false);
      if (st.GetSettingInteger(QStringLiteral("OnlinePaymentMethod"), 0) == 2 && !feePaid) {
        S.UI->ShowMessage(TMessageKind::Information,
                          QStringLiteral("You have selected Paypal as the payment method for online entries.\r\n"
                                         "Before the online payments are enabled you need to pay the service fee.\r\n"
                                         "You will now be taken to the website to complete this."));
        OpenWebPage(QStringLiteral("/link/onlinepaymentservicefee.aspx?id=") + QString::number(webID));
      }
    }

    const TDateTime now = Now();
    st.SetSettingFloat(QStringLiteral("LastPublication"), now);
    t.PublishedUntil = st.GetSettingFloat(QStringLiteral("LastPublication"), now);
    t.SetNumResultsAutoPublished(0);
    t.SetNumDrawsChanged(0);
    t.ResetStatus();
    TTournamentLog& log = t.TournamentLog();
    log.AddComputerInfo();
    log.Add(QStringLiteral("Publish"));
    if (OnlineState().AllowOverwriteOnline)
      log.Add(QStringLiteral("Overwrite online tournament: confirmed YES by user"));
    if (TTournamentDay* day = ScheduledMatchesDay())
      log.Add(QStringLiteral("Show scheduled matches:") + FormatDayDate(day->Date));
    if (S.SaveActivityLog)
      S.SaveActivityLog();
    if (S.UploadBackup)
      S.UploadBackup();
    TaskDone();
    if (profile.PublishDrawPDFs) {
      StartNextTask();
      if (S.UploadDrawPdfs)
        S.UploadDrawPdfs(false);
      if (S.UploadOrderOfPlayPdfs)
        S.UploadOrderOfPlayPdfs(false);
      TaskDone();
    }
  }
  ShowClientMessages(t, S.Transport);
  request.reset();
  CurrentTask = static_cast<int32_t>(Tasks.size()) - 2;
  StartNextTask();
  TaskDone();

  if (org == 31 && method == 17 && OnlineEntryOn() &&
      DateOf(Now()) <= DateOf(st.GetSettingFloat(QStringLiteral("FinalEntry"), 0)) &&
      (st.GetSettingString(QStringLiteral("SettingStripeAccountName"), {}).trimmed().isEmpty() ||
       st.GetSettingString(QStringLiteral("SettingStripeAccount"), {}).trimmed().isEmpty())) {
    S.UI->ShowMessage(TMessageKind::Information,
                      QStringLiteral("You have activated online entry.\r\nHowever you must still setup the link to "
                                     "Stripe.\r\nYou will now be directed to the Stripe website."));
    CurrentTab = tabPayments;
    LinkStripe();
  }
  return 0;
}

void TPublishForm::AddUsageLog(TXJXSync& request) {
  TXMLNode* tournament = request.TournamentNode();
  if (!tournament || !S.UsageLog)
    return;
  for (const TUsageLogRecord& row : S.UsageLog()) {
    TXMLNode* log = request.AddUsageLog(tournament, row.ID, row.ProductVersion, row.ProductSubversion,
                                        row.MachineID, row.ComputerName, row.UserName);
    request.AddDateTimeItem(log, QStringLiteral("TimeStamp"), row.TimeStamp);
  }
}

bool TPublishForm::CheckIdealSubscription() {
  IPublishSettings& st = *S.Settings;
  TXJXSync request(QStringLiteral("GETIDEALSUBSCRIPTION"), S.Transport);
  if (SendOffMainThread(request) != syncOk) {
    TMessagingNotifier notifier(*S.UI);
    request.ShowResultError(notifier, Program().Organization);
    return false;
  }
  TXMLNode* result = request.ResultNode();
  if (!result || !request.GetItemAsBoolean(result, QStringLiteral("Enabled"), false))
    return true;
  const bool validated = request.GetItemAsBoolean(result, QStringLiteral("Validated"), false);
  const bool contract = request.GetItemAsBoolean(result, QStringLiteral("Contract"), false);
  const QString account = request.GetItemAsString(result, QStringLiteral("BankAccount"));
  const QString holder = request.GetItemAsString(result, QStringLiteral("BankAccountName"));
  const QString code = request.GetItemAsString(result, QStringLiteral("ValidationCode"));
  if (account != st.GetSettingString(QStringLiteral("IdealAccount"), {}) ||
      holder != st.GetSettingString(QStringLiteral("IdealAccountName"), {})) {
    S.UI->ShowMessage(TMessageKind::Information,
                      QStringLiteral("De ontvangen iDeal betalingen worden overgemaakt op rekening %1 ten name van %2.")
                          .arg(account, holder));
    st.SetSettingString(QStringLiteral("IdealAccount"), account);
    st.SetSettingString(QStringLiteral("IdealAccountName"), holder);
  }
  if (!validated || !contract) {
    QString text = QStringLiteral("Let op! U heeft iDeal betalingen geactiveerd.\r\n\r\n");
    if (!validated)
      text += QStringLiteral("-uw bankrekening is nog niet gevalideerd.\r\n");
    if (!contract)
      text += QStringLiteral("-uw contract is nog niet ontvangen.\r\n");
    text += QStringLiteral(
                "\r\nDit komt omdat u iDeal voor de eerste keer gaat gebruiken.\r\n\r\nDe deelnemers kunnen direct na "
                "het publiceren al wel met iDeal betalen, maar wij kunnen het inschrijfgeld pas uitbetalen als uw "
                "bankrekening is gevalideerd.\r\n\r\nLees aub op onze website de instructies.\r\nGebruik als "
                "validatiecode : ") +
            code +
            QStringLiteral("\r\n\r\nNB: Indien u reeds heeft betaald, dan kan het zijn dat uw betaling nog niet is "
                           "verwerkt.");
    S.UI->ShowMessage(TMessageKind::Error, text);
    OpenWebPage(QStringLiteral("/link/redirect.aspx?id=idealactiveren"));
  }
  return true;
}

bool TPublishForm::GetStripeSubscription(bool wantLink, bool showErrors, QString& connectLink, bool& enabled,
                                         QString& accountName, QString& accountCode) {
  enabled = false;
  const QString siteCode = S.Settings->GetSettingString(QStringLiteral("SiteCode"), {});
  if (siteCode.isEmpty()) {
    if (showErrors)
      S.UI->ShowMessage(TMessageKind::Error,
                        QStringLiteral("This tournament has not been published, so you cannot use the this function."));
    return false;
  }
  TXJXSync request(QStringLiteral("GETSTRIPESUBSCRIPTION"), S.Transport);
  request.AddActionData(QStringLiteral("Code"), siteCode);
  if (wantLink)
    request.AddActionData(QStringLiteral("RequestConnectLink"), true);
  if (SendOffMainThread(request) != syncOk) {
    if (showErrors) {
      TMessagingNotifier notifier(*S.UI);
      request.ShowResultError(notifier, Program().Organization);
    }
    return false;
  }
  TXMLNode* result = request.ResultNode();
  if (!result)
    return true;
  connectLink = request.GetItemAsString(result, QStringLiteral("ConnectLink"));
  if (request.GetItemAsBoolean(result, QStringLiteral("Enabled"), false)) {
    enabled = true;
    accountName = request.GetItemAsString(result, QStringLiteral("AccountName"));
    accountCode = request.GetItemAsString(result, QStringLiteral("AccountCode"));
  }
  return true;
}

void TPublishForm::LinkStripe() {
  QString link, name, code;
  bool enabled = false;
  if (!GetStripeSubscription(true, true, link, enabled, name, code) || link.isEmpty())
    return;
  // Only a secure page is handed to the browser.
  if (QUrl(link).scheme() == QStringLiteral("https"))
    S.UI->OpenUrl(link);
}

void TPublishForm::CheckStripeStatus(bool showMessages) {
  QString link, name, code;
  bool enabled = false;
  if (!GetStripeSubscription(false, showMessages, link, enabled, name, code))
    return;
  if (enabled) {
    S.Settings->SetSettingString(QStringLiteral("SettingStripeAccountName"), name);
    S.Settings->SetSettingString(QStringLiteral("SettingStripeAccount"), code);
    StripeAccountName = S.Settings->GetSettingString(QStringLiteral("SettingStripeAccountName"), {});
    StripeAccount = S.Settings->GetSettingString(QStringLiteral("SettingStripeAccount"), {});
    if (showMessages)
      S.UI->ShowMessage(TMessageKind::Information,
                        QStringLiteral("Stripe is enabled and your information has been updated."));
  } else if (showMessages) {
    S.UI->ShowMessage(TMessageKind::Information,
                      QStringLiteral("Stripe is not enabled for this tournament. Please click on the [Link Stripe] "
                                     "button to setup Stripe payments."));
  }
}

bool TPublishForm::UploadFactsheet() {
  IPublishSettings& st = *S.Settings;
  const QString siteCode = st.GetSettingString(QStringLiteral("SiteCode"), {});
  if (siteCode.isEmpty()) {
    S.UI->ShowMessage(TMessageKind::Error,
                      QStringLiteral("Your tournament has not been published. You can not publish the factsheet."));
    CloseRequested = true;
    return false;
  }
  const QStringList lines = st.GetSettingMemo(QStringLiteral("FactsheetFile"));
  QFile file(lines.isEmpty() ? QString() : lines.first());
  if (lines.isEmpty() || !file.exists() || !file.open(QIODevice::ReadOnly))
    return false;
  TXJXSync request(QStringLiteral("UPLOADTOURNAMENTFILES"), S.Transport);
  request.AddActionData(QStringLiteral("Code"), siteCode);
  request.AddFile(QStringLiteral("factsheet.pdf"), 3, file);
  file.close();
  if (SendOffMainThread(request) != syncOk) {
    TMessagingNotifier notifier(*S.UI);
    request.ShowResultError(notifier, Program().Organization);
    return false;
  }
  S.UI->ShowMessage(TMessageKind::Information, QStringLiteral("Your factsheet has been uploaded."));
  return true;
}
