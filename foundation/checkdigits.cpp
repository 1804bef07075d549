#include "foundation/checkdigits.h"

#include "foundation/programcontext.h"

namespace {
bool AllDigits(const QString& text) {
  for (QChar c : text)
    if (c < u'0' || c > u'9')
      return false;
  return true;
}

// The digits weighted 1, 2, 3, ... from the rightmost; the text holds digits only.
int WeightedSum(const QString& digits) {
  int sum = 0;
  int weight = 1;
  for (qsizetype i = digits.size() - 1; i >= 0; --i, ++weight)
    sum += (digits[i].unicode() - u'0') * weight;
  return sum;
}

int DigitSum(int value) {
  while (value >= 10) {
    int sum = 0;
    for (; value > 0; value /= 10)
      sum += value % 10;
    value = sum;
  }
  return value;
}

// A sign would let "-1234567" pass as eight characters, so only plain digits count.
bool IsValidEightDigitNumber(const QString& memberId) {
  bool ok = false;
  const qlonglong value = memberId.toLongLong(&ok);
  if (!ok || value < 0)
    return false;
  const QString normal = QString::number(value);
  return normal.size() == 8 && WeightedSum(normal) % 11 == 0;
}

bool IsValidLtaNumber(const QString& memberId) {
  bool ok = false;
  const qlonglong value = memberId.toLongLong(&ok);
  if (!ok || value == 0 || QString::number(value).size() != 9 || memberId.size() < 9)
    return false;
  auto digitAt = [&](int i) { return memberId[i].isDigit() ? memberId[i].unicode() - u'0' : 0; };
  const int check = digitAt(8);
  int sum = 0;
  for (int pos = 1; pos <= 8; ++pos) {
    const int digit = digitAt(pos - 1);
    sum += pos % 2 == 0 ? DigitSum(digit * 7) : digit;
  }
  return DigitSum(sum) == check;
}
}  // namespace

bool IsValidMemberID(const QString& memberId) {
  switch (Program().Organization) {
    case 1:
    case 104:
    case 21:
      return IsValidEightDigitNumber(memberId);
    case 17:
      return IsValidLtaNumber(memberId);
    case 31:
      return memberId.size() == 11 &&
             (memberId.startsWith(QStringLiteral("61")) || memberId.startsWith(QStringLiteral("66")));
    case 65:
      return memberId.size() == 8 && AllDigits(memberId);
    default:
      return true;
  }
}

bool IsValidDutchBankAccount(const QString& account) {
  const QString digits = account.trimmed();
  if (!AllDigits(digits))
    return false;
  const qsizetype n = digits.size();
  if (n >= 1 && n <= 7)
    return true;
  // Longer numbers are checked on their own digits, never through a 32-bit value
  // that would turn overlong numbers into 0 and let them pass.
  return (n == 9 || n == 10) && WeightedSum(digits) % 11 == 0;
}
