#include "federation/masterlistimport.h"

#include "federation/federationfile.h"
#include "federation/importprogress.h"
#include "federation/masterlisttables.h"
#include "federation/rankingsimport.h"
#include "federation/soapcontracts_management.h"
#include "federation/soapcontracts_ranking.h"
#include "foundation/clock.h"
#include "foundation/formprogress.h"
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

#include <cmath>
#include <functional>
#include <optional>

namespace str::masterlistimport {
inline constexpr TStringEntry CompactFailed{0, "The master-list database could not be compacted: %1"};
inline constexpr TStringEntry MasterListFailed{0, "The master list could not be imported: %1"};
inline constexpr TStringEntry ZRPFailed{0, "The ZRP ratings could not be imported: %1"};
inline constexpr TStringEntry Rating{0, "the rating"};
inline constexpr TStringEntry RatingRefused{0, "world rating %1, row %2 (player %3): %4"};
}  // namespace str::masterlistimport

namespace {
// The 27 columns of the service's status records, in the order the insert names them.
constexpr const char* ServiceMasterListColumns[] = {
    "memberid", "playerid", "kxadobtained", "name", "firstname", "country", "dob", "gender", "phonehome",
    "mobile", "email", "concurrency", "onsiteiosfee", "historicfines", "currentyearfines", "minimumpayment",
    "totalamountdue", "suspended", "sanctioned", "ageflag", "membershipcompleted", "wcusageallowancesingles",
    "wcusageallowancedoubles", "quadplayer", "paraclass", "playedpreviousweek", "updated"};
// The file has the four wild-card allowances per draw besides.
constexpr const char* FileMasterListColumns[] = {
    "memberid", "playerid", "kxadobtained", "name", "firstname", "country", "dob", "gender", "phonehome",
    "mobile", "email", "concurrency", "onsiteiosfee", "historicfines", "currentyearfines", "minimumpayment",
    "totalamountdue", "suspended", "sanctioned", "ageflag", "membershipcompleted", "wcsinglesmain",
    "wcsinglesqual", "wcdoublesmain", "wcdoublesqual", "wcusageallowancesingles", "wcusageallowancedoubles",
    "quadplayer", "paraclass", "playedpreviousweek", "updated"};
constexpr const char* OfficialColumns[] = {"officialid", "name", "firstname", "country", "gender",
                                           "chairumpirecertification", "chiefumpirecertification",
                                           "refereecertification", "updated"};

// A phone number as stored: only one longer than the column's 20 characters is cleaned.
QString MasterListPhone(const QString& number) {
  return number.size() > 20 ? CleanPhoneNumber(number) : number;
}

template <class T>
std::optional<Currency> PresentAmount(const T& member) {
  if (!member.Specified())
    return std::nullopt;
  return member().AsCurrency();
}

void BindAmount(SQLite::Statement& statement, const char* name, const std::optional<Currency>& amount) {
  if (amount)
    statement.bind(name, static_cast<int64_t>(amount->Raw()));
  else
    statement.bind(name);
}

// The file of a list, or null when it cannot be read or is no sound XML document: that is said
// (naming the file and the reason) before anything of the list is touched.
std::unique_ptr<TSimpleXML> LoadMasterListFile(const QString& fileName, TImportProgress& progress) {
  try {
    return LoadFederationFile(fileName);
  } catch (const EXmlParseError& e) {
    progress.Fail(e.Message());
  } catch (const EXmlFileError& e) {
    progress.Fail(e.Message());
  }
  return nullptr;
}

// A rating of a world rating element's player; raises naming the row when no list can mean it.
double ZRPRatingOf(const TXMLNode* p, int32_t row) {
  const QString text = XmlNodeAsText(p, QStringLiteral("Rating"));
  double rating = 0;
  if (!ReadRankingValue(text, false, rating))
    throw ERankingValueRefused(row, XmlNodeAsText(p, QStringLiteral("PlayerId")),
                               RankingValueRefusal(LoadStr(str::masterlistimport::Rating), text, false));
  return rating;
}

// Every n-th row, the first and the last move the bar.
bool ShowRow(int32_t index, int32_t last, int32_t every) {
  return index % every == 0 || index == last;
}
}  // namespace

