#include "foundation/xmldocumentcheck.h"

#include "foundation/xmlbounds.h"
#include "foundation/xmlerrors.h"

#include <QDir>
#include <QFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <optional>

namespace str::xmlcheck {
inline constexpr TStringEntry Empty{0, "it is empty"};
inline constexpr TStringEntry Nul{0, "it holds a NUL character"};
inline constexpr TStringEntry NotWellFormed{0, "%1 (line %2, column %3)"};
inline constexpr TStringEntry FileDamaged{0, "The file \"%1\" cannot be imported: %2"};
}  // namespace str::xmlcheck

namespace {
bool IsBlankText(QStringView text) {
  for (QChar c : text)
    if (!c.isSpace())
      return false;
  return true;
}

// The conforming parser's verdict, after the bounds that keep it linear.
QString ParserDamage(QXmlStreamReader& xml) {
  while (!xml.atEnd())
    xml.readNext();
  if (!xml.hasError())
    return QString();
  return LoadStr(str::xmlcheck::NotWellFormed)
      .arg(xml.errorString(), QString::number(xml.lineNumber()), QString::number(xml.columnNumber()));
}

template <class TInput>
QString BoundsDamage(TInput input) {
  try {
    CheckXmlBounds(input);
  } catch (const EXmlParseError& e) {
    return e.Message();
  }
  return QString();
}
}  // namespace

QString XmlDocumentDamage(QStringView text) {
  if (IsBlankText(text))
    return LoadStr(str::xmlcheck::Empty);
  if (text.contains(QChar(0)))
    return LoadStr(str::xmlcheck::Nul);
  if (QString bounds = BoundsDamage(text); !bounds.isEmpty())
    return bounds;
  QXmlStreamReader xml(text.toString());
  return ParserDamage(xml);
}

QString XmlDocumentDamage(QByteArrayView bytes) {
  // UTF-16 and UTF-32 text holds zero bytes in every character: those are looked at as text.
  const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes, u'<');
  if (encoding && *encoding != QStringConverter::Utf8) {
    QStringDecoder decoder(*encoding, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (IsBlankText(text))
      return LoadStr(str::xmlcheck::Empty);
    if (text.contains(QChar(0)))
      return LoadStr(str::xmlcheck::Nul);
  } else {
    if (bytes.trimmed().isEmpty())
      return LoadStr(str::xmlcheck::Empty);
    if (bytes.contains('\0'))
      return LoadStr(str::xmlcheck::Nul);
  }
  if (QString bounds = BoundsDamage(bytes); !bounds.isEmpty())
    return bounds;
  // The parser reads the bytes itself, so the declared encoding is held to as well.
  QXmlStreamReader xml(bytes.toByteArray());
  return ParserDamage(xml);
}

QString ImportFileRefusal(const QString& fileName, const QString& reason) {
  return LoadStr(str::xmlcheck::FileDamaged).arg(QDir::toNativeSeparators(fileName), reason);
}

void CheckSoundXmlFile(const QString& fileName, QByteArrayView bytes) {
  if (const QString damage = XmlDocumentDamage(bytes); !damage.isEmpty())
    throw EXmlParseError(ImportFileRefusal(fileName, damage));
}

QByteArray ReadSoundXmlFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw EXmlFileError(LoadStr(str::xml::CannotRead).arg(QDir::toNativeSeparators(fileName), file.errorString()));
  QByteArray bytes = file.readAll();
  CheckSoundXmlFile(fileName, bytes);
  return bytes;
}
