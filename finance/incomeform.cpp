#include "finance/incomeform.h"

#include "finance/qrincome.h"
#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/money/income.h"
#include "reports/engine/reportrunner.h"

void TIncomePropertiesForm::SetIncome(TIncome* income) {
  FIncome = income;
  edtName.Text = income->Name;
  edtAmount.SetAmount(income->Amount);
  Caption = LoadStr(income->IncomeType != 0 ? str::income::ExpenditureProperties : str::income::IncomeProperties);
}

TApplyResult TIncomePropertiesForm::Apply() {
  if (!FIncome)
    return TApplyResult::Success();
  FIncome->Name = edtName.Text;
  if (edtAmount.Text.trimmed().isEmpty())
    FIncome->Amount = Currency();
  // An unreadable amount leaves the line's amount as it was, without a word.
  Currency amount;
  if (ParseUserAmount(edtAmount.Text, amount))
    FIncome->Amount = amount;
  FIncome->Save();
  return TApplyResult::Success();
}

TIncomeForm::TIncomeForm(TTournament& tournament, IUserInterface& ui, IIncomePropertiesDialog& properties,
                         IReportRunner& runner)
    : FTournament(tournament), FUI(ui), FProperties(properties), FRunner(runner) {
  Fill(pgIncome);
  Fill(pgExpenditure);
}

TIncomes& TIncomeForm::Lines(int32_t page) const {
  return page == pgExpenditure ? FTournament.Expenses() : FTournament.Incomes();
}

void TIncomeForm::Fill(int32_t page) {
  TPageList& list = Pages[page];
  const TIncome* selected =
      list.Selected >= 0 && list.Selected < int32_t(list.Rows.size()) ? list.Rows[size_t(list.Selected)].Line : nullptr;
  list.Rows.clear();
  for (TIncome* line : Lines(page))
    list.Rows.push_back({line->Name, FormatCurrencyAmount(line->Amount), line});
  list.Total = FormatCurrencyAmount(Lines(page).Total());
  Select(page, selected);
}

void TIncomeForm::Select(int32_t page, const TIncome* line) {
  TPageList& list = Pages[page];
  list.Selected = -1;
  for (size_t i = 0; i < list.Rows.size(); ++i)
    if (line && list.Rows[i].Line == line)
      list.Selected = int32_t(i);
}

void TIncomeForm::Add(int32_t page) {
  TIncome* line = Lines(page).Add();
  line->IncomeType = page == pgExpenditure ? 1 : 0;
  if (!FProperties.ShowIncomeProperties(line)) {
    // Also a line that "Apply" saved goes again, from the file too.
    line->Delete();
    Fill(page);
    return;
  }
  line->Save();
  Fill(page);
  Select(page, line);
}

void TIncomeForm::Open(int32_t page, int32_t row) {
  TPageList& list = Pages[page];
  if (row < 0 || row >= int32_t(list.Rows.size()))
    return;
  TIncome* line = list.Rows[size_t(row)].Line;
  if (!FProperties.ShowIncomeProperties(line))
    return;
  Fill(page);
  Select(page, line);
}

void TIncomeForm::Delete(int32_t page) {
  TPageList& list = Pages[page];
  if (list.Selected < 0 || list.Selected >= int32_t(list.Rows.size()))
    return;
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::income::ConfirmDelete)))
    return;
  TIncome* line = list.Rows[size_t(list.Selected)].Line;
  list.Rows.erase(list.Rows.begin() + list.Selected);
  list.Selected = -1;
  line->Delete();
  Fill(page);
}

void TIncomeForm::Print() {
  TqrIncome report(FTournament);
  FRunner.Run(report);
}
