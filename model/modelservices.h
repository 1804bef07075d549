#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class TDraw;
class TDrawFormat;
class TEntry;
class TEvent;
class TEventPart;
class TLink;
class TMatch;
class TMatchList;
class TPlayer;
class TPlayerLevel;
class TPlayerList;
class TTournament;

// The operations of the model that later parts of the model fill in: match classification
// into the derived lists, draw structure and standings, event status and the result text.
// The kernel calls them at the points its rules name; until a part installs its
// implementation they do nothing, and tests install recording fakes.
class TModelServices {
 public:
  virtual ~TModelServices() = default;

  // Files one match into the scheduled, unscheduled or finished lists (the batch deferral
  // is the root's, not this).
  virtual void ClassifyMatch(TTournament& tournament, TMatch* match);
  // Files every match of the list in one pass.
  virtual void ClassifyMatches(TTournament& tournament, const TMatchList& matches);
  virtual void UpdateEventStatus(TEvent* event) {}
  virtual void UpdateDrawStructure(TDraw* draw) {}
  virtual void CalculateRanking(TDraw* draw) {}
  virtual void InvalidateDraw(TDraw* draw) {}
  // The result text of a match, part of the state text that decides an upload.
  virtual QString Score(const TMatch* match) { return {}; }

  // ---- entries, players, links and draw texts (events and draws use these) ----------------
  // The three values whose ties the seed tie-break draws by lot: ranking group, junior and
  // professional seed ranking (a pair's combined values in doubles).
  virtual void EntrySeedingValues(const TEntry* entry, int32_t& group, int32_t& junior, int32_t& pro) {
    group = junior = pro = 0;
  }
  virtual int32_t EntryMatchesPlayedExclWalkovers(const TEntry* entry) { return 0; }
  // The lines of the DRAW element of the draw document.
  virtual void DrawAsXML(TDraw* draw, QStringList& xml) {}
  // Players by doubles or singles rating, and by their ranking in an event.
  virtual void SortPlayersByRating(TPlayerList& players, bool doubles) {}
  virtual void SortPlayersByEventRanking(TPlayerList& players, TEvent* event) {}
  virtual double PlayerEventRating(const TPlayer* player, TEvent* event) { return 0; }
  virtual int32_t PlayerEventRanking(const TPlayer* player, TEvent* event) { return 0; }
  virtual TPlayerLevel* PlayerEventLevel(const TPlayer* player, TEvent* event) { return nullptr; }
  virtual TDrawFormat* DefaultDrawFormat(TTournament& tournament) { return nullptr; }
  // The start of a scheduled event part (its schedule day plus its time); 0 when none.
  virtual TDateTime EventPartStart(const TEventPart* part) { return 0; }
  // The side texts of a match without country, short name or seed (side 1 or 2).
  virtual QString MatchTeamText(const TMatch* match, int32_t side) { return {}; }
  // The entry line of a round robin has a ranking set by hand.
  virtual bool HasManualRanking(const TMatch* entryLine) { return false; }
  virtual bool LinkIsLinked(const TLink* link) { return false; }
  virtual bool LinkIsForwarded(const TLink* link) { return false; }
  virtual bool LinkIsCorrect(const TLink* link) { return false; }
  // Orders a match list by round (the first round first).
  virtual void SortMatchesByRound(TMatchList& matches);

  // ---- match lists (order-of-play cells and previous-week players come later) ---------------
  // The planning number of the match's last scheduled order-of-play cell; 0 when none.
  virtual int32_t LastOrderOfPlayPlanning(const TMatch* match) { return 0; }
  // How many of the match's potential players play a tournament in the previous week.
  virtual int32_t NumPlayersPreviouwWeek(const TMatch* match) { return 0; }
};
