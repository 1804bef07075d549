#pragma once

#include "foundation/exceptions.h"

// Faults of streams: short reads and writes, bad seeks, damaged stream headers.
class EStreamError : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be opened, or created, for a stream.
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
