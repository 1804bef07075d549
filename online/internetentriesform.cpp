#include "online/internetentriesform.h"

#include "foundation/displayformat.h"
#include "foundation/korvelxml.h"
#include "foundation/programcontext.h"
#include "foundation/clock.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "foundation/xmlnode.h"
#include "model/events/event.h"
#include "model/formats/league.h"
#include "model/information/entryformitem.h"
#include "model/kernel/tournament.h"
#include "model/money/payment.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"
#include "online/jxsynctools.h"
#include "online/messagingservices.h"
#include "online/offmainthread.h"
#include "online/onlineentrymerge.h"
#include "online/syncsettings.h"
#include "online/xjxsync.h"

#include <cmath>

namespace str::internetentries {
inline constexpr TStringEntry MergeStopped{0, "The online entries were not all merged: %1"};
}  // namespace str::internetentries

namespace {

Currency OnlineAmount(double value) {
  return Currency::FromRaw(static_cast<int64_t>(std::llround(value * 10000.0)));
}

void SetMark(TXMLNode* node, const char* mark) {
  if (!node->FindAttribute(QString::fromLatin1(mark)))
    node->Attributes().AddAttribute(QString::fromLatin1(mark), true);
}

bool HasMark(TXMLNode* node, const char* mark) {
  return node && node->AttributeAsBoolean(QString::fromLatin1(mark));
}

}  // namespace

TInternetEntriesForm::TInternetEntriesForm(TServices services) : S(std::move(services)) {
  FRequest = std::make_unique<TXJXSync>(QStringLiteral("GETONLINEENTRIES"), S.Transport);
  FRequest->AddActionData(QStringLiteral("Code"), S.Settings->GetSettingString(QStringLiteral("SiteCode"), QString()));
}

TInternetEntriesForm::~TInternetEntriesForm() = default;

TDateTime TInternetEntriesForm::Now() const {
  return S.Now ? S.Now() : Program().Clock->Now();
}

QString TInternetEntriesForm::Str(TXMLNode* node, const char* id) const {
  return node ? FRequest->GetItemAsString(node, QString::fromLatin1(id)) : QString();
}

int32_t TInternetEntriesForm::Int(TXMLNode* node, const char* id) const {
  return node ? FRequest->GetItemAsInteger(node, QString::fromLatin1(id), 0) : 0;
}

bool TInternetEntriesForm::Deleted(const QString& memberID) const {
  return S.DeletedInternetPlayers && !memberID.isEmpty() && S.DeletedInternetPlayers->contains(memberID);
}

QString TInternetEntriesForm::Title() const {
  switch (FPage) {
    case pgInformation:
      return QStringLiteral("Internet Entries");
    case pgPickup:
      return QStringLiteral("Downloading Entries");
    case pgEntries:
      return QStringLiteral("Select Entries");
    case pgProgress:
      return QStringLiteral("Importing");
    default:
      return QStringLiteral("Print");
  }
}

QString TInternetEntriesForm::Subtitle() const {
  switch (FPage) {
    case pgInformation:
      return QStringLiteral("Click next to pick up your entries.");
    case pgPickup:
      return QStringLiteral("Please wait while your entries are picked up.\r\nClick next to view your entries.");
    case pgEntries:
      return QStringLiteral("Please check the players you want to add to your tournament. Players in red already "
                            "exist in your tournament with other events.");
    case pgProgress:
      return QStringLiteral("Please wait while the entries are imported.");
    default:
      return QStringLiteral("Please select the entries you want to print.");
  }
}

QString TInternetEntriesForm::NextCaption() const {
  switch (FPage) {
    case pgEntries:
    case pgProgress:
      return QStringLiteral("Finish");
    case pgPrint:
      return QStringLiteral("Close");
    default:
      return QStringLiteral("Next >");
  }
}

