#include "contractwalk.h"

namespace {
template <class T>
TSoapMember<T>* As(TSoapMemberBase* member) {
  return static_cast<TSoapMember<T>*>(member);
}
template <class T>
const T& ValueOf(const TSoapMemberBase* member) {
  return static_cast<const TSoapMember<T>*>(member)->Value();
}

void Fill(const TSoapContractInfo& info, void* contract, int depth, int& counter) {
  for (int i = 0; i < info.Count; ++i) {
    const TSoapMemberEntry& entry = info.Members[i];
    TSoapMemberBase* member = entry.Access(contract);
    const int n = ++counter;
    switch (entry.Kind) {
      case TSoapKind::String:
        *As<QString>(member) =
            QStringLiteral("%1 #%2 <&> \"'\" é\u20ac").arg(QLatin1String(entry.XmlName)).arg(n);
        break;
      case TSoapKind::Guid:
        *As<QString>(member) =
            QStringLiteral("%1-0000-4000-8000-000000000000").arg(n, 8, 16, QLatin1Char('0'));
        break;
      case TSoapKind::Int:
        *As<int32_t>(member) = (n % 2 ? -1 : 1) * (100000 + n);
        break;
      case TSoapKind::Short:
        *As<int32_t>(member) = (n % 2 ? -1 : 1) * (n % 32000);
        break;
      case TSoapKind::UnsignedByte:
        *As<int32_t>(member) = n % 256;
        break;
      case TSoapKind::Boolean:
        *As<bool>(member) = n % 2 == 0;
        break;
      case TSoapKind::DateTime: {
        TSoapDateTime value;
        value.Date = QDate(2000, 1, 1).addDays(n);
        value.MSecs = (n * 7919 % 86400) * 1000 + n % 1000;
        value.Zone = static_cast<TSoapDateTime::TZone>(n % 3);
        value.OffsetMinutes =
            value.Zone == TSoapDateTime::TZone::Offset ? (n % 2 ? -1 : 1) * (n % 14) * 60 + 30 : 0;
        *As<TSoapDateTime>(member) = value;
        break;
      }
      case TSoapKind::Decimal: {
        TSoapDecimal value;
        TSoapDecimal::TryParse(
            QStringLiteral("%1%2.%3").arg(n % 2 ? "-" : "").arg(n).arg(QStringLiteral("0500")), value);
        *As<TSoapDecimal>(member) = value;
        break;
      }
      case TSoapKind::IntArray:
        *As<std::vector<int32_t>>(member) = std::vector<int32_t>{n, -n, INT32_MAX, INT32_MIN};
        break;
      case TSoapKind::Contract: {
        void* item = entry.Item().AssignSingle(member);
        if (depth > 0)
          Fill(entry.Item(), item, depth - 1, counter);
        break;
      }
      case TSoapKind::ContractArray: {
        const TSoapContractInfo& item = entry.Item();
        item.AssignArray(member);
        for (int k = 0; k < 2; ++k) {
          void* added = item.ArrayAppend(member);
          if (depth > 0)
            Fill(item, added, depth - 1, counter);
        }
        break;
      }
    }
  }
}

QString Compare(const TSoapContractInfo& info, const void* a, const void* b, const QString& path);

QString CompareMember(const TSoapMemberEntry& entry, const TSoapMemberBase* x, const TSoapMemberBase* y,
                      const QString& path) {
  // A required member always travels, so it reads back specified even where nobody assigned it
  // (the nested contracts below the filled depth).
  if (y->Specified() != (x->Specified() || IsRequired(entry.Use)))
    return path + QStringLiteral(": specified");
  switch (entry.Kind) {
    case TSoapKind::String:
    case TSoapKind::Guid:
      return ValueOf<QString>(x) == ValueOf<QString>(y) ? QString() : path + QStringLiteral(": value");
    case TSoapKind::Int:
    case TSoapKind::Short:
    case TSoapKind::UnsignedByte:
      return ValueOf<int32_t>(x) == ValueOf<int32_t>(y) ? QString() : path + QStringLiteral(": value");
    case TSoapKind::Boolean:
      return ValueOf<bool>(x) == ValueOf<bool>(y) ? QString() : path + QStringLiteral(": value");
    case TSoapKind::DateTime:
      return ValueOf<TSoapDateTime>(x) == ValueOf<TSoapDateTime>(y) ? QString()
                                                                    : path + QStringLiteral(": value");
    case TSoapKind::Decimal:
      return ValueOf<TSoapDecimal>(x) == ValueOf<TSoapDecimal>(y) ? QString()
                                                                  : path + QStringLiteral(": value");
    case TSoapKind::IntArray:
      return ValueOf<std::vector<int32_t>>(x) == ValueOf<std::vector<int32_t>>(y)
                 ? QString()
                 : path + QStringLiteral(": value");
    case TSoapKind::Contract:
      return Compare(entry.Item(), entry.Item().Single(x), entry.Item().Single(y), path);
    case TSoapKind::ContractArray: {
      const TSoapContractInfo& item = entry.Item();
      if (item.ArrayCount(x) != item.ArrayCount(y))
        return path + QStringLiteral(": count");
      for (size_t k = 0; k < item.ArrayCount(x); ++k) {
        const QString difference =
            Compare(item, item.ArrayItem(x, k), item.ArrayItem(y, k), path + QStringLiteral("[%1]").arg(k));
        if (!difference.isEmpty())
          return difference;
      }
      return {};
    }
  }
  return {};
}

QString Compare(const TSoapContractInfo& info, const void* a, const void* b, const QString& path) {
  for (int i = 0; i < info.Count; ++i) {
    const TSoapMemberEntry& entry = info.Members[i];
    const QString here = (path.isEmpty() ? QString() : path + u'.') + QLatin1String(entry.XmlName);
    const QString difference =
        CompareMember(entry, entry.Access(const_cast<void*>(a)), entry.Access(const_cast<void*>(b)), here);
    if (!difference.isEmpty())
      return difference;
  }
  return {};
}
}  // namespace

void FillDistinct(const TSoapContractInfo& info, void* contract, int depth) {
  int counter = 0;
  Fill(info, contract, depth, counter);
}

QString FirstDifference(const TSoapContractInfo& info, const void* a, const void* b) {
  return Compare(info, a, b, QString());
}
