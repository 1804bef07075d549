// Look-ups by path and the typed readers of TXMLNode.
#include "foundation/xmlnode.h"

#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "foundation/xmlconvert.h"
#include "foundation/xmlerrors.h"

namespace {
QString Predicate(const QString& path, const QString& key, const QString& value) {
  return path + QStringLiteral("[@") + key + QStringLiteral("=\"") + value + QStringLiteral("\"]");
}

bool TryCurrency(QStringView text, const TXmlFormatSettings& settings, Currency& result) {
  QString t = XmlTrim(text).toString();
  QChar other = settings.DecimalSeparator == u'.' ? u',' : u'.';
  if (t.contains(other))
    return false;
  t.replace(settings.DecimalSeparator, u'.');
  return Currency::TryParse(t, result);
}

double FloatOf(const TXMLNode* node, const TXmlFormatSettings& settings, double def) {
  if (!node)
    return def;
  double v = 0;
  return TryXmlStrToFloat(XmlTrim(node->Text()), settings, v) ? v : 0;
}

Currency CurrencyOf(const TXMLNode* node, const TXmlFormatSettings& settings, Currency def) {
  if (!node)
    return def;
  Currency v;
  return TryCurrency(node->Text(), settings, v) ? v : Currency();
}

int ReadPart(const TXMLNode& node, QStringView name) {
  int32_t value = node.AttributeAsInteger(name);
  if (value < 0 || value > 65535)
    throw EXmlParseError(LoadStr(str::xml::ComponentOutOfRange).arg(name).arg(value));
  return value;
}

const TXMLNode* FirstChild(const TXMLNode* node) {
  return node && node->Nodes().Count() > 0 ? node->Nodes().GetItem(0) : nullptr;
}
}  // namespace

TXmlDateParts ReadXmlDateParts(const TXMLNode& node, bool withDate) {
  TXmlDateParts p;
  if (withDate) {
    p.Year = ReadPart(node, u"Y");
    p.Month = ReadPart(node, u"MM");
    p.Day = ReadPart(node, u"D");
  }
  p.Hour = ReadPart(node, u"H");
  p.Minute = ReadPart(node, u"M");
  p.Second = ReadPart(node, u"S");
  p.MSec = ReadPart(node, u"MS");
  return p;
}

bool TryXmlTimeOf(const TXmlDateParts& p, TDateTime& result) {
  return TryEncodeTime(p.Hour, p.Minute, p.Second, p.MSec, result);
}

bool TryXmlDateTimeOf(const TXmlDateParts& p, TDateTime& result) {
  TDateTime date, time;
  if (!TryEncodeDate(p.Year, p.Month, p.Day, date) || !TryXmlTimeOf(p, time))
    return false;
  result = ComposeDateTime(date, time);
  return true;
}

TXMLAttribute* TXMLNode::FindAttribute(QStringView name) const {
  return FAttributes.Find(name);
}

QString TXMLNode::AttributeAsString(QStringView name) const {
  TXMLAttribute* a = FindAttribute(name);
  return a ? a->Value() : QString();
}

int32_t TXMLNode::AttributeAsInteger(QStringView name) const {
  TXMLAttribute* a = FindAttribute(name);
  return a ? a->ValueAsInteger() : 0;
}

bool TXMLNode::AttributeAsBoolean(QStringView name) const {
  TXMLAttribute* a = FindAttribute(name);
  return a && a->ValueAsBoolean();
}

// The first child of each step is taken; a miss further down does not try later
// children of the same name.
TXMLNode* TXMLNode::FindNode(QStringView path) const {
  const TXMLNode* current = this;
  for (;;) {
    qsizetype cut = path.indexOf(u'\\');
    QStringView head = cut < 0 ? path : path.left(cut);
    TXMLNode* found = nullptr;
    for (const auto& child : current->FNodes.FItems)
      if (SameXmlName(child->FName, head)) {
        found = child.get();
        break;
      }
    if (!found || cut < 0)
      return found;
    path = path.mid(cut + 1);
    current = found;
  }
}