bool TInternetEntriesForm::Next() {
  switch (FPage) {
    case pgInformation:
      FPage = pgPickup;
      if (Changed)
        Changed();
      S.UI->BeginBusy();
      PickupEntries();
      S.UI->EndBusy();
      return CloseRequested;
    case pgPickup:
      FPage = pgEntries;
      return false;
    case pgEntries:
      if (!ImportSelected())
        return false;
      FPage = pgPrint;
      return false;
    case pgPrint:
      return true;
    default:
      return false;
  }
}

void TInternetEntriesForm::Back() {
  if (FPage == pgEntries)
    FPage = pgPickup;
}

void TInternetEntriesForm::AddLog(int32_t mark, const QString& text) {
  Log.push_back({mark, text});
  if (Changed)
    Changed();
}

QStringList TInternetEntriesForm::ListCaptions() {
  return {QStringLiteral("New"),       QStringLiteral("Existing"),      QStringLiteral("Deleted"),
          QStringLiteral("Withdrawn"), QStringLiteral("Not Paid"),      QStringLiteral("Group Entries"),
          QStringLiteral("Not Paid Group Entries")};
}

QStringList TInternetEntriesForm::EntrantColumns() {
  return {QStringLiteral("Name"),    QStringLiteral("Member ID"), QStringLiteral("Events"),  QStringLiteral("G"),
          QStringLiteral("DOB"),     QStringLiteral("Club"),      QStringLiteral("Country"), QStringLiteral("Phone 1"),
          QStringLiteral("Phone 2"), QStringLiteral("Phone 3"),   QStringLiteral("E-mail")};
}

std::vector<TInternetEntriesForm::TColumn> TInternetEntriesForm::GroupColumns(int32_t sport) {
  std::vector<TColumn> columns{{QStringLiteral("Name"), 150, 1}};
  if (sport == 13) {
    columns.push_back({QStringLiteral("Division"), 130, 2});
    columns.push_back({QStringLiteral("Weight"), 40, 3});
  } else {
    columns.push_back({QStringLiteral("Partner"), 130, 4});
    columns.push_back({QStringLiteral("Event"), 130, 5});
  }
  columns.push_back({QStringLiteral("Gender"), 25, 6});
  columns.push_back({QStringLiteral("DOB"), 70, 7});
  columns.push_back({QStringLiteral("Group"), 130, 8});
  return columns;
}

void TInternetEntriesForm::CheckAll(int32_t list, bool checked) {
  if (list < 0 || list >= ListCount)
    return;
  for (TRow& row : Lists[list])
    row.Checked = checked;
}

Currency TInternetEntriesForm::EntryFee(TXMLNode* record) const {
  TTournament& t = *S.Tournament;
  if (Int(record, "Status") == 100)
    return Currency();
  TOnlineEntryMerge::TServices services;
  services.Tournament = &t;
  TOnlineEntryMerge merge(services, *FRequest);
  Currency fee;
  int32_t counted = 0;
  for (TXMLNode* item : ReplyGroups(FRequest->GetGroup(record, QStringLiteral("Events")))) {
    if (Int(item, "Status") == 100)
      continue;
    TEvent* event = merge.EventOfItem(item);
    if (!event)
      continue;
    ++counted;
    if (t.FeeType == 0)
      fee += event->Fee;
    else if (t.FeeType == 1)
      fee += counted == 1 ? t.Fee1 : counted == 2 ? t.Fee2 : t.Fee3;
  }
  for (TXMLNode* answer : ReplyGroups(FRequest->GetGroup(record, QStringLiteral("FormItems")))) {
    TEntryFormItem* field = t.EntryFormItems().ItemByID(Int(answer, "ID"));
    if (field && (field->FieldType == 1 || field->FieldType == 3))
      fee += field->Fee * Int(answer, "Quantity");
  }
  return fee;
}

Currency TInternetEntriesForm::GroupFee(TXMLNode* record) const {
  if (Int(record, "Status") == 100)
    return Currency();
  Currency fee;
  for (TXMLNode* entry : ReplyGroups(FRequest->GetGroup(record, QStringLiteral("GroupEntries")))) {
    TEvent* event = S.Tournament->Events().ItemByID(Int(entry, "EventID"));
    if (!event)
      continue;
    fee += event->Fee;
    if (FRequest->GetGroup(entry, QStringLiteral("Player2")))
      fee += event->Fee;
  }
  return fee;
}

