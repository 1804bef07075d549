#pragma once

#include <QString>
#include <initializer_list>

// The string table's messages carry "%s" and "%d" in the order their values follow; each
// placeholder takes the next value, as the original format routine did.
inline QString FillPlaceholders(QString text, std::initializer_list<QString> values) {
  qsizetype from = 0;
  for (const QString& value : values) {
    qsizetype at = from;
    while (at >= 0) {
      at = text.indexOf(QLatin1Char('%'), at);
      if (at < 0 || at + 1 >= text.size())
        return text;
      const QChar kind = text[at + 1];
      if (kind == QLatin1Char('s') || kind == QLatin1Char('d'))
        break;
      at += 1;
    }
    text.replace(at, 2, value);
    from = at + value.size();
  }
  return text;
}
