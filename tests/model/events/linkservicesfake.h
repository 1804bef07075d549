#pragma once

#include "model/kernel/modelservices.h"
#include "model/people/entrylist.h"

#include <QHash>
#include <QString>
#include <utility>
#include <vector>

class TDraw;
class TEntry;
class TMatch;

// Stands in for the standings and draw final places: rankings per entry line, final-position
// records and the last place per draw, set by the test.
class TFakePlaceServices : public TModelServices {
 public:
  struct TRecord {
    TEntry* Entry;
    int32_t Position1, Position2;
  };
  QHash<const TMatch*, int32_t> Rankings;
  QHash<const TMatch*, QStringList> StatValues;
  QHash<const TDraw*, int32_t> MaxPositions;
  QHash<const TDraw*, std::vector<TRecord>> Records;
  QHash<const TMatch*, std::pair<int32_t, QString>> OrderOfPlayItems;  // number, court name

  bool LineStandings(const TMatch* line, int32_t& ranking, int32_t& numPlayed, int32_t& matchPoints,
                     int32_t& bhz) override {
    if (!Rankings.contains(line))
      return false;
    ranking = Rankings.value(line);
    numPlayed = 3;
    matchPoints = 10 - ranking;
    bhz = 0;
    return true;
  }
  QString StandingValue(const TMatch* line, int32_t statId) override {
    const QStringList values = StatValues.value(line);
    return statId >= 1 && statId <= values.size() ? values[statId - 1] : QString();
  }
  int32_t DrawMaxPosition(TDraw* draw) override { return MaxPositions.value(draw); }
  void DrawFinalPositionEntries(const TDraw* draw, TEntryList& entries) override {
    for (const TRecord& record : Records.value(draw))
      entries.Add(record.Entry);
  }
  bool DrawFinalPosition(const TDraw* draw, const TEntry* entry, int32_t& position1,
                         int32_t& position2) override {
    for (const TRecord& record : Records.value(draw))
      if (record.Entry == entry) {
        position1 = record.Position1;
        position2 = record.Position2;
        return true;
      }
    return false;
  }
  bool LastScheduledOrderOfPlayItem(const TMatch* match, int32_t& number, QString& courtName) override {
    if (!OrderOfPlayItems.contains(match))
      return false;
    number = OrderOfPlayItems.value(match).first;
    courtName = OrderOfPlayItems.value(match).second;
    return true;
  }
};
