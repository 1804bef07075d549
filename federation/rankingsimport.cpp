#include "federation/rankingsimport.h"

#include "federation/federationfile.h"
#include "federation/importprogress.h"
#include "federation/masterlistimport.h"
#include "federation/masterlisttables.h"
#include "federation/soapcontracts_ranking.h"
#include "foundation/formprogress.h"
#include "foundation/programcontext.h"
#include "foundation/rankingvalue.h"
#include "foundation/simplexml.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"
#include "foundation/xmldocumentcheck.h"
#include "foundation/xmlerrors.h"
#include "foundation/xmlnode.h"
#include "storage/playerdatabase.h"
#include "storage/savepoint.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <array>
#include <cmath>

namespace str::rankingsimport {
inline constexpr TStringEntry BoysRanking{0, "Boys ranking not found."};
inline constexpr TStringEntry BoysEntryRanking{0, "Boys entryranking not found."};
inline constexpr TStringEntry GirlsRanking{0, "Girls ranking not found."};
inline constexpr TStringEntry GirlsEntryRanking{0, "Girls entryranking not found."};
inline constexpr TStringEntry MensSingles{0, "Men's Singles ranking not found."};
inline constexpr TStringEntry Failed{0, "The rankings could not be imported: %1"};
inline constexpr TStringEntry Rank{0, "the rank"};
inline constexpr TStringEntry TotalPoints{0, "the points"};
inline constexpr TStringEntry RowRefused{0, "%1 %2, row %3 (player %4): %5"};
inline constexpr TStringEntry WorldList{0, "world ranking"};
inline constexpr TStringEntry NationalList{0, "national ranking"};
}  // namespace str::rankingsimport

