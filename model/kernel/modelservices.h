#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class TClub;
class TCountry;
class TCourt;
class TDraw;
class TEntry;
class TEntryList;
class TEvent;
class TEventPart;
class TLink;
class TMatch;
class TMatchList;
class TOfficial;
class TOrderOfPlayItem;
class TPlayer;
class TPlayerLevel;
class TPlayerList;
class TStage;
class TSubMatch;
class TTournament;

// The operations of the model that the kernel, events and draws reach through one seam: match
// classification into the derived lists, draw structure and standings, and what links, entries
// and draws read of each other. Every one does the model's real work here; tests install
// recording fakes over them to observe the calls.
class TModelServices {
 public:
  virtual ~TModelServices() = default;

  // Files one match into the scheduled, unscheduled or finished lists (the batch deferral
  // is the root's, not this).
  virtual void ClassifyMatch(TTournament& tournament, TMatch* match);
  // Files every match of the list in one pass.
  virtual void ClassifyMatches(TTournament& tournament, const TMatchList& matches);
  virtual void UpdateDrawStructure(TDraw* draw);
  // The draw's standings (TDraw::DoCalculateRanking).
  virtual void CalculateRanking(TDraw* draw);

  // ---- entries, players, links and draw texts (events and draws use these) ----------------
  // The three values whose ties the seed tie-break draws by lot: ranking group, junior and
  // professional seed ranking (a pair's combined values in doubles).
  virtual void EntrySeedingValues(const TEntry* entry, int32_t& group, int32_t& junior, int32_t& pro);
  virtual int32_t EntryMatchesPlayedExclWalkovers(const TEntry* entry);
  // The lines of the DRAW element of the draw document.
  virtual void DrawAsXML(TDraw* draw, QStringList& xml);
  // Players by doubles or singles rating, and by their ranking in an event.
  virtual void SortPlayersByRating(TPlayerList& players, bool doubles);
  virtual void SortPlayersByEventRanking(TPlayerList& players, TEvent* event);
  virtual double PlayerEventRating(const TPlayer* player, TEvent* event);
  virtual int32_t PlayerEventRanking(const TPlayer* player, TEvent* event);
  virtual TPlayerLevel* PlayerEventLevel(const TPlayer* player, TEvent* event);
  // The start of a scheduled event part (its schedule day plus its time); 0 when none.
  virtual TDateTime EventPartStart(const TEventPart* part);
  // The side texts of a match without country, short name or seed (side 1 or 2).
  virtual QString MatchTeamText(const TMatch* match, int32_t side);
  // The entry line of a round robin has a ranking set by hand.
  virtual bool HasManualRanking(const TMatch* entryLine);
  virtual bool LinkIsLinked(const TLink* link);
  virtual bool LinkIsForwarded(const TLink* link);
  virtual bool LinkIsCorrect(const TLink* link);

  // ---- what winner processing and draw navigation ask of links and stage entries ------------
  // The position of the source draw whose occupant the link brings; none when not known.
  virtual TMatch* LinkSourceMatch(const TLink* link);
  // The link feeds `position` from a stage that is played before it.
  virtual bool LinkIsLaterStage(const TLink* link, const TMatch* position);
  // A first-round position of one of the event's draws in the stage holds the entry.
  virtual bool EntryIsPlacedInStage(const TEntry* entry, const TStage* stage);

  // ---- links, event final places and the draw document ------------------------------------
  // The draw's own final-position records, rebuilt; the last place the draw can give.
  virtual void CalculateDrawFinalPositions(TDraw* draw);
  virtual int32_t DrawMaxPosition(TDraw* draw);
  // The entries of the draw's final-position records, in record order.
  virtual void DrawFinalPositionEntries(const TDraw* draw, TEntryList& entries);
  // The entry's final-position record in the draw; false without one.
  virtual bool DrawFinalPosition(const TDraw* draw, const TEntry* entry, int32_t& position1,
                                 int32_t& position2);
  // The standings record of an entry line (its Ranking includes the draw's Position); false
  // when the line has none.
  virtual bool LineStandings(const TMatch* line, int32_t& ranking, int32_t& numPlayed, int32_t& matchPoints,
                             int32_t& bhz);
  // The value of one statistics column for an entry line.
  virtual QString StandingValue(const TMatch* line, int32_t statId);
  // The matches the entry has played or may still play (TEntry::GetMatchesToPlay).
  virtual void EntryMatchesToPlay(const TEntry* entry, TMatchList& list, bool includeFinished,
                                  bool includeNotScheduled);
  // The last scheduled order-of-play item of the match: its row and its court's name.
  virtual bool LastScheduledOrderOfPlayItem(const TMatch* match, int32_t& number, QString& courtName);

  // ---- match lists (order-of-play cells and previous-week players come later) ---------------
  // The planning number of the match's last scheduled order-of-play cell; 0 when none.
  virtual int32_t LastOrderOfPlayPlanning(const TMatch* match);
  // How many of the match's potential players play a tournament in the previous week.
  virtual int32_t NumPlayersPreviouwWeek(const TMatch* match);

  // ---- match scheduling: rubbers and officials (matchscheduling.cpp) -------------------------
  // The earliest day of the rubber's order-of-play cells; 0 when it has none.
  virtual TDateTime SubMatchOrderOfPlayDate(const TSubMatch* subMatch);
  virtual TCourt* SubMatchCourt(const TSubMatch* subMatch);
  // The official's country and club; none without an official.
  virtual TCountry* OfficialCountry(const TOfficial* official);
  virtual TClub* OfficialClub(const TOfficial* official);
};
