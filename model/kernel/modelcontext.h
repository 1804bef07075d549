#pragma once

#include <QString>

class IClock;
class IRandomSource;

// What the model tells the user. The main window installs its own; until then messages
// go nowhere, so a headless run never blocks on a box.
class IModelNotifier {
 public:
  virtual ~IModelNotifier() = default;
  // A plain message with one button.
  virtual void ShowMessage(const QString& text) = 0;
  // A warning with one button.
  virtual void ShowWarning(const QString& text) { ShowMessage(text); }
  // An error that could not be raised to the command that caused it.
  virtual void ShowError(const QString& text) { ShowMessage(text); }
};

// The program-wide values the model reads (edition, sport, organization, clock, random
// source) taken from the program context, and the user-interface notifier of the model.
class TModelContext {
 public:
  TModelContext();

  int Edition() const;
  int Sport() const;
  int Organization() const;
  IClock& Clock() const;
  IRandomSource& Random() const;

  IModelNotifier& Notifier() const { return *FNotifier; }
  // Null restores the silent notifier.
  void SetNotifier(IModelNotifier* notifier);

 private:
  IModelNotifier* FNotifier;
};
