#pragma once

#include "foundation/currency.h"
#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

#include <vector>

class TFirstMatch;
class TPlayerList;
class TQRKorvelLabel;

namespace str::qrfirstmatches {
inline constexpr TStringEntry Title{0, "First Matches"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry G{0, "G"};
inline constexpr TStringEntry PhoneHome{0, "Phone Home"};
inline constexpr TStringEntry PhoneOffice{0, "Phone Office"};
inline constexpr TStringEntry Mobile{0, "Mobile"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry Location{0, "Location"};
inline constexpr TStringEntry Status{0, "Status"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry With{0, "with"};
inline constexpr TStringEntry PartnerWanted{0, "<Partner Wanted>"};
}  // namespace str::qrfirstmatches

namespace str::qrpayments {
inline constexpr TStringEntry Title{0, "Payments"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry MemberID{0, "Member ID"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry Events{0, "Events"};
inline constexpr TStringEntry Items{0, "Items"};
inline constexpr TStringEntry Total{0, "Total"};
inline constexpr TStringEntry Discount{0, "Discount"};
inline constexpr TStringEntry Paid{0, "Paid"};
inline constexpr TStringEntry Balance{0, "Balance"};
}  // namespace str::qrpayments

// Each player's contact line and, below it, one line per entry with its first match: status,
// day and time, court and location. A player's lines stay on one page.
class TqrFirstMatches : public TReportUnit {
 public:
  TqrFirstMatches();

  // The records are not owned; a caller may replace the header title after construction.
  void Init(const std::vector<TFirstMatch*>* firstMatchList);
  QString Title;

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* QRGroup1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelLabel *lblPlayer = nullptr, *lblGender = nullptr, *lblPhonehome = nullptr,
                 *lblPhoneOffice = nullptr, *lblMobile = nullptr, *lblClub = nullptr, *lblCountry = nullptr;
  TQRKorvelLabel *lblEvent = nullptr, *lblLocation = nullptr, *lblCourt = nullptr, *lblStatus = nullptr,
                 *lbltime = nullptr;

  // The event of a record's line: with the partner, or "<Partner Wanted>", in doubles.
  static QString EventText(const TFirstMatch& record);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const std::vector<TFirstMatch*>* FirstMatchList = nullptr;
  const TFirstMatch* FirstMatch = nullptr;
  int32_t index = 0;
};

// One line per player with events, fees, discount, payments and balance; the totals at the end
// add up afresh in every run.
class TqrPayments : public TReportUnit {
 public:
  TqrPayments();

  void Init(const TPlayerList* playerList);

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TReportBand* SummaryBand1 = nullptr;
  TQRKorvelLabel *lblPlayer = nullptr, *lblMemberID = nullptr, *lblClub = nullptr, *lblEvents = nullptr,
                 *lblItem = nullptr, *lblTotal = nullptr, *lblDiscount = nullptr, *lblPaid = nullptr,
                 *lblBalance = nullptr;
  TQRKorvelLabel *lblTotalItem = nullptr, *lblTotalTotal = nullptr, *lblTotalDiscount = nullptr,
                 *lblTotalPaid = nullptr, *lblTotalBalance = nullptr;
  Currency TotalItem, TotalTotal, TotalDiscount, TotalPaid, TotalBalance;

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  const TPlayerList* PlayerList = nullptr;
  int32_t index = 0;
};
