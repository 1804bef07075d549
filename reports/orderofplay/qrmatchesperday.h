#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "model/information/reportcolumn.h"
#include "reports/engine/reportunit.h"

#include <QDialog>
#include <functional>
#include <vector>

class IPrintSettings;
class IReportRunner;
class IUserInterface;
class QComboBox;
class QFont;
class QLineEdit;
class QListWidget;
class TConfiguration;
class TLocation;
class TMatch;
class TMatchList;
class TQRKorvelImage;
class TQRKorvelLabel;
class TTournament;
class TWorkbookSheet;

namespace str::printmatches {
inline constexpr TStringEntry Caption{0, "Print Matches"};
inline constexpr TStringEntry Day{0, "Day"};
inline constexpr TStringEntry Field{0, "Field"};
inline constexpr TStringEntry NotScheduled{0, "Not scheduled"};
inline constexpr TStringEntry All{0, "<All>"};
inline constexpr TStringEntry None{0, "<None>"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry MemberID{0, "Member ID"};
inline constexpr TStringEntry KXAD{0, "KXAD"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry State{0, "State"};
inline constexpr TStringEntry Location{0, "Location:"};
inline constexpr TStringEntry Order{0, "Order:"};
inline constexpr TStringEntry Extra{0, "Extra:"};
inline constexpr TStringEntry TimeFrom{0, "Time :"};
inline constexpr TStringEntry TimeTo{0, "to"};
inline constexpr TStringEntry NotAValidTime{0, "Not a valid time"};
inline constexpr TStringEntry NoMatches{0, "There are no matches to print."};
inline constexpr TStringEntry MatchesOf{0, "Matches of"};
inline constexpr TStringEntry Filter{0, "XLSX (*.xlsx)|*.xlsx"};
}  // namespace str::printmatches

// Which extra the side columns show beside the names (at most one of the four) and the seeds.
struct TMatchDayExtras {
  bool ShowCountry = false, ShowMemberID = false, ShowClub = false, ShowState = false;
  bool ShowSeed = true;
  // 1 country, 2 member number, 3 club, 4 state; anything else none.
  static TMatchDayExtras FromIndex(int32_t extra);
};

// A side column's text: column 4 shows the leading side (the winner when display side 2 won),
// column 5 the other. Printed, the extras are "(x)" with a blank towards the name (after the
// name in column 4, before it in column 5); in the workbook they all follow the name as " (x)".
QString MatchDaySideText(const TMatch& match, int32_t columnId, const TMatchDayExtras& extras, bool shortName,
                         bool workbook);
// The printed text of a cell for the column id (the side columns at full names); one blank
// when there is nothing to show. `bold` tells whether it shows the winner.
QString MatchDayCellText(const TMatch& match, int32_t columnId, const TMatchDayExtras& extras, bool& bold);

// The offered columns, in order, of the sport (0 tennis, 1 squash, 2 badminton, 3 table tennis).
std::vector<int32_t> OfferedMatchColumns(int32_t sport);

// One line per match of the chosen days, landscape, with the columns the dialog lays out at
// run time; in time order a new day starts a new page.
class TqrMatchesPerDay : public TReportUnit {
 public:
  explicit TqrMatchesPerDay(const TTournament* tournament);
  ~TqrMatchesPerDay() override;

  void Init(const TMatchList* matchList);
  // Lays out the caption and cell labels of the columns, left to right, starting a new line of
  // columns where one does not fit the band; widths in 96-dpi pixels, texts measured by
  // `textWidth` (pixels).
  void LayOutColumns(const std::vector<const TReportColumn*>& columns, const TMatchList& matches,
                     const std::function<int(const QString&)>& textWidth);

  const TLocation* Location = nullptr;
  int32_t VolgordeVeld = 0;  // 0 by time, 1 by court
  TMatchDayExtras Extras;

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel* lblDummy = nullptr;
  TQRKorvelImage* QRKorvelImage1 = nullptr;
  std::vector<TQRKorvelLabel*> CellLabels;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void LabelPrint(TQRKorvelLabel& label, QString& value);
  // "Matches of", the match's day and the location the list is limited to.
  QString DayTitle(const TMatch* match) const;

  const TMatchList* MatchList = nullptr;
  const TMatch* Match = nullptr;
  int32_t index = 0;
  int FBannerHeight = 0;
};

// "Print Matches": days, columns, a location, the order, the extra beside the names and a
// window of times; previews, prints or writes a workbook with a sheet per day.
class TfrmPrintMatches : public QDialog {
 public:
  TfrmPrintMatches(TTournament& tournament, TConfiguration& config, IPrintSettings& settings,
                   IReportRunner& runner, IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmPrintMatches() override;

  // False when nothing was printed (a time that is no time, no matches).
  bool RunReport(bool preview);
  // The workbook of the checked days; false when nothing was written.
  bool ExportExcel();
  void Button6Click();  // all columns
  void Button7Click();  // no column
  void Button2Click();  // stores the columns and closes

  // The matches the checked days give after the filters; the time window only when asked.
  void CollectMatches(TMatchList& list, bool timeWindow, TDateTime time1, TDateTime time2) const;
  std::vector<const TReportColumn*> CheckedColumns() const;

  QListWidget* lvDay = nullptr;
  QListWidget* lvFields = nullptr;
  QComboBox* cbLocation = nullptr;
  QComboBox* cbSortering = nullptr;
  QComboBox* cbMatchExtra = nullptr;
  QLineEdit* Time1 = nullptr;
  QLineEdit* Time2 = nullptr;

 private:
  const TLocation* ChosenLocation() const;
  void DayMatches(int row, TMatchList& list) const;
  void WriteDaySheet(TWorkbookSheet& sheet, TMatchList& matches) const;
  void SaveTimes(TDateTime time1, TDateTime time2);

  TTournament& FTournament;
  TConfiguration& FConfig;
  IPrintSettings& FSettings;
  IReportRunner& FRunner;
  IUserInterface& FUI;
  TReportColumns ReportColumns;
  std::vector<const TReportColumn*> ReportColumnList;
};
