#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <cstdint>

// Display of numbers, ratings and dates in the user's locale (QLocale()): decimal and
// thousands separators, short date format and short month names. Zero shows as an
// empty text throughout. Some routines read the organization, its profile or the edition.

enum TFloatFormat : uint8_t { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// A real in one of the floating-point formats:
//  - ffGeneral: `precision` significant digits without trailing zeros; scientific
//    notation (exponent of at least `digits` digits) when the value has more than
//    `precision` digits before the point or is below 0.0001;
//  - ffExponent: "d.ddd" with `precision` digits, "E", sign, at least `digits` digits;
//  - ffFixed, ffNumber: `digits` decimals (ffNumber with thousands separators); when the
//    value has more than `precision` digits before the point, the ffGeneral scientific
//    notation instead;
//  - ffCurrency: the locale's currency form with `digits` decimals.
// Precision counts from 1 to 15.
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// Empty for 0, else FloatToStrF.
QString FormatFloatOrEmpty(TFloatFormat format, int precision, int digits, double value);

QString FormatPoints(double points);        // 2 decimals (4 for organization 69), precision 8
QString FormatRanking(int32_t ranking);     // empty for 999999 and above (no ranking)
QString FormatDecimal1(double value);       // 1 decimal, precision 5
QString FormatZRP(double value);            // the profile's ZRP decimals, precision 4
QString FormatUTR(double value);            // 2 decimals, precision 4
QString FormatRating(double rating);        // organization 17 shows its letter codes
QString FormatDisplayDate(TDateTime date);  // "dd mmm yyyy" in the federation editions

// The value with at least as many digits as the decimal text of `reference` has
// characters; a negative value keeps its sign in front of the zeros.
QString FormatZeroPadded(int32_t value, int32_t reference);

// A rating typed by the user or read from a file: either decimal separator, and for
// organization 17 the letter codes ("G2" 11.2, "O1*" 12.0). 0 for text that is no rating.
double ParseRating(const QString& text);

// The strength order (1 strongest .. 34) of a rating of organization 17; 0 for others.
int LTARatingOrdinal(double rating);
