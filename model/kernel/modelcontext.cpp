#include "model/kernel/modelcontext.h"

#include "foundation/programcontext.h"

namespace {
class TSilentNotifier final : public IModelNotifier {
 public:
  void ShowMessage(const QString&) override {}
};
TSilentNotifier SilentNotifier;
}  // namespace

TModelContext::TModelContext() : FNotifier(&SilentNotifier) {}

int TModelContext::Edition() const {
  return Program().Edition;
}
int TModelContext::Sport() const {
  return Program().Sport;
}
int TModelContext::Organization() const {
  return Program().Organization;
}
IClock& TModelContext::Clock() const {
  return *Program().Clock;
}
IRandomSource& TModelContext::Random() const {
  return *Program().Random;
}

void TModelContext::SetNotifier(IModelNotifier* notifier) {
  FNotifier = notifier ? notifier : &SilentNotifier;
}
