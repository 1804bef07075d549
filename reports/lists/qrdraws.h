#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TDraw;
class TEntry;
class TQRKorvelLabel;

namespace str::qrdraws {
inline constexpr TStringEntry Title{0, "Draws"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Size{0, "Size"};
inline constexpr TStringEntry Stage{0, "Stage"};
inline constexpr TStringEntry Type{0, "Type"};
inline constexpr TStringEntry Playoff{0, "Playoff"};
inline constexpr TStringEntry Consolation{0, "Consolation"};
inline constexpr TStringEntry ConsPlayoff{0, "Cons.Playoff"};
inline constexpr TStringEntry Qualification{0, "Qualification"};
inline constexpr TStringEntry PartnerWantedTitle{0, "Partner Wanted"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry Player{0, "Player"};
inline constexpr TStringEntry Gender{0, "Gender"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry Country{0, "Country"};
}  // namespace str::qrdraws

// "Draws": one line per draw under its event's name, with size, stage, type, play-offs and
// consolation.
class TqrDraws : public TReportUnit {
 public:
  TqrDraws();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* QRSubDetail1 = nullptr;
  TQRKorvelLabel *QRLabel2 = nullptr, *lblName = nullptr, *lblSize = nullptr, *lblStage = nullptr,
                 *lblType = nullptr, *lblPlayoff = nullptr, *lblConsolation = nullptr,
                 *lblConsolationPlayOff = nullptr, *lblQualification = nullptr;

  void Init(const std::vector<TDraw*>* drawList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const std::vector<TDraw*>* DrawList = nullptr;
  int32_t index = 0;
};

// "Partner Wanted": the doubles entries without a partner, one line each. Landscape.
class TqrPartnerWanted : public TReportUnit {
 public:
  TqrPartnerWanted();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblEvent = nullptr, *lblPlayer = nullptr, *lblGender = nullptr, *lblClub = nullptr,
                 *lblCountry = nullptr;

  void Init(const std::vector<TEntry*>* entryList);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const std::vector<TEntry*>* EntryList = nullptr;
  int32_t index = 0;
};
