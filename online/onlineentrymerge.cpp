#include "online/onlineentrymerge.h"

#include "foundation/clock.h"
#include "foundation/formprogress.h"
#include "foundation/korvelxml.h"
#include "foundation/programcontext.h"
#include "foundation/simplexml.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "foundation/xmlconvert.h"
#include "foundation/xmlnode.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/formats/league.h"
#include "model/information/entryformitem.h"
#include "model/information/onlineentry.h"
#include "model/information/playerentryformitem.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/messages/tournamentlog.h"
#include "model/money/payment.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/district.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"
#include "model/rankings/playerlevelentry.h"
#include "model/venue/availability.h"
#include "model/vocabulary/availabilitybits.h"
#include "online/messagingservices.h"
#include "online/offmainthread.h"
#include "online/syncsettings.h"
#include "online/xjxsync.h"
#include "storage/masterlistupdates.h"

#include <cmath>

namespace str::onlineentrymerge {
inline constexpr TStringEntry AmountRefused{
    0, "The online entry of %1 (%2) is refused: its %3 \"%4\" is no amount a payment can hold."};
}  // namespace str::onlineentrymerge

namespace {

// Whether a payment holds the amount: a number whose ten-thousandths, and their negation, fit.
bool IsPaymentAmount(double value) {
  return std::isfinite(value) && std::fabs(value) * double(Currency::Scale) < 9223372036854775807.0;
}

// The reply's amounts are checked before anything of an entrant is written (CheckAmounts).
Currency AmountOfFloat(double value) {
  return Currency::FromRaw(static_cast<int64_t>(std::llround(value * 10000.0)));
}

bool SameTextNoCase(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The entry loses the player: a remaining second player moves up; an empty entry goes.
void RemovePlayerFromEntry(TEntry* entry, TPlayer* player) {
  if (entry->Player1() == player) {
    TPlayer* second = entry->Player2();
    entry->SetPlayer2(nullptr);
    entry->SetPlayer1(second);
  } else if (entry->Player2() == player) {
    entry->SetPlayer2(nullptr);
  }
  if (!entry->Player1() && !entry->Player2())
    entry->Delete();
  else
    entry->Save();
}

TEntry* NewSingleEntry(TTournament& t, TEvent* event, TPlayer* player) {
  TEntry* entry = t.Entries().Add();
  entry->SetEvent(event);
  entry->SetPlayer1(player);
  entry->Save();
  entry->SetToStageType(1);
  return entry;
}

bool HasQualifyingStage(TEvent* event) {
  return event->Stages().ItemByStageType(2) != nullptr;
}

}  // namespace

int32_t PaymentTypeOfProvider(int32_t providerID) {
  switch (providerID) {
    case 2:
      return 6;
    case 3:
      return 7;
    case 4:
      return 8;
    case 5:
      return 10;
    case 13:
    case 14:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 1000:
      return providerID;
    default:
      return 0;
  }
}

std::vector<TXMLNode*> ReplyGroups(TXMLNode* node) {
  std::vector<TXMLNode*> groups;
  for (int i = 0; node && i < node->Nodes().Count(); ++i) {
    TXMLNode* child = node->Nodes().GetItem(i);
    if (child->Name().compare(QStringLiteral("GROUP"), Qt::CaseInsensitive) == 0)
      groups.push_back(child);
  }
  return groups;
}

TOnlineEntryMerge::TOnlineEntryMerge(TServices services, const TKorvelXml& reply)
    : S(std::move(services)), R(reply) {}

QString TOnlineEntryMerge::Str(TXMLNode* node, const char* id) const {
  return node ? R.GetItemAsString(node, QString::fromLatin1(id)) : QString();
}
int32_t TOnlineEntryMerge::Int(TXMLNode* node, const char* id) const {
  return node ? R.GetItemAsInteger(node, QString::fromLatin1(id), 0) : 0;
}
bool TOnlineEntryMerge::Bool(TXMLNode* node, const char* id) const {
  return node ? R.GetItemAsBoolean(node, QString::fromLatin1(id), false) : false;
}
double TOnlineEntryMerge::Float(TXMLNode* node, const char* id) const {
  return node ? R.GetItemAsFloat(node, QString::fromLatin1(id)) : 0;
}
TDateTime TOnlineEntryMerge::Date(TXMLNode* node, const char* id) const {
  return node ? R.GetItemAsDateTime(node, QString::fromLatin1(id)) : 0;
}
TXMLNode* TOnlineEntryMerge::Group(TXMLNode* node, const char* id) const {
  return node ? R.GetGroup(node, QString::fromLatin1(id)) : nullptr;
}

std::vector<TXMLNode*> TOnlineEntryMerge::Records() const {
  // The result group is the root's first group.
  return ReplyGroups(R.XmlDoc() ? R.XmlDoc()->SelectSingleNode(u"KORVELXML/GROUP") : nullptr);
}

TEvent* TOnlineEntryMerge::FindOnlineEvent(int32_t id, const QString& code) const {
  TEvents& events = S.Tournament->Events();
  if (!code.isEmpty())
    for (TEvent* event : events)
      if (SameTextNoCase(event->ForeignID, code))
        return event;
  return events.ItemByID(id);
}

TEvent* TOnlineEntryMerge::EventOfItem(TXMLNode* item) const {
  QString code = Str(item, "RemoteCode");
  if (code.isEmpty())
    code = Str(item, "Code");
  return FindOnlineEvent(Int(item, "ID"), code);
}

void TOnlineEntryMerge::MergePayments(TXMLNode* payments, TPaymentList& existing, TPlayer* player,
                                      TClub* club) {
  TTournament& t = *S.Tournament;
  for (TXMLNode* online : ReplyGroups(payments)) {
    const int32_t type = PaymentTypeOfProvider(Int(online, "PaymentProviderID"));
    if (type == 0)
      continue;
    const Currency amount = AmountOfFloat(Float(online, "Amount"));
    const QString code = Str(online, "TransactionCode");
    const TDateTime stamp = Date(online, "TimeStamp");
    bool matched = false;
    const std::vector<TPayment*> list(existing.begin(), existing.end());
    for (TPayment* payment : list) {
      if (payment->PaymentType != type || payment->Amount != amount)
        continue;
      if (payment->Code == code && payment->PaymentDate == stamp) {
        matched = true;
      } else if (payment->Code.isEmpty() && player) {
        // A payment booked by hand takes the platform's code instead of being doubled, and its
        // time, so that the next merge knows it again.
        payment->Code = code;
        payment->PaymentDate = stamp;
        payment->Save();
        matched = true;
      }
    }
    if (matched)
      continue;
    TPayment* payment = Made(t.Payments(), t.Payments().Add());
    if (player)
      payment->SetPlayer(player);
    if (club)
      payment->SetClub(club);
    payment->PaymentDate = stamp;
    payment->Amount = amount;
    payment->PaymentType = type;
    payment->Code = code;
    payment->PayerID = Str(online, "PayerID");
    payment->PayerName = Str(online, "PayerName");
    payment->Save();
  }
}

TDistrict* TOnlineEntryMerge::DistrictOfGroup(TXMLNode* group) {
  TTournament& t = *S.Tournament;
  TDistrict* district = t.Districts().FindDistrictCode(Str(group, "Number"));
  if (!district) {
    district = Made(t.Districts(), t.Districts().Add());
    district->Name = Str(group, "Name");
    district->Code = Str(group, "Number");
    district->Abbreviation = Str(group, "Abbreviation");
    district->Save();
  }
  return district;
}

void TOnlineEntryMerge::SetClubFromGroup(TPlayer* player, TXMLNode* record) {
  TTournament& t = *S.Tournament;
  TClub* club = nullptr;
  if (TXMLNode* group = Group(record, "Group")) {
    TXMLNode* districtGroup = Group(group, "Group");
    TDistrict* district = Str(districtGroup, "Name").isEmpty() ? nullptr : DistrictOfGroup(districtGroup);
    if (!Str(group, "Name").isEmpty()) {
      club = t.Clubs().FindClubID(Str(group, "Number"));
      if (!club) {
        club = Made(t.Clubs(), t.Clubs().Add());
        club->Name = Str(group, "Name");
        club->Abbreviation = Str(group, "Abbreviation");
        club->ClubID = Str(group, "Number");
        club->SetDistrict(district);
        club->Save();
      }
    }
  }
  if (!club) {
    // An empty name names no club: the player is then left without one.
    const QString name = Str(record, "Club");
    club = t.Clubs().FindName(name);
    if (!club && !name.trimmed().isEmpty()) {
      club = Made(t.Clubs(), t.Clubs().Add());
      club->Name = name;
      club->Save();
    }
  }
  player->SetClub(club);
}

void TOnlineEntryMerge::WritePlayerData(TPlayer* player, TXMLNode* record) {
  TTournament& t = *S.Tournament;
  player->SetMemberID(Str(record, "MemberID"));
  player->ForeignID = Str(record, "Code");
  player->UserCode = Str(record, "UserCode");
  player->Validated = !player->ForeignID.isEmpty();
  player->SetName(Str(record, "LastName"));
  player->SetFirstName(Str(record, "FirstName"));
  player->SetMiddleName(Str(record, "Middlename"));
  player->Address = Str(record, "Address1");
  player->Address2 = Str(record, "Address2");
  player->Address3 = Str(record, "Address3");
  player->PostalCode = Str(record, "PostalCode");
  player->City = Str(record, "City");
  player->State = Str(record, "State");
  player->Country = t.Countries().FindKorvelCode(Str(record, "Country"));
  player->PhoneHome = Str(record, "PhoneHome");
  player->PhoneOffice = Str(record, "PhoneWork");
  player->Mobile = Str(record, "PhoneMobile");
  player->Email = Str(record, "Email");
  if (player->entryDate == 0)
    player->entryDate = Date(record, "EntryDate");
  player->EntryMethod = 1;
  player->Gender = Int(record, "GenderID");
  player->SetDateOfBirth(Date(record, "DOB"));
}

void TOnlineEntryMerge::MergeLevels(TPlayer* player, TXMLNode* item) {
  TTournament& t = *S.Tournament;
  TXMLNode* sport = Group(item, "Sport");
  if (!sport)
    return;
  const int32_t levelType = Int(item, "PlayerLevelTypeID");
  TPlayerLevelEntry* levels = player->PlayerLevelEntries().FindPlayerLevelType(levelType);
  if (!levels) {
    levels = Made(t.PlayerLevelEntries(), t.PlayerLevelEntries().Add());
    levels->SetPlayer(player);
    levels->LevelType = levelType;
  }
  levels->Level1 = t.PlayerLevels().ItemByLevelTypeID(levelType, Int(sport, "Level_Single"));
  levels->Level2 = t.PlayerLevels().ItemByLevelTypeID(levelType, Int(sport, "Level_Double"));
  levels->Level3 = t.PlayerLevels().ItemByLevelTypeID(levelType, Int(sport, "Level_Mixed"));
  levels->Save();
}

TPlayer* TOnlineEntryMerge::PartnerOfGroup(TXMLNode* p) {
  TTournament& t = *S.Tournament;
  TPlayer* partner = t.Players().ItemByMemberID(Str(p, "MemberID"));
  if (!partner) {
    partner = Made(t.Players(), t.Players().Add());
    partner->SetMemberID(Str(p, "MemberID"));
    partner->ForeignID = Str(p, "Code");
    partner->UserCode = Str(p, "UserCode");
    partner->SetName(Str(p, "LastName"));
    partner->SetMiddleName(Str(p, "Middlename"));
    partner->SetFirstName(Str(p, "FirstName"));
    partner->Gender = Int(p, "GenderID");
    partner->SetDateOfBirth(Date(p, "DOB"));
    partner->Email = Str(p, "Email");
    partner->PhoneHome = Str(p, "PhoneHome");
    partner->Mobile = Str(p, "PhoneMobile");
    partner->CopyToPlayersList();
    partner->Save();
  }
  return partner;
}

void TOnlineEntryMerge::CheckAmount(TXMLNode* group, const char* id, TXMLNode* entrant) const {
  // The reader gives 0 for a text it cannot read ("NaN", "INF", "1e999"): such an amount would
  // be booked as nothing paid, so it is refused like one too large to hold.
  const QString text = XmlTrim(Str(group, id)).toString();
  double value = 0;
  if (!group || text.isEmpty() ||
      (TryXmlStrToFloat(text, R.LocalFormatSettings, value) && IsPaymentAmount(value)))
    return;
  const QString name = (Str(entrant, "FirstName") + u' ' + Str(entrant, "LastName")).trimmed();
  throw EOnlineEntryRefused(LoadStr(str::onlineentrymerge::AmountRefused)
                                .arg(name, Str(entrant, "MemberID"), QLatin1String(id), text));
}

void TOnlineEntryMerge::CheckAmounts(TXMLNode* record, TXMLNode* entrant) const {
  CheckAmount(Group(record, "OnlinePayment"), "AdditionalAmount", entrant);
  for (TXMLNode* online : ReplyGroups(Group(record, "OnlinePayments")))
    CheckAmount(online, "Amount", entrant);
}

void TOnlineEntryMerge::Undoable(const std::function<void()>& merge) {
  std::vector<std::function<void()>> made, after;
  FMade = &made;
  FAfter = &after;
  try {
    merge();
  } catch (...) {
    FMade = FAfter = nullptr;
    // What this entrant's merge made goes again, the last made first, so nothing of the
    // entrant is left half merged; the failure goes on to the caller.
    for (auto it = made.rbegin(); it != made.rend(); ++it)
      (*it)();
    throw;
  }
  FMade = FAfter = nullptr;
  for (const auto& step : after)
    step();
}

void TOnlineEntryMerge::AfterMerge(std::function<void()> step) {
  if (FAfter)
    FAfter->push_back(std::move(step));
  else
    step();
}

void TOnlineEntryMerge::EntryToTournament(TXMLNode* record) {
  // Every value that could stop the merge half way is checked before the first is written.
  CheckAmounts(record, record);
  Undoable([this, record] { MergeEntrant(record); });
}

void TOnlineEntryMerge::MergeEntrant(TXMLNode* record) {
  TTournament& t = *S.Tournament;
  const int32_t onlineID = Int(record, "OnlineEntryID");
  const QString memberID = Str(record, "MemberID");
  // 1-2
  TPlayer* player = t.Players().ItemByOnlineEntrantID(onlineID);
  if (!player)
    player = t.Players().ItemByMemberID(memberID);
  if (S.DeletedInternetPlayers && !memberID.isEmpty() && S.DeletedInternetPlayers->contains(memberID)) {
    S.DeletedInternetPlayers->removeAll(memberID);
    if (S.Settings)
      S.Settings->SetSettingMemo(QStringLiteral("DeletedInternetPlayers"), *S.DeletedInternetPlayers);
    record->Attributes().AddAttribute(QStringLiteral("IsChanged"), true);
  }
  TXMLNode* events = Group(record, "Events");
  const std::vector<TXMLNode*> items = ReplyGroups(events);
  // 3
  if (!player) {
    if (events) {
      bool allWithdrawn = true;
      for (TXMLNode* item : items)
        allWithdrawn = allWithdrawn && Int(item, "AcceptTypeID") == 100;
      if (allWithdrawn)
        return;
    }
    player = Made(t.Players(), t.Players().Add());
  }
  // 4
  WritePlayerData(player, record);
  // 5
  if (TXMLNode* incasso = Group(record, "Incasso"); incasso && Bool(incasso, "IncassoAllowed")) {
    player->BankAccount = Str(incasso, "AccountNumber");
    player->BankAccountName = Str(incasso, "AccountHolder");
  }
  // 6
  SetClubFromGroup(player, record);
  // 7
  if (TXMLNode* options = Group(record, "Options"))
    player->PlaysPreviousWeek = Bool(options, "PlayInPreviousWeek");
  player->OnlineEntrantID = onlineID;
  player->OnlineEntrantDate = Date(record, "EntryDate");
  player->CopyToPlayersList();
  // 8
  if (S.MasterList) {
    const int org = t.Organization();
    if (Program().Edition == edMVJX) {
      S.MasterList->UpdatePlayerFromMasterList(player);
    } else if (org == 83 || org == 102 || org == 126) {
      S.MasterList->UpdatePlayerFromMasterList(player);
      S.MasterList->ImportPlayerRankingsFromMasterList(player);
    }
  }
  player->Save();
  // 9
  if (TXMLNode* onlinePayment = Group(record, "OnlinePayment"))
    player->Discount = -AmountOfFloat(Float(onlinePayment, "AdditionalAmount"));
  // 10
  MergePayments(Group(record, "OnlinePayments"), player->Payments(), player, nullptr);
  // 11
  const int32_t method = Int(record, "OnlineEntryMethodID");
  if (method != 13) {
    const QString uniCode =
        S.Settings ? S.Settings->GetSettingString(QStringLiteral("UniCode"), QString()) : QString();
    const std::vector<TEntry*> entries(player->Entries().begin(), player->Entries().end());
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      TEntry* entry = *it;
      TEvent* event = entry->Event();
      if (event && event->TournamentInformation() && !event->TournamentInformation()->Unicode.isEmpty() &&
          event->TournamentInformation()->Unicode != uniCode)
        continue;
      bool named = false;
      for (TXMLNode* item : items)
        named = named || EventOfItem(item) == event;
      if (!named && entry->Matches().IsEmpty())
        RemovePlayerFromEntry(entry, player);
    }
  }
  // 12
  QString info;
  const int32_t recordStatus = Int(record, "Status");
  for (TXMLNode* item : items) {
    TEvent* event = EventOfItem(item);
    MergeLevels(player, item);
    QString partnerMemberID, partnerName;
    TPlayer* partner = nullptr;
    if (event && event->IsDoubles()) {
      partnerMemberID = Str(item, "PartnerMemberID");
      partnerName = Str(item, "PartnerName");
      if (method == 13) {
        if (TXMLNode* p = Group(item, "Partner")) {
          partnerMemberID = Str(p, "MemberID");
          partner = PartnerOfGroup(p);
          if (!event->Entries().FindPlayer(partner))
            Made(t.Entries(), NewSingleEntry(t, event, partner));
        }
      } else {
        partner = FindPartner(event, partnerName, player);
      }
    }
    int32_t acceptType = Int(item, "AcceptTypeID");
    const int32_t acceptPosition = Int(item, "AcceptPosition");
    const int32_t organizerAcceptType = Int(item, "OrganizerAcceptTypeID");
    const int32_t partnerStatus = Int(item, "PartnerStatus");
    const TDateTime signIn = Date(item, "SignInDate");
    if (recordStatus == 100 || Int(item, "Status") == 100)
      acceptType = 100;
    if (event && OnlinePartnerEventStatus(partnerMemberID, event) == 100) {
      partnerMemberID.clear();
      partner = nullptr;
    }
    MergeOnlineEvent(event, player, partner, signIn, organizerAcceptType, acceptPosition, acceptType, info,
                     partnerStatus, partnerName, partnerMemberID);
  }
  // 13-14
  player->OnlineEntryInfo = info;
  const QString comments = Str(record, "Comments");
  if (!comments.isEmpty() && !player->Memo.contains(comments))
    player->Memo += QStringLiteral("\r\n") + comments;
  player->Save();
  // 15
  const std::vector<TAvailability*> old(player->Availability().begin(), player->Availability().end());
  for (TAvailability* availability : old) {
    player->Availability().Remove(availability);
    availability->Delete();
  }
  for (TXMLNode* day : ReplyGroups(Group(record, "Availability"))) {
    TAvailability* availability = Made(t.Availabilities(), t.Availabilities().Add());
    availability->ObjectType = 1;
    availability->ObjectID = player->ID();
    availability->Date = Date(day, "Date");
    ClearAvailabilityBits(availability->AvailabilityBits);
    const QString quarters = Str(day, "Availability");
    for (int n = 0; n < AvailabilityBitCount && n < quarters.size(); ++n)
      if (quarters[n] == u'1')
        IncludeAvailabilityBit(availability->AvailabilityBits, n);
    availability->LinkToObject();
    availability->Save();
  }
  // 16
  const std::vector<TPlayerEntryFormItem*> answers(player->PlayerEntryFormItems().begin(),
                                                   player->PlayerEntryFormItems().end());
  for (TPlayerEntryFormItem* answer : answers)
    answer->Delete();
  for (TXMLNode* formItem : ReplyGroups(Group(record, "FormItems"))) {
    TEntryFormItem* field = t.EntryFormItems().ItemByID(Int(formItem, "ID"));
    if (!field)
      continue;
    TPlayerEntryFormItem* answer = Made(t.PlayerEntryFormItems(), t.PlayerEntryFormItems().Add());
    answer->SetPlayer(player);
    answer->SetEntryFormItem(field);
    if (field->FieldType == 2)
      answer->Text = Str(formItem, "Value");
    else
      answer->Quantity = Int(formItem, "Quantity");
    answer->Save();
  }
  // 17
  if (S.Log)
    S.Log(QStringLiteral("%1 (%2) added").arg(player->FormatName(), player->MemberID));
}

