#pragma once

#include <functional>
#include <memory>

// The thread a link sends from, so the window never waits on the network: jobs run one at a
// time in the order they were posted, and what a job reports back (a result, a log line, a
// failure count) runs later on the main thread. Documents are built on the main thread before
// the job is posted; a job only carries bytes over the wire.
//
// Destroying the worker drops the jobs that have not started, waits for the one running (its
// own time-outs bound that wait) and drops every reply not yet run: nothing reaches a window
// or model that is going away.
class TLinkWorker {
 public:
  // Made on the main thread, whose event loop runs the replies; without an application there is
  // no main thread and replies are dropped.
  TLinkWorker();
  ~TLinkWorker();
  TLinkWorker(const TLinkWorker&) = delete;
  TLinkWorker& operator=(const TLinkWorker&) = delete;

  // Queues work for the worker thread.
  void Post(std::function<void()> work);
  // Queues work whose result is handed to reply on the main thread.
  template <class R>
  void Post(std::function<R()> work, std::function<void(R)> reply) {
    auto shared = std::make_shared<std::function<void(R)>>(std::move(reply));
    Post([this, work = std::move(work), shared] {
      R result = work();
      Reply([shared, result = std::move(result)] {
        if (*shared)
          (*shared)(result);
      });
    });
  }
  // From inside a job: runs reply on the main thread after the job (and every reply posted
  // before it).
  void Reply(std::function<void()> reply);

  // No job waiting or running and no reply outstanding.
  bool Idle() const;
  // Drops the jobs that have not started yet; their replies never come.
  void DropPending();

 private:
  struct TShared;
  std::shared_ptr<TShared> FShared;
};
