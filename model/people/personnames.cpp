#include "model/people/personnames.h"

#include "model/kernel/textcompare.h"

namespace personnames {

QString AsianName(const QString& last, const QString& first, const QString& middle) {
  QString text = TrimControl(last);
  if (!first.isEmpty())
    text += QLatin1Char(' ') + first;
  const QString trimmedMiddle = TrimControl(middle);
  if (!trimmedMiddle.isEmpty())
    text += QLatin1Char(' ') + trimmedMiddle;
  return text;
}

QString LFName(bool asian, const QString& last, const QString& first, const QString& middle) {
  if (asian)
    return AsianName(last, first, middle);
  QString text = TrimControl(last);
  if (!first.isEmpty())
    text += QStringLiteral(", ") + first;
  const QString trimmedMiddle = TrimControl(middle);
  if (!trimmedMiddle.isEmpty())
    text += QLatin1Char(' ') + trimmedMiddle;
  return text;
}

QString FLName(bool asian, const QString& last, const QString& first, const QString& middle) {
  if (asian)
    return AsianName(last, first, middle);
  QString text = TrimControl(first);
  if (!first.isEmpty())
    text += QLatin1Char(' ');
  const QString trimmedMiddle = TrimControl(middle);
  if (!trimmedMiddle.isEmpty())
    text += trimmedMiddle + QLatin1Char(' ');
  return text + last;
}

}  // namespace personnames
