#include "finance/qrprizemoneyreceipt.h"

#include "finance/qrprizemoney.h"
#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "foundation/systeminfo.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/money/playerprizemoney.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/formatting.h"
#include "reports/engine/bandlabels.h"
#include "reports/engine/formcanvas.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/reportrunner.h"

namespace {
constexpr int kFormHeading = 45;

// The shared strokes of both layouts: heavy box outlines, light cells, labels and amounts.
class TPrizeFormStrokes {
 public:
  TPrizeFormStrokes(TFormCanvas& f, int width) : F(f), W(width) {}
  TFormCanvas& F;
  const int W;

  void Box(int top, int height) {
    F.Pen(8);
    F.Rect(0, top, W, top + height);
  }
  void Cell(int left, int top, int right, int bottom) {
    F.Pen(2);
    F.Rect(left, top, right, bottom);
  }
  void Heading(int top, const QString& text, int right = -1) {
    Cell(0, top, W, top + kFormHeading);
    F.Font(10, true);
    F.Draw(0, top, right < 0 ? W : right, top + kFormHeading, text, dtSingleLine | dtVCenter);
  }
  void Label(int left, int top, int right, int bottom, const QString& text) {
    Cell(left, top, right, bottom);
    F.Font(6);
    F.Draw(left, top, right, bottom, text, dtSingleLine);
  }
  void Text(int left, int top, int right, int bottom, const QString& text, int size, bool bold, int flags) {
    F.Font(size, bold);
    F.Draw(left, top, right, bottom, text, flags);
  }
  // An amount with its blank, right-aligned at `right`.
  void Amount(int right, int top, int bottom, const QString& text, int size = 8, bool bold = false) {
    Text(0, top, right, bottom, text, size, bold, dtSingleLine | dtRight);
  }
};

QString FormAmount(Currency amount) {
  const QString text = PrizeMoneyAmount(amount);
  return text.isEmpty() ? text : text + QLatin1Char(' ');
}

QString NameAndNation(const TPlayer& player) {
  QString name = QLatin1Char(' ') + player.LFName();
  if (player.Country)
    name += QStringLiteral(" (%1)").arg(player.Country->Code);
  return name;
}
}  // namespace

bool TQRPrizeMoney::FederationLayout() {
  return IsOneOf(Edition(), {edRERUD, edDEZURA, edMVJX, edRUREDI});
}

QString TQRPrizeMoney::SinglesRoundLabel(int32_t code) {
  static const char* labels[] = {"Winner", "Finalist", "Semifinal", "Quarterfinal", "R16", "R32", "R48"};
  return code >= 1 && code <= 7 ? QStringLiteral(" (%1)").arg(QString::fromLatin1(labels[code - 1])) : QString();
}

QString TQRPrizeMoney::DoublesRoundLabel(int32_t code) {
  static const char* labels[] = {"Winner", "Finalist", "Semifinal", "2nd", "1st"};
  return code >= 101 && code <= 105 ? QStringLiteral(" (%1)").arg(QString::fromLatin1(labels[code - 101]))
                                    : QString();
}

void TQRPrizeMoney::Print(TReport& report, int ofsX, int ofsY) {
  if (!Player)
    return;
  Player->CalculatePrizeMoney();
  PrintInOwnFont(report, ofsX, ofsY, [this](TReportCanvas& canvas, const TRect& r) {
    TFormCanvas f(canvas, r.Left, r.Top);
    if (FederationLayout())
      PrintQORForm(f);
    else
      PrintGeneralForm(f);
    canvas.PenWidth = 1;
    canvas.PenStyle = TPenStyle::Solid;
  });
}

