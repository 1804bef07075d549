#pragma once

#include <QString>
#include <functional>

// The main window's commands the close confirmation offers, by action name.
struct TCloseCommands {
  // The window shows the command (its menus hide some by sport, edition and organization).
  std::function<bool(const QString& action)> Visible;
  // The command is built: one that is not is offered disabled.
  std::function<bool(const QString& action)> Exists;
  std::function<void(const QString& action)> Run;
};
