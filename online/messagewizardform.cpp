#include "online/messagewizardform.h"

#include "foundation/configuration.h"
#include "foundation/emailaddress.h"
#include "foundation/phonenumbers.h"
#include "foundation/userinterface.h"
#include "foundation/xmlnode.h"
#include "model/kernel/tournament.h"
#include "model/messages/messagematch.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/player.h"
#include "online/cloudmailer.h"
#include "online/mailtransport.h"
#include "online/messageconfirmations.h"
#include "online/messagingservices.h"
#include "online/offmainthread.h"
#include "online/synctransport.h"
#include "online/xjxsync.h"

#include <QUrl>

namespace {

QString WithNumber(const TStringEntry& entry, int32_t number) {
  return LoadStr(entry).replace(QStringLiteral("%d"), QString::number(number));
}
}  // namespace

TMessageWizardForm::TMessageWizardForm(TServices services) : F(std::move(services)) {
  if (!F.SendMail)
    F.SendMail = [this](const QStringList& to, const QStringList& plain, const QStringList& html,
                        const QString& sender, const QString& subject) {
      return SendPlayerMail(*F.Configuration, *F.UI, to, plain, html, sender, subject);
    };
  ShowPage(pgEmail);
  SetWebConfirmation(true);
  CountMessages();
  UseProgramOptionsAddress = F.Settings->GetInteger(QStringLiteral("UseDirectorEmail"), 0) == 1;
  CloudMailer().OnLog = [this](int32_t level, const QString& message, int32_t logType) {
    CloudMailerLog(level, message, logType);
  };
}

TMessageWizardForm::~TMessageWizardForm() {
  CloudMailer().OnLog = nullptr;
}

void TMessageWizardForm::Repaint() {
  if (Changed)
    Changed();
  F.UI->ProcessEvents();
}

void TMessageWizardForm::ShowPage(int32_t page) {
  FPage = page;
  if (Changed)
    Changed();
}

QString TMessageWizardForm::Title() const {
  switch (FPage) {
    case pgEmail:
      return LoadStr(str::messagewizard::EmailTitle);
    case pgSendingEmail:
      return LoadStr(str::messagewizard::SendingEmailTitle);
    case pgSMS:
      return LoadStr(str::messagewizard::SMSTitle);
    case pgSendingSMS:
      return LoadStr(str::messagewizard::SendingSMSTitle);
    default:
      return LoadStr(str::messagewizard::SummaryTitle);
  }
}

QString TMessageWizardForm::Subtitle() const {
  switch (FPage) {
    case pgEmail:
      return LoadStr(str::messagewizard::EmailSubtitle);
    case pgSMS:
      return LoadStr(str::messagewizard::SMSSubtitle);
    case pgSummary:
      return LoadStr(str::messagewizard::SummarySubtitle);
    default:
      return QString();
  }
}

QString TMessageWizardForm::NextCaption() const {
  return LoadStr(FPage == pgSummary ? str::messagewizard::CloseCaption : str::messagewizard::NextCaption);
}

void TMessageWizardForm::SetWebConfirmation(bool on) {
  FWebConfirmation = on;
  if (on)
    Warn = false;  // chkWarn is unchecked whenever it is disabled
}

int32_t TMessageWizardForm::EmailMethod() const {
  return F.Configuration->EmailMethod;
}

QString TMessageWizardForm::OrganizerCaption() const {
  return LoadStr(str::messagewizard::OrganizerEmail) + QStringLiteral(" (") +
         F.Settings->GetString(QStringLiteral("DirectorEmail"), QString()) + u')';
}

QString TMessageWizardForm::ProgramOptionsCaption() const {
  return LoadStr(str::messagewizard::ProgramOptions) + QStringLiteral(" (") + F.Configuration->FromEmail + u')';
}

QString TMessageWizardForm::WebsiteHost() const {
  return F.Tournament->Website;
}

void TMessageWizardForm::OpenSMSWebsite() {
  F.UI->OpenUrl(QStringLiteral("http://") + F.Tournament->Website + QStringLiteral("/link/redirect.aspx?id=ordersms_en"));
}

