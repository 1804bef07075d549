#pragma once

#include "links/livescore/court.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace livescore {
// Readable statistics in failure messages: the counters that are not 0, by name.
void PrintTo(const TStatistic& statistic, std::ostream* os);
}  // namespace livescore

// Small live-score matches for the tests: points entered one by one as a scoreboard would,
// each completed by Process, and a flat list of every property of a court for comparing two
// courts property by property.
namespace lsfixture {

using livescore::TCourt;
using livescore::TGame;
using livescore::TScore;
using livescore::TSet;

// Who serves the first point of a game, to whom, and who stands in the right-hand courts.
struct TGameStart {
  int32_t Service = 0;
  int32_t Receiver = 0;
  int32_t Right1 = 11;
  int32_t Right2 = 21;
};

// Adds a point score and completes it. The first entry of a game is taken as entered, so it
// gets its score (the first point) and service here.
TScore* AddPoint(TGame& game, int32_t action, const TGameStart& start = {}, bool serviceOver = false);

// A new game whose rallies are a text of '1' and '2' (who won each); returns the game.
TGame* PlayGame(TSet& set, int32_t gameType, const TGameStart& start, const char* rallies);

// Tennis singles, best of three short sets: 4-1, then 5-4 through a tie-break at 4-4 (7-5).
// Names that need escaping, two officials, planned, start and end times.
void ScriptTennisSingles(TCourt& court);

// Badminton doubles as side-out rallies: points, service changes, challenges won and lost, a
// time-out; two games that the controller marks won, as it reports a finished match.
void ScriptBadmintonDoubles(TCourt& court);

// Every property of the court, its sets, games and point scores and its statistics, as
// "name" and value text, in a fixed order.
std::vector<std::pair<QString, QString>> CourtProperties(const TCourt& court);

// Compares the two courts property by property, leaving out the names in `skipped` and any
// name that ends in one of them after a dot (".Service" skips every point score's server).
void ExpectSameProperties(const TCourt& expected, const TCourt& actual, const QSet<QString>& skipped = {});
// The same, leaving out every name for which `skipped` says so.
void ExpectSameProperties(const TCourt& expected, const TCourt& actual,
                          const std::function<bool(const QString&)>& skipped);

// Inserts a line break between adjacent elements ("><"), for golden files a person can read.
QString OneElementALine(const QString& xml);

// The parser's error for the text, empty when it is well-formed.
QString XmlError(const QString& xml);

QString Golden(const char* name);

}  // namespace lsfixture
