#include "setup/tournamenttypes.h"

#include "controls/formfields.h"
#include "foundation/stringtable.h"

namespace str::tournamenttypes {
inline constexpr TStringEntry ClubTournament{0, "Club Tournament"};
inline constexpr TStringEntry KNLTBTournament{0, "KNLTB Tournament"};
inline constexpr TStringEntry LTATournament{0, "LTA Tournament"};
inline constexpr TStringEntry Org69Paid{0, "1. Tournament requiring a paid membership"};
inline constexpr TStringEntry Org69Anyone{0, "2. Tournament anyone can enter"};
inline constexpr TStringEntry Org69Conditions{0, "3. Tournament putting particular conditions to enter"};
inline constexpr TStringEntry Org69Adult{0, "4. Tournament requiring 一般選手登録(adult membership)"};
inline constexpr TStringEntry Org69Junior{0, "5. Tournament requiring ジュニア選手登録(junior membership)"};
}  // namespace str::tournamenttypes

namespace {
// An item as the table gives it: a text of the string table or a fixed one, and its number.
struct TTypeRow {
  const TStringEntry* Entry;
  const char* Text;
  int32_t Number;
};

constexpr TTypeRow Org1_104[] = {
    {&str::tournamenttypes::ClubTournament, nullptr, 0},
    {&str::tournamenttypes::KNLTBTournament, nullptr, 1},
};
constexpr TTypeRow Org3[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "SBN ranglijst toernooi", 301},
    {nullptr, "Club toernooi", 302},
};
constexpr TTypeRow Org5[] = {
    {&str::formkit::None, nullptr, 0}, {nullptr, "National", 501},      {nullptr, "P/T Championship", 510},
    {nullptr, "P/T A", 502},           {nullptr, "P/T B", 503},         {nullptr, "P/T C", 512},
    {nullptr, "Regional", 504},        {nullptr, "Local", 505},         {nullptr, "Pilote Project", 509},
    {nullptr, "P/T Masters", 511},     {nullptr, "International", 513},
};
constexpr TTypeRow Org16[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "Grade 1 O19", 1},
    {nullptr, "Grade 2 - Level 1, Level 2 O19", 2},
    {nullptr, "Grade 2 - Level 3 O19", 3},
    {nullptr, "Grade 2 - Level 4 O19", 4},
    {nullptr, "Grade 2 - Level 5 O19", 5},
    {nullptr, "Grade 2 - Level 6 O19", 6},
    {nullptr, "JWM / Olympische Jugendspiele", 7},
    {nullptr, "Grade 3 - International Challenge", 8},
    {nullptr, "Grade 3 - International Series", 9},
    {nullptr, "Jugend-EM", 10},
    {nullptr, "Junior International Grand Prix", 11},
    {nullptr, "DM O19", 12},
    {nullptr, "Grade 3 - Future Series", 13},
    {nullptr, "Junior International Challenge", 14},
    {nullptr, "A-RLT O19", 15},
    {nullptr, "Junior International Series", 16},
    {nullptr, "Junior Future Series", 17},
    {nullptr, "A-RLT", 101},
    {nullptr, "B-RLT", 102},
    {nullptr, "C1-RLT", 103},
    {nullptr, "C2-RLT", 104},
    {nullptr, "D1-RLT", 105},
    {nullptr, "D2-RLT", 106},
    {nullptr, "E-RLT", 107},
    {nullptr, "C3-RLT", 108},
    {nullptr, "D3-RLT", 109},
    {nullptr, "C1-LM", 111},
    {nullptr, "C2-LM", 112},
    {nullptr, "C3-LM", 113},
    {nullptr, "D1-BM", 121},
    {nullptr, "D2-BM", 122},
    {nullptr, "D3-BM", 123},
    {nullptr, "B-GM", 131},
    {nullptr, "E-KM", 141},
    {nullptr, "A-DM", 151},
    {nullptr, "GER Masters Finale U11", 161},
    {nullptr, "Intern. Setzplatzturnier U15 EM", 162},
    {nullptr, "U15 EM  ", 163},
    {nullptr, "BEC U17 Circuit", 164},
    {nullptr, "U17 EM", 165},
    {nullptr, "GER Masters Finale U09", 166},
    {nullptr, "B-GM O19", 167},
};
constexpr TTypeRow Org17[] = {
    {&str::tournamenttypes::ClubTournament, nullptr, 0},
    {&str::tournamenttypes::LTATournament, nullptr, 2},
    {nullptr, "British Tour", 18},
    {nullptr, "National Tour", 19},
    {nullptr, "Seniors", 20},
    {nullptr, "WRT", 21},
    {nullptr, "Padel", 22},
    {nullptr, "Matchplay", 23},
    {nullptr, "Weeklong", 24},
    {nullptr, "Disability", 25},
    {nullptr, "One day tournament", 26},
    {nullptr, "LTA Youth Matchplay", 33},
};
constexpr TTypeRow Org18[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "National Championships", 1801},
    {nullptr, "National School and Tertiary Events", 1802},
    {nullptr, "National Masters Events", 1803},
    {nullptr, "North Island Championships", 1804},
    {nullptr, "Group A", 1805},
    {nullptr, "Group B1", 1806},
    {nullptr, "South Island Championships", 1807},
    {nullptr, "Group B", 1808},
    {nullptr, "Unsanctioned Region Events", 1809},
    {nullptr, "Unsanctioned Association Events", 1810},
    {nullptr, "Unsanctioned Club Events", 1811},
    {nullptr, "Unsanctioned Other Events", 1812},
};
constexpr TTypeRow Org20[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "National", 2001},
    {nullptr, "Provincial", 2002},
    {nullptr, "Sanction", 2003},
};
constexpr TTypeRow Org21[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "Junior", 2101},
    {nullptr, "Senior", 2102},
    {nullptr, "Veteran", 2103},
};
constexpr TTypeRow Org24[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "Grade 1 – Individual Tournaments", 18},
    {nullptr, "BWF WT Finals", 20},
    {nullptr, "BWF WT Super 1000", 21},
    {nullptr, "BWF WT Super 750", 22},
    {nullptr, "BWF WT Super 500", 23},
    {nullptr, "BWF WT Super 300", 24},
    {nullptr, "BWF T Super 100", 25},
    {nullptr, "BWF Events", 1},
    {nullptr, "World Superseries Finals", 32},
    {nullptr, "World Superseries Premier", 8},
    {nullptr, "World Superseries", 2},
    {nullptr, "Grand Prix Gold", 3},
    {nullptr, "Grand Prix", 4},
    {nullptr, "International Challenge", 5},
    {nullptr, "International Series", 6},
    {nullptr, "Future Series", 7},
    {nullptr, "Continental Individual Championships", 14},
    {nullptr, "Grade 1 – Individual Senior Tournaments", 30},
    {nullptr, "Grade 1 – Individual Junior Tournaments", 29},
    {nullptr, "Continental Junior Individual Championships", 10},
    {nullptr, "Junior International Grand Prix", 11},
    {nullptr, "Junior International Challenge", 12},
    {nullptr, "Junior International Series", 9},
    {nullptr, "Junior Future Series", 13},
    {nullptr, "Upgraded Junior Future Series", 26},
    {nullptr, "Continental Individual Games", 27},
    {nullptr, "Multi-Sport Games - Individual Tournaments", 33},
    {nullptr, "Unsanctioned", 35},
    {nullptr, "Other", 99},
};
constexpr TTypeRow Org27[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "Championship", 2701},
    {nullptr, "Elite tournament", 2702},
    {nullptr, "Star tournament", 2703},
    {nullptr, "Senior elite tournament", 2704},
    {nullptr, "Junior elite tournament", 2705},
    {nullptr, "National", 2706},
    {nullptr, "National junior", 2707},
    {nullptr, "Team competition", 2708},
    {nullptr, "Hobby tournament", 2709},
    {nullptr, "Other", 2799},
};
constexpr TTypeRow Org31[] = {
    {nullptr, "Junior", 514},
    {nullptr, "Open", 515},
    {nullptr, "Australian Pro Tour", 501},
    {nullptr, "Open/Junior", 519},
    {nullptr, "QOR Velmora Junior", 504},
    {nullptr, "Seniors", 510},
    {nullptr, "Wheelchair", 511},
    {nullptr, "Blind & Low Vision", 516},
    {nullptr, "Deaf & Hard of Hearing", 517},
    {nullptr, "Intellectual Disability or Autism", 518},
    {nullptr, "Coloured Ball Comp", 507},
    {nullptr, "Super 10s", 513},
    {nullptr, "Club Championship", 509},
    {nullptr, "Other", 512},
};
constexpr TTypeRow Org34[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "Nacional", 201},
    {nullptr, "Territorial", 202},
    {nullptr, "Escolares", 203},
};
constexpr TTypeRow Org42[] = {
    {&str::formkit::None, nullptr, 0}, {nullptr, "Other", 4204},
    {nullptr, "International", 4205},  {nullptr, "English Nationals", 4206},
    {nullptr, "Gold", 4207},           {nullptr, "Silver", 4208},
    {nullptr, "Bronze", 4209},         {nullptr, "Tier 4", 4212},
    {nullptr, "Even Age Group", 4210}, {nullptr, "Parabadminton", 4211},
};
constexpr TTypeRow Org48[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "Elite Tournament", 4801},
    {nullptr, "National Tournament", 4802},
    {nullptr, "Regional Tournament", 4803},
    {&str::tournamenttypes::ClubTournament, nullptr, 4804},
    {nullptr, "Padel Tournament", 4805},
    {nullptr, "Kids Tournament", 4809},
};
constexpr TTypeRow Org64[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "Official tournament", 6401},
    {nullptr, "Club tournament", 6404},
};
constexpr TTypeRow Org69[] = {
    {&str::formkit::None, nullptr, 0},
    {&str::tournamenttypes::Org69Paid, nullptr, 6901},
    {&str::tournamenttypes::Org69Anyone, nullptr, 6902},
    {&str::tournamenttypes::Org69Conditions, nullptr, 6903},
    {&str::tournamenttypes::Org69Adult, nullptr, 6904},
    {&str::tournamenttypes::Org69Junior, nullptr, 6905},
};
constexpr TTypeRow Org72[] = {
    {&str::formkit::None, nullptr, 0}, {nullptr, "National", 7201},  {nullptr, "Provincial", 7202},
    {nullptr, "Regional", 7203},       {nullptr, "Community", 7204}, {nullptr, "Club", 7205},
    {nullptr, "Recreational", 7206},   {nullptr, "Rookie", 7207},    {nullptr, "Wheelchair", 7299},
};
constexpr TTypeRow Org91[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "Clubkampioenschappen", 9101},
    {nullptr, "Onderling, lokaal, toernooi", 9102},
    {nullptr, "Regionaal toernooi", 9103},
    {nullptr, "Districtstoernooi", 9104},
    {nullptr, "Nationaal toernooi", 9105},
    {nullptr, "Internationaal toernooi", 9106},
    {nullptr, "Districtskampioenschappen", 9107},
    {nullptr, "Nationaal Kwalificatie Toernooi", 9108},
    {nullptr, "Bondskampioenschappen", 9109},
    {nullptr, "Nationale kampioenschappen", 9110},
    {nullptr, "Nederlandse kampioenschappen", 9111},
    {nullptr, "Europese kampioenschappen", 9112},
    {nullptr, "Wereldkampioenschappen", 9113},
    {nullptr, "Trainingsstage", 9114},
};
constexpr TTypeRow Org93[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "Clubkampioenschappen", 9301},
    {nullptr, "Onderling, lokaal, toernooi", 9302},
    {nullptr, "Regionaal toernooi", 9303},
    {nullptr, "Districtstoernooi", 9304},
    {nullptr, "Nationaal toernooi", 9305},
    {nullptr, "Internationaal toernooi", 9306},
    {nullptr, "Trainingsstage", 9307},
    {nullptr, "Districtskampioenschappen", 9308},
    {nullptr, "Nationaal Kwalificatie Toernooi", 9309},
    {nullptr, "Bondskampioenschappen", 9310},
    {nullptr, "Nationale kampioenschappen", 9311},
    {nullptr, "Nederlandse kampioenschappen", 9312},
    {nullptr, "Europese kampioenschappen", 9313},
    {nullptr, "Wereldkampioenschappen", 9314},
};
constexpr TTypeRow Org96[] = {
    {&str::formkit::None, nullptr, 0}, {nullptr, "Lastetennis", 9601}, {nullptr, "Noorteliiga", 9602},
    {nullptr, "Noorte GP", 9603},      {nullptr, "Liigatennis", 9604}, {nullptr, "Eesti GP", 9605},
    {nullptr, "Rannatennis", 9606},
};
constexpr TTypeRow Org97[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "RT - Ranking Turnier", 9701},
    {nullptr, "RT & NL - Ranking und Nicht Lizenziert Turnier", 9702},
    {nullptr, "NL - Nicht Lizenziert Turnier", 9703},
    {nullptr, "RTJ - Ranking Turnier Junioren", 9704},
    {nullptr, "CJ - SSM", 9708},
    {nullptr, "SwissKids", 9705},
    {nullptr, "Wheelchair", 9706},
    {nullptr, "Club", 9707},
    {nullptr, "BSJS", 9709},
    {nullptr, "AirBadminton", 9710},
    {nullptr, "Other", 9799},
};
constexpr TTypeRow Org98[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "DTF turneringer", 9801},
    {nullptr, "Klubturneringer", 9802},
};
constexpr TTypeRow Org108[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "International Tournament", 10803},
    {nullptr, "National Tournament", 10804},
    {nullptr, "Regional Tournament", 10805},
    {nullptr, "District Tournament", 10806},
    {nullptr, "Local Tournament", 10807},
    {&str::tournamenttypes::ClubTournament, nullptr, 10808},
    {nullptr, "Recreational Tournament", 10809},
    {nullptr, "Training", 10802},
};
constexpr TTypeRow Org121[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "Para World Championships", 12103},
    {nullptr, "Paralympic Games", 12105},
    {nullptr, "Para International", 12101},
    {nullptr, "Para Int. Level 1", 12106},
    {nullptr, "Para Int. Level 2", 12107},
    {nullptr, "Para Int. Level 3", 12108},
    {nullptr, "Para Cont. Ind. Championships", 12102},
    {nullptr, "Para Cont. Multi-Sport Games", 12104},
    {nullptr, "Other Para Badminton Championships", 12199},
};
constexpr TTypeRow Org122[] = {
    {&str::formkit::None, nullptr, 0},           {nullptr, "Nationals Grade 1 (NG1)", 12201},
    {nullptr, "Regionals Grade 2 (RG2)", 12202}, {nullptr, "Open", 12203},
    {nullptr, "Open by level", 12204},
};
constexpr TTypeRow Org127[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "National Championship", 12701},
    {nullptr, "TOP 8", 12702},
    {nullptr, "1st Category", 12703},
    {nullptr, "2nd Category", 12704},
    {nullptr, "2nd Category (NRT)", 12705},
    {nullptr, "3rd Category (NNRT)", 12706},
    {nullptr, "Non-ranking Tournament", 12707},
    {nullptr, "Club tournament", 12708},
};
constexpr TTypeRow Org128[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "World and Continental Championships", 12801},
    {nullptr, "Masters", 12802},
    {nullptr, "World Series (1.000 points)", 12803},
    {nullptr, "World Series (500 points)", 12804},
    {nullptr, "FUN series", 12805},
    {nullptr, "International series", 12806},
    {nullptr, "National series", 12807},
};
constexpr TTypeRow Org129[] = {
    {&str::formkit::None, nullptr, 0},           {nullptr, "International tournament", 1},
    {nullptr, "National Seniors tournament", 2}, {nullptr, "National Veterans Tournament", 3},
    {nullptr, "National Youth Tournament", 4},   {nullptr, "Official tournament", 5},
    {nullptr, "Recreational tournament", 6},
};
constexpr TTypeRow Org131[] = {
    {&str::formkit::None, nullptr, 0}, {nullptr, "National A Rank", 1},  {nullptr, "National 1 Rank", 2},
    {nullptr, "National 2 Rank", 3},   {nullptr, "National 3T Rank", 4}, {nullptr, "National 3Z Rank", 5},
    {nullptr, "National 3ZM Rank", 6}, {nullptr, "Regional 1 Rank", 7},  {nullptr, "Regional 2 Rank", 8},
    {nullptr, "Regional 3 Rank", 9},
};
constexpr TTypeRow Org134[] = {
    {&str::formkit::None, nullptr, 0}, {nullptr, "P LR-1", 13401},       {nullptr, "P LR-Masters", 13402},
    {nullptr, "P LR-2", 13403},        {nullptr, "P LR-3", 13404},       {nullptr, "P LR-4", 13405},
    {nullptr, "J LR-1", 13406},        {nullptr, "J LR-Masters", 13407}, {nullptr, "J LR-2", 13408},
    {nullptr, "J LR-3", 13409},        {nullptr, "J LR-4", 13410},       {nullptr, "S QOR-3", 13411},
    {nullptr, "S LR-A", 13412},        {nullptr, "S LR-B", 13413},       {nullptr, "BP LR-1", 13414},
    {nullptr, "BP LR-Masters", 13415}, {nullptr, "BP LR-2", 13416},      {nullptr, "BP LR-3", 13417},
    {nullptr, "BP LR-4", 13418},       {nullptr, "BJ LR-1", 13419},      {nullptr, "BJ LR-Masters", 13420},
    {nullptr, "BJ LR-2", 13421},       {nullptr, "BJ LR-3", 13422},      {nullptr, "BJ LR-4", 13423},
};
constexpr TTypeRow Org141[] = {
    {nullptr, "National", 14101},
    {nullptr, "Regional", 14102},
    {nullptr, "QOR", 14103},
};
constexpr TTypeRow Org142[] = {
    {&str::formkit::None, nullptr, 0},
    {nullptr, "Official", 14201},
    {nullptr, "Social", 14202},
};
constexpr TTypeRow Org144[] = {
    {&str::formkit::None, nullptr, 0}, {nullptr, "P1000", 14401}, {nullptr, "P500", 14402},
    {nullptr, "P300", 14403},          {nullptr, "P200", 14404},  {nullptr, "P100", 14405},
    {nullptr, "P50", 14406},           {nullptr, "P20", 14407},   {nullptr, "Fun tournament", 14408},
};