bool TOnlineEntryMerge::MergeOnlineEvent(TEvent* event, TPlayer* player, TPlayer* partner,
                                         TDateTime signInDate, int32_t organizerAcceptType,
                                         int32_t acceptPosition, int32_t acceptType, QString& info,
                                         int32_t partnerStatus, const QString& partnerName,
                                         const QString& partnerMemberID) {
  if (!event)
    return false;
  TTournament& t = *S.Tournament;
  const bool doubles = event->IsDoubles();
  info += event->Name;
  if (doubles)
    info += QStringLiteral(" %1 (%2)").arg(partnerName, partnerMemberID);
  if (acceptType == 100)
    info += QStringLiteral(" [Withdrawn]");
  info += QStringLiteral("\r\n");
  if (doubles) {
    TOnlineEntry* wish = player->OnlineEntries().FindEvent(event);
    if (!wish) {
      wish = Made(t.OnlineEntries(), t.OnlineEntries().Add());
      wish->SetPlayer(player);
      wish->SetEvent(event);
    }
    wish->Partner = partnerName.trimmed();
    wish->PartnerMemberID = partnerMemberID.trimmed();
    wish->Save();
  }
  auto named = [&]() -> TPlayer* {
    if (!partnerMemberID.isEmpty() && !SameTextNoCase(partnerMemberID, player->MemberID))
      return t.Players().ItemByMemberID(partnerMemberID);
    return nullptr;
  };

  if (TEntry* entry = event->Entries().FindPlayer(player)) {
    if (doubles && acceptType != 100) {
      TPlayer* other = entry->Player1() == player ? entry->Player2() : entry->Player1();
      entry->PartnerWanted = partnerStatus == 1;
      TPlayer* wanted = named();
      if (wanted && wanted != other) {
        if (other) {
          // The former partner keeps an entry of his own.
          if (entry->Player1() == other) {
            entry->SetPlayer1(entry->Player2());
          }
          entry->SetPlayer2(nullptr);
          Made(t.Entries(), NewSingleEntry(t, event, other));
        }
        TEntry* wantedEntry = event->Entries().FindPlayer(wanted);
        if (!wantedEntry) {
          entry->SetPlayer2(wanted);
        } else if (!wantedEntry->Player2() && wantedEntry != entry && wantedEntry->Matches().IsEmpty()) {
          wantedEntry->Delete();
          entry->SetPlayer2(wanted);
        }
        entry->OnlinePartner = partnerName;
        entry->Save();
      } else if (!SameTextNoCase(entry->OnlinePartner, partnerName)) {
        entry->OnlinePartner = partnerName;
        entry->Save();
      }
    } else if (doubles) {
      if (entry->Player2() && entry->Matches().IsEmpty()) {
        if (entry->Player2() == player) {
          entry->SetPlayer2(nullptr);
          entry->Save();
        } else {
          TPlayer* second = entry->Player2();
          entry->SetPlayer2(nullptr);
          entry->SetPlayer1(second);
          entry->OnlinePartner.clear();
          RefreshOnlinePartner(entry);
          entry->Save();
        }
      } else if (!entry->Player2() && entry->Matches().IsEmpty()) {
        entry->Delete();
      }
    } else if (acceptType == 100) {
      if (entry->Matches().IsEmpty())
        entry->Delete();
    } else if (entry->IsOnExcludeList()) {
      entry->SetToStageType(1);
    }
    return false;
  }
  if (acceptType == 100)
    return false;

  TEntry* entry = Made(t.Entries(), t.Entries().Add());
  entry->SetEvent(event);
  entry->SetPlayer1(player);
  entry->PartnerWanted = partnerStatus == 1;
  if (doubles) {
    TPlayer* candidate = named();
    if (!candidate)
      candidate = partner;
    if (candidate && candidate != player) {
      TEntry* single = event->Entries().FindPlayer(candidate);
      if (single && single != entry && !single->Player2() && single->Matches().IsEmpty()) {
        // The partner's own entry goes once the whole entrant is merged: should the merge fail
        // before, the partner keeps it.
        AfterMerge([single] { single->Delete(); });
        entry->SetPlayer2(candidate);
      }
    }
  }
  if (signInDate != 0)
    entry->SignedIn = 9;
  entry->AcceptType = acceptType;
  entry->AcceptPosition = acceptPosition;
  if (Program().Edition == edMVJX) {
    if (acceptPosition != 0)
      entry->Entered = true;
    if ((event->MaxAge == 14 || event->MaxAge == 16) && (event->Grading == 1 || event->Grading == 4) &&
        acceptType == 1)
      entry->SignedIn = 5;
  }
  entry->OnlinePartner = partnerName;
  entry->Save();
  int32_t stageType = 1;
  if (acceptType == 2 || acceptType == 3)
    stageType = HasQualifyingStage(event) ? 2 : 9998;
  if (acceptType == 2 && organizerAcceptType == 3)
    entry->AcceptType = 5;
  else if (acceptType == 3 && organizerAcceptType == 3)
    entry->AcceptType = 6;
  else if (acceptType == 3 && organizerAcceptType == 5)
    entry->AcceptType = 7;
  entry->Save();
  entry->SetToStageType(stageType);
  return true;
}

