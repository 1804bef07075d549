#include "federation/soapreader.h"

#include "federation/soaperrors.h"
#include "foundation/stringtable.h"
#include "foundation/xmlbounds.h"

#include <QXmlStreamReader>

namespace str::soap {
inline constexpr TStringEntry Unreadable{
    0, "The reply of the federation service cannot be read (line %1, column %2): %3"};
inline constexpr TStringEntry DocumentType{0, "a document type declaration is not accepted"};
inline constexpr TStringEntry NoElement{0, "the reply holds no element"};
inline constexpr TStringEntry NoEnvelope{0, "the reply is no SOAP envelope"};
inline constexpr TStringEntry NoBody{0, "the reply holds no SOAP body"};
inline constexpr TStringEntry NoResponse{0, "the reply holds no %1 element"};
inline constexpr TStringEntry Refused{0, "The reply of the federation service cannot be read: %1"};
}  // namespace str::soap

namespace {
enum class TResultKind { Contract, Boolean, None };

template <class T>
TSoapMember<T>* As(TSoapMemberBase* member) {
  return static_cast<TSoapMember<T>*>(member);
}

class TReplyParser {
 public:
  TReplyParser(const QByteArray& body, const TSoapNamespaces& namespaces)
      : FBody(body), FXml(body), FNamespaces(namespaces) {}

  [[noreturn]] void Fail(const QString& what) const {
    throw EXmlParseError(
        LoadStr(str::soap::Unreadable).arg(FXml.lineNumber()).arg(FXml.columnNumber()).arg(what));
  }
  void CheckError() const {
    if (FXml.hasError())
      Fail(FXml.errorString());
  }

  // Moves to the root element. A document type declaration could define entities; none is
  // ever needed, so it is refused outright. The reply's shape is checked first: the stream
  // reader's work grows with the square of one element's attributes.
  void Root() {
    try {
      CheckXmlBounds(QByteArrayView(FBody));
    } catch (const EXmlParseError& e) {
      throw EXmlParseError(LoadStr(str::soap::Refused).arg(e.Message()));
    }
    while (!FXml.atEnd()) {
      const QXmlStreamReader::TokenType token = FXml.readNext();
      if (token == QXmlStreamReader::DTD)
        Fail(LoadStr(str::soap::DocumentType));
      if (token == QXmlStreamReader::StartElement)
        return;
    }
    CheckError();
    Fail(LoadStr(str::soap::NoElement));
  }

  // Reads to the end, so that a reply cut short after its result is still refused.
  void Finish() {
    while (!FXml.atEnd())
      FXml.readNext();
    CheckError();
  }

  bool Is(TSoapNamespace ns, QLatin1StringView name) const {
    return FXml.name() == name && FXml.namespaceUri() == FNamespaces[static_cast<size_t>(ns)];
  }
  bool IsEnvelope(QLatin1StringView name) const {
    return FXml.name() == name && FXml.namespaceUri() == QLatin1StringView(SoapEnvelopeNamespace);
  }
  bool IsNil() const {
    const QStringView nil =
        FXml.attributes().value(QLatin1String(XmlSchemaInstanceNamespace), QLatin1String("nil"));
    return nil == u"true" || nil == u"1";
  }

  // Leaves the body's first child element current; false for an empty body.
  bool BodyChild() {
    Root();
    if (!IsEnvelope(QLatin1StringView("Envelope")))
      Fail(LoadStr(str::soap::NoEnvelope));
    while (FXml.readNextStartElement()) {
      if (IsEnvelope(QLatin1StringView("Body"))) {
        if (FXml.readNextStartElement())
          return true;
        CheckError();
        return false;
      }
      FXml.skipCurrentElement();
    }
    CheckError();
    Fail(LoadStr(str::soap::NoBody));
  }

  bool IsFault() const { return IsEnvelope(QLatin1StringView("Fault")); }

  // The fault element is current. Its own children are unqualified in SOAP 1.1. The fault
  // counts only when the whole reply reads: one damaged after the fault is no fault either.
  [[noreturn]] void ThrowFault() {
    QString code, text;
    std::optional<FatalFaultContract2> fatal;
    std::optional<NonFatalFaultContract2> nonFatal;
    while (FXml.readNextStartElement()) {
      const QStringView name = FXml.name();
      if (name == u"faultcode") {
        code = FXml.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
      } else if (name == u"faultstring") {
        text = FXml.readElementText(QXmlStreamReader::SkipChildElements);
      } else if (name == u"detail") {
        while (FXml.readNextStartElement()) {
          if (Is(TSoapNamespace::Fault, QLatin1StringView("FatalFaultContract"))) {
            ReadContract(FatalFaultContract2::Info(), &fatal.emplace());
          } else if (Is(TSoapNamespace::Fault, QLatin1StringView("NonFatalFaultContract"))) {
            ReadContract(NonFatalFaultContract2::Info(), &nonFatal.emplace());
          } else {
            FXml.skipCurrentElement();
          }
        }
      } else {
        FXml.skipCurrentElement();
      }
    }
    Finish();
    if (fatal)
      throw FatalFaultContract(*fatal, text, code);
    if (nonFatal)
      throw NonFatalFaultContract(*nonFatal, text, code);
    throw ERemotableException(text, code);
  }

