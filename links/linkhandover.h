#pragma once

#include <functional>
#include <memory>

// Runs work of a link thread on the main thread and waits for it: the one place where received
// data reach the model. Cancel wakes every thread still waiting for work that has not started
// (that work is then never run) and refuses later requests until Open, so switching a link off
// or quitting cannot deadlock on a server thread that waits for a busy or blocked main thread.
// Work that has started always runs to its end before its requester goes on.
class TLinkHandOver {
 public:
  // Made on the main thread; without an application there is no main thread to run work on.
  TLinkHandOver();
  ~TLinkHandOver();  // cancels
  TLinkHandOver(const TLinkHandOver&) = delete;
  TLinkHandOver& operator=(const TLinkHandOver&) = delete;

  // True when the work ran (on the main thread; called there, it runs at once); an exception it
  // raised is raised again here. False when cancelled before it started, or with no main thread.
  bool Run(const std::function<void()>& work);
  void Cancel();
  void Open();
  bool IsCancelled() const;
  // Works running on the main thread right now; while the main thread is inside them, their
  // requesters cannot finish.
  int RunningCount() const;

 private:
  struct TShared;
  std::shared_ptr<TShared> FShared;
};
