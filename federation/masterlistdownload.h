#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class IUserInterface;
class ISyncTransport;
class TFormProgress;
class TKorvelXml;
class TPlayerDatabase;
class TTournament;
class TXMLNode;

namespace SQLite {
class Database;
}

// The regional association's master list fetched from the online platform ("GETMASTERLIST")
// and written into the master-list database it is given: players, acceptance and seeding
// rankings (as player columns, or as ranking categories with their entries) and the national
// group rankings. The request runs off the main thread; every write happens on the calling
// thread, one transaction per part, so a failing part is taken back on its own. Runs with or
// without a progress window (the tournament wizard shows one, the main window's download
// none). Every value of every statement is bound.
class TMasterListDownload {
 public:
  TMasterListDownload(TPlayerDatabase& masterList, TTournament& tournament, IUserInterface& ui);

  QString SiteCode;                   // the tournament's platform code, sent as "Code"
  bool ZAVLogging = false;            // the start-up switch: the request's proxy port is -1
  bool UseRankingCategories = false;  // seeding rankings as ranking categories
  int32_t Organization = 0;           // for the wording of a failed request's message
  // The replacing run: the old list goes inside the players' transaction, so a download that
  // fails or is cancelled keeps it.
  bool ReplaceList = false;
  QString SaveReplyTo;                // the hidden SaveFiles box: the reply is also kept here
  ISyncTransport* Transport = nullptr;  // null: the program's transport
  TFormProgress* Progress = nullptr;    // null: no window, nothing can cancel

  // The whole download; the synchronisation result (0 when the platform answered).
  int32_t DownloadMasterList();
  // Writes the result group of a reply (what DownloadMasterList does after the request).
  void ImportReply(const TKorvelXml& reply, TXMLNode* result);
  // Adds the tournament's ranking categories that the master list does not have yet.
  void InitMasterListRankingCategories();

  // How the last run went.
  bool PlayersStored() const { return FPlayersStored; }
  bool Cancelled() const { return FCancelled; }
  // One line per part that was taken back because of an error.
  const QStringList& Failures() const { return FFailures; }

 private:
  bool ImportPlayers(const TKorvelXml& reply, TXMLNode* players);
  void ImportMasterListRanking(const TKorvelXml& reply, TXMLNode* group, const char* column);
  void ImportMasterListCategoryRanking(const TKorvelXml& reply, TXMLNode* group, const QString& name,
                                       int32_t gender, int32_t maxAge);
  void ImportMasterListGroupRanking(const TKorvelXml& reply, TXMLNode* group);
  int64_t FindOrAddCategory(const QString& name, int32_t gender, int32_t gameType, int32_t minAge,
                            int32_t maxAge);
  int64_t AddCategory(const QString& name, int32_t gender, int32_t gameType, int32_t minAge, int32_t maxAge);
  // Moves the bar and lets the window run; true when the user has cancelled.
  bool Step(int32_t index, int32_t total);
  void Failed(const QString& part, const std::exception& error);

  TPlayerDatabase& FMasterList;
  TTournament& FTournament;
  IUserInterface& FUI;
  bool FPlayersStored = false;
  bool FCancelled = false;
  QStringList FFailures;
};
