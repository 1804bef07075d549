#pragma once

#include <QString>

// Text rules shared by the look-ups and sorts of the participant lists: trimming removes
// leading and trailing characters at or below the blank (controls included, nothing
// else), and comparisons fold only the ASCII letters, every other code unit counting as
// it stands.

QString TrimBlanks(const QString& text);
bool IsBlankText(const QString& text);  // empty after TrimBlanks

// Negative, 0 or positive; a text that is a prefix of the other comes first.
int CompareTextAscii(const QString& a, const QString& b);
bool SameTextAscii(const QString& a, const QString& b);
