// Reading and writing TSimpleXML documents as bytes.
#include "foundation/simplexml.h"

#include "foundation/win1252.h"
#include "foundation/xmlconvert.h"
#include "foundation/xmlerrors.h"
#include "foundation/xmlnode.h"

#include <QBuffer>
#include <QFile>
#include <QFileDevice>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

namespace {
const QByteArray BomUtf8("\xEF\xBB\xBF", 3);
const QByteArray BomUtf16LE("\xFF\xFE", 2);
const QByteArray BomUtf16BE("\xFE\xFF", 2);

QString Decode(QStringConverter::Encoding encoding, QByteArrayView bytes) {
  QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
  return decoder.decode(bytes);
}

// UTF-8, or Windows-1252 when the bytes are no valid UTF-8 (older peers wrote "ANSI").
QString DecodeUtf8OrAnsi(QByteArrayView bytes) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = decoder.decode(bytes);
  if (decoder.hasError())
    return FromWin1252(bytes.data(), bytes.size());
  return text;
}

// The encoding named in a leading declaration, read from the bytes as ASCII.
QString DeclaredEncoding(const QByteArray& bytes) {
  QByteArray head = bytes.left(1024);
  qsizetype start = head.indexOf("<?xml");
  if (start < 0 || !head.left(start).trimmed().isEmpty())
    return QString();
  qsizetype end = head.indexOf("?>", start);
  if (end < 0)
    return QString();
  QByteArray decl = head.mid(start, end - start);
  qsizetype at = decl.indexOf("encoding");
  if (at < 0)
    return QString();
  qsizetype eq = decl.indexOf('=', at);
  if (eq < 0)
    return QString();
  QByteArray value = decl.mid(eq + 1).trimmed();
  if (!value.isEmpty() && (value[0] == '"' || value[0] == '\'')) {
    qsizetype close = value.indexOf(value[0], 1);
    value = value.mid(1, close < 0 ? -1 : close - 1);
  } else {
    qsizetype ws = 0;
    while (ws < value.size() && static_cast<unsigned char>(value[ws]) > 32)
      ++ws;
    value = value.left(ws);
  }
  return QString::fromLatin1(value).trimmed().toLower();
}

