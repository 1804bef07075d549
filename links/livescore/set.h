#pragma once

#include "foundation/datetime.h"
#include "links/livescore/game.h"
#include "links/livescore/livecollection.h"
#include "links/livescore/statistic.h"

#include <QString>
#include <cstdint>

class QDomNode;
class TLivescoreXml;
class TXMLNode;

namespace livescore {

class TCourt;
class TSets;

// One set of a live-score match. Set types: 1 standard set (6 with two clear, 7-5, 7-6),
// 104 short set (4 with two clear, 5-4), 105 advantage set, 101 and 103 a set that is one
// tie-break game; other types never complete. Team1Points and Team2Points hold what the
// scoreboard reports until CheckWinnerStatus makes them the sets won up to this set.
class TSet {
 public:
  explicit TSet(TSets* collection) : FCollection(collection), FGames(this) {}
  TSet(const TSet&) = delete;
  TSet& operator=(const TSet&) = delete;

  int32_t SetType = 1;
  int32_t Team1Points = 0;
  int32_t Team2Points = 0;
  int32_t Winner = 0;
  int32_t SettingID = 0;  // extension: 0 not asked, 1 asked and refused, 2 granted
  TDateTime StartTime = 0;
  TStatistic Team1Stats;
  TStatistic Team2Stats;

  // 1 when the extension was granted; setting 1 grants it, any other value refuses it.
  int32_t Verlengen() const { return SettingID == 2 ? 1 : 0; }
  void SetVerlengen(int32_t value) { SettingID = value == 1 ? 2 : 1; }
  // 1 once the extension was asked; setting 0 forgets the question, other values change nothing.
  int32_t AskedVerlengen() const { return SettingID != 0 ? 1 : 0; }
  void SetAskedVerlengen(int32_t value) {
    if (value == 0)
      SettingID = 0;
  }

  TGames& Games() { return FGames; }
  const TGames& Games() const { return FGames; }
  TGame* LastGame() const { return FGames.Last(); }
  int32_t Team1Games() const;
  int32_t Team2Games() const;
  bool IsTieBreakSet() const { return SetType == 101 || SetType == 103; }
  int32_t Duration() const { return 0; }
  int32_t PlayTime() const { return 0; }

  void Assign(const TSet& source);
  // Winner and running set counts, then the match's winner.
  void CheckWinnerStatus();
  void CalculateStats();
  TStatisticReading SetServiceStat(int32_t code) const;
  TStatisticReading SetRallyStat(int32_t code) const;

  TSets* Collection() const { return FCollection; }
  TCourt* ParentCourt() const;
  TSet* Previous() const;

 private:
  TSets* FCollection;
  TGames FGames;
};

class TSets : public TLiveCollection<TSets, TSet, TCourt> {
 public:
  using TLiveCollection::TLiveCollection;
  TCourt* ParentCourt() const { return Parent(); }

  // The sets as a result text for the sport: "6-4 3-2 " for tennis, "1-0 (10-8)" for the others.
  QString AsString(int32_t sportID) const;

  // The "Sets" group of the court-controller message; with the scoreboard flag each game sends
  // only its last point score, with the few items a scoreboard reads.
  void AddToXML(TLivescoreXml& doc, TXMLNode* parent, bool scoreboard) const;
  void LoadFromXML(const TLivescoreXml& doc, TXMLNode* group);
  // The SETS element of the court's own form.
  QString XML(bool withGames) const;
  void ReadFromXML(const QDomNode& court);
  // The sets parts of the outside feeds.
  QString BWinXML() const;
  QString SimpleXML() const;

 private:
  // The GAMES element of a set, numbered from 1, each point score written by scoreXML.
  static QString GamesXML(const TSet& set, QString (*scoreXML)(const TScore&));
};

}  // namespace livescore
