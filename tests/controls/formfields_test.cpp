#include "controls/formfields.h"
#include "controls/formbinder.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace {

struct TAmountCase {
  const char* Name;
  QLocale Locale;
  const char* Text;
  TAmountPolicy Policy;
  std::optional<int64_t> Cents;  // none: refused
};

class MoneyField : public testing::TestWithParam<TAmountCase> {};

TEST_P(MoneyField, ReadsTheUsersNumberFormatByPolicy) {
  const TAmountCase& c = GetParam();
  TScopedLocale locale(c.Locale);
  TMoneyField field(c.Policy);
  field.Text = QString::fromUtf8(c.Text);
  const std::optional<Currency> amount = field.Amount();
  ASSERT_EQ(amount.has_value(), c.Cents.has_value());
  if (amount) {
    EXPECT_EQ(amount->Raw(), *c.Cents * 100);
  }
  const TApplyResult check = field.Check();
  EXPECT_EQ(bool(check), c.Cents.has_value());
  if (!check) {
    EXPECT_EQ(check.Message, QStringLiteral("Invalid amount entered"));
    EXPECT_EQ(check.Field, &field);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Policies, MoneyField,
    testing::Values(
        TAmountCase{"Plain", EnglishUS(), "12.50", TAmountPolicy::Refuse, 1250},
        TAmountCase{"Grouped", EnglishUS(), " 1,234.05 ", TAmountPolicy::Refuse, 123405},
        TAmountCase{"GermanGrouped", GermanGermany(), "1.234,05", TAmountPolicy::Refuse, 123405},
        TAmountCase{"GermanDotIsNoDecimal", GermanGermany(), "12.5", TAmountPolicy::Refuse, std::nullopt},
        TAmountCase{"NegativeRefused", EnglishUS(), "-3", TAmountPolicy::Refuse, std::nullopt},
        TAmountCase{"GarbageRefused", EnglishUS(), "ten", TAmountPolicy::Refuse, std::nullopt},
        TAmountCase{"EmptyRefused", EnglishUS(), "", TAmountPolicy::Refuse, std::nullopt},
        TAmountCase{"Absolute", EnglishUS(), "-3.25", TAmountPolicy::Absolute, 325},
        TAmountCase{"AbsoluteGarbage", EnglishUS(), "x", TAmountPolicy::Absolute, std::nullopt},
        TAmountCase{"LenientGarbage", EnglishUS(), "x", TAmountPolicy::Lenient, 0},
        TAmountCase{"LenientNegative", EnglishUS(), "-3", TAmountPolicy::Lenient, -300},
        TAmountCase{"FiveDecimalsRoundHalfEven", EnglishUS(), "0.00005", TAmountPolicy::Refuse, 0}),
    [](const testing::TestParamInfo<TAmountCase>& info) { return std::string(info.param.Name); });

TEST(MoneyFieldShow, UsesTheLocalesDecimalSeparator) {
  TScopedLocale german(GermanGermany());
  TMoneyField field;
  field.SetAmount(Currency::Parse(QStringLiteral("1234.5")));
  EXPECT_EQ(field.Text, QStringLiteral("1234,50"));
}

TEST(TimeField, ReadsHoursAndMinutes) {
  struct TCase {
    const char* Text;
    std::optional<int32_t> Minutes;
  };
  for (const TCase& c : {TCase{"  :  ", 0}, TCase{"", 0}, TCase{"09:30", 570}, TCase{" 9:05", 545},
                         TCase{"24:00", std::nullopt}, TCase{"12:60", std::nullopt},
                         TCase{"ab:cd", std::nullopt}, TCase{"1230", std::nullopt}}) {
    TTimeField field;
    field.Text = QString::fromLatin1(c.Text);
    const std::optional<TDateTime> time = field.Time();
    ASSERT_EQ(time.has_value(), c.Minutes.has_value()) << c.Text;
    if (time) {
      EXPECT_NEAR(*time * 24 * 60, *c.Minutes, 1e-6) << c.Text;
    }
    EXPECT_EQ(field.Check().Message, time ? QString() : QStringLiteral("Invalid time entered")) << c.Text;
  }
  TTimeField field;
  field.SetTime(45800.0 + 570.0 / (24 * 60));
  EXPECT_EQ(field.Text, QStringLiteral("09:30"));
  field.SetTime(45800.0);
  EXPECT_TRUE(field.IsEmpty());
}

TEST(ChoiceField, SelectsByCodeOrObjectAndNothingOtherwise) {
  int a = 0, b = 0;
  TChoiceField field;
  field.Add(QStringLiteral("zero"), 0);
  field.AddObject(QStringLiteral("a"), &a, 3);
  EXPECT_TRUE(field.SelectObject(&a));
  EXPECT_EQ(field.SelectedObject<int>(), &a);
  EXPECT_EQ(field.Selected()->Icon, 3);
  EXPECT_FALSE(field.SelectObject(&b));
  EXPECT_FALSE(field.HasSelection());
  EXPECT_EQ(field.SelectedCode(-1), -1);
  EXPECT_TRUE(field.SelectCode(0));
  EXPECT_EQ(field.SelectedText(), QStringLiteral("zero"));
}

// A form of two fields, one of them on the second page.
struct TSmallForm {
  TTextField Name;
  TChoiceField Kind;
  TCheckField Paid;
  TSpinField Count{0, 10, 2};
  int32_t Changes = 0;
  TApplyResult Apply() const {
    if (Name.Text.trimmed().isEmpty())
      return TApplyResult::Failure(QStringLiteral("Enter a name"), &Name);
    return TApplyResult::Success();
  }
};

TEST(FormBinder, CopiesStateBothWaysAndShowsAFailure) {
  TScriptedUserInterface ui;
  QTabWidget pages;
  auto* first = new QWidget;
  auto* second = new QWidget;
  pages.addTab(first, QStringLiteral("One"));
  pages.addTab(second, QStringLiteral("Two"));
  auto* kind = new QComboBox(first);
  auto* paid = new QCheckBox(first);
  auto* count = new QSpinBox(first);
  auto* name = new QLineEdit(second);
  TSmallForm form;
  form.Kind.Add(QStringLiteral("Cash"), 1);
  form.Kind.Add(QStringLiteral("Bank"), 4);
  form.Kind.SelectCode(4);
  TFormBinder bind(ui, &pages);
  bind.Bind(form.Name, name);
  bind.Bind(form.Kind, kind);
  bind.Bind(form.Paid, paid);
  bind.Bind(form.Count, count);
  bind.OnChange(kind, [&] {
    ++form.Changes;
    form.Paid.Enabled = form.Kind.SelectedCode() == 4;
    form.Count.SetValue(form.Count.Value() + 1);
  });
  bind.Refresh();
  EXPECT_EQ(kind->currentText(), QStringLiteral("Bank"));
  EXPECT_EQ(count->value(), 2);
  kind->setCurrentIndex(0);
  EXPECT_EQ(form.Changes, 1);
  EXPECT_EQ(form.Kind.SelectedCode(), 1);
  EXPECT_FALSE(paid->isEnabled()) << "the handler's state reached the widgets";
  EXPECT_EQ(count->value(), 3);
  pages.show();
  EXPECT_FALSE(bind.Apply(form.Apply()));
  EXPECT_EQ(pages.currentIndex(), 1);
  EXPECT_EQ(ui.Messages, QStringList{"Error: Enter a name"});
  name->setText(QStringLiteral("Kim"));
  emit name->textEdited(name->text());
  EXPECT_EQ(form.Name.Text, QStringLiteral("Kim"));
  EXPECT_TRUE(bind.Apply(form.Apply()));

  // A failure in an information box, and one whose message was shown already.
  ui.Messages.clear();
  EXPECT_FALSE(bind.Apply(TApplyResult::Failure(QStringLiteral("Pick one"), &form.Kind, -1, TMessageKind::Information)));
  EXPECT_EQ(pages.currentIndex(), 0);
  EXPECT_FALSE(bind.Apply(TApplyResult::Failure(QString(), &form.Name)));
  EXPECT_EQ(ui.Messages, QStringList{"Information: Pick one"});
}

}  // namespace
