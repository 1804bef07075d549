#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class TPlayer;
class TPlayerList;
class TTournament;

// One column of the players list: the Tag names what its cells show and how it sorts.
struct TPlayerListColumn {
  QString Caption;
  int32_t Width = 50;
  int32_t Tag = 0;
  bool RightAligned = false;
  bool Fixed = false;  // an icon column, 20 pixels and no wider or narrower
  bool operator==(const TPlayerListColumn&) const = default;
};

// The tournament's and the organization's switches the columns depend on.
struct TPlayerListSwitches {
  bool UsePlayerValidation = false;
  bool UseCodeViolations = false;
  bool UseLevels = true;
  bool UseClubs = true;
  bool UseBackNr = false;
  bool ShowForeignID = false;
  bool UseDoublesLevel = true;
  bool UseMixedLevel = false;
  bool Judo = false;
  QString MemberIDCaption = QStringLiteral("Member ID");
  QString LevelCaption = QStringLiteral("Level");

  static TPlayerListSwitches Of(const TTournament& tournament);
};

// The players list's columns for an edition and organization; the federation editions end
// at "Events".
std::vector<TPlayerListColumn> InitPlayerColumns(int32_t edition, int32_t organization,
                                                 const TPlayerListSwitches& switches);
// The prize-money list's columns (organization 31).
std::vector<TPlayerListColumn> InitPrizeMoneyColumns();

// Sorts the tournament's players list by a column's Tag, in the list's direction; a Tag
// without an order of its own sorts by name.
void SortPlayersByTag(TPlayerList& list, int32_t tag);

// What one cell shows.
struct TPlayerCell {
  QString Text;
  int32_t Image = -1;  // of the small images, or of the flags for Tag 102
  bool FlagImage = false;
  std::optional<QColor> Fill;  // the cell's background, drawn over the row's
  bool BlackText = false;
};
TPlayerCell PlayerCell(const TPlayer& player, int32_t tag, bool usePlayerValidation);
// The tooltip of a notes (26), online entry (42) or validation (103) cell; none elsewhere.
std::optional<QString> PlayerTip(const TPlayer& player, int32_t tag);

// The search text as compared: accents removed, upper case; empty when blank.
QString PlayerSearchKey(const QString& text);
// The first row, in the list's order, whose last name begins with the search text; -1 for
// none or for a blank text.
int32_t FindPlayerRow(const TPlayerList& list, const QString& text);
// The prize-money list's search: the first row with a player whose "last, first" name begins
// with the search text; rows without a player are skipped. -1 for none or a blank text.
int32_t FindPrizeMoneyRow(const std::vector<const TPlayer*>& rows, const QString& text);
