#include "finance/qrfinesreceipt.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/systeminfo.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/formatting.h"
#include "reports/engine/formcanvas.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/reportrunner.h"

#include <QLocale>

namespace {
// Measures in tenths of a millimetre.
constexpr int kGap = 50, kBar = 45, kRow = 45, kColumn = 220;
constexpr int kHeavy = 8, kLight = 2;
constexpr int kNotesHeight = 700;

const QString kMembershipStart = QStringLiteral(
    "Thank you \u2013 you have now paid the annual KXAD Membership Fee.\n\nPlease visit %1 to login to the KXAD "
    "Online Service.\n\nThis Service provides you with the most up-to-date tournament and calendar information, as "
    "well as important Circuit Announcements and your personal Code of Conduct record. ");
const QString kMembershipSchedule = QStringLiteral(
    "The Service can also help you manage your tennis schedule via the online entry and withdrawal facility.");

const TTournamentInformation* InformationOf(const TPlayer& player) {
  const TTournament* t = player.Tournament();
  if (!t)
    return nullptr;
  return player.Gender == 2 ? t->WomensInformation : t->MensInformation;
}

// Draws the boxes of a receipt, amounts in two columns at the right.
class TReceiptDrawing {
 public:
  TReceiptDrawing(TFormCanvas& f, int width, const TPlayer& player) : F(f), W(width) {
    const TTournamentInformation* information = InformationOf(player);
    Rate = information ? Currency::FromDouble(information->ExchangeRate) : Currency();
    CurrencyCode = information ? information->currency : QString();
  }
  TFormCanvas& F;
  const int W;
  Currency Rate;
  QString CurrencyCode;

  static QString Amount(Currency amount, bool always) {
    if (amount == Currency() && !always)
      return QString();
    return amount.ToString(2).replace(QLatin1Char('.'), QLocale().decimalPoint()) + QLatin1Char(' ');
  }
  // The player: name and nationality, KXAD, date of birth. Returns the box's bottom.
  int PlayerBox(int top, const TPlayer& player) {
    const int bottom = top + 130;
    F.Pen(kHeavy);
    F.Rect(0, top, W, bottom);
    F.Pen(kLight);
    F.Rect(0, top, W, top + kBar);
    F.Font(10, true);
    F.Draw(0, top, W, top + kBar, QStringLiteral(" PLAYER"), dtSingleLine | dtVCenter);
    // The name takes two thirds of the width left of the date of birth, the KXAD the rest.
    const int dob = W - 2 * kColumn, kxad = dob * 2 / 3;
    QString name = QLatin1Char(' ') + player.LFName();
    if (player.Country)
      name += QStringLiteral(" (%1)").arg(player.Country->Code);
    const std::tuple<int, int, const char*, QString> cells[] = {
        {0, kxad, " Name, Nationality", name},
        {kxad, dob, " KXAD", QLatin1Char(' ') + player.MemberID},
        {dob, W, " Date of Birth (Day/Mth/Yr)", QLatin1Char(' ') + FormatDisplayDate(player.DateOfBirth)}};
    for (const auto& [left, right, caption, value] : cells) {
      F.Rect(left, top + kBar, right, bottom);
      F.Font(6);
      F.Draw(left, top + kBar, right, bottom, QString::fromLatin1(caption), dtSingleLine);
      F.Font(12, true);
      F.Draw(left, top + kBar + 30, right, bottom, value, dtSingleLine);
    }
    return bottom;
  }
  // The frame of an amounts box of `rows` rows; returns the top of its first row.
  int AmountsBox(int top, int rows, const QString& title, int barPen, bool titleCentred) {
    const int bottom = top + kBar + rows * kRow;
    F.Pen(kHeavy);
    F.Rect(0, top, W, bottom);
    F.Pen(barPen);
    F.Rect(0, top, W, top + kBar);
    F.Pen(kLight);
    F.Line(W - 2 * kColumn, top + kBar, W - 2 * kColumn, bottom);
    F.Line(W - kColumn, top + kBar, W - kColumn, bottom);
    F.Font(10, true);
    F.Draw(0, top, W - 2 * kColumn, top + kBar, title, dtSingleLine | (titleCentred ? dtVCenter : 0));
    F.Font(10);
    F.Draw(W - 2 * kColumn, top, W - kColumn, top + kBar, QStringLiteral("USD "), dtSingleLine | dtVCenter | dtRight);
    F.Draw(W - kColumn, top, W, top + kBar, CurrencyCode + QLatin1Char(' '), dtSingleLine | dtVCenter | dtRight);
    return top + kBar;
  }
  // One row: its label (bold and right-aligned for a total), the amounts, the line under it.
  void Row(int y, const QString& label, Currency usd, bool total, bool always = false, bool line = true,
           int labelSize = 10) {
    F.Font(labelSize, total);
    F.Draw(0, y, W - 2 * kColumn, y + kRow, label, dtSingleLine | (total ? dtRight : 0));
    F.Font(10);
    F.Draw(W - 2 * kColumn, y, W - kColumn, y + kRow, Amount(usd, always), dtSingleLine | dtRight);
    F.Draw(W - kColumn, y, W, y + kRow, Amount(MultiplyCurrency(usd, Rate), always), dtSingleLine | dtRight);
    if (line) {
      F.Pen(kLight);
      F.Line(0, y + kRow, W, y + kRow);
    }
  }
  // Three 44 mm columns of caption and value at the right end; returns the box's bottom.
  int SignatureBox(int top, const std::array<const char*, 3>& captions, int emptyColumn) {
    const int bottom = top + 125;
    F.Pen(kHeavy);
    F.Rect(0, top, W, bottom);
    F.Pen(kLight);
    F.Rect(0, top, W, top + kBar);
    for (int i = 0; i < 3; ++i) {
      const int left = W - (3 - i) * 2 * kColumn, right = left + 2 * kColumn;
      F.Pen(kLight);
      F.Rect(left, top, right, top + kBar);
      F.Rect(left, top + kBar, right, bottom);
      F.Font(8);
      F.Draw(left, top, right, top + kBar, QString::fromLatin1(captions[size_t(i)]), dtSingleLine);
      if (i == 0) {
        F.Draw(left, top + kBar, right, bottom, FormatDateDisplay(Program().Clock->Now()),
               dtSingleLine | dtCenter | dtVCenter);
      } else if (i != emptyColumn) {
        F.Font(12, true);
        F.Draw(left, top + kBar, right, bottom, QStringLiteral(" X"), dtSingleLine | dtVCenter);
      }
    }
    return bottom;
  }
};
}  // namespace

