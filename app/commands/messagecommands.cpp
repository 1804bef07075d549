#include "app/commands/messagecommands.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/displayformat.h"
#include "foundation/emailaddress.h"
#include "foundation/phonenumbers.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/messages/matchwarning.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"
#include "online/messageconfirmations.h"
#include "online/messagingservices.h"
#include "storage/dm.h"

#include <QLocale>
#include <QRegularExpression>

namespace {
namespace mc = str::messagecommands;

QString Named(const TStringEntry& entry, const QString& name) {
  return LoadStr(entry).replace(QStringLiteral("%s"), name);
}

// The locale's short date and long time, without the time zone Qt's long time adds.
QString StampText(TDateTime value) {
  if (value == 0)
    return QString();
  const QLocale locale;
  QString timeFormat = locale.timeFormat(QLocale::LongFormat);
  static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
  timeFormat.remove(zone);
  const QDateTime time = ToQDateTime(value);
  return locale.toString(time.date(), QLocale::ShortFormat) + u' ' + locale.toString(time.time(), timeFormat.trimmed());
}

QString DateAndTime(TDateTime value) {
  return FormatDateDisplay(value) + u' ' + FormatTimeDisplay(value);
}
}  // namespace

TMessageListRow MessageRow(const TTournamentMessage* message) {
  TMessageListRow row;
  const bool sms = message->MessageType == mtSMS;
  switch (message->Status) {
    case msgMade:
      row.Icon = sms ? 1 : 0;
      break;
    case msgSentEmail:
      row.Icon = 2;
      break;
    case msgSentSMS:
      row.Icon = 3;
      break;
    case msgSentWebConfirm:
      row.Icon = 4;
      break;
    case msgConfirmed:
      row.Icon = 5;
      break;
    default:
      break;
  }
  row.Type = sms ? QStringLiteral("SMS") : QStringLiteral("E-mail");
  row.Status = MessageStatusToText(message->Status);
  row.Player = message->Player() ? message->Player()->FormatName() : message->Email;
  row.Created = StampText(message->Created);
  row.Sent = StampText(message->Sent);
  row.Subject = message->Subject;
  return row;
}

int32_t CompareMessages(const TTournamentMessage* a, const TTournamentMessage* b, int32_t column,
                        bool ascending) {
  int32_t result = 0;
  switch (column) {
    case 0:
    case 1:
    case 2:
      result = TTournamentMessageList::CompareStatus(a, b);
      break;
    case 3:
      result = TTournamentMessageList::ComparePlayer(a, b);
      break;
    case 4:
      result = TTournamentMessageList::CompareCreated(a, b);
      break;
    case 5:
      result = TTournamentMessageList::CompareSent(a, b);
      break;
    case 6:
      result = TTournamentMessageList::CompareSubject(a, b);
      break;
    default:
      return 0;
  }
  return ascending ? result : -result;
}

QString MessagePreviewHtml(const TTournamentMessage* message) {
  if (!message)
    return QString();
  if (message->HTML.trimmed().isEmpty() && !message->PlainText.isEmpty()) {
    QString html;
    for (const QString& line : message->PlainText.split(QStringLiteral("\r\n")))
      html += line.toHtmlEscaped() + QStringLiteral("<BR>");
    return html;
  }
  return message->HTML;
}

QString MessageRecipient(const TTournamentMessage* message, const QString& countryCode) {
  if (!message)
    return QString();
  if (message->MessageType == mtSMS)
    return message->Player() ? NormalizePhoneNumber(message->Player()->Mobile, countryCode) : QString();
  if (message->Email.isEmpty() && message->Player())
    return message->Player()->Email;
  return message->Email;
}

QString MessagesStatusCount(const TTournament& tournament) {
  int32_t unsent = 0;
  for (const TTournamentMessage* message : tournament.TournamentMessages())
    unsent += message->Status == msgMade ? 1 : 0;
  QString text = LoadStr(mc::StatusCount);
  text.replace(text.indexOf(QStringLiteral("%d")), 2, QString::number(tournament.TournamentMessages().Count()));
  text.replace(text.indexOf(QStringLiteral("%d")), 2, QString::number(unsent));
  return text;
}

