#include "finance/banktext.h"

#include "finance/bankfilerefused.h"
#include "foundation/textutils.h"

QString BankCharacters(const QString& text, QStringView punctuation) {
  const QString plain = RemoveDiacritics(text);
  QString kept;
  kept.reserve(plain.size());
  for (QChar c : plain) {
    const char16_t u = c.unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
        punctuation.contains(c))
      kept += c;
  }
  return kept;
}

QString BankPartyName(const QString& name) {
  QString line;
  for (QChar c : name)
    line += c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(u' ') : c;
  line = line.simplified();
  return line.isEmpty() ? LoadStr(str::bankfile::NoName) : line;
}
