#pragma once

#include "foundation/datetime.h"
#include "foundation/xmlconvert.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;
class TSimpleXML;
class TXMLNode;

// The typed message document: GROUP elements holding ITEM elements whose TYPE names how
// the value is written. Every message exchanged with the online platform and the live
// links is a subclass, which picks its root element and envelope groups in
// DocumentLoaded. Readers never raise for missing or malformed values (only for a date
// component outside 0..65535); loading raises EXmlParseError for a truncated document.
class TKorvelXml {
 public:
  static constexpr int InvariantLocale = 127;

  explicit TKorvelXml(int localeId = InvariantLocale);
  virtual ~TKorvelXml();
  TKorvelXml(const TKorvelXml&) = delete;
  TKorvelXml& operator=(const TKorvelXml&) = delete;

  TXmlFormatSettings LocalFormatSettings;

  TSimpleXML* XmlDoc() const { return FXmlDoc.get(); }
  TXMLNode* XmlRoot() const { return FXmlRoot; }
  void SetXmlRoot(TXMLNode* node) { FXmlRoot = node; }

  // Also points XmlRoot back at the document root, since its old node is gone.
  void Clear();
  bool IsEmpty() const;

  // Each load clears the document first and ends with DocumentLoaded. A document that
  // ends inside an element or markup is no message: the document is cleared and
  // EXmlParseError raised. Any other failure of the parse also leaves the document empty.
  void LoadFromString(const QString& text);
  void LoadFromStream(QIODevice& stream);  // from position 0
  void LoadFromFile(const QString& name);

  // Byte-order mark, compact text, CR LF, from position 0; the stream ends after it.
  void SaveToStream(QIODevice& stream) const;
  void SaveToFile(const QString& name) const;
  QString AsUnicodeString() const;  // declaration and compact text, no mark, no final break

  TXMLNode* AddGroup(TXMLNode* node, const QString& id);
  TXMLNode* GetGroup(TXMLNode* node, const QString& id) const;
  bool NodeExists(TXMLNode* node, const QString& id) const;

  // The Add operations return the new ITEM, or nullptr when they added nothing.
  TXMLNode* AddStringItem(TXMLNode* node, const QString& id, const QString& value, bool notIfEmpty = true);
  // Written as CDATA; a "]]>" inside the value is split across two sections.
  TXMLNode* AddHtmlItem(TXMLNode* node, const QString& id, const QString& value, bool notIfEmpty = true);
  TXMLNode* AddIntegerItem(TXMLNode* node, const QString& id, int32_t value);
  TXMLNode* AddIntegerItem(TXMLNode* node, const QString& id, int32_t value, int32_t notIfValue);
  TXMLNode* AddBooleanItem(TXMLNode* node, const QString& id, bool value);
  TXMLNode* AddBooleanItem(TXMLNode* node, const QString& id, bool value, bool notIfValue);
  TXMLNode* AddFloatItem(TXMLNode* node, const QString& id, double value);
  TXMLNode* AddFloatItem(TXMLNode* node, const QString& id, double value, double notIfValue);
  TXMLNode* AddDateTimeItem(TXMLNode* node, const QString& id, TDateTime value);  // nothing for 0
  TXMLNode* AddTimeItem(TXMLNode* node, const QString& id, TDateTime value);
  // The stream's bytes from its current position to its end, in Base64.
  TXMLNode* AddBinaryItem(TXMLNode* node, const QString& id, QIODevice& stream);
  // The UTF-8 bytes of the text, in Base64.
  TXMLNode* AddBinaryItem(TXMLNode* node, const QString& id, const QString& text, bool notIfEmpty = true);

  QString GetItemAsString(TXMLNode* node, const QString& id) const;
  QString GetItemAsHtml(TXMLNode* node, const QString& id) const;
  int32_t GetItemAsInteger(TXMLNode* node, const QString& id) const;
  int32_t GetItemAsInteger(TXMLNode* node, const QString& id, int32_t def) const;
  bool GetItemAsBoolean(TXMLNode* node, const QString& id) const;
  bool GetItemAsBoolean(TXMLNode* node, const QString& id, bool def) const;
  double GetItemAsFloat(TXMLNode* node, const QString& id) const;
  TDateTime GetItemAsDateTime(TXMLNode* node, const QString& id) const;
  TDateTime GetItemAsTime(TXMLNode* node, const QString& id) const;  // on the clock's current date
  QString GetItemAsBinaryItemString(TXMLNode* node, const QString& id) const;

 protected:
  // Called at the end of every load; message classes find their root and groups here
  // and must cope with them missing.
  virtual void DocumentLoaded() {}

 private:
  TXMLNode* AddItem(TXMLNode* node, const QString& id, const char* type);
  TXMLNode* FindItem(TXMLNode* node, const QString& id) const;
  // Clears, runs the parse (false: the text ended inside an element) and DocumentLoaded.
  void Load(const std::function<bool()>& parse);

  std::unique_ptr<TSimpleXML> FXmlDoc;
  TXMLNode* FXmlRoot;
};
