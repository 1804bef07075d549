#pragma once

#include "results/feescollection.h"

namespace str::qrfeesjuniors {
inline constexpr TStringEntry Title{0, "FEES REPORT"};
inline constexpr TStringEntry Empty{0, "NO FEES HAVE BEEN COLLECTED"};
inline constexpr TStringEntry Heading{0, "INSTRUCTIONS FOR TRANSFER OF FEES COLLECTED"};
inline constexpr TStringEntry Instructions{
    0,
    "Please arrange payment of ALL fees collected immediately. The Tournament Key {TOURNAMENTKEY} must be "
    "included on the back of the cheque, or included in the \u201cpayment details\u201d section if paying by "
    "bank "
    "transfer."};
inline constexpr TStringEntry MalvoriInstructions{0,
                                                  "Please arrange payment of all on-site KXAD fees collected "
                                                  "immediately. The tournament key {TOURNAMENTKEY} "
                                                  "must be included in the \u201cpayment details\u201d "
                                                  "section if paying by bank transfer. Payments can be made "
                                                  "to our US Dollar or Euro account."};
inline constexpr TStringEntry Signature{0, "Supervisor's signature"};
}  // namespace str::qrfeesjuniors

struct TQORContacts;

// The fees report: the KXAD fees owed, refunded, paid in cash and collected, by
// payment-issued group.
class TqrFeesJuniors : public TCollectionReport {
 public:
  TqrFeesJuniors(const TTournament& tournament, const TQORContacts& contacts);

  // The text block under the heading; its first line carries the tournament key.
  QStringList TextBlock;

  void Init(const TPlayerList* playerList);
  QString GroupTitle(int32_t issued) const override;

 protected:
  QStringList PlayerRow(const TPlayer& player, TCashSubTotal& subTotal) const override;
  QStringList SumTexts(const TCashSubTotal& total) const override;
  TCashSubTotal& GetSubTotal(int32_t issued, int32_t gender) override;
  QString Title() const override;
  QString EmptyText() const override;

 private:
  const TQORContacts& FContacts;
};
