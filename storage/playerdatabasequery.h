#pragma once

#include "foundation/datetime.h"
#include "storage/playerdatabase.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// A with/without pair of check boxes: both or neither ticked is no condition.
enum class TPresence : uint8_t { Any, With, Without };

// What the player database's lists ask for. Texts are matched literally (a typed % or _ is
// that character) and without regard to case, also beyond ASCII.
struct TPlayerDBFilter {
  QString Name;                // contained in the last name
  bool NameFromStart = false;  // ... or the last name starts with it
  QString MemberID;            // contained in the member ID
  // The insert dialog's one search box: the name or the member ID matches (both texts set).
  bool NameOrMemberID = false;
  int32_t Gender = 0;  // 0 any
  bool QuadPlayers = false;
  TDateTime DobFrom = 0, DobTo = 0;  // whole days; 0 no bound
  TPresence Email = TPresence::Any;
  TPresence Mobile = TPresence::Any;
  QString Club;  // contained in the club name
  // Rows whose member ID is one of these (case ignored) are left out; rows without one stay.
  std::optional<QStringList> NotEntered;
};

// The rows of the player database that a filter selects, in name order: the ids and their
// count at once, each row read by its id only when it is asked for, so a list of many
// thousands of players opens at once.
class TPlayerDatabaseQuery {
 public:
  explicit TPlayerDatabaseQuery(TPlayerDatabase& database);
  ~TPlayerDatabaseQuery();
  TPlayerDatabaseQuery(const TPlayerDatabaseQuery&) = delete;
  TPlayerDatabaseQuery& operator=(const TPlayerDatabaseQuery&) = delete;

  // Runs the filter; a closed database gives no rows.
  void Open(const TPlayerDBFilter& filter);
  void Close();
  int32_t Count() const { return int32_t(FIds.size()); }
  int64_t ID(int32_t row) const { return FIds[size_t(row)]; }
  const std::vector<int64_t>& IDs() const { return FIds; }
  // -1 when the id is not listed.
  int32_t RowOfID(int64_t id) const;
  // The row, read when first asked for; a row deleted meanwhile reads with ID 0.
  TPlayerDBRow Row(int32_t row);
  // The first listed row whose member ID equals the text, case ignored; -1 for none.
  int32_t FindMemberID(const QString& text);
  // Rows read again from the database when next asked for (after an edit).
  void Forget() { FCache.clear(); }

  // The statement a filter makes and its bound values, in order.
  static QString Sql(const TPlayerDBFilter& filter, std::vector<QVariant>& values);

 private:
  TPlayerDatabase& FDatabase;
  std::vector<int64_t> FIds;
  std::unordered_map<int64_t, TPlayerDBRow> FCache;
};
