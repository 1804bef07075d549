#pragma once

#include "foundation/stringtable.h"

#include <QString>

// The yes/no answers of list columns.
namespace str::yesno {
inline constexpr TStringEntry Yes{0, "Yes"};
inline constexpr TStringEntry No{0, "No"};
}  // namespace str::yesno

inline QString YesNoText(bool value) {
  return LoadStr(value ? str::yesno::Yes : str::yesno::No);
}
