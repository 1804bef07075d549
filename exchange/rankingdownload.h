#pragma once

#include "foundation/stringtable.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class ISyncTransport;
class IUserInterface;
class TKorvelXml;
class TPlayer;
class TTournament;
class TXMLNode;

namespace str::rankingdownload {
inline constexpr TStringEntry NoRankings{0, "No rankings were found for your organization."};
inline constexpr TStringEntry ResetExisting{0, "Reset existing rankings"};
inline constexpr TStringEntry Refused{0, "The ranking cannot be imported, nothing is changed: %1"};
inline constexpr TStringEntry RowRefused{0, "category \"%1\", row %2: %3"};
inline constexpr TStringEntry Rank{0, "the rank"};
inline constexpr TStringEntry ProtectedRank{0, "the protected rank"};
inline constexpr TStringEntry Points{0, "the points"};
inline constexpr TStringEntry Rating{0, "the rating"};
}  // namespace str::rankingdownload

// The platform's two rankings known by their codes.
inline constexpr char JuniorWorldRankingCode[] = "E3A1C5F7-2D4B-4C8E-9F60-A7B2C4D6E8F1";
inline constexpr char RecentFormRankingCode[] = "F4B2D6E8-3C5A-4D9F-8A71-B8C3D5E7F902";

struct TRankingPublication {
  QString Code;
  QString Text;  // "year-week (date)"
};
struct TRankingListItem {
  QString Name, Code;
  bool IsDefault = false;
  std::vector<TRankingPublication> Publications;
};

// One ranked player or pair of a downloaded category.
struct TDownloadedRankingRow {
  QString P1MemberID, P2MemberID;
  int32_t Rank = 0, ProtectedRank = 0;
  double Points = 0, Rating = 0;
};
// One category of a downloaded publication, as the reply holds it.
struct TDownloadedCategory {
  QString Name;
  int32_t GenderID = 0, GameTypeID = 0, MinAge = 0, MaxAge = 0, LevelID = 0, ParaClassID = 0;
  std::vector<TDownloadedRankingRow> Rows;
};

// The replies read whole into records; nothing of the tournament is touched. A rank, points or
// a rating that no ranking can mean (negative, not a plain number, above 2147483647) raises
// Exception naming the category and the row.
std::vector<TRankingListItem> ReadRankingList(const TKorvelXml& reply, TXMLNode* result);
std::vector<TDownloadedCategory> ReadDownloadedRanking(const TKorvelXml& reply, TXMLNode* result);

// The download half of "Import Ranking": the platform's rankings of the organization, one
// publication of one of them downloaded, asked about, and written in one bulk write with the
// reset of the categories it brings. Requests run off the main thread.
class TRankingDownload {
 public:
  TRankingDownload(TTournament& tournament, IUserInterface& ui, ISyncTransport* transport = nullptr);

  // "GETRANKINGLIST": false, after the message, when the request failed or nothing came.
  bool LoadRankingList();
  void SelectRanking(int32_t index);  // the first publication is chosen
  QStringList PublicationTexts() const;

  // "DOWNLOADRANKING" of the chosen publication, the write and the log lines. False when
  // nothing was chosen, the request failed or the write failed.
  bool Download();
  // Writes a downloaded publication; raises when a save fails.
  void Apply(const std::vector<TDownloadedCategory>& categories, const QString& rankingCode);

  std::vector<TRankingListItem> Rankings;
  int32_t RankingIndex = -1, PublicationIndex = -1;
  bool Reset = false;
  // The hidden "SaveFiles" box: the replies are also kept in this folder.
  QString SaveFolder;
  bool WriteFailed = false;

  // The category list of the progress page: 0 waiting, 1 busy, 2 done.
  QStringList Items;
  std::vector<int32_t> ItemStates;
  int32_t TotalMax = 0, TotalPosition = 0;
  std::function<void()> OnProgress;

 private:
  void ApplyCategory(const TDownloadedCategory& category, bool juniorWorld);
  void ApplyRecentForm(const TDownloadedCategory& category);
  void ResetCollected(const std::vector<TDownloadedCategory>& categories);
  void Progress(int32_t item, int32_t state);
  void KeepReply(const TKorvelXml& reply, const char* name) const;
  TPlayer* Member(const QString& memberId) const;

  TTournament& FTournament;
  IUserInterface& FUI;
  ISyncTransport* FTransport;
  QHash<QString, TPlayer*> FByMemberID;
};
