#include "online/messageconfirmations.h"

#include "foundation/displayformat.h"
#include "foundation/phonenumbers.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/firstmatch.h"
#include "model/matches/match.h"
#include "model/messages/messagematch.h"
#include "model/messages/tournamentmessage.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"
#include "online/messagingservices.h"
#include "online/offmainthread.h"
#include "online/xjxsync.h"
#include "foundation/xmlnode.h"

void PickUpMessageConfirmations(TTournament& tournament, IMessageSettings& settings, IUserInterface& ui,
                                ISyncTransport* transport) {
  using namespace str::confirmations;
  const QString siteCode = settings.GetString(QStringLiteral("SiteCode"), QString()).trimmed();
  if (siteCode.isEmpty()) {
    ui.ShowMessage(TMessageKind::Error, LoadStr(NotPublished));
    return;
  }
  TXJXSync request(QStringLiteral("GETMESSAGEREPLIES"), transport);
  request.AddActionData(QStringLiteral("Code"), siteCode);
  const int32_t result = RunOffMainThread([&request] { return request.Synchronize(); });
  if (result != syncOk) {
    TMessagingNotifier notifier(ui);
    request.ShowResultError(notifier, tournament.Organization());
    return;
  }
  int32_t count = 0;
  TXMLNode* replies = request.ResultNode();
  for (int i = 0; replies && i < replies->Nodes().Count(); ++i) {
    TXMLNode* reply = replies->Nodes().GetItem(i);
    if (reply->Name().compare(QStringLiteral("GROUP"), Qt::CaseInsensitive) != 0)
      continue;
    {
      TTournamentMessage* message =
          tournament.TournamentMessages().FindGUID(request.GetItemAsString(reply, QStringLiteral("ID")));
      if (!message)
        continue;
      if (message->Status != msgConfirmed)
        ++count;
      ConfirmTournamentMessage(message);
    }
  }
  if (count > 0)
    ui.ShowMessage(TMessageKind::Information, LoadStr(Confirmed).replace(QStringLiteral("%d"), QString::number(count)));
  else
    ui.ShowMessage(TMessageKind::Information, LoadStr(NoneNew));
}

void ConfirmTournamentMessage(TTournamentMessage* message) {
  if (!message || message->Status == msgConfirmed)
    return;
  message->Status = msgConfirmed;
  message->Save();
  for (TMessageMatch* link : message->MessageMatches())
    if (link->Match() && link->Match()->PlayTime() == link->PlayTime)
      SetMatchPlayerWarned(link->Match(), message->Player());
}

void SetMatchPlayerWarned(TMatch* match, TPlayer* player) {
  if (!match || !player)
    return;
  int32_t status = match->Status;
  if (match->Player1() == player)
    status |= 16;
  if (match->Player2() == player)
    status |= 32;
  if (match->Player3() == player)
    status |= 64;
  if (match->Player4() == player)
    status |= 128;
  if (status != match->Status) {
    match->Status = status;
    match->Save();
  }
  match->SetPlayerWarned(player, true);
}

int32_t CreateFirstMatchMessages(TTournament& tournament, IUserInterface& ui, const QString& countryCode,
                                 TDateTime now) {
  TBusyCursor busy(ui);
  TFirstMatchList records;
  for (TPlayer* player : tournament.Players()) {
    if (NormalizePhoneNumber(player->Mobile, countryCode).isEmpty())
      continue;
    for (const auto& record : player->FirstMatches)
      records.Add(record.get());
  }
  records.SortPlayerName();

  const QString name =
      tournament.TournamentInformation ? tournament.TournamentInformation->TournamentName : QString();
  int32_t count = 0;
  for (int32_t i = 0; i < records.Count();) {
    TPlayer* player = records[i]->Player;
    QStringList lines{player->FLName(), LoadStr(str::confirmations::FirstMatchLine)};
    TTournamentMessage* message = tournament.TournamentMessages().Add();
    message->MessageType = mtSMS;
    message->SetPlayer(player);
    message->Subject = name;
    message->Created = now;
    message->Save();
    for (; i < records.Count() && records[i]->Player == player; ++i) {
      const TFirstMatch* record = records[i];
      TEvent* event = record->Entry ? record->Entry->Event() : nullptr;
      const QString eventName = event ? event->FullName() : QString();
      if (TMatch* match = record->Match) {
        lines << QStringLiteral("%1 %2 %3")
                     .arg(eventName, FormatDateTime(QStringLiteral("ddd d mmm"), match->PlayTime()),
                          FormatTimeDisplay(match->PlayTime()));
        TMessageMatch* link = tournament.MessageMatches().Add();
        link->SetTournamentMessage(message);
        link->SetMatch(match);
        link->PlayTime = match->PlayTime();
        link->Save();
      } else {
        lines << QStringLiteral("%1 %2").arg(eventName, FirstMatchStatusToText(record->Status));
      }
    }
    QString text;
    for (const QString& line : lines)
      text += line + QStringLiteral("\r\n");
    if (text.size() + name.size() + 1 <= 160)
      text = name + QStringLiteral("\r\n") + text;
    message->PlainText = text;
    message->Save();
    ++count;
  }
  ui.EndBusy();
  ui.ShowMessage(TMessageKind::Information,
                 LoadStr(str::confirmations::MessagesCreated).replace(QStringLiteral("%d"), QString::number(count)));
  ui.BeginBusy();
  return count;
}
