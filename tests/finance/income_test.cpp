#include "finance/frmincome.h"
#include "finance/incomeform.h"
#include "finance/qrincome.h"
#include "model/money/income.h"
#include "moneyfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <deque>
#include <functional>

namespace {
// The line dialog as a script: each call edits the line through the dialog's form, then
// ends with OK or Cancel.
class TScriptedIncomeDialog final : public IIncomePropertiesDialog {
 public:
  struct TStep {
    std::function<void(TIncomePropertiesForm&)> Edit;
    bool Ok = true;
  };
  std::deque<TStep> Steps;
  bool ShowIncomeProperties(TIncome* income) override {
    EXPECT_FALSE(Steps.empty()) << "the line dialog was not expected";
    if (Steps.empty())
      return false;
    TStep step = Steps.front();
    Steps.pop_front();
    TIncomePropertiesForm form;
    form.SetIncome(income);
    if (step.Edit)
      step.Edit(form);
    return step.Ok;
  }
};

TIncome* Line(TIncomes& lines, const char* name, const char* amount, int32_t type) {
  TIncome* line = lines.Add();
  line->Name = QString::fromLatin1(name);
  line->Amount = Money(amount);
  line->IncomeType = type;
  return line;
}

class Income : public MoneyTest {
 protected:
  TScriptedIncomeDialog Dialog;
};
}  // namespace

