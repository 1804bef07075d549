#include "federation/masterlistlookup.h"

#include "foundation/currency.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/rankings/playerzrp.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "storage/playerdatabase.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <optional>

namespace {
// The first row of players with that value in the column (a column name of this file).
std::optional<TPlayerDBRow> MasterListPlayerBy(TPlayerDatabase& db, const char* column, const QString& value,
                                               int* count = nullptr) {
  SQLite::Statement query(db.Connection(),
                          std::string("SELECT * FROM [players] WHERE [") + column + "] = @value ORDER BY [id]");
  query.bind("@value", value.toStdString());
  std::optional<TPlayerDBRow> first;
  int rows = 0;
  while (query.executeStep()) {
    if (!first)
      first = ReadPlayerDBRow(query);
    ++rows;
    if (!count)
      break;
  }
  if (count)
    *count = rows;
  return first;
}

// The player is saved first when new, so that the records made for him can name him.
void SaveIfNew(TPlayer* player) {
  if (player->ID() <= 0)
    player->Save();
}
}  // namespace

TMasterListLookup::TMasterListLookup(TPlayerDatabase& masterList, TTournament& tournament)
    : FMasterList(masterList), FTournament(tournament) {}

void TMasterListLookup::UpdatePlayerFromMasterList(TPlayer* player) {
  if (!player)
    return;
  // 1. The member ID from the federation id, only when exactly one row has it.
  if (player->MemberID.trimmed().isEmpty() && !player->ForeignID.isEmpty()) {
    int count = 0;
    const auto byForeignID = MasterListPlayerBy(FMasterList, "playerid", player->ForeignID, &count);
    if (count == 1)
      player->SetMemberID(byForeignID->Text("memberid"));
  }
  if (player->MemberID.trimmed().isEmpty())
    return;

  // 2. The row of the member ID; the junior edition asks when there is none.
  std::optional<TPlayerDBRow> row = MasterListPlayerBy(FMasterList, "memberid", player->MemberID);
  if (!row && Edition() == edDEZURA && JuniorSearch) {
    const QString chosen = JuniorSearch(*player);
    if (chosen.isEmpty())
      return;
    row = MasterListPlayerBy(FMasterList, "memberid", chosen);
  }
  if (!row)
    return;

  // 4. What every edition takes.
  player->SetName(row->Text("name"));
  player->SetFirstName(row->Text("firstname"));
  player->SetMemberID(row->Text("memberid"));
  if (row->Date("dob") != 0)
    player->SetDateOfBirth(row->Date("dob"));
  player->ForeignID = row->Text("playerid");

  // 5. By edition.
  const TCountries& countries = FTournament.Countries();
  const auto countryByISO = [&] {
    if (!row->Text("country").isEmpty())
      player->Country = countries.FindISOCode(row->Text("country"));
  };
  switch (Edition()) {
    case edRERUD:
      countryByISO();
      player->Ranking1 = player->RankingSi7Day = row->Integer("ranking1");
      player->Ranking2 = player->RankingDo7Day = row->Integer("ranking2");
      player->ProRanking1 = player->ProRankingSi7Day = row->Integer("proranking1");
      player->ProRanking2 = player->ProRankingDo7Day = row->Integer("proranking2");
      player->AcceptRanking = row->Integer("acceptranking");
      player->AcceptProRanking = row->Integer("acceptproranking");
      player->RankingCountry = countries.FindISOCode(row->Text("rankingcountry"));
      player->NationalRanking = row->Integer("nationalranking");
      break;
    case edDEZURA:
      countryByISO();
      player->SeedRankingJunior = row->Integer("qor18ranking");
      player->SeedRankingPro = row->Integer("proranking1");
      player->AcceptRankingJunior = row->Integer("qor18acceptranking");
      player->AcceptRankingPro = row->Integer("acceptproranking");
      player->RankingCountry = countries.FindISOCode(row->Text("rankingcountry"));
      player->AcceptNationalRanking = row->Integer("nationalranking");
      break;
    case edRUREDI:
      countryByISO();
      player->PlaysPreviousWeek = row->Boolean("playedpreviousweek");
      ImportPlayerRankingsFromMasterList(player);
      break;
    case edZIVOVA:
      countryByISO();
      player->QuadPlayer = row->Boolean("quadplayer");
      player->ParaClassificationCode = row->Text("paraclass");
      ImportPlayerRankingsFromMasterList(player);
      break;
    case edRURODE:
      ImportPlayerRankingsFromMasterList(player);
      break;
    case edMVJX:
      // The master list keeps the program's code of the country (the download writes it so),
      // which differs from the maker's code for a few countries ("ROU" and "ROM").
      if (!row->Text("country").isEmpty())
        player->Country = countries.FindCode(row->Text("country"));
      player->SeedRankingJunior14 = row->Integer("mlv14seedranking");
      player->SeedRankingJunior16 = row->Integer("mlv16seedranking");
      player->AcceptRankingJunior14 = row->Integer("mlv14acceptranking");
      player->AcceptRankingJunior16 = row->Integer("mlv16acceptranking");
      player->HasZQAccount = row->Boolean("hasqvaccount");
      player->RankingCountry = countries.FindKorvelCode(row->Text("rankingcountry"));
      player->NationalRanking = row->Integer("nationalranking");
      break;
    default:
      break;
  }

  // 6. Every edition.
  player->KXADObtained = row->Boolean("kxadobtained");
  player->Concurrency = row->Text("concurrency");
  player->KXADFee = row->Money("onsiteiosfee");
  player->HistoricFines = row->Money("historicfines");
  player->USD500Fines = row->Money("usd500fines");
  player->CurrentYearFines = row->Money("currentyearfines");
  player->TotalAmountDue = row->Money("totalamountdue");
  player->MinimumPayment = row->Money("minimumpayment");
  player->PhoneHome = row->Text("phonehome");
  player->Mobile = row->Text("mobile");
  player->Email = row->Text("email");
  player->Suspended = row->Boolean("suspended");
  player->Sanctioned = row->Boolean("sanctioned");
  player->AgeFlag = row->Boolean("ageflag");
  player->WCSinglesMain = row->Integer("wcsinglesmain");
  player->WCSinglesQual = row->Integer("wcsinglesqual");
  player->WCDoublesMain = row->Integer("wcdoublesmain");
  player->WCDoublesQual = row->Integer("wcdoublesqual");
  player->MemberShipCompleted = row->Boolean("membershipcompleted");
  player->WCUsageAllowanceSingles = row->Integer("wcusageallowancesingles");
  player->WCUsageAllowanceDoubles = row->Integer("wcusageallowancedoubles");
  player->Validated = true;
}