void TInternetEntriesForm::PickupEntries() {
  TTournament& t = *S.Tournament;
  IPublishSettings& st = *S.Settings;
  Log.clear();
  for (auto& list : Lists)
    list.clear();
  FOnlinePayment = st.GetSettingInteger(QStringLiteral("OnlinePaymentType"), 0) == 1 &&
                   st.GetSettingInteger(QStringLiteral("OnlinePaymentMethod"), 0) > 0;
  if (st.GetSettingString(QStringLiteral("SiteCode"), QString()).isEmpty()) {
    S.UI->ShowMessage(TMessageKind::Error,
                      QStringLiteral("Your tournament has not been published. You can not pickup entries."));
    CloseRequested = true;
    return;
  }
  AddLog(lmInformation, QStringLiteral("Connecting to server"));
  AddLog(lmInformation, QStringLiteral("Retreiving entries (This may take several minutes)"));
  try {
    TXJXSync& request = *FRequest;
    if (RunOffMainThread([&request] { return request.Synchronize(); }) != syncOk) {
      TMessagingNotifier notifier(*S.UI);
      request.ShowResultError(notifier, t.Organization());
      return;
    }
    if (SaveFiles && S.SaveDiagnosticCopy)
      S.SaveDiagnosticCopy(QStringLiteral("entries.xml"), request.AsUnicodeString());
    st.SetSettingFloat(QStringLiteral("LastEntryPickup"), Now());
    TOnlineEntryMerge::TServices services;
    services.Tournament = &t;
    TOnlineEntryMerge merge(services, request);
    const std::vector<TXMLNode*> records = merge.Records();
    int32_t total = 0;
    for (TXMLNode* record : records) {
      if (TXMLNode* group = request.GetGroup(record, QStringLiteral("GroupEntries"))) {
        total += static_cast<int32_t>(ReplyGroups(group).size());
        TabVisible[lvGroupEntries] = true;
      } else {
        ++total;
      }
    }
    AddLog(lmInformation, QStringLiteral("%1 entries on the server").arg(total));
    ShowClientMessages(t, S.Transport);

    int32_t countNew = 0, countExisting = 0, countDeleted = 0, countWithdrawn = 0, countNotPaid = 0,
            countNoEvent = 0;
    bool acceptanceList = false;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
      TXMLNode* record = *it;
      const int32_t method = Int(record, "OnlineEntryMethodID");
      if (method == 13 && t.Organization() == 104) {
        acceptanceList = true;
        continue;
      }
      if (TXMLNode* groupEntries = request.GetGroup(record, QStringLiteral("GroupEntries"))) {
        bool notPaid = false;
        if (FOnlinePayment) {
          Currency paid;
          for (TXMLNode* p : ReplyGroups(request.GetGroup(record, QStringLiteral("OnlinePayments"))))
            paid += OnlineAmount(request.GetItemAsFloat(p, QStringLiteral("Amount")));
          const Currency fee = GroupFee(record);
          notPaid = fee > Currency() && fee > paid;
          if (notPaid)
            SetMark(record, "NotPaid");
        }
        for (TXMLNode* groupEntry : ReplyGroups(groupEntries)) {
          GroupEntryToListView(groupEntry, notPaid);
          if (notPaid)
            ++countNotPaid;
          else if (Int(groupEntry, "AcceptTypeID") == 100)
            ++countWithdrawn;
          else if (Int(groupEntry, "AcceptTypeID") == 101)
            ++countDeleted;
        }
        continue;
      }
      if (method == 2 || method == 12)
        continue;
      // An entrant record.
      const int32_t onlineID = Int(record, "OnlineEntryID");
      const QString memberID = Str(record, "MemberID");
      TPlayer* player = t.Players().ItemByOnlineEntrantID(onlineID);
      if (!player)
        player = t.Players().ItemByMemberID(memberID);
      if (Deleted(memberID))
        SetMark(record, "Deleted");
      const bool sameEntrant = player && player->OnlineEntrantID == onlineID;
      if (sameEntrant) {
        bool changed = player->OnlineEntrantDate != request.GetItemAsDateTime(record, QStringLiteral("EntryDate"));
        for (TXMLNode* p : ReplyGroups(request.GetGroup(record, QStringLiteral("OnlinePayments")))) {
          const int32_t type = PaymentTypeOfProvider(Int(p, "PaymentProviderID"));
          const Currency amount = OnlineAmount(request.GetItemAsFloat(p, QStringLiteral("Amount")));
          const QString code = Str(p, "TransactionCode");
          const TDateTime stamp = request.GetItemAsDateTime(p, QStringLiteral("TimeStamp"));
          bool found = false;
          for (TPayment* payment : player->Payments())
            found = found || (type != 0 && payment->PaymentType == type && payment->Amount == amount &&
                              payment->Code == code && payment->PaymentDate == stamp);
          changed = changed || !found;
        }
        if (changed)
          SetMark(record, "IsChanged");
      } else if (player) {
        SetMark(record, "IsChanged");
      } else if (!HasMark(record, "Deleted")) {
        SetMark(record, "IsNew");
      }
      if (TXMLNode* incasso = request.GetGroup(record, QStringLiteral("Incasso")); incasso && Int(incasso, "PaymentStatus") == 7)
        SetMark(record, "NotPaid");
      if (FOnlinePayment) {
        const Currency fee = EntryFee(record);
        request.AddStringItem(record, QStringLiteral("TotalEntryFee"), CurrencyOrEmpty(fee, 2), false);
        Currency paid;
        for (TXMLNode* p : ReplyGroups(request.GetGroup(record, QStringLiteral("OnlinePayments"))))
          paid += OnlineAmount(request.GetItemAsFloat(p, QStringLiteral("Amount")));
        if (TXMLNode* extra = request.GetGroup(record, QStringLiteral("OnlinePayment")))
          paid -= OnlineAmount(request.GetItemAsFloat(extra, QStringLiteral("AdditionalAmount")));
        bool notPaid = fee > Currency() && fee > paid;
        if (notPaid && paid == Currency() && player)
          notPaid = fee > player->Payments().Total();
        if (notPaid) {
          SetMark(record, "NotPaid");
          if (sameEntrant)
            SetMark(record, "IsChanged");
        }
      }
      EntryToListView(record);
      if (!request.GetGroup(record, QStringLiteral("Events")))
        ++countNoEvent;
      else if (HasMark(record, "NotPaid"))
        ++countNotPaid;
      else if (Int(record, "Status") == 100)
        ++countWithdrawn;
      else if (player)
        ++countExisting;
      else if (Deleted(memberID))
        ++countDeleted;
      else
        ++countNew;
    }
    AddLog(lmInformation, QStringLiteral("%1 new players added, %2 players already in the tournament, %3 deleted "
                                         "players, %4 withdrawn")
                              .arg(countNew)
                              .arg(countExisting)
                              .arg(countDeleted)
                              .arg(countWithdrawn));
    if (countNotPaid > 0) {
      AddLog(lmWarning, QStringLiteral("%1 players have not paid, these will not be added automatically to your "
                                       "tournament.")
                            .arg(countNotPaid));
      AddLog(lmWarning, QStringLiteral("You can find these player on the next screen, tab [Not Paid]."));
    }
    if (countNoEvent > 0)
      AddLog(lmWarning, QStringLiteral("%1 players have no event. You have deleted 1 or more events after you opened "
                                       "the entries.")
                            .arg(countNoEvent));
    if (acceptanceList)
      AddLog(lmWarning, QStringLiteral("This tournament has an acceptance list. Please use menu function [tournament > "
                                       "KNLTB > download acceptance]."));
  } catch (const std::exception& e) {
    S.UI->ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
    AddLog(lmError, QString::fromUtf8(e.what()));
  }
  for (int32_t list : {lvNew, lvExisting, lvDeleted, lvWithdrawn, lvNotPaid, lvNotPaidGroupEntries})
    TabVisible[list] = !Lists[list].empty();
  AddLog(lmInformation, QStringLiteral("Connection ended"));
}

