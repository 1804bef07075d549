#pragma once

#include <QString>
#include <cstdint>

// The fixed part of a file's version information. The low half of the file version
// carries the build moment: days since 1 January 2000 in its high word, two-second steps
// of that day in its low word.
struct TVSFixedFileInfo {
  uint32_t FileVersionMS = 0;
  uint32_t FileVersionLS = 0;
  uint32_t ProductVersionMS = 0;
  uint32_t ProductVersionLS = 0;
};

inline uint16_t HiWordOf(uint32_t value) {
  return static_cast<uint16_t>(value >> 16);
}
inline uint16_t LoWordOf(uint32_t value) {
  return static_cast<uint16_t>(value & 0xFFFF);
}

// The version information of the running program, from its build constants.
TVSFixedFileInfo ProgramFixedFileInfo();

// True with the file's version information when the file has some (the running program
// has, from its build constants); false with a zeroed record otherwise.
bool GetFileFixedVersionInfo(const QString& fileName, TVSFixedFileInfo& info);

// "2025.3.9132.0": the four words of the file version.
QString FormatFileVersion(const TVSFixedFileInfo& info);
// The build moment as "dd-MMM-yyyy hh:nn".
QString FormatBuildDate(const TVSFixedFileInfo& info);
