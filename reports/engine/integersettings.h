#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// The tournament's integer settings as a print dialog reads and writes them: the storage's
// settings table in the program, a map in tests.
struct TIntegerSettings {
  std::function<int32_t(const QString& name, int32_t defaultValue)> GetInteger;
  std::function<void(const QString& name, int32_t value)> SetInteger;
};
