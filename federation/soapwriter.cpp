#include "federation/soapwriter.h"

#include "federation/soaperrors.h"
#include "foundation/xmlescape.h"

#include <span>

namespace {
// A request never carries the fault or serialization namespaces; a contract document may (a
// fault contract written on its own).
constexpr TSoapNamespace RequestNamespaces[] = {TSoapNamespace::Service, TSoapNamespace::Management,
                                                TSoapNamespace::Exchange, TSoapNamespace::Arrays};
constexpr TSoapNamespace AllNamespaces[] = {TSoapNamespace::Service,  TSoapNamespace::Management,
                                            TSoapNamespace::Exchange, TSoapNamespace::Fault,
                                            TSoapNamespace::Arrays,   TSoapNamespace::Serialization};

const TSoapMemberBase* MemberOf(const TSoapMemberEntry& entry, const void* contract) {
  // The table's accessors are written for mutable contracts; the writer only reads through them.
  return entry.Access(const_cast<void*>(contract));
}

template <class T>
const T& ValueOf(const TSoapMemberBase* member) {
  return static_cast<const TSoapMember<T>*>(member)->Value();
}

QString BooleanText(bool value) {
  return value ? QStringLiteral("true") : QStringLiteral("false");
}
}  // namespace

TSoapWriter::TSoapWriter(TSoapNamespaces namespaces) : FNamespaces(std::move(namespaces)) {}

void TSoapWriter::Open(TSoapNamespace ns, const char* name) {
  FText += u'<';
  FText += QLatin1String(SoapNamespacePrefix(ns));
  FText += u':';
  FText += QLatin1String(name);
  FText += u'>';
  FOpenEnd = FText.size();
}

void TSoapWriter::Close(TSoapNamespace ns, const char* name) {
  if (FOpenEnd == FText.size()) {
    FText.chop(1);
    FText += QStringLiteral("/>");
  } else {
    FText += QStringLiteral("</");
    FText += QLatin1String(SoapNamespacePrefix(ns));
    FText += u':';
    FText += QLatin1String(name);
    FText += u'>';
  }
  FOpenEnd = -1;
}

void TSoapWriter::Nil(TSoapNamespace ns, const char* name) {
  FText += u'<';
  FText += QLatin1String(SoapNamespacePrefix(ns));
  FText += u':';
  FText += QLatin1String(name);
  FText += QStringLiteral(" xsi:nil=\"true\"/>");
  FOpenEnd = -1;
}

void TSoapWriter::Simple(TSoapNamespace ns, const char* name, const QString& text) {
  Open(ns, name);
  XmlEscapeAppend(FText, text);
  Close(ns, name);
}

void TSoapWriter::Declarations(bool all) {
  FText += QStringLiteral(" xmlns:xsi=\"%1\"").arg(QLatin1String(XmlSchemaInstanceNamespace));
  const std::span<const TSoapNamespace> declared = all ? std::span<const TSoapNamespace>(AllNamespaces)
                                                       : std::span<const TSoapNamespace>(RequestNamespaces);
  for (TSoapNamespace ns : declared) {
    FText += QStringLiteral(" xmlns:");
    FText += QLatin1String(SoapNamespacePrefix(ns));
    FText += QStringLiteral("=\"");
    XmlEscapeAttributeAppend(FText, FNamespaces[static_cast<size_t>(ns)]);
    FText += u'"';
  }
}

void TSoapWriter::BeginOperation(const char* operation) {
  FOperation = operation;
  FText = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
  FText += QStringLiteral("<soap:Envelope xmlns:soap=\"%1\"").arg(QLatin1String(SoapEnvelopeNamespace));
  Declarations(false);
  FText += QStringLiteral("><soap:Body>");
  Open(TSoapNamespace::Service, operation);
}

void TSoapWriter::ParameterString(const char* name, const QString& value) {
  Simple(TSoapNamespace::Service, name, value);
}

void TSoapWriter::ParameterDateTime(const char* name, const TSoapDateTime& value) {
  Simple(TSoapNamespace::Service, name, value.ToXml());
}

void TSoapWriter::ParameterNil(const char* name) {
  Nil(TSoapNamespace::Service, name);
}

void TSoapWriter::ParameterContract(const char* name, const TSoapContractInfo& info, const void* contract) {
  Open(TSoapNamespace::Service, name);
  Members(info, contract);
  Close(TSoapNamespace::Service, name);
}

QByteArray TSoapWriter::Finish() {
  Close(TSoapNamespace::Service, FOperation);
  FText += QStringLiteral("</soap:Body></soap:Envelope>");
  return FText.toUtf8();
}

QString TSoapWriter::ContractElement(const TSoapNamespaces& namespaces, TSoapNamespace elementNamespace,
                                     const char* name, const TSoapContractInfo& info, const void* contract) {
  TSoapWriter writer(namespaces);
  writer.Open(elementNamespace, name);
  writer.FText.chop(1);
  writer.Declarations(true);
  writer.FText += u'>';
  writer.FOpenEnd = writer.FText.size();
  writer.Members(info, contract);
  writer.Close(elementNamespace, name);
  return writer.FText;
}

void TSoapWriter::Members(const TSoapContractInfo& info, const void* contract) {
  for (int i = 0; i < info.Count; ++i) {
    const TSoapMemberEntry& entry = info.Members[i];
    Member(info, entry, MemberOf(entry, contract));
  }
}

void TSoapWriter::Member(const TSoapContractInfo& owner, const TSoapMemberEntry& entry,
                         const TSoapMemberBase* member) {
  const TSoapNamespace ns = owner.Namespace;
  const char* name = entry.XmlName;
  if (!member->Specified()) {
    if (!IsRequired(entry.Use))
      return;
    if (IsNillable(entry.Use)) {
      Nil(ns, name);
      return;
    }
    // A required member nobody assigned goes out with its empty value (0, false, ""), which is
    // what the unassigned member holds.
  }
  switch (entry.Kind) {
    case TSoapKind::String:
    case TSoapKind::Guid:
      Simple(ns, name, ValueOf<QString>(member));
      return;
    case TSoapKind::Int:
    case TSoapKind::Short:
    case TSoapKind::UnsignedByte: {
      const int32_t value = ValueOf<int32_t>(member);
      CheckSoapRange(owner, entry, value);
      Simple(ns, name, QString::number(value));
      return;
    }
    case TSoapKind::Boolean:
      Simple(ns, name, BooleanText(ValueOf<bool>(member)));
      return;
    case TSoapKind::DateTime:
      Simple(ns, name, ValueOf<TSoapDateTime>(member).ToXml());
      return;
    case TSoapKind::Decimal:
      Simple(ns, name, ValueOf<TSoapDecimal>(member).Text());
      return;
    case TSoapKind::IntArray:
      Open(ns, name);
      for (int32_t value : ValueOf<std::vector<int32_t>>(member))
        Simple(TSoapNamespace::Arrays, "int", QString::number(value));
      Close(ns, name);
      return;
    case TSoapKind::Contract: {
      const TSoapContractInfo& item = entry.Item();
      Open(ns, name);
      Members(item, item.Single(member));
      Close(ns, name);
      return;
    }
    case TSoapKind::ContractArray: {
      const TSoapContractInfo& item = entry.Item();
      Open(ns, name);
      const size_t count = item.ArrayCount(member);
      for (size_t i = 0; i < count; ++i) {
        Open(item.Namespace, item.XmlName);
        Members(item, item.ArrayItem(member, i));
        Close(item.Namespace, item.XmlName);
      }
      Close(ns, name);
      return;
    }
  }
}
