#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class IUserInterface;
class TFirstMatchList;
class TPlayer;
class TTournament;

namespace str::firstmatchbooks {
inline constexpr TStringEntry FirstMatchesSheet{0, "First Matches"};
inline constexpr TStringEntry PlayerMatchesSheet{0, "Player Matches"};
inline constexpr TStringEntry Name{0, "Name"};
inline constexpr TStringEntry Firstname{0, "Firstname"};
inline constexpr TStringEntry Middlename{0, "Middlename"};
inline constexpr TStringEntry Address{0, "Address"};
inline constexpr TStringEntry Address2{0, "Address2"};
inline constexpr TStringEntry Address3{0, "Address3"};
inline constexpr TStringEntry Postalcode{0, "Postalcode"};
inline constexpr TStringEntry City{0, "City"};
inline constexpr TStringEntry State{0, "State"};
inline constexpr TStringEntry County{0, "County"};
inline constexpr TStringEntry Country{0, "Country"};
inline constexpr TStringEntry Email{0, "Email"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry EntryFee{0, "EntryFee"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Location{0, "Location"};
inline constexpr TStringEntry Status{0, "Status"};
inline constexpr TStringEntry Matches{0, "Matches"};
}  // namespace str::firstmatchbooks

// The two mail-merge workbooks of the first-match commands. Their columns are fixed: a word
// processor's letters read them by header. Each holds one sheet; the progress window runs
// while the rows are written. Raises when the file cannot be written (the old file stays).

// A row per player with up to five first matches; a sixth opens a new row that repeats the
// player's columns 0 to 12. `records` are in the order they are written.
void WriteFirstMatchWorkbook(const QString& fileName, const TTournament& tournament,
                             const TFirstMatchList& records, IUserInterface& ui);

// A row per player, in the order given, with one wrapped line per match still to play.
void WritePlayerMatchesWorkbook(const QString& fileName, const TTournament& tournament,
                                const std::vector<TPlayer*>& players, IUserInterface& ui);

// The 38 headers of the first-match workbook and the 14 of the player-matches workbook.
std::vector<QString> FirstMatchHeaders(int organization);
std::vector<QString> PlayerMatchesHeaders(int organization);
