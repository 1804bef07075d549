#include "federation/federationfile.h"

#include "foundation/simplexml.h"
#include "foundation/xmldocumentcheck.h"
#include "foundation/xmlnode.h"

#include <QBuffer>

namespace {
QString FederationFileText(const TXMLNode* parent, const QString& name) {
  const TXMLNode* node = parent ? parent->FindNode(name) : nullptr;
  return node ? node->Text() : QString();
}
}  // namespace

std::unique_ptr<TSimpleXML> LoadFederationFile(const QString& fileName) {
  // Judged whole before our forgiving reader sees it: the lists are emptied before they are
  // filled, so a damaged file must be refused before anything is read from it.
  QByteArray bytes = ReadSoundXmlFile(fileName);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  auto file = std::make_unique<TSimpleXML>();
  file->LoadFromStream(buffer);
  return file;
}

TXMLNode* FederationFileRoot(const TSimpleXML& file) {
  TXMLNode* document = file.Document();
  return document && document->Nodes().Count() > 0 ? document->Nodes().GetItem(0) : nullptr;
}

QString XmlNodeAsText(const TXMLNode* parent, const QString& name) {
  return FederationFileText(parent, name);
}

bool XmlNodeAsTruth(const TXMLNode* parent, const QString& name) {
  return FederationFileText(parent, name).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

TDateTime XmlNodeAsDate(const TXMLNode* parent, const QString& name) {
  const QString text = FederationFileText(parent, name);
  if (text.size() < 10)
    return 0;
  bool okYear = false, okMonth = false, okDay = false;
  const int year = text.mid(0, 4).toInt(&okYear);
  const int month = text.mid(5, 2).toInt(&okMonth);
  const int day = text.mid(8, 2).toInt(&okDay);
  TDateTime date = 0;
  if (!okYear || !okMonth || !okDay || year == 0 || month == 0 || day == 0 ||
      !TryEncodeDate(year, month, day, date))
    return 0;
  return date;
}

Currency XmlNodeAsDecimal(const TXMLNode* parent, const QString& name) {
  QString text = FederationFileText(parent, name).trimmed();
  text.replace(u',', u'.');
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? Currency::FromDouble(value) : Currency();
}

double XmlNodeAsEnglishFloat(const TXMLNode* parent, const QString& name) {
  bool ok = false;
  const double value = FederationFileText(parent, name).trimmed().toDouble(&ok);
  return ok ? value : 0;
}

int32_t XmlNodeAsEnglishInteger(const TXMLNode* parent, const QString& name) {
  bool ok = false;
  const int32_t value = FederationFileText(parent, name).trimmed().toInt(&ok);
  return ok ? value : 0;
}
