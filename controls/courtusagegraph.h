#pragma once

#include "model/venue/court.h"
#include "scheduling/courtusagetotals.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

class QFontMetrics;
class QPainter;
class TLocation;
class TTournament;
class TTournamentDay;
class TTournamenttime;

// Where the court-usage graph puts things for one size and font: the plot area, the scale
// and the labels that fit (overlapping ones are left out).
struct TCourtUsageGraphLayout {
  QRect Plot;
  TCourtUsageScale Scale;
  std::vector<int32_t> ValueLabels;  // from the top down
  std::vector<int32_t> GridLines;    // values with a horizontal line, from the top down
  std::vector<QString> TimeLabels;   // in slot order; empty where a label would overlap
  int32_t SlotCount = 0;
};

// For one tournament day, the planning courts available and used in every time slot: bars of
// the courts used blended over a grid, a stepped line of the courts available, the times
// below and the values beside; the chosen slot is darkened. Painted off screen, then copied.
class TCourtUsageGraph : public QWidget {
  Q_OBJECT
 public:
  explicit TCourtUsageGraph(QWidget* parent = nullptr);

  TTournament* Tournament() const { return FCourts.Tournament(); }
  // Counts every court of the tournament.
  void SetTournament(TTournament* value);
  TLocation* Location() const { return FCourts.Location(); }
  void SetLocation(TLocation* value);
  TTournamentDay* TournamentDay() const { return FTournamentDay; }
  void SetTournamentDay(TTournamentDay* value);
  TTournamenttime* TournamentTime() const { return FTournamentTime; }
  void SetTournamentTime(TTournamenttime* value);
  // The court alone, else the location's courts, else every court; then Recalculate.
  void UpdatePlanCourts(TLocation* location, TCourt* court);
  // Lets the tournament count the slots for the planning courts and location, and repaints.
  void Recalculate();

  TCourtList& PlanCourts() { return FCourts.PlanCourts; }

  TCourtUsageGraphLayout Layout(QSize size, const QFontMetrics& metrics) const;
  // The whole picture at that size, as the control paints it.
  QImage Render(QSize size) const;

  static constexpr int MarginTop = 5;
  static constexpr int MarginRight = 10;
  static constexpr int MarginLeft = 0;
  static constexpr int MarginBottom = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Draw(QPainter& painter, QSize size) const;

  // The planning courts and the slots' counts; the totals themselves are not shown.
  TCourtUsageTotals FCourts;
  TTournamentDay* FTournamentDay = nullptr;
  TTournamenttime* FTournamentTime = nullptr;
  bool FPaintBusy = false;
};
