#pragma once

#include "app/commands/filecommands.h"
#include "app/commands/newtournament.h"
#include "app/commands/playercommands.h"
#include "app/session/pages.h"
#include "foundation/stringtable.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TMainSession;
class TMessageCommands;
enum class TDialog;

// The commands of the main window by action name: each runs inside the guard, so a fault
// becomes a message and the program goes on. A command whose handler or dialog is not built
// yet does not exist; the window shows it disabled.
class TMainCommands {
 public:
  explicit TMainCommands(TMainSession& session);
  ~TMainCommands();

  bool Exists(const QString& name) const;
  // Runs the command in the guard; false when it does not exist, may not run now, or failed.
  bool Execute(const QString& name);
  // Runs a key combination of the window; false when the key does nothing here.
  bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
  // The actions of the window's table that do not exist yet, in table order.
  QStringList AbsentCommands() const;
  // The commands whose handler was registered more than once (the later one runs).
  const QStringList& RegisteredTwice() const { return FRegisteredTwice; }

  TFileCommands& Files() { return FFiles; }
  TNewTournament& New() { return FNew; }
  TPlayerCommands& Players() { return FPlayers; }
  TMainSession& Session() { return FSession; }
  TMessageCommands& Messages() { return *FMessages; }

  // The About box, and the window's own commands bound by the window.
  void Register(const QString& name, std::function<void()> run, std::optional<TDialog> needs = std::nullopt);
  // A command that needs several dialogs: it exists only while all of them do.
  void Register(const QString& name, std::function<void()> run, std::vector<TDialog> needs);

 private:
  struct TCommand {
    std::function<void()> Run;
    std::vector<TDialog> Needs;
  };
  void RunKey(TKeyCommand command);
  void ClearAllCourts();

  TMainSession& FSession;
  TFileCommands FFiles;
  TNewTournament FNew;
  TPlayerCommands FPlayers;
  QHash<QString, TCommand> FCommands;
  QStringList FRegisteredTwice;
  std::unique_ptr<TMessageCommands> FMessages;
};
