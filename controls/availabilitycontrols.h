#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>

class QBoxLayout;
class QWidget;
class TAvailabilityGrid;
class TCellControlView;
class TFormBinder;

// The controls around an availability grid that the player, event and court dialogs share.

// A small legend square of a colour and its text.
QWidget* AvailabilityLegendEntry(const QColor& colour, const QString& text);

// The zoom buttons "15", "30" and "60" (minutes a column; "btnZoom15" ...) added to `row`, one
// down at a time: a click runs `zoom` with its minutes, every refresh presses the one that
// `current` names and repaints the view.
void AddAvailabilityZoomButtons(QBoxLayout& row, QWidget* owner, TFormBinder& binder, TCellControlView* view,
                                std::function<int32_t()> current, std::function<void(int32_t minutes)> zoom);

// The grid's popup at the cursor on a right click: the two commands mark the selected quarter
// hours available or not available, each run through the binder.
void AttachAvailabilityMenu(TAvailabilityGrid& grid, QWidget* owner, TFormBinder& binder,
                            QString availableCaption, QString notAvailableCaption);