TXMLNode* TXMLNode::FindNode(const QString& path, const QString& key, const QString& value) const {
  return SelectSingleNode(Predicate(path, key, value));
}

TXMLNode* TXMLNode::SelectSingleNode(QStringView path) const {
  const TXMLNode* current = this;
  for (;;) {
    qsizetype cut = path.indexOf(u'/');
    QStringView head = cut < 0 ? path : path.left(cut);
    QStringView name = head, attribute, value;
    qsizetype open = head.indexOf(u'['), close = head.indexOf(u']');
    if (open >= 0 && close >= 0) {
      QStringView predicate = close > open ? head.sliced(open + 1, close - open - 1) : QStringView();
      name = head.left(open);
      qsizetype at = predicate.indexOf(u'@'), eq = predicate.indexOf(u'=');
      if (at >= 0 && eq > at) {
        attribute = predicate.sliced(at + 1, eq - at - 1);
        value = predicate.mid(eq + 1);
        if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
          value = value.sliced(1, value.size() - 2);
      }
    }
    TXMLNode* found = nullptr;
    for (const auto& child : current->FNodes.FItems) {
      if (!SameXmlName(child->FName, name))
        continue;
      if (!value.isEmpty()) {
        TXMLAttribute* a = child->FindAttribute(attribute);
        if (!a || !SameXmlName(a->Value(), value))
          continue;
      }
      found = child.get();
      break;
    }
    if (!found || cut < 0)
      return found;
    path = path.mid(cut + 1);
    current = found;
  }
}

void TXMLNode::FindNodeName(QStringView name, TXMLNodeList& list) const {
  // Pre-order without recursion: children are pushed in reverse so the first pops first.
  std::vector<const TXMLNode*> stack;
  for (auto it = FNodes.FItems.rbegin(); it != FNodes.FItems.rend(); ++it)
    stack.push_back(it->get());
  while (!stack.empty()) {
    const TXMLNode* n = stack.back();
    stack.pop_back();
    if (SameXmlName(n->FName, name))
      list.Add(const_cast<TXMLNode*>(n));
    for (auto it = n->FNodes.FItems.rbegin(); it != n->FNodes.FItems.rend(); ++it)
      stack.push_back(it->get());
  }
}

QString TXMLNode::NodeAsString(QStringView path) const {
  TXMLNode* n = FindNode(path);
  return n ? n->Text() : QString();
}

int32_t TXMLNode::NodeAsInteger(QStringView path) const {
  TXMLNode* n = FindNode(path);
  int32_t v = 0;
  return n && TryXmlStrToInt(XmlTrim(n->Text()), v) ? v : 0;
}

bool TXMLNode::NodeAsBoolean(QStringView path) const {
  TXMLNode* n = FindNode(path);
  return n && XmlStrIsTrue(n->Text());
}

double TXMLNode::NodeAsFloat(QStringView path) const {
  return NodeAsFloat(path, XmlGlobalFormatSettings());
}

double TXMLNode::NodeAsFloat(QStringView path, const TXmlFormatSettings& settings) const {
  return FloatOf(FindNode(path), settings, 0);
}

Currency TXMLNode::NodeAsCurrency(QStringView path) const {
  return NodeAsCurrency(path, XmlGlobalFormatSettings());
}

Currency TXMLNode::NodeAsCurrency(QStringView path, const TXmlFormatSettings& settings) const {
  return CurrencyOf(FindNode(path), settings, Currency());
}

TDateTime TXMLNode::NodeAsDateTime(QStringView path) const {
  const TXMLNode* child = FirstChild(FindNode(path));
  TDateTime result = 0;
  if (child && TryXmlDateTimeOf(ReadXmlDateParts(*child), result))
    return result;
  return 0;
}

