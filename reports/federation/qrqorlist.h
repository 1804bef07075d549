#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportunit.h"

#include <memory>

class TEntry;
class TEntryList;
class TEvent;
class TQRKorvelLabel;
class TQRQORDeadlineHeader;
class TReportColumn;
class TReportColumnList;
class TStage;

// How one federation list is printed: what the list dialog hands to the report routines.
struct TQORListPrint {
  bool Preview = true;
  const TEvent* Event = nullptr;
  int32_t ReportID = 0;
  QString Title;  // two lines separated by a carriage return; printed in capitals
  QString FooterCaption;
  bool Landscape = false;
  // The entry lists' deadline box.
  bool ShowDeadline = false;
  TDateTime Deadline = 0;
  QString Place;
  QString FreeText;
  // The player lists' framed instruction text.
  bool ShowMemo = false;
  QString MemoText;
};

// The federation's lists of the entries of one event (sign-in sheets, chip lists, seed lists,
// rosters, lucky losers, alternates, the doubles ranking information and the national ranking
// selection) as a ruled table whose columns are chosen at run time. An entry takes one row,
// or two in a doubles event; a nil entry prints an empty, numbered row. Under the header an
// optional box gives the sign-in deadline; the footer is a signature box.
class TqrQORList : public TReportUnit {
 public:
  TqrQORList();
  ~TqrQORList() override;

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRQORDeadlineHeader* QRQORDeadlineHeader1 = nullptr;
  TQRKorvelFooter* QRKorvelFooter2 = nullptr;

  int32_t ReportID = 0;  // the list type; 99 the national ranking selection
  // The list's own orientation, kept whatever the printer set-up says.
  bool ListLandscape = false;
  bool ShowDeadLine = false;
  int32_t MaxLinesPerPage = 0;
  bool DoublesReport = false;

  // Lays the columns out (MaxLinesPerPage, ReportID and DoublesReport set before).
  void BuildColumns(const TReportColumnList& columns);
  // Pads a non-empty list other than the national ranking selection with nil rows to whole
  // pages: the caller's list grows.
  void Init(const TEvent* event, TEntryList* entryList, bool doublesReport);

  // What a row label or group label with this tag prints for the record at `position`.
  QString LabelText(int32_t tag) const;
  QString GroupLabelText(int32_t tag) const;

  // The unit's group key: player 1's ranking country in the national ranking selection.
  static QString GroupKeyOf(const TEntry* entry, int32_t reportId);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TEvent* Event = nullptr;
  TEntryList* EntryList = nullptr;
  const TStage* Stage = nullptr;
  const TEntry* Entry = nullptr;
  int32_t index = 0;
  int32_t Position = 0;  // 1-based position of the row being printed
  std::unique_ptr<TReportColumn> FFiller;
};

namespace str::qorlist {
inline constexpr TStringEntry Cross{0, "X"};
}  // namespace str::qorlist

// Builds one federation entry list report from the column list, runs it (modal preview, or
// straight to the printer) and frees it. True when its pages reached a printer or a file.
bool PrintEntryListReport(IReportRunner& runner, const TQORListPrint& print, TEntryList& entries,
                          const TReportColumnList& columns);