const std::vector<TOnlineEntryMerge::TRecordIndex>& TOnlineEntryMerge::Index() const {
  if (FIndexed)
    return FIndex;
  for (TXMLNode* record : Records()) {
    TRecordIndex entry;
    entry.Record = record;
    entry.MemberID = Str(record, "MemberID");
    entry.OnlineEntryID = Int(record, "OnlineEntryID");
    for (TXMLNode* item : ReplyGroups(Group(record, "Events")))
      entry.Items.push_back(
          {EventOfItem(item), Str(item, "PartnerMemberID"), Str(item, "PartnerName"), Int(item, "Status")});
    FIndex.push_back(std::move(entry));
  }
  FIndexed = true;
  return FIndex;
}

TPlayer* TOnlineEntryMerge::FindPartner(TEvent* event, const QString& partnerName, TPlayer* player) const {
  TTournament& t = *S.Tournament;
  const std::vector<TRecordIndex>& records = Index();
  const QString ownName = player->FLName();
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    for (const TItemIndex& item : it->Items) {
      if (item.Event != event)
        continue;
      if (!item.PartnerMemberID.isEmpty() && SameTextNoCase(item.PartnerMemberID, player->MemberID)) {
        TPlayer* found = t.Players().ItemByMemberID(it->MemberID);
        return found == player ? nullptr : found;
      }
      if (item.PartnerMemberID.isEmpty() && SameTextNoCase(item.PartnerName, ownName)) {
        TPlayer* found = t.Players().ItemByOnlineEntrantID(it->OnlineEntryID);
        return found == player ? nullptr : found;
      }
    }
  }
  if (partnerName.trimmed().isEmpty())
    return nullptr;
  for (TPlayer* candidate : t.Players()) {
    if (!SameTextNoCase(candidate->FLName(), partnerName))
      continue;
    TEntry* entry = event->Entries().FindPlayer(candidate);
    if (entry && !entry->Player2())
      return candidate;
  }
  return nullptr;
}

