#include "foundation/xmlconvert.h"

#include "foundation/textcompare.h"

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

TXmlFormatSettings& XmlGlobalFormatSettings() {
  static TXmlFormatSettings settings = [] {
    TXmlFormatSettings s;
    QString point = QLocale::system().decimalPoint();
    if (point.size() == 1)
      s.DecimalSeparator = point[0];
    return s;
  }();
  return settings;
}

TXmlFormatSettings XmlFormatSettingsOfLocale(int localeId) {
  // Locales whose decimal separator is a comma (primary language ids); all others use ".".
  static const int commaLanguages[] = {0x05, 0x06, 0x07, 0x0A, 0x0B, 0x0C, 0x0E, 0x10, 0x13, 0x14,
                                       0x15, 0x16, 0x18, 0x19, 0x1A, 0x1B, 0x1D, 0x1F, 0x22, 0x24};
  TXmlFormatSettings s;
  int primary = localeId & 0x3FF;
  for (int l : commaLanguages)
    if (primary == l && localeId != 127)
      s.DecimalSeparator = u',';
  return s;
}

bool SameXmlName(QStringView a, QStringView b) {
  return SameTextAZ(a, b);
}

QStringView XmlTrim(QStringView text) {
  qsizetype b = 0, e = text.size();
  while (b < e && text[b].unicode() <= 32)
    ++b;
  while (e > b && text[e - 1].unicode() <= 32)
    --e;
  return text.sliced(b, e - b);
}

bool TryXmlStrToInt(QStringView text, int32_t& value) {
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
    negative = text[i++] == u'-';
  if (i >= text.size())
    return false;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9')
      return false;
    v = v * 10 + (c - u'0');
    if (v > 2147483648LL)
      return false;
  }
  if (negative)
    v = -v;
  if (v > INT32_MAX)
    return false;
  value = static_cast<int32_t>(v);
  return true;
}

bool TryXmlStrToFloat(QStringView text, const TXmlFormatSettings& settings, double& value) {
  // Checked by hand so the separator of the settings is the only one accepted, then
  // handed to strtod in the C form.
  std::string c;
  c.reserve(text.size());
  qsizetype i = 0;
  const qsizetype n = text.size();
  auto digits = [&] {
    qsizetype start = i;
    while (i < n && text[i] >= u'0' && text[i] <= u'9')
      c.push_back(static_cast<char>(text[i++].unicode()));
    return i - start;
  };
  if (i < n && (text[i] == u'-' || text[i] == u'+'))
    c.push_back(static_cast<char>(text[i++].unicode()));
  qsizetype mantissa = digits();
  if (i < n && text[i] == settings.DecimalSeparator) {
    ++i;
    c.push_back('.');
    mantissa += digits();
  }
  if (mantissa == 0)
    return false;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    c.push_back('e');
    ++i;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
      c.push_back(static_cast<char>(text[i++].unicode()));
    if (digits() == 0)
      return false;
  }
  if (i != n)
    return false;
  double v = std::strtod(c.c_str(), nullptr);
  if (!std::isfinite(v))
    return false;
  value = v;
  return true;
}

bool XmlStrIsTrue(QStringView text) {
  return SameXmlName(text, u"true");
}

QString XmlFloatToStr(double value, const TXmlFormatSettings& settings) {
  if (std::isnan(value))
    return QStringLiteral("NAN");
  if (std::isinf(value))
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (value == 0)
    return QStringLiteral("0");
  // 15 significant digits; the exponent is taken after rounding, so 999999999999999.9
  // becomes 1E15.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.14e", value);
  std::string s(buf);
  bool negative = s[0] == '-';
  if (negative)
    s.erase(0, 1);
  size_t ePos = s.find('e');
  int exponent = std::atoi(s.c_str() + ePos + 1);
  std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  QString out;
  if (negative)
    out += u'-';
  if (exponent >= -4 && exponent < 15) {
    if (exponent < 0) {
      out += u'0';
      out += settings.DecimalSeparator;
      out += QString(-exponent - 1, u'0');
      out += QString::fromLatin1(digits);
    } else {
      size_t intDigits = static_cast<size_t>(exponent) + 1;
      if (digits.size() <= intDigits) {
        out += QString::fromLatin1(digits);
        out += QString(static_cast<qsizetype>(intDigits - digits.size()), u'0');
      } else {
        out += QString::fromLatin1(digits.substr(0, intDigits));
        out += settings.DecimalSeparator;
        out += QString::fromLatin1(digits.substr(intDigits));
      }
    }
  } else {
    out += QChar(digits[0]);
    if (digits.size() > 1) {
      out += settings.DecimalSeparator;
      out += QString::fromLatin1(digits.substr(1));
    }
    out += u'E';
    out += QString::number(exponent);
  }
  return out;
}
