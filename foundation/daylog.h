#pragma once

#include <QString>

class IClock;

// The day's log file: one text file per day ("yyyymmdd.log"), a line per event stamped
// with the local time. Each line opens and closes the file, so two running programs can
// share a day's file; a line that cannot be written is lost without a message.
class TDayLog {
 public:
  // Without a clock the program's clock is used.
  explicit TDayLog(const IClock* clock = nullptr) : FClock(clock) {}

  // Creates folder and names today's file in it; logging is on from then on.
  void Start(const QString& folder);
  // Appends "yyyy/mm/dd hh:nn:ss.zzz: text" when logging is on.
  void Write(const QString& text) const;

  bool IsOn() const { return FOn; }
  const QString& FileName() const { return FFileName; }

 private:
  const IClock& Clock() const;

  const IClock* FClock;
  bool FOn = false;
  QString FFileName;
};

// The program's log, in the "Log" folder below the per-application data folder.
TDayLog& DayLog();
void StartLogging();
void WriteLog(const QString& text);
