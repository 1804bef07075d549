#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>

// The number format that XML values are read and written with; only the decimal
// separator matters, grouping is never used.
struct TXmlFormatSettings {
  QChar DecimalSeparator = u'.';
};

// The program-wide number format (the user's locale), for readers given no settings.
TXmlFormatSettings& XmlGlobalFormatSettings();
// The settings of a Windows locale id; 127 (invariant) and 1033 (English, United States),
// the two the message classes use, both have ".".
TXmlFormatSettings XmlFormatSettingsOfLocale(int localeId);

// Element, attribute and predicate names compare ignoring the case of A to Z only.
bool SameXmlName(QStringView a, QStringView b);

// Removes every character of code 32 or less from both ends.
QStringView XmlTrim(QStringView text);

// Decimal 32-bit integer: optional sign and digits; false for anything else or overflow.
bool TryXmlStrToInt(QStringView text, int32_t& value);
// Optional sign, digits with the settings' decimal separator, optional exponent.
bool TryXmlStrToFloat(QStringView text, const TXmlFormatSettings& settings, double& value);
// "true" ignoring case is true, any other text false.
bool XmlStrIsTrue(QStringView text);

// 15 significant digits without trailing zeros; fixed notation for 1E-4 <= |x| < 1E15,
// otherwise "E" with a "-" only for negative exponents and no leading zeros.
QString XmlFloatToStr(double value, const TXmlFormatSettings& settings);