TMessageCommands::TMessageCommands(TMainSession& session) : FSession(session) {}

void TMessageCommands::Register(TMainCommands& commands) {
  FCommands = &commands;
  commands.Register(
      QStringLiteral("MessagesSend"), [this] { MessagesSendExecute(); }, TDialog::MessageWizard);
  commands.Register(QStringLiteral("MessagesPickup"), [this] { MessagesPickupExecute(); });
  commands.Register(QStringLiteral("MessagesDelete"), [this] { MessagesDeleteExecute(); });
  commands.Register(QStringLiteral("MessageGotoPlayer"), [this] { MessageGotoPlayerExecute(); });
  commands.Register(
      QStringLiteral("PlayerSendEmail"), [this] { PlayerSendEmailExecute(); }, TDialog::MailPlayers);
  commands.Register(
      QStringLiteral("PlayerSendSMS"), [this] { PlayerSendSMSExecute(); }, TDialog::MailPlayers);
  commands.Register(
      QStringLiteral("PlayersSMS"), [this] { PlayersSMSExecute(); }, TDialog::SelectPlayers);
  commands.Register(
      QStringLiteral("PlayersMail"), [this] { PlayersMailExecute(); }, TDialog::SelectPlayers);
  commands.Register(
      QStringLiteral("PlayersNotWarned"), [this] { FSession.Dialogs().ShowPlayerNotWarned(); },
      TDialog::PlayerNotWarned);
  commands.Register(
      QStringLiteral("ReportFirstMatchMail"), [this] { ReportFirstMatchMailExecute(); },
      TDialog::SelectPlayers);
  commands.Register(
      QStringLiteral("ReportFirstMatchSMS"), [this] { ReportFirstMatchSMSExecute(); },
      TDialog::SelectPlayers);
  commands.Register(
      QStringLiteral("ReportAllPlayerMatchesMail"), [this] { ReportAllPlayerMatchesMailExecute(); },
      TDialog::SelectPlayers);
}

bool TMessageCommands::CheckMailServer() {
  const TConfiguration& config = FSession.Configuration();
  if (config.EmailMethod == 0 && config.MailServer.trimmed().isEmpty()) {
    FSession.UI().ShowMessage(TMessageKind::Error, LoadStr(mc::NoMailServer));
    // As the options command opens them: what is changed there is applied at once.
    if (FCommands && FSession.Dialogs().Has(TDialog::Options))
      FCommands->Files().ShowOptions(4);
    return false;
  }
  return true;
}

bool TMessageCommands::CheckCountryCode() {
  if (FSession.Configuration().CountryCode.isEmpty()) {
    FSession.UI().ShowMessage(TMessageKind::Information, LoadStr(mc::SetCountryCode));
    if (FCommands)
      FCommands->Execute(QStringLiteral("ExtraOptions"));
    return false;
  }
  return true;
}

void TMessageCommands::ShowMessages() {
  FSession.View().Refresh(TViewRefresh::ShowMessages);
  FSession.View().Refresh(TViewRefresh::UpdateStatusCount);
}

void TMessageCommands::AskSendUnsentMessages() {
  bool unsent = false;
  for (const TTournamentMessage* message : FSession.Tournament().TournamentMessages())
    unsent = unsent || message->Status == msgMade;
  if (unsent && FSession.Dialogs().Has(TDialog::MessageWizard) &&
      FSession.UI().AskYesNo(TMessageKind::Confirmation, LoadStr(mc::UnsentMessages)))
    MessagesSendExecute();
}

void TMessageCommands::PlayerSendEmailExecute() {
  TPlayer* player = SelectedPlayer ? SelectedPlayer() : nullptr;
  if (!player || !CheckMailServer())
    return;
  if (player->Email.trimmed().isEmpty()) {
    FSession.UI().ShowMessage(TMessageKind::Information, Named(mc::NoEmail, player->FLName()));
    return;
  }
  if (!IsValidEmailAddress(player->Email)) {
    FSession.UI().ShowMessage(TMessageKind::Information, Named(mc::InvalidEmail, player->FLName()));
    return;
  }
  TMailPlayersRequest request;
  request.Players = {player};
  if (FSession.Dialogs().ShowMailPlayers(request)) {
    ShowMessages();
    AskSendUnsentMessages();
  }
}