int32_t TOnlineEntryMerge::OnlinePartnerEventStatus(const QString& memberID, TEvent* event) const {
  if (memberID.trimmed().isEmpty())
    return 0;
  for (const TRecordIndex& record : Index()) {
    if (record.MemberID != memberID)
      continue;
    int32_t status = 0;
    for (const TItemIndex& item : record.Items)
      if (item.Event == event)
        status = item.Status;
    return status;
  }
  return 0;
}

void TOnlineEntryMerge::RefreshOnlinePartner(TEntry* entry) const {
  TPlayer* first = entry->Player1();
  if (!first || first->OnlineEntrantID == 0)
    return;
  const TRecordIndex* found = nullptr;
  for (const TRecordIndex& record : Index())
    if (record.OnlineEntryID == first->OnlineEntrantID)
      found = &record;
  if (!found)
    return;
  for (const TItemIndex& item : found->Items)
    if (item.Event == entry->Event())
      entry->OnlinePartner = item.PartnerName;
}

TPlayer* TOnlineEntryMerge::PlayerOfGroup(TXMLNode* group, TXMLNode* registration, bool first) {
  TTournament& t = *S.Tournament;
  TPlayer* player = t.Players().ItemByMemberID(Str(group, "MemberID"));
  if (!player)
    player = Made(t.Players(), t.Players().Add());
  player->SetMemberID(Str(group, "MemberID"));
  player->ForeignID = Str(group, "Code");
  player->SetName(Str(group, "LastName"));
  player->SetFirstName(Str(group, "FirstName"));
  player->SetMiddleName(Str(group, "Middlename"));
  TCountry* country = t.Countries().FindKorvelCode(Str(group, "Nationality"));
  player->Country = country ? country : t.Countries().FindKorvelCode(Str(group, "Country"));
  player->Gender = Int(group, "GenderID");
  player->SetDateOfBirth(Date(group, "DOB"));
  player->HasAsianName = Int(group, "NameTypeID") == 1;
  if (first)
    player->entryWeight = Float(group, "Weight");
  if (TXMLNode* clubGroup = Group(group, "Group")) {
    TXMLNode* districtGroup = Group(clubGroup, "Group");
    TDistrict* district = districtGroup ? DistrictOfGroup(districtGroup) : nullptr;
    TClub* club = t.Clubs().FindClubID(Str(clubGroup, "Number"));
    const bool created = !club;
    if (created)
      club = Made(t.Clubs(), t.Clubs().Add());
    if (first || created) {
      club->Name = Str(clubGroup, "Name");
      club->ClubID = Str(clubGroup, "Number");
      club->Abbreviation = Str(clubGroup, "Abbreviation");
      club->SetDistrict(district);
      club->Save();
    }
    player->SetClub(club);
    if (t.Organization() == 34 && club->District())
      player->State = club->District()->Code;
  } else if (first && t.Organization() == 34 && player->Club() && player->Club()->District()) {
    player->State = player->Club()->District()->Code;
  }
  if (player->entryDate == 0)
    player->entryDate = Date(registration, "EntryDate");
  player->Validated = !player->ForeignID.isEmpty();
  player->EntryMethod = 1;
  player->CopyToPlayersList();
  player->Save();
  return player;
}