TMasterListImport::TMasterListImport(TPlayerDatabase& masterList, IUserInterface& ui, TFormProgress* progress)
    : FMasterList(masterList), FUI(ui), FProgress(progress) {}

TDateTime TMasterListImport::Now() const {
  return Clock ? Clock->Now() : TSystemClock().Now();
}

// ---- emptying --------------------------------------------------------------------------------

void TMasterListImport::ClearMasterListPlayers(int32_t gender) {
  TBusyCursor busy(FUI);
  // An older file kept the ZRP player ids as numbers: it is made anew, empty.
  bool olderStructure = false;
  {
    SQLite::Statement columns(FMasterList.Connection(), "PRAGMA table_info([playerzrp])");
    while (columns.executeStep())
      if (columns.getColumn(1).getString() == "playerid")
        olderStructure = QString::fromStdString(columns.getColumn(2).getString())
                             .startsWith(QStringLiteral("INT"), Qt::CaseInsensitive);
  }
  if (olderStructure)
    FMasterList.Recreate();
  SQLite::Statement remove(FMasterList.Connection(), "DELETE FROM [players] WHERE [gender] = @gender");
  remove.bind("@gender", gender);
  remove.exec();
  Compact();
}

void TMasterListImport::ClearMasterListZRP() {
  TBusyCursor busy(FUI);
  FMasterList.Connection().exec("DELETE FROM [playerzrp]");
  Compact();
}

void TMasterListImport::ClearMasterListRankings() {
  TBusyCursor busy(FUI);
  FMasterList.Connection().exec("DELETE FROM [rankingentry]");
  FMasterList.Connection().exec("DELETE FROM [rankingcategory]");
  Compact();
}

void TMasterListImport::ClearMasterListOfficials() {
  TBusyCursor busy(FUI);
  FMasterList.Connection().exec("DELETE FROM [officials]");
  Compact();
}

void TMasterListImport::Compact() {
  try {
    FMasterList.Connection().exec("VACUUM");
  } catch (const std::exception& e) {
    FUI.ShowMessage(TMessageKind::Warning,
                    LoadStr(str::masterlistimport::CompactFailed).arg(QString::fromUtf8(e.what())));
  }
}

// ---- officials -------------------------------------------------------------------------------

struct TMasterListImport::TOfficialRow {
  QString OfficialID, Name, FirstName, Country;
  int32_t Gender = 0, Chair = 0, Chief = 0, Referee = 0;
};

bool TMasterListImport::WriteOfficial(const TOfficialRow& row) {
  try {
    SQLite::Database& db = FMasterList.Connection();
    SQLite::Statement find(db, "SELECT [id] FROM [officials] WHERE [officialid] = @id ORDER BY [id] LIMIT 1");
    find.bind("@id", row.OfficialID.toStdString());
    const int64_t id = find.executeStep() ? find.getColumn(0).getInt64() : 0;
    find.reset();
    SQLite::Statement write(db, (id ? MasterListUpdate("officials", OfficialColumns)
                                    : MasterListInsert("officials", OfficialColumns))
                                    .toStdString());
    if (id)
      write.bind("@id", static_cast<int64_t>(id));
    write.bind("@officialid", row.OfficialID.toStdString());
    write.bind("@name", row.Name.toStdString());
    write.bind("@firstname", row.FirstName.toStdString());
    write.bind("@country", row.Country.toStdString());
    write.bind("@gender", row.Gender);
    write.bind("@chairumpirecertification", row.Chair);
    write.bind("@chiefumpirecertification", row.Chief);
    write.bind("@refereecertification", row.Referee);
    write.bind("@updated", Now());
    write.exec();
    return true;
  } catch (const std::exception&) {
    // Only this official is lost; the list goes on.
    return false;
  }
}

