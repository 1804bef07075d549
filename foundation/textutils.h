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

// The text cut to at most `size` UTF-16 units, ending at a whole character cluster: a
// letter keeps its combining accents, a flag both its letters, a joined emoji all its
// parts. Only a single cluster longer than `size` is cut inside, at a code point.
QString LeftWholeCharacters(const QString& text, qsizetype size);
