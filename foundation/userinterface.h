#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class TFormProgress;

// The icon of a message box and the tone of a question.
enum class TMessageKind { Information, Warning, Error, Confirmation };

// What a file chooser starts with. The filter is written as the program writes it
// everywhere: "Tournaments (*.jx)|*.jx", pairs of caption and pattern separated by "|".
struct TFileChoice {
  QString Title;
  QString Filter;
  QString Folder;
  QString FileName;
  QString DefaultSuffix;         // without the dot; added when the name has none
  bool ConfirmOverwrite = true;  // a save chooser asks before it names an existing file
};

// Everything a command asks of the person at the desk: messages, questions, choosers,
// the clipboard, opening a web address, the busy cursor and the progress windows. The
// window installs the widget implementation; tests install a scripted one, so every
// command also runs headless. Nothing here blocks on a window that is not there.
class IUserInterface {
 public:
  virtual ~IUserInterface() = default;

  // A message with one button.
  virtual void ShowMessage(TMessageKind kind, const QString& text) = 0;
  // A question with Yes and No; true only for Yes.
  virtual bool AskYesNo(TMessageKind kind, const QString& text) = 0;
  // A question with OK and Cancel; true only for OK.
  virtual bool AskOkCancel(TMessageKind kind, const QString& text) = 0;

  // The chosen file or folder; empty for Cancel.
  virtual QString ChooseOpenFile(const TFileChoice& choice) = 0;
  virtual QString ChooseSaveFile(const TFileChoice& choice) = 0;
  virtual QString ChooseFolder(const QString& title, const QString& folder) = 0;
  // A colour as the options store it (0x00BBGGRR); none for Cancel.
  virtual std::optional<int32_t> ChooseColor(int32_t color) = 0;
  // One line of text asked under a caption and a prompt, offering `value`; none for Cancel.
  // Interfaces that never ask answer Cancel.
  virtual std::optional<QString> InputQuery(const QString& caption, const QString& prompt, const QString& value) {
    (void)caption, (void)prompt, (void)value;
    return std::nullopt;
  }

  virtual void SetClipboardText(const QString& text) = 0;
  virtual QString ClipboardText() = 0;
  // Opens a web or mail address in the desktop's program for it; false when none took it.
  virtual bool OpenUrl(const QString& url) = 0;

  // Lets pending window messages run: repaints, and a Cancel button that was pressed.
  virtual void ProcessEvents() = 0;

  // ---- the busy cursor. Nested: the outermost EndBusy shows the normal cursor again.
  void BeginBusy();
  void EndBusy();
  // The normal cursor whatever the depth (after a command failed half-way).
  void ResetBusy();
  int32_t BusyDepth() const { return FBusyDepth; }

  // ---- the busy window: one at a time, while one long operation runs and the rest of
  // the program waits. A second Show keeps the first window and its caption.
  void ShowProgressForm(const QString& caption);
  // The bar's position, 0 to 100; nothing without a window.
  void SetProgressFormPosition(int32_t value);
  // Closes the window when there is one; the cursor is normal again in every case.
  void CloseProgressForm();
  bool ProgressFormShown() const { return FProgressFormShown; }

  // ---- task windows: a list of named steps (TFormProgress holds their state). Show does
  // not wait; the window follows the state until Close or the user closes it.
  virtual void ShowTaskWindow(TFormProgress& progress) = 0;
  virtual void CloseTaskWindow(TFormProgress& progress) = 0;

 protected:
  virtual void SetBusyCursor(bool busy) = 0;
  virtual void OpenProgressForm(const QString& caption) = 0;
  virtual void MoveProgressForm(int32_t position) = 0;
  virtual void FreeProgressForm() = 0;

 private:
  int32_t FBusyDepth = 0;
  bool FProgressFormShown = false;
};

// The hourglass for one scope; the normal cursor returns however the scope is left.
class TBusyCursor {
 public:
  explicit TBusyCursor(IUserInterface& ui) : FUI(ui) { FUI.BeginBusy(); }
  ~TBusyCursor() { FUI.EndBusy(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

 private:
  IUserInterface& FUI;
};

// The busy window for one scope: shown with its caption, closed however the scope is left.
class TProgressFormScope {
 public:
  TProgressFormScope(IUserInterface& ui, const QString& caption) : FUI(ui) { FUI.ShowProgressForm(caption); }
  ~TProgressFormScope() { FUI.CloseProgressForm(); }
  TProgressFormScope(const TProgressFormScope&) = delete;
  TProgressFormScope& operator=(const TProgressFormScope&) = delete;

 private:
  IUserInterface& FUI;
};
