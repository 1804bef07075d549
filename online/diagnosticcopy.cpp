#include "online/diagnosticcopy.h"

#include "foundation/korvelxml.h"
#include "foundation/simplexml.h"
#include "foundation/xmlnode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

bool IsSecretSetting(int32_t id) {
  return id == 411 || (id >= 15004 && id <= 15008);
}

void BlankNode(TXMLNode* node) {
  const bool item = node->Name().compare(QStringLiteral("ITEM"), Qt::CaseInsensitive) == 0;
  if (item && node->AttributeAsString(u"ID").compare(QStringLiteral("Password"), Qt::CaseInsensitive) == 0)
    node->SetText(QString());
  // A setting group: its ID item names the setting, its Value item holds it.
  bool secret = false;
  for (int i = 0; i < node->Nodes().Count(); ++i) {
    TXMLNode* child = node->Nodes().GetItem(i);
    if (child->AttributeAsString(u"ID") == QStringLiteral("ID") && IsSecretSetting(child->Text().trimmed().toInt()))
      secret = true;
  }
  for (int i = 0; i < node->Nodes().Count(); ++i) {
    TXMLNode* child = node->Nodes().GetItem(i);
    if (secret && child->AttributeAsString(u"ID") == QStringLiteral("Value"))
      child->SetText(QString());
    else
      BlankNode(child);
  }
}

}  // namespace

QString BlankDocumentSecrets(const QString& document) {
  TKorvelXml xml;
  xml.LoadFromString(document);
  if (TXMLNode* root = xml.XmlDoc()->SelectSingleNode(u"KORVELXML"))
    BlankNode(root);
  return xml.AsUnicodeString();
}

QString DiagnosticFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/diagnostics");
}

bool SaveDiagnosticCopy(const QString& folder, const QString& name, const QString& document) {
  try {
    if (!QDir().mkpath(folder))
      return false;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString path = QDir(folder).filePath(QFileInfo(name).fileName());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
      return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(BlankDocumentSecrets(document).toUtf8());
    return file.commit();
  } catch (const std::exception&) {
    return false;  // a copy that cannot be made never stops the exchange
  }
}
