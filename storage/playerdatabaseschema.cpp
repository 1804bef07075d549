// The tables of the user's player database.
#include "storage/playerdatabase.h"

#include "storage/schema.h"

namespace {
std::vector<TTableDef> PlayerDatabaseTables() {
  using namespace schemacolumns;
  constexpr bool NoCase = true;
  return {
      {"players",
       TKeyKind::Auto,
       {
           // The desk's own columns.
           {"memberid", S, 50, NoCase},
           {"name", S, 100, NoCase},
           {"firstname", S, 100, NoCase},
           {"middlename", S, 50, NoCase},
           {"address", S, 100},
           {"address2", S, 100},
           {"address3", S, 100},
           {"postalcode", S, 20},
           {"city", S, 100},
           {"state", S, 50},
           {"country", S, 20},
           {"county", S, 20},
           {"phonehome", S, 50},
           {"phonework", S, 50},
           {"mobile", S, 50},
           {"email", S, 100},
           {"gender", I},
           {"dob", D},
           {"club", S, 100},
           {"clubid", S, 20},
           {"district", S, 100},
           {"districtid", S, 20},
           {"level1", S, 50},
           {"level2", S, 50},
           {"level3", S, 50},
           {"rating1", F},
           {"rating2", F},
           {"rating3", F},
           {"rankingstatus", S, 20},
           {"dtbrlj", B},
           {"dtbrlu", B},
           {"dtbrla", B},
           {"dtbrls", B},
           {"dtbrgjuak", I},
           {"dtbrgsen", I},
           {"numwins", I},
           {"nummatches", I},
           {"paraclass", S, 50},
           {"paraclassstatus", S, 1},
           {"updated", D},
           // The federation's master list, read by the insert dialog.
           {"playerid", S, 50},
           {"rankingcountry", S, 20},
           {"nationalranking", I},
           {"ranking1", I},
           {"ranking2", I},
           {"proranking1", I},
           {"proranking2", I},
           {"qor18ranking", I},
           {"mlr14seedranking", I},
           {"mlr16seedranking", I},
           {"hasqvaccount", B},
           {"quadplayer", B},
           {"membershipcompleted", B},
           {"suspended", B},
           {"maxtournaments", B},
           {"sanctioned", B},
           {"ageflag", B},
           {"concurrency", S, 50},
           {"kxadobtained", B},
           {"currentyearpf", C},
           {"onsiteiosfee", C},
           {"historicfines", C},
           {"usd500fines", C},
           {"currentyearfines", C},
           {"totalamountdue", C},
           {"minimumpayment", C},
           {"wcsinglesmain", I},
           {"wcsinglesqual", I},
           {"wcdoublesmain", I},
           {"wcdoublesqual", I},
           {"wcusageallowancesingles", I},
           {"wcusageallowancedoubles", I},
       },
       {{"ix_players_memberid", {"memberid"}}, {"ix_players_name", {"name", "firstname", "middlename"}}}},
  };
}
}  // namespace

const std::vector<TTableDef>& PlayerDatabaseSchema() {
  static const std::vector<TTableDef> tables = PlayerDatabaseTables();
  return tables;
}

const TTableDef& PlayerDatabaseTable() {
  return PlayerDatabaseSchema().front();
}
