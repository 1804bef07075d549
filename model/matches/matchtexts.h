#pragma once

#include "foundation/stringtable.h"

#include <QLocale>
#include <QString>
#include <cstdint>

// The texts through which a draw position names where its participant comes from.
namespace str::matchtexts {
inline constexpr TStringEntry Bye{0, "Bye"};
inline constexpr TStringEntry Loser{0, "Loser"};
inline constexpr TStringEntry Winner{0, "Winner"};
inline constexpr TStringEntry WinnerOf{0, "Winner %s"};
inline constexpr TStringEntry NoMatch{0, "No Match"};
inline constexpr TStringEntry If{0, "If"};
inline constexpr TStringEntry Or{0, "or"};
inline constexpr TStringEntry ConsolationWinner{0, "Cons. Winner"};
inline constexpr TStringEntry Consolation{0, "Consolation"};
}  // namespace str::matchtexts

// The text of one standings figure of a group line, by its column id; empty for an unknown
// id. `stats` is the line's standings record: its figures are read by name, so any record
// with the standings fields will do. `pointsType` is the tournament's: with 2 the sets
// columns show the rubbers' points. `names` is the line's StandingNames.
class TEntry;

class TPlayer;

// A player's name in press lines: 0 first and last name, 1 initials, 2 the last name, any
// other format nothing.
QString PressName(const TPlayer* player, int32_t format);

// The names column of a group line: the first player's name, and a pair's second player's
// on a line of its own.
QString StandingNames(const TEntry* entry);

template <class Stats>
QString StandingValueText(const Stats& stats, int32_t statId, int32_t pointsType, const QString& names) {
  auto number = [](auto value) { return QString::number(value); };
  auto pair = [](auto a, auto b) { return QStringLiteral("%1-%2").arg(a).arg(b); };
  auto fixed = [](double value, int decimals) { return QLocale().toString(value, 'f', decimals); };
  auto ratio = [&](double value) { return value == 999999 ? QStringLiteral("Max") : fixed(value, 3); };
  switch (statId) {
    case 0:
      return number(stats.GetRanking());
    case 1:
      return names;
    case 2:
      return (stats.FPenaltyPoints != 0 ? QStringLiteral("*") : QString()) + number(stats.FMatchPoints);
    case 3:
      return number(stats.FNumPlayed);
    case 4:
      return number(stats.FMatchesWon);
    case 5:
      return number(stats.FMatchesDraw);
    case 6:
      return number(stats.FMatchesLost);
    case 7:
      return number(pointsType == 2 ? stats.FPartijPuntenVoor : stats.FSetsFor);
    case 8:
      return number(pointsType == 2 ? stats.FPartijPuntenTegen : stats.FSetsAgainst);
    case 9:
    case 15:
      return number(stats.FGamesFor);
    case 10:
    case 16:
      return number(stats.FGamesAgainst);
    case 11:
      return number(stats.FSetSaldo);
    case 12:
      return number(stats.FGameSaldo);
    case 13:
      return ratio(stats.FSetRatio);
    case 14:
      return ratio(stats.FGameRatio);
    case 17:
      return number(stats.FTeamSetsFor);
    case 18:
      return number(stats.FTeamSetsAgainst);
    case 19:
      return number(stats.FTeamGamesFor);
    case 20:
      return number(stats.FTeamGamesAgainst);
    case 21:
      return fixed(stats.FSetPercentage * 100, 2);
    case 22:
      return fixed(stats.FGamePercentage * 100, 2);
    case 23:
      return number(stats.FBHZ);
    case 24:
      return fixed(stats.FMatchPercentage * 100, 2);
    case 51:
      return pair(stats.FSetsFor, stats.FSetsAgainst);
    case 52:
    case 53:
      return pair(stats.FGamesFor, stats.FGamesAgainst);
    case 54:
      return pair(stats.FTeamSetsFor, stats.FTeamSetsAgainst);
    case 55:
      return pair(stats.FTeamGamesFor, stats.FTeamGamesAgainst);
    default:
      return {};
  }
}
