#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

// One official of the federation's master list.
struct TMasterListOfficial {
  QString OfficialID;
  QString Name;  // last name
  QString FirstName;
  QString MiddleName;
  int32_t Gender = 0;
  QString Country;  // ISO code
  int32_t ChairUmpireCertification = 0;
  int32_t ChiefUmpireCertification = 0;
  int32_t RefereeCertification = 0;
};

// The federation's master list of officials: the table `officials` of the master-list
// database, opened read-only. A search keeps only the row numbers of its result; a row is
// read when it is shown. Typed text reaches the statements as bound values only, its "%" and
// "_" taken literally. Without the file or the table the list is empty.
class TMasterListOfficials {
 public:
  // The master-list database of the program: "jx.pd" in the common application-data folder.
  static QString DefaultFileName();

  explicit TMasterListOfficials(const QString& fileName);
  ~TMasterListOfficials();
  TMasterListOfficials(const TMasterListOfficials&) = delete;
  TMasterListOfficials& operator=(const TMasterListOfficials&) = delete;

  bool IsOpen() const { return FStatementsReady; }
  // The officials whose last name begins with the trimmed text or whose official id contains
  // it (every official for none), by last, first and middle name.
  void Search(const QString& text);
  int32_t Count() const { return int32_t(FRows.size()); }
  // The official of result row `index`; empty when the row cannot be read.
  TMasterListOfficial Row(int32_t index) const;
  // The official with exactly this official id; none for an empty id or when there is none.
  std::optional<TMasterListOfficial> FindByOfficialID(const QString& officialID) const;

 private:
  std::unique_ptr<SQLite::Database> FDatabase;
  std::unique_ptr<SQLite::Statement> FSearchAll;
  std::unique_ptr<SQLite::Statement> FSearch;
  std::unique_ptr<SQLite::Statement> FRow;
  std::unique_ptr<SQLite::Statement> FByID;
  bool FStatementsReady = false;
  std::vector<int64_t> FRows;  // rowids, in the search's order
};

// A text as a LIKE pattern's literal part with "\" as the escape character.
QString EscapeLikePattern(const QString& text);
