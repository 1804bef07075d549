#pragma once

#include "foundation/stringtable.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class IUserInterface;
class QTabWidget;
class TMatch;

namespace str::roundrobin {
inline constexpr TStringEntry Caption{0, "Round Robin Results"};
inline constexpr TStringEntry Overwrite{
    0, "This match has a result of %s.\r\nAre you sure you want to overwrite this result?"};
inline constexpr TStringEntry Tied{0, "This round robin group is finished and some players/teams are tied."};
inline constexpr TStringEntry Standings{0, "Standings"};
inline constexpr TStringEntry Close{0, "Close"};
}  // namespace str::roundrobin

// Records a win with one click on a cell of a round-robin grid: the player of the clicked
// row wins the pairing (set 1 becomes 1-0 for that side), after a confirmation when the
// pairing already has the other winner. The result is stored and the standings recalculated;
// a finished group with a shared place brings a warning. True when a result was recorded.
bool RecordRoundRobinClick(TMatch* clicked, IUserInterface& ui);

// The draw view that the round-robin dialog borrows from the main window. The view stays
// the main window's: the dialog only moves it and takes its mouse-down event for a while.
class IRoundRobinDrawView {
 public:
  virtual ~IRoundRobinDrawView() = default;
  virtual QWidget* ViewWidget() = 0;
  // The match of the cell under the last mouse-down; none on an empty cell.
  virtual TMatch* SelectedMatch() const = 0;
  // The draw's name with the view's sub-type suffix.
  virtual QString GetTabName() const = 0;
  // Who hears the view's mouse-downs; the opener sets its own again afterwards.
  virtual void SetMouseDown(std::function<void(Qt::MouseButton button, int x, int y)> handler) = 0;
  virtual void Repaint() = 0;
};

// "Round Robin Results": the borrowed draw view on a page; each left click on a cell records
// a win. The opener puts the view back into its own window after the dialog closed; the
// dialog never frees it.
class TfrmRoundRobinResults : public QDialog {
 public:
  TfrmRoundRobinResults(IUserInterface& ui, QWidget* parent = nullptr);
  ~TfrmRoundRobinResults() override;

  void SetKorvelDraw(IRoundRobinDrawView* view);
  void DrawMouseDown(IRoundRobinDrawView* view, Qt::MouseButton button, int x, int y);
  QTabWidget* Pages() const { return FPages; }

 private:
  IUserInterface& FUI;
  QTabWidget* FPages = nullptr;
  std::vector<IRoundRobinDrawView*> FViews;
};