namespace {
constexpr const char* RankingColumns[] = {"qor18ranking",       "proranking1", "proranking2",
                                          "acceptproranking",   "qor18acceptranking", "ranking1",
                                          "ranking2",           "acceptranking",      "acceptrankingD"};

enum TRankingDate { rdAccept, rdSeed, rdDoublesSeed };

// One list that a download looks for: the codes a world ranking must carry, the date it must
// fall on and the master-list column it fills.
struct TRankingSlot {
  int32_t AgeCategory;
  bool TourBodies;  // tennis body 2 or 3 (the professional tours), else 1 (the federation)
  int32_t PlayerType;
  int32_t RankCategory;  // 0: any
  TRankingDate DateKind;
  int32_t Kind;
};
constexpr std::array<TRankingSlot, 16> RankingSlots{{
    {1, false, 4, 0, rdSeed, 0},          // 0 boys
    {1, false, 4, 0, rdAccept, 4},        // 1 boys acceptance
    {1, false, 5, 0, rdSeed, 0},          // 2 girls
    {1, false, 5, 0, rdAccept, 4},        // 3 girls acceptance
    {0, true, 1, 1, rdSeed, 1},           // 4 men's tour singles
    {0, true, 1, 1, rdAccept, 3},         // 5 men's tour singles acceptance
    {0, true, 1, 2, rdDoublesSeed, 2},    // 6 men's tour doubles
    {0, false, 1, 1, rdSeed, 5},          // 7 men's singles
    {0, false, 1, 1, rdAccept, 7},        // 8 men's singles acceptance
    {0, false, 1, 2, rdDoublesSeed, 6},   // 9 men's doubles
    {0, true, 2, 1, rdSeed, 1},           // 10 women's tour singles
    {0, true, 2, 1, rdAccept, 3},         // 11 women's tour singles acceptance
    {0, true, 2, 2, rdDoublesSeed, 2},    // 12 women's tour doubles
    {0, false, 2, 1, rdSeed, 5},          // 13 women's singles
    {0, false, 2, 1, rdAccept, 7},        // 14 women's singles acceptance
    {0, false, 2, 2, rdDoublesSeed, 6},   // 15 women's doubles
}};

// A list of a key type's step: its slot and, when it is required, the message of its absence.
struct TRankingStep {
  int32_t Slot;
  const TStringEntry* Required;
};

std::vector<TRankingStep> RankingSteps(TKeyType keyType, bool file) {
  using namespace str::rankingsimport;
  switch (keyType) {
    case tkJunior:
      return {{0, &BoysRanking},      {1, &BoysEntryRanking}, {2, &GirlsRanking}, {3, &GirlsEntryRanking},
              {4, file ? nullptr : &MensSingles}, {5, nullptr}, {10, nullptr}, {11, nullptr}};
    case tkMen:
      return {{4, file ? nullptr : &MensSingles}, {5, nullptr}, {6, nullptr},
              {7, file ? nullptr : &MensSingles}, {8, nullptr}, {9, nullptr}};
    case tkWomen:
      return {{10, nullptr}, {11, nullptr}, {12, nullptr}, {13, nullptr}, {14, nullptr}, {15, nullptr}};
    default:
      return {};
  }
}

// The three dates of a ranking, chosen by its player type and tennis body.
std::array<QString, 3> RankingDateNames(int32_t playerType, int32_t tennisBody) {
  const bool tour = tennisBody == 2 || tennisBody == 3;
  if (playerType == 1 && tour)
    return {"AcceptProRankingDateMens", "SeedProRankingDateMens", "SeedProRankingDateMD"};
  if (playerType == 1 && tennisBody == 1)
    return {"AcceptRankingDateMens", "SeedRankingDateMens", "SeedRankingDateMD"};
  if (playerType == 2 && tour)
    return {"AcceptProRankingDateWomens", "SeedProRankingDateWomens", "SeedProRankingDateWD"};
  if (playerType == 2 && tennisBody == 1)
    return {"AcceptRankingDateWomens", "SeedRankingDateWomens", "SeedRankingDateWD"};
  if (playerType == 4 && tennisBody == 1)
    return {"AcceptRankingDateBoys", "SeedRankingDateBoys", QString()};
  if (playerType == 5 && tennisBody == 1)
    return {"AcceptRankingDateGirls", "SeedRankingDateGirls", QString()};
  return {};
}

bool SameRankingDay(TDateTime a, TDateTime b) {
  return b != 0 && std::floor(a) == std::floor(b);
}

bool IsCategoryEdition() {
  return Edition() == edRUREDI || Edition() == edZIVOVA || Edition() == edRURODE;
}

TRankingsImport::TRankingRow ServiceRow(const QString& playerID, int32_t rank, const TSoapMember<TSoapDecimal>* points) {
  return {playerID, rank, points && points->Specified() ? (*points)().AsCurrency().Raw() : 0};
}
}  // namespace

TRankingsImport::TRankingsImport(TPlayerDatabase& masterList, IUserInterface& ui, TFormProgress* progress)
    : FMasterList(masterList), FUI(ui), FProgress(progress) {}

// ---- the lists as read ----------------------------------------------------------------------

TRankingsImport::TRankingList TRankingsImport::FromService(const WorldRankingDataContract& ranking) {
  TRankingList list;
  list.AgeCategory = ranking.AgeCategoryId();
  list.PlayerType = ranking.PlayerTypeId();
  list.RankCategory = ranking.RankCategoryId();
  list.TennisBody = ranking.TennisBodyId();
  list.RankDate = ranking.RankDate().AsUtc();
  for (const WorldRankingPlayerDataContract& p : ranking.WorldRankingPlayers())
    list.Players.push_back(ServiceRow(p.PlayerId(), p.Rank(), &p.TotalPoints));
  return list;
}

TRankingsImport::TRankingList TRankingsImport::FromService(const NationalRankingDataContract& ranking) {
  TRankingList list;
  list.CountryCode = ranking.CountryCode();
  list.RankCategory = ranking.RankCategoryId();
  for (const NationalRankingPlayerDataContract& p : ranking.NationalRankingPlayers())
    list.Players.push_back(ServiceRow(p.PlayerId(), p.Rank(), nullptr));
  return list;
}

