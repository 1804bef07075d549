#pragma once

#include <QString>

// The name formats players and officials share. "Trimmed" takes every code unit up to the
// blank off both ends; the first name counts as present untrimmed, the middle name trimmed.
// Which parts are trimmed differs per part and per format, and lists and forms show the
// difference, so the rules are kept exactly.
namespace personnames {

// Family name first: "Berg Anna M".
QString AsianName(const QString& last, const QString& first, const QString& middle);
// "Berg, Anna M"; the Asian form when `asian`.
QString LFName(bool asian, const QString& last, const QString& first, const QString& middle);
// "Anna M Berg"; the Asian form when `asian`.
QString FLName(bool asian, const QString& last, const QString& first, const QString& middle);

}  // namespace personnames