TImportOutcome TMasterListImport::ImportOfficials(const std::vector<OfficialDataContract>& officials) {
  TImportProgress progress(FUI, FProgress);
  const int32_t last = int32_t(officials.size()) - 1;
  for (int32_t i = 0; i <= last; ++i) {
    if (progress.Step(i, last, i % 10 == 0))
      return TImportOutcome::Cancelled;
    const OfficialDataContract& o = officials[size_t(i)];
    if (o.PublicOfficialId().isEmpty())
      continue;
    WriteOfficial({o.PublicOfficialId(), o.FamilyName(), o.GivenName(), o.NationalityCountryCode(), o.GenderId(),
                   o.ChairUmpireCertificationId(), o.ChiefUmpireCertificationId(), o.RefereeCertificationId()});
  }
  return TImportOutcome::Done;
}

TImportOutcome TMasterListImport::ImportOfficialsFromFile(const QString& fileName) {
  TImportProgress progress(FUI, FProgress);
  const auto file = LoadMasterListFile(fileName, progress);
  if (!file)
    return TImportOutcome::Failed;
  const TXMLNode* root = FederationFileRoot(*file);
  const TXMLNode* list = root ? root->FindNode(u"Officials") : nullptr;
  if (!list)
    return TImportOutcome::Done;
  const int32_t last = list->Nodes().Count() - 1;
  for (int32_t i = 0; i <= last; ++i) {
    if (progress.Step(i, last, true))
      return TImportOutcome::Cancelled;
    const TXMLNode* o = list->Nodes().GetItem(i);
    if (!SameXmlName(o->Name(), u"OfficialDataContractV1"))
      continue;
    const QString id = XmlNodeAsText(o, QStringLiteral("PublicOfficialID"));
    if (id.isEmpty())
      continue;
    WriteOfficial({id, XmlNodeAsText(o, QStringLiteral("FamilyName")), XmlNodeAsText(o, QStringLiteral("GivenName")),
                   XmlNodeAsText(o, QStringLiteral("NationalityCountryCode")),
                   XmlNodeAsEnglishInteger(o, QStringLiteral("GenderId")),
                   XmlNodeAsEnglishInteger(o, QStringLiteral("ChairUmpireCertificationId")),
                   XmlNodeAsEnglishInteger(o, QStringLiteral("ChiefUmpireCertificationId")),
                   XmlNodeAsEnglishInteger(o, QStringLiteral("RefereeCertificationId"))});
  }
  return TImportOutcome::Done;
}

// ---- master list -----------------------------------------------------------------------------

