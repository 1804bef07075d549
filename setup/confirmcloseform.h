#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "setup/closecommands.h"

#include <QString>
#include <cstdint>
#include <functional>

class TSettings;
class TTournament;

namespace str::confirmclose {
inline constexpr TStringEntry Caption{0, "Confirm"};
inline constexpr TStringEntry Question{0, "Do you want to close?"};
inline constexpr TStringEntry SendMessages{0, "Send Messages"};
inline constexpr TStringEntry MakeBackup{0, "Make Backup"};
inline constexpr TStringEntry PublishNow{0, "Publish Now"};
inline constexpr TStringEntry Unsent{0, "You have %d unsent messages"};
inline constexpr TStringEntry LastBackup{0, "Last backup: %s"};
inline constexpr TStringEntry LastPublication{0, "Last publication: %s"};
inline constexpr TStringEntry Never{0, "Never"};
inline constexpr TStringEntry UnpublishedDraws{
    0, "You still need to publish some updated draws. Are you sure you want to close without publishing?"};
inline constexpr TStringEntry UnpublishedMatches{
    0, "You still need to publish some updated matches. Are you sure you want to close without publishing?"};
}  // namespace str::confirmclose

class IUserInterface;

// "Confirm": the question whether to close, and three commands that show what is still
// unsent, unsaved or unpublished and do it on the spot, after which the hints are filled again.
class TConfirmCloseForm {
 public:
  // A command button: its caption, the action it runs and the hint under the caption.
  struct TCommandButton : TFormField {
    QString Action;
    QString Hint;
  };

  // `tournament` and `settings` are none while no tournament is open.
  TConfirmCloseForm(TTournament* tournament, TSettings* settings, IUserInterface& ui,
                    TCloseCommands commands);

  QString Question;
  TCommandButton SendMessages, MakeBackup, PublishNow;

  void FillHints();
  // Runs the button's command, then fills the hints again.
  void Click(TCommandButton& button);
  // "Yes": true when the dialog ends with Yes (a question about unpublished draws or matches
  // may end it with No).
  bool Yes();

 private:
  QString DateHint(const TStringEntry& text, const char* setting);

  TTournament* FTournament;
  TSettings* FSettings;
  IUserInterface& FUI;
  TCloseCommands FCommands;
};
