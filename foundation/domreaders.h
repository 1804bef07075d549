#pragma once

#include "foundation/datetime.h"

#include <QDomNode>
#include <QString>
#include <cstdint>

// Readers of typed values in documents parsed by Qt's conforming DOM (entities, CDATA and
// encodings are already resolved). They never raise for a missing or malformed value:
// each returns its default, so callers read optional fields without guards. Only the
// date reader raises, EXmlParseError for a component outside 0..65535.

// First direct child of any node type whose name equals name ignoring the case of A-Z;
// a null node when there is none.
QDomNode FindDomChildNode(const QDomNode& node, const QString& name);
// The concatenated text of that child element and its descendants; empty when it is
// missing or no element.
QString GetDomChildText(const QDomNode& node, const QString& name);
int32_t GetDomChildInt(const QDomNode& node, const QString& name);
// Trimmed: "true"/"false" in any case, or a number (0 false, any other true).
bool GetDomChildBool(const QDomNode& node, const QString& name);
// Attributes are looked up by their exact name.
QString GetDomAttributeText(const QDomNode& node, const QString& name);
int32_t GetDomAttributeInt(const QDomNode& node, const QString& name);
bool GetDomAttributeBool(const QDomNode& node, const QString& name);
// From the attributes YEAR, MONTH, DAY, H, M, S, MS of the child element; 0 when it is
// missing, has no attributes, any of year, month and day is 0, or they make no date.
TDateTime GetDomChildDateTime(const QDomNode& node, const QString& name);