TRankingsImport::TRankingList TRankingsImport::FromFile(const TXMLNode* ranking) {
  TRankingList list;
  list.AgeCategory = XmlNodeAsEnglishInteger(ranking, QStringLiteral("AgeCategoryId"));
  list.PlayerType = XmlNodeAsEnglishInteger(ranking, QStringLiteral("PlayerTypeId"));
  list.RankCategory = XmlNodeAsEnglishInteger(ranking, QStringLiteral("RankCategoryId"));
  list.TennisBody = XmlNodeAsEnglishInteger(ranking, QStringLiteral("TennisBodyId"));
  list.RankDate = XmlNodeAsDate(ranking, QStringLiteral("RankDate"));
  list.CountryCode = XmlNodeAsText(ranking, QStringLiteral("CountryCode"));
  const TXMLNode* players = ranking->FindNode(u"WorldRankingPlayers");
  if (!players)
    players = ranking->FindNode(u"NationalRankingPlayers");
  for (int32_t i = 0; players && i < players->Nodes().Count(); ++i) {
    const TXMLNode* p = players->Nodes().GetItem(i);
    const QString playerID = XmlNodeAsText(p, QStringLiteral("PlayerId"));
    // A value the list cannot mean is refused with its row: read as 0 it would take a
    // player's rank away, or raise half way through the writing.
    const auto value = [&](const char* name, const TStringEntry& what, bool whole) {
      const QString text = XmlNodeAsText(p, QLatin1String(name));
      double read = 0;
      if (!ReadRankingValue(text, whole, read))
        throw ERankingValueRefused(i + 1, playerID, RankingValueRefusal(LoadStr(what), text, whole));
      return read;
    };
    const double rank = value("Rank", str::rankingsimport::Rank, true);
    const double points = value("TotalPoints", str::rankingsimport::TotalPoints, false);
    list.Players.push_back({playerID, int32_t(rank), Currency::FromDouble(points).Raw()});
  }
  return list;
}

ERankingValueRefused::ERankingValueRefused(int32_t row, const QString& playerID, const QString& reason)
    : Exception(reason), Row(row), PlayerID(playerID), Reason(reason) {}

std::vector<TRankingsImport::TRankingList> TRankingsImport::ListsFromFile(const TXMLNode* lists, bool national) {
  std::vector<TRankingList> read;
  for (int32_t i = 0; lists && i < lists->Nodes().Count(); ++i) {
    try {
      read.push_back(FromFile(lists->Nodes().GetItem(i)));
    } catch (const ERankingValueRefused& e) {
      using namespace str::rankingsimport;
      throw Exception(LoadStr(RowRefused)
                          .arg(LoadStr(national ? NationalList : WorldList))
                          .arg(i + 1)
                          .arg(e.Row)
                          .arg(e.PlayerID, e.Reason));
    }
  }
  return read;
}

// ---- single lists ---------------------------------------------------------------------------

void TRankingsImport::UpdateRanks(const std::string& sql, const TRankingList& ranking, bool showEach) {
  TImportProgress progress(FUI, FProgress);
  SQLite::Database& db = FMasterList.Connection();
  try {
    SQLite::Statement update(db, sql);
    TSavepoint transaction(db, "rankingupdate");
    const bool national = sql.find("@rankingcountry") != std::string::npos;
    const int32_t count = int32_t(ranking.Players.size());
    for (int32_t i = 0; i < count; ++i) {
      if (progress.Step(i, count - 1, showEach))
        return;
      const TRankingRow& row = ranking.Players[size_t(i)];
      if (row.Rank <= 0)
        continue;
      update.reset();
      update.bind("@playerid", row.PlayerID.toStdString());
      update.bind("@rank", row.Rank);
      if (national)
        update.bind("@rankingcountry", ranking.CountryCode.toStdString());
      update.exec();
    }
    transaction.Release();
  } catch (const std::exception&) {
    // Taken back; the next list goes on.
  }
}

