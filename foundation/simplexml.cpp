#include "foundation/simplexml.h"

#include "foundation/xmlescape.h"
#include "foundation/xmlnode.h"

TSimpleXML::TSimpleXML()
    : FEncoding(QStringLiteral("UTF-8")),
      FVersion(QStringLiteral("1.0")),
      FDocument(std::make_unique<TXMLNode>(QStringLiteral("Document"))) {}

TSimpleXML::~TSimpleXML() = default;

void TSimpleXML::Clear() {
  FDocument->Nodes().Clear();
}

QString TSimpleXML::Declaration(const QString& encoding) const {
  QString s = QStringLiteral("<?xml version=\"");
  XmlEscapeAppend(s, FVersion);
  s += QStringLiteral("\" encoding=\"");
  XmlEscapeAppend(s, encoding);
  s += QStringLiteral("\"?>\r\n");
  return s;
}

QString TSimpleXML::AsString() const {
  QString s = Declaration(FEncoding);
  for (int i = 0; i < FDocument->Nodes().Count(); ++i)
    FDocument->Nodes().GetItem(i)->ToStringBuilder(s);
  return s;
}

QString TSimpleXML::AsFormattedString() const {
  return Declaration(FEncoding) + FDocument->Nodes().AsFormattedString();
}

void TSimpleXML::ToStringBuilder(QString& builder) const {
  builder += Declaration(FEncoding);
  for (int i = 0; i < FDocument->Nodes().Count(); ++i)
    FDocument->Nodes().GetItem(i)->ToStringBuilder(builder);
  builder += QChar(0);
}

TXMLNode* TSimpleXML::SelectSingleNode(QStringView path) const {
  return FDocument->SelectSingleNode(path);
}

TXMLNode* TSimpleXML::FindNode(QStringView path) const {
  return FDocument->FindNode(path);
}

void TSimpleXML::FindNodeName(QStringView name, TXMLNodeList& list) const {
  FDocument->FindNodeName(name, list);
}

TXMLAttribute* TSimpleXML::FindAttribute(QStringView path, QStringView name) const {
  TXMLNode* node = FindNode(path);
  return node ? node->FindAttribute(name) : nullptr;
}

QString TSimpleXML::FindAttributeAsString(QStringView path, QStringView name) const {
  TXMLAttribute* a = FindAttribute(path, name);
  return a ? a->Value() : QString();
}
