#include "links/livescore/devices.h"

#include "foundation/exceptions.h"

namespace livescore {

TDevice* TDevices::Add() {
  FItems.push_back(std::make_unique<TDevice>());
  return FItems.back().get();
}

TDevice* TDevices::Items(int index) const {
  if (index < 0 || index >= Count())
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(index));
  return FItems[size_t(index)].get();
}

TDevice* TDevices::FindDevice(const QString& code) const {
  for (const auto& device : FItems)
    if (device->Code == code)
      return device.get();
  return nullptr;
}

}  // namespace livescore
