#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <functional>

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
inline constexpr TStringEntry DownloadQuestion{
    0, "The player database will be replaced by the list downloaded from the platform.\r\nAre you sure you "
       "want to continue?"};
inline constexpr TStringEntry DownloadNotSwapped{
    0, "The downloaded list could not replace the player database \"%1\"; the old list is kept."};
}  // namespace str::playerdbcommands

// "Clear Player Database": after the question, every row of the player database; the
// tournament's own players stay.
void ClearPlayerDatabase(TPlayerDatabase& database, IUserInterface& ui);

// Empties the master list the way a new download starts: the file is removed and a new, empty
// one opened in its place. False, with the database closed, when the new one cannot be made.
bool ClearMasterList(TPlayerDatabase& database);

// "Download Player Database": after the question, `download` fills a new database beside the
// user's; only when it reports success does the new file replace the old one (one rename) and
// the database reopen on it. A No, a failed or cancelled download leave the old list as it was.
bool ReplacePlayerDatabase(TPlayerDatabase& database, IUserInterface& ui,
                           const std::function<bool(TPlayerDatabase& fresh)>& download);

// Opens the user's player database when the program starts and tells the user when it was
// damaged (and replaced), is held by another program or cannot be made.
void OpenPlayerDatabase(TPlayerDatabase& database, IUserInterface& ui, const QString& fileName = {});

// "Copy To Player Database": after the question, every player with a member ID into the
// player database, with the busy window, then the three counts.
void DoExportToPlayerDatabase(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                              const IClock& clock);
