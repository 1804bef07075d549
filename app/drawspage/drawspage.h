#pragma once

#include "foundation/stringtable.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class IUserInterface;
class TDraw;
class TDrawViewSet;
class TEvent;
class TKorvelDraw;
class TMatch;
class TPlayer;
class TTournament;

namespace str::drawspage {
inline constexpr TStringEntry NoDraws{0, "No draws"};
inline constexpr TStringEntry FinishedKNLTB{
    0,
    "Uw toernooi is klaar.\r\nNa afloop van een open toernooi dient u de uitslagen te versturen naar de "
    "KNLTB.\r\nU kunt nu onder menu [toernooi- KNLTB - Uitslagen versturen] het uitslagen bestand aanmaken "
    "en "
    "versturen."};
inline constexpr TStringEntry Finished{
    0,
    "Your tournament is finished.\r\nYou can now submit the results.\r\nPlease "
    "use menu function Tournament > Submit Tournament Results."};
}  // namespace str::drawspage

// The sheets of the draws page: each holds one draw view, or the one "No draws" label. Views
// only lend themselves to a sheet; taking the sheets away leaves the views to their draws.
// Building the sheets does not count as the desk choosing one.
class IDrawSheets {
 public:
  virtual ~IDrawSheets() = default;
  virtual void SetSheetsVisible(bool visible) = 0;
  // Takes every view off its sheet and frees the sheets.
  virtual void ClearSheets() = 0;
  virtual void AddViewSheet(TKorvelDraw* view, const QString& caption) = 0;
  virtual void AddLabelSheet(const QString& text) = 0;
  virtual int32_t SheetCount() const = 0;
  virtual int32_t ActiveSheet() const = 0;
  virtual void SetActiveSheet(int32_t index) = 0;
  // The view on the sheet; none for the label sheet.
  virtual TKorvelDraw* SheetView(int32_t index) const = 0;
  virtual void FocusView(TKorvelDraw* view) = 0;
  virtual void RepaintView(TKorvelDraw* view) = 0;
  // Lends the view to a dialog and takes it back onto its sheet, wired to the draw menu again.
  virtual void ReleaseView(TKorvelDraw* view) = 0;
  virtual void RestoreView(TKorvelDraw* view) = 0;
};

// Which draw actions a cell allows, by action name: enabled, and visible for the one action
// shown only when it can run.
struct TDrawActionState {
  bool Enabled = false;
  bool Visible = true;
  bool operator==(const TDrawActionState&) const = default;
};
QHash<QString, TDrawActionState> DrawActionRules(const TMatch* match);
// The names of the draw actions the rules decide, in menu order.
const std::vector<QString>& DrawActionNames();

// A sheet caption: the view's tab name with "&" doubled, so it shows as written.
QString DrawSheetCaption(const QString& tabName);

// The players whose items the draw menu shows for a cell: the cell's entry's players, else
// those of the entries of its two sources.
std::vector<TPlayer*> DrawMenuPlayers(const TMatch& match);
// The node whose highlight a click sets: the mirror cell of a round-robin pairing passes it
// on to the pairing's match.
TMatch* HighlightTarget(TMatch* match);

// The finished-tournament notice after an event's status changed; empty when none is due.
QString FinishedTournamentNotice(const TTournament& tournament, bool resultSubmission);
// The same from the events' statuses: due when none is still to play and one is finished.
QString FinishedTournamentNotice(int32_t organization, int32_t tournamentType, bool active,
                                 bool resultSubmission, const std::vector<int32_t>& eventStatuses);

// The draws page: the sheets of the selected event, bringing a match into view, the draw
// actions of the current cell and the page's commands. Views come from the draw view set.
class TDrawsPage {
 public:
  TDrawsPage(TTournament& tournament, TDrawViewSet& views, IDrawSheets& sheets, IUserInterface& ui);

  // The draws page is shown (page 4).
  std::function<void()> ShowPage;
  // Selects the event's node in the draws tree (true when found; the tree's change rebuilds
  // the sheets).
  std::function<bool(TEvent*)> SelectEvent;
  // The event of the selected node of the draws tree; none.
  std::function<TEvent*()> SelectedEvent;
  // The round-robin results dialog on the view.
  std::function<void(TKorvelDraw*)> RoundRobinResults;

  void ShowDraws();
  // The active sheet changed.
  void SheetChanged();
  TKorvelDraw* GetActiveKorvelDraw() const;
  void ShowEventDraws(TEvent* event);
  void ShowMatchInDraw(TMatch* match);
  // A view's current cell changed: the rules for its match when it is the active view.
  bool DrawChange(TKorvelDraw* view, QHash<QString, TDrawActionState>& state) const;
  void DrawHighlightClick(int32_t kind);
  void DoInvalidateDraw(TDraw* draw);
  void RoundRobinResultsExecute();
  void CollectPlayerDrawViews(TPlayer* player, std::vector<TKorvelDraw*>& views,
                              std::vector<TMatch*>& matches) const;

 private:
  TTournament& FTournament;
  TDrawViewSet& FViews;
  IDrawSheets& FSheets;
  IUserInterface& FUI;
};