void TMessageCommands::PlayerSendSMSExecute() {
  TPlayer* player = SelectedPlayer ? SelectedPlayer() : nullptr;
  if (!player || !CheckCountryCode())
    return;
  if (NormalizePhoneNumber(player->Mobile, FSession.Configuration().CountryCode).isEmpty()) {
    FSession.UI().ShowMessage(TMessageKind::Information, Named(mc::NoMobile, player->FLName()));
    return;
  }
  TMailPlayersRequest request;
  request.Players = {player};
  request.MessageType = mtSMS;
  FSession.Dialogs().ShowMailPlayers(request);
  ShowMessages();
  AskSendUnsentMessages();
}

void TMessageCommands::PlayersSMSExecute() {
  if (!CheckCountryCode())
    return;
  const std::vector<TPlayer*> chosen = FSession.Dialogs().SelectPlayers();
  if (chosen.empty())
    return;
  TMailPlayersRequest request;
  request.Players = chosen;
  request.MessageType = mtSMS;
  FSession.Dialogs().ShowMailPlayers(request);
  ShowMessages();
  AskSendUnsentMessages();
}

void TMessageCommands::PlayersMailExecute() {
  if (!CheckMailServer())
    return;
  const std::vector<TPlayer*> chosen = FSession.Dialogs().SelectPlayers();
  if (chosen.empty())
    return;
  TMailPlayersRequest request;
  request.Players = chosen;
  FSession.Dialogs().ShowMailPlayers(request);
  ShowMessages();
  AskSendUnsentMessages();
}

void TMessageCommands::ReportFirstMatchMailExecute() {
  const std::vector<TPlayer*> chosen = FSession.Dialogs().SelectPlayers();
  if (chosen.empty())
    return;
  {
    TBusyCursor busy(FSession.UI());
    TPlayerList players;
    for (TPlayer* player : chosen)
      players.Add(player);
    FSession.Tournament().MakeFirstMatchList(players, false, true);
  }
  if (FSession.Dialogs().Has(TDialog::FirstMatchMail))
    FSession.Dialogs().ShowFirstMatchMail();
  ShowMessages();
  AskSendUnsentMessages();
}

void TMessageCommands::ReportFirstMatchSMSExecute() {
  if (!CheckCountryCode())
    return;
  const std::vector<TPlayer*> chosen = FSession.Dialogs().SelectPlayers();
  if (chosen.empty())
    return;
  TPlayerList players;
  for (TPlayer* player : chosen)
    players.Add(player);
  FSession.Tournament().MakeFirstMatchList(players, false, false);
  CreateFirstMatchMessages(FSession.Tournament(), FSession.UI(), FSession.Configuration().CountryCode,
                           Program().Clock->Now());
  ShowMessages();
  AskSendUnsentMessages();
}

void TMessageCommands::ReportAllPlayerMatchesMailExecute() {
  const std::vector<TPlayer*> chosen = FSession.Dialogs().SelectPlayers();
  if (chosen.empty())
    return;
  if (FSession.Dialogs().Has(TDialog::MailAllMatches))
    FSession.Dialogs().ShowMailAllMatches(chosen);
  ShowMessages();
  AskSendUnsentMessages();
}

void TMessageCommands::MessagesSendExecute() {
  if (!CheckMailServer())
    return;
  bool unsent = false;
  for (const TTournamentMessage* message : FSession.Tournament().TournamentMessages())
    unsent = unsent || message->Status == msgMade;
  if (!unsent) {
    FSession.UI().ShowMessage(TMessageKind::Information, LoadStr(mc::NoMessagesToSend));
    return;
  }
  FSession.ShowPage(pgMessages);
  FSession.Dialogs().ShowMessageWizard();
  ShowMessages();
}

void TMessageCommands::MessagesPickupExecute() {
  TFileMessageSettings settings(FSession.DM().Settings());
  PickUpMessageConfirmations(FSession.Tournament(), settings, FSession.UI(), Transport);
  ShowMessages();
}