void TInternetEntriesForm::EntryToListView(TXMLNode* record) {
  TXJXSync& r = *FRequest;
  int32_t list = lvExisting;
  if (Int(record, "Status") == 100)
    list = lvWithdrawn;
  else if (HasMark(record, "NotPaid"))
    list = lvNotPaid;
  else if (HasMark(record, "IsNew") || HasMark(record, "IsChanged"))
    list = lvNew;
  else if (HasMark(record, "Deleted"))
    list = lvDeleted;
  TRow row;
  row.Record = record;
  row.Checked = HasMark(record, "IsNew") || HasMark(record, "IsChanged");
  if (HasMark(record, "NotPaid") || r.GetItemAsBoolean(record, QStringLiteral("Deleted"), false))
    row.Checked = false;
  row.Female = Int(record, "GenderID") == 2;
  row.Red = HasMark(record, "IsChanged");
  QString caption = Str(record, "LastName") + QStringLiteral(", ") + Str(record, "FirstName");
  if (!Str(record, "MiddleName").isEmpty())
    caption += u' ' + Str(record, "MiddleName");
  if (r.GetItemAsBoolean(record, QStringLiteral("IsChanged"), false))
    AddLog(lmInformation, QStringLiteral("%1 has updated his entry.").arg(caption));
  QString events;
  TXMLNode* eventsGroup = r.GetGroup(record, QStringLiteral("Events"));
  if (!eventsGroup) {
    events = QStringLiteral("-");
  } else {
    TOnlineEntryMerge::TServices services;
    services.Tournament = S.Tournament;
    TOnlineEntryMerge merge(services, r);
    for (TXMLNode* item : ReplyGroups(eventsGroup))
      if (Int(item, "Status") != 100)
        if (TEvent* event = merge.EventOfItem(item))
          events += event->Name + u' ';
  }
  const TDateTime dob = r.GetItemAsDateTime(record, QStringLiteral("DOB"));
  row.Columns = {caption,
                 Str(record, "MemberID"),
                 events,
                 PlayerGenderToLetter(Int(record, "GenderID")),
                 dob != 0 ? FormatDateDisplay(dob) : QString(),
                 Str(record, "Club"),
                 Str(record, "Country"),
                 Str(record, "PhoneHome"),
                 Str(record, "PhoneWork"),
                 Str(record, "PhoneMobile"),
                 Str(record, "Email")};
  Lists[list].push_back(row);
}

