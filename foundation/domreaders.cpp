#include "foundation/domreaders.h"

#include "foundation/xmlconvert.h"
#include "foundation/xmlerrors.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNodeList>

namespace {
bool ToBool(QStringView text, bool& value) {
  if (SameXmlName(text, u"true")) {
    value = true;
    return true;
  }
  if (SameXmlName(text, u"false")) {
    value = false;
    return true;
  }
  double number = 0;
  if (!TryXmlStrToFloat(text, TXmlFormatSettings{}, number))
    return false;
  value = number != 0;
  return true;
}

int DatePart(const QDomNode& node, const char* name) {
  int32_t value = GetDomAttributeInt(node, QString::fromLatin1(name));
  if (value < 0 || value > 65535)
    throw EXmlParseError(LoadStr(str::xml::ComponentOutOfRange).arg(QLatin1StringView(name)).arg(value));
  return value;
}
}  // namespace

QDomNode FindDomChildNode(const QDomNode& node, const QString& name) {
  for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
    if (SameXmlName(child.nodeName(), name))
      return child;
  return QDomNode();
}

QString GetDomChildText(const QDomNode& node, const QString& name) {
  QDomNode child = FindDomChildNode(node, name);
  return child.isElement() ? child.toElement().text() : QString();
}

int32_t GetDomChildInt(const QDomNode& node, const QString& name) {
  int32_t value = 0;
  return TryXmlStrToInt(GetDomChildText(node, name), value) ? value : 0;
}

bool GetDomChildBool(const QDomNode& node, const QString& name) {
  bool value = false;
  return ToBool(GetDomChildText(node, name).trimmed(), value) && value;
}

QString GetDomAttributeText(const QDomNode& node, const QString& name) {
  QDomNode attribute = node.attributes().namedItem(name);
  return attribute.isNull() ? QString() : attribute.nodeValue();
}

int32_t GetDomAttributeInt(const QDomNode& node, const QString& name) {
  int32_t value = 0;
  return TryXmlStrToInt(GetDomAttributeText(node, name), value) ? value : 0;
}

bool GetDomAttributeBool(const QDomNode& node, const QString& name) {
  bool value = false;
  return ToBool(GetDomAttributeText(node, name), value) && value;
}

TDateTime GetDomChildDateTime(const QDomNode& node, const QString& name) {
  QDomNode child = FindDomChildNode(node, name);
  if (child.isNull() || child.attributes().isEmpty())
    return 0;
  int year = DatePart(child, "YEAR"), month = DatePart(child, "MONTH"), day = DatePart(child, "DAY");
  int hour = DatePart(child, "H"), minute = DatePart(child, "M"), second = DatePart(child, "S");
  int msec = DatePart(child, "MS");
  TDateTime date = 0, time = 0;
  if (year == 0 || month == 0 || day == 0 || !TryEncodeDate(year, month, day, date) ||
      !TryEncodeTime(hour, minute, second, msec, time))
    return 0;
  return ComposeDateTime(date, time);
}
