#pragma once

#include "model/kernel/modelcontext.h"

// The model's data files read from the system archive beside the program; the application
// installs it in the tournament's context. A missing archive raises the archive's error.
class TSysArchiveResources final : public IModelResources {
 public:
  QStringList Lines(const QString& memberName) override;
};
