#pragma once

#include <QStringList>
#include <cstdint>
#include <vector>

class IUserInterface;
class TNote;
class TTournament;

// The notes page without widgets: the row of a note, its sort order, adding and deleting.

// Time stamp, due date (each weekday, date and time), the player's name (empty without
// one) and the note's text.
QStringList NoteCells(const TNote& note);

// The list's order for sort column 0 (check box) to 4 (text): open notes first under every
// column; negated when the list sorts descending.
int32_t CompareNotes(int32_t column, const TNote* n1, const TNote* n2, bool descending);

// A new saved note stamped now and due today, not yet edited.
TNote* AddNote(TTournament& tournament);

// "Delete note?" for one note, "Delete %d notes?" with the number for several.
QString NotesDeleteQuestion(int32_t count);

// Asks, then deletes the notes last to first (the list's rows are walked that way). False
// when nothing was selected or the answer was No.
bool DeleteNotes(IUserInterface& ui, const std::vector<TNote*>& selected);

// The show-player action: the selected note's player, or none. Without a selected note it
// says "Please select a note" when `askForNote` (the button) and keeps quiet otherwise (the
// menu command).
class TPlayer;
TPlayer* NotePlayerToShow(IUserInterface& ui, const TNote* note, bool askForNote);
