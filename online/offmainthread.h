#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// Runs blocking network work on a thread of its own while the calling (main) thread keeps
// processing window messages, so the window repaints and never waits on the network. The
// work must not touch widgets, the user interface or the model; its result (or its exception)
// comes back to the caller, who does the saving and the showing.
void RunOffMainThreadImpl(const std::function<void()>& work);

template <class F>
auto RunOffMainThread(F&& work) -> std::invoke_result_t<F> {
  using R = std::invoke_result_t<F>;
  std::exception_ptr failure;
  if constexpr (std::is_void_v<R>) {
    RunOffMainThreadImpl([&] {
      try {
        work();
      } catch (...) {
        failure = std::current_exception();
      }
    });
    if (failure)
      std::rethrow_exception(failure);
  } else {
    std::optional<R> result;
    RunOffMainThreadImpl([&] {
      try {
        result.emplace(work());
      } catch (...) {
        failure = std::current_exception();
      }
    });
    if (failure)
      std::rethrow_exception(failure);
    return std::move(*result);
  }
}