void TMessageWizardForm::CountMessages() {
  SMSCount = EmailCount = NumEmailMatch = NumEmailOther = 0;
  for (const TTournamentMessage* message : F.Tournament->TournamentMessages()) {
    if (message->Status != msgMade)
      continue;
    if (message->MessageType == mtSMS) {
      ++SMSCount;
    } else if (message->MessageType == mtEmail) {
      ++EmailCount;
      if (message->EmailType == emailMatch)
        ++NumEmailMatch;
      else
        ++NumEmailOther;
    }
  }
  // Web confirmation wins when both kinds wait.
  if (NumEmailOther > 0)
    SetWebConfirmation(false);
  if (NumEmailMatch > 0)
    SetWebConfirmation(true);
}

QString TMessageWizardForm::EmailCountText() const {
  QString text = WithNumber(str::messagewizard::EmailCount, EmailCount);
  if (NumEmailMatch > 0)
    text += u' ' + WithNumber(str::messagewizard::MatchRelated, NumEmailMatch);
  if (NumEmailOther > 0)
    text += u' ' + WithNumber(str::messagewizard::NotMatchRelated, NumEmailOther);
  return text;
}

QString TMessageWizardForm::SMSCountText() const {
  return WithNumber(str::messagewizard::SMSCount, SMSCount);
}

QString TMessageWizardForm::CreditsLeftText() const {
  if (SMSCredits < 0)
    return QStringLiteral("?");
  return QString::number(std::max(0, SMSCredits - SMSSent));
}

bool TMessageWizardForm::Next() {
  switch (FPage) {
    case pgEmail:
      if (EmailCount > 0) {
        if (FWebConfirmation) {
          if (NumEmailOther > 0) {
            F.UI->ShowMessage(TMessageKind::Warning, LoadStr(str::messagewizard::OnlyMatchRelated) + QStringLiteral("\r\n\r\n") +
                                                         WithNumber(str::messagewizard::CurrentlyOther, NumEmailOther));
            if (NumEmailMatch == 0)
              return false;
          }
          if (F.Settings->GetString(QStringLiteral("SiteCode"), QString()).trimmed().isEmpty()) {
            F.UI->ShowMessage(TMessageKind::Error, LoadStr(str::messagewizard::NotPublished));
            return false;
          }
        }
        ShowPage(pgSendingEmail);
        Repaint();
        F.Settings->SetInteger(QStringLiteral("UseDirectorEmail"), UseProgramOptionsAddress ? 1 : 0);
        if (!CheckFromAddress())
          return false;
        if (FWebConfirmation)
          UploadEmailMessages();
        else
          SendEmailMessages();
        CountMessages();
        if (EmailCount > 0) {
          ShowPage(pgEmail);
          return false;
        }
      }
      ShowPage(SMSCount > 0 ? pgSMS : pgSummary);
      return false;
    case pgSendingEmail:
      ShowPage(pgSMS);
      return false;
    case pgSMS:
      if (SMSCount > 0) {
        ShowPage(pgSendingSMS);
        Repaint();
        SendSMSMessages();
      }
      ShowPage(pgSummary);
      return false;
    case pgSendingSMS:
      ShowPage(pgSummary);
      return false;
    default:
      return true;
  }
}

QString TMessageWizardForm::SenderAddress() const {
  return UseProgramOptionsAddress ? F.Configuration->FromEmail
                                  : F.Settings->GetString(QStringLiteral("DirectorEmail"), QString());
}

bool TMessageWizardForm::CheckFromAddress() {
  if (EmailMethod() == 1 || EmailMethod() == 2)
    return true;
  if (SenderAddress().trimmed().isEmpty()) {
    F.UI->ShowMessage(TMessageKind::Error, LoadStr(str::messagewizard::NoFromAddress));
    return false;
  }
  return true;
}

QString TMessageWizardForm::RecipientOf(const TTournamentMessage* message) const {
  return message->Player() ? message->Player()->Email.trimmed() : message->Email;
}

void TMessageWizardForm::WarnLinkedMatches(TTournamentMessage* message) {
  for (TMessageMatch* link : message->MessageMatches())
    SetMatchPlayerWarned(link->Match(), message->Player());
}

