#pragma once

#include "foundation/stringtable.h"

// The fixed texts of the entry list columns (TEntry::GetStringValue).
namespace str::entrycolumns {
inline constexpr TStringEntry Yes{0, "Yes"};
inline constexpr TStringEntry No{0, "No"};
inline constexpr TStringEntry Y{0, "Y"};
inline constexpr TStringEntry N{0, "N"};
inline constexpr TStringEntry NotRequired{0, "Not Req"};
inline constexpr TStringEntry ProPrefix{0, "PRO "};
inline constexpr TStringEntry QORPrefix{0, "QOR "};
inline constexpr TStringEntry Provisional{0, "P"};
}  // namespace str::entrycolumns
