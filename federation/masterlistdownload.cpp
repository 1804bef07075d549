#include "federation/masterlistdownload.h"

#include "federation/importprogress.h"
#include "federation/masterlisttables.h"

#include "foundation/formprogress.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "foundation/xmlnode.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/rankings/rankingcategory.h"
#include "online/offmainthread.h"
#include "online/xjxsync.h"
#include "storage/databaseerror.h"
#include "storage/playerdatabase.h"
#include "storage/savepoint.h"
#include "storage/sqlvalues.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <exception>

namespace str::masterlistdownload {
inline constexpr TStringEntry PartFailed{0, "The master list download could not store %1: %2"};
inline constexpr TStringEntry Players{0, "the players"};
inline constexpr TStringEntry Ranking{0, "the ranking %1"};
}  // namespace str::masterlistdownload

namespace {
// The players' columns in the order of the platform's reply.
constexpr const char* MasterListPlayerColumns[] = {
    "memberid", "playerid", "name", "firstname", "country", "dob", "gender", "hasqvaccount",
    "membershipcompleted", "kxadobtained", "onsiteiosfee", "suspended", "maxtournaments"};

// Progress is moved and the window let run every so many rows: often enough for Cancel to
// answer at once, rarely enough not to cost the insert its speed.
constexpr int32_t MasterListStepRows = 100;

// A child group's items, read through the reply's typed readers.
struct TMasterListItems {
  const TKorvelXml& Reply;
  TXMLNode* Node;
  QString Text(const char* id) const { return Reply.GetItemAsString(Node, QLatin1String(id)); }
  int32_t Integer(const char* id) const { return Reply.GetItemAsInteger(Node, QLatin1String(id)); }
  bool Boolean(const char* id) const { return Reply.GetItemAsBoolean(Node, QLatin1String(id)); }
  int64_t Money(const char* id) const {
    return Currency::FromDouble(Reply.GetItemAsFloat(Node, QLatin1String(id))).Raw();
  }
};

void BindMasterListText(SQLite::Statement& statement, const char* name, const QString& value) {
  statement.bind(name, value.toStdString());
}
}  // namespace

TMasterListDownload::TMasterListDownload(TPlayerDatabase& masterList, TTournament& tournament,
                                         IUserInterface& ui)
    : FMasterList(masterList), FTournament(tournament), FUI(ui) {}

int32_t TMasterListDownload::DownloadMasterList() {
  FPlayersStored = false;
  FCancelled = false;
  FFailures.clear();
  TXJXSync request(QStringLiteral("GETMASTERLIST"), Transport);
  request.AddActionData(QStringLiteral("Code"), SiteCode);
  if (ZAVLogging)
    request.ProxyPort = -1;
  int32_t result = 0;
  {
    TBusyCursor busy(FUI);
    result = RunOffMainThread([&request] { return request.Synchronize(); });
  }
  if (result != syncOk) {
    FUI.ShowMessage(TMessageKind::Error,
                    TXJXSync::ResultErrorText(request.ResultID, request.ResultMessage, Organization));
    return result;
  }
  if (!SaveReplyTo.isEmpty()) {
    try {
      request.SaveToFile(SaveReplyTo);
    } catch (const std::exception&) {
      // A diagnostic copy only: the download goes on without it.
    }
  }
  ImportReply(request, request.ResultNode());
  if (!FFailures.isEmpty())
    FUI.ShowMessage(TMessageKind::Error, FFailures.join(QStringLiteral("\r\n")));
  return result;
}

void TMasterListDownload::ImportReply(const TKorvelXml& reply, TXMLNode* result) {
  FPlayersStored = false;
  FCancelled = false;
  if (!ImportPlayers(reply, reply.GetGroup(result, QStringLiteral("Players"))))
    return;
  TXMLNode* rankings = reply.GetGroup(result, QStringLiteral("Rankings"));
  if (!rankings)
    return;
  const auto group = [&reply](TXMLNode* node, const char* id) {
    return reply.GetGroup(node, QLatin1String(id));
  };
  if (TXMLNode* accept = group(rankings, "AcceptRanking")) {
    ImportMasterListRanking(reply, group(accept, "BU14"), "mlv14acceptranking");
    ImportMasterListRanking(reply, group(accept, "GU14"), "mlv14acceptranking");
    ImportMasterListRanking(reply, group(accept, "BU16"), "mlv16acceptranking");
    ImportMasterListRanking(reply, group(accept, "GU16"), "mlv16acceptranking");
  }
  if (TXMLNode* seed = group(rankings, "SeedRanking")) {
    if (UseRankingCategories) {
      ImportMasterListCategoryRanking(reply, group(seed, "BU14"), QStringLiteral("BS 14"), 1, 14);
      ImportMasterListCategoryRanking(reply, group(seed, "GU14"), QStringLiteral("GS 14"), 2, 14);
      ImportMasterListCategoryRanking(reply, group(seed, "BU16"), QStringLiteral("BS 16"), 1, 16);
      ImportMasterListCategoryRanking(reply, group(seed, "GU16"), QStringLiteral("GS 16"), 2, 16);
    } else {
      ImportMasterListRanking(reply, group(seed, "BU14"), "mlv14seedranking");
      ImportMasterListRanking(reply, group(seed, "GU14"), "mlv14seedranking");
      ImportMasterListRanking(reply, group(seed, "BU16"), "mlv16seedranking");
      ImportMasterListRanking(reply, group(seed, "GU16"), "mlv16seedranking");
    }
  }
  if (TXMLNode* groups = group(rankings, "GroupRanking")) {
    ImportMasterListGroupRanking(reply, group(groups, "BU12"));
    ImportMasterListGroupRanking(reply, group(groups, "GU12"));
  }
}

