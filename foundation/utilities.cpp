#include "foundation/utilities.h"

#include <QOperatingSystemVersion>
#include <QUuid>

int64_t EndOfDayKey(TDateTime value) {
  TTimeStamp stamp = DateTimeToTimeStamp(value);
  if (stamp.Time < 60000)  // hour and minute both 0: seconds go, milliseconds stay
    stamp.Time = (23 * 3600 + 59 * 60 + 59) * 1000 + stamp.Time % 1000;
  return static_cast<int64_t>(stamp.Date) * MSecsPerDay + stamp.Time;
}

int CompareDateTimeEndOfDay(TDateTime a, TDateTime b) {
  const int64_t x = EndOfDayKey(a);
  const int64_t y = EndOfDayKey(b);
  return x < y ? -1 : x > y ? 1 : 0;
}

QString GetQorClassificationCode(int classification) {
  static const char* const codes[] = {
      "",        "M",       "Q",       "PQ",      "PO",      "PP1-3",   "PP1-4",   "PP3-4",   "PP3-10",
      "PP4-6",   "PP4-7",   "PP5-6",   "PP5-7",   "PP5-8",   "PP5-10",  "PP6-7",   "PP7-9",   "PP7-8",
      "PP7-12",  "PP8-10",  "PP8-11",  "PP8-12",  "PP8-14",  "PP9-10",  "PP9-11",  "PP9-12",  "PP9-14",
      "PP9-16",  "PP10-11", "PP11",    "PP11-12", "PP12-14", "PP12-13", "PP13-15", "PP13-16", "PP13-17",
      "PP13-19", "PP13-14", "PP15-20", "PP15-21", "PP15-22", "PP15-16", "PP17-18", "PP17-19", "PP17-22",
      "PP17-24", "PP18-19", "PP19-21", "PP19-22", "PP19-20", "PP21-22", "PP22-24", "PP23-28", "PP23-24",
      "PP25-26", "PP25-32", "PP27-28", "PP29-32", "PP31-32", "CHR",     "CD",      "CO",      "CQR",
      "CR",      "ER",      "PQR",     "PR",      "QR",      "REL",     "REP",     "PPO",     "PP13-18",
      "PP17-23", "PP19-23", "PP22-23", "PP25-27", "PP21-23", "PP1-5",   "PP1-2",   "PP6-10",  "PP7-10",
      "PP8-9",   "PP11-15", "PP16-19", "PP25-28", "PP25-29", "PP25-30", "PP25-31", "PP29-30", "PP29-31",
      "PP16-17", "PP17",    "PP3-6",   "PP1-6",   "PP1-7",   "PP1-8",   "PP17-20", "PP13-20", "PP9-13",
      "PP15-18", "KOPO",    "PO-A",    "PO-B",    "PO-C",    "PO-D",    "PP15-17", "",        "PP10-12",
  };
  static_assert(std::size(codes) == 108);
  if (classification < 0 || classification >= static_cast<int>(std::size(codes)))
    return {};
  return QString::fromLatin1(codes[classification]);
}

int GetEventStatusImageIndex(int eventStatus) {
  static const int images[] = {118, 114, 120, 116, 115, 117, 119};
  if (eventStatus < 0 || eventStatus >= static_cast<int>(std::size(images)))
    return -1;
  return images[eventStatus];
}

QString NewGuidString() {
  return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

int GetLanguageID() {
  return 1;
}

bool IsWindowsVistaOrLater() {
  return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows &&
         QOperatingSystemVersion::current() >= QOperatingSystemVersion(QOperatingSystemVersion::Windows, 6);
}
