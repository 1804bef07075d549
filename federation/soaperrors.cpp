#include "federation/soaperrors.h"

#include "foundation/stringtable.h"

#include <cstdint>

namespace {
QString FaultMessage(const TSoapMember<QString>& message, const QString& faultString) {
  return message.Specified() && !message().isEmpty() ? message() : faultString;
}
}  // namespace

ERemotableException::ERemotableException(QString message, QString faultCode)
    : Exception(std::move(message)), FFaultCode(std::move(faultCode)) {}

FatalFaultContract::FatalFaultContract(const FatalFaultContract2& detail, const QString& faultString,
                                       const QString& faultCode)
    : ERemotableException(FaultMessage(detail.Message_, faultString), faultCode),
      FatalFaultContract2(detail) {}

NonFatalFaultContract::NonFatalFaultContract(const NonFatalFaultContract2& detail, const QString& faultString,
                                             const QString& faultCode)
    : ERemotableException(FaultMessage(detail.Message_, faultString), faultCode),
      NonFatalFaultContract2(detail) {}

ESOAPHTTPException::ESOAPHTTPException(QString message, int status)
    : Exception(std::move(message)), FStatus(status) {}

namespace str::soap {
inline constexpr TStringEntry OutOfRange{0, "The value %1 of %2 in %3 lies outside %4 to %5."};
inline constexpr TStringEntry BadValue{0, "The text \"%1\" of %2 in %3 is no valid %4."};
}  // namespace str::soap

namespace {
const char* TypeName(TSoapKind kind) {
  switch (kind) {
    case TSoapKind::Int:
    case TSoapKind::IntArray:
      return "int";
    case TSoapKind::Short:
      return "short";
    case TSoapKind::UnsignedByte:
      return "unsignedByte";
    case TSoapKind::Boolean:
      return "boolean";
    case TSoapKind::DateTime:
      return "dateTime";
    case TSoapKind::Decimal:
      return "decimal";
    case TSoapKind::Guid:
      return "guid";
    default:
      return "string";
  }
}
}  // namespace

void CheckSoapRange(const TSoapContractInfo& owner, const TSoapMemberEntry& entry, qint64 value) {
  qint64 low = INT32_MIN, high = INT32_MAX;
  if (entry.Kind == TSoapKind::Short) {
    low = -32768;
    high = 32767;
  } else if (entry.Kind == TSoapKind::UnsignedByte) {
    low = 0;
    high = 255;
  }
  if (value < low || value > high)
    throw ESoapValueError(LoadStr(str::soap::OutOfRange)
                              .arg(value)
                              .arg(QLatin1String(entry.XmlName), QLatin1String(owner.XmlName))
                              .arg(low)
                              .arg(high));
}

void RaiseSoapValueError(const QString& member, const QString& owner, TSoapKind kind, const QString& text) {
  // A hostile reply must not put a megabyte into a message box.
  const QString shown = text.size() > 40 ? text.left(40) + QStringLiteral("…") : text;
  throw ESoapValueError(
      LoadStr(str::soap::BadValue).arg(shown, member, owner, QLatin1String(TypeName(kind))));
}

void RaiseSoapValueError(const TSoapContractInfo& owner, const TSoapMemberEntry& entry, const QString& text) {
  RaiseSoapValueError(QLatin1String(entry.XmlName), QLatin1String(owner.XmlName), entry.Kind, text);
}