  // The contract's element is current; reads its members up to its end tag. Members mostly
  // come in table order, so the search starts after the last one found.
  void ReadContract(const TSoapContractInfo& info, void* target) {
    const QString& ns = FNamespaces[static_cast<size_t>(info.Namespace)];
    int next = 0;
    while (FXml.readNextStartElement()) {
      if (FXml.namespaceUri() != ns) {
        FXml.skipCurrentElement();
        continue;
      }
      const QStringView name = FXml.name();
      int found = -1;
      for (int k = 0; k < info.Count; ++k) {
        const int i = (next + k) % info.Count;
        if (name == QLatin1StringView(info.Members[i].XmlName)) {
          found = i;
          break;
        }
      }
      if (found < 0) {
        FXml.skipCurrentElement();
        continue;
      }
      next = found + 1;
      const TSoapMemberEntry& entry = info.Members[found];
      ReadMember(info, entry, entry.Access(target));
    }
  }

  QString Text() { return FXml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement); }

  int32_t Integer(const TSoapContractInfo& owner, const TSoapMemberEntry& entry) {
    const QString text = Text();
    bool ok = false;
    const qlonglong value = QStringView(text).trimmed().toLongLong(&ok);
    if (!ok) {
      CheckError();
      RaiseSoapValueError(owner, entry, text);
    }
    CheckSoapRange(owner, entry, value);
    return static_cast<int32_t>(value);
  }

  static std::optional<bool> BooleanOf(QStringView text) {
    const QStringView value = text.trimmed();
    if (value == u"true" || value == u"1")
      return true;
    if (value == u"false" || value == u"0")
      return false;
    return std::nullopt;
  }

  bool Boolean(const TSoapContractInfo& owner, const TSoapMemberEntry& entry) {
    const QString text = Text();
    const std::optional<bool> value = BooleanOf(text);
    if (!value) {
      CheckError();
      RaiseSoapValueError(owner, entry, text);
    }
    return *value;
  }

  void ReadMember(const TSoapContractInfo& owner, const TSoapMemberEntry& entry, TSoapMemberBase* member) {
    if (IsNil()) {
      AssignEmpty(entry, member);
      FXml.skipCurrentElement();
      return;
    }
    switch (entry.Kind) {
      case TSoapKind::String:
      case TSoapKind::Guid:
        *As<QString>(member) = Text();
        return;
      case TSoapKind::Int:
      case TSoapKind::Short:
      case TSoapKind::UnsignedByte:
        *As<int32_t>(member) = Integer(owner, entry);
        return;
      case TSoapKind::Boolean:
        *As<bool>(member) = Boolean(owner, entry);
        return;
      case TSoapKind::DateTime: {
        const QString text = Text();
        TSoapDateTime value;
        if (!TSoapDateTime::TryParse(text, value)) {
          CheckError();
          RaiseSoapValueError(owner, entry, text);
        }
        *As<TSoapDateTime>(member) = value;
        return;
      }
      case TSoapKind::Decimal: {
        const QString text = Text();
        TSoapDecimal value;
        if (!TSoapDecimal::TryParse(text, value)) {
          CheckError();
          RaiseSoapValueError(owner, entry, text);
        }
        *As<TSoapDecimal>(member) = value;
        return;
      }
      case TSoapKind::IntArray: {
        std::vector<int32_t>& values = As<std::vector<int32_t>>(member)->Edit();
        values.clear();
        while (FXml.readNextStartElement()) {
          if (Is(TSoapNamespace::Arrays, QLatin1StringView("int")))
            values.push_back(Integer(owner, entry));
          else
            FXml.skipCurrentElement();
        }
        return;
      }
      case TSoapKind::Contract: {
        const TSoapContractInfo& item = entry.Item();
        ReadContract(item, item.AssignSingle(member));
        return;
      }
      case TSoapKind::ContractArray: {
        const TSoapContractInfo& item = entry.Item();
        item.AssignArray(member);
        while (FXml.readNextStartElement()) {
          if (!Is(item.Namespace, QLatin1StringView(item.XmlName))) {
            FXml.skipCurrentElement();
            continue;
          }
          void* added = item.ArrayAppend(member);
          if (IsNil())
            FXml.skipCurrentElement();
          else
            ReadContract(item, added);
        }
        return;
      }
    }
  }

