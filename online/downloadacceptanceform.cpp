#include "online/downloadacceptanceform.h"

#include "foundation/programcontext.h"
#include "foundation/clock.h"
#include "foundation/userinterface.h"
#include "foundation/xmlnode.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"
#include "online/messagingservices.h"
#include "online/offmainthread.h"
#include "online/onlineentrymerge.h"
#include "online/syncsettings.h"
#include "online/xjxsync.h"

TDownloadAcceptanceForm::TDownloadAcceptanceForm(TServices services) : S(std::move(services)) {
  for (TTournamentInformation* information : S.Tournament->TournamentInformations())
    if (information->TournamentInformationType == 5 && (information->Category == 2 || information->Category == 3)) {
      Definitions.push_back(information);
      Keys << information->TournamentID;
    }
}

TDownloadAcceptanceForm::~TDownloadAcceptanceForm() = default;

QString TDownloadAcceptanceForm::Title() const {
  return FPage == 0 ? QStringLiteral("Tournament") : QStringLiteral("Downloading");
}

QString TDownloadAcceptanceForm::Subtitle() const {
  return FPage == 0 ? QStringLiteral("Please select your tournament.")
                    : QStringLiteral("Your acceptance list is being downloaded.");
}

bool TDownloadAcceptanceForm::Next() {
  if (FPage == 1)
    return true;
  if (Chosen < 0 || Chosen >= static_cast<int32_t>(Definitions.size()))
    return false;
  FPage = 1;
  if (Changed)
    Changed();
  DownloadAcceptance();
  return true;
}

void TDownloadAcceptanceForm::DownloadAcceptance() {
  TTournament& t = *S.Tournament;
  FRequest = std::make_unique<TXJXSync>(QStringLiteral("GETONLINEENTRIES"), S.Transport);
  FRequest->AddActionData(QStringLiteral("Code"), Definitions[Chosen]->WebCode);
  TXJXSync& request = *FRequest;
  S.UI->BeginBusy();
  const int32_t result = RunOffMainThread([&request] { return request.Synchronize(); });
  S.UI->EndBusy();
  if (result != syncOk) {
    TMessagingNotifier notifier(*S.UI);
    request.ShowResultError(notifier, t.Organization());
    return;
  }
  if (SaveFiles && S.SaveDiagnosticCopy)
    S.SaveDiagnosticCopy(QStringLiteral("acceptance.xml"), request.AsUnicodeString());
  TOnlineEntryMerge::TServices services;
  services.Tournament = &t;
  services.Settings = S.Settings;
  services.DeletedInternetPlayers = S.DeletedInternetPlayers;
  TOnlineEntryMerge merge(services, request);
  const std::vector<TXMLNode*> records = merge.Records();
  ProgressMax = static_cast<int32_t>(records.size());
  Progress = 0;
  for (TXMLNode* record : records) {
    ApplyOnlineEntry(merge, record);
    ++Progress;
    if (Changed)
      Changed();
  }
  S.Settings->SetSettingFloat(QStringLiteral("LastEntryPickup"), S.Now ? S.Now() : Program().Clock->Now());
  S.UI->ShowMessage(TMessageKind::Information, QStringLiteral("De acceptatielijst is verwerkt."));
}

void TDownloadAcceptanceForm::ApplyOnlineEntry(TOnlineEntryMerge& merge, TXMLNode* record) {
  TTournament& t = *S.Tournament;
  TXJXSync& r = *FRequest;
  const std::vector<TXMLNode*> items = ReplyGroups(r.GetGroup(record, QStringLiteral("Events")));
  // 1
  bool accepted = false;
  for (TXMLNode* item : items) {
    const int32_t accept = r.GetItemAsInteger(item, QStringLiteral("AcceptTypeID"), 0);
    accepted = accepted || (accept != 0 && accept != 100 && accept != 101);
  }
  if (!accepted)
    return;
  // 2
  const QString memberID = r.GetItemAsString(record, QStringLiteral("MemberID"));
  const int32_t onlineID = r.GetItemAsInteger(record, QStringLiteral("OnlineEntryID"), 0);
  TPlayer* player = t.Players().ItemByOnlineEntrantID(onlineID);
  if (!player)
    player = t.Players().ItemByMemberID(memberID);
  if (S.DeletedInternetPlayers && !memberID.isEmpty() && S.DeletedInternetPlayers->contains(memberID)) {
    S.DeletedInternetPlayers->removeAll(memberID);
    S.Settings->SetSettingMemo(QStringLiteral("DeletedInternetPlayers"), *S.DeletedInternetPlayers);
  }
  if (!player)
    player = t.Players().Add();
  // 3-7
  merge.WritePlayerData(player, record);
  merge.SetClubFromGroup(player, record);
  if (TXMLNode* options = r.GetGroup(record, QStringLiteral("Options")))
    player->PlaysPreviousWeek = r.GetItemAsBoolean(options, QStringLiteral("PlayInPreviousWeek"), false);
  player->OnlineEntrantID = onlineID;
  player->OnlineEntrantDate = r.GetItemAsDateTime(record, QStringLiteral("EntryDate"));
  player->CopyToPlayersList();
  player->Save();
  // 8
  const int32_t method = r.GetItemAsInteger(record, QStringLiteral("OnlineEntryMethodID"), 0);
  for (TXMLNode* item : items) {
    TEvent* event = merge.FindOnlineEvent(r.GetItemAsInteger(item, QStringLiteral("ID"), 0),
                                          r.GetItemAsString(item, QStringLiteral("RemoteCode")));
    merge.MergeLevels(player, item);
    if (!event)
      continue;  // nothing is applied to a missing event
    TPlayer* partner = nullptr;
    if (event->IsDoubles() && method == 13)
      if (TXMLNode* p = r.GetGroup(item, QStringLiteral("Partner")))
        partner = merge.PartnerOfGroup(p);
    int32_t accept = r.GetItemAsInteger(item, QStringLiteral("AcceptTypeID"), 0);
    int32_t position = r.GetItemAsInteger(item, QStringLiteral("AcceptPosition"), 0);
    const int32_t organizer = r.GetItemAsInteger(item, QStringLiteral("OrganizerAcceptTypeID"), 0);
    if (t.Organization() == 104 && event->Grading == 3 && accept == 3) {
      TPlayerLevel* level = t.PlayerLevels().ItemByLevelTypeID(1, 2);
      for (TEvent* other : t.Events())
        if (level && other->MaxLevel == level && other->Gender == event->Gender &&
            other->EventType == event->EventType) {
          event = other;
          accept = 1;
          position = 0;
          break;
        }
    }
    TEntry* entry = event->Entries().FindPlayer(player);
    if (!entry)
      entry = t.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(player);
    entry->SetPlayer2(partner);
    entry->AcceptType = accept;
    entry->AcceptPosition = position;
    if (accept == 2 && organizer == 3)
      entry->AcceptType = 5;
    else if (accept == 3 && organizer == 3)
      entry->AcceptType = 6;
    else if (accept == 3 && organizer == 5)
      entry->AcceptType = 7;
    int32_t stageType = 1;
    if (accept == 2 || accept == 3)
      stageType = event->Stages().ItemByStageType(2) ? 2 : 9998;
    else if (accept == 100)
      stageType = 9999;
    entry->Save();
    entry->SetToStageType(stageType);
  }
  // 9
  player->OnlineEntryInfo.clear();
  const QString comments = r.GetItemAsString(record, QStringLiteral("Comments"));
  if (!comments.isEmpty() && !player->Memo.contains(comments))
    player->Memo += QStringLiteral("\r\n") + comments;
  player->Save();
}
