#include "model/kernel/bulkchange.h"

#include "foundation/exceptions.h"
#include "foundation/stringtable.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/classifybatch.h"

namespace str {
inline constexpr TStringEntry UnknownError{0, "Unknown error"};
}

TBulkChange::TBulkChange(TTournament& tournament, TOptions options)
    : FTournament(tournament), FBatch(options & ClassifyMatches) {
  FTournament.Transaction().BeginTransaction();
  if (FBatch)
    FTournament.ClassifyBatch().BeginTransaction();
}

void TBulkChange::Commit() {
  if (!FOpen)
    return;
  FOpen = false;
  try {
    FTournament.Transaction().Commit();
  } catch (...) {
    if (FBatch)
      FTournament.ClassifyBatch().Commit();
    throw;
  }
  if (FBatch)
    FTournament.ClassifyBatch().Commit();
}

TBulkChange::~TBulkChange() {
  try {
    Commit();
  } catch (const Exception& error) {
    FTournament.Context().Notifier().ShowError(error.Message());
  } catch (const std::exception& error) {
    FTournament.Context().Notifier().ShowError(QString::fromUtf8(error.what()));
  } catch (...) {
    FTournament.Context().Notifier().ShowError(LoadStr(str::UnknownError));
  }
}