TQRFeesForm::TQRFeesForm(TKind kind) : Kind(kind) {}

int TQRFeesForm::DrawnHeight() const {
  if (Kind == TKind::Fees)
    return 1475;
  return Player && Player->QORRefundPaid != Currency() ? 2020 : 1835;
}

QString TQRFeesForm::NotesText() const {
  if (!Player)
    return QString();
  const TPlayer& p = *Player;
  QString text;
  const bool membership = Kind == TKind::Fines ? true : (Edition() == edRERUD || Edition() == edDEZURA);
  if (p.KXADFee > Currency() && p.PaidInCash >= p.KXADFee && membership)
    text += kMembershipStart.arg(KXADPage) + (Kind == TKind::Fines ? kMembershipSchedule : QString()) +
            QStringLiteral("\n\n\n");
  if (p.PaymentIssued == 2) {
    const TTournamentInformation* information = InformationOf(p);
    text += LoadStr(str::finesreceipt::Replaces).arg(information ? information->TournamentID : QString());
  }
  return text;
}

void TQRFeesForm::Print(TReport& report, int ofsX, int ofsY) {
  if (!Player)
    return;
  Player->CalculatePrizeMoney();
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& canvas, const TRect& r) {
    TFormCanvas f(canvas, r.Left, r.Top);
    Draw(f);
    canvas.PenWidth = 1;
    canvas.PenStyle = TPenStyle::Solid;
  });
}

