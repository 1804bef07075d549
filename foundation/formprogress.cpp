#include "foundation/formprogress.h"

#include "foundation/mailbox.h"

#include <QRegularExpression>
#include <QThread>
#include <algorithm>

namespace {
QString StatusText(int32_t status) {
  switch (status) {
    case tsTaskOK:
      return LoadStr(str::progress::Ok);
    case tsExecuting:
      return LoadStr(str::progress::Executing);
    case tsTaskFailed:
      return LoadStr(str::progress::Failed);
    case tsTaskCancelled:
      return LoadStr(str::progress::Cancelled);
    default:
      return QString();
  }
}
}  // namespace

TFormProgress::TFormProgress() : FMailbox(std::make_unique<TMailbox>()) {}

TFormProgress::~TFormProgress() = default;

void TFormProgress::OnOwnThread(std::function<void()> call) {
  if (QThread::currentThread() == FMailbox->Thread()) {
    call();
    return;
  }
  FMailbox->Post(std::move(call));
}

void TFormProgress::Changed() {
  if (FView)
    FView->Changed();
}

void TFormProgress::SetTask(int32_t index, TTaskStatus status) {
  FTasks[size_t(index)].Status = status;
  FTasks[size_t(index)].StatusText = StatusText(status);
}

void TFormProgress::ClearTasks() {
  OnOwnThread([this] {
    FErrors.clear();
    FTasks.clear();
    FMaximum = 0;
    Changed();
  });
}

void TFormProgress::AddTask(const QString& name) {
  OnOwnThread([this, name] {
    FTasks.push_back({name, tsNotRun, QString()});
    if (FAutoProgress)
      ++FMaximum;
    Changed();
  });
}

void TFormProgress::BeginFirstTask() {
  OnOwnThread([this] {
    FAnimating = true;
    FPosition = 0;
    FCurrentTask = -1;
    FAction.clear();
    FButtonCaption = LoadStr(str::progress::Cancel);
    FFailed = FFinished = FCancelled = false;
    FErrors.clear();
    for (TTask& task : FTasks) {
      task.Status = tsNotRun;
      task.StatusText.clear();
    }
    FActivePage = pgTasks;
    StartNextTask();
    Changed();
  });
}

void TFormProgress::StartNextTask() {
  if (FFinished || FCancelled || FTasks.empty())
    return;
  FCurrentTask = FCurrentTask < 0 ? 0 : FCurrentTask + 1;
  if (FCurrentTask >= int32_t(FTasks.size()))
    return;
  SetTask(FCurrentTask, tsExecuting);
  // A task that was skipped over never ran.
  for (int32_t i = 0; i < FCurrentTask; ++i)
    if (FTasks[size_t(i)].Status == tsNotRun)
      SetTask(i, tsTaskCancelled);
  FStatusPanel = LoadStr(str::progress::ExecutingTask).arg(FCurrentTask + 1).arg(FTasks.size());
}

void TFormProgress::Finish() {
  FFinished = true;
  for (TTask& task : FTasks)
    if (task.Status == tsNotRun) {
      task.Status = tsTaskCancelled;
      task.StatusText = StatusText(tsTaskCancelled);
    }
  if (FAutoProgress)
    FPosition = FMaximum;
  FAnimating = false;
  FButtonCaption = LoadStr(str::progress::Close);
  FStatusPanel = LoadStr(str::progress::Done);
  if (ErrorOccurred())
    FActivePage = pgErrors;
}

void TFormProgress::CompleteTask(int32_t status) {
  OnOwnThread([this, status] {
    if (FFinished || FCancelled || FTasks.empty() || FCurrentTask < 0 ||
        FCurrentTask >= int32_t(FTasks.size()))
      return;
    TTask& task = FTasks[size_t(FCurrentTask)];
    task.Status = TTaskStatus(status);
    task.StatusText = StatusText(status);
    if (status == tsTaskFailed) {
      Finish();
      FFailed = true;
    } else {
      if (FAutoProgress)
        FPosition = std::min(FPosition + 1, FMaximum);
      if (FCurrentTask + 1 < int32_t(FTasks.size()))
        StartNextTask();
      else
        Finish();
    }
    Changed();
  });
}

void TFormProgress::UpdateProgress(int32_t position, int32_t maximum) {
  OnOwnThread([this, position, maximum] {
    if (position < 0 || maximum < 0)
      return;
    FMaximum = maximum;
    FPosition = position;
    Changed();
    if (FView)
      FView->ProcessEvents();
  });
}

void TFormProgress::StepProgress() {
  // Net one step; the back-and-forth of the original only forced a repaint.
  OnOwnThread([this] {
    FPosition = std::min(FPosition + 1, FMaximum);
    Changed();
  });
}

void TFormProgress::AddError(const QString& text) {
  OnOwnThread([this, text] {
    FErrors << text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    Changed();
  });
}

void TFormProgress::SetAction(const QString& text) {
  OnOwnThread([this, text] {
    FAction = text;
    Changed();
  });
}

void TFormProgress::SetMarquee(bool value) {
  OnOwnThread([this, value] {
    FMarquee = value;
    Changed();
  });
}

bool TFormProgress::ButtonClick() {
  if (FFinished || FCancelled)
    return true;
  FCancelled = true;
  for (int32_t i = std::max(FCurrentTask, 0); i < int32_t(FTasks.size()); ++i)
    SetTask(i, tsTaskCancelled);
  FAnimating = false;
  FButtonCaption = LoadStr(str::progress::Close);
  FStatusPanel = LoadStr(str::progress::CancelledPanel);
  Changed();
  return false;
}

bool TFormProgress::ErrorOccurred() const {
  for (const TTask& task : FTasks)
    if (task.Status == tsTaskFailed)
      return true;
  return false;
}
