#include "foundation/korvelxml.h"

#include "foundation/clock.h"
#include "foundation/programcontext.h"
#include "foundation/simplexml.h"
#include "foundation/xmlerrors.h"
#include "foundation/xmlescape.h"
#include "foundation/xmlnode.h"

#include <QIODevice>

namespace {
const QString Group = QStringLiteral("GROUP");
const QString Item = QStringLiteral("ITEM");
const QString Id = QStringLiteral("ID");

// Base64 in lines of 76 characters joined by CR LF, no break after the last line.
QString Base64Lines(const QByteArray& bytes) {
  QByteArray b64 = bytes.toBase64();
  QString out;
  out.reserve(b64.size() + b64.size() / 76 * 2);
  for (qsizetype i = 0; i < b64.size(); i += 76) {
    if (i > 0)
      out += u"\r\n";
    out += QLatin1StringView(b64.constData() + i, std::min<qsizetype>(76, b64.size() - i));
  }
  return out;
}

// First direct child named name whose ID equals id ignoring case; an empty id matches
// the first such child, as the path look-up always did.
TXMLNode* ChildById(TXMLNode* node, const QString& name, const QString& id) {
  if (!node)
    return nullptr;
  for (int i = 0; i < node->Nodes().Count(); ++i) {
    TXMLNode* child = node->Nodes().GetItem(i);
    if (!SameXmlName(child->Name(), name))
      continue;
    if (id.isEmpty())
      return child;
    TXMLAttribute* a = child->FindAttribute(Id);
    if (a && SameXmlName(a->Value(), id))
      return child;
  }
  return nullptr;
}
}  // namespace

TKorvelXml::TKorvelXml(int localeId)
    : LocalFormatSettings(XmlFormatSettingsOfLocale(localeId)),
      FXmlDoc(std::make_unique<TSimpleXML>()),
      FXmlRoot(FXmlDoc->Document()) {}

TKorvelXml::~TKorvelXml() = default;

void TKorvelXml::Clear() {
  FXmlDoc->Clear();
  FXmlRoot = FXmlDoc->Document();
}

bool TKorvelXml::IsEmpty() const {
  return FXmlDoc->Document()->Nodes().Count() == 0;
}

void TKorvelXml::Load(const std::function<bool()>& parse) {
  Clear();
  // A parse that fails half-way leaves what it read in the tree; none of it is a message.
  try {
    if (!parse())
      throw EXmlParseError(LoadStr(str::xml::Incomplete));
  } catch (...) {
    Clear();
    throw;
  }
  DocumentLoaded();
}

void TKorvelXml::LoadFromString(const QString& text) {
  Load([&] { return FXmlDoc->LoadFromString(text); });
}

void TKorvelXml::LoadFromStream(QIODevice& stream) {
  Load([&] {
    stream.seek(0);
    return FXmlDoc->LoadFromStream(stream);
  });
}

void TKorvelXml::LoadFromFile(const QString& name) {
  Load([&] { return FXmlDoc->LoadFromFile(name); });
}

void TKorvelXml::SaveToStream(QIODevice& stream) const {
  stream.seek(0);
  FXmlDoc->SaveToStream(stream);
}

void TKorvelXml::SaveToFile(const QString& name) const {
  FXmlDoc->SaveToFile(name, false);
}

QString TKorvelXml::AsUnicodeString() const {
  return FXmlDoc->AsString();
}

TXMLNode* TKorvelXml::AddGroup(TXMLNode* node, const QString& id) {
  TXMLNode* group = node->Nodes().Add(Group);
  group->Attributes().AddAttribute(Id, id);
  return group;
}

TXMLNode* TKorvelXml::GetGroup(TXMLNode* node, const QString& id) const {
  return ChildById(node, Group, id);
}

bool TKorvelXml::NodeExists(TXMLNode* node, const QString& id) const {
  return FindItem(node, id) != nullptr;
}

TXMLNode* TKorvelXml::FindItem(TXMLNode* node, const QString& id) const {
  return ChildById(node, Item, id);
}

