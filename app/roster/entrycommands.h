#pragma once

class IRosterView;
class TMainCommands;
class TMainSession;
class TPlayer;

// Deletes one player of the tournament; an online player's member id is remembered in the
// file first, so the next download of online entries marks him as deleted.
void DeletePlayer(TMainSession& session, TPlayer* player);

// The roster page's entry commands: insert, delete, move or copy entries to another event,
// copy the qualifying finalists on, the acceptance and seeding dialogs and the entry's
// properties. They find their rows through the roster view and ask through the session's
// desk; a refusal for one row is a message and the walk goes on.
class TEntryCommands {
 public:
  TEntryCommands(TMainSession& session, IRosterView& view) : FSession(session), FView(view) {}

  void EntryInsertEntryExecute();
  void EntryDeleteEntryExecute();
  void EntryMoveToEventExecute();
  void EntryCopyToEventExecute();
  void EntryCopyQualifyingFinalistsExecute();
  void EntryAutoAcceptExecute();
  void EntryAutoSeedExecute();
  // "Properties...": the first selected entry's dialog, through the model's hook; the list is
  // sorted again afterwards. Without a selected entry the desk is asked to select one.
  void EntryListPropertiesExecute();

  // Registers the commands, each with the dialogs it opens.
  void Register(TMainCommands& commands);

 private:
  TMainSession& FSession;
  IRosterView& FView;
};