void TMessageWizardForm::SendEmailMessages() {
  ProgressMax = EmailCount;
  ProgressPos = 0;
  TBusyCursor busy(*F.UI);
  int32_t sent = 0;
  bool helpShown = false;
  // A copy: saving may not reorder the collection, but the list must not move under us.
  const std::vector<TTournamentMessage*> messages(F.Tournament->TournamentMessages().begin(),
                                                  F.Tournament->TournamentMessages().end());
  for (TTournamentMessage* message : messages) {
    if (message->MessageType != mtEmail)
      continue;
    if (message->Status == msgMade) {
      const QString address = RecipientOf(message);
      if (!IsValidEmailAddress(address)) {
        const QString name = message->Player() ? message->Player()->FLName() : QString();
        QString text = LoadStr(str::messagewizard::InvalidAddress);
        text.replace(text.indexOf(QStringLiteral("%s")), 2, address);
        text.replace(text.indexOf(QStringLiteral("%s")), 2, name);
        F.UI->ShowMessage(TMessageKind::Error, text);
        continue;
      }
      if (SendEmailMessage(message)) {
        ++sent;
        ProgressPos = sent;
        Repaint();
      } else {
        if (!helpShown) {
          helpShown = true;
          F.UI->OpenUrl(QStringLiteral("http://") + F.Tournament->Website +
                        QStringLiteral("/link/redirect.aspx?id=sslmail"));
        }
        if (message != messages.back() && !F.UI->AskYesNo(TMessageKind::Confirmation, LoadStr(str::messagewizard::ContinueSending)))
          break;
      }
    }
    if (sent >= MaxEmails) {
      F.UI->ShowMessage(TMessageKind::Information, WithNumber(str::messagewizard::MaximumReached, MaxEmails));
      break;
    }
  }
}

bool TMessageWizardForm::SendEmailMessage(TTournamentMessage* message) {
  QStringList html;
  for (const QString& line : message->HTML.split(QStringLiteral("\r\n")))
    if (!line.contains(QStringLiteral("<TAG:CONFIRMATION>")))
      html << line;
  const QStringList plain = message->PlainText.split(QStringLiteral("\r\n"));
  if (!F.SendMail({RecipientOf(message)}, plain, html, SenderAddress(), message->Subject))
    return false;
  message->Status = msgSentEmail;
  message->Sent = F.Now();
  message->Save();
  ++EmailSent;
  if (Warn)
    WarnLinkedMatches(message);
  return true;
}

void TMessageWizardForm::UploadEmailMessages() {
  ProgressMax = EmailCount;
  ProgressPos = 0;
  TBusyCursor busy(*F.UI);
  std::vector<TTournamentMessage*> collected;
  for (TTournamentMessage* message : F.Tournament->TournamentMessages())
    if (message->MessageType == mtEmail && message->EmailType == emailMatch && message->Status == msgMade &&
        IsValidEmailAddress(RecipientOf(message)))
      collected.push_back(message);
  if (collected.empty())
    return;
  TXJXSync request(QStringLiteral("SENDMESSAGES"), F.Transport);
  request.AddActionData(QStringLiteral("Code"), F.Settings->GetString(QStringLiteral("SiteCode"), QString()));
  for (TTournamentMessage* message : collected) {
    TPlayer* player = message->Player();
    TXMLNode* group = request.AddMessage(QString(), F.Configuration->FromEmail, player ? player->FLName() : QString(),
                                         RecipientOf(message));
    request.AddStringItem(group, QStringLiteral("ReferenceCode"), message->GUID);
    if (player)
      request.AddStringItem(group, QStringLiteral("Recipient_UserCode"), player->UserCode);
    request.AddStringItem(group, QStringLiteral("Subject"), message->Subject);
    QString body = message->HTMLBody();
    body.replace(QStringLiteral("<TAG:CONFIRMATION>"), QString(), Qt::CaseInsensitive);
    request.AddStringItem(group, QStringLiteral("Body"), body);
    ++ProgressPos;
    Repaint();
  }
  const int32_t result = RunOffMainThread([&request] { return request.Synchronize(); });
  if (result != syncOk) {
    TMessagingNotifier notifier(*F.UI);
    request.ShowResultError(notifier, F.Tournament->Organization());
    return;
  }
  TXMLNode* replies = request.ResultNode();
  for (int i = 0; replies && i < replies->Nodes().Count(); ++i) {
    TXMLNode* reply = replies->Nodes().GetItem(i);
    if (reply->Name().compare(QStringLiteral("GROUP"), Qt::CaseInsensitive) != 0)
      continue;
    const QString reference = request.GetItemAsString(reply, QStringLiteral("ReferenceCode"));
    if (TTournamentMessage* message = F.Tournament->TournamentMessages().FindGUID(reference)) {
      message->GUID = request.GetItemAsString(reply, QStringLiteral("MessageCode"));
      message->Save();
    }
  }
  const TDateTime now = F.Now();
  for (TTournamentMessage* message : collected) {
    message->Status = msgSentWebConfirm;
    message->Sent = now;
    message->Save();
    ++EmailSent;
  }
}

