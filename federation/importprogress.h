#pragma once

#include <QString>
#include <cstdint>

class IUserInterface;
class TFormProgress;

// The progress of a federation import as the wizard's task window shows it; without a window
// (the look-ups outside an import, the main window's download) nothing is shown and nothing
// can cancel. Imports run on the main thread and let the window run between their rows.
class TImportProgress {
 public:
  TImportProgress(IUserInterface& ui, TFormProgress* progress) : FUI(ui), FProgress(progress) {}

  bool Shown() const { return FProgress != nullptr; }
  TFormProgress* Form() const { return FProgress; }
  // With `show`, the bar stands at index of maximum and the window runs its pending messages;
  // true once Cancel was pressed.
  bool Step(int32_t index, int32_t maximum, bool show);
  bool Cancelled() const;
  // Ends the running task; nothing without a window.
  void CompleteTask(int32_t status);
  // A part that failed: its task failed, the reason in the error list and in a message box.
  void Fail(const QString& message);

 private:
  IUserInterface& FUI;
  TFormProgress* FProgress;
};
