#pragma once

#include <QString>
#include <QStringView>

// The one escaping of text and attribute values for every XML we write. The five markup
// characters become entities; code units outside the XML character set (controls other
// than tab, line feed and carriage return, U+FFFE, U+FFFF, unpaired surrogates) become
// U+FFFD, because a single character reference to them makes the whole message
// ill-formed and conforming peers reject it.
QString XmlEscape(QStringView text);
void XmlEscapeAppend(QString& out, QStringView text);
// For attribute values, tab, line feed and carriage return also become character
// references: conforming readers would turn them into spaces.
void XmlEscapeAttributeAppend(QString& out, QStringView text);

// Code units outside the XML character set replaced by U+FFFD, nothing else changed
// (for content written inside CDATA sections).
QString XmlReplaceIllegalChars(QStringView text);

// Reverse of XmlEscape in one left-to-right pass: the five entities and numeric character
// references that name a legal XML character are decoded; anything else (other entity
// names, references to illegal characters, a lone "&") stays as it stands. A character
// produced by decoding never joins the following text into a further reference.
QString XmlUnescape(QStringView text);

// True when the text would be written unchanged by XmlEscape.
bool XmlNeedsNoEscape(QStringView text);