bool TMessageWizardForm::GetSMSSubscription() {
  TXJXSync request(QStringLiteral("GETSMSSUBSCRIPTION"), F.Transport);
  // The organiser's account is the published tournament's.
  request.AddActionData(QStringLiteral("Code"), F.Settings->GetString(QStringLiteral("SiteCode"), QString()));
  const int32_t result = RunOffMainThread([&request] { return request.Synchronize(); });
  if (result != syncOk) {
    TMessagingNotifier notifier(*F.UI);
    request.ShowResultError(notifier, F.Tournament->Organization());
    return false;
  }
  TXMLNode* node = request.ResultNode();
  if (request.GetItemAsBoolean(node, QStringLiteral("Subscription"))) {
    SMSCredits = request.GetItemAsInteger(node, QStringLiteral("Credits"));
    if (SMSCredits > 0)
      return true;
    F.UI->ShowMessage(TMessageKind::Error, LoadStr(str::messagewizard::NoCredits));
    return false;
  }
  F.UI->ShowMessage(TMessageKind::Error, LoadStr(str::messagewizard::AccountDisabled) + HelpDeskAddress());
  return false;
}

void TMessageWizardForm::SendSMSMessages() {
  ProgressMax = SMSCount;
  ProgressPos = 0;
  if (!GetSMSSubscription())
    return;
  TBusyCursor busy(*F.UI);
  TXJXSync request(QStringLiteral("SENDSMSMESSAGES"), F.Transport);
  request.AddActionData(QStringLiteral("Code"), F.Settings->GetString(QStringLiteral("SiteCode"), QString()));
  std::vector<TTournamentMessage*> taken;
  for (TTournamentMessage* message : F.Tournament->TournamentMessages()) {
    if (message->MessageType != mtSMS || !message->Player() || message->PlainText.trimmed().isEmpty() ||
        message->Status != msgMade)
      continue;
    const QString number = NormalizePhoneNumber(message->Player()->Mobile, F.Configuration->CountryCode);
    if (number.isEmpty())
      continue;
    if (int32_t(taken.size()) >= SMSCredits) {
      F.UI->ShowMessage(TMessageKind::Warning, LoadStr(str::messagewizard::NotEnoughCredits));
      break;
    }
    taken.push_back(message);
    ++ProgressPos;
    Repaint();
    request.AddSMSMessage(QStringLiteral("tournament"), message->PlainText.left(160), number);
  }
  const int32_t result = RunOffMainThread([&request] { return request.Synchronize(); });
  if (result != syncOk) {
    F.UI->ShowMessage(TMessageKind::Error, LoadStr(str::messagewizard::NoConnection));
    TMessagingNotifier notifier(*F.UI);
    request.ShowResultError(notifier, F.Tournament->Organization());
    return;
  }
  const TDateTime now = F.Now();
  for (TTournamentMessage* message : taken) {
    message->Status = msgSentSMS;
    message->Sent = now;
    message->Save();
    ++SMSSent;
    if (WarnSMS)
      WarnLinkedMatches(message);
  }
}

void TMessageWizardForm::CloudMailerLog(int32_t, const QString& message, int32_t) {
  CloudLog << message;
}

void TMessageWizardForm::CopyLog() {
  F.UI->SetClipboardText(CloudLog.join(QStringLiteral("\r\n")));
  F.UI->ShowMessage(TMessageKind::Information, LoadStr(str::messagewizard::LogCopied));
}
