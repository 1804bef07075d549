#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <cstdint>

// Pieces of the court's hand-written XML texts (its own form and the outside feeds). Every
// value goes out escaped or in CDATA, so a name from an import cannot break the document.
namespace livescore::xmltext {

// A Latin-1 literal as a text.
inline QString S(const char* text) {
  return QString::fromLatin1(text);
}

// A CDATA section; a "]]>" inside the text is split across two sections, and characters no
// XML may hold are replaced.
QString CData(const QString& text);
QString Escaped(const QString& text);

// <NAME>content</NAME>, the content as given.
QString Element(const QString& name, const QString& content);
QString CDataElement(const QString& name, const QString& text);
QString TextElement(const QString& name, const QString& text);
QString IntElement(const QString& name, int32_t value);

// ` NAME="value"`, the value escaped.
QString Attribute(const QString& name, const QString& value);
QString Attribute(const QString& name, int32_t value);

QString BoolText(bool value);    // "True" / "False"
QString BoolNumber(bool value);  // "-1" / "0"

// An empty element whose attributes YEAR, MONTH, DAY, H, M, S, MS hold the date, with a blank
// before "/>"; the bare <NAME/> for the date 0.
QString DateElement(const QString& name, TDateTime value);

// The live-statistics feed's safe text: a double quote becomes an apostrophe, "<" and ">"
// become "_", "&" becomes "&#38;".
QString FeedText(const QString& text);
// The number, or an empty text when it equals `except`.
QString IntToTextUnless(int32_t value, int32_t except);

}  // namespace livescore::xmltext
