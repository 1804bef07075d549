#pragma once

#include "exchange/rankingdownload.h"
#include "foundation/excelimport.h"
#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"
#include "people/importplayer.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class ISyncTransport;
class IUserInterface;
class TPlayer;
class TTournament;

namespace str::importranking {
inline constexpr TStringEntry Caption{0, "Import Ranking"};
inline constexpr TStringEntry Confirm{
    0, "You will now import the ranking into your tournament.\r\nAre you sure you want to continue?"};
inline constexpr TStringEntry NoRankingType{0, "Please select a ranking type."};
inline constexpr TStringEntry NotAllFields{0, "Please select all fields."};
inline constexpr TStringEntry CategoriesNotFound{
    0, "The following categories in your Excel file were not found:\r\r%s"};
inline constexpr TStringEntry ResetQuestion{
    0, "Are you sure you want to reset all rankings in this tournament?"};
inline constexpr TStringEntry Filter{0, "Excel files (*.xls;*.xlsx)|*.xls;*.xlsx"};
inline constexpr TStringEntry RowRefused{0, "Row %1 of the workbook: %2. Nothing is imported."};
inline constexpr TStringEntry RankingValue{0, "the ranking"};
inline constexpr TStringEntry PointsValue{0, "the points"};
// The default column names, searched in the workbook's header row.
inline constexpr TStringEntry ColumnMemberID{0, "Member ID"};
inline constexpr TStringEntry ColumnRanking{0, "Ranking"};
inline constexpr TStringEntry ColumnPoints{0, "Points"};
inline constexpr TStringEntry ColumnCategory{0, "Category"};
}  // namespace str::importranking

// The player's ranking of a ranking type (1, 2, 3 with their points, 12 to 18 and 35 to 80
// without); null for any other type.
int32_t* PlayerRankingOfType(TPlayer& player, int32_t rankingType);
double* PlayerPointsOfType(TPlayer& player, int32_t rankingType);
// Rankings and points 1 to 3 to 0, and the junior and senior rankings the tournament uses;
// the player is saved.
void ResetPlayerRankings(const TTournament& tournament, TPlayer& player);

// "Import Ranking" without its widgets: from a workbook, the simple list (member ID, ranking,
// points into one ranking type of the players) or the category list (into the tournament's
// ranking categories); or a publication downloaded from the platform. Players are matched by member ID only,
// through a hash of the members read; the question comes before anything changes, and the reset of the
// players not in the list happens in the same bulk write as the import.
class TImportRankingForm {
 public:
  enum TPage : int32_t {
    pgSource,
    pgFile,
    pgSimple,
    pgCategory,
    pgResult,
    pgImporting,
    pgDownload,
    pgDownloading
  };
  enum TLink : int32_t {
    lnMemberID,
    lnRanking,
    lnPoints,
    lnRCMemberID,
    lnRCRanking,
    lnRCPoints,
    lnRCCategory,
    lnCount
  };

  TImportRankingForm(TTournament& tournament, IUserInterface& ui, TWorksheetChooser chooseWorksheet,
                     ISyncTransport* transport = nullptr);

  void Browse();
  bool OpenFile(const QString& fileName);
  // The list "Default column names" of the file page: the headers the fields are linked by.
  static QStringList DefaultColumnNames();
  // Ctrl+Alt+Shift+I: the default column names in a message, each followed by a line break.
  void ShowDefaultColumnNames();
  void LinkFields();
  // False, with the row said, when a ranking or points cell holds what no ranking can mean
  // (negative, not a number, above 2147483647, a ranking with decimals): nothing is kept of
  // the rows then, so nothing is written as 0 over a player's ranking.
  bool ReadSimpleRows();
  bool ReadCategoryRows();
  void DoImportRanking();
  void DoImportCategoryRanking();
  // "Reset All", after its question.
  void ResetAll();

  bool Next();  // true when the wizard closes
  void Back();
  TPage Page() const { return FPage; }
  const TWizardPage& ShownPage() const { return FShown; }
  std::function<void()> OnPageShown;

  bool UsesCategories() const { return FCategories; }
  QStringList ResultColumns() const;
  int32_t ResultCount() const;
  QStringList ResultRow(int32_t index) const;

  // "Internet Download": offered and preselected when the organization's rankings can be
  // downloaded.
  bool DownloadOffered = false;
  bool UseDownload = false;
  TRankingDownload Download;
  // The hidden "SaveFiles" box: the platform's replies are kept in the user's documents.
  void SetSaveFiles(bool value);

  // The ranking types offered, with their values.
  std::vector<std::pair<QString, int32_t>> RankingTypes;
  int32_t RankingType = 0;    // the chosen value; 0 for none
  bool ResetRanking = false;  // "Reset ranking" rather than "Keep current ranking"
  QStringList ValidCategoryNames;
  bool ValidFile = false;
  QString FileBox;
  std::array<TFieldLink, lnCount> Links;
  TImportPlayers ImportPlayers;
  TImportRankings ImportRankings;
  std::vector<TPlayer*> PlayerList;
  QString StatusText;
  int32_t ProgressMax = 0, ProgressPosition = 0;
  // The write raised: the caller takes the file back and reads it again.
  bool WriteFailed = false;

 private:
  void ShowPage(TPage page);
  TPlayer* PlayerByMemberID(const QString& memberId) const;
  // The ranking (`whole`) or points of a linked cell, 0 for an empty one; false with the
  // refusal said for one that no ranking can mean.
  bool RankingCell(const TFieldLink& link, int32_t row, bool whole, double& value);
  // The category rows; the names of unknown categories collected, each once.
  bool ReadCategoryRowsInto(QStringList& unknown);

  TTournament& FTournament;
  IUserInterface& FUI;
  std::unique_ptr<TExcelImport> FExcel;
  bool FCategories = false;
  QHash<QString, TPlayer*> FPlayersByMemberID;
  TPage FPage = pgSource;
  TWizardPage FShown;
  bool FImportDone = false;
};