void TQRFeesForm::Draw(TFormCanvas& f) const {
  const TPlayer& p = *Player;
  TReceiptDrawing d(f, Width, p);
  int y = d.PlayerBox(0, p) + kGap;
  if (Kind == TKind::Fines) {
    const TTournamentInformation* information = InformationOf(p);
    int row = d.AmountsBox(y, 6, QStringLiteral(" FINES AMOUNTS OWED TO QOR"), kLight, true);
    const Currency owed = p.HistoricFines + p.CurrentYearFines + p.OnSiteFinesUSD - p.QORRefundUSD;
    d.Row(row, QStringLiteral(" "), Currency(), false);
    d.Row(row += kRow, QStringLiteral(" Historic Fines"), p.HistoricFines, false);
    d.Row(row += kRow, QStringLiteral(" Current Year Fines"), p.CurrentYearFines, false);
    d.Row(row += kRow,
          QStringLiteral(" On-site Fines issued at ") + (information ? information->TournamentID : QString()),
          p.OnSiteFinesUSD, false);
    d.Row(row += kRow, QStringLiteral(" Refund Issued by QOR"), p.QORRefundUSD, false);
    d.Row(row += kRow, QStringLiteral(" Total Fines owed "), owed, true);
    y = row + kRow + kGap;
    row = d.AmountsBox(y, 4, QStringLiteral(" FINES PAID BY PLAYER"), kHeavy, false);
    const Currency paid = p.PaidInCash + p.PrizeMoneyDeductionUSD;
    d.Row(row,
          QStringLiteral(" Amounts owed will de deducted/reduced by QOR in order: Historic Fines, Current Year Fines, "
                         "On-site Fines"),
          Currency(), false, false, true, 6);
    d.Row(row += kRow, QStringLiteral(" Paid in Cash"), p.PaidInCash, false);
    d.Row(row += kRow, QStringLiteral(" Deducted from Prize Money"), p.PrizeMoneyDeductionUSD, false);
    d.Row(row += kRow, QStringLiteral(" Total Fines Paid "), paid, true);
    y = row + kRow + kGap;
    if (p.QORRefundPaid != Currency()) {
      row = d.AmountsBox(y, 2, QStringLiteral(" REFUND PAID TO PLAYER "), kHeavy, false);
      d.Row(row, QStringLiteral(" Paid In Cash "), p.QORRefundPaid, false, true);
      d.Row(row += kRow, QStringLiteral(" Total Paid To Player"), p.QORRefundPaid, true);
      y = row + kRow + kGap;
    }
    row = d.AmountsBox(y, 1, QStringLiteral(" BALANCE DUE"), kHeavy, false);
    const Currency balance = owed - paid + p.QORRefundPaid;
    const bool toPlayer = balance < Currency();
    d.Row(row, toPlayer ? QStringLiteral(" Total Balance Due to Player") : QStringLiteral(" Total Balance Due to QOR"),
          toPlayer ? -balance : balance, true, true, false);
    y = row + kRow + kGap;
    y = d.SignatureBox(y, {" Date", " Player's signature", " Supervisor's signature"}, -1) + kGap;
  } else {
    int row = d.AmountsBox(y, 1, QStringLiteral(" AMOUNTS OWED TO QOR"), kLight, true);
    d.Row(row, QStringLiteral(" KXAD Fee"), p.KXADFee, false);
    y = row + kRow + kGap;
    row = d.AmountsBox(y, 1, QStringLiteral(" FEES COLLECTED"), kHeavy, false);
    d.Row(row, QStringLiteral(" Paid in Cash"), p.PaidInCash, false);
    y = row + kRow + kGap;
    row = d.AmountsBox(y, 1, QStringLiteral(" BALANCE DUE"), kHeavy, false);
    // The sign stays and the label does not change.
    d.Row(row, QStringLiteral(" Total Balance Due "), p.KXADFee - p.PaidInCash, true, true, false);
    y = row + kRow + kGap;
    y = d.SignatureBox(y, {" Date", " Print Name", " Signature"}, 1) + kGap;
  }
  const QString notes = NotesText();
  if (!notes.isEmpty()) {
    f.Font(8);
    f.Draw(0, y, Width, y + kNotesHeight, notes, dtWordBreak);
  }
}

TqrFeesReceiptReport::TqrFeesReceiptReport(TQRFeesForm::TKind kind) {
  PageHeaderBand1 = AddBand(TBandKind::PageHeader, 259);
  QRKorvelHeader1 = PageHeaderBand1->Add<TQRKorvelHeader>();
  QRKorvelHeader1->Name = QStringLiteral("QRKorvelHeader1");
  DetailBand1 = AddBand(TBandKind::Detail, 2453);
  if (kind == TQRFeesForm::TKind::Fines)
    Form = DetailBand1->Add<TQRFinesReceipt>();
  else
    Form = DetailBand1->Add<TQRFeesReceiptJuniors>();
  Form->Name = kind == TQRFeesForm::TKind::Fines ? QStringLiteral("QRFinesReceipt1") : QStringLiteral("QRFeesReceiptJuniors1");
  Form->Height = 2013;
}

void TqrFeesReceiptReport::BeforePrint(bool&) {
  index = 0;
  QRKorvelHeader1->Width = BandWidth(PageHeaderBand1);
  Form->Width = BandWidth(DetailBand1);
  ReportTitle = GetApplicationTitle();
  // The page header prints before the first record is asked for: its event and title are set
  // here already.
  ShowRecordInHeader();
}

void TqrFeesReceiptReport::ShowRecordInHeader() {
  if (Player && !Player->Entries().IsEmpty())
    if (const TEntry* entry = Player->Entries().GetEntry(0))
      QRKorvelHeader1->QOREvent = entry->Event();
  QRKorvelHeader1->ReportTitle =
      LoadStr(Form->Kind == TQRFeesForm::TKind::Fines ? str::finesreceipt::FinesTitle : str::finesreceipt::FeesTitle)
          .toUpper();
}

void TqrFeesReceiptReport::NeedData(bool& moreData) {
  moreData = index == 0 && Player;
  if (!moreData)
    return;
  Form->Player = Player;
  ShowRecordInHeader();
  ++index;
}

TPlayerFlagsForm::TPrintReceipt FeesReceiptPrinter(TFlagsKind kind, IReportRunner& runner, QString kxadPage) {
  return [kind, &runner, kxadPage](TPlayer* player, bool preview) {
    TqrFeesReceiptReport report(kind == TFlagsKind::Professional ? TQRFeesForm::TKind::Fines
                                                                 : TQRFeesForm::TKind::Fees);
    report.Form->KXADPage = kxadPage;
    report.Init(player);
    runner.Run(report, preview ? TReportRun::Preview : TReportRun::Print);
  };
}
