#pragma once

#include "foundation/xmlbounds.h"

#include <QString>
#include <QStringView>
#include <memory>

class QIODevice;
class TXMLAttribute;
class TXMLNode;
class TXMLNodeList;

// Text encodings for loading and saving files.
enum class TXmlEncoding { Utf8, Utf16LE, Utf16BE, Ansi };

// Our own small XML document: a tree of named nodes under a root named "Document",
// a forgiving one-pass parser, a compact and an indented writer and path look-ups.
// It is not a conforming XML processor; peers and stored files depend on its exact
// reading and writing rules. Everything it writes is escaped, so its output is
// well-formed XML.
class TSimpleXML {
 public:
  // Elements nested deeper, or with more attributes, are refused: no message of ours comes
  // near either, and a hostile peer must not make the reader work or allocate without bound.
  static constexpr int MaxDepth = XmlMaxDepth;
  static constexpr int MaxAttributes = XmlMaxAttributes;

  TSimpleXML();
  ~TSimpleXML();
  TSimpleXML(const TSimpleXML&) = delete;
  TSimpleXML& operator=(const TSimpleXML&) = delete;

  TXMLNode* Document() const { return FDocument.get(); }
  // Elements and attributes that one load may add, -1 for no limit. Readers of a peer's
  // messages set it: a tree costs some hundred bytes per element or attribute, so a message
  // of nothing but small elements would otherwise grow thirty times its size in memory.
  qsizetype MaxNodes() const { return FMaxNodes; }
  void SetMaxNodes(qsizetype value) { FMaxNodes = value; }

  const QString& Version() const { return FVersion; }
  const QString& Encoding() const { return FEncoding; }

  void Clear();  // removes the root's children; version, encoding and the root itself stay

  // Loading appends under the root. The result is false when the text ended inside an
  // element or a markup: what was read stays in the tree, callers decide whether a
  // partial document will do. Raises EXmlParseError for an empty markup "<>", elements
  // nested deeper than MaxDepth, an element with more than MaxAttributes attributes or more
  // nodes than MaxNodes, EXmlFileError when the file or stream cannot be read.
  bool LoadFromString(QStringView text);
  // Bytes from a byte-order mark's encoding, else the declared one (default UTF-8, and
  // Windows-1252 when the bytes are no valid UTF-8); line breaks become CR LF.
  bool LoadFromFile(const QString& name);
  bool LoadFromFile(const QString& name, TXmlEncoding encoding);
  bool LoadFromStream(QIODevice& stream);  // from the current position to the end

  QString AsString() const;                      // declaration, CR LF, compact nodes
  QString AsFormattedString() const;             // declaration, CR LF, one element a line
  void ToStringBuilder(QString& builder) const;  // AsString and a final NUL

  // Saving writes the byte-order mark, then the text with every line break as CR LF and a
  // final CR LF. The declaration names the encoding actually written.
  void SaveToFile(const QString& name, TXmlEncoding encoding, bool formatted) const;
  void SaveToFile(const QString& name, bool formatted) const;
  // UTF-8, compact, at the stream's current position; a longer stream is cut after it.
  void SaveToStream(QIODevice& stream) const;

  TXMLNode* SelectSingleNode(QStringView path) const;
  TXMLNode* FindNode(QStringView path) const;
  void FindNodeName(QStringView name, TXMLNodeList& list) const;
  TXMLAttribute* FindAttribute(QStringView path, QStringView name) const;
  QString FindAttributeAsString(QStringView path, QStringView name) const;

 private:
  bool Parse(QStringView text);
  QString Declaration(const QString& encoding) const;
  QByteArray Encode(TXmlEncoding encoding, bool formatted) const;

  QString FEncoding;
  QString FVersion;
  std::unique_ptr<TXMLNode> FDocument;
  qsizetype FMaxNodes = -1;
};
