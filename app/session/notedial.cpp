#include "app/session/notedial.h"

#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/messages/note.h"
#include "model/people/player.h"

QStringList NoteRow(const TNote& note) {
  return {note.Note, note.Player ? note.Player->FormatName() : QString(),
          FormatDayDate(note.TimeStamp) + u' ' + FormatTimeDisplay(note.TimeStamp)};
}

void DialNotePlayer(IUserInterface& ui, const TNote* note, int32_t number,
                    const std::function<void(const QString& name, const QString& phone)>& dial) {
  if (!note) {
    ui.ShowMessage(TMessageKind::Information, LoadStr(str::notes::SelectNote));
    return;
  }
  const TPlayer* player = note->Player;
  if (!player)
    return;
  const QString phones[] = {player->PhoneHome, player->PhoneOffice, player->Mobile};
  if (number >= 0 && number < 3)
    dial(player->FormatName(), phones[number]);
}
