#pragma once

#include "storage/drawviews.h"
#include "storage/opensections.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace SQLite {
class Database;
}
class SecretStore;
class TSettings;
class TBulkCommit;
class TTournament;
class TPlayer;
class TDraw;
class TLink;
class TReplacement;
class TMatch;
class TOrderOfPlay;

// The data module: the one owner of the tournament file's connection. Opening checks the
// file before anything is written; the model reaches the file only through the hooks that
// ConnectDB installs. One writer at a time: the file is held with an exclusive lock.
class TDM {
 public:
  // The secret settings go to `secrets` (the process's store when null).
  explicit TDM(SecretStore* secrets = nullptr);
  ~TDM();
  TDM(const TDM&) = delete;
  TDM& operator=(const TDM&) = delete;

  // Opens an existing tournament file; never creates one. A missing file, a file that is not
  // a tournament file, an old-format file, a damaged, read-only or locked file raises
  // EDatabaseError with its own message and leaves the file as it was. `readOnly` opens the
  // connection read-only (which is then refused like a read-only file).
  void Open(const QString& fileName, bool readOnly = false);
  void Close();
  bool Connected() const { return FDatabase != nullptr; }
  const QString& FileName() const { return FFileName; }
  // The open connection; EDatabaseError when none is open.
  SQLite::Database& Connection() const;

  // A new tournament file with every table of the schema and the current version.
  // An existing file is replaced only with `overwrite`, else "File exists".
  static void CreateFile(const QString& fileName, bool overwrite = false);
  // Brings the open file to the current structure in one transaction: missing tables, columns
  // and indexes; for a file of an older version also the columns its data steps read and those
  // steps (conditions judged on `tournament`); then the version. A failure of a step takes all
  // of it back and raises. Returns the number of tables, columns and indexes added.
  int32_t UpdateStructure(TTournament* tournament = nullptr);
  // Whether the last UpdateStructure ran data steps.
  bool DataMigrated() const { return FDataMigrated; }
  // Told the name of each data step before it runs.
  std::function<void(const QString& step)> OnMigrationStep;

  // Points the model's hooks for the tables this module writes at it.
  void ConnectDB(TTournament& tournament);
  // The bulk-save hooks; the loading of a tournament installs them.
  void InstallTransactionHooks(TTournament& tournament);

  void BeginTransaction() {}
  void CommitTransaction(TTournament& tournament);

  void SavePlayer(TPlayer* player);
  void DeletePlayer(TPlayer* player);

  TSettings& Settings() { return *FSettings; }
  TBulkCommit& BulkCommit() { return *FBulkCommit; }
  SecretStore& Secrets() const { return *FSecrets; }

  // Told after a player's record was written (the live TV link sends it on).
  std::function<void(TPlayer*)> OnPlayerChanged;

  // ---- opening a tournament; draws, links, replacements, matches and draw rows ----------
  // Reads the open file into the model section by section. 0: loaded; -1: a failure of the
  // database on the first attempt (no message); -2: any other failure (told to OnMessage).
  int32_t OpenTournament(TTournament& tournament, int32_t attempt);
  // The opening after the file is open: clears the model and notes the file's version; refuses
  // a file of a newer version and one of the current version that lacks a table of it; adds
  // what the structure lacks and loads. All it writes is kept only when the load succeeds:
  // after a failure (-2, told to OnMessage) the file is as it was; the model keeps what the
  // sections read before the failure, as the loader leaves it.
  int32_t LoadTournament(TTournament& tournament);
  // The file's `Version` when the opening began, before any upgrade (0 reads the file's).
  int32_t VersionAtOpening = 0;
  TOpenSections OpenSections;

  void SaveDraw(TDraw* draw);
  void DeleteDraw(TDraw* draw);
  void SaveLink(TLink* link);
  void DeleteLink(TLink* link);
  void SaveReplacement(TReplacement* replacement);
  void DeleteReplacement(TReplacement* replacement);
  void SaveMatch(TMatch* match);
  void DeleteMatch(TMatch* match);
  // Reads the matches of the draw, or of every draw when it is null, and wires the slots.
  void LoadDraw(TTournament& tournament, TDraw* draw);
  // The rows of a draw's slots, written straight into the file; the caller reloads the draw.
  void CreateDraw(TDraw* draw);
  void AddConsolation(TDraw* draw);
  void AddConsolationPlayoff(TDraw* draw);
  void ResizeDraw(TDraw* draw);
  void ResizeRoundRobin(TDraw* draw, int32_t newSize);
  // Makes the draw's outgoing links in the model and saves them.
  void AddLinks(TDraw* draw);

  // The progress bar's position, 0 to 100 (the progress window subscribes).
  std::function<void(int32_t)> OnProgressPosition;
  // Long draw-row writes: the record's index and the last index.
  std::function<void(TDM* sender, int32_t index, int32_t last)> OnProgressUpdate;
  // A message for the user (the opening's failures).
  std::function<void(const QString&)> OnMessage;
  // Told after a match's record was written (the live TV link sends it on).
  std::function<void(TMatch*)> OnMatchChanged;
  // A draw was read again: its views are rebuilt from the model (the user interface subscribes
  // and shows KorvelDraws of the draw).
  std::function<void(TDraw*)> OnDrawLoaded;

  // ---- views of draws and orders of play -------------------------------------------------
  // Makes the draw's views anew with their print settings; nothing for none.
  void LoadKorvelDraw(TDraw* draw);
  // The views last made for the draw (by its id); none before.
  const std::vector<TDrawView>& KorvelDraws(const TDraw* draw) const;
  // Announces an order of play to the views (the opening calls it for each one it keeps, the
  // main window for a new one).
  void LoadOrderOfPlay(TOrderOfPlay* orderOfPlay);
  std::function<void(TOrderOfPlay*)> OnOrderOfPlayLoaded;

  // The program's data module: the free settings routines act on it.
  static TDM* Current();
  static void SetCurrent(TDM* dm);

 private:
  // Why the file cannot be opened at all, or empty.
  QString OpeningRefusal();

  std::unique_ptr<SQLite::Database> FDatabase;
  QString FLoadFailure;  // the last loader failure's message
  bool FDataMigrated = false;
  QString FFileName;
  SecretStore* FSecrets;
  std::unique_ptr<TSettings> FSettings;
  std::unique_ptr<TBulkCommit> FBulkCommit;
  std::unordered_map<int32_t, std::vector<TDrawView>> FKorvelDraws;
};
