#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TXMLNode;
struct TXmlFormatSettings;

// One attribute of an element. The value is held raw; the writer escapes it.
class TXMLAttribute {
 public:
  TXMLAttribute() = default;
  TXMLAttribute(QString name, QString value) : FName(std::move(name)), FValue(std::move(value)) {}

  const QString& Name() const { return FName; }
  void SetName(const QString& name) { FName = name; }
  const QString& Value() const { return FValue; }
  void SetValue(const QString& value) { FValue = value; }
  int32_t ValueAsInteger() const;  // 0 when the value is no 32-bit integer
  bool ValueAsBoolean() const;     // "true" ignoring case
  QString AsString() const;        // Name="escaped value"
  void ToStringBuilder(QString& builder) const;

 private:
  QString FName;
  QString FValue;
};

// The ordered attributes of one element; duplicate names are kept, look-ups find the first.
class TXMLAttributes {
 public:
  TXMLAttribute* Add();
  TXMLAttribute* AddAttribute(const QString& name, const QString& value);
  TXMLAttribute* AddAttribute(const QString& name, const char* value);
  TXMLAttribute* AddAttribute(const QString& name, int32_t value);
  TXMLAttribute* AddAttribute(const QString& name, bool value);

  int Count() const { return static_cast<int>(FItems.size()); }
  TXMLAttribute* GetItem(int index) const;  // raises ERangeError outside the list
  TXMLAttribute* Find(QStringView name) const;
  QString AsString() const;
  void ToStringBuilder(QString& builder) const;

 private:
  std::vector<std::unique_ptr<TXMLAttribute>> FItems;
};

// The ordered child elements of one node, owned.
class TXMLNodes {
 public:
  explicit TXMLNodes(TXMLNode* owner) : FNode(owner) {}
  TXMLNodes(const TXMLNodes&) = delete;
  TXMLNodes& operator=(const TXMLNodes&) = delete;
  ~TXMLNodes();

  TXMLNode* Node() const { return FNode; }
  TXMLNode* Add();
  TXMLNode* Add(const QString& name);
  TXMLNode* Add(const QString& name, const QString& text);
  TXMLNode* AddFirst();
  TXMLNode* AddFirst(const QString& name);
  void Clear();
  // Takes the child at index out and frees it with its subtree; raises ERangeError outside the list.
  void Delete(int index);
  // Takes out every child the test picks and frees them with their subtrees, in one pass over
  // the list however many go; returns how many went.
  int DeleteWhere(const std::function<bool(const TXMLNode&)>& pick);

  int Count() const { return static_cast<int>(FItems.size()); }
  TXMLNode* GetItem(int index) const;  // raises ERangeError outside the list
  QString AsString() const;
  QString AsFormattedString() const;

 private:
  friend class TXMLNode;
  TXMLNode* FNode;
  std::vector<std::unique_ptr<TXMLNode>> FItems;
};

// A non-owning list of nodes, the result of a search by name.
class TXMLNodeList {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TXMLNode* GetItem(int index) const;
  void SetItem(int index, TXMLNode* node);
  void Add(TXMLNode* node) { FItems.push_back(node); }
  void Clear() { FItems.clear(); }

 private:
  std::vector<TXMLNode*> FItems;
};

// One element of a TSimpleXML tree: a name, attributes, child elements and a text kept
// in escaped form. Elements with children carry no text when written.
class TXMLNode {
 public:
  explicit TXMLNode(QString name = {}, TXMLNode* parent = nullptr);
  TXMLNode(const TXMLNode&) = delete;
  TXMLNode& operator=(const TXMLNode&) = delete;
  ~TXMLNode();

  const QString& Name() const { return FName; }
  void SetName(const QString& name) { FName = name; }
  QString Text() const;            // unescaped
  void SetText(QStringView text);  // escaped into EncodedText
  const QString& EncodedText() const { return FText; }
  void SetEncodedText(const QString& text) { FText = text; }
  TXMLNode* Parent() const { return FParent; }
  int Level() const;  // 1 without parent
  TXMLAttributes& Attributes() { return FAttributes; }
  const TXMLAttributes& Attributes() const { return FAttributes; }
  TXMLNodes& Nodes() { return FNodes; }
  const TXMLNodes& Nodes() const { return FNodes; }
  bool IsEmpty() const { return FNodes.Count() == 0 && FText.isEmpty(); }