void TRankingsImport::ImportRankingColumn(const TRankingList& ranking, int32_t kind) {
  if (kind < 0 || kind > 8)
    return;
  // The column is one of this file's names, never outside text.
  UpdateRanks(std::string("UPDATE [players] SET [") + RankingColumns[kind] + "] = @rank WHERE [playerid] = @playerid;",
              ranking, true);
}

void TRankingsImport::ImportNationalRanking(const TRankingList& ranking) {
  UpdateRanks("UPDATE [players] SET [rankingcountry] = @rankingcountry, [nationalranking] = @rank WHERE "
              "[playerid] = @playerid;",
              ranking, false);
}

TRankingsImport::TCategoryCodes TRankingsImport::CategoryOf(int32_t ageCategory, int32_t playerType,
                                                            int32_t rankCategory, bool file) {
  TCategoryCodes codes;
  switch (playerType) {
    case 1: codes = {QStringLiteral("M"), 1}; break;
    case 2: codes = {QStringLiteral("W"), 2}; break;
    case 3: codes = {QStringLiteral("X"), 3}; break;
    case 4: codes = {QStringLiteral("B"), 4}; break;
    case 5: codes = {QStringLiteral("G"), 5}; break;
    case 6: codes = {QStringLiteral("Q"), 7}; break;
    case 7: codes = file ? TCategoryCodes{QStringLiteral("X"), 3} : TCategoryCodes{QString(), 6}; break;
    default: break;
  }
  codes.GameType = rankCategory;
  if (rankCategory == 1)
    codes.Name += u'S';
  else if (rankCategory == 2)
    codes.Name += u'D';
  struct TAge {
    int32_t Category, Age;
  };
  static constexpr TAge minimumAges[] = {{15, 30}, {4, 35},  {5, 40},  {6, 45},  {7, 50},  {8, 55}, {9, 60},
                                         {10, 65}, {11, 70}, {12, 75}, {13, 80}, {14, 85}, {16, 90}};
  if (ageCategory == 1) {
    codes.Name += QStringLiteral(" 18");
    codes.MaxAge = 18;
  }
  for (const TAge& age : minimumAges)
    if (age.Category == ageCategory) {
      codes.Name += QStringLiteral(" %1").arg(age.Age);
      codes.MinAge = age.Age;
    }
  return codes;
}

void TRankingsImport::ImportRankingCategory(const TRankingList& ranking, bool file) {
  int32_t playerType = ranking.PlayerType;
  int32_t rankCategory = ranking.RankCategory;
  const int edition = Edition();
  if (WriteDate) {
    if (edition == edRUREDI)
      WriteDate(QStringLiteral("SeedRankingDateSeniors"), ranking.RankDate);
    else if (edition == edZIVOVA)
      WriteDate(QStringLiteral("SeedRankingDateWheelchair"), ranking.RankDate);
    else if (edition == edRURODE)
      WriteDate(QStringLiteral("SeedRankingDateBeach"), ranking.RankDate);
  }
  if (rankCategory == 5 && (file || edition == edRUREDI)) {
    rankCategory = 2;
    playerType = 3;
  }
  const TCategoryCodes codes = CategoryOf(ranking.AgeCategory, playerType, rankCategory, file);
  TImportProgress progress(FUI, FProgress);
  SQLite::Database& db = FMasterList.Connection();
  try {
    int64_t category = 0;
    {
      SQLite::Statement find(db,
                             "SELECT [id] FROM [rankingcategory] WHERE [gender] = @gender AND [gametype] = @gametype "
                             "AND [minage] = @minage AND [maxage] = @maxage ORDER BY [id] LIMIT 1");
      find.bind("@gender", codes.Gender);
      find.bind("@gametype", codes.GameType);
      find.bind("@minage", codes.MinAge);
      find.bind("@maxage", codes.MaxAge);
      if (find.executeStep())
        category = find.getColumn(0).getInt64();
    }
    if (!category) {
      SQLite::Statement add(db, MasterListInsert("rankingcategory", {"name", "gender", "gametype", "minage",
                                                                     "maxage", "rankingtype", "edition"})
                                    .toStdString());
      add.bind("@name", codes.Name.toStdString());
      add.bind("@gender", codes.Gender);
      add.bind("@gametype", codes.GameType);
      add.bind("@minage", codes.MinAge);
      add.bind("@maxage", codes.MaxAge);
      add.bind("@rankingtype", 0);
      add.bind("@edition", 0);
      add.exec();
      category = db.getLastInsertRowid();
    }
    SQLite::Statement insert(
        db, MasterListInsert("rankingentry", {"rankingcategory", "playerid", "rank", "points"}).toStdString());
    TSavepoint transaction(db, "rankingcategory");
    const int32_t count = int32_t(ranking.Players.size());
    for (int32_t i = 0; i < count; ++i) {
      if (progress.Step(i, count - 1, false))
        return;
      const TRankingRow& row = ranking.Players[size_t(i)];
      if (row.Rank <= 0)
        continue;
      insert.reset();
      insert.bind("@rankingcategory", static_cast<int64_t>(category));
      insert.bind("@playerid", row.PlayerID.toStdString());
      insert.bind("@rank", row.Rank);
      insert.bind("@points", static_cast<int64_t>(row.Points));
      insert.exec();
    }
    transaction.Release();
  } catch (const std::exception&) {
    // Taken back; the next list goes on.
  }
}

