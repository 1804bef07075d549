#pragma once

#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"

#include <functional>
#include <optional>

// Runs a change of many entries in one bulk save, committed also when a step fails (with the
// entry-list type set first, so the storage writes the right columns).
inline void RunBulkChange(TTournament& tournament, std::optional<TEntryListType> listType,
                          const std::function<void()>& change) {
  TKorvelTransaction& transaction = tournament.Transaction();
  transaction.BeginTransaction();
  auto finish = [&] {
    if (listType)
      transaction.SetEntryListType(*listType);
    transaction.Commit();
  };
  try {
    change();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}