bool TMasterListDownload::ImportPlayers(const TKorvelXml& reply, TXMLNode* players) {
  SQLite::Database& db = FMasterList.Connection();
  try {
    TSavepoint transaction(db, "masterlistplayers");
    if (ReplaceList) {
      // The whole master-list database is replaced, as the wizard's download always did.
      for (const char* table : {"rankingentry", "rankingcategory", "playerzrp", "officials", "players"})
        db.exec(std::string("DELETE FROM [") + table + "]");
    }
    SQLite::Statement insert(db, MasterListInsert("players", MasterListPlayerColumns).toStdString());
    const int32_t total = players ? players->Nodes().Count() : 0;
    for (int32_t i = 0; i < total; ++i) {
      if (Step(i, total)) {
        FCancelled = true;
        return false;  // the savepoint takes the inserted players back
      }
      const TMasterListItems player{reply, players->Nodes().GetItem(i)};
      const QString memberID = player.Text("MemberID");
      if (memberID.isEmpty())
        continue;
      insert.reset();
      insert.clearBindings();
      BindMasterListText(insert, "@memberid", memberID);
      BindMasterListText(insert, "@playerid", player.Text("Code"));
      BindMasterListText(insert, "@name", player.Text("lastname"));
      BindMasterListText(insert, "@firstname", player.Text("firstname"));
      if (TCountry* country = FTournament.Countries().FindKorvelCode(player.Text("Country")))
        BindMasterListText(insert, "@country", country->Code);
      else
        insert.bind("@country");
      insert.bind("@dob", reply.GetItemAsDateTime(player.Node, QStringLiteral("dob")));
      insert.bind("@gender", player.Integer("GenderId"));
      const TMasterListItems flags{reply, reply.GetGroup(player.Node, QStringLiteral("Flags"))};
      insert.bind("@hasqvaccount", flags.Boolean("HasQVAccount") ? 1 : 0);
      insert.bind("@membershipcompleted", flags.Boolean("MembershipRegistrationCompleted") ? 1 : 0);
      insert.bind("@kxadobtained", flags.Boolean("MembershipActiveForNonProCircuit") ? 1 : 0);
      insert.bind("@onsiteiosfee", static_cast<int64_t>(flags.Money("MembershipFeesOutstandingForNonProCircuit")));
      insert.bind("@suspended", flags.Boolean("IsSuspended") ? 1 : 0);
      insert.bind("@maxtournaments", flags.Boolean("TournamentParticipationLimitReached") ? 1 : 0);
      insert.exec();
    }
    transaction.Release();
    FPlayersStored = true;
  } catch (const std::exception& e) {
    Failed(LoadStr(str::masterlistdownload::Players), e);
  }
  // The rankings are still read when the players could not be stored, as before.
  return true;
}

void TMasterListDownload::ImportMasterListRanking(const TKorvelXml& reply, TXMLNode* group, const char* column) {
  if (!group)
    return;
  SQLite::Database& db = FMasterList.Connection();
  try {
    TSavepoint transaction(db, "masterlistranking");
    // The column is one of this file's own names, never outside text.
    SQLite::Statement update(db, std::string("UPDATE [players] SET [") + column +
                                     "] = @rank WHERE [playerid] = @playerid;");
    for (int32_t i = 0; i < group->Nodes().Count(); ++i) {
      const TMasterListItems ranked{reply, group->Nodes().GetItem(i)};
      update.reset();
      BindMasterListText(update, "@playerid", ranked.Text("Player"));
      update.bind("@rank", ranked.Integer("Rank"));
      update.exec();
    }
    transaction.Release();
  } catch (const std::exception& e) {
    Failed(LoadStr(str::masterlistdownload::Ranking).arg(group->AttributeAsString(u"ID")), e);
  }
}

int64_t TMasterListDownload::FindOrAddCategory(const QString& name, int32_t gender, int32_t gameType,
                                               int32_t minAge, int32_t maxAge) {
  SQLite::Statement find(FMasterList.Connection(),
                         "SELECT [id] FROM [rankingcategory] WHERE [name] = @name ORDER BY [id] LIMIT 1");
  BindMasterListText(find, "@name", name);
  if (find.executeStep())
    return find.getColumn(0).getInt64();
  return AddCategory(name, gender, gameType, minAge, maxAge);
}

