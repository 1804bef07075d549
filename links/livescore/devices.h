#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace livescore {

// A scoreboard device as the court controller lists it: the court it is on and its power.
struct TDevice {
  QString Code;
  QString Name;
  QString IP;
  QString CourtCode;
  int32_t State = 0;
  int32_t Power = 0;
  int32_t Battery = 0;
  int32_t BatteryLife = 0;
};

class TDevices {
 public:
  TDevice* Add();
  int Count() const { return int(FItems.size()); }
  TDevice* Items(int index) const;  // raises ERangeError outside the list
  void SetItems(int index, const TDevice& value) { *Items(index) = value; }
  void Clear() { FItems.clear(); }
  // The first device whose code equals the text exactly; none otherwise.
  TDevice* FindDevice(const QString& code) const;

 private:
  std::vector<std::unique_ptr<TDevice>> FItems;
};

}  // namespace livescore
