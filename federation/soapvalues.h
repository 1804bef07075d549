#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <cstdint>

// A date-time of the federation service as it travels: the date and time of day as written,
// and whether the text named no zone, UTC ("Z") or an offset. The zone is kept, not applied:
// a reply's local times must read back as the same wall-clock values, and a time sent as UTC
// must leave as UTC. Milliseconds are kept; further fraction digits are dropped on reading.
struct TSoapDateTime {
  enum class TZone : uint8_t { None, Utc, Offset };

  QDate Date;         // invalid means the service's least date, 0001-01-01
  int32_t MSecs = 0;  // since midnight, 0 .. 86399999
  TZone Zone = TZone::None;
  int32_t OffsetMinutes = 0;  // east of UTC, only with TZone::Offset

  // The wall-clock value of a day number, with the zone to write it with.
  static TSoapDateTime FromDateTime(TDateTime value, TZone zone = TZone::None, int32_t offsetMinutes = 0);
  static TSoapDateTime Utc(TDateTime value) { return FromDateTime(value, TZone::Utc); }

  // The wall-clock value as written, whatever the zone.
  TDateTime AsDateTime() const;
  // The value moved to UTC by its offset; a value without zone is taken as it stands.
  TDateTime AsUtc() const;

  // "yyyy-MM-ddThh:mm:ss", then ".fff" without trailing zeros when there are milliseconds,
  // then "Z" or "+hh:mm"/"-hh:mm".
  QString ToXml() const;
  // The lexical form of the XML Schema type, years 0001 to 9999, offsets up to 14 hours;
  // blanks around the text are allowed. False for anything else.
  static bool TryParse(QStringView text, TSoapDateTime& result);

  bool operator==(const TSoapDateTime& other) const;
};

// A decimal of the federation service, kept as its exact text: amounts and points must not
// pass through binary floating point on their way between the service and the tournament.
class TSoapDecimal {
 public:
  TSoapDecimal() = default;
  static TSoapDecimal FromCurrency(Currency value);  // shortest text: 12.5, -3, 0.0001
  static TSoapDecimal FromDouble(double value);      // shortest text that reads back the same
  // Optional sign, digits, optional point and digits, at least one digit, no exponent;
  // blanks around the text are allowed and dropped. False for anything else.
  static bool TryParse(QStringView text, TSoapDecimal& result);

  const QString& Text() const { return FText; }
  double AsDouble() const;
  // Decimals past the fourth round half to even; raises EConvertError out of range.
  Currency AsCurrency() const;

  bool operator==(const TSoapDecimal& other) const { return FText == other.FText; }

 private:
  QString FText = QStringLiteral("0");
};
