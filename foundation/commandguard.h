#pragma once

#include "foundation/stringtable.h"

#include <functional>

class IUserInterface;

namespace str::guard {
inline constexpr TStringEntry UnknownError{0, "Unknown Error"};
}

// Runs one command the user started. A fault of any kind becomes an error message, and the
// busy cursor and the busy window the command left behind are put back, so nothing escapes
// into the event loop and the program goes on. False when the command failed.
bool RunGuarded(IUserInterface& ui, const std::function<void()>& command);
