#pragma once

#include "foundation/datetime.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class IClock;
class IUserInterface;
class TFormProgress;
class TPlayerDatabase;
class TXMLNode;
struct OfficialDataContract;
struct PlayerPlayStatusDataContract;
struct WorldRatingDataContract;

// How an import of the federation data ended.
enum class TImportOutcome { Done, Cancelled, Failed };

// The federation's master list, its officials and the players' ZRP ratings written into the
// master-list database, from the service's records or from the e-mailed files. Each list is
// emptied first and then filled in one transaction with one prepared statement, on the calling
// (main) thread, letting the progress window run between rows. A failure takes the list's
// transaction back, marks the task failed and says so; a file that cannot be read or is no
// sound XML document is refused, naming the file and the reason, before its list is touched.
class TMasterListImport {
 public:
  TMasterListImport(TPlayerDatabase& masterList, IUserInterface& ui, TFormProgress* progress = nullptr);

  const IClock* Clock = nullptr;  // null: the system clock

  // Emptying; each compacts the file afterwards (a failed compacting is reported, nothing else).
  // A database of the older structure (an integer playerid in playerzrp) is made anew first.
  void ClearMasterListPlayers(int32_t gender);
  void ClearMasterListZRP();
  void ClearMasterListRankings();
  void ClearMasterListOfficials();

  TImportOutcome ImportOfficials(const std::vector<OfficialDataContract>& officials);
  TImportOutcome ImportOfficialsFromFile(const QString& fileName);
  TImportOutcome ImportMasterList(const std::vector<PlayerPlayStatusDataContract>& players);
  TImportOutcome ImportMasterListFromFile(const QString& fileName);
  // Kind 1: singles points, 2: doubles points.
  TImportOutcome ImportZRPRatings(const WorldRatingDataContract& rating, int32_t kind);
  TImportOutcome ImportZRPRatingsFromFile(const TXMLNode* rating, int32_t kind);
  // Every world rating of the ranking list file, each as singles; one task per rating. A
  // rating that no list can mean (negative, not a plain number, above 2147483647) refuses the
  // whole file with its row before anything is written.
  TImportOutcome ImportZRPFromFile(const QString& fileName);
  // Raises Exception naming the world rating and the row of the file's first such rating.
  static void CheckZRPFile(const TXMLNode* root);

 private:
  struct TOfficialRow;
  struct TZRPRow {
    QString PlayerID;
    double Rating = 0;  // 0: not stored
  };
  TImportOutcome InsertZRP(int32_t count, int32_t kind, int32_t showEvery,
                           const std::function<TZRPRow(int32_t)>& row);
  bool WriteOfficial(const TOfficialRow& row);
  void Compact();
  TDateTime Now() const;

  TPlayerDatabase& FMasterList;
  IUserInterface& FUI;
  TFormProgress* FProgress;
};

// Keeps only digits and "(", ")", "+", "-".
QString CleanPhoneNumber(const QString& text);
