#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class TSettings;

// The tournament file's settings as a print dialog reads and writes its options: the
// program hands in the open file's settings, tests a map.
struct TTournamentSettingsAccess {
  std::function<bool(const QString& name, bool defaultValue)> GetBool;
  std::function<void(const QString& name, bool value)> SetBool;
  std::function<int32_t(const QString& name, int32_t defaultValue)> GetInteger;
  std::function<void(const QString& name, int32_t value)> SetInteger;

  static TTournamentSettingsAccess Of(TSettings& settings);
};
