#include "finance/sepachecks.h"

#include "finance/banktext.h"
#include "foundation/exceptions.h"
#include "model/kernel/textcompare.h"

#include <QRegularExpression>

namespace {
bool IsUpperLetter(QChar c) {
  return c >= u'A' && c <= u'Z';
}

bool IsLetter(QChar c) {
  return IsUpperLetter(c) || (c >= u'a' && c <= u'z');
}

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

bool IsDigitsAndUpperLetters(const QString& text) {
  for (QChar c : text)
    if (!IsDigit(c) && !IsUpperLetter(c))
      return false;
  return true;
}

// TestModulo97 that answers -1 where the text holds a character it does not take.
int Modulo97OrInvalid(const QString& text) {
  try {
    return TestModulo97(text);
  } catch (const EConvertError&) {
    return -1;
  }
}
}  // namespace

int TestModulo97(const QString& text) {
  static const QString digits = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  int remainder = 0;
  for (QChar c : text) {
    int value = static_cast<int>(digits.indexOf(c));
    if (value < 0)
      throw EConvertError(QStringLiteral("TestModulo97(%1): invalid data").arg(text));
    if (value > 9) {
      remainder = remainder * 10 + value / 10;
      value %= 10;
    }
    remainder = (remainder * 10 + value) % 97;
  }
  return remainder;
}

QString CountryLettersToDigits(const QString& text) {
  QString result;
  for (QChar c : text)
    if (IsUpperLetter(c))
      result += QString::number(c.unicode() - u'A' + 10);
  return result;
}

bool IsValidIBAN(const QString& text) {
  if (text.size() < 15 || text.size() > 34)
    return false;
  if (!IsUpperLetter(text[0]) || !IsUpperLetter(text[1]) || !IsDigit(text[2]) || !IsDigit(text[3]))
    return false;
  if (!IsDigitsAndUpperLetters(text))
    return false;
  // The national part first, then the country as digits and the check digits.
  return Modulo97OrInvalid(text.mid(4) + CountryLettersToDigits(text.left(2)) + text.mid(2, 2)) == 1;
}

bool IsValidBIC(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^[A-Z]{6}[A-Z2-9][A-NP-Z0-9]([A-Z0-9]{3})?$"));
  return pattern.match(TrimControl(text)).hasMatch();
}

bool IsValidCreditorID(const QString& text) {
  const QString id = TrimControl(text);
  if (id.size() != 19 || !IsLetter(text[0]) || !IsLetter(text[1]) || !IsDigit(text[2]) || !IsDigit(text[3]))
    return false;
  // The check digits are computed as for an IBAN, over the national id alone: the business
  // code (characters 5 to 7) takes no part.
  const int remainder =
      Modulo97OrInvalid(id.mid(7) + CountryLettersToDigits(id.left(2).toUpper()) + QStringLiteral("00"));
  return remainder >= 0 && 98 - remainder == id.mid(2, 2).toInt();
}

QString SepaText(const QString& text) {
  return BankCharacters(text, u" ()+,-./:?");
}