TImportOutcome TMasterListImport::ImportMasterList(const std::vector<PlayerPlayStatusDataContract>& players) {
  TImportProgress progress(FUI, FProgress);
  TBusyCursor busy(FUI);
  SQLite::Database& db = FMasterList.Connection();
  try {
    SQLite::Statement insert(db, MasterListInsert("players", ServiceMasterListColumns).toStdString());
    TSavepoint transaction(db, "masterlistimport");
    const TDateTime now = Now();
    const int32_t last = int32_t(players.size()) - 1;
    for (int32_t i = 0; i <= last; ++i) {
      if (progress.Step(i, last, ShowRow(i, last, 100)))
        return TImportOutcome::Cancelled;  // the savepoint takes the list back
      const PlayerPlayStatusDataContract& p = players[size_t(i)];
      if (p.MembershipId().isEmpty() || p.FamilyName().isEmpty())
        continue;
      insert.reset();
      insert.bind("@memberid", p.MembershipId().toStdString());
      insert.bind("@playerid", p.PublicPlayerId().toStdString());
      insert.bind("@kxadobtained", p.MembershipRegistrationCompletedFlag() ? 1 : 0);
      insert.bind("@name", p.FamilyName().toStdString());
      insert.bind("@firstname", p.GivenName().toStdString());
      insert.bind("@country", p.NationalityCountryCode().toStdString());
      if (p.BirthDate.Specified())
        insert.bind("@dob", std::floor(p.BirthDate().AsUtc()));
      else
        insert.bind("@dob");
      insert.bind("@gender", p.GenderId());
      insert.bind("@phonehome", MasterListPhone(p.LandlineTelephoneNumber()).toStdString());
      insert.bind("@mobile", MasterListPhone(p.MobileTelephoneNumber()).toStdString());
      insert.bind("@email", p.EmailAddress().toStdString());
      insert.bind("@concurrency", p.TournamentCommitment().toStdString());
      const auto fees = PresentAmount(p.MembershipFeesOutstanding);
      const auto historic = PresentAmount(p.PreviousYearsFinesOutstanding);
      const auto current = PresentAmount(p.CurrentYearFinesOutstanding);
      BindAmount(insert, "@onsiteiosfee", fees);
      BindAmount(insert, "@historicfines", historic);
      BindAmount(insert, "@currentyearfines", current);
      BindAmount(insert, "@minimumpayment", PresentAmount(p.MinimumPaymentRequired));
      BindAmount(insert, "@totalamountdue", fees.value_or(Currency()) + historic.value_or(Currency()) +
                                                current.value_or(Currency()));
      insert.bind("@suspended", p.SuspendedFlag() ? 1 : 0);
      insert.bind("@sanctioned", p.SanctionedFlag() ? 1 : 0);
      insert.bind("@ageflag", p.AgeEligibilityRulesBreachedFlag() ? 1 : 0);
      insert.bind("@membershipcompleted", p.MembershipRegistrationCompletedFlag() ? 1 : 0);
      insert.bind("@wcusageallowancesingles", p.SinglesWildCardAllowance());
      insert.bind("@wcusageallowancedoubles", p.DoublesWildCardAllowance());
      insert.bind("@quadplayer", p.QuadPlayerFlag() ? 1 : 0);
      insert.bind("@paraclass", p.DisabilitySportsClassificationCode().toStdString());
      insert.bind("@playedpreviousweek", p.SeniorsPlayedInPreviousWeeksWorldTeamChampsFlag() ? 1 : 0);
      insert.bind("@updated", now);
      insert.exec();
    }
    transaction.Release();
    return TImportOutcome::Done;
  } catch (const std::exception& e) {
    progress.Fail(LoadStr(str::masterlistimport::MasterListFailed).arg(QString::fromUtf8(e.what())));
    return TImportOutcome::Failed;
  }
}