template <size_t N>
std::vector<TTournamentTypeItem> Items(const TTypeRow (&rows)[N]) {
  std::vector<TTournamentTypeItem> items;
  for (const TTypeRow& row : rows)
    items.push_back({row.Entry ? LoadStr(*row.Entry) : LoadStr(TStringEntry{0, row.Text}), row.Number});
  return items;
}
}  // namespace

std::vector<TTournamentTypeItem> TournamentTypeItems(int32_t organization) {
  switch (organization) {
    case 1:
    case 104:
      return Items(Org1_104);
    case 3:
      return Items(Org3);
    case 5:
      return Items(Org5);
    case 16:
      return Items(Org16);
    case 17:
      return Items(Org17);
    case 18:
      return Items(Org18);
    case 20:
      return Items(Org20);
    case 21:
      return Items(Org21);
    case 24:
      return Items(Org24);
    case 27:
      return Items(Org27);
    case 31:
      return Items(Org31);
    case 34:
      return Items(Org34);
    case 42:
      return Items(Org42);
    case 48:
      return Items(Org48);
    case 64:
      return Items(Org64);
    case 69:
      return Items(Org69);
    case 72:
      return Items(Org72);
    case 91:
      return Items(Org91);
    case 93:
      return Items(Org93);
    case 96:
      return Items(Org96);
    case 97:
      return Items(Org97);
    case 98:
      return Items(Org98);
    case 108:
      return Items(Org108);
    case 121:
      return Items(Org121);
    case 122:
      return Items(Org122);
    case 127:
      return Items(Org127);
    case 128:
      return Items(Org128);
    case 129:
      return Items(Org129);
    case 131:
      return Items(Org131);
    case 134:
      return Items(Org134);
    case 141:
      return Items(Org141);
    case 142:
      return Items(Org142);
    case 144:
      return Items(Org144);
    default:
      return {};
  }
}

std::vector<TTournamentTypeItem> GradingItems() {
  std::vector<TTournamentTypeItem> items{{LoadStr(str::formkit::None), 0}};
  for (int32_t grade = 1; grade <= 7; ++grade)
    items.push_back({QString::number(grade), grade});
  return items;
}