void TInternetEntriesForm::GroupEntryToListView(TXMLNode* groupEntry, bool notPaid) {
  TXJXSync& r = *FRequest;
  TXMLNode* player1 = r.GetGroup(groupEntry, QStringLiteral("Player1"));
  if (!player1)
    return;
  TXMLNode* player2 = r.GetGroup(groupEntry, QStringLiteral("Player2"));
  auto nameOf = [this](TXMLNode* p) {
    QString name = Str(p, "LastName") + QStringLiteral(", ") + Str(p, "FirstName");
    if (!Str(p, "MiddleName").isEmpty())
      name += u' ' + Str(p, "MiddleName");
    return name;
  };
  const int32_t accept = Int(groupEntry, "AcceptTypeID");
  TRow row;
  row.Record = groupEntry;
  row.Checked = true;
  row.Female = Int(player1, "GenderID") == 2;
  row.Red = HasMark(groupEntry->Parent() ? groupEntry->Parent()->Parent() : nullptr, "IsChanged");
  QString caption = nameOf(player1);
  if (accept == 100)
    caption += QStringLiteral("(WDN)");
  else if (accept == 101)
    caption += QStringLiteral("(DELETED)");
  TTournament& t = *S.Tournament;
  for (const TColumn& column : GroupColumns(t.Sport())) {
    QString text;
    switch (column.Tag) {
      case 1:
        text = caption;
        break;
      case 2:
        if (TLeague* league = t.Leagues().ItemByID(Int(groupEntry, "LeagueTypeID")))
          text = league->Name;
        if (accept == 100)
          text += QStringLiteral(" (WDN)");
        break;
      case 3:
        text = QString::number(r.GetItemAsFloat(player1, QStringLiteral("Weight")), 'f', 1);
        break;
      case 4:
        text = player2 ? nameOf(player2)
                       : (Int(groupEntry, "PartnerStatus") == 3 ? QStringLiteral("<Partner Wanted>") : QString());
        break;
      case 5:
        if (TEvent* event = t.Events().ItemByID(Int(groupEntry, "EventID")))
          text = event->Name;
        if (accept == 100)
          text += QStringLiteral(" (WDN)");
        if (accept == 101)
          text += QStringLiteral(" (DELETED)");
        break;
      case 6:
        text = PlayerGenderToLetter(Int(player1, "GenderID"));
        break;
      case 7:
        if (const TDateTime dob = r.GetItemAsDateTime(player1, QStringLiteral("DOB")); dob != 0)
          text = FormatDateDisplay(dob);
        break;
      case 8:
        text = Str(r.GetGroup(player1, QStringLiteral("Group")), "Name");
        break;
      default:
        break;
    }
    row.Columns << text;
  }
  Lists[notPaid ? lvNotPaidGroupEntries : lvGroupEntries].push_back(row);
}

