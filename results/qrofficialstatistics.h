#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <array>

class TOfficial;
class TOfficialList;
class TQRKorvelLabel;

namespace str::officialstatistics {
inline constexpr TStringEntry Title{0, "Official Statistics"};
inline constexpr TStringEntry MS{0, "MS"};
inline constexpr TStringEntry WS{0, "WS"};
inline constexpr TStringEntry MD{0, "MD"};
inline constexpr TStringEntry WD{0, "WD"};
inline constexpr TStringEntry XD{0, "XD"};
inline constexpr TStringEntry Umpire{0, "Umpire"};
inline constexpr TStringEntry SJ{0, "SJ"};
inline constexpr TStringEntry Referee{0, "Referee"};
inline constexpr TStringEntry Marker{0, "Marker"};
inline constexpr TStringEntry Total{0, "Total"};
}  // namespace str::officialstatistics

// How many matches each official umpired and served as second official, by kind of event.
class TqrOfficialStatistics : public TReportUnit {
 public:
  static constexpr int Groups = 5;  // MS, WS, MD, WD, XD

  struct TCounts {
    std::array<int32_t, Groups> Umpire{};
    std::array<int32_t, Groups> Second{};
    int32_t TotalUmpire = 0;
    int32_t TotalSecond = 0;
  };

  explicit TqrOfficialStatistics(int32_t sport);

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TReportBand* SummaryBand1 = nullptr;
  int32_t TotalUmpire = 0;
  int32_t TotalSJ = 0;

  void Init(const TOfficialList* officialList);
  // The official's counts: walkovers and matches not played count for no one; rubbers count
  // in the totals only.
  static TCounts CountsOf(TOfficial& official);
  // The group of a match type; -1 outside the five.
  static int GroupOf(int32_t matchType);
  // The row as printed: name, country, the ten group counts, umpire, second and total.
  QStringList RowTexts(const TOfficial& official, const TCounts& counts) const;
  bool ShowsSecondOfficial() const;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  int32_t FSport;
  const TOfficialList* OfficialList = nullptr;
  int32_t index = 0;
  std::vector<TQRKorvelLabel*> FTitles;
  std::vector<TQRKorvelLabel*> FGroupTitles;
  std::vector<TQRKorvelLabel*> FValues;
  TQRKorvelLabel* FTotalUmpire = nullptr;
  TQRKorvelLabel* FTotalSJ = nullptr;
};
