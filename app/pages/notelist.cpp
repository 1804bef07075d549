#include "app/pages/notelist.h"

#include "app/session/notedial.h"
#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/messages/note.h"
#include "model/people/player.h"

#include <cmath>

namespace str::notelist {
inline constexpr TStringEntry DeleteOne{0, "Delete note?"};
inline constexpr TStringEntry DeleteMany{0, "Delete %d notes?"};
}  // namespace str::notelist

namespace {
QString NoteStamp(TDateTime value) {
  return FormatDayDate(value) + u' ' + FormatTimeDisplay(value);
}
}  // namespace

QStringList NoteCells(const TNote& note) {
  return {NoteStamp(note.TimeStamp), NoteStamp(note.DueDate),
          note.Player ? note.Player->FormatName() : QString(), note.Note};
}

int32_t CompareNotes(int32_t column, const TNote* n1, const TNote* n2, bool descending) {
  using TComparer = int32_t (*)(const TNote*, const TNote*);
  static constexpr TComparer comparers[] = {TNoteList::CompareChecked, TNoteList::CompareTimeStamp,
                                            TNoteList::CompareDateDue, TNoteList::ComparePlayer,
                                            TNoteList::CompareSubject};
  if (column < 0 || column >= int32_t(std::size(comparers)))
    return 0;
  const int32_t result = comparers[column](n1, n2);
  return descending ? -result : result;
}

TNote* AddNote(TTournament& tournament) {
  TNote* note = tournament.Notes().Add();
  const TDateTime now = Program().Clock->Now();
  note->TimeStamp = now;
  note->DueDate = std::floor(double(now));
  note->Save();
  return note;
}

QString NotesDeleteQuestion(int32_t count) {
  return count == 1 ? LoadStr(str::notelist::DeleteOne) : LoadStr(str::notelist::DeleteMany).replace(QStringLiteral("%d"), QString::number(count));
}

bool DeleteNotes(IUserInterface& ui, const std::vector<TNote*>& selected) {
  if (selected.empty() || !ui.AskYesNo(TMessageKind::Confirmation, NotesDeleteQuestion(int32_t(selected.size()))))
    return false;
  for (auto it = selected.rbegin(); it != selected.rend(); ++it)
    (*it)->Delete();
  return true;
}

TPlayer* NotePlayerToShow(IUserInterface& ui, const TNote* note, bool askForNote) {
  if (!note) {
    if (askForNote)
      ui.ShowMessage(TMessageKind::Information, LoadStr(str::notes::SelectNote));
    return nullptr;
  }
  return note->Player;
}