QString DecodeText(const QByteArray& bytes, std::optional<TXmlEncoding> given) {
  if (given) {
    switch (*given) {
      case TXmlEncoding::Utf8:
        return Decode(QStringConverter::Utf8,
                      bytes.startsWith(BomUtf8) ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes));
      case TXmlEncoding::Utf16LE:
        return Decode(QStringConverter::Utf16LE,
                      bytes.startsWith(BomUtf16LE) ? QByteArrayView(bytes).sliced(2) : QByteArrayView(bytes));
      case TXmlEncoding::Utf16BE:
        return Decode(QStringConverter::Utf16BE,
                      bytes.startsWith(BomUtf16BE) ? QByteArrayView(bytes).sliced(2) : QByteArrayView(bytes));
      case TXmlEncoding::Ansi:
        return FromWin1252(bytes);
    }
  }
  if (bytes.startsWith(BomUtf8))
    return Decode(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
  if (bytes.startsWith(BomUtf16LE))
    return Decode(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
  if (bytes.startsWith(BomUtf16BE))
    return Decode(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
  // UTF-16 without a mark still starts with "<" next to a zero byte.
  if (bytes.size() >= 2 && bytes[0] == '<' && bytes[1] == 0)
    return Decode(QStringConverter::Utf16LE, bytes);
  if (bytes.size() >= 2 && bytes[0] == 0 && bytes[1] == '<')
    return Decode(QStringConverter::Utf16BE, bytes);
  QString declared = DeclaredEncoding(bytes);
  static const char* const ansiNames[] = {"windows-1252", "cp1252",   "iso-8859-1", "latin1",
                                          "latin-1",      "us-ascii", "ascii"};
  for (const char* name : ansiNames)
    if (declared == QLatin1String(name))
      return FromWin1252(bytes);
  if (!declared.isEmpty() && declared != u"utf-8" && declared != u"utf8") {
    QStringDecoder decoder(declared.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (decoder.isValid())
      return decoder.decode(bytes);
  }
  return DecodeUtf8OrAnsi(bytes);
}

// Every CR LF, lone CR and lone LF becomes CR LF; with final, a CR LF ends the text.
QString NormalizeLineBreaks(const QString& text, bool final) {
  QString out;
  out.reserve(text.size() + text.size() / 32 + 2);
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    QChar c = text[i];
    if (c == u'\r') {
      if (i + 1 < n && text[i + 1] == u'\n')
        ++i;
      out += u"\r\n";
    } else if (c == u'\n') {
      out += u"\r\n";
    } else {
      out += c;
    }
  }
  if (final && !out.isEmpty() && !out.endsWith(u'\n'))
    out += u"\r\n";
  return out;
}

QString EncodingName(TXmlEncoding encoding) {
  switch (encoding) {
    case TXmlEncoding::Utf8:
      return QStringLiteral("UTF-8");
    case TXmlEncoding::Utf16LE:
    case TXmlEncoding::Utf16BE:
      return QStringLiteral("UTF-16");
    case TXmlEncoding::Ansi:
      return QStringLiteral("windows-1252");
  }
  return QString();
}

bool NamesEncoding(const QString& name, TXmlEncoding encoding) {
  QString n = name.toLower();
  switch (encoding) {
    case TXmlEncoding::Utf8:
      return n == u"utf-8" || n == u"utf8";
    case TXmlEncoding::Utf16LE:
    case TXmlEncoding::Utf16BE:
      return n.startsWith(u"utf-16");
    case TXmlEncoding::Ansi:
      return n == u"windows-1252" || n == u"cp1252";
  }
  return false;
}

QByteArray ReadAll(QIODevice& stream) {
  if (!stream.isReadable())
    throw EXmlFileError(LoadStr(str::xml::StreamNotReadable));
  return stream.readAll();
}

void WriteAll(QIODevice& stream, const QByteArray& bytes) {
  if (!stream.isWritable() || stream.write(bytes) != bytes.size())
    throw EXmlFileError(LoadStr(str::xml::StreamNotWritable));
}
}  // namespace

QByteArray TSimpleXML::Encode(TXmlEncoding encoding, bool formatted) const {
  // The declaration must not claim an encoding other than the bytes' own.
  QString declared = NamesEncoding(FEncoding, encoding) ? FEncoding : EncodingName(encoding);
  QString text = Declaration(declared);
  text += formatted ? FDocument->Nodes().AsFormattedString() : FDocument->Nodes().AsString();
  text = NormalizeLineBreaks(text, true);
  switch (encoding) {
    case TXmlEncoding::Utf8:
      return BomUtf8 + text.toUtf8();
    case TXmlEncoding::Utf16LE: {
      QStringEncoder encoder(QStringConverter::Utf16LE);
      return BomUtf16LE + QByteArray(encoder.encode(text));
    }
    case TXmlEncoding::Utf16BE: {
      QStringEncoder encoder(QStringConverter::Utf16BE);
      return BomUtf16BE + QByteArray(encoder.encode(text));
    }
    case TXmlEncoding::Ansi:
      return ToWin1252(text);
  }
  return QByteArray();
}

bool TSimpleXML::LoadFromFile(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly))
    throw EXmlFileError(LoadStr(str::xml::CannotRead).arg(name, file.errorString()));
  return Parse(NormalizeLineBreaks(DecodeText(file.readAll(), std::nullopt), false));
}

bool TSimpleXML::LoadFromFile(const QString& name, TXmlEncoding encoding) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly))
    throw EXmlFileError(LoadStr(str::xml::CannotRead).arg(name, file.errorString()));
  return Parse(NormalizeLineBreaks(DecodeText(file.readAll(), encoding), false));
}

bool TSimpleXML::LoadFromStream(QIODevice& stream) {
  return Parse(NormalizeLineBreaks(DecodeText(ReadAll(stream), std::nullopt), false));
}

void TSimpleXML::SaveToFile(const QString& name, TXmlEncoding encoding, bool formatted) const {
  // Written beside and renamed over the old file, so a failed save leaves it intact.
  QSaveFile file(name);
  if (!file.open(QIODevice::WriteOnly))
    throw EXmlFileError(LoadStr(str::xml::CannotWrite).arg(name, file.errorString()));
  QByteArray bytes = Encode(encoding, formatted);
  if (file.write(bytes) != bytes.size() || !file.commit())
    throw EXmlFileError(LoadStr(str::xml::CannotWrite).arg(name, file.errorString()));
}

void TSimpleXML::SaveToFile(const QString& name, bool formatted) const {
  SaveToFile(name, TXmlEncoding::Utf8, formatted);
}

void TSimpleXML::SaveToStream(QIODevice& stream) const {
  WriteAll(stream, Encode(TXmlEncoding::Utf8, false));
  // Stale bytes of an earlier, longer content would follow the document and corrupt it.
  if (auto* file = qobject_cast<QFileDevice*>(&stream))
    file->resize(file->pos());
  else if (auto* buffer = qobject_cast<QBuffer*>(&stream))
    buffer->buffer().truncate(buffer->pos());
}
