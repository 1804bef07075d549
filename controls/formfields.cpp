#include "controls/formfields.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>

void TSpinField::SetValue(int32_t value) {
  FValue = std::clamp(value, Min, std::max(Min, Max));
}

void TSpinField::SetRange(int32_t min, int32_t max) {
  Min = min;
  Max = max;
  SetValue(FValue);
}

int32_t TChoiceField::Add(const QString& text, int64_t code, int32_t icon) {
  Items.push_back({text, code, nullptr, icon});
  return Count() - 1;
}

int32_t TChoiceField::AddObject(const QString& text, const void* object, int32_t icon) {
  Items.push_back({text, 0, object, icon});
  return Count() - 1;
}

int32_t TChoiceField::IndexOfCode(int64_t code) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (Items[size_t(i)].Code == code)
      return i;
  return -1;
}

int32_t TChoiceField::IndexOfObject(const void* object) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (Items[size_t(i)].Object == object)
      return i;
  return -1;
}

bool TChoiceField::SelectCode(int64_t code) {
  ItemIndex = IndexOfCode(code);
  return ItemIndex >= 0;
}

bool TChoiceField::SelectObject(const void* object) {
  ItemIndex = IndexOfObject(object);
  return ItemIndex >= 0;
}

void TChoiceField::SortByText(int32_t keep) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  if (keep < Count())
    std::stable_sort(Items.begin() + keep, Items.end(), [&collator](const TChoiceItem& a, const TChoiceItem& b) {
      return collator.compare(a.Text, b.Text) < 0;
    });
  ItemIndex = -1;
}

// ---- amounts --------------------------------------------------------------------------------

bool ParseUserAmount(const QString& text, Currency& result) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty())
    return false;
  // The locale checks the notation (group separators only between groups of three); the
  // value itself is read exactly, not through a double.
  const QLocale locale;
  bool ok = false;
  const double approximate = locale.toDouble(trimmed, &ok);
  if (!ok || !std::isfinite(approximate))
    return false;
  QString plain;
  plain.reserve(trimmed.size());
  const QString group = locale.groupSeparator();
  const QString decimal = locale.decimalPoint();
  const QString minus = locale.negativeSign();
  const QString plus = locale.positiveSign();
  for (qsizetype i = 0; i < trimmed.size();) {
    const QStringView rest = QStringView(trimmed).mid(i);
    if (!group.isEmpty() && rest.startsWith(group)) {
      i += group.size();
    } else if (!decimal.isEmpty() && rest.startsWith(decimal)) {
      plain += QLatin1Char('.');
      i += decimal.size();
    } else if (!minus.isEmpty() && rest.startsWith(minus)) {
      plain += QLatin1Char('-');
      i += minus.size();
    } else if (!plus.isEmpty() && rest.startsWith(plus)) {
      i += plus.size();
    } else {
      plain += trimmed[i];
      ++i;
    }
  }
  return Currency::TryParse(plain, result);
}

void TMoneyField::SetAmount(Currency amount, int decimals) {
  QString fixed = amount.ToString(decimals);
  Text = fixed.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

std::optional<Currency> TMoneyField::Amount() const {
  Currency amount;
  const bool readable = ParseUserAmount(Text, amount);
  switch (Policy) {
    case TAmountPolicy::Refuse:
      if (!readable || amount < Currency())
        return std::nullopt;
      return amount;
    case TAmountPolicy::Absolute:
      if (!readable)
        return std::nullopt;
      return amount < Currency() ? -amount : amount;
    case TAmountPolicy::Lenient:
      return readable ? amount : Currency();
  }
  return std::nullopt;
}

TApplyResult TMoneyField::Check() const {
  if (Amount())
    return TApplyResult::Success();
  return TApplyResult::Failure(LoadStr(str::formkit::InvalidAmount), this);
}

// ---- times ----------------------------------------------------------------------------------

void TTimeField::SetTime(TDateTime value) {
  const double fraction = value - std::floor(value);
  if (fraction == 0) {
    Text = EmptyText();
    return;
  }
  int32_t minutes = int32_t(std::floor(fraction * 24 * 60 + 0.5));
  minutes = std::min(minutes, 24 * 60 - 1);
  Text = QStringLiteral("%1:%2")
             .arg(minutes / 60, 2, 10, QLatin1Char('0'))
             .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool TTimeField::IsEmpty() const {
  for (QChar c : Text)
    if (c != QLatin1Char(' ') && c != QLatin1Char(':') && c != QLatin1Char('_'))
      return false;
  return true;
}

std::optional<TDateTime> TTimeField::Time() const {
  if (IsEmpty())
    return TDateTime(0);
  const QStringList parts = Text.split(QLatin1Char(':'));
  if (parts.size() != 2)
    return std::nullopt;
  bool okHours = false, okMinutes = false;
  const int hours = parts[0].trimmed().toInt(&okHours);
  const int minutes = parts[1].trimmed().toInt(&okMinutes);
  if (!okHours || !okMinutes || hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
    return std::nullopt;
  return TDateTime((hours * 60 + minutes) / (24.0 * 60));
}

TApplyResult TTimeField::Check() const {
  if (Time())
    return TApplyResult::Success();
  return TApplyResult::Failure(LoadStr(str::formkit::InvalidTime), this);
}