void TOnlineEntryMerge::GroupEntryToTournament(TXMLNode* groupEntry) {
  // 1
  TXMLNode* registration = groupEntry && groupEntry->Parent() ? groupEntry->Parent()->Parent() : nullptr;
  if (!registration)
    return;
  CheckAmounts(registration, registration);
  Undoable([this, groupEntry, registration] { MergeGroupEntry(groupEntry, registration); });
}

void TOnlineEntryMerge::MergeGroupEntry(TXMLNode* groupEntry, TXMLNode* registration) {
  TTournament& t = *S.Tournament;
  const int32_t registrationStatus = Int(registration, "Status");
  // 2-3
  if (TXMLNode* group = Group(registration, "Group")) {
    TClub* club = t.Clubs().FindClubID(Str(group, "Number"));
    if (!club)
      club = Made(t.Clubs(), t.Clubs().Add());
    club->Name = Str(group, "Name");
    club->ClubID = Str(group, "Number");
    club->Contact = (Str(registration, "FirstName") + u' ' + Str(registration, "LastName")).trimmed();
    club->Phone = Str(registration, "PhoneHome");
    club->Email = Str(registration, "Email");
    const QString comments = Str(registration, "Comments");
    if (!comments.isEmpty() && !club->Memo.contains(comments))
      club->Memo += QStringLiteral("\r\n") + comments;
    club->Save();
    MergePayments(Group(registration, "OnlinePayments"), club->Payments(), nullptr, club);
  }
  // 4
  TXMLNode* group1 = Group(groupEntry, "Player1");
  TXMLNode* group2 = Group(groupEntry, "Player2");
  TEvent* event = t.Events().ItemByID(Int(groupEntry, "EventID"));
  TLeague* league = t.Leagues().ItemByID(Int(groupEntry, "LeagueTypeID"));
  const int32_t acceptType = Int(groupEntry, "AcceptTypeID");
  const int32_t organizerAcceptType = Int(groupEntry, "OrganizerAcceptTypeID");
  const int32_t partnerStatus = Int(groupEntry, "PartnerStatus");
  const bool judo = t.Sport() == 13;
  // 5
  if (judo && (acceptType == 100 || acceptType == 101)) {
    if (TPlayer* player = t.Players().ItemByMemberID(Str(group1, "MemberID"))) {
      const std::vector<TEntry*> entries(player->Entries().begin(), player->Entries().end());
      for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if ((*it)->Matches().IsEmpty() && league && (*it)->Event() &&
            league->Events().IndexOf((*it)->Event()) >= 0)
          (*it)->Delete();
      if (player->Entries().IsEmpty())
        player->Delete();
    }
    return;
  }
  // 6
  if (acceptType == 101) {
    TPlayer* p1 = t.Players().ItemByMemberID(Str(group1, "MemberID"));
    TPlayer* p2 = t.Players().ItemByMemberID(Str(group2, "MemberID"));
    if (event && (p1 || p2))
      if (TEntry* entry = event->Entries().FindPlayer(p1, p2); entry && entry->Matches().IsEmpty())
        entry->Delete();
    return;
  }
  // 7-8
  TPlayer* player1 = group1 ? PlayerOfGroup(group1, registration, true) : nullptr;
  TPlayer* player2 = group2 ? PlayerOfGroup(group2, registration, false) : nullptr;
  // 9
  if (judo && !event && league && player1) {
    event = player1->CalculateJudoEvent(league);
    if (!player1->Entries().IsEmpty()) {
      TEntry* firstEntry = player1->Entries().First();
      if (firstEntry->Event() != event && firstEntry->Matches().IsEmpty())
        firstEntry->Delete();
    }
  }
  if (!player1 || !event)
    return;
  // 10
  TEntry* entry = event->Entries().FindPlayer(player1);
  if (!entry && player2)
    entry = event->Entries().FindPlayer(player2);
  if (!entry)
    entry = Made(t.Entries(), t.Entries().Add());
  entry->SetEvent(event);
  entry->SetPlayer1(player1);
  entry->SetPlayer2(player2);
  entry->PartnerWanted = partnerStatus == 3;
  entry->AcceptType = acceptType;
  entry->AcceptPosition = Int(groupEntry, "AcceptPosition");
  entry->Save();
  // 11
  int32_t stageType = 1;
  if (acceptType == 2)
    stageType = HasQualifyingStage(event) ? 2 : 9998;
  else if (acceptType == 3)
    stageType = 9998;
  TStageEntry* stageEntry = entry->SetToStageType(stageType);
  if (acceptType == 100)
    stageEntry = entry->SetToStageType(9999);
  if (registrationStatus == 100)
    stageEntry = entry->SetToStageType(9999);
  if (organizerAcceptType == 3) {
    stageEntry = entry->SetToStageType(1);
    if (stageEntry) {
      stageEntry->Status = 1;
      stageEntry->Save();
    }
  }
  if (partnerStatus == 2)
    stageEntry = entry->SetToStageType(9999);
  // 12
  if (stageEntry) {
    const int32_t type = stageEntry->Stage() ? stageEntry->Stage()->StageType : 0;
    if (type == 1) {
      stageEntry->Seed1 = Int(groupEntry, "Seed1");
      stageEntry->Seed2 = Int(groupEntry, "Seed2");
    } else if (type == 2) {
      stageEntry->Seed1 = Int(groupEntry, "QSeed1");
      stageEntry->Seed2 = Int(groupEntry, "QSeed2");
    }
    stageEntry->Save();
    entry->Save();
  }
  // 13
  const int32_t matchType = event->MatchType();
  for (auto [group, player] : {std::pair{group1, player1}, std::pair{group2, player2}}) {
    if (!group || !player)
      continue;
    const int32_t rank = Int(group, "SeedRank");
    const double points = Float(group, "SeedPoints");
    int32_t* ranking = nullptr;
    double* stored = nullptr;
    if (matchType == 1 || matchType == 2) {
      ranking = &player->Ranking1;
      stored = &player->Points1;
    } else if (matchType == 3 || matchType == 4) {
      ranking = &player->Ranking2;
      stored = &player->Points2;
    } else if (matchType == 5) {
      ranking = &player->Ranking3;
      stored = &player->Points3;
    }
    if (ranking && *ranking != rank) {
      *ranking = rank;
      *stored = points;
      player->Save();
    }
  }
}

