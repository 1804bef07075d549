#pragma once

#include "foundation/stringtable.h"
#include "reports/engine/reportunit.h"

class TPlayer;
class TPayment;
class TPlayerList;
class TQRKorvelLabel;

namespace str::qrpaymentdetails {
inline constexpr TStringEntry Title{0, "Payment Details"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry MemberID{0, "MemberID"};
inline constexpr TStringEntry Type{0, "Type"};
inline constexpr TStringEntry Date{0, "Date"};
inline constexpr TStringEntry TransactionID{0, "Transaction ID"};
inline constexpr TStringEntry Amount{0, "Amount"};
inline constexpr TStringEntry Account{0, "Account"};
inline constexpr TStringEntry AccountName{0, "Accountname"};
}  // namespace str::qrpaymentdetails

// "Payment Details": per player a line with the first payment, then a line per further
// payment. Exports hold only the lines. Landscape.
class TqrPaymentDetails : public TReportUnit {
 public:
  TqrPaymentDetails();

  TReportBand* ColumnHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TReportBand* QRSubDetail1 = nullptr;
  TQRKorvelLabel *lblName = nullptr, *lblMemberID = nullptr, *lblType = nullptr, *lblDate = nullptr,
                 *lblTransactionID = nullptr, *lblAmount = nullptr, *lblAccount = nullptr,
                 *lblAccountName = nullptr;
  TQRKorvelLabel *lblSubType = nullptr, *lblSubDate = nullptr, *lblSubTransactionID = nullptr,
                 *lblSubAmount = nullptr;

  void Init(const TPlayerList* playerList);
  // The payment's columns as printed: the bank account of its player for a bank payment
  // (type 5), otherwise its code.
  static QString TransactionText(const TPayment& payment);
  static QString DateText(const TPayment& payment);

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;
  int RecordCount() const override;

 private:
  void SubDetailNeedData(bool& moreData);

  const TPlayerList* PlayerList = nullptr;
  const TPlayer* Player = nullptr;
  int32_t index = 0;
  int32_t SubIndex = 0;
};