// ---- the step ---------------------------------------------------------------------------------

bool TRankingsImport::Cancelled() const {
  return FProgress && FProgress->Cancelled();
}

void TRankingsImport::CompleteTask(int32_t status) {
  TImportProgress(FUI, FProgress).CompleteTask(status);
}

bool TRankingsImport::ImportWorldRankings(const std::vector<TRankingList>& rankings, TKeyType keyType, bool file) {
  TImportProgress progress(FUI, FProgress);
  if (IsCategoryEdition()) {
    const bool beachFile = file && Edition() == edRURODE;
    TDateTime date = Date(beachFile ? QStringLiteral("SeedRankingDateMD") : QStringLiteral("SeedProRankingDateMens"));
    if (date == 0)
      date = Date(beachFile ? QStringLiteral("SeedRankingDateWD") : QStringLiteral("SeedProRankingDateWomens"));
    for (size_t i = 0; i < rankings.size(); ++i) {
      progress.Step(int32_t(i), int32_t(rankings.size()) - 1, true);
      if (date == 0 || SameRankingDay(rankings[i].RankDate, date))
        ImportRankingCategory(rankings[i], file);
    }
  }
  // Every slot takes the last ranking of its codes and date.
  std::array<const TRankingList*, RankingSlots.size()> found{};
  if (!IsCategoryEdition()) {
    for (const TRankingList& ranking : rankings) {
      const std::array<QString, 3> dateNames = RankingDateNames(ranking.PlayerType, ranking.TennisBody);
      for (size_t s = 0; s < RankingSlots.size(); ++s) {
        const TRankingSlot& slot = RankingSlots[s];
        const bool body = slot.TourBodies ? (ranking.TennisBody == 2 || ranking.TennisBody == 3)
                                          : ranking.TennisBody == 1;
        if (ranking.AgeCategory != slot.AgeCategory || !body || ranking.PlayerType != slot.PlayerType ||
            (slot.RankCategory != 0 && ranking.RankCategory != slot.RankCategory))
          continue;
        const QString& dateName = dateNames[size_t(slot.DateKind)];
        if (!dateName.isEmpty() && SameRankingDay(ranking.RankDate, Date(dateName)))
          found[s] = &ranking;
      }
    }
  }
  if (file && keyType == tkSenior) {
    CompleteTask(tsTaskOK);
    if (Cancelled())
      return true;
  }
  for (const TRankingStep& step : RankingSteps(keyType, file)) {
    if (const TRankingList* ranking = found[size_t(step.Slot)]) {
      ImportRankingColumn(*ranking, RankingSlots[size_t(step.Slot)].Kind);
      CompleteTask(tsTaskOK);
    } else if (step.Required) {
      progress.Fail(LoadStr(*step.Required));
      return false;
    } else {
      CompleteTask(tsTaskFailed);
    }
    if (Cancelled())
      return true;
  }
  if (IsCategoryEdition() && !(file && keyType == tkSenior))
    CompleteTask(tsTaskOK);
  return true;
}