void TQRPrizeMoney::PrintQORForm(TFormCanvas& f) const {
  const TPlayer& p = *Player;
  const TTournament* tournament = p.Tournament();
  const TTournamentInformation* information =
      tournament ? (p.Gender == 2 ? tournament->WomensInformation : tournament->MensInformation) : nullptr;
  const QString currency = information ? information->currency : QString();
  TPrizeFormStrokes s(f, Width);
  const int W = Width;
  const QString X = QStringLiteral(" X");
  // 1. Player data.
  int y = 0;
  const int playerHeight = ShowAddress ? 270 : 120;
  s.Box(y, playerHeight);
  s.Heading(y, QStringLiteral(" PLAYER DATA"));
  const auto value = [&](int left, int top, int right, int bottom, const QString& text) {
    s.Text(left, top, right, bottom, text, 10, true, dtSingleLine | dtBottom);
  };
  const auto centred = [&](int left, int top, int right, int bottom, const QString& text) {
    s.Text(left, top, right, bottom, text, 10, false, dtSingleLine | dtBottom | dtCenter);
  };
  const QString rate = QLatin1Char(' ') + PrizeMoneyAmount(p.ExchangeRate);
  if (ShowAddress) {
    s.Label(0, 45, W - 880, 120, QStringLiteral(" Name, Nationality"));
    value(0, 45, W - 880, 120, NameAndNation(p));
    s.Label(W - 880, 45, W - 440, 120, QStringLiteral(" National ID / Tax Number"));
    value(W - 880, 45, W - 440, 120, X);
    s.Label(W - 440, 45, W, 120, QStringLiteral(" Date of Birth (Day/Mth/Yr)"));
    value(W - 440, 45, W, 120, QLatin1Char(' ') + FormatDisplayDate(p.DateOfBirth));
    s.Label(0, 120, W - 440, 195, QStringLiteral(" Address"));
    value(0, 120, W - 440, 195, X);
    s.Label(W - 440, 120, W - 220, 195, QStringLiteral(" Currency Used"));
    centred(W - 440, 120, W - 220, 195, currency);
    s.Label(W - 220, 120, W, 195, QStringLiteral(" Off. Exch. rate"));
    centred(W - 220, 120, W, 195, rate);
    s.Label(0, 195, 220, 270, QStringLiteral(" Post code"));
    value(0, 195, 220, 270, X);
    s.Label(220, 195, W - 880, 270, QStringLiteral(" City"));
    value(220, 195, W - 880, 270, X);
    s.Label(W - 880, 195, W - 440, 270, QStringLiteral(" Country"));
    value(W - 880, 195, W - 440, 270, X);
    s.Label(W - 440, 195, W, 270, QStringLiteral(" Comment"));
    s.Text(W - 440, 215, W, 270, QLatin1Char(' ') + p.PrizeMoneyComment, 10, false, dtWordBreak);
  } else {
    s.Label(0, 45, W - 440, 120, QStringLiteral(" Name, Nationality"));
    value(0, 45, W - 440, 110, NameAndNation(p));
    s.Label(W - 440, 45, W - 220, 120, QStringLiteral(" Currency Used"));
    centred(W - 440, 45, W - 220, 110, currency);
    s.Label(W - 220, 45, W, 120, QStringLiteral(" Off. Exch. rate"));
    centred(W - 220, 45, W, 110, rate);
  }
  y += playerHeight + 30;
  // 2. Prize money earned.
  s.Box(y, 460);
  const auto columnHeads = [&](int top, int bottom) {
    s.Text(0, top, W - 440, bottom, currency + QLatin1Char(' '), 8, false, dtSingleLine | dtVCenter | dtRight);
    s.Text(0, top, W, bottom, QStringLiteral("Subtotal ") + currency + QLatin1Char(' '), 8, false,
           dtSingleLine | dtVCenter | dtRight);
  };
  s.Heading(y, QStringLiteral(" PRIZE MONEY EARNED"));
  columnHeads(y, y + kFormHeading);
  const auto line = [&](int top, int bottom, const QString& text) {
    s.Cell(0, y + top, W - 880, y + bottom);
    s.Text(0, y + top, W - 880, y + bottom, text, 8, false, dtSingleLine);
  };
  line(45, 85, QStringLiteral(" Singles") + SinglesRoundLabel(p.SinglesRound));
  s.Amount(W - 440, y + 45, y + 85, FormAmount(p.SinglesPrizeMoney));
  line(85, 125, QStringLiteral(" Doubles") + DoublesRoundLabel(p.DoublesRound));
  s.Amount(W - 440, y + 85, y + 125, FormAmount(p.DoublesPrizeMoney));
  line(125, 165, QStringLiteral(" Prize Money Total"));
  s.Amount(W - 440, y + 125, y + 165, FormAmount(p.TotalPrizeMoney), 8, true);
  line(165, 205, QStringLiteral(" Tax deduction"));
  s.Amount(W - 440, y + 165, y + 205, FormAmount(-p.TotalTax));
  f.Pen(2);
  f.Line(W - 660, y + 125, W - 440, y + 125);
  f.Line(W - 660, y + 165, W - 440, y + 165);
  f.Pen(8);
  f.Line(0, y + 205, W, y + 205);
  s.Cell(0, y + 205, W, y + 245);
  s.Text(0, y + 205, W, y + 245, QStringLiteral(" ENTRY FEE, FINES AND OTHER ITEMS"), 10, true, dtSingleLine | dtVCenter);
  columnHeads(y + 205, y + 245);
  line(245, 290, QStringLiteral(" Entry Fee (balance)"));
  s.Amount(W - 440, y + 245, y + 290, FormAmount(-p.QOREntryFee));
  s.Amount(W, y + 245, y + 290, FormAmount(p.TotalAfterTaxesAndFee), 8, true);
  line(290, 330, QStringLiteral(" Fines deductions (see Fines Receipt for details)"));
  s.Amount(W - 440, y + 290, y + 330, FormAmount(-p.PrizeMoneyDeduction));
  const auto described = [](const char* text, const QString& description) {
    return QString::fromLatin1(text) + (description.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(description));
  };
  line(330, 370, described(" Other items paid by player", p.OtherItemsPaidDescription));
  s.Amount(W - 440, y + 330, y + 370, FormAmount(-p.OtherItemsPaid));
  line(370, 410, described(" Other items collected by player", p.OtherItemsCollectedDescription));
  s.Amount(W - 440, y + 370, y + 410, FormAmount(p.OtherItemsCollected));
  s.Amount(W, y + 370, y + 410, FormAmount(-p.TotalDeductions), 8, true);
  s.Cell(0, y + 410, W, y + 455);
  const bool receives = p.PrizeMoneyGrandTotal >= Currency();
  s.Text(0, y + 410, W, y + 455, QStringLiteral(" GRAND TOTAL"), 10, true, dtSingleLine | dtVCenter);
  s.Text(0, y + 410, W - 440, y + 455,
         (receives ? QStringLiteral("Amount to receive by player, ") : QStringLiteral("Amount paid by player, ")) +
             currency + QLatin1Char(' '),
         10, true, dtSingleLine | dtVCenter | dtRight);
  s.Text(0, y + 410, W, y + 455, FormAmount(receives ? p.PrizeMoneyGrandTotal : -p.PrizeMoneyGrandTotal), 10, true,
         dtSingleLine | dtVCenter | dtRight);
  y += 460 + 30;
  // 3. Total amount and how it was paid.
  s.Box(y, 120);
  s.Text(0, y, W - 1540, y + kFormHeading, QStringLiteral(" TOTAL AMOUNT"), 10, true, dtSingleLine);
  s.Cell(W - 1540, y, W - 1100, y + kFormHeading);
  s.Text(W - 1540, y, W - 1100, y + kFormHeading, QStringLiteral(" PAYMENT METHOD"), 10, true, dtSingleLine);
  const std::pair<int, const char*> heads[] = {{W - 1100, " Date"}, {W - 880, " Cashier's signature"},
                                               {W - 440, " Player's signature"}};
  for (const auto& [left, text] : heads) {
    s.Cell(left, y, left + (left == W - 1100 ? 220 : 440), y + kFormHeading);
    s.Text(left, y, W, y + kFormHeading, QString::fromLatin1(text), 8, false, dtSingleLine);
  }
  s.Cell(0, y + 45, W - 1540, y + 120);
  const bool received = p.TotalPrizeMoneyPaid >= Currency();
  s.Text(0, y + 45, W - 1540, y + 70, received ? QStringLiteral(" Received by player") : QStringLiteral(" Paid by player"),
         6, false, dtSingleLine | dtCenter);
  const Currency shown = p.TotalPrizeMoneyPaid != Currency() ? p.TotalPrizeMoneyPaid : p.PrizeMoneyGrandTotal;
  s.Text(0, y + 70, W - 1540, y + 120,
         currency + QLatin1Char(' ') + FormAmount(shown < Currency() ? -shown : shown), 10, true,
         dtSingleLine | dtCenter | dtVCenter);
  s.Text(W - 1540, y + 45, W - 1100, y + 70, QStringLiteral("Circle as applicable"), 6, false, dtSingleLine | dtCenter);
  s.Text(W - 1540, y + 70, W - 1100, y + 120, QStringLiteral("ON-SITE      TRANSFER"), 10, true,
         dtSingleLine | dtCenter | dtVCenter);
  s.Cell(W - 1100, y + 45, W - 880, y + 120);
  s.Text(W - 1100, y + 45, W - 880, y + 120, FormatDateDisplay(Program().Clock->Now()), 10, false,
         dtSingleLine | dtCenter | dtVCenter);
  s.Cell(W - 880, y + 45, W - 440, y + 120);
  s.Cell(W - 440, y + 45, W, y + 120);
  s.Text(W - 440, y + 45, W, y + 120, X, 10, true, dtSingleLine | dtVCenter);
  y += 120 + 30;
  // 4. Bank transfer details.
  if (!ShowAddress)
    return;
  s.Box(y, 365);
  s.Heading(y, QStringLiteral(" BANK TRANSFER DETAILS"));
  const std::tuple<int, int, int, int, const char*> cells[] = {
      {0, 440, 45, 125, " PLAYER'S BANK NAME"},
      {440, W, 45, 125, " BANK ADDRESS, CITY, COUNTRY"},
      {0, 880, 125, 205, " BIC / SWIFT CODE"},
      {880, W, 125, 205, " IBAN Number (EU-transfers only)"},
      {0, 880, 205, 285, " Account Number (Outside EU-countries)"},
      {880, W, 205, 285, " Sort Code or Routing Number (if required)"},
      {0, 440, 285, 365, " Intermediate Bank Name (if required)"},
      {440, 1220, 285, 365, " Intermediate Bank: SWIFT CODE"},
      {1220, W, 285, 365, " Intermediate Bank: Routing Number"}};
  for (const auto& [left, right, top, bottom, text] : cells)
    s.Label(left, y + top, right, y + bottom, QString::fromLatin1(text));
}

