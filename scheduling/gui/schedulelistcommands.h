#pragma once

#include "scheduling/schedulerow.h"

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class IReportRunner;
class TMatch;
class TSettings;

// What the schedule lists need of the main window: showing a match in its draw or in the
// match lists, the report runner, the tournament's settings and whether it works with
// orders of play.
struct TScheduleListServices {
  std::function<void(TMatch*)> ShowMatchInDraw;
  std::function<void(TMatch*)> ShowMatch;
  IReportRunner* Runner = nullptr;
  TSettings* Settings = nullptr;
  bool UseOrderOfPlay = false;
};

// The tool bar of the schedule lists on the selected row's match: "Show Draw" and "Show
// Match" hand it to the main window and close the list, "Match Properties" opens its
// properties, "Print" prints the rows as the conflicts report.
class TScheduleListCommands {
 public:
  explicit TScheduleListCommands(const TScheduleListServices& services) : FServices(services) {}

  // True when the list closes (a row with a match was handed over).
  bool ShowDraw(TMatch* match) const;
  bool ShowMatch(TMatch* match) const;
  void MatchProperties(TMatch* match) const;
  // Nothing without a title (a day list without a day) or a runner.
  void Print(std::vector<TScheduleRow> rows, const QString& title) const;

  const TScheduleListServices& Services() const { return FServices; }

  // The report's picture of a match the line's player plays.
  static QImage MatchPicture();

 private:
  TScheduleListServices FServices;
};
