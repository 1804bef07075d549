#pragma once

#include "results/feescollection.h"

namespace str::qrcashfines {
inline constexpr TStringEntry Title{0, "FINES REPORT"};
inline constexpr TStringEntry Empty{0, "NO FINES OR FEES HAVE BEEN COLLECTED"};
inline constexpr TStringEntry Instructions{
    0,
    "INSTRUCTIONS FOR TRANSFER OF FINES COLLECTED\n\nInstructions for Transfer of Fines Collected\nShortly "
    "after the "
    "end of the tournament (or series of tournaments) you will receive an invoice for the full amount of "
    "player "
    "fines collected, along with instructions about how to transfer funds to the QOR.\nYou are kindly "
    "requested "
    "NOT to make any transfer of funds until you have received this invoice.\nFor any queries regarding "
    "transfer "
    "of funds please contact the QOR Professional Tournaments department:"};
}  // namespace str::qrcashfines

struct TQORContacts;

// The fines report of one gender: what each player owed and paid, the fines the money
// cleared, refunds, cash and prize-money deductions, by payment-issued group and gender.
class TqrCashFinesCollection : public TCollectionReport {
 public:
  TqrCashFinesCollection(const TTournament& tournament, const TQORContacts& contacts);

  void Init(const TPlayerList* playerList);

 protected:
  QStringList PlayerRow(const TPlayer& player, TCashSubTotal& subTotal) const override;
  QStringList SumTexts(const TCashSubTotal& total) const override;
  TCashSubTotal& GetSubTotal(int32_t issued, int32_t gender) override;
  QString Title() const override;
  QString EmptyText() const override;
};