// The window's totals and the statement's sections, totals and result, also when empty.
TEST_F(Income, StatementShowsSectionsTotalsAndTheResultBySign) {
  const struct {
    const char* Name;
    std::vector<const char*> Incomes, Expenses;
    const char *TotalIncome, *TotalExpenditure, *Result;
  } cases[] = {
      {"shortfall", {"100.00", "50.00"}, {"175.00"}, "150.00", "175.00", "-25.00"},
      {"empty", {}, {}, "0", "0", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    T.Incomes().Clear();
    T.Expenses().Clear();
    Runner.Runs.clear();
    for (const char* amount : c.Incomes)
      Line(T.Incomes(), "Sponsor", amount, 0);
    for (const char* amount : c.Expenses)
      Line(T.Expenses(), "Balls", amount, 1);
    TIncomeForm form(T, UI, Dialog, Runner);
    EXPECT_EQ(form.Pages[0].Total, Amount(c.TotalIncome));
    EXPECT_EQ(form.Pages[1].Total, Amount(c.TotalExpenditure));
    EXPECT_EQ(form.Pages[0].Rows.size(), c.Incomes.size());
    form.Print();
    ASSERT_EQ(Runner.Runs.size(), 1u);
    ASSERT_EQ(Runner.Runs[0].Pages, 1);
    const QStringList texts = PageTexts(Runner.Runs[0].List.Pages[0]);
    EXPECT_TRUE(texts.contains(QStringLiteral("Income:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Expenditure:")));
    EXPECT_EQ(texts.count(QStringLiteral("Sponsor")), qsizetype(c.Incomes.size()));
    const QString text = PdfText();
    EXPECT_TRUE(text.contains(QStringLiteral("Income and Expenditure")));
    EXPECT_TRUE(text.contains(QStringLiteral("Total Income:"))) << Std(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Total Expenditure:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Total INCOME over EXPENDITURE:")));
    // The result is the last amount on the page, after the summary's caption.
    const qsizetype summary = texts.indexOf(QStringLiteral("Total INCOME over EXPENDITURE:"));
    ASSERT_GE(summary, 0);
    EXPECT_EQ(texts.value(summary + 1), Amount(c.Result));
    EXPECT_EQ(texts.value(texts.indexOf(QStringLiteral("Total Income:")) + 1), Amount(c.TotalIncome));
  }
}

// Add keeps the line on OK and selects it; any other end deletes it, also after Apply.
TEST_F(Income, AddKeepsTheLineOnOkAndDeletesItOtherwise) {
  TIncomeForm form(T, UI, Dialog, Runner);
  Dialog.Steps.push_back({[](TIncomePropertiesForm& f) {
                            f.edtName.Text = QStringLiteral("Raffle");
                            f.edtAmount.Text = QStringLiteral("1,234.50");
                            EXPECT_TRUE(f.Apply());
                          },
                          false});
  form.Add(TIncomeForm::pgExpenditure);
  EXPECT_EQ(T.Expenses().Count(), 0) << "applied, then cancelled: gone";
  EXPECT_TRUE(form.Pages[1].Rows.empty());
  Dialog.Steps.push_back({[](TIncomePropertiesForm& f) {
                            f.edtName.Text = QStringLiteral("Raffle");
                            f.edtAmount.Text = QStringLiteral("1,234.50");
                            f.Apply();
                          },
                          true});
  form.Add(TIncomeForm::pgExpenditure);
  ASSERT_EQ(T.Expenses().Count(), 1);
  EXPECT_EQ(T.Expenses()[0]->IncomeType, 1);
  EXPECT_EQ(T.Expenses()[0]->Amount, Money("1234.50"));
  EXPECT_EQ(form.Pages[1].Selected, 0);
  EXPECT_EQ(form.Pages[1].Total, Amount("1234.50"));
  EXPECT_TRUE(Dialog.Steps.empty());
}

// Delete asks first and does nothing without a selection.
TEST_F(Income, DeleteAsksAndNeedsASelection) {
  Line(T.Incomes(), "Entry fees", "10", 0);
  Line(T.Incomes(), "Bar", "20", 0);
  TIncomeForm form(T, UI, Dialog, Runner);
  form.Delete(0);
  EXPECT_TRUE(UI.Questions.isEmpty()) << "no selection, no question";
  form.Pages[0].Selected = 1;
  UI.ExpectYesNo(QStringLiteral("delete this line"), false);
  form.Delete(0);
  EXPECT_EQ(T.Incomes().Count(), 2);
  UI.ExpectYesNo(QStringLiteral("delete this line"), true);
  form.Delete(0);
  ASSERT_EQ(T.Incomes().Count(), 1);
  EXPECT_EQ(T.Incomes()[0]->Name, QStringLiteral("Entry fees"));
  EXPECT_EQ(form.Pages[0].Total, Amount("10"));
}

// What the amount field stores: the typed amount, 0 for nothing, the old amount for a text
// that is no number in the user's format.
TEST_F(Income, AmountFieldKeepsTheOldAmountForUnreadableText) {
  const struct {
    const char* Typed;
    const char* Stored;
  } cases[] = {{"12.50", "12.50"}, {"", "0"},        {"  ", "0"},
               {"12,50", "40"},    {"abc", "40"},    {"-3.25", "-3.25"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    TIncome* line = Line(T.Incomes(), "Bar", "40", 0);
    TIncomePropertiesForm form;
    form.SetIncome(line);
    EXPECT_EQ(form.Caption, QStringLiteral("Income Properties"));
    EXPECT_EQ(form.edtAmount.Text, QStringLiteral("40.00"));
    form.edtAmount.Text = QString::fromLatin1(c.Typed);
    EXPECT_TRUE(form.Apply());
    EXPECT_EQ(line->Amount, Money(c.Stored));
  }
  TIncomePropertiesForm expense;
  expense.SetIncome(Line(T.Expenses(), "Balls", "1", 1));
  EXPECT_EQ(expense.Caption, QStringLiteral("Expenditure Properties"));
}

// The window binds both pages: lists, totals, a double-click that opens the line.
TEST_F(Income, WindowShowsBothPagesOffscreen) {
  Line(T.Incomes(), "Sponsor", "100", 0);
  Line(T.Expenses(), "Balls", "30", 1);
  TfrmIncome window(T, Runner, UI);
  window.SetPropertiesDialog(&Dialog);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Income and Expenditure"));
  ASSERT_EQ(window.List(0)->topLevelItemCount(), 1);
  EXPECT_EQ(window.List(0)->topLevelItem(0)->text(1), Amount("100"));
  EXPECT_EQ(window.List(1)->topLevelItem(0)->text(0), QStringLiteral("Balls"));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblTotalExpenditure"))->text(), Amount("30"));
  Dialog.Steps.push_back({[](TIncomePropertiesForm& f) {
                            f.edtAmount.Text = QStringLiteral("45");
                            f.Apply();
                          },
                          true});
  emit window.List(1)->itemDoubleClicked(window.List(1)->topLevelItem(0), 0);
  EXPECT_EQ(window.List(1)->topLevelItem(0)->text(1), Amount("45"));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblTotalExpenditure"))->text(), Amount("45"));
  window.findChild<QPushButton*>(QStringLiteral("Button5"))->click();
  EXPECT_EQ(Runner.Runs.size(), 1u);
  if (const QString review = qEnvironmentVariable("JX_REVIEW_DIR"); !review.isEmpty())
    window.grab().save(review + QStringLiteral("/income-window.png"));
  Runner.KeepForReview(QStringLiteral("income"));
}

// The line dialog binds name and amount; Apply stores and stays, Cancel stores nothing more.
TEST_F(Income, PropertiesDialogOffscreen) {
  TIncome* line = Line(T.Expenses(), "Balls", "30", 1);
  TfrmIncomeProperties dialog(UI);
  dialog.SetIncome(line);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Expenditure Properties"));
  auto* amount = dialog.findChild<QLineEdit*>(QStringLiteral("edtAmount"));
  EXPECT_EQ(amount->text(), QStringLiteral("30.00"));
  amount->setText(QStringLiteral("42.5"));
  emit amount->textEdited(amount->text());
  dialog.findChild<QPushButton*>(QStringLiteral("btnApply"))->click();
  EXPECT_EQ(line->Amount, Money("42.50"));
  EXPECT_TRUE(dialog.isVisible());
  dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
