#pragma once

#include "foundation/exceptions.h"

#include <QString>
#include <functional>

// The message of the project error that f raised, or "(no error)".
inline QString ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return QStringLiteral("(no error)");
}
