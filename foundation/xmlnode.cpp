#include "foundation/xmlnode.h"

#include "foundation/xmlconvert.h"
#include "foundation/xmlerrors.h"
#include "foundation/xmlescape.h"

namespace {
[[noreturn]] void IndexError(int index) {
  throw ERangeError(LoadStr(str::xml::ListIndexOutOfBounds).arg(index));
}

const QString CrLf = QStringLiteral("\r\n");
}  // namespace

// --- attributes ---

int32_t TXMLAttribute::ValueAsInteger() const {
  int32_t v = 0;
  return TryXmlStrToInt(FValue, v) ? v : 0;
}

bool TXMLAttribute::ValueAsBoolean() const {
  return XmlStrIsTrue(FValue);
}

QString TXMLAttribute::AsString() const {
  QString s;
  ToStringBuilder(s);
  return s;
}

void TXMLAttribute::ToStringBuilder(QString& builder) const {
  builder += FName;
  builder += u"=\"";
  XmlEscapeAttributeAppend(builder, FValue);
  builder += u'"';
}

TXMLAttribute* TXMLAttributes::Add() {
  return FItems.emplace_back(std::make_unique<TXMLAttribute>()).get();
}

TXMLAttribute* TXMLAttributes::AddAttribute(const QString& name, const QString& value) {
  return FItems.emplace_back(std::make_unique<TXMLAttribute>(name, value)).get();
}

TXMLAttribute* TXMLAttributes::AddAttribute(const QString& name, const char* value) {
  return AddAttribute(name, QString::fromUtf8(value));
}

TXMLAttribute* TXMLAttributes::AddAttribute(const QString& name, int32_t value) {
  return AddAttribute(name, QString::number(value));
}