  // A nil member is specified and empty.
  static void AssignEmpty(const TSoapMemberEntry& entry, TSoapMemberBase* member) {
    switch (entry.Kind) {
      case TSoapKind::String:
      case TSoapKind::Guid:
        *As<QString>(member) = QString();
        return;
      case TSoapKind::Int:
      case TSoapKind::Short:
      case TSoapKind::UnsignedByte:
        *As<int32_t>(member) = 0;
        return;
      case TSoapKind::Boolean:
        *As<bool>(member) = false;
        return;
      case TSoapKind::DateTime:
        *As<TSoapDateTime>(member) = TSoapDateTime();
        return;
      case TSoapKind::Decimal:
        *As<TSoapDecimal>(member) = TSoapDecimal();
        return;
      case TSoapKind::IntArray:
        *As<std::vector<int32_t>>(member) = std::vector<int32_t>();
        return;
      case TSoapKind::Contract:
        entry.Item().AssignSingle(member);
        return;
      case TSoapKind::ContractArray:
        entry.Item().AssignArray(member);
        return;
    }
  }

  // Reads the response element of the operation; returns whether a (non-nil) result was there.
  bool Reply(const char* operation, TResultKind kind, const TSoapContractInfo* info, void* target,
             bool* boolean) {
    const QString response = QLatin1String(operation) + QStringLiteral("Response");
    const QString result = QLatin1String(operation) + QStringLiteral("Result");
    if (!BodyChild())
      Fail(LoadStr(str::soap::NoResponse).arg(response));
    if (IsFault())
      ThrowFault();
    const QString& service = FNamespaces[static_cast<size_t>(TSoapNamespace::Service)];
    if (FXml.name() != response || FXml.namespaceUri() != service)
      Fail(LoadStr(str::soap::NoResponse).arg(response));
    bool found = false;
    while (FXml.readNextStartElement()) {
      if (kind == TResultKind::None || FXml.name() != result || FXml.namespaceUri() != service) {
        FXml.skipCurrentElement();
        continue;
      }
      if (IsNil()) {
        FXml.skipCurrentElement();
        found = false;
      } else if (kind == TResultKind::Contract) {
        ReadContract(*info, target);
        found = true;
      } else {
        const QString text = Text();
        const std::optional<bool> value = BooleanOf(text);
        if (!value) {
          CheckError();
          RaiseSoapValueError(result, QLatin1String(operation), TSoapKind::Boolean, text);
        }
        *boolean = *value;
        found = true;
      }
    }
    Finish();
    return found;
  }

  void Document(const TSoapContractInfo& info, void* target) {
    Root();
    ReadContract(info, target);
    Finish();
  }

 private:
  const QByteArray& FBody;
  QXmlStreamReader FXml;
  const TSoapNamespaces& FNamespaces;
};
}  // namespace

bool ReadSoapReply(const QByteArray& body, const TSoapNamespaces& namespaces, const char* operation,
                   const TSoapContractInfo& info, void* result) {
  TReplyParser parser(body, namespaces);
  return parser.Reply(operation, TResultKind::Contract, &info, result, nullptr);
}

bool ReadSoapBooleanReply(const QByteArray& body, const TSoapNamespaces& namespaces, const char* operation) {
  TReplyParser parser(body, namespaces);
  bool value = false;
  if (!parser.Reply(operation, TResultKind::Boolean, nullptr, nullptr, &value))
    return false;
  return value;
}

void ReadSoapEmptyReply(const QByteArray& body, const TSoapNamespaces& namespaces, const char* operation) {
  TReplyParser parser(body, namespaces);
  parser.Reply(operation, TResultKind::None, nullptr, nullptr, nullptr);
}

void RaiseSoapFault(const QByteArray& body, const TSoapNamespaces& namespaces) {
  TReplyParser parser(body, namespaces);
  // Only a complete fault counts; anything else is left to the caller's HTTP error.
  try {
    if (!parser.BodyChild() || !parser.IsFault())
      return;
    parser.ThrowFault();
  } catch (const EXmlParseError&) {
    return;
  }
}

void ReadSoapContractDocument(const QByteArray& body, const TSoapNamespaces& namespaces,
                              const TSoapContractInfo& info, void* result) {
  TReplyParser parser(body, namespaces);
  parser.Document(info, result);
}