void TQRPrizeMoney::PrintGeneralForm(TFormCanvas& f) const {
  const TPlayer& p = *Player;
  TPrizeFormStrokes s(f, Width);
  const int W = Width;
  int y = 0;
  const int playerHeight = ShowAddress ? 300 : 130;
  s.Box(y, playerHeight);
  s.Heading(y, QStringLiteral(" PLAYER DATA"));
  const auto cell = [&](int left, int top, int right, int bottom, const char* label, const QString& value) {
    s.Label(left, top, right, bottom, QString::fromLatin1(label));
    s.Text(left, top + 30, right, bottom, value, 12, true, dtSingleLine);
  };
  if (ShowAddress) {
    cell(0, 45, W - 880, 130, " Name, Nationality", NameAndNation(p));
    cell(W - 880, 45, W - 440, 130, " National ID / Tax Number", QLatin1Char(' ') + p.MemberID);
    cell(W - 440, 45, W, 130, " Date of Birth (D/M/Y)", QLatin1Char(' ') + FormatDisplayDate(p.DateOfBirth));
    cell(0, 130, W - 440, 215, " Address", QLatin1Char(' ') + p.Address);
    cell(0, 215, 220, 300, " Post code", QLatin1Char(' ') + p.PostalCode);
    cell(220, 215, W - 880, 300, " City", QLatin1Char(' ') + p.City);
    cell(W - 880, 215, W - 440, 300, " Country", QLatin1Char(' ') + (p.Country ? p.Country->Name : QString()));
    s.Label(W - 440, 215, W, 300, QStringLiteral(" Comment"));
    s.Text(W - 440, 245, W, 300, QLatin1Char(' ') + p.PrizeMoneyComment, 12, false, dtWordBreak);
  } else {
    cell(0, 45, W - 440, 130, " Name, Nationality", NameAndNation(p));
  }
  y += playerHeight + 50;
  s.Box(y, 460);
  s.Heading(y, QStringLiteral(" PRIZE MONEY EARNED"));
  // Records past the ninth run on over the grand total: nothing is cut.
  int i = 0;
  for (const TPlayerPrizeMoney* record : p.PlayerPrizeMoneys()) {
    const int top = y + 45 + 40 * i, bottom = y + 85 + 40 * i;
    s.Text(0, top, W - 880, bottom,
           QLatin1Char(' ') + (record->Event() ? record->Event()->Name : QString()) + QStringLiteral(" (") +
               record->PositionAsString() + QLatin1Char(')'),
           8, false, dtSingleLine);
    s.Amount(W, top, bottom, FormAmount(record->Amount));
    ++i;
  }
  const Currency total = p.PlayerPrizeMoneys().Total();
  s.Cell(0, y + 410, W, y + 455);
  s.Text(0, y + 410, W, y + 455, QStringLiteral(" GRAND TOTAL"), 10, true, dtSingleLine | dtVCenter);
  s.Text(0, y + 410, W - 440, y + 455, QStringLiteral("Amount to receive by player "), 10, true,
         dtSingleLine | dtVCenter | dtRight);
  s.Text(0, y + 410, W, y + 455, FormAmount(total < Currency() ? -total : total), 10, true,
         dtSingleLine | dtVCenter | dtRight);
  y += 460 + 50;
  s.Box(y, 125);
  s.Text(0, y, W - 1100, y + kFormHeading, QStringLiteral(" TOTAL AMOUNT"), 10, true, dtSingleLine);
  const std::pair<int, const char*> heads[] = {{W - 1100, " Date"}, {W - 880, " Cashier's signature"},
                                               {W - 440, " Player's signature"}};
  for (const auto& [left, text] : heads) {
    s.Cell(left, y, left + (left == W - 1100 ? 220 : 440), y + kFormHeading);
    s.Text(left, y, W, y + kFormHeading, QString::fromLatin1(text), 8, false, dtSingleLine);
  }
  s.Cell(0, y + 45, W - 1100, y + 125);
  s.Text(0, y + 45, W - 1100, y + 125, QStringLiteral(" Received by player"), 6, false, dtSingleLine | dtVCenter);
  s.Text(0, y + 45, W - 1100, y + 125, FormAmount(p.TotalPrizeMoneyPaid), 10, true, dtSingleLine | dtVCenter | dtRight);
  s.Cell(W - 1100, y + 45, W - 880, y + 125);
  s.Text(W - 1100, y + 45, W - 880, y + 125, FormatDateDisplay(Program().Clock->Now()), 10, false,
         dtSingleLine | dtCenter | dtVCenter);
  s.Cell(W - 880, y + 45, W - 440, y + 125);
  s.Cell(W - 440, y + 45, W, y + 125);
  s.Text(W - 440, y + 45, W, y + 125, QStringLiteral(" X"), 12, true, dtSingleLine | dtVCenter);
}