bool DownloadOnlineEntries(TTournament& tournament, IPublishSettings& settings, TFormProgress& progress,
                           ISyncTransport* transport) {
  TXJXSync request(QStringLiteral("GETONLINEENTRIES"), transport);
  request.AddActionData(QStringLiteral("Code"), settings.GetSettingString(QStringLiteral("SiteCode"), QString()));
  if (RunOffMainThread([&request] { return request.Synchronize(); }) != syncOk)
    return false;
  TOnlineEntryMerge::TServices services;
  services.Tournament = &tournament;
  services.Settings = &settings;
  TOnlineEntryMerge merge(services, request);
  const std::vector<TXMLNode*> records = merge.Records();
  progress.UpdateProgress(0, static_cast<int32_t>(records.size()));
  for (TXMLNode* record : records) {
    progress.StepProgress();
    if (progress.Cancelled())
      return true;
    if (!record->FindAttribute(QStringLiteral("IsNew")))
      record->Attributes().AddAttribute(QStringLiteral("IsNew"), true);
    merge.EntryToTournament(record);
  }
  progress.UpdateProgress(static_cast<int32_t>(records.size()), static_cast<int32_t>(records.size()));
  settings.SetSettingFloat(QStringLiteral("LastEntryPickup"), Program().Clock->Now());
  return true;
}

