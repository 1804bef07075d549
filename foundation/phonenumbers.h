#pragma once

#include <QString>

// A phone number as an international number of digits ("0031612345678"), or an empty text
// when it has fewer than 6 digits or cannot be made international. A national number gets
// "00" and countryCode (the options' country code, digits only) in front; with no country
// code only numbers that are already international are returned.
QString NormalizePhoneNumber(const QString& number, const QString& countryCode);
