#include "foundation/phonenumbers.h"

QString NormalizePhoneNumber(const QString& number, const QString& countryCode) {
  QString text = number.trimmed();
  if (text.isEmpty())
    return {};
  if (text.startsWith(u'+')) {
    text = QStringLiteral("00") + text.mid(1);
    text.remove(QStringLiteral("(0"));
  }
  QString digits;
  for (QChar c : text)
    if (c >= u'0' && c <= u'9')
      digits += c;
  if (digits.size() > 1 && !digits.startsWith(QStringLiteral("00"))) {
    // Without a country code a national number has no international form; guessing one
    // would send messages to another country.
    if (countryCode.isEmpty())
      return {};
    if (digits.startsWith(u'0'))
      digits = QStringLiteral("00") + countryCode + digits.mid(1);
    else
      digits = QStringLiteral("00") + countryCode + digits;
  }
  if (digits.size() < 6)
    return {};
  return digits;
}
