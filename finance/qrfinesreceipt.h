#pragma once

#include "finance/playerflagsform.h"
#include "foundation/stringtable.h"
#include "reports/engine/report.h"
#include "reports/engine/reportprintable.h"

class IReportRunner;
class TFormCanvas;
class TPlayer;
class TQRKorvelHeader;

namespace str::finesreceipt {
inline constexpr TStringEntry FinesTitle{0, "Fines Receipt"};
inline constexpr TStringEntry FeesTitle{0, "Fees Receipt"};
inline constexpr TStringEntry Replaces{
    0, "This Receipt replaces any previous Fines and Fees Receipt(s) issued at this tournament ([%1]). Any previous "
       "Receipt(s) issued during this tournament shall be considered null and void."};
}  // namespace str::finesreceipt

// The fee receipts' forms: the professional circuit's fines receipt and the juniors' and
// masters' fees receipt, drawn by hand in boxes 5 mm apart, amounts in US dollars and in the
// local currency of the player's gender.
class TQRFeesForm : public TReportPrintable {
 public:
  enum class TKind { Fines, Fees };
  explicit TQRFeesForm(TKind kind);

  const TKind Kind;
  TPlayer* Player = nullptr;
  // The address of the federation's membership pages ([QOR] KXADPage of "jx.ini").
  QString KXADPage;

  void Print(TReport& report, int ofsX, int ofsY) override;
  // How far the form reaches below its top: the fines receipt 183.5 mm, 202 mm with a refund
  // paid; the fees receipt 147.5 mm.
  int DrawnHeight() const;
  // The notes under the signatures: the membership text when the fee was paid, the
  // replacement note for a receipt changed after the midweek report.
  QString NotesText() const;

 private:
  void Draw(TFormCanvas& f) const;
};

class TQRFinesReceipt final : public TQRFeesForm {
 public:
  TQRFinesReceipt() : TQRFeesForm(TKind::Fines) {}
};
class TQRFeesReceiptJuniors final : public TQRFeesForm {
 public:
  TQRFeesReceiptJuniors() : TQRFeesForm(TKind::Fees) {}
};

// The one-page report of a fee receipt: the report header with the title in capitals and the
// form in the detail band.
class TqrFeesReceiptReport : public TReport {
 public:
  explicit TqrFeesReceiptReport(TQRFeesForm::TKind kind);

  TReportBand* PageHeaderBand1 = nullptr;
  TReportBand* DetailBand1 = nullptr;
  TQRKorvelHeader* QRKorvelHeader1 = nullptr;
  TQRFeesForm* Form = nullptr;

  void Init(TPlayer* player) { Player = player; }

 protected:
  void BeforePrint(bool& printReport) override;
  void NeedData(bool& moreData) override;

 private:
  void ShowRecordInHeader();

  TPlayer* Player = nullptr;
  int32_t index = 0;
};

class TqrFinesFeesReceipt final : public TqrFeesReceiptReport {
 public:
  TqrFinesFeesReceipt() : TqrFeesReceiptReport(TQRFeesForm::TKind::Fines) {}
};
class TqrReceiptJuniorsFees final : public TqrFeesReceiptReport {
 public:
  TqrReceiptJuniorsFees() : TqrFeesReceiptReport(TQRFeesForm::TKind::Fees) {}
};

// The fee dialogs' Preview and Print: the receipt of the kind's dialog (the fines receipt for
// the professional circuit, the fees receipt otherwise) through the runner.
TPlayerFlagsForm::TPrintReceipt FeesReceiptPrinter(TFlagsKind kind, IReportRunner& runner, QString kxadPage);
