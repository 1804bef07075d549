#pragma once

#include <QString>
#include <QStringView>

// The largest rank, points or rating an imported list may give: the ranks are whole numbers of
// 32 bits, and no list of points or ratings comes near.
inline constexpr double MaxRankingValue = 2147483647;

// A rank (`whole`), points or a rating as an imported list writes it. Blank text is no value
// (0). Otherwise the text must be a plain decimal number from 0 to MaxRankingValue: digits with
// one optional "." or "," and decimals (a rank none), blanks around it; no sign, exponent,
// group separators, "NaN" or "INF". False for anything else, so that a damaged value is
// refused instead of being stored as 0 over the value a player has.
bool ReadRankingValue(QStringView text, bool whole, double& value);
// The same for a number a workbook cell holds.
bool CheckRankingNumber(double number, bool whole);

// The refusal's words for a value ReadRankingValue refused: `what` (such as "rank") "text"
// is no (whole) number from 0 to 2147483647.
QString RankingValueRefusal(const QString& what, const QString& text, bool whole);
