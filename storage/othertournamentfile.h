#pragma once

#include <QString>
#include <memory>

namespace SQLite {
class Database;
}

// Another tournament file opened to read from it, never to write: the opening's own checks
// (a missing, non-SQLite, old-format or damaged file, one of a newer version or lacking
// tables of its version get storage's messages) plus a refusal of the file that is open;
// its schema is not trusted, so a hostile file's views and triggers cannot call our
// functions. Every failure raises EDatabaseError naming the file.
class TOtherTournamentFile {
 public:
  TOtherTournamentFile(const QString& fileName, const QString& openFileName);
  ~TOtherTournamentFile();
  TOtherTournamentFile(const TOtherTournamentFile&) = delete;
  TOtherTournamentFile& operator=(const TOtherTournamentFile&) = delete;

  SQLite::Database& Connection() const;
  // Whether a table of the file has that column (older files lack some).
  bool HasColumn(const char* table, const char* column) const;

 private:
  std::unique_ptr<SQLite::Database> FDatabase;
};