bool TInternetEntriesForm::ImportSelected() {
  int32_t count = 0;
  for (const auto& list : Lists)
    for (const TRow& row : list)
      count += row.Checked ? 1 : 0;
  if (count == 0 &&
      !S.UI->AskYesNo(TMessageKind::Confirmation,
                      QStringLiteral("You did not select any entries, are you sure you want to continue?")))
    return false;
  FPage = pgProgress;
  ProgressMax = count > 0 ? count - 1 : 0;
  Progress = 0;
  if (Changed)
    Changed();
  S.UI->BeginBusy();
  TOnlineEntryMerge::TServices services;
  services.Tournament = S.Tournament;
  services.Settings = S.Settings;
  services.DeletedInternetPlayers = S.DeletedInternetPlayers;
  services.MasterList = S.MasterList;
  services.Log = [this](const QString& line) { AddLog(lmInformation, line); };
  TOnlineEntryMerge merge(services, *FRequest);
  auto step = [this] {
    ++Progress;
    S.UI->ProcessEvents();
  };
  try {
    for (int32_t list : {lvNew, lvExisting, lvDeleted, lvWithdrawn, lvNotPaid})
      for (const TRow& row : Lists[list])
        if (row.Checked) {
          merge.EntryToTournament(row.Record);
          step();
        }
    for (int32_t list : {lvGroupEntries, lvNotPaidGroupEntries})
      for (const TRow& row : Lists[list])
        if (row.Checked) {
          merge.GroupEntryToTournament(row.Record);
          step();
        }
  } catch (const std::exception& e) {
    // The entrant that failed left nothing behind; those merged before it stay. The window
    // leaves its busy state and goes back to the lists.
    const QString message = LoadStr(str::internetentries::MergeStopped).arg(QString::fromUtf8(e.what()));
    AddLog(lmError, message);
    if (S.ReloadPlayers)
      S.ReloadPlayers();
    S.UI->EndBusy();
    FPage = pgEntries;
    if (Changed)
      Changed();
    S.UI->ShowMessage(TMessageKind::Error, message);
    return false;
  }
  if (S.ReloadPlayers)
    S.ReloadPlayers();
  S.UI->EndBusy();
  return true;
}

std::vector<TPlayer*> TInternetEntriesForm::PrintPlayers() const {
  std::vector<TPlayer*> players;
  for (int32_t list : {lvNew, lvExisting, lvDeleted, lvNotPaid})
    for (const TRow& row : Lists[list]) {
      if (Filter == 1 && !row.Checked)
        continue;
      if (TPlayer* player = S.Tournament->Players().ItemByMemberID(Str(row.Record, "MemberID")))
        players.push_back(player);
    }
  return players;
}
