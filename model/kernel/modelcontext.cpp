#include "model/kernel/modelcontext.h"

#include "foundation/programcontext.h"

namespace {
class TSilentNotifier final : public IModelNotifier {
 public:
  void ShowMessage(const QString&) override {}
};
TSilentNotifier SilentNotifier;

class TNoResources final : public IModelResources {
 public:
  QStringList Lines(const QString&) override { return {}; }
};
TNoResources NoResources;
}  // namespace

TModelContext::TModelContext() : FNotifier(&SilentNotifier), FResources(&NoResources) {}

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

void TModelContext::SetResources(IModelResources* resources) {
  FResources = resources ? resources : &NoResources;
}
