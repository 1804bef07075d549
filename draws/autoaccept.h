#pragma once

#include "foundation/stringtable.h"
#include "model/people/entrylist.h"

#include <QString>
#include <cstdint>
#include <vector>

class IRandomSource;
class TEvent;
class TTournament;

namespace str::autoaccept {
inline constexpr TStringEntry Caption{0, "Automatic Acceptance"};
inline constexpr TStringEntry Ranking{0, "Ranking"};
inline constexpr TStringEntry RecentForm{0, "Recent Form"};
inline constexpr TStringEntry Points{0, "Points"};
inline constexpr TStringEntry Rating{0, "Rating"};
inline constexpr TStringEntry EntryDateTime{0, "Entry Date/Time"};
inline constexpr TStringEntry ZRP{0, "ZRP"};
inline constexpr TStringEntry ZRPRanking{0, "ZRP & Ranking"};
inline constexpr TStringEntry UTR{0, "UTR"};
inline constexpr TStringEntry WildCards{0, "%d WC"};
inline constexpr TStringEntry SelectEvent{0, "Please select an event"};
}  // namespace str::autoaccept

enum TAcceptOrder : int32_t {
  acceptRanking = 0,
  acceptRatingRanking = 1,
  acceptRecentForm = 2,
  acceptPoints = 3,
  acceptRating = 4,
  acceptEntryDateTime = 5,
  acceptZRP = 6,
  acceptZRPRanking = 7,
  acceptUTR = 8,
};

// Accepts the entries of one event: wild cards of each stage first, then each stage filled in
// the chosen order up to its count, the rest made alternates; every entry's accept type,
// position and stage written in one bulk change. The automatic acceptance dialog binds to it.
class TAutoAccept {
 public:
  struct TOrderItem {
    QString Text;
    TAcceptOrder Value;
  };

  TAutoAccept(TTournament& tournament, IRandomSource& random);

  // ---- state the dialog shows -----------------------------------------------------------
  QString Caption;
  std::vector<TOrderItem> OrderItems;
  int32_t SelectedOrder = -1;  // index into OrderItems
  TAcceptOrder AcceptOrder = acceptRanking;
  int32_t Main = 24, Qual = 32, PreQual = 32;  // 0 .. 1024
  bool QualVisible = true, PreQualVisible = true;
  bool OwnAgeGroupVisible = false, AcceptMethodVisible = false;
  bool OwnAgeGroup = false, AcceptMethod = false;
  int32_t MainWC = 0, QualWC = 0, PreQualWC = 0;
  QString MainWCText, QualWCText, PreQualWCText;
  int32_t NumEntries = 0, NumReserves = 0;
  // The candidates in the order in force.
  TEntryList EntryList;
  // The entry columns listed, by id.
  std::vector<int32_t> Columns;

  TEvent* Event() const { return FEvent; }
  // Once, before the dialog shows: the candidates with fresh random tags, the stage counts
  // shown, and for organisation 17 the event's default order.
  void SetEvent(TEvent* event);
  // The order combo changed: the order in force follows, the list is re-sorted.
  void SelectOrder(int32_t index);
  void SelectOrderValue(TAcceptOrder value);
  // A check box or a count changed.
  void UpdateEntries();
  void UpdateCounts();

  void Assign();
  void Clear();

  // The exchange sort of the list by the order (with organisation 17's priority first).
  void SortEntries(TEntryList& list, TAcceptOrder order) const;

 private:
  void FillEntryList();
  void InitColumns();
  int32_t Compare(const TEntry* a, const TEntry* b, TAcceptOrder order) const;

  TTournament& FTournament;
  IRandomSource& FRandom;
  TEvent* FEvent = nullptr;
};
