#pragma once

#include "foundation/datetime.h"

#include <QString>

// -1, 0 or 1 as a is earlier than, equal to (to the millisecond) or later than b, where a
// moment at hour 0 and minute 0 counts as 23:59:59 of its day: a date without a time
// stands for the whole day.
int CompareDateTimeEndOfDay(TDateTime a, TDateTime b);
// The key that comparison orders by: milliseconds from the epoch of the calendar.
int64_t EndOfDayKey(TDateTime value);

// The federation's code of a draw classification number ("M", "Q", "PP5-8", ...);
// empty for 0, 106 and numbers above 107.
QString GetQorClassificationCode(int classification);

// The image-list position of an event status icon; -1 for an unknown status.
int GetEventStatusImageIndex(int eventStatus);

// A new random GUID as 36 upper-case characters without braces.
QString NewGuidString();

// The language number reported to the online platform and the updater.
int GetLanguageID();

// True on Windows Vista or later; false on every other system.
bool IsWindowsVistaOrLater();
