#include "finance/qorprizemoneyform.h"

#include "foundation/numeric.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/money/codeviolation.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"

#include <QLocale>

namespace {
namespace qpm = str::qorprizemoney;
constexpr int kQualifyingStageType = 2;

// Ten-thousandths rounded to cents, an exact half to the even cent.
Currency CentsOf(double tenThousandths) {
  return Currency::FromRaw(Round(tenThousandths / 100.0) * 100);
}

// An exact product of money and a rate, rounded to cents.
Currency ProductToCents(Currency amount, Currency rate) {
  const __int128 product = static_cast<__int128>(amount.Raw()) * rate.Raw();  // 1e-8 units
  const __int128 divisor = Currency::Scale * 100;
  __int128 quotient = product / divisor, remainder = product % divisor;
  if (remainder < 0) {
    remainder += divisor;
    --quotient;
  }
  if (remainder * 2 > divisor || (remainder * 2 == divisor && quotient % 2 != 0))
    ++quotient;
  return Currency::FromRaw(static_cast<int64_t>(quotient) * 100);
}

bool QualifyingStage(const TMatch* match) {
  return match->Draw() && match->Draw()->Stage() && match->Draw()->Stage()->StageType == kQualifyingStageType;
}

QString TwoDecimals(double value) {
  return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLocale().decimalPoint());
}
}  // namespace

TQORPrizeMoneyForm::TQORPrizeMoneyForm(TTournament& tournament, IUserInterface& ui, std::function<QString()> hostNation,
                                       TShowFlags showFlags, TPrintReceipt print)
    : FTournament(tournament),
      FUI(ui),
      FHostNation(std::move(hostNation)),
      FShowFlags(std::move(showFlags)),
      FPrint(std::move(print)) {
  lblSingles.Caption = QStringLiteral("Singles:");
  lblDoubles.Caption = QStringLiteral("Doubles:");
  btnPreview.Enabled = btnPrint.Enabled = bool(FPrint);
}