TXMLNode* TKorvelXml::AddItem(TXMLNode* node, const QString& id, const char* type) {
  TXMLNode* item = node->Nodes().Add(Item);
  item->Attributes().AddAttribute(Id, id);
  item->Attributes().AddAttribute(QStringLiteral("TYPE"), QString::fromLatin1(type));
  return item;
}

TXMLNode* TKorvelXml::AddStringItem(TXMLNode* node, const QString& id, const QString& value,
                                    bool notIfEmpty) {
  if (value.isEmpty() && notIfEmpty)
    return nullptr;
  TXMLNode* item = AddItem(node, id, "String");
  item->SetText(value);
  return item;
}

TXMLNode* TKorvelXml::AddHtmlItem(TXMLNode* node, const QString& id, const QString& value, bool notIfEmpty) {
  if (value.isEmpty() && notIfEmpty)
    return nullptr;
  TXMLNode* item = AddItem(node, id, "Html");
  if (!value.isEmpty()) {
    // A "]]>" in the HTML would end the section early; conforming readers join the two
    // sections again. Characters no XML may hold cannot go into CDATA either.
    QString html = XmlReplaceIllegalChars(value);
    html.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"));
    item->SetEncodedText(QStringLiteral("<![CDATA[") + html + QStringLiteral("]]>"));
  }
  return item;
}

TXMLNode* TKorvelXml::AddIntegerItem(TXMLNode* node, const QString& id, int32_t value) {
  TXMLNode* item = AddItem(node, id, "Integer");
  item->SetEncodedText(QString::number(value));
  return item;
}

TXMLNode* TKorvelXml::AddIntegerItem(TXMLNode* node, const QString& id, int32_t value, int32_t notIfValue) {
  return value == notIfValue ? nullptr : AddIntegerItem(node, id, value);
}

TXMLNode* TKorvelXml::AddBooleanItem(TXMLNode* node, const QString& id, bool value) {
  TXMLNode* item = AddItem(node, id, "Bool");
  item->SetEncodedText(value ? QStringLiteral("true") : QStringLiteral("false"));
  return item;
}

TXMLNode* TKorvelXml::AddBooleanItem(TXMLNode* node, const QString& id, bool value, bool notIfValue) {
  return value == notIfValue ? nullptr : AddBooleanItem(node, id, value);
}

TXMLNode* TKorvelXml::AddFloatItem(TXMLNode* node, const QString& id, double value) {
  TXMLNode* item = AddItem(node, id, "Float");
  item->SetText(XmlFloatToStr(value, LocalFormatSettings));
  return item;
}

TXMLNode* TKorvelXml::AddFloatItem(TXMLNode* node, const QString& id, double value, double notIfValue) {
  return value == notIfValue ? nullptr : AddFloatItem(node, id, value);
}

TXMLNode* TKorvelXml::AddDateTimeItem(TXMLNode* node, const QString& id, TDateTime value) {
  if (value == 0)
    return nullptr;
  int y, mo, d, h, mi, s, ms;
  DecodeDate(value, y, mo, d);
  DecodeTime(value, h, mi, s, ms);
  TXMLNode* item = AddItem(node, id, "DateTime");
  TXMLAttributes& a = item->Nodes().Add(QStringLiteral("DATETIME"))->Attributes();
  a.AddAttribute(QStringLiteral("Y"), y);
  a.AddAttribute(QStringLiteral("MM"), mo);
  a.AddAttribute(QStringLiteral("D"), d);
  a.AddAttribute(QStringLiteral("H"), h);
  a.AddAttribute(QStringLiteral("M"), mi);
  a.AddAttribute(QStringLiteral("S"), s);
  a.AddAttribute(QStringLiteral("MS"), ms);
  return item;
}