TImportOutcome TMasterListImport::ImportMasterListFromFile(const QString& fileName) {
  TImportProgress progress(FUI, FProgress);
  const auto file = LoadMasterListFile(fileName, progress);
  if (!file)
    return TImportOutcome::Failed;
  const TXMLNode* root = FederationFileRoot(*file);
  const TXMLNode* list = root ? root->FindNode(u"Players") : nullptr;
  if (!list)
    return TImportOutcome::Done;
  SQLite::Database& db = FMasterList.Connection();
  try {
    SQLite::Statement insert(db, MasterListInsert("players", FileMasterListColumns).toStdString());
    TSavepoint transaction(db, "masterlistfile");
    const TDateTime now = Now();
    const int32_t last = list->Nodes().Count() - 1;
    const auto text = [](const TXMLNode* node, const char* name) {
      return XmlNodeAsText(node, QLatin1String(name)).toStdString();
    };
    const auto integer = [](const TXMLNode* node, const char* name) {
      return XmlNodeAsEnglishInteger(node, QLatin1String(name));
    };
    const auto truth = [](const TXMLNode* node, const char* name) {
      return XmlNodeAsTruth(node, QLatin1String(name)) ? 1 : 0;
    };
    const auto amount = [](const TXMLNode* node, const char* name) {
      return XmlNodeAsDecimal(node, QLatin1String(name));
    };
    for (int32_t i = 0; i <= last; ++i) {
      if (progress.Step(i, last, true))
        return TImportOutcome::Cancelled;
      const TXMLNode* p = list->Nodes().GetItem(i);
      if (!SameXmlName(p->Name(), u"PlayerPlayStatusDataContractV1"))
        continue;
      if (XmlNodeAsText(p, QStringLiteral("MembershipId")).isEmpty())
        continue;
      insert.reset();
      insert.bind("@memberid", text(p, "MembershipId"));
      insert.bind("@playerid", text(p, "PublicPlayerId"));
      insert.bind("@kxadobtained", truth(p, "MembershipRegistrationCompletedFlag"));
      insert.bind("@name", text(p, "FamilyName"));
      insert.bind("@firstname", text(p, "GivenName"));
      insert.bind("@country", text(p, "NationalityCountryCode"));
      insert.bind("@dob", XmlNodeAsDate(p, QStringLiteral("BirthDate")));
      insert.bind("@gender", integer(p, "GenderId"));
      insert.bind("@phonehome", MasterListPhone(XmlNodeAsText(p, QStringLiteral("LandlineTelephoneNumber"))).toStdString());
      insert.bind("@mobile", MasterListPhone(XmlNodeAsText(p, QStringLiteral("MobileTelephoneNumber"))).toStdString());
      insert.bind("@email", text(p, "EmailAddress"));
      insert.bind("@concurrency", text(p, "TournamentCommitment"));
      const Currency fees = amount(p, "MembershipFeesOutstanding");
      const Currency historic = amount(p, "PreviousYearsFinesOutstanding");
      const Currency current = amount(p, "CurrentYearFinesOutstanding");
      insert.bind("@onsiteiosfee", static_cast<int64_t>(fees.Raw()));
      insert.bind("@historicfines", static_cast<int64_t>(historic.Raw()));
      insert.bind("@currentyearfines", static_cast<int64_t>(current.Raw()));
      insert.bind("@minimumpayment", static_cast<int64_t>(amount(p, "MinimumPaymentRequired").Raw()));
      insert.bind("@totalamountdue", static_cast<int64_t>((fees + historic + current).Raw()));
      insert.bind("@suspended", truth(p, "SuspendedFlag"));
      insert.bind("@sanctioned", truth(p, "SanctionedFlag"));
      insert.bind("@ageflag", truth(p, "AgeEligibilityRulesBreachedFlag"));
      insert.bind("@membershipcompleted", truth(p, "MembershipRegistrationCompletedFlag"));
      insert.bind("@wcsinglesmain", integer(p, "SinglesMainDrawWildCardAllowance"));
      insert.bind("@wcsinglesqual", integer(p, "SinglesQualifyingDrawWildCardAllowance"));
      insert.bind("@wcdoublesmain", integer(p, "DoublesMainDrawWildCardAllowance"));
      insert.bind("@wcdoublesqual", integer(p, "DoublesQualifyingDrawWildCardAllowance"));
      insert.bind("@wcusageallowancesingles", integer(p, "SinglesWildCardAllowance"));
      insert.bind("@wcusageallowancedoubles", integer(p, "DoublesWildCardAllowance"));
      insert.bind("@quadplayer", truth(p, "QuadPlayerFlag"));
      insert.bind("@paraclass", text(p, "DisabilitySportsClassificationCode"));
      insert.bind("@playedpreviousweek", truth(p, "SeniorsPlayedInPreviousWeeksWorldTeamChampsFlag"));
      insert.bind("@updated", now);
      insert.exec();
    }
    transaction.Release();
    return TImportOutcome::Done;
  } catch (const std::exception& e) {
    progress.Fail(LoadStr(str::masterlistimport::MasterListFailed).arg(QString::fromUtf8(e.what())));
    return TImportOutcome::Failed;
  }
}

// ---- ZRP ratings -----------------------------------------------------------------------------

namespace {
const char* ZRPInsert(int32_t kind) {
  return kind == 2 ? "INSERT INTO [playerzrp] ([playerid], [doublespoints]) VALUES (@playerid, @rating)"
                   : "INSERT INTO [playerzrp] ([playerid], [singlespoints]) VALUES (@playerid, @rating)";
}
}  // namespace

