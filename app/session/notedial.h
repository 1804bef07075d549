#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class IUserInterface;
class TNote;

namespace str::notes {
inline constexpr TStringEntry SelectNote{0, "Please select a note"};
}  // namespace str::notes

// The notes list's row of a note: its text, its player's name (empty without one) and its
// time stamp as weekday, date and time.
QStringList NoteRow(const TNote& note);

// The notes page's dial buttons (0 home, 1 office, 2 mobile): they need a selected note, and
// call the number of the note's player with the player's name; a note without a player
// calls nobody.
void DialNotePlayer(IUserInterface& ui, const TNote* note, int32_t number,
                    const std::function<void(const QString& name, const QString& phone)>& dial);
