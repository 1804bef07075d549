#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

class TPlayerCheckList;
class TQRKorvelLabel;

namespace str::qrplayercheck {
inline constexpr TStringEntry Title{0, "Check Players"};
inline constexpr TStringEntry MemberID{0, "MemberID"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry G{0, "G"};
inline constexpr TStringEntry DOB{0, "DOB"};
inline constexpr TStringEntry Comment{0, "Comment"};
inline constexpr TStringEntry Male{0, "M"};
inline constexpr TStringEntry Female{0, "F"};
}  // namespace str::qrplayercheck

// "Check Players": one line per finding of the player check, in the list's order, with the
// player's member id, name, gender and date of birth.
class TqrPlayerCheck : public TReportUnit {
 public:
  TqrPlayerCheck();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblID = nullptr, *lblPlayer = nullptr, *lblGender = nullptr, *lblDOB = nullptr,
                 *lblComment = nullptr;

  void Init(const TPlayerCheckList* playerCheckList);
  // "M" for 1, "F" for 2, empty otherwise.
  static QString GenderLetter(int32_t gender);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TPlayerCheckList* PlayerCheckList = nullptr;
  int32_t index = 0;
};