TImportOutcome TMasterListImport::InsertZRP(int32_t count, int32_t kind, int32_t showEvery,
                                            const std::function<TZRPRow(int32_t)>& row) {
  TImportProgress progress(FUI, FProgress);
  SQLite::Database& db = FMasterList.Connection();
  try {
    SQLite::Statement insert(db, ZRPInsert(kind));
    TSavepoint transaction(db, "zrpimport");
    for (int32_t i = 0; i < count; ++i) {
      if (progress.Step(i, count - 1, i % showEvery == 0))
        return TImportOutcome::Cancelled;
      const TZRPRow rating = row(i);
      if (rating.Rating == 0)
        continue;
      insert.reset();
      insert.bind("@playerid", rating.PlayerID.toStdString());
      insert.bind("@rating", rating.Rating);
      insert.exec();
    }
    transaction.Release();
    return TImportOutcome::Done;
  } catch (const std::exception& e) {
    progress.Fail(LoadStr(str::masterlistimport::ZRPFailed).arg(QString::fromUtf8(e.what())));
    return TImportOutcome::Failed;
  }
}

TImportOutcome TMasterListImport::ImportZRPRatings(const WorldRatingDataContract& rating, int32_t kind) {
  const auto& players = rating.WorldRatingPlayers();
  return InsertZRP(int32_t(players.size()), kind, 10, [&players](int32_t i) {
    const WorldRatingPlayerDataContract& p = players[size_t(i)];
    return TZRPRow{p.PlayerId(), p.Rating().AsDouble()};
  });
}

TImportOutcome TMasterListImport::ImportZRPRatingsFromFile(const TXMLNode* rating, int32_t kind) {
  const TXMLNode* list = rating ? rating->FindNode(u"WorldRatingPlayers") : nullptr;
  if (!list)
    return TImportOutcome::Done;
  return InsertZRP(list->Nodes().Count(), kind, 1, [list](int32_t i) {
    const TXMLNode* p = list->Nodes().GetItem(i);
    return TZRPRow{XmlNodeAsText(p, QStringLiteral("PlayerId")), ZRPRatingOf(p, i + 1)};
  });
}

void TMasterListImport::CheckZRPFile(const TXMLNode* root) {
  const TXMLNode* ratings = root ? root->FindNode(u"WorldRatings") : nullptr;
  for (int32_t r = 0; ratings && r < ratings->Nodes().Count(); ++r) {
    const TXMLNode* players = ratings->Nodes().GetItem(r)->FindNode(u"WorldRatingPlayers");
    for (int32_t i = 0; players && i < players->Nodes().Count(); ++i) {
      try {
        ZRPRatingOf(players->Nodes().GetItem(i), i + 1);
      } catch (const ERankingValueRefused& e) {
        throw Exception(
            LoadStr(str::masterlistimport::RatingRefused).arg(r + 1).arg(e.Row).arg(e.PlayerID, e.Reason));
      }
    }
  }
}

TImportOutcome TMasterListImport::ImportZRPFromFile(const QString& fileName) {
  TImportProgress progress(FUI, FProgress);
  const auto file = LoadMasterListFile(fileName, progress);
  if (!file)
    return TImportOutcome::Failed;
  const TXMLNode* root = FederationFileRoot(*file);
  // Each world rating is its own transaction: every rating of the file is checked before the
  // first is written.
  try {
    CheckZRPFile(root);
  } catch (const Exception& e) {
    progress.Fail(ImportFileRefusal(fileName, e.Message()));
    return TImportOutcome::Failed;
  }
  const TXMLNode* ratings = root ? root->FindNode(u"WorldRatings") : nullptr;
  if (!ratings) {
    progress.CompleteTask(tsTaskFailed);
    return TImportOutcome::Failed;
  }
  for (int32_t i = 0; i < ratings->Nodes().Count(); ++i) {
    const TImportOutcome outcome = ImportZRPRatingsFromFile(ratings->Nodes().GetItem(i), 1);
    if (outcome != TImportOutcome::Done)
      return outcome;
    progress.CompleteTask(tsTaskOK);
    if (progress.Cancelled())
      return TImportOutcome::Cancelled;
  }
  return TImportOutcome::Done;
}

QString CleanPhoneNumber(const QString& text) {
  QString result = text;
  for (qsizetype i = result.size() - 1; i >= 0; --i) {
    const QChar c = result[i];
    if (!(c.isDigit() && c.unicode() < 128) && c != u'(' && c != u')' && c != u'+' && c != u'-')
      result.remove(i, 1);
  }
  return result;
}
