#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TMailbox;

namespace str::progress {
inline constexpr TStringEntry Ok{0, "OK"};
inline constexpr TStringEntry Executing{0, "Executing"};
inline constexpr TStringEntry Failed{0, "Failed"};
inline constexpr TStringEntry Cancelled{0, "Cancelled"};
inline constexpr TStringEntry Cancel{0, "Cancel"};
inline constexpr TStringEntry Close{0, "Close"};
inline constexpr TStringEntry ExecutingTask{0, "Executing task %1 of %2."};
inline constexpr TStringEntry Done{0, "Done."};
inline constexpr TStringEntry CancelledPanel{0, "Cancelled."};
inline constexpr TStringEntry Tasks{0, "Tasks"};
inline constexpr TStringEntry Errors{0, "Errors"};
}  // namespace str::progress

// Status of one task of a task window.
enum TTaskStatus : int32_t {
  tsNotRun = -1,
  tsTaskOK = 0,
  tsExecuting = 1,
  tsTaskFailed = 2,
  tsTaskCancelled = 3,
};

// What a window showing a task list is told.
class ITaskWindowView {
 public:
  virtual ~ITaskWindowView() = default;
  // Something shown changed; the view reads the state again.
  virtual void Changed() = 0;
  // Repaint now and let pending window messages run (a Cancel press lands here).
  virtual void ProcessEvents() = 0;
};

// The state of a task-list progress window: named steps with their status, the errors
// they reported, an overall bar that may run as a marquee, and Cancel between steps. The
// window (or a test) only reads it. Calls made on another thread are queued to the thread
// that created the state and run there in the order they were made, so a worker may report
// its steps directly.
class TFormProgress {
 public:
  struct TTask {
    QString Name;
    TTaskStatus Status = tsNotRun;
    QString StatusText;
  };
  enum TPage { pgTasks, pgErrors };

  TFormProgress();
  ~TFormProgress();
  TFormProgress(const TFormProgress&) = delete;
  TFormProgress& operator=(const TFormProgress&) = delete;

  void SetView(ITaskWindowView* view) { FView = view; }

  void ClearTasks();
  void AddTask(const QString& name);
  void BeginFirstTask();
  void CompleteTask(int32_t status);
  // Ignored when either value is negative.
  void UpdateProgress(int32_t position, int32_t maximum);
  void StepProgress();
  // One error line per line of the text.
  void AddError(const QString& text);
  void SetAction(const QString& text);
  void SetAutoProgress(bool value) { FAutoProgress = value; }
  void SetMarquee(bool value);

  // The button: Cancel while running; once finished or cancelled it closes the window.
  // True when the window should close now.
  bool ButtonClick();
  // A close request is refused until the window is finished, cancelled or failed.
  bool CanClose() const { return FFinished || FCancelled || FFailed; }

  bool Finished() const { return FFinished; }
  bool Cancelled() const { return FCancelled; }
  bool Failed() const { return FFailed; }
  bool AutoProgress() const { return FAutoProgress; }
  bool Marquee() const { return FMarquee; }
  bool ErrorOccurred() const;
  int32_t CurrentTask() const { return FCurrentTask; }

  const std::vector<TTask>& Tasks() const { return FTasks; }
  const QStringList& Errors() const { return FErrors; }
  const QString& Action() const { return FAction; }
  const QString& ButtonCaption() const { return FButtonCaption; }
  const QString& StatusPanel() const { return FStatusPanel; }
  TPage ActivePage() const { return FActivePage; }
  bool Animating() const { return FAnimating; }
  int32_t Position() const { return FPosition; }
  int32_t Maximum() const { return FMaximum; }

 private:
  // Runs the call here, or queues it to the creating thread when called from another one.
  void OnOwnThread(std::function<void()> call);
  void StartNextTask();
  void Finish();
  void SetTask(int32_t index, TTaskStatus status);
  void Changed();

  std::unique_ptr<TMailbox> FMailbox;  // to the creating thread
  ITaskWindowView* FView = nullptr;
  std::vector<TTask> FTasks;
  QStringList FErrors;
  QString FAction;
  QString FButtonCaption;
  QString FStatusPanel;
  TPage FActivePage = pgTasks;
  bool FAnimating = false;
  int32_t FPosition = 0;
  int32_t FMaximum = 0;
  int32_t FCurrentTask = -1;
  bool FFailed = false;
  bool FAutoProgress = false;
  bool FFinished = false;
  bool FCancelled = false;
  bool FMarquee = false;
};