TXMLAttribute* TXMLAttributes::AddAttribute(const QString& name, bool value) {
  return AddAttribute(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

TXMLAttribute* TXMLAttributes::GetItem(int index) const {
  if (index < 0 || index >= Count())
    IndexError(index);
  return FItems[index].get();
}

TXMLAttribute* TXMLAttributes::Find(QStringView name) const {
  for (const auto& a : FItems)
    if (SameXmlName(a->Name(), name))
      return a.get();
  return nullptr;
}

QString TXMLAttributes::AsString() const {
  QString s;
  ToStringBuilder(s);
  return s;
}

void TXMLAttributes::ToStringBuilder(QString& builder) const {
  for (size_t i = 0; i < FItems.size(); ++i) {
    if (i > 0)
      builder += u' ';
    FItems[i]->ToStringBuilder(builder);
  }
}

// --- node collections ---

TXMLNodes::~TXMLNodes() {
  Clear();
}

// Frees the subtree without recursion, so a document nested thousands deep cannot
// exhaust the stack: each node is emptied of its children before it is destroyed.
void TXMLNodes::Clear() {
  std::vector<std::unique_ptr<TXMLNode>> pending = std::move(FItems);
  FItems.clear();
  while (!pending.empty()) {
    std::unique_ptr<TXMLNode> node = std::move(pending.back());
    pending.pop_back();
    for (auto& child : node->FNodes.FItems)
      pending.push_back(std::move(child));
    node->FNodes.FItems.clear();
  }
}

void TXMLNodes::Delete(int index) {
  if (index < 0 || index >= Count())
    IndexError(index);
  std::unique_ptr<TXMLNode> node = std::move(FItems[index]);
  FItems.erase(FItems.begin() + index);
  node->FNodes.Clear();
}

int TXMLNodes::DeleteWhere(const std::function<bool(const TXMLNode&)>& pick) {
  // Every test first, so a test that raises leaves the list as it was.
  std::vector<bool> picked(FItems.size());
  for (size_t i = 0; i < FItems.size(); ++i)
    picked[i] = pick(*FItems[i]);
  std::vector<std::unique_ptr<TXMLNode>> kept, gone;
  kept.reserve(FItems.size());
  for (size_t i = 0; i < FItems.size(); ++i)
    (picked[i] ? gone : kept).push_back(std::move(FItems[i]));
  FItems = std::move(kept);
  for (auto& node : gone)
    node->FNodes.Clear();
  return static_cast<int>(gone.size());
}

TXMLNode* TXMLNodes::Add() {
  return Add(QString());
}

TXMLNode* TXMLNodes::Add(const QString& name) {
  return FItems.emplace_back(std::make_unique<TXMLNode>(name, FNode)).get();
}

TXMLNode* TXMLNodes::Add(const QString& name, const QString& text) {
  TXMLNode* node = Add(name);
  node->SetText(text);
  return node;
}

TXMLNode* TXMLNodes::AddFirst() {
  return AddFirst(QString());
}

TXMLNode* TXMLNodes::AddFirst(const QString& name) {
  return FItems.insert(FItems.begin(), std::make_unique<TXMLNode>(name, FNode))->get();
}

TXMLNode* TXMLNodes::GetItem(int index) const {
  if (index < 0 || index >= Count())
    IndexError(index);
  return FItems[index].get();
}

QString TXMLNodes::AsString() const {
  QString s;
  for (const auto& n : FItems)
    n->ToStringBuilder(s);
  return s;
}

QString TXMLNodes::AsFormattedString() const {
  QString s;
  for (const auto& n : FItems)
    n->ToFormattedStringBuilder(s);
  return s;
}

TXMLNode* TXMLNodeList::GetItem(int index) const {
  if (index < 0 || index >= Count())
    IndexError(index);
  return FItems[index];
}

void TXMLNodeList::SetItem(int index, TXMLNode* node) {
  if (index < 0 || index >= Count())
    IndexError(index);
  FItems[index] = node;
}

// --- node ---

TXMLNode::TXMLNode(QString name, TXMLNode* parent) : FName(std::move(name)), FNodes(this), FParent(parent) {}

TXMLNode::~TXMLNode() = default;

QString TXMLNode::Text() const {
  return XmlUnescape(FText);
}

void TXMLNode::SetText(QStringView text) {
  FText = XmlEscape(text);
}

int TXMLNode::Level() const {
  int level = 1;
  for (const TXMLNode* p = FParent; p; p = p->FParent)
    ++level;
  return level;
}

QString TXMLNode::AsString() const {
  QString s;
  ToStringBuilder(s);
  return s;
}

QString TXMLNode::AsFormattedString() const {
  QString s;
  ToFormattedStringBuilder(s);
  return s;
}

// Both writers walk the tree with an explicit stack: trees built in code may be deeper
// than the parser allows.
void TXMLNode::ToStringBuilder(QString& builder) const {
  struct Frame {
    const TXMLNode* node;
    int next;
  };
  auto close = [&builder](const TXMLNode* n) {
    builder += u"</";
    builder += n->FName;
    builder += u'>';
  };
  // Writes the start of a node; true when its children follow.
  auto open = [&](const TXMLNode* n) {
    builder += u'<';
    builder += n->FName;
    if (n->FAttributes.Count() > 0) {
      builder += u' ';
      n->FAttributes.ToStringBuilder(builder);
    }
    if (n->IsEmpty()) {
      builder += u" />";
      return false;
    }
    builder += u'>';
    if (n->FNodes.Count() == 0) {
      builder += n->FText;
      close(n);
      return false;
    }
    return true;
  };
  std::vector<Frame> stack;
  if (open(this))
    stack.push_back({this, 0});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next < top.node->FNodes.Count()) {
      const TXMLNode* child = top.node->FNodes.FItems[top.next++].get();
      if (open(child))
        stack.push_back({child, 0});
    } else {
      close(top.node);
      stack.pop_back();
    }
  }
}

void TXMLNode::ToFormattedStringBuilder(QString& builder) const {
  struct Frame {
    const TXMLNode* node;
    int indent;
    int next;
  };
  auto close = [&builder](const TXMLNode* n) {
    builder += u"</";
    builder += n->FName;
    builder += u'>';
    builder += CrLf;
  };
  auto open = [&](const TXMLNode* n, int indent) {
    builder += QString(indent, u' ');
    builder += u'<';
    builder += n->FName;
    if (n->FAttributes.Count() > 0) {
      builder += u' ';
      n->FAttributes.ToStringBuilder(builder);
    }
    if (n->FNodes.Count() == 0 && XmlTrim(n->FText).isEmpty()) {
      builder += u"/>";
      builder += CrLf;
      return false;
    }
    builder += u'>';
    if (n->FNodes.Count() == 0) {
      builder += n->FText;
      close(n);
      return false;
    }
    builder += CrLf;
    return true;
  };
  // One space per level below the document root's children.
  int indent = std::max(0, Level() - 2);
  std::vector<Frame> stack;
  if (open(this, indent))
    stack.push_back({this, indent, 0});
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next < top.node->FNodes.Count()) {
      const TXMLNode* child = top.node->FNodes.FItems[top.next++].get();
      int childIndent = top.indent + 1;
      if (open(child, childIndent))
        stack.push_back({child, childIndent, 0});
    } else {
      builder += QString(top.indent, u' ');
      close(top.node);
      stack.pop_back();
    }
  }
}
