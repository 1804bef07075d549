#pragma once

#include "foundation/stringtable.h"

class IClock;
class IUserInterface;
class TPlayerDatabase;
class TTournament;

namespace str::playerdbcommands {
inline constexpr TStringEntry ExportQuestion{
    0, "Are you sure you want to copy all players of the current tournament into the player-database?"};
inline constexpr TStringEntry ExportDone{
    0, "%1 players added\r\n%2 players changed\r\n%3 players not added (No Member ID)"};
inline constexpr TStringEntry ExportCaption{0, "Copy To Player Database"};
inline constexpr TStringEntry ClearQuestion{0, "Are you sure you want to clear the player database?"};
}  // namespace str::playerdbcommands

// "Clear Player Database": after the question, every row of the player database; the
// tournament's own players stay.
void ClearPlayerDatabase(TPlayerDatabase& database, IUserInterface& ui);

// Opens the user's player database when the program starts and tells the user when it was
// damaged (and replaced), is held by another program or cannot be made.
void OpenPlayerDatabase(TPlayerDatabase& database, IUserInterface& ui, const QString& fileName = {});

// "Copy To Player Database": after the question, every player with a member ID into the
// player database, with the busy window, then the three counts.
void DoExportToPlayerDatabase(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                              const IClock& clock);
