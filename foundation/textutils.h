#pragma once

#include <QString>

// "o'NEIL-smith" becomes "O'Neil-Smith": a character after a letter goes to lower case,
// every other character to upper case.
QString CapitalizeWords(const QString& text);

// The text without accents: decomposed, non-spacing marks dropped, composed again.
// Characters without a decomposition (ß, ø) stay as they are.
QString RemoveDiacritics(const QString& text);

// Compares without accents, the ASCII letters without case, otherwise by code unit:
// negative, 0 or positive.
int CompareTextIgnoreAccents(const QString& a, const QString& b);

// The text without " ' * / : ; < = > ? \ and |; every other character stays.
QString RemoveInvalidFileNameChars(const QString& text);

// A number typed with either decimal separator ("1,5" or "1.5"); 0 for anything that is
// no number.
double StrToFloatAnySeparator(const QString& text);

// The decimal text, or an empty text for 0.
QString IntToStrOrEmpty(int value);

// The first `size` UTF-16 units of the text, one fewer where the cut would fall inside a
// surrogate pair: a text cut to a column's size never ends in half a character.
QString LeftWholeCharacters(const QString& text, qsizetype size);
