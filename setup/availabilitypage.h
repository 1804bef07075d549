#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QHBoxLayout;
class QToolButton;
class QWidget;
class TAvailabilityGrid;
class TCellControlView;
class TFormBinder;
class TFormField;

// Widgets the court and event dialogs share.

// The Previous and Next arrow buttons ("btnPrevious", "btnNext") in `row`, shown with
// `visible`; a click runs `step` (true: Next).
struct TPreviousNextButtons {
  QToolButton* Previous = nullptr;
  QToolButton* Next = nullptr;
};
TPreviousNextButtons AddPreviousNextButtons(QWidget* owner, QHBoxLayout& row, TFormBinder& binder,
                                            const TFormField& visible, std::function<void(bool next)> step);

// The Availability page: zoom buttons, the "Not available" legend, "Copy from" (enabled with
// `copyButton`, running `copyFrom`) and the grid's view ("AvailabilityGrid1", returned in
// `view`) with its popup of the two captions.
struct TAvailabilityPageSetup {
  TAvailabilityGrid& Grid;
  QString AvailableCaption;
  QString NotAvailableCaption;
  std::function<int32_t()> Zoom;
  std::function<void(int32_t minutes)> SetZoom;
  const TFormField& CopyButton;
  std::function<void()> CopyFrom;
};
QWidget* BuildAvailabilityPage(QWidget* owner, TFormBinder& binder, const TAvailabilityPageSetup& setup,
                               TCellControlView*& view);