bool TRankingsImport::ImportRankings(const RankingPackageDataContract& package, TKeyType keyType) {
  try {
    if (!package.WorldRankings().empty()) {
      std::vector<TRankingList> rankings;
      for (const WorldRankingDataContract& ranking : package.WorldRankings())
        rankings.push_back(FromService(ranking));
      if (!ImportWorldRankings(rankings, keyType, false) )
        return false;
      if (Cancelled())
        return true;
    }
    if (keyType == tkMen || keyType == tkWomen) {
      if (!package.NationalRankings().empty()) {
        TImportProgress progress(FUI, FProgress);
        const auto& national = package.NationalRankings();
        for (size_t i = 0; i < national.size(); ++i) {
          progress.Step(int32_t(i), int32_t(national.size()) - 1, true);
          ImportNationalRanking(FromService(national[i]));
        }
        CompleteTask(tsTaskOK);
        if (Cancelled())
          return true;
      } else {
        CompleteTask(tsTaskFailed);
      }
    }
    TMasterListImport zrp(FMasterList, FUI, FProgress);
    zrp.ClearMasterListZRP();
    if (ImportZRP && !package.WorldRatings().empty()) {
      const WorldRatingDataContract* last = nullptr;
      for (const WorldRatingDataContract& rating : package.WorldRatings())
        if (rating.PlayerTypeId() == 0)
          last = &rating;
      if (last)
        zrp.ImportZRPRatings(*last, 1);
      CompleteTask(tsTaskOK);
    }
    return true;
  } catch (const std::exception& e) {
    TImportProgress(FUI, FProgress).Fail(LoadStr(str::rankingsimport::Failed).arg(QString::fromUtf8(e.what())));
    return false;
  }
}

bool TRankingsImport::ImportRankingsFromFile(const QString& fileName, TKeyType keyType) {
  // Every list is read, and every value checked, before the first is written: a damaged file
  // leaves the master list as it was.
  std::unique_ptr<TSimpleXML> file;
  std::vector<TRankingList> rankings, nationalRankings;
  const TXMLNode* national = nullptr;
  try {
    file = LoadFederationFile(fileName);
    const TXMLNode* root = FederationFileRoot(*file);
    const TXMLNode* world = root ? root->FindNode(u"WorldRankings") : nullptr;
    if (!world) {
      CompleteTask(tsTaskFailed);
      return false;
    }
    rankings = ListsFromFile(world, false);
    national = root->FindNode(u"NationalRankings");
    nationalRankings = ListsFromFile(national, true);
  } catch (const EXmlParseError& e) {
    TImportProgress(FUI, FProgress).Fail(e.Message());
    return false;
  } catch (const EXmlFileError& e) {
    TImportProgress(FUI, FProgress).Fail(e.Message());
    return false;
  } catch (const Exception& e) {
    TImportProgress(FUI, FProgress).Fail(ImportFileRefusal(fileName, e.Message()));
    return false;
  }
  if (!ImportWorldRankings(rankings, keyType, true))
    return false;
  if (Cancelled())
    return true;
  if (keyType == tkMen || keyType == tkWomen || keyType == tkWheel) {
    if (!national) {
      CompleteTask(tsTaskFailed);
      return true;
    }
    TImportProgress progress(FUI, FProgress);
    for (size_t i = 0; i < nationalRankings.size(); ++i) {
      progress.Step(int32_t(i), int32_t(nationalRankings.size()) - 1, true);
      ImportNationalRanking(nationalRankings[i]);
    }
    CompleteTask(tsTaskOK);
  }
  return true;
}

void TRankingsImport::CheckRankingFile(const TXMLNode* root) {
  ListsFromFile(root ? root->FindNode(u"WorldRankings") : nullptr, false);
  ListsFromFile(root ? root->FindNode(u"NationalRankings") : nullptr, true);
}
