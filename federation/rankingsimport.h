#pragma once

#include "foundation/datetime.h"
#include "foundation/exceptions.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class IUserInterface;
class TFormProgress;
class TPlayerDatabase;
class TXMLNode;
struct NationalRankingDataContract;
struct RankingPackageDataContract;
struct WorldRankingDataContract;

// A rank or points of a ranking list file that no list can mean: its row (from 1), its player
// and why.
class ERankingValueRefused : public Exception {
 public:
  ERankingValueRefused(int32_t row, const QString& playerID, const QString& reason);
  int32_t Row;
  QString PlayerID;
  QString Reason;
};

// The kind of a federation tournament key.
enum TKeyType : int32_t {
  tkNone = 0,
  tkMen = 1,
  tkWomen = 2,
  tkJunior = 3,
  tkSenior = 4,
  tkWheel = 5,
  tkPROCombined = 6,
  tkBeach = 7,
  tkTeamTie = 8,
  tkTeamTournament = 9,
  tkTeamTournamentDetail = 10,
};

// The federation's ranking lists written into the master-list database: the right world
// rankings (by their codes and the tournament's ranking dates) into ranking columns of the
// master-list players, national ranks, and in the masters, wheelchair and beach editions
// ranking categories with their entries. From the service's ranking package or the ranking
// list file; one transaction and one prepared statement per list, on the calling thread.
class TRankingsImport {
 public:
  TRankingsImport(TPlayerDatabase& masterList, IUserInterface& ui, TFormProgress* progress = nullptr);

  // The tournament's ranking dates (per-tournament settings, 0 when absent) and where the
  // category editions note the date of their list.
  std::function<TDateTime(const QString& name)> ReadDate;
  std::function<void(const QString& name, TDateTime value)> WriteDate;
  bool ImportZRP = false;  // the wizard's flag: the package's world rating as ZRP singles

  // The rankings step of a download; false when a required list is missing or the step failed.
  bool ImportRankings(const RankingPackageDataContract& package, TKeyType keyType);
  // The ranking list file; false when it has no world rankings or a required list is missing,
  // and when it cannot be read, is damaged or holds a rank or points that no list can mean
  // (said, with the file, the list and the row, before anything is written).
  bool ImportRankingsFromFile(const QString& fileName, TKeyType keyType);
  // Raises Exception naming the list and the row of the first rank or points of the file's
  // world and national rankings that no list can mean.
  static void CheckRankingFile(const TXMLNode* root);

  // One ranked player of a list; points in ten-thousandths.
  struct TRankingRow {
    QString PlayerID;
    int32_t Rank = 0;
    int64_t Points = 0;
  };
  // A world or national ranking as the service or the file gives it.
  struct TRankingList {
    int32_t AgeCategory = 0, PlayerType = 0, RankCategory = 0, TennisBody = 0;
    TDateTime RankDate = 0;  // the calendar day counts
    QString CountryCode;     // national rankings
    std::vector<TRankingRow> Players;
  };
  static TRankingList FromService(const WorldRankingDataContract& ranking);
  static TRankingList FromService(const NationalRankingDataContract& ranking);
  // Raises ERankingValueRefused for a rank or points that is no number from 0 to 2147483647
  // (a rank a whole one); blank is 0.
  static TRankingList FromFile(const TXMLNode* ranking);

  // Kinds 0 to 8: qor18ranking, proranking1, proranking2, acceptproranking, qor18acceptranking,
  // ranking1, ranking2, acceptranking, acceptrankingD; another kind writes nothing.
  void ImportRankingColumn(const TRankingList& ranking, int32_t kind);
  void ImportNationalRanking(const TRankingList& ranking);
  // `file`: the file twin's reading of mixed and open lists.
  void ImportRankingCategory(const TRankingList& ranking, bool file);

  // The name and codes of a world ranking's category ("MS 45": men's singles, 45 and over).
  struct TCategoryCodes {
    QString Name;
    int32_t Gender = 0, GameType = 0, MinAge = 0, MaxAge = 0;
  };
  static TCategoryCodes CategoryOf(int32_t ageCategory, int32_t playerType, int32_t rankCategory, bool file);

 private:
  bool ImportWorldRankings(const std::vector<TRankingList>& rankings, TKeyType keyType, bool file);
  // Every child of a rankings element; raises Exception naming the list and the row.
  static std::vector<TRankingList> ListsFromFile(const TXMLNode* lists, bool national);
  // Each ranked player's rank (above 0) into his row, one transaction; a failure takes it back.
  void UpdateRanks(const std::string& sql, const TRankingList& ranking, bool showEach);
  bool Cancelled() const;
  void CompleteTask(int32_t status);
  TDateTime Date(const QString& name) const { return ReadDate ? ReadDate(name) : 0; }

  TPlayerDatabase& FMasterList;
  IUserInterface& FUI;
  TFormProgress* FProgress;
};