TDateTime TXMLNode::NodeAsDateTime_WithoutSubNode(QStringView path) const {
  const TXMLNode* node = FindNode(path);
  if (!node)
    return 0;
  TXmlDateParts p = ReadXmlDateParts(*node);
  if (p.Year == 0 && p.Month == 0 && p.Day == 0) {
    p.Year = 2000;
    p.Month = 1;
    p.Day = 1;
  }
  TDateTime result = 0;
  return TryXmlDateTimeOf(p, result) ? result : 0;
}

QString TXMLNode::NodeAsString(const QString& path, const QString& key, const QString& value) const {
  TXMLNode* n = FindNode(path, key, value);
  return n ? n->Text() : QString();
}

int32_t TXMLNode::NodeAsInteger(const QString& path, const QString& key, const QString& value) const {
  return NodeAsInteger(path, key, value, 0);
}

int32_t TXMLNode::NodeAsInteger(const QString& path, const QString& key, const QString& value,
                                int32_t def) const {
  TXMLNode* n = FindNode(path, key, value);
  int32_t v = 0;
  return n && TryXmlStrToInt(XmlTrim(n->Text()), v) ? v : def;
}

bool TXMLNode::NodeAsBoolean(const QString& path, const QString& key, const QString& value) const {
  return NodeAsBoolean(path, key, value, false);
}

bool TXMLNode::NodeAsBoolean(const QString& path, const QString& key, const QString& value, bool def) const {
  TXMLNode* n = FindNode(path, key, value);
  return n ? XmlStrIsTrue(n->Text()) : def;
}

double TXMLNode::NodeAsFloat(const QString& path, const QString& key, const QString& value) const {
  return NodeAsFloat(path, key, value, XmlGlobalFormatSettings(), 0.0);
}

double TXMLNode::NodeAsFloat(const QString& path, const QString& key, const QString& value,
                             double def) const {
  return NodeAsFloat(path, key, value, XmlGlobalFormatSettings(), def);
}

double TXMLNode::NodeAsFloat(const QString& path, const QString& key, const QString& value,
                             const TXmlFormatSettings& settings) const {
  return NodeAsFloat(path, key, value, settings, 0.0);
}

double TXMLNode::NodeAsFloat(const QString& path, const QString& key, const QString& value,
                             const TXmlFormatSettings& settings, double def) const {
  return FloatOf(FindNode(path, key, value), settings, def);
}

Currency TXMLNode::NodeAsCurrency(const QString& path, const QString& key, const QString& value) const {
  return NodeAsCurrency(path, key, value, XmlGlobalFormatSettings(), Currency());
}

Currency TXMLNode::NodeAsCurrency(const QString& path, const QString& key, const QString& value,
                                  Currency def) const {
  return NodeAsCurrency(path, key, value, XmlGlobalFormatSettings(), def);
}

Currency TXMLNode::NodeAsCurrency(const QString& path, const QString& key, const QString& value,
                                  const TXmlFormatSettings& settings) const {
  return NodeAsCurrency(path, key, value, settings, Currency());
}

Currency TXMLNode::NodeAsCurrency(const QString& path, const QString& key, const QString& value,
                                  const TXmlFormatSettings& settings, Currency def) const {
  return CurrencyOf(FindNode(path, key, value), settings, def);
}

TDateTime TXMLNode::NodeAsDateTime(const QString& path, const QString& key, const QString& value) const {
  const TXMLNode* child = FirstChild(FindNode(path, key, value));
  if (!child)
    return 0;
  TXmlDateParts p = ReadXmlDateParts(*child);
  TDateTime result = 0;
  bool ok = p.Year == 0 && p.Month == 0 && p.Day == 0 ? TryXmlTimeOf(p, result) : TryXmlDateTimeOf(p, result);
  return ok ? result : 0;
}

TDateTime TXMLNode::NodeAsTime(const QString& path, const QString& key, const QString& value) const {
  const TXMLNode* child = FirstChild(FindNode(path, key, value));
  if (!child)
    return 0;
  TDateTime time = 0;
  if (!TryXmlTimeOf(ReadXmlDateParts(*child, false), time))
    return 0;
  return ComposeDateTime(Program().Clock->Today(), time);
}