void TMessageCommands::MessagesDeleteExecute() {
  const std::vector<TTournamentMessage*> selected =
      SelectedMessages ? SelectedMessages() : std::vector<TTournamentMessage*>{};
  if (!selected.empty() &&
      FSession.UI().AskYesNo(
          TMessageKind::Confirmation,
          LoadStr(mc::DeleteMessages).replace(QStringLiteral("%d"), QString::number(selected.size())))) {
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
      (*it)->Delete();
    FSession.View().Refresh(TViewRefresh::ShowMessages);
  }
  FSession.View().Refresh(TViewRefresh::UpdateStatusCount);
}

void TMessageCommands::MessageGotoPlayerExecute() {
  const std::vector<TTournamentMessage*> selected =
      SelectedMessages ? SelectedMessages() : std::vector<TTournamentMessage*>{};
  if (selected.empty() || !selected.front()->Player())
    return;
  if (ShowPlayer)
    ShowPlayer(selected.front()->Player());
  FSession.ShowPage(pgPlayers);
}

void TMessageCommands::MessageConfirmed() {
  const std::vector<TTournamentMessage*> selected =
      SelectedMessages ? SelectedMessages() : std::vector<TTournamentMessage*>{};
  if (!selected.empty())
    ConfirmTournamentMessage(selected.front());
  FSession.View().Refresh(TViewRefresh::ShowMessages);
}

void TMessageCommands::MessageNotSent() {
  const std::vector<TTournamentMessage*> selected =
      SelectedMessages ? SelectedMessages() : std::vector<TTournamentMessage*>{};
  if (!selected.empty()) {
    selected.front()->Status = msgMade;
    selected.front()->Save();
  }
  FSession.View().Refresh(TViewRefresh::ShowMessages);
}

void TMessageCommands::MessageProperties() {
  const std::vector<TTournamentMessage*> selected =
      SelectedMessages ? SelectedMessages() : std::vector<TTournamentMessage*>{};
  if (selected.empty() || !FSession.Dialogs().Has(TDialog::MessageProperties))
    return;
  FSession.Dialogs().ShowMessageProperties(selected.front(), MessageList ? MessageList() : nullptr);
}

QStringList TMessageCommands::MatchMessageBody(TPlayer* player, TMatch* match) {
  match->CheckMatchWarnings();
  TDateTime previous = 0;
  if (TMatchWarning* warning = player->MatchWarnings().FindMatchPlayTime(match))
    if (TMatchWarning* told = warning->LastConfirmation())
      previous = told->PlayTime;
  if (previous == match->PlayTime())
    previous = 0;
  QStringList lines{player->FLName(), QString(), match->Draw() ? match->Draw()->DrawName() : QString()};
  if (match->PlayTime() != 0 && previous != 0) {
    QString text = LoadStr(mc::Moved);
    text.replace(text.indexOf(QStringLiteral("%s")), 2, DateAndTime(previous));
    text.replace(text.indexOf(QStringLiteral("%s")), 2, DateAndTime(match->PlayTime()));
    lines << text;
  } else if (match->PlayTime() != 0) {
    lines << Named(mc::Scheduled, match->PlayTimeAsString());
  } else if (previous != 0) {
    lines << Named(mc::Cancelled, DateAndTime(previous));
  } else {
    lines << LoadStr(mc::NotScheduled);
  }
  return lines;
}

bool TMessageCommands::SendMatchMessage(TPlayer* player, TMatch* match, bool direct, TEmailType emailType,
                                        TMessageType messageType) {
  if (!player || !match)
    return false;
  if (messageType == mtSMS && !CheckCountryCode())
    return false;
  if (!FSession.Dialogs().Has(TDialog::MailPlayers))
    return false;
  TMailPlayersRequest request;
  request.Players = {player};
  request.MessageType = messageType;
  request.EmailType = emailType;
  request.ShowSummary = false;
  request.Match = match;
  request.Body = MatchMessageBody(player, match).join(u'\n');
  request.Direct = direct;
  return FSession.Dialogs().ShowMailPlayers(request);
}

bool TMessageCommands::SendMatchMessage(TPlayer* player, TMatch* match, bool sendDirectly, int32_t emailKind,
                                        int32_t messageType) {
  return SendMatchMessage(player, match, sendDirectly, emailKind == 0 ? emailMatch : emailOther,
                          messageType == 1 ? mtSMS : mtEmail);
}
