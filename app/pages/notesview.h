#pragma once

#include <QObject>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
class TMainCommands;
class TMainSession;
class TNote;
class TPlayer;

// Binds the notes page's list: a row per note with its check box, ticked notes grey and struck
// out, sorting by the notes' own order, and the page's add, delete and show-player commands.
class TNotesView : public QObject {
 public:
  TNotesView(QTreeWidget* list, TMainSession& session);

  void Register(TMainCommands& commands);
  // Refills the list in the model's order.
  void LoadNotes();
  TNote* SelectedNote() const;
  void NotesAdd();
  void NotesDelete();
  // The show-player button asks for a note; the menu command keeps quiet without one.
  void NoteGotoSpeler(bool askForNote);

  // Opens the note's properties, then the list is refilled.
  std::function<void(TNote*)> EditNote;
  // Selects the player's row and shows the player list.
  std::function<void(TPlayer*)> ShowPlayer;

 private:
  QTreeWidgetItem* AddRow(TNote* note);
  void PaintRow(QTreeWidgetItem* item, const TNote& note);
  void CheckChanged(QTreeWidgetItem* item);

  QTreeWidget* FList;
  TMainSession& FSession;
  bool FFilling = false;
};