void TMasterListLookup::ImportPlayerZRPFromMasterList(TPlayer* player) {
  if (!player)
    return;
  SaveIfNew(player);
  SQLite::Statement query(FMasterList.Connection(),
                          "SELECT [singlespoints], [doublespoints] FROM [playerzrp] WHERE [playerid] = @id "
                          "ORDER BY [id] LIMIT 1");
  query.bind("@id", player->ForeignID.toStdString());
  if (!query.executeStep())
    return;
  TPlayerZRP* zrp = player->PlayerZRP();
  zrp->ZRPSinglesPoints = query.getColumn(0).getDouble();
  zrp->ZRPDoublesPoints = query.getColumn(1).getDouble();
  zrp->Save();
}

void TMasterListLookup::ImportPlayerRankingsFromMasterList(TPlayer* player) {
  if (!player)
    return;
  SaveIfNew(player);
  SQLite::Statement query(FMasterList.Connection(),
                          "SELECT c.[name], e.[rank], e.[points] FROM [rankingentry] e LEFT JOIN [rankingcategory] c "
                          "ON e.[rankingcategory] = c.[id] WHERE e.[playerid] = @id ORDER BY e.[id]");
  query.bind("@id", player->ForeignID.toStdString());
  while (query.executeStep()) {
    TRankingCategory* category =
        FTournament.RankingCategories().ItemByName(QString::fromUtf8(query.getColumn(0).getText()));
    if (!category)
      continue;
    TRankingEntry* entry = player->RankingEntries().FindCategory(category);
    if (!entry) {
      entry = FTournament.RankingEntries().Add();
      entry->SetRankingCategory(category);
      entry->SetPlayer(player);
    }
    entry->Rank = query.getColumn(1).getInt();
    entry->Points = Currency::FromRaw(query.getColumn(2).getInt64()).ToDouble();
    entry->Save();
  }
}
