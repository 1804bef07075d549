#pragma once

#include "foundation/exceptions.h"
#include "foundation/stringtable.h"

// A failure of the tournament file: opening, reading or writing it.
class EDatabaseError : public Exception {
 public:
  using Exception::Exception;
};

namespace str::storage {
inline constexpr TStringEntry FileNotFound{0, "The tournament file \"%1\" does not exist."};
inline constexpr TStringEntry NotATournamentFile{0, "\"%1\" is not a tournament file."};
inline constexpr TStringEntry DamagedFile{0,
                                          "The tournament file \"%1\" is damaged and cannot be opened (%2)."};
inline constexpr TStringEntry OldFormatFile{
    0, "\"%1\" is a tournament file of an old format, which this version cannot open."};
inline constexpr TStringEntry ReadOnlyFile{
    0, "The tournament file \"%1\" is read-only. Open a copy that can be written."};
inline constexpr TStringEntry FileInUse{0, "The tournament file \"%1\" is in use by another program."};
inline constexpr TStringEntry FileExists{0, "File exists"};
inline constexpr TStringEntry NoFileOpen{0, "No tournament file is open."};
inline constexpr TStringEntry UnknownTable{0, "The table %1 is not part of the tournament file."};
inline constexpr TStringEntry UnknownColumn{0, "The table %1 has no column %2."};
inline constexpr TStringEntry BulkWriteFailed{0, "Saving the changes failed; nothing was saved (%1)."};
inline constexpr TStringEntry NotABoolean{0, "'%1' is not a valid boolean value"};
inline constexpr TStringEntry NewerVersionFile{
    0,
    "The tournament file \"%1\" was made by a newer version of the program (file version %2; this version "
    "reads up to %3). Open it with that version."};
inline constexpr TStringEntry MissingTables{
    0, "The tournament file \"%1\" is damaged and cannot be opened: it lacks the tables %2."};
}  // namespace str::storage