  QString AsString() const;           // compact: <n />, no white space between elements
  QString AsFormattedString() const;  // one element a line, indented, <n/>
  void ToStringBuilder(QString& builder) const;
  void ToFormattedStringBuilder(QString& builder) const;

  // Look-ups.
  TXMLAttribute* FindAttribute(QStringView name) const;
  QString AttributeAsString(QStringView name) const;
  int32_t AttributeAsInteger(QStringView name) const;
  bool AttributeAsBoolean(QStringView name) const;
  TXMLNode* FindNode(QStringView path) const;  // backslash path
  TXMLNode* FindNode(const QString& path, const QString& key, const QString& value) const;
  TXMLNode* SelectSingleNode(QStringView path) const;  // slash path with [@attr="value"]
  void FindNodeName(QStringView name, TXMLNodeList& list) const;

  // Typed readers of the node at a backslash path; defaults for missing or malformed values.
  QString NodeAsString(QStringView path) const;
  int32_t NodeAsInteger(QStringView path) const;
  bool NodeAsBoolean(QStringView path) const;
  double NodeAsFloat(QStringView path) const;
  double NodeAsFloat(QStringView path, const TXmlFormatSettings& settings) const;
  Currency NodeAsCurrency(QStringView path) const;
  Currency NodeAsCurrency(QStringView path, const TXmlFormatSettings& settings) const;
  // Date readers raise EXmlParseError for a component outside 0..65535.
  TDateTime NodeAsDateTime(QStringView path) const;
  TDateTime NodeAsDateTime_WithoutSubNode(QStringView path) const;

  // The same readers on the node found by path[@key="value"].
  QString NodeAsString(const QString& path, const QString& key, const QString& value) const;
  int32_t NodeAsInteger(const QString& path, const QString& key, const QString& value) const;
  int32_t NodeAsInteger(const QString& path, const QString& key, const QString& value, int32_t def) const;
  bool NodeAsBoolean(const QString& path, const QString& key, const QString& value) const;
  bool NodeAsBoolean(const QString& path, const QString& key, const QString& value, bool def) const;
  double NodeAsFloat(const QString& path, const QString& key, const QString& value) const;
  double NodeAsFloat(const QString& path, const QString& key, const QString& value, double def) const;
  double NodeAsFloat(const QString& path, const QString& key, const QString& value,
                     const TXmlFormatSettings& settings) const;
  double NodeAsFloat(const QString& path, const QString& key, const QString& value,
                     const TXmlFormatSettings& settings, double def) const;
  Currency NodeAsCurrency(const QString& path, const QString& key, const QString& value) const;
  Currency NodeAsCurrency(const QString& path, const QString& key, const QString& value, Currency def) const;
  Currency NodeAsCurrency(const QString& path, const QString& key, const QString& value,
                          const TXmlFormatSettings& settings) const;
  Currency NodeAsCurrency(const QString& path, const QString& key, const QString& value,
                          const TXmlFormatSettings& settings, Currency def) const;
  TDateTime NodeAsDateTime(const QString& path, const QString& key, const QString& value) const;
  // A time of day on the clock's current date.
  TDateTime NodeAsTime(const QString& path, const QString& key, const QString& value) const;

 private:
  friend class TXMLNodes;
  QString FText;
  QString FName;
  TXMLNodes FNodes;
  TXMLAttributes FAttributes;
  TXMLNode* FParent;
};

// The date and time components of a node's attributes Y, MM, D, H, M, S, MS (a missing
// or malformed one counts as 0).
struct TXmlDateParts {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, MSec = 0;
};
// Raises EXmlParseError for a component outside 0..65535; withDate false reads only the time.
TXmlDateParts ReadXmlDateParts(const TXMLNode& node, bool withDate = true);
// Date and time of the parts; false when they make none.
bool TryXmlDateTimeOf(const TXmlDateParts& parts, TDateTime& result);
// Time of day of the parts; false when they make none.
bool TryXmlTimeOf(const TXmlDateParts& parts, TDateTime& result);
