#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class IMasterListUpdates;
class TTournament;
class TTournamentImport;
struct TournamentPackageDataContract;

// The federation's entry lists turned into the tournament's players, entries and stage entries:
// acceptance type, position and status, sign-in by edition, protected rankings, and late
// withdrawals booked as entry offences. Players are made only when the tournament has none of
// that federation id, and filled from the master list; an entry already in the event stays.
class TEntriesImport {
 public:
  TEntriesImport(TTournament& tournament, TTournamentImport& events, IMasterListUpdates* masterList);

  int32_t TournamentType = 0;  // the per-tournament setting "TournamentType"

  void ImportEntries(const TournamentPackageDataContract& package);
  // The tournament file's text; a missing element, or a text that is no sound XML document
  // (then nothing is written), is said through ShowError.
  void ImportEntriesFromFile(const QString& text);
  std::function<void(const QString& message)> ShowError;

  static bool IsOffenceWithdrawalCode(const QString& reason);
  static bool IsImportableEntry(int32_t section, int32_t status, const QString& firstReason,
                                const QString& secondReason);

 private:
  TTournament& FTournament;
  TTournamentImport& FEvents;
  IMasterListUpdates* FMasterList;
};
