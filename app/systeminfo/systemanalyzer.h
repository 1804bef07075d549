#pragma once

#include <QString>
#include <cstdint>

// What the program runs on, collected once.
struct TSystemFacts {
  QString OperatingSystem;  // the text the online platform is sent as the publishing computer's system
  uint64_t TotalPhysicalMemory = 0;  // bytes
  uint64_t FreePhysicalMemory = 0;   // bytes the system can give without swapping
  uint32_t BitsPerPixel = 0;         // colour depth of the screen; 0 without one
  QString QtVersion;
  QString SQLiteVersion;  // "3.40.1"
  QString CurlVersion;    // "7.88.1"
  QString TlsLibrary;     // the TLS library of the transfer library, empty without TLS
};

class ISystemAnalyzer {
 public:
  virtual ~ISystemAnalyzer() = default;
  virtual const TSystemFacts& Facts() const = 0;
};

// The facts of this computer, collected when it is created. Nothing here raises: what cannot
// be read stays empty or 0.
class TSystemAnalyzer final : public ISystemAnalyzer {
 public:
  TSystemAnalyzer() { AnalyzeSystem(); }
  void AnalyzeSystem();
  const TSystemFacts& Facts() const override { return FFacts; }

  QString WindowsVersionString() const { return FFacts.OperatingSystem; }
  QString TotalPhysicalMemoryStringMB() const;
  QString FreePhysicalMemoryStringMB() const;

 private:
  TSystemFacts FFacts;
};

// Whole megabytes (bytes divided by 2 to the 20th) as text.
QString MegabytesText(uint64_t bytes);
