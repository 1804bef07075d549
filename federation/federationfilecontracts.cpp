#include "federation/federationfilecontracts.h"

#include "federation/federationfile.h"
#include "federation/soapcontract.h"
#include "foundation/xmlnode.h"

namespace {
template <class T>
TSoapMember<T>* FileMember(TSoapMemberBase* member) {
  return static_cast<TSoapMember<T>*>(member);
}

void ReadFileMember(const TXMLNode* owner, const TSoapMemberEntry& entry, TSoapMemberBase* member) {
  const QString name = QLatin1String(entry.XmlName);
  const TXMLNode* node = owner->FindNode(name);
  if (!node)
    return;
  const QString text = node->Text().trimmed();
  switch (entry.Kind) {
    case TSoapKind::String:
    case TSoapKind::Guid:
      *FileMember<QString>(member) = node->Text();
      return;
    case TSoapKind::Int:
    case TSoapKind::Short:
    case TSoapKind::UnsignedByte: {
      bool ok = false;
      const int32_t value = text.toInt(&ok);
      if (ok)
        *FileMember<int32_t>(member) = value;
      return;
    }
    case TSoapKind::Boolean:
      *FileMember<bool>(member) = text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
      return;
    case TSoapKind::DateTime: {
      const TDateTime date = XmlNodeAsDate(owner, name);
      if (date != 0)
        *FileMember<TSoapDateTime>(member) = TSoapDateTime::FromDateTime(date);
      return;
    }
    case TSoapKind::Decimal: {
      TSoapDecimal value;
      if (TSoapDecimal::TryParse(QString(text).replace(u',', u'.'), value))
        *FileMember<TSoapDecimal>(member) = value;
      return;
    }
    case TSoapKind::IntArray: {
      std::vector<int32_t>& values = FileMember<std::vector<int32_t>>(member)->Edit();
      for (int i = 0; i < node->Nodes().Count(); ++i)
        values.push_back(node->Nodes().GetItem(i)->Text().trimmed().toInt());
      return;
    }
    case TSoapKind::Contract: {
      const TSoapContractInfo& item = entry.Item();
      ReadFederationFileContract(node, item, item.AssignSingle(member));
      return;
    }
    case TSoapKind::ContractArray: {
      const TSoapContractInfo& item = entry.Item();
      item.AssignArray(member);
      for (int i = 0; i < node->Nodes().Count(); ++i)
        ReadFederationFileContract(node->Nodes().GetItem(i), item, item.ArrayAppend(member));
      return;
    }
  }
}
}  // namespace

void ReadFederationFileContract(const TXMLNode* element, const TSoapContractInfo& info, void* contract) {
  for (int m = 0; m < info.Count; ++m) {
    const TSoapMemberEntry& entry = info.Members[m];
    ReadFileMember(element, entry, entry.Access(contract));
  }
}
