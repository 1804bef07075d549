#pragma once

#include "foundation/userinterface.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

// The user interface of headless tests. Questions and choosers are answered from a script,
// in order; a question the script does not expect at that point fails the test (and is
// answered No or Cancel), and so does a scripted answer left unused at the end. Messages,
// the clipboard, opened addresses and the progress windows are recorded.
//
//   TScriptedUserInterface ui;
//   ui.ExpectSaveFile(dir.filePath("new.jx")).ExpectYesNo("overwrite", true);
//   ... run the command ...
//   EXPECT_EQ(ui.Messages, QStringList{"Error: ..."});
class TScriptedUserInterface final : public IUserInterface {
 public:
  TScriptedUserInterface() = default;
  ~TScriptedUserInterface() override;

  // The next Yes/No question must contain `textPart`; it is answered Yes or No.
  TScriptedUserInterface& ExpectYesNo(const QString& textPart, bool yes);
  TScriptedUserInterface& ExpectOkCancel(const QString& textPart, bool ok);
  // The next file or folder chooser returns the name (empty: Cancel).
  TScriptedUserInterface& ExpectOpenFile(const QString& fileName);
  TScriptedUserInterface& ExpectSaveFile(const QString& fileName);
  TScriptedUserInterface& ExpectFolder(const QString& folder);
  TScriptedUserInterface& ExpectColor(std::optional<int32_t> color);
  // The next text query must have a prompt containing `promptPart`; it answers `text` (none:
  // Cancel).
  TScriptedUserInterface& ExpectInput(const QString& promptPart, std::optional<QString> text);
  // True when every scripted step was used.
  bool AllUsed() const { return FSteps.empty(); }
  // Forgets the steps left (a test that stops early says so).
  void DropUnused() { FSteps.clear(); }

  // "Information: text", "Warning: ...", "Error: ...", "Confirmation: ..." in order.
  QStringList Messages;
  // Every question asked, in order.
  QStringList Questions;
  // What the file choosers were opened with.
  std::vector<TFileChoice> FileChoices;
  QString Clipboard;
  QStringList OpenedUrls;
  bool OpenUrlResult = true;  // what OpenUrl answers: false as when no program takes the address
  // The busy window: every caption shown and the last position.
  QStringList ProgressCaptions;
  int32_t ProgressPosition = 0;
  bool BusyCursorShown = false;
  int32_t ProcessEventsCalls = 0;
  std::vector<TFormProgress*> TaskWindows;  // the ones shown and not closed

  void ShowMessage(TMessageKind kind, const QString& text) override;
  bool AskYesNo(TMessageKind kind, const QString& text) override;
  bool AskOkCancel(TMessageKind kind, const QString& text) override;
  QString ChooseOpenFile(const TFileChoice& choice) override;
  QString ChooseSaveFile(const TFileChoice& choice) override;
  QString ChooseFolder(const QString& title, const QString& folder) override;
  std::optional<int32_t> ChooseColor(int32_t color) override;
  std::optional<QString> InputQuery(const QString& caption, const QString& prompt, const QString& value) override;
  void SetClipboardText(const QString& text) override { Clipboard = text; }
  QString ClipboardText() override { return Clipboard; }
  bool OpenUrl(const QString& url) override;
  void ProcessEvents() override { ++ProcessEventsCalls; }
  void ShowTaskWindow(TFormProgress& progress) override;
  void CloseTaskWindow(TFormProgress& progress) override;

  static QString KindName(TMessageKind kind);

 protected:
  void SetBusyCursor(bool busy) override { BusyCursorShown = busy; }
  void OpenProgressForm(const QString& caption) override;
  void MoveProgressForm(int32_t position) override { ProgressPosition = position; }
  void FreeProgressForm() override {}

 private:
  enum class TStepKind { YesNo, OkCancel, OpenFile, SaveFile, Folder, Color, Input };
  struct TStep {
    TStepKind Kind;
    QString Text;  // the part of the question, or the chosen name
    bool Answer = false;
    std::optional<int32_t> Color;
    std::optional<QString> Input;
  };
  static QString StepName(TStepKind kind);
  // The head step when it is of this kind (and matches the question); else a failure.
  std::optional<TStep> Take(TStepKind kind, const QString& question);

  std::deque<TStep> FSteps;
};
