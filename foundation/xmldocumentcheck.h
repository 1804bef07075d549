#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Our own reader (TSimpleXML) forgives what a damaged document is made of: any end tag closes
// any element, an unknown entity stays as text, bytes that are no UTF-8 are read as ANSI and an
// unclosed document is taken as far as it goes. Documents from outside (imported files, a
// server's reply) are judged here first, so that a damaged one is refused as a whole instead
// of being half read.

// Why the document is no sound XML document, or empty when it is one: it is empty, holds a
// NUL, passes the bounds of TXmlBounds or has a document type declaration, or a conforming
// parser finds it not well-formed (unclosed elements, an undeclared entity, bytes that are not
// in the declared encoding, content after the root element), with the line and column.
QString XmlDocumentDamage(QStringView text);
// The same for the bytes of a file, in the encoding its byte-order mark or declaration names
// (UTF-8 when it names none).
QString XmlDocumentDamage(QByteArrayView bytes);

// The whole file when it is a sound XML document; raises EXmlFileError when it cannot be read
// and EXmlParseError when it is damaged, either naming the file and the reason.
QByteArray ReadSoundXmlFile(const QString& fileName);
// Raises as ReadSoundXmlFile does when the bytes read from the file are no sound document.
void CheckSoundXmlFile(const QString& fileName, QByteArrayView bytes);

// "The file "name" cannot be imported: reason", the file named as the desk shows paths.
QString ImportFileRefusal(const QString& fileName, const QString& reason);
