#pragma once

#include "foundation/datetime.h"
#include "foundation/exceptions.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class IMasterListUpdates;
class IPublishSettings;
class ISyncTransport;
class IUserInterface;
class TEntry;
class TFormProgress;
class TEvent;
class TKorvelXml;
class TPayment;
class TPaymentList;
class TPlayer;
class TTournament;
class TXMLNode;

// An entrant of the reply that is not merged: a value of it no field can hold. Raised before
// anything of the entrant is written.
class EOnlineEntryRefused : public Exception {
 public:
  using Exception::Exception;
};

// The payment type of a payment provider of the platform; 0 when the provider gives none.
int32_t PaymentTypeOfProvider(int32_t providerID);

// The child groups of a node of a reply, in order.
std::vector<TXMLNode*> ReplyGroups(TXMLNode* node);

// The merge of online entries (the "GETONLINEENTRIES" reply) into the tournament: one entrant
// record, or one group entry of a group registration. The look-ups of partners read the same
// reply. Callers: the online entries window, the tournament wizard and the sign-in download.
class TOnlineEntryMerge {
 public:
  struct TServices {
    TTournament* Tournament = nullptr;
    IPublishSettings* Settings = nullptr;
    // The member IDs of players deleted after they entered online (kept by the window).
    QStringList* DeletedInternetPlayers = nullptr;
    // Completes a player from the federation's master list; null: no master list.
    IMasterListUpdates* MasterList = nullptr;
    // A line for the window's log; null without a window.
    std::function<void(const QString&)> Log;
  };

  TOnlineEntryMerge(TServices services, const TKorvelXml& reply);

  // Each merges one entrant whole or not at all: an amount that no payment can hold raises
  // EOnlineEntryRefused before anything is written, and a failure half way takes away what the
  // merge had made for the entrant (players, entries, payments, clubs and the rest) before it
  // goes on to the caller.
  // The records of the reply: the child groups of its result group.
  std::vector<TXMLNode*> Records() const;

  void EntryToTournament(TXMLNode* record);
  void GroupEntryToTournament(TXMLNode* groupEntry);

  TEvent* FindOnlineEvent(int32_t id, const QString& code) const;
  // An event item's event: its RemoteCode, else its Code, then its ID.
  TEvent* EventOfItem(TXMLNode* item) const;
  bool MergeOnlineEvent(TEvent* event, TPlayer* player, TPlayer* partner, TDateTime signInDate,
                        int32_t organizerAcceptType, int32_t acceptPosition, int32_t acceptType, QString& info,
                        int32_t partnerStatus, const QString& partnerName, const QString& partnerMemberID);
  TPlayer* FindPartner(TEvent* event, const QString& partnerName, TPlayer* player) const;
  int32_t OnlinePartnerEventStatus(const QString& memberID, TEvent* event) const;
  void RefreshOnlinePartner(TEntry* entry) const;

  // Pieces of the merge that the acceptance list shares: the entrant's own data (names,
  // address, contact, dates), the club from the record, the levels of an event item, and a
  // partner named by a Partner group (found by member ID or made).
  void WritePlayerData(TPlayer* player, TXMLNode* record);
  void SetClubFromGroup(TPlayer* player, TXMLNode* record);
  void MergeLevels(TPlayer* player, TXMLNode* item);
  TPlayer* PartnerOfGroup(TXMLNode* partnerGroup);

 private:
  QString Str(TXMLNode* node, const char* id) const;
  int32_t Int(TXMLNode* node, const char* id) const;
  bool Bool(TXMLNode* node, const char* id) const;
  double Float(TXMLNode* node, const char* id) const;
  TDateTime Date(TXMLNode* node, const char* id) const;
  TXMLNode* Group(TXMLNode* node, const char* id) const;
  void MergeEntrant(TXMLNode* record);
  void MergeGroupEntry(TXMLNode* groupEntry, TXMLNode* registration);
  // Raises EOnlineEntryRefused, naming the entrant, for an amount of the record (its own
  // payments and its additional amount) that no payment can hold.
  void CheckAmounts(TXMLNode* record, TXMLNode* entrant) const;
  void CheckAmount(TXMLNode* group, const char* id, TXMLNode* entrant) const;
  // Runs one entrant's merge; on a failure every item it made is deleted again, and the steps
  // kept for after the merge (deleting what was there before) are left undone.
  void Undoable(const std::function<void()>& merge);
  void AfterMerge(std::function<void()> step);
  // Remembers an item the running merge made, to be deleted again should the merge fail.
  template <class TItems, class T>
  T* Made(TItems& items, T* item) {
    if (FMade)
      FMade->push_back([&items, item] {
        // An item the merge itself deleted again is no longer there.
        for (auto* present : items)
          if (present == item) {
            item->Delete();
            return;
          }
      });
    return item;
  }
  void MergePayments(TXMLNode* payments, TPaymentList& existing, TPlayer* player, class TClub* club);
  // The district of a club's nested group, found by its code or made.
  class TDistrict* DistrictOfGroup(TXMLNode* group);
  TPlayer* PlayerOfGroup(TXMLNode* group, TXMLNode* registration, bool first);

  // The reply's records as the partner look-ups read them, built once on first use: each
  // look-up walks every record, so reading the items again each time would make a merge of
  // the whole reply quadratic in item reads.
  struct TItemIndex {
    TEvent* Event = nullptr;
    QString PartnerMemberID, PartnerName;
    int32_t Status = 0;
  };
  struct TRecordIndex {
    TXMLNode* Record = nullptr;
    QString MemberID;
    int32_t OnlineEntryID = 0;
    std::vector<TItemIndex> Items;
  };
  const std::vector<TRecordIndex>& Index() const;

  TServices S;
  const TKorvelXml& R;
  mutable std::vector<TRecordIndex> FIndex;
  mutable bool FIndexed = false;
  std::vector<std::function<void()>>* FMade = nullptr;
  std::vector<std::function<void()>>* FAfter = nullptr;
};

// The online sign-in download: online sign-ins and missing acceptances of existing entries.
// Shows its count, or the failed request's error; true when the request succeeded.
// The tournament wizard's entries step: every entrant of the platform's reply merged as new,
// the bar stepping per entrant and stopping when the window is cancelled; "LastEntryPickup"
// set after the last. False (nothing said, nothing changed) when the request failed.
bool DownloadOnlineEntries(TTournament& tournament, IPublishSettings& settings, TFormProgress& progress,
                           ISyncTransport* transport = nullptr);
bool GetSignIn(TTournament& tournament, IPublishSettings& settings, IUserInterface& ui,
               ISyncTransport* transport = nullptr);
