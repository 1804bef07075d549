#pragma once

#include "foundation/exceptions.h"

// A silent abort: the user cancelled, so whoever catches it shows nothing.
class EAbort : public Exception {
 public:
  EAbort() : Exception(QString()) {}
};