TXMLNode* TKorvelXml::AddTimeItem(TXMLNode* node, const QString& id, TDateTime value) {
  int h, mi, s, ms;
  DecodeTime(value, h, mi, s, ms);
  TXMLNode* item = AddItem(node, id, "Time");
  TXMLAttributes& a = item->Nodes().Add(QStringLiteral("TIME"))->Attributes();
  a.AddAttribute(QStringLiteral("H"), h);
  a.AddAttribute(QStringLiteral("M"), mi);
  a.AddAttribute(QStringLiteral("S"), s);
  a.AddAttribute(QStringLiteral("MS"), ms);
  return item;
}

TXMLNode* TKorvelXml::AddBinaryItem(TXMLNode* node, const QString& id, QIODevice& stream) {
  TXMLNode* item = AddItem(node, id, "Base64Binary");
  item->SetEncodedText(Base64Lines(stream.readAll()));
  return item;
}

TXMLNode* TKorvelXml::AddBinaryItem(TXMLNode* node, const QString& id, const QString& text, bool notIfEmpty) {
  if (text.isEmpty() && notIfEmpty)
    return nullptr;
  TXMLNode* item = AddItem(node, id, "Base64UTF8");
  item->SetEncodedText(Base64Lines(text.toUtf8()));
  return item;
}

QString TKorvelXml::GetItemAsString(TXMLNode* node, const QString& id) const {
  TXMLNode* item = FindItem(node, id);
  return item ? item->Text() : QString();
}

QString TKorvelXml::GetItemAsHtml(TXMLNode* node, const QString& id) const {
  return GetItemAsString(node, id);
}

int32_t TKorvelXml::GetItemAsInteger(TXMLNode* node, const QString& id) const {
  return GetItemAsInteger(node, id, 0);
}

int32_t TKorvelXml::GetItemAsInteger(TXMLNode* node, const QString& id, int32_t def) const {
  TXMLNode* item = FindItem(node, id);
  int32_t v = 0;
  return item && TryXmlStrToInt(XmlTrim(item->Text()), v) ? v : def;
}

bool TKorvelXml::GetItemAsBoolean(TXMLNode* node, const QString& id) const {
  return GetItemAsBoolean(node, id, false);
}

bool TKorvelXml::GetItemAsBoolean(TXMLNode* node, const QString& id, bool def) const {
  TXMLNode* item = FindItem(node, id);
  return item ? XmlStrIsTrue(item->Text()) : def;
}

double TKorvelXml::GetItemAsFloat(TXMLNode* node, const QString& id) const {
  TXMLNode* item = FindItem(node, id);
  double v = 0;
  return item && TryXmlStrToFloat(XmlTrim(item->Text()), LocalFormatSettings, v) ? v : 0;
}

TDateTime TKorvelXml::GetItemAsDateTime(TXMLNode* node, const QString& id) const {
  TXMLNode* item = FindItem(node, id);
  if (!item || item->Nodes().Count() == 0)
    return 0;
  TXmlDateParts p = ReadXmlDateParts(*item->Nodes().GetItem(0));
  TDateTime result = 0;
  bool ok = p.Year == 0 && p.Month == 0 && p.Day == 0 ? TryXmlTimeOf(p, result) : TryXmlDateTimeOf(p, result);
  return ok ? result : 0;
}

TDateTime TKorvelXml::GetItemAsTime(TXMLNode* node, const QString& id) const {
  TXMLNode* item = FindItem(node, id);
  if (!item || item->Nodes().Count() == 0)
    return 0;
  TDateTime time = 0;
  if (!TryXmlTimeOf(ReadXmlDateParts(*item->Nodes().GetItem(0), false), time))
    return 0;
  return ComposeDateTime(Program().Clock->Today(), time);
}

QString TKorvelXml::GetItemAsBinaryItemString(TXMLNode* node, const QString& id) const {
  TXMLNode* item = FindItem(node, id);
  if (!item)
    return QString();
  // Characters outside the alphabet (the line breaks among them) are skipped.
  QByteArray b64;
  for (QChar c : item->EncodedText()) {
    char16_t u = c.unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'+' ||
        u == u'/' || u == u'=')
      b64 += static_cast<char>(u);
  }
  return QString::fromUtf8(QByteArray::fromBase64(b64));
}
