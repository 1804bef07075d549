#pragma once

#include "app/courts/courtdesk.h"
#include "foundation/stringtable.h"

#include <QObject>
#include <QPoint>

class IClock;
class QMenu;
class QWidget;
class TCourtOverview;
class TMainSession;
class TMatchesPage;

namespace str::courtstrip {
inline constexpr TStringEntry Start{0, "Start:"};
inline constexpr TStringEntry Minutes{0, "(%d minutes)"};
}  // namespace str::courtstrip

// The matches page's court strip: the court overview as the desk's strip. A match of the
// scheduled list dropped on a court goes onto it (with the desk's warnings), a double click
// opens the match on a court, the hint tells what is played there, and the right button
// offers "Free Court" for the court under it.
class TCourtStrip final : public QObject, public ICourtStrip {
  Q_OBJECT
 public:
  TCourtStrip(TMainSession& session, TMatchesPage& page, QMenu* popup);
  ~TCourtStrip() override;

  TCourtOverview* Overview() const { return FOverview; }

  void CalcSize() override;
  void Repaint() override;
  TLocation* Location() const override;
  TCourt* MouseCourt() const override;
  void SetLocation(TLocation* location);

  // The hint text of a court with a match: the event and round, the sides, the start and the
  // minutes since; empty for a court without a match.
  static QString HintText(const TCourt& court, const IClock& clock);
  // "Free Court" of the strip's menu: the court at the last right click, without a question.
  void FreeCourtAtPoint();
  // A double click: the court's match is found in the scheduled list and opened.
  void OpenCourtMatch();

 private:
  TMainSession& FSession;
  TMatchesPage& FPage;
  QMenu* FPopup;
  TCourtOverview* FOverview;
  QPoint FRightClick;
};
