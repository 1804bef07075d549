#pragma once

#include <QString>

// Checks of the account data that go into a SEPA bank file, and the reduction of free text
// to the character set that every bank in the scheme accepts.

// Two upper-case letters, two check digits, then digits and upper-case letters, 15 to 34
// characters in all, whose modulo-97 check over the whole text is 1. The text is taken as
// it stands: blanks and lower case make it invalid.
bool IsValidIBAN(const QString& text);

// The remainder modulo 97 of the number a text of digits and upper-case letters spells,
// each letter counting as its two digits (A = 10 .. Z = 35); 0 for an empty text. Raises
// EConvertError ("TestModulo97(%s): invalid data") on any other character.
int TestModulo97(const QString& text);

// Each letter A to Z replaced by its two digits (A = 10 .. Z = 35); every other character
// is left out.
QString CountryLettersToDigits(const QString& text);

// The text, trimmed of blanks and control characters, has the form of a BIC: four letters
// of the bank, two of the country, two of the location, and optionally three of the branch.
bool IsValidBIC(const QString& text);

// A creditor identifier of the 19-character form "NL69ZZZ123456780000": two letters, two
// check digits, three characters of business code, twelve of the national id; the check
// digits must match the national id and the country.
bool IsValidCreditorID(const QString& text);

// Accents removed, then only A-Z, a-z, 0-9, the blank and ( ) + , - . / : ? kept; nothing
// stands in for a character left out.
QString SepaText(const QString& text);