QString TQORPrizeMoneyForm::Money(Currency value) const {
  return value.ToString(2).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString TQORPrizeMoneyForm::Quotient(Currency value) const {
  // Without a rate the column stays empty: nothing to divide by.
  if (!FPlayer || FPlayer->ExchangeRate == Currency())
    return QString();
  return TwoDecimals(value.ToDouble() / FPlayer->ExchangeRate.ToDouble());
}

Currency TQORPrizeMoneyForm::InputAmount(int row) const {
  Currency amount;
  return ParseUserAmount(Cells[size_t(row)][colInput].trimmed(), amount) ? amount : Currency();
}

void TQORPrizeMoneyForm::FillRounds() {
  cbSinglesRound.Clear();
  const std::pair<const char*, int64_t> singles[] = {
      {"R48", 7},          {"R32", 6},        {"R16", 5},        {"Quarterfinal", 4}, {"Semifinal", 3},
      {"Finalist", 2},     {"Winner", 1},     {"Qual.R48/64", 1003}, {"Qual.R24/32", 1002}, {"Qual.Fin", 1001}};
  cbSinglesRound.Add(LoadStr(qpm::None), 0);
  for (const auto& [text, code] : singles)
    cbSinglesRound.Add(QString::fromLatin1(text), code);
  cbDoublesRound.Clear();
  cbDoublesRound.Add(LoadStr(qpm::None), 0);
  for (const auto& [text, code] : {std::pair{"1st", 105}, std::pair{"2nd", 104}, std::pair{"Semifinal", 103},
                                   std::pair{"Finalist", 102}, std::pair{"Winner", 101}})
    cbDoublesRound.Add(QString::fromLatin1(text), code);
}

void TQORPrizeMoneyForm::SetPlayer(TPlayer* player) {
  FPlayer = player;
  TPlayer& p = *player;
  FInformation = p.Gender == 2 ? FTournament.WomensInformation : FTournament.MensInformation;
  lblName.Text = p.LFName() + (p.Country ? QLatin1Char(' ') + p.Country->Code : QString());
  lblMemberID.Text = p.MemberID;
  FillRounds();
  const QString currency = FInformation ? FInformation->currency : QString();
  const bool euro = FInformation && FInformation->PrizeMoneyCurrency() == pmEUR;
  const QString prizeUnit = euro ? QStringLiteral("EUR") : QStringLiteral("USD");
  const std::array<std::pair<const char*, QString>, Rows> rows = {{{"", QString()},
                                                                   {"Singles", prizeUnit},
                                                                   {"Doubles", prizeUnit},
                                                                   {"Prize Money Total", QString()},
                                                                   {"Tax %", QStringLiteral("%")},
                                                                   {"Fixed Tax Amount", currency},
                                                                   {"Entry Fee", currency},
                                                                   {"Total After Taxes and Fees", QString()},
                                                                   {"Fines Deductions", QStringLiteral("USD")},
                                                                   {"Other Items Paid by Player", currency},
                                                                   {"Description", QString()},
                                                                   {"Other Items Collected by Player", currency},
                                                                   {"Description", QString()},
                                                                   {"Total Amount", QString()},
                                                                   {"Total Paid", currency},
                                                                   {"Comment", QString()}}};
  for (int row = 0; row < Rows; ++row) {
    Cells[size_t(row)].fill(QString());
    Cells[size_t(row)][colLabel] = QString::fromLatin1(rows[size_t(row)].first);
    Cells[size_t(row)][colUnit] = rows[size_t(row)].second;
  }
  Cells[0][colInput] = QStringLiteral("INPUT");
  Cells[0][colUSD] = QStringLiteral("USD");
  Cells[0][colLocal] = currency;
  // The names of the draws the player played in, singles and doubles apart.
  QStringList singlesNames, doublesNames;
  for (const TEntry* entry : p.Entries()) {
    if (entry->Matches().IsEmpty())
      continue;
    QStringList& names = entry->Event() && entry->Event()->IsDoubles() ? doublesNames : singlesNames;
    for (const TMatch* match : entry->Matches())
      if (!names.contains(match->ShortEventName()))
        names << match->ShortEventName();
  }
  lblSinglesDraws.Text = singlesNames.join(u'\n');
  lblDoublesDraws.Text = doublesNames.join(u'\n');
  cbSinglesRound.Enabled = lblSingles.Enabled = !singlesNames.isEmpty();
  cbDoublesRound.Enabled = lblDoubles.Enabled = !doublesNames.isEmpty();
  cbSinglesRound.SelectCode(p.SinglesRound);
  cbDoublesRound.SelectCode(p.DoublesRound);
  const std::pair<int, Currency> amounts[] = {{1, p.PrizeMoneySinglesInput}, {2, p.PrizeMoneyDoublesInput},
                                              {5, p.TaxAmount},             {6, p.QOREntryFee},
                                              {8, p.PrizeMoneyDeductionUSD}, {9, p.OtherItemsPaid},
                                              {11, p.OtherItemsCollected},   {14, p.TotalPrizeMoneyPaid}};
  for (const auto& [row, amount] : amounts)
    Cells[size_t(row)][colInput] = Money(amount);
  Cells[4][colInput] = TwoDecimals(p.TaxPercentage);
  Cells[10][colInput] = p.OtherItemsPaidDescription;
  Cells[12][colInput] = p.OtherItemsCollectedDescription;
  Cells[15][colInput] = p.PrizeMoneyComment;
  // The default tax: resident or not by the host nation, until anything was decided.
  const bool noRound = cbSinglesRound.SelectedCode(0) == 0 && cbDoublesRound.SelectedCode(0) == 0;
  if (p.TaxPercentage == 0 && noRound && p.TotalPrizeMoneyPaid == Currency() && p.Country && FInformation) {
    const QString host = FHostNation ? FHostNation() : QString();
    const bool resident = QString::compare(p.Country->Code, host, Qt::CaseInsensitive) == 0;
    Cells[4][colInput] = TwoDecimals(resident ? FInformation->ResidentTax : FInformation->NonResidentTax);
  }
  Recalculate();
}

void TQORPrizeMoneyForm::ReadRounds() {
  SinglesRound = int32_t(cbSinglesRound.SelectedCode(0));
  DoublesRound = int32_t(cbDoublesRound.SelectedCode(0));
}

void TQORPrizeMoneyForm::Recalculate() {
  if (!FPlayer)
    return;
  const Currency rate = FPlayer->ExchangeRate;
  FPrizeMoneySinglesUSD = InputAmount(1);
  FPrizeMoneyDoublesUSD = InputAmount(2);
  FTaxPercentage = QLocale().toDouble(Cells[4][colInput].trimmed());
  FTaxAmount = InputAmount(5);
  FQOREntryFee = InputAmount(6);
  FPrizeMoneyDeductionsUSD = InputAmount(8);
  FOtherItemsPaid = InputAmount(9);
  FOtherItemsCollected = InputAmount(11);
  const bool euro = FInformation && FInformation->PrizeMoneyCurrency() == pmEUR;
  FTotalPrizeMoneyUSD = FPrizeMoneySinglesUSD + FPrizeMoneyDoublesUSD;
  if (euro) {
    FSinglesPrizeMoney = FPrizeMoneySinglesUSD;
    FDoublesPrizeMoney = FPrizeMoneyDoublesUSD;
    FTotalPrizeMoney = FTotalPrizeMoneyUSD;
  } else {
    FSinglesPrizeMoney = MultiplyCurrency(FPrizeMoneySinglesUSD, rate);
    FDoublesPrizeMoney = MultiplyCurrency(FPrizeMoneyDoublesUSD, rate);
    FTotalPrizeMoney = MultiplyCurrency(FTotalPrizeMoneyUSD, rate);
  }
  FTaxPercentageAmount = CentsOf(FTaxPercentage * double(FTotalPrizeMoney.Raw()) / 100.0);
  FTotalTax = CentsOf(double((FTaxPercentageAmount + FTaxAmount).Raw()));
  FPrizeMoneyDeductions = ProductToCents(FPrizeMoneyDeductionsUSD, rate);
  FTotalAfterTaxesAndFee = FTotalPrizeMoney - FTaxPercentageAmount - FTaxAmount - FQOREntryFee;
  FTotalDeductions = FPrizeMoneyDeductions + FOtherItemsPaid - FOtherItemsCollected;
  FGrandTotal = FTotalAfterTaxesAndFee - FPrizeMoneyDeductions - FOtherItemsPaid + FOtherItemsCollected;
  const std::pair<int, Currency> local[] = {
      {1, FSinglesPrizeMoney},      {2, FDoublesPrizeMoney},     {3, FTotalPrizeMoney},
      {4, -FTaxPercentageAmount},   {5, -FTaxAmount},            {6, -FQOREntryFee},
      {7, FTotalAfterTaxesAndFee},  {8, -FPrizeMoneyDeductions}, {9, -FOtherItemsPaid},
      {11, FOtherItemsCollected},   {13, FGrandTotal}};
  for (const auto& [row, amount] : local) {
    Cells[size_t(row)][colLocal] = Money(amount);
    Cells[size_t(row)][colUSD] = row >= 3 ? Quotient(amount) : QString();
  }
  Cells[1][colUSD] = euro ? QString() : Money(FPrizeMoneySinglesUSD);
  Cells[2][colUSD] = euro ? QString() : Money(FPrizeMoneyDoublesUSD);
  FTotalPaid = InputAmount(14);
  Cells[14][colLocal] = Money(FTotalPaid);
}

void TQORPrizeMoneyForm::RoundChanged() {
  if (!FPlayer)
    return;
  FInformation = FPlayer->Gender == 2 ? FTournament.WomensInformation : FTournament.MensInformation;
  ReadRounds();
  const auto money = [this](int32_t code) {
    return FInformation ? Currency::FromDouble(FInformation->RoundMoney(code)) : Currency();
  };
  Cells[1][colInput] = Money(cbSinglesRound.HasSelection() ? money(SinglesRound) : Currency());
  Cells[2][colInput] = Money(cbDoublesRound.HasSelection()
                                 ? Currency::FromDouble(FInformation ? FInformation->RoundMoney(DoublesRound) / 2 : 0)
                                 : Currency());
  Recalculate();
}

int32_t TQORPrizeMoneyForm::QualifyingCode(int32_t planning, int32_t drawEndSize) {
  const int r = planning / 1000;
  const int64_t v = r >= 1 && r < 40 ? int64_t(1) << (r - 1) : 0;
  // The end size counted as a power of 2; none to compare with for an end size of 0.
  if (drawEndSize > 0) {
    int64_t u = 1;
    while (u < drawEndSize)
      u *= 2;
    if (v == 2 * u)
      return 1001;
  }
  switch (v) {
    case 16:
      return 1001;
    case 32:
      return 1002;
    case 64:
      return 1003;
    case 128:
      return 1004;
    case 256:
      return 1005;
    default:
      return 0;
  }
}

void TQORPrizeMoneyForm::AutoResult() {
  if (!FPlayer)
    return;
  for (TEntry* entry : FPlayer->Entries()) {
    if (entry->Matches().IsEmpty())
      continue;
    TMatchList matches;
    for (TMatch* match : entry->Matches())
      matches.Add(match);
    matches.SortEventRound();
    const TMatch* last = matches.Items(matches.Count() - 1);
    const TMatch* next = last->WinnerTo();
    const bool qualifying = QualifyingStage(last);
    const bool finished = (!qualifying && !next) || (next && next->Winner() > 0);
    if (!finished) {
      FUI.ShowMessage(TMessageKind::Information,
                      LoadStr(qpm::StillToPlay).arg(FPlayer->LFName(), entry->Event() ? entry->Event()->Name : QString()));
      continue;
    }
    const bool marked = next && next->ScoreStatus() != 0;
    if (entry->Event() && entry->Event()->IsDoubles()) {
      const int32_t code = qualifying ? 0 : last->Planning() / 1000 + 100;
      if (!cbDoublesRound.SelectCode(code))
        cbDoublesRound.ItemIndex = -1;
      DoublesMarked = marked;
    } else {
      const int32_t code = qualifying ? QualifyingCode(last->Planning(), last->Draw() ? last->Draw()->DrawEndSize : 0)
                                      : last->Planning() / 1000;
      if (!cbSinglesRound.SelectCode(code))
        cbSinglesRound.ItemIndex = -1;
      SinglesMarked = marked;
    }
    RoundChanged();
  }
}

void TQORPrizeMoneyForm::ApplyToPlayer() {
  if (!FPlayer)
    return;
  ReadRounds();
  Recalculate();
  TPlayer& p = *FPlayer;
  p.SinglesRound = SinglesRound;
  p.DoublesRound = DoublesRound;
  p.PrizeMoneySinglesInput = FPrizeMoneySinglesUSD;
  p.PrizeMoneyDoublesInput = FPrizeMoneyDoublesUSD;
  p.TaxPercentage = FTaxPercentage;
  p.TaxAmount = FTaxAmount;
  p.QOREntryFee = FQOREntryFee;
  p.OtherItemsPaid = FOtherItemsPaid;
  p.OtherItemsCollected = FOtherItemsCollected;
  p.OtherItemsPaidDescription = Cells[10][colInput];
  p.OtherItemsCollectedDescription = Cells[12][colInput];
  p.TotalPrizeMoneyPaid = FTotalPaid;
  p.PrizeMoneyComment = Cells[15][colInput];
  p.Save();
}

void TQORPrizeMoneyForm::FlagsAndFines() {
  if (!FPlayer)
    return;
  if (FShowFlags)
    FShowFlags(FPlayer);
  Cells[8][colInput] = Money(FPlayer->PrizeMoneyDeductionUSD);
  Recalculate();
}

void TQORPrizeMoneyForm::PrintReceipt(bool preview) {
  ApplyToPlayer();
  if (FPrint && FPlayer)
    FPrint(FPlayer, preview);
}

void TQORPrizeMoneyForm::SetEditText(int row, const QString& text) {
  if (!Selectable(row))
    return;
  Cells[size_t(row)][colInput] = text;
  Recalculate();
}

bool TQORPrizeMoneyForm::Selectable(int row) {
  return row == 1 || row == 2 || (row >= 4 && row <= 6) || (row >= 9 && row <= 15);
}

int TQORPrizeMoneyForm::NextSelectableRow(int from, int to) {
  const int step = to > from ? 1 : -1;
  int row = to;
  while (row >= 1 && row < Rows && !Selectable(row))
    row += step;
  return row >= 1 && row < Rows ? row : from;
}

bool TQORPrizeMoneyForm::FinesOutstanding() const {
  if (!FPlayer)
    return false;
  const TPlayer& p = *FPlayer;
  return p.CodeViolations().TotalFines() + p.TotalAmountDue - p.PaidInCash - p.PrizeMoneyDeductionUSD != Currency();
}
