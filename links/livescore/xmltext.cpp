#include "links/livescore/xmltext.h"

#include "foundation/xmlescape.h"

namespace livescore::xmltext {

QString CData(const QString& text) {
  QString body = XmlReplaceIllegalChars(text);
  body.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"));
  return QStringLiteral("<![CDATA[") + body + QStringLiteral("]]>");
}

QString Escaped(const QString& text) {
  return XmlEscape(text);
}

QString Element(const QString& name, const QString& content) {
  return u'<' + name + u'>' + content + QStringLiteral("</") + name + u'>';
}

QString CDataElement(const QString& name, const QString& text) {
  return Element(name, CData(text));
}

QString TextElement(const QString& name, const QString& text) {
  return Element(name, Escaped(text));
}

QString IntElement(const QString& name, int32_t value) {
  return Element(name, QString::number(value));
}

QString Attribute(const QString& name, const QString& value) {
  QString out = u' ' + name + QStringLiteral("=\"");
  XmlEscapeAttributeAppend(out, value);
  out += u'"';
  return out;
}

QString Attribute(const QString& name, int32_t value) {
  return u' ' + name + QStringLiteral("=\"") + QString::number(value) + u'"';
}

QString BoolText(bool value) {
  return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString BoolNumber(bool value) {
  return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QString DateElement(const QString& name, TDateTime value) {
  if (value == 0)
    return u'<' + name + QStringLiteral("/>");
  int year, month, day, hour, minute, second, msec;
  DecodeDate(value, year, month, day);
  DecodeTime(value, hour, minute, second, msec);
  return u'<' + name + Attribute(QStringLiteral("YEAR"), year) + Attribute(QStringLiteral("MONTH"), month) +
         Attribute(QStringLiteral("DAY"), day) + Attribute(QStringLiteral("H"), hour) +
         Attribute(QStringLiteral("M"), minute) + Attribute(QStringLiteral("S"), second) +
         Attribute(QStringLiteral("MS"), msec) + QStringLiteral(" />");
}

QString FeedText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : XmlReplaceIllegalChars(text)) {
    switch (c.unicode()) {
      case '"':
        out += u'\'';
        break;
      case '<':
      case '>':
        out += u'_';
        break;
      case '&':
        out += QStringLiteral("&#38;");
        break;
      default:
        out += c;
    }
  }
  return out;
}

QString IntToTextUnless(int32_t value, int32_t except) {
  return value == except ? QString() : QString::number(value);
}

}  // namespace livescore::xmltext