TqrPrizeMoneyReceipt::TqrPrizeMoneyReceipt() {
  PageHeaderBand1 = AddBand(TBandKind::PageHeader, 259);
  QRKorvelHeader1 = PageHeaderBand1->Add<TQRKorvelHeader>();
  QRKorvelHeader1->Name = QStringLiteral("QRKorvelHeader1");
  DetailBand1 = AddBand(TBandKind::Detail, 2453);
  QRPrizeMoney1 = DetailBand1->Add<TQRPrizeMoney>();
  QRPrizeMoney1->Name = QStringLiteral("QRPrizeMoney1");
  QRPrizeMoney1->Height = 1050;
  QRPrizeMoney1->ShowAddress = true;
  TBandLabelPlace copy{0, 1373, BandWidth(DetailBand1), TTextAlignment::Center, 10, true, 50};
  lblCopy = AddBandLabel(DetailBand1, "lblCopy", copy, LoadStr(str::prizemoneyreceipt::CopyNote));
  lblCopy->Font.Italic = true;
}

void TqrPrizeMoneyReceipt::ShowPlayerInHeader() {
  if (Player && !Player->Entries().IsEmpty())
    if (const TEntry* entry = Player->Entries().GetEntry(0))
      QRKorvelHeader1->QOREvent = entry->Event();
  QRKorvelHeader1->ReportTitle = LoadStr(str::prizemoneyreceipt::Title).toUpper();
}

void TqrPrizeMoneyReceipt::BeforePrint(bool&) {
  index = 0;
  QRKorvelHeader1->Width = BandWidth(PageHeaderBand1);
  QRPrizeMoney1->Width = BandWidth(DetailBand1);
  lblCopy->Width = BandWidth(DetailBand1);
  ReportTitle = GetApplicationTitle();
  // The header prints before the record is asked for.
  ShowPlayerInHeader();
}

void TqrPrizeMoneyReceipt::NeedData(bool& moreData) {
  moreData = index <= 0;
  if (!moreData)
    return;
  QRPrizeMoney1->Player = Player;
  ShowPlayerInHeader();
  ++index;
}

std::function<void(TPlayer* player, bool preview)> PrizeMoneyReceiptPrinter(IReportRunner& runner) {
  return [&runner](TPlayer* player, bool preview) {
    TqrPrizeMoneyReceipt report;
    report.Init(player);
    runner.Run(report, preview ? TReportRun::Preview : TReportRun::Print);
  };
}
