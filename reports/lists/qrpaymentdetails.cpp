#include "reports/lists/qrpaymentdetails.h"

#include "foundation/displayformat.h"
#include "model/money/payment.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/vocabulary/vocabulary.h"
#include "reports/engine/bandlabels.h"

namespace {
constexpr int32_t kBankPayment = 5;
const TBandLabelPlace kPaymentType{579, 0, 185}, kPaymentDate{770, 0, 305}, kPaymentTransaction{1080, 0, 470};
const TBandLabelPlace kPaymentAmount = EndingAt(1728, 170);
}  // namespace

TqrPaymentDetails::TqrPaymentDetails() : TReportUnit(true) {
  namespace t = str::qrpaymentdetails;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, 42);
  ColumnHeaderBand1->FrameBottom = true;
  DetailBand1 = AddBand(TBandKind::Detail, 42);
  const TBandLabelPlace name{0, 0, 385}, memberId{389, 0, 185}, account{1744, 0, 360},
      accountName{2111, 0, 600};
  AddBandCaption(ColumnHeaderBand1, name, LoadStr(t::Name));
  AddBandCaption(ColumnHeaderBand1, memberId, LoadStr(t::MemberID));
  AddBandCaption(ColumnHeaderBand1, kPaymentType, LoadStr(t::Type));
  AddBandCaption(ColumnHeaderBand1, kPaymentDate, LoadStr(t::Date));
  AddBandCaption(ColumnHeaderBand1, kPaymentTransaction, LoadStr(t::TransactionID));
  AddBandCaption(ColumnHeaderBand1, kPaymentAmount, LoadStr(t::Amount));
  AddBandCaption(ColumnHeaderBand1, account, LoadStr(t::Account));
  AddBandCaption(ColumnHeaderBand1, accountName, LoadStr(t::AccountName));
  lblName = AddBandLabel(DetailBand1, "lblName", name);
  lblMemberID = AddBandLabel(DetailBand1, "lblMemberID", memberId);
  lblType = AddBandLabel(DetailBand1, "lblType", kPaymentType);
  lblDate = AddBandLabel(DetailBand1, "lblDate", kPaymentDate);
  lblTransactionID = AddBandLabel(DetailBand1, "lblTransactionID", kPaymentTransaction);
  lblAmount = AddBandLabel(DetailBand1, "lblAmount", kPaymentAmount);
  lblAccount = AddBandLabel(DetailBand1, "lblAccount", account);
  lblAccountName = AddBandLabel(DetailBand1, "lblAccountName", accountName);
  QRSubDetail1 = AddSubDetail([this](bool& more) { SubDetailNeedData(more); }, 42);
  lblSubType = AddBandLabel(QRSubDetail1, "lblSubType", kPaymentType);
  lblSubDate = AddBandLabel(QRSubDetail1, "lblSubDate", kPaymentDate);
  lblSubTransactionID = AddBandLabel(QRSubDetail1, "lblSubTransactionID", kPaymentTransaction);
  lblSubAmount = AddBandLabel(QRSubDetail1, "lblSubAmount", kPaymentAmount);
  // Exports hold only the lines.
  for (TReportBand* band : {PageHeaderBand1, ColumnHeaderBand1})
    band->OnBeforePrint = [this](TReportBand&, bool& print) { print = !Exporting(); };
}

void TqrPaymentDetails::Init(const TPlayerList* playerList) {
  PlayerList = playerList;
}

int TqrPaymentDetails::RecordCount() const {
  return PlayerList ? PlayerList->Count() : 0;
}

QString TqrPaymentDetails::TransactionText(const TPayment& payment) {
  if (payment.PaymentType == kBankPayment)
    return payment.Player() ? payment.Player()->BankAccount : QString();
  return payment.Code;
}

QString TqrPaymentDetails::DateText(const TPayment& payment) {
  return FormatDateTime(QStringLiteral("dd-mmm-yyyy hh:nn"), payment.PaymentDate);
}

void TqrPaymentDetails::BeforePrint(bool&) {
  index = 0;
  SubIndex = 0;
  Player = nullptr;
  StartRun(LoadStr(str::qrpaymentdetails::Title));
}

void TqrPaymentDetails::NeedData(bool& moreData) {
  moreData = PlayerList && index < PlayerList->Count();
  if (!moreData)
    return;
  Player = PlayerList->Items(index++);
  SubIndex = 1;
  lblName->Caption = Player->LFName();
  lblMemberID->Caption = Player->MemberID;
  const TPayment* first = Player->Payments().First();
  lblType->Caption = first ? PaymentTypeToText(first->PaymentType) : QString();
  lblAmount->Caption = first ? FormatCurrencyAmount(first->Amount) : QString();
  lblDate->Caption = first ? DateText(*first) : QString();
  lblTransactionID->Caption = first ? TransactionText(*first) : QString();
  lblAccount->Caption = first ? first->PayerID : QString();
  lblAccountName->Caption = first ? first->PayerName : QString();
}

void TqrPaymentDetails::SubDetailNeedData(bool& moreData) {
  moreData = Player && SubIndex < Player->Payments().Count();
  if (!moreData)
    return;
  const TPayment* payment = Player->Payments().Items(SubIndex++);
  lblSubType->Caption = PaymentTypeToText(payment->PaymentType);
  lblSubDate->Caption = DateText(*payment);
  lblSubTransactionID->Caption = TransactionText(*payment);
  lblSubAmount->Caption = FormatCurrencyAmount(payment->Amount);
}