bool GetSignIn(TTournament& tournament, IPublishSettings& settings, IUserInterface& ui,
               ISyncTransport* transport) {
  TXJXSync request(QStringLiteral("GETONLINEENTRIES"), transport);
  request.AddActionData(QStringLiteral("Code"),
                        settings.GetSettingString(QStringLiteral("SiteCode"), QString()));
  if (RunOffMainThread([&request] { return request.Synchronize(); }) != syncOk) {
    TMessagingNotifier notifier(ui);
    request.ShowResultError(notifier, tournament.Organization());
    return false;
  }
  tournament.TournamentLog().AddComputerInfo();
  SaveTournamentLog(tournament, lcSignIn, 16, 0);
  TOnlineEntryMerge::TServices services;
  services.Tournament = &tournament;
  services.Settings = &settings;
  TOnlineEntryMerge merge(services, request);
  int32_t count = 0;
  const std::vector<TXMLNode*> records = merge.Records();
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    TXMLNode* record = *it;
    TPlayer* player = tournament.Players().ItemByOnlineEntrantID(
        request.GetItemAsInteger(record, QStringLiteral("OnlineEntryID"), 0));
    if (!player)
      player =
          tournament.Players().ItemByMemberID(request.GetItemAsString(record, QStringLiteral("MemberID")));
    if (!player)
      continue;
    for (TXMLNode* item : ReplyGroups(request.GetGroup(record, QStringLiteral("Events")))) {
      TEvent* event = merge.EventOfItem(item);
      TEntry* entry = event ? event->Entries().FindPlayer(player) : nullptr;
      if (!entry)
        continue;
      if (request.GetItemAsDateTime(item, QStringLiteral("SignInDate")) > 0 && entry->SignedIn == 0) {
        entry->SignedIn = 9;
        entry->Save();
        ++count;
      }
      const int32_t acceptType = request.GetItemAsInteger(item, QStringLiteral("AcceptTypeID"), 0);
      if (acceptType > 0 && entry->AcceptType == 0) {
        entry->AcceptType = acceptType;
        entry->AcceptPosition = request.GetItemAsInteger(item, QStringLiteral("AcceptPosition"), 0);
        entry->Save();
      }
    }
  }
  ui.ShowMessage(TMessageKind::Information, QStringLiteral("%1 Players set to signed-in online.").arg(count));
  return true;
}
