#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace SQLite {
class Database;
}
class SecretStore;
class TSettings;
class TBulkCommit;
class TTournament;
class TPlayer;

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
  // Brings the open file to the current structure: missing tables, columns and indexes, then
  // the version, in one transaction. Returns the number of things added.
  int32_t UpdateStructure();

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

  // The program's data module: the free settings routines act on it.
  static TDM* Current();
  static void SetCurrent(TDM* dm);

 private:
  std::unique_ptr<SQLite::Database> FDatabase;
  QString FFileName;
  SecretStore* FSecrets;
  std::unique_ptr<TSettings> FSettings;
  std::unique_ptr<TBulkCommit> FBulkCommit;
};
