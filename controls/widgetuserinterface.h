#pragma once

#include "foundation/userinterface.h"

#include <QPointer>
#include <map>
#include <memory>

class QWidget;
class TfrmProgress;
class TFormProgressDialog;

// The user interface of the running program: message boxes, the desktop's file, folder and
// colour choosers, the clipboard, the busy cursor and the progress windows, all parented to
// the main window. On the offscreen platform messages are also written to stderr, where a
// headless run shows them.
class TWidgetUserInterface final : public IUserInterface {
 public:
  TWidgetUserInterface();
  ~TWidgetUserInterface() override;

  // The window the boxes and choosers belong to (none before the main window exists).
  void SetOwner(QWidget* owner) { FOwner = owner; }

  void ShowMessage(TMessageKind kind, const QString& text) override;
  bool AskYesNo(TMessageKind kind, const QString& text) override;
  bool AskOkCancel(TMessageKind kind, const QString& text) override;
  QString ChooseOpenFile(const TFileChoice& choice) override;
  QString ChooseSaveFile(const TFileChoice& choice) override;
  QString ChooseFolder(const QString& title, const QString& folder) override;
  std::optional<int32_t> ChooseColor(int32_t color) override;
  std::optional<QString> InputQuery(const QString& caption, const QString& prompt, const QString& value) override;
  void SetClipboardText(const QString& text) override;
  QString ClipboardText() override;
  bool OpenUrl(const QString& url) override;
  void ProcessEvents() override;
  void ShowTaskWindow(TFormProgress& progress) override;
  void CloseTaskWindow(TFormProgress& progress) override;

  // The program's filter text ("Tournaments (*.jx)|*.jx") as the chooser's filter list.
  static QString DialogFilter(const QString& filter);

 protected:
  void SetBusyCursor(bool busy) override;
  void OpenProgressForm(const QString& caption) override;
  void MoveProgressForm(int32_t position) override;
  void FreeProgressForm() override;

 private:
  QPointer<QWidget> FOwner;
  bool FCursorSet = false;
  std::unique_ptr<TfrmProgress> FProgressForm;
  std::map<TFormProgress*, std::unique_ptr<TFormProgressDialog>> FTaskWindows;
};
