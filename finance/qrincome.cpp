#include "finance/qrincome.h"

#include "finance/incomeform.h"
#include "foundation/displayformat.h"
#include "model/kernel/tournament.h"
#include "model/money/income.h"
#include "reports/engine/bandlabels.h"

namespace {
constexpr int kIncomeRowHeight = 50;
constexpr int kIncomeAmountWidth = 400;

QString SectionName(int32_t section) {
  return LoadStr(section == 0 ? str::income::Income : str::income::Expenditure);
}
}  // namespace

TqrIncome::TqrIncome(const TTournament& tournament) : TReportUnit(false), FTournament(tournament) {
  DetailBand1 = AddBand(TBandKind::Detail, kIncomeRowHeight);
  const int width = BandWidth(DetailBand1);
  TBandLabelPlace name{0, 0, width - kIncomeAmountWidth - 20};
  name.FontSize = 10;
  lblName = AddBandLabel(DetailBand1, "lblName", name);
  TBandLabelPlace caption = EndingAt(width - kIncomeAmountWidth - 20, width - kIncomeAmountWidth - 20);
  caption.FontSize = 10;
  caption.Bold = true;
  lblTotalCaption = AddBandLabel(DetailBand1, "lblTotalCaption", caption);
  TBandLabelPlace amount = EndingAt(width, kIncomeAmountWidth);
  amount.FontSize = 10;
  lblAmount = AddBandLabel(DetailBand1, "lblAmount", amount);
}

void TqrIncome::BeforePrint(bool&) {
  FSection = 0;
  FLine = 0;
  FNext = TRowKind::Head;
  IncomeList = &FTournament.Incomes();
  StartRun(LoadStr(str::income::Caption));
}

void TqrIncome::NeedData(bool& moreData) {
  moreData = FNext != TRowKind::Done;
  if (moreData)
    ShowRow(FNext);
}

void TqrIncome::ShowRow(TRowKind kind) {
  lblName->Caption.clear();
  lblTotalCaption->Caption.clear();
  lblAmount->Caption.clear();
  lblName->Font.Bold = lblAmount->Font.Bold = kind != TRowKind::Line;
  switch (kind) {
    case TRowKind::Head:
      lblName->Caption = SectionName(FSection) + QLatin1Char(':');
      FLine = 0;
      FNext = IncomeList->IsEmpty() ? TRowKind::Foot : TRowKind::Line;
      break;
    case TRowKind::Line: {
      const TIncome* line = IncomeList->Items(FLine++);
      lblName->Caption = line->Name;
      lblAmount->Caption = FormatCurrencyAmount(line->Amount);
      if (FLine >= IncomeList->Count())
        FNext = TRowKind::Foot;
      break;
    }
    case TRowKind::Foot:
      lblTotalCaption->Caption =
          QStringLiteral("%1 %2:").arg(LoadStr(str::income::Total), SectionName(FSection));
      lblAmount->Caption = FormatCurrencyAmount(IncomeList->Total());
      if (FSection == 0) {
        FSection = 1;
        IncomeList = &FTournament.Expenses();
        FNext = TRowKind::Head;
      } else {
        FNext = TRowKind::Summary;
      }
      break;
    case TRowKind::Summary:
      lblTotalCaption->Caption = QStringLiteral("Total INCOME over EXPENDITURE:");
      lblAmount->Caption = FormatCurrencyAmount(FTournament.Incomes().Total() - FTournament.Expenses().Total());
      FNext = TRowKind::Done;
      break;
    case TRowKind::Done:
      break;
  }
}
