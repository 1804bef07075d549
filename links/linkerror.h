#pragma once

#include "foundation/exceptions.h"
#include "foundation/stringtable.h"

// A fault of a live link: a received message that is none, a document without the group an
// operation needs, a server that cannot listen. Raised on whichever thread met it.
class ELinkError : public Exception {
 public:
  using Exception::Exception;
};

namespace str::links {
inline constexpr TStringEntry NoActionNode{0, "No Action Node"};
inline constexpr TStringEntry InvalidXmlDocument{0, "Invalid XML Document"};
inline constexpr TStringEntry InvalidActionNode{0, "Invalid Action Node"};
inline constexpr TStringEntry TextTooLarge{0, "The message unpacks to more than %1 bytes"};
inline constexpr TStringEntry CannotListen{0, "The link cannot listen on port %1: %2"};
inline constexpr TStringEntry DuplicateKey{0, "Duplicates not allowed"};
inline constexpr TStringEntry KeyNotFound{0, "Item not found"};
inline constexpr TStringEntry AbstractItem{0, "Abstract Error"};
inline constexpr TStringEntry BadItemCount{0, "The stream holds an impossible item count (%1)"};
inline constexpr TStringEntry StreamTooShort{0, "The stream ends inside an item"};
}  // namespace str::links
