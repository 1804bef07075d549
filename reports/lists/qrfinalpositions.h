#pragma once

#include "foundation/stringtable.h"
#include "model/people/entrylist.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TEntry;
class TEvent;
class TQRKorvelLabel;
class TReportColumn;

namespace str::qrfinalpositions {
inline constexpr TStringEntry FinalPositionsOf{0, "Final Positions of"};
}  // namespace str::qrfinalpositions

// The final places of the chosen events: per event, on a page of its own under the column
// captions, a row per placed entry in the order of the places (a range such as "5/8" for a
// shared place) with the columns the dialog chose, and a partner row for doubles.
class TqrFinalPositions : public TReportUnit {
 public:
  TqrFinalPositions();

  TReportBand* QRGroup1 = nullptr;
  TReportBand* QRSubDetail1 = nullptr;
  TReportBand* QRSubDetail2 = nullptr;
  TQRKorvelLabel* lblPosition = nullptr;  // prints nothing; its font size is every column's
  TEntryList EntryList;                    // the placed entries of all events, in print order

  void BuildColumns(const std::vector<const TReportColumn*>& columns);
  // Works out every event's places (which rewrites the entries' positions) and orders them
  // by the events' order and then by place.
  void Init(const std::vector<TEvent*>& eventList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override { return EntryList.Count(); }

 private:
  void PartnerNeedData(bool& moreData);

  std::vector<TEvent*> EventList;
  const TEntry* Entry = nullptr;
  int32_t index = 0;
  int32_t PartnerNr = 0;
};

// "Final Positions of <event>".
QString FinalPositionsTitle(const TEvent* event);
