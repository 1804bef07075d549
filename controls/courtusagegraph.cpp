#include "controls/courtusagegraph.h"

#include "model/kernel/tournament.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace {
constexpr int kEdge = 2;  // the sunken edge
const QColor kBarColor(17, 125, 187);
const QColor kFullColor(90, 180, 40);
const QColor kOverColor(255, 128, 128);
const QColor kFullOutline(130, 206, 130);

// The bar's colour of a slot by its free planning courts.
QColor BarColor(const TTournamenttime* slot) {
  if (slot->PlanCourtsFree() < 0)
    return kOverColor;
  if (slot->PlanCourtsFree() == 0)
    return kFullColor;
  return kBarColor;
}

QColor OutlineColor(const TTournamenttime* slot) {
  if (slot->PlanCourtsFree() < 0)
    return kOverColor;
  if (slot->PlanCourtsFree() == 0)
    return kFullOutline;
  return kBarColor;
}
}  // namespace

TCourtUsageGraph::TCourtUsageGraph(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCourtUsageGraph::SetTournament(TTournament* value) {
  FTournamentDay = nullptr;
  FTournamentTime = nullptr;
  FCourts.SetTournament(value);
  update();
}

void TCourtUsageGraph::SetLocation(TLocation* value) {
  FCourts.SetLocation(value);
  update();
}

void TCourtUsageGraph::SetTournamentDay(TTournamentDay* value) {
  FTournamentDay = value;
  update();
}

void TCourtUsageGraph::SetTournamentTime(TTournamenttime* value) {
  FTournamentTime = value;
  update();
}

void TCourtUsageGraph::UpdatePlanCourts(TLocation* location, TCourt* court) {
  FCourts.UpdatePlanCourts(location, court);
  update();
}

void TCourtUsageGraph::Recalculate() {
  FCourts.Recalculate();
  update();
}

TCourtUsageGraphLayout TCourtUsageGraph::Layout(QSize size, const QFontMetrics& metrics) const {
  TCourtUsageGraphLayout layout;
  const int textHeight = metrics.height();
  const int left = kEdge + MarginLeft + metrics.horizontalAdvance(QStringLiteral("0000"));
  const int bottom = kEdge + int(std::lround(1.5 * textHeight)) + MarginBottom;
  const int top = kEdge + MarginTop;
  layout.Plot = QRect(left, top, std::max(1, size.width() - kEdge - MarginRight - left),
                      std::max(1, size.height() - bottom - top));
  const int32_t dayIndex =
      Tournament() && FTournamentDay ? Tournament()->TournamentDays().IndexOf(FTournamentDay) : -1;
  if (!Tournament() || dayIndex < 0)
    return layout;
  layout.Scale = CourtUsageScale(*Tournament(), dayIndex);
  const TTournamentTimes& times = FTournamentDay->TournamentTimes();
  layout.SlotCount = times.Count();
  const double unit = double(layout.Plot.height()) / layout.Scale.Max;
  int lastY = -1000000;
  for (int32_t value = layout.Scale.Max; value >= 1; value -= layout.Scale.Step) {
    const int y = layout.Plot.bottom() - int(std::lround(value * unit));
    if (y - lastY < textHeight)
      continue;
    layout.GridLines.push_back(value);
    layout.ValueLabels.push_back(value);
    lastY = y;
  }
  if (layout.SlotCount > 0) {
    const double slotWidth = double(layout.Plot.width()) / layout.SlotCount;
    int lastRight = -1000000;
    for (int32_t x = 0; x < layout.SlotCount; ++x) {
      const QString text = times[x]->AsString();
      const int width = metrics.horizontalAdvance(text);
      const int slotLeft = layout.Plot.left() + int(std::lround(x * slotWidth));
      int textLeft = slotLeft;
      if (width <= slotWidth)
        textLeft = slotLeft + int((slotWidth - width) / 2);
      else if (textLeft < lastRight) {
        layout.TimeLabels.push_back(QString());
        continue;
      }
      layout.TimeLabels.push_back(text);
      lastRight = textLeft + width;
    }
  }
  return layout;
}

QImage TCourtUsageGraph::Render(QSize size) const {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  painter.setFont(font());
  Draw(painter, size);
  return image;
}

void TCourtUsageGraph::paintEvent(QPaintEvent*) {
  if (!isVisible() || FPaintBusy)
    return;
  FPaintBusy = true;
  const QImage picture = Render(size());
  QPainter painter(this);
  painter.drawImage(0, 0, picture);
  FPaintBusy = false;
}

void TCourtUsageGraph::Draw(QPainter& painter, QSize size) const {
  const QRect all(QPoint(0, 0), size);
  painter.fillRect(all, palette().color(QPalette::Window));
  // The sunken edge.
  painter.setPen(QColor(160, 160, 160));
  painter.drawLine(0, 0, size.width() - 1, 0);
  painter.drawLine(0, 0, 0, size.height() - 1);
  painter.setPen(Qt::white);
  painter.drawLine(0, size.height() - 1, size.width() - 1, size.height() - 1);
  painter.drawLine(size.width() - 1, 0, size.width() - 1, size.height() - 1);
  const QFontMetrics metrics(painter.font());
  const TCourtUsageGraphLayout layout = Layout(size, metrics);
  const QRect& plot = layout.Plot;
  painter.fillRect(plot, Qt::white);
  if (layout.SlotCount == 0 || !FTournamentDay)
    return;
  const TTournamentTimes& times = FTournamentDay->TournamentTimes();
  const double unit = double(plot.height()) / layout.Scale.Max;
  const double slotWidth = double(plot.width()) / layout.SlotCount;
  const auto yOf = [&](int32_t value) {
    return plot.bottom() - int(std::lround(std::min(value, layout.Scale.Max) * unit));
  };
  const auto xOf = [&](int32_t slot) { return plot.left() + int(std::lround(slot * slotWidth)); };
  painter.setPen(QColor(211, 211, 211));
  for (const int32_t value : layout.GridLines)
    painter.drawLine(plot.left(), yOf(value), plot.right(), yOf(value));
  for (int32_t x = 0; x <= layout.SlotCount; ++x)
    painter.drawLine(xOf(x), plot.top(), xOf(x), plot.bottom());

  // The bars go on a layer of their own, blended over the grid at 25 of 255.
  QImage bars(size, QImage::Format_ARGB32_Premultiplied);
  bars.fill(Qt::transparent);
  {
    QPainter layer(&bars);
    for (int32_t x = 0; x < layout.SlotCount; ++x) {
      const TTournamenttime* slot = times[x];
      if (slot->PlanCourtsUsed <= 0)
        continue;
      const int y = yOf(slot->PlanCourtsUsed);
      layer.fillRect(QRect(QPoint(xOf(x), y), QPoint(xOf(x + 1) - 1, plot.bottom())), BarColor(slot));
    }
  }
  painter.setOpacity(25.0 / 255.0);
  painter.drawImage(0, 0, bars);
  painter.setOpacity(1.0);

  painter.save();
  painter.setClipRect(plot.adjusted(0, -2, 0, 0));
  // The courts available: a thick gray stepped line.
  if (Tournament()->CourtAvailability != 2) {
    painter.setPen(QPen(QColor(128, 128, 128), 3));
    int previous = -1;
    for (int32_t x = 0; x < layout.SlotCount; ++x) {
      const int y = yOf(times[x]->PlanCourtsAvailable());
      if (previous >= 0 && previous != y)
        painter.drawLine(xOf(x), previous, xOf(x), y);
      painter.drawLine(xOf(x), y, xOf(x + 1), y);
      previous = y;
    }
  }
  // The tops of the bars, each rise and fall in the colour of the slot it leads into.
  int previous = plot.bottom();
  for (int32_t x = 0; x < layout.SlotCount; ++x) {
    const TTournamenttime* slot = times[x];
    const int y = yOf(std::max(0, slot->PlanCourtsUsed));
    painter.setPen(QPen(OutlineColor(slot), 2));
    if (previous != y)
      painter.drawLine(xOf(x), previous, xOf(x), y);
    if (slot->PlanCourtsUsed > 0)
      painter.drawLine(xOf(x), y, xOf(x + 1), y);
    previous = y;
  }
  painter.restore();

  // Ticks and labels.
  painter.setPen(Qt::black);
  const int textHeight = metrics.height();
  for (int32_t x = 0; x <= layout.SlotCount; ++x)
    painter.drawLine(xOf(x), plot.bottom(), xOf(x), plot.bottom() + 3);
  for (int32_t x = 0; x < layout.SlotCount && x < int32_t(layout.TimeLabels.size()); ++x) {
    const QString& text = layout.TimeLabels[size_t(x)];
    if (text.isEmpty())
      continue;
    const int width = metrics.horizontalAdvance(text);
    const int left = width <= slotWidth ? xOf(x) + int((slotWidth - width) / 2) : xOf(x);
    painter.drawText(QRect(left, plot.bottom() + 4, width + 2, textHeight), Qt::AlignLeft | Qt::AlignTop,
                     text);
  }
  for (const int32_t value : layout.ValueLabels) {
    const int y = yOf(value);
    painter.drawLine(plot.left() - 3, y, plot.left(), y);
    painter.drawText(QRect(kEdge, y - textHeight / 2, plot.left() - kEdge - 4, textHeight),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
  }
  painter.drawLine(plot.left(), plot.top(), plot.left(), plot.bottom());
  painter.drawLine(plot.left(), plot.bottom(), plot.right(), plot.bottom());

  // The chosen slot of this day, darkened.
  if (FTournamentTime && FTournamentTime->TournamentDay == FTournamentDay) {
    const int32_t x = times.IndexOf(FTournamentTime);
    if (x >= 0) {
      painter.setOpacity(63.0 / 255.0);
      painter.fillRect(QRect(QPoint(xOf(x), plot.top()), QPoint(xOf(x + 1) - 1, plot.bottom())), Qt::black);
      painter.setOpacity(1.0);
    }
  }
}
