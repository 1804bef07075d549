#pragma once

#include "foundation/stringtable.h"
#include "model/events/stageentrylist.h"
#include "reports/engine/reportunit.h"
#include "reports/lists/chosencolumns.h"

#include <vector>

class TEntry;
class TQRKorvelLabel;
class TReportColumn;
class TStage;

namespace str::qrentries {
inline constexpr TStringEntry EntriesOf{0, "Entries of"};
inline constexpr TStringEntry No{0, "No."};
}  // namespace str::qrentries

// One stage of an entry list with its stage entries in print order: a sorted copy, so
// printing leaves the stage's own list (and the sign-in sheets that follow it) as it was.
struct TEntryListStage {
  TStage* Stage = nullptr;
  TStageEntryList Entries;
};

// "Entries of <event> - <stage>": the title of a stage's page and worksheet.
QString EntryListTitle(const TStage* stage);

// The entry list: per stage, on a page of its own, one numbered row per entry with the
// columns the user chose, built at run time and wrapping onto further lines when they do
// not fit; a doubles entry gets a second row with the partner's values. Landscape; exports
// leave the page footer out.
class TqrEntries : public TReportUnit {
 public:
  TqrEntries();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* QRSubDetail1 = nullptr;
  TReportBand* QRSubDetail2 = nullptr;
  TQRKorvelLabel* lblNr = nullptr;
  int32_t NumLines = 1;

  void BuildColumns(const std::vector<const TReportColumn*>& columns);
  void Init(const std::vector<TEntryListStage>* stageList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void PartnerNeedData(bool& moreData);

  const std::vector<TEntryListStage>* StageList = nullptr;
  const TStage* Stage = nullptr;
  const TEntry* Entry = nullptr;
  int32_t index = 0;
  int32_t subindex = 0;
  int32_t PartnerNr = 0;
  int32_t EntryNumber = 0;
};
