#include "foundation/rankingvalue.h"

#include "foundation/stringtable.h"

#include <cmath>

namespace str::rankingvalue {
inline constexpr TStringEntry NotWhole{0, "%1 \"%2\" is no whole number from 0 to 2147483647"};
inline constexpr TStringEntry NotNumber{0, "%1 \"%2\" is no number from 0 to 2147483647"};
}  // namespace str::rankingvalue

bool CheckRankingNumber(double number, bool whole) {
  if (!std::isfinite(number) || number < 0 || number > MaxRankingValue)
    return false;
  return !whole || std::floor(number) == number;
}

bool ReadRankingValue(QStringView text, bool whole, double& value) {
  value = 0;
  const QStringView trimmed = text.trimmed();
  if (trimmed.isEmpty())
    return true;
  qsizetype digits = 0;
  bool separator = false;
  QString plain;
  plain.reserve(trimmed.size());
  for (QChar c : trimmed) {
    if (c.unicode() >= u'0' && c.unicode() <= u'9') {
      ++digits;
      plain += c;
    } else if ((c == u'.' || c == u',') && !separator && !whole) {
      separator = true;
      plain += u'.';
    } else {
      return false;
    }
  }
  // A separator alone, or at either end, is no number as a list writes one.
  if (digits == 0 || plain.front() == u'.' || plain.back() == u'.')
    return false;
  bool ok = false;
  const double number = plain.toDouble(&ok);
  if (!ok || !CheckRankingNumber(number, whole))
    return false;
  value = number;
  return true;
}

QString RankingValueRefusal(const QString& what, const QString& text, bool whole) {
  return LoadStr(whole ? str::rankingvalue::NotWhole : str::rankingvalue::NotNumber).arg(what, text);
}