int64_t TMasterListDownload::AddCategory(const QString& name, int32_t gender, int32_t gameType, int32_t minAge,
                                         int32_t maxAge) {
  SQLite::Database& db = FMasterList.Connection();
  SQLite::Statement add(db, MasterListInsert("rankingcategory", {"name", "gender", "gametype", "minage", "maxage",
                                                                 "rankingtype", "edition"})
                                .toStdString());
  BindMasterListText(add, "@name", name);
  add.bind("@gender", gender);
  add.bind("@gametype", gameType);
  add.bind("@minage", minAge);
  add.bind("@maxage", maxAge);
  add.bind("@rankingtype", 0);
  add.bind("@edition", 0);
  add.exec();
  return db.getLastInsertRowid();
}

void TMasterListDownload::ImportMasterListCategoryRanking(const TKorvelXml& reply, TXMLNode* group,
                                                          const QString& name, int32_t gender, int32_t maxAge) {
  if (!group)
    return;
  SQLite::Database& db = FMasterList.Connection();
  try {
    // The category stays even when its entries are taken back, as it was posted at once.
    const int64_t category = FindOrAddCategory(name, gender, 1, 0, maxAge);
    TSavepoint transaction(db, "masterlistcategory");
    SQLite::Statement insert(
        db, MasterListInsert("rankingentry", {"rankingcategory", "playerid", "rank", "points"}).toStdString());
    const int32_t total = group->Nodes().Count();
    for (int32_t i = 0; i < total; ++i) {
      if (Step(i, total)) {
        FCancelled = true;
        return;
      }
      const TMasterListItems ranked{reply, group->Nodes().GetItem(i)};
      insert.reset();
      insert.bind("@rankingcategory", static_cast<int64_t>(category));
      BindMasterListText(insert, "@playerid", ranked.Text("Player"));
      BindMasterListText(insert, "@rank", ranked.Text("Rank"));
      insert.bind("@points", static_cast<int64_t>(ranked.Money("Points")));
      insert.exec();
    }
    transaction.Release();
  } catch (const std::exception& e) {
    Failed(LoadStr(str::masterlistdownload::Ranking).arg(name), e);
  }
}

void TMasterListDownload::ImportMasterListGroupRanking(const TKorvelXml& reply, TXMLNode* group) {
  if (!group)
    return;
  SQLite::Database& db = FMasterList.Connection();
  try {
    TSavepoint transaction(db, "masterlistgroups");
    SQLite::Statement update(db,
                             "UPDATE [players] SET [nationalranking] = @nationalranking, [rankingcountry] = "
                             "@rankingcountry WHERE [playerid] = @playerid;");
    for (int32_t c = 0; c < group->Nodes().Count(); ++c) {
      TXMLNode* country = group->Nodes().GetItem(c);
      const QString code = country->AttributeAsString(u"ID");
      if (code.isEmpty())
        continue;
      for (int32_t i = 0; i < country->Nodes().Count(); ++i) {
        const TMasterListItems ranked{reply, country->Nodes().GetItem(i)};
        update.reset();
        BindMasterListText(update, "@playerid", ranked.Text("Player"));
        BindMasterListText(update, "@rankingcountry", code);
        update.bind("@nationalranking", ranked.Integer("Rank"));
        update.exec();
      }
    }
    transaction.Release();
  } catch (const std::exception& e) {
    Failed(LoadStr(str::masterlistdownload::Ranking).arg(group->AttributeAsString(u"ID")), e);
  }
}

void TMasterListDownload::InitMasterListRankingCategories() {
  for (TRankingCategory* category : FTournament.RankingCategories()) {
    SQLite::Statement find(FMasterList.Connection(),
                           "SELECT 1 FROM [rankingcategory] WHERE [name] = @name AND [gender] = @gender AND "
                           "[gametype] = @gametype AND [minage] = @minage AND [maxage] = @maxage");
    BindMasterListText(find, "@name", category->Name);
    find.bind("@gender", category->Gender);
    find.bind("@gametype", category->GameType);
    find.bind("@minage", category->MinAge);
    find.bind("@maxage", category->MaxAge);
    if (!find.executeStep())
      AddCategory(category->Name, category->Gender, category->GameType, category->MinAge, category->MaxAge);
  }
}

bool TMasterListDownload::Step(int32_t index, int32_t total) {
  TImportProgress progress(FUI, Progress);
  return progress.Step(index, total, index % MasterListStepRows == 0 || index + 1 == total) || FCancelled;
}

void TMasterListDownload::Failed(const QString& part, const std::exception& error) {
  FFailures << LoadStr(str::masterlistdownload::PartFailed).arg(part, QString::fromUtf8(error.what()));
}
