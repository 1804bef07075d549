#pragma once

#include <QString>
#include <QStringView>

// Texts as the bank files carry them and as their refusals name them.

// The text reduced to what every bank file takes: accents removed, then only the letters
// A-Z and a-z, the digits and the characters of `punctuation` kept; nothing stands in for
// a character left out, so control characters, line breaks and every other character go.
QString BankCharacters(const QString& text, QStringView punctuation);

// How a refusal names the party of a transaction: its name as given, on one line, or
// "(zonder naam)" when nothing of it is left.
QString BankPartyName(const QString& name);
