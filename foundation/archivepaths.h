#pragma once

#include <QString>

// Path texts of archive members, whose separator is the backslash whatever the platform.
QString AddTrailingBackslash(const QString& APath);
QString RemoveLeadingBackslash(const QString& APath);
// Keeps the backslash of texts shorter than 3 characters and one after a colon (C:\);
// 256 characters or more raise ERangeError.
QString RemoveTrailingBackslash(const QString& APath);
QString PadRight(const QString& AText, int AWidth);
QString PadLeft(const QString& AText, int AWidth);

// Both separators count when a name is split, so a "/" in a disk name is no file-name part.
int LastPathSeparator(const QString& AName);
