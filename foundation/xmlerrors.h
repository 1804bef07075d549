#pragma once

#include "foundation/exceptions.h"
#include "foundation/stringtable.h"

// Input that our XML library refuses: an empty markup, nesting too deep or an element with
// too many attributes to be a message, a truncated message, a date component out of range.
// Raised on whatever thread parses, so callers catch it there.
class EXmlParseError : public Exception {
 public:
  using Exception::Exception;
};

// A file or stream that cannot be read or written.
class EXmlFileError : public Exception {
 public:
  using Exception::Exception;
};

namespace str::xml {
inline constexpr TStringEntry EmptyMarkup{0, "Empty markup \"<>\" at position %1"};
inline constexpr TStringEntry TooDeep{0, "XML elements nested deeper than %1 levels"};
inline constexpr TStringEntry TooManyAttributes{0, "An XML element with more than %1 attributes"};
inline constexpr TStringEntry TooManyNodes{0, "An XML document with more than %1 elements and attributes"};
inline constexpr TStringEntry DocumentType{0, "A document type declaration is not accepted"};
inline constexpr TStringEntry Incomplete{0, "The XML document is incomplete"};
inline constexpr TStringEntry ComponentOutOfRange{0, "Date or time component %1=\"%2\" is out of range"};
inline constexpr TStringEntry CannotRead{0, "Cannot read \"%1\": %2"};
inline constexpr TStringEntry CannotWrite{0, "Cannot write \"%1\": %2"};
inline constexpr TStringEntry StreamNotReadable{0, "The stream cannot be read"};
inline constexpr TStringEntry StreamNotWritable{0, "The stream cannot be written"};
inline constexpr TStringEntry ListIndexOutOfBounds{0, "List index out of bounds (%1)"};
}  // namespace str::xml
