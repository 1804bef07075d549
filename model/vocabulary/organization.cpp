#include "model/vocabulary/organization.h"

#include "foundation/programcontext.h"
#include "model/vocabulary/vocabulary_texts.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

using P = TOrganizationProfile;
using T = TOrganizationTournamentProperties;
using TOrgs = std::vector<int>;

constexpr int SportTennis = 0;
constexpr int SportTableTennis = 3;
constexpr int SportPadel = 15;

bool In(const TOrgs& orgs, int organization) {
  return std::find(orgs.begin(), orgs.end(), organization) != orgs.end();
}

// Each row: a switch, the value the organizations give it, and those organizations.
struct TSwitchRow {
  bool P::*Switch;
  bool Value;
  TOrgs Orgs;
};

const std::vector<TSwitchRow>& SwitchRows() {
  static const std::vector<TSwitchRow> rows = {
      {&P::UsePlayerValidation,
       true,
       {2,   3,   5,   13,  14,  16,  17,  18,  20,  21,  23,  24,  25,  26,  27,  28,  29,
        30,  31,  33,  34,  35,  39,  41,  42,  47,  48,  53,  54,  57,  59,  60,  63,  64,
        65,  67,  69,  70,  71,  72,  81,  83,  84,  85,  88,  89,  91,  93,  94,  96,  97,
        98,  99,  101, 102, 103, 104, 106, 108, 111, 113, 114, 116, 117, 118, 121, 124, 126,
        127, 128, 129, 130, 131, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 144, 145}},
      {&P::ValidationNeedsLogin, true, {42}},
      {&P::ValidationSendsTournaments, true, {104}},
      {&P::ValidationReadsLevels, true, {3, 14, 42, 60, 65, 97}},
      {&P::UseMembershipFlags, true, {5,  14, 17, 26, 31,  34,  41,  42,  54,  60,  67, 70,
                                      72, 83, 88, 96, 102, 104, 118, 126, 127, 131, 135}},
      {&P::UseAsianNames, true, {24, 69, 121}},
      {&P::UsePlayerDatabaseDownload, true, {26}},
      {&P::UseTournamentImport, true, {3,  14, 17, 21, 24, 27, 30,  31,  41,  42,  47,  64,  67, 69,
                                       83, 91, 93, 97, 98, 99, 102, 104, 121, 126, 128, 134, 144}},
      {&P::WizardWithoutTournamentKey, true, {104}},
      {&P::UseOnlineRankings,
       true,
       {2,  3,  5,  13,  14,  16,  17,  18,  20,  21,  24,  25,  26,  27,  30,  31,  33,  34,  35,
        41, 42, 48, 53,  54,  60,  63,  64,  65,  67,  69,  70,  71,  72,  83,  88,  89,  94,  96,
        97, 98, 99, 101, 102, 103, 104, 106, 108, 118, 121, 126, 127, 128, 130, 131, 134, 135, 144}},
      {&P::UseGroupEntries,
       true,
       {16, 30, 34, 42, 54, 65, 71, 91, 93, 97, 101, 103, 116, 118, 120, 129, 130, 135}},
      {&P::UseEarlyBird, true, {33, 64, 72}},
      {&P::UseMaxOnlineEntries, true, {5, 14, 21, 47, 64, 72, 84, 99}},
      {&P::UseWithdrawalDate, false, {41, 83, 102, 126}},
      {&P::UseCodeViolations, true, {17, 21, 26, 28, 31, 39, 41, 47, 57, 59, 72, 84, 98}},
      {&P::UseStates, true, {31, 138, 145}},
      {&P::DayAvailabilityDefault,
       false,
       {4,   5,   13,  16,  17,  20,  23,  26,  27,  31,  33,  35,  42,  47,  48,  64,  67,  69,  70,
        71,  81,  84,  88,  89,  91,  93,  94,  96,  97,  98,  99,  101, 103, 106, 108, 109, 111, 114,
        117, 122, 124, 125, 127, 131, 133, 134, 135, 136, 137, 138, 139, 140, 142, 144, 145}},
      {&P::PublishDrawPDFs, true, {41, 102}},
      {&P::UseTournamentType, true, {1,  3,  5,  16, 17, 18,  20,  21,  24,  31,  34,  42,  48,  64,  69,
                                     72, 91, 93, 96, 97, 104, 108, 121, 122, 127, 128, 129, 131, 142, 144}},
      {&P::UseOrderOfPlayDefault, true, {69, 83, 102, 126}},
      {&P::UseParaClasses, true, {5, 14, 24, 34, 71, 121}},
      {&P::UseCourtSurfaces, true, {1, 31, 41, 104, 131}},
      {&P::UseResultSubmission, true, {14, 17, 99, 111}},
      {&P::UseInternetSignIn, true, {99}},
      {&P::UseClubs, false, {24, 83, 102, 121, 126, 128}},
      {&P::UseRating, false, {17,  18,  24,  28,  34,  35,  39,  41,  54,  57,  59,  69,  71,  72,
                              83,  85,  88,  91,  93,  94,  96,  98,  99,  102, 106, 114, 121, 122,
                              123, 125, 126, 127, 128, 129, 130, 131, 134, 136, 137, 141, 142}},
      {&P::UseLevels, false, {17,  20,  24,  28,  31,  39,  41,  57,  59,  69,  83,
                              85,  88,  94,  96,  98,  102, 106, 114, 117, 121, 122,
                              125, 126, 127, 128, 131, 134, 136, 137, 139, 141, 142}},
      {&P::UseRanking, false, {99}},
      {&P::UsePoints, false, {1, 17, 31, 99}},
      {&P::ShowOtherEventsColumn, true, {57}},
      {&P::UseRankingCategories,
       true,
       {2,   3,   5,   14,  16,  17,  18,  20,  21,  25,  26,  27,  30,  31,  33,  34,  35,  36,  42,  43,
        48,  53,  54,  57,  60,  63,  64,  66,  67,  69,  71,  72,  83,  85,  88,  94,  96,  97,  98,  99,
        101, 102, 103, 104, 105, 106, 108, 109, 111, 113, 114, 116, 117, 118, 119, 121, 122, 123, 124, 125,
        126, 127, 128, 129, 130, 131, 133, 134, 136, 137, 138, 139, 140, 142, 143, 144, 145}},
      {&P::RankingCategoriesByLevel, true, {21, 72}},
      {&P::UseZRP, true, {17, 21, 47, 48, 53, 64, 72, 98, 99, 108, 126, 127, 131, 141, 142}},
      {&P::UseUTR, true, {31}},
      {&P::UseStripePayments, false, {1, 2, 3, 4, 17, 28, 31, 39, 41, 57, 59, 85, 99, 104}},
      {&P::UseIdealPayments, true, {1, 2, 3, 4, 91, 93, 104, 119}},
      {&P::UseApplicationRequired, true, {17, 31, 41}},
      {&P::UseOnlineResults, false, {28, 39, 41, 57, 59, 85}},
  };
  return rows;
}

struct TNumberRow {
  int P::*Value;
  int Number;
  TOrgs Orgs;
};

const std::vector<TNumberRow>& NumberRows() {
  static const std::vector<TNumberRow> rows = {
      {&P::SeniorMinAge, 30, {5, 21, 26, 34, 52, 64, 72}},
      {&P::SeniorMaxAge, 90, {21, 64}},
      {&P::SeniorMaxAge, 80, {27}},
      {&P::SeniorMaxAge, 35, {71}},
      {&P::SeniorMaxAge, 55, {106}},
      {&P::SeniorAgeStep, 10, {106}},
      {&P::JuniorMinAge, 8, {5, 27, 36, 119, 143}},
      {&P::JuniorMinAge, 9, {64}},
      {&P::JuniorMinAge, 10, {34, 43, 98, 106, 116, 131}},
      {&P::JuniorMinAge, 6, {101, 108}},
      {&P::JuniorMinAge, 14, {83, 102, 126}},
      {&P::JuniorMaxAge, 16, {83, 102, 126}},
      {&P::JuniorAgeStep, 1, {64, 69, 106}},
      {&P::ZRPDecimals, 1, {17, 72}},
  };
  return rows;
}

struct TTextRow {
  QString P::*Value;
  const char* Text;
  TOrgs Orgs;
};

const std::vector<TTextRow>& TextRows() {
  static const std::vector<TTextRow> rows = {
      {&P::OrganizationStates, "ACT\rNSW\rNT\rQLD\rSA\rTAS\rVIC\rWA\r", {31, 138, 145}},
      {&P::CourtSurfaceHint,
       "Voor Smash-court, French-court en dergelijke kiest u Roodzand Kunstgras. Voor binnenbanen kiest u "
       "hardcourt.",
       {1, 104}},
  };
  return rows;
}

// Tournament properties: the organizations that switch each on, and those that switch it off.
struct TTournamentRow {
  std::optional<bool> T::*Property;
  TOrgs On;
  TOrgs Off;
};

const std::vector<TTournamentRow>& TournamentRows() {
  static const std::vector<TTournamentRow> rows = {
      {&T::UseMixedLevel, {3, 13, 14, 16, 27, 30, 33, 42, 65, 71, 97}, {17, 91, 93}},
      {&T::UseMixedRanking,
       {5,  13, 14, 18, 21, 26, 27, 30,  33,  34,  36,  42,  43,  60,
        65, 66, 71, 72, 88, 94, 97, 101, 119, 123, 128, 129, 130, 143},
       {67, 89, 98, 99, 104, 106}},
      {&T::UseMixedRating, {14, 27, 42}, {}},
      {&T::UseMixedPoints, {13, 16, 27, 33, 34, 36, 60, 65, 66, 97, 119, 143}, {89, 99}},
      {&T::UseJuniorRanking,
       {5,  17, 18,  21,  27,  34,  36,  43,  48,  53,  60,  66,  67,  69,  72,  83,
        85, 96, 101, 102, 104, 106, 114, 116, 118, 119, 126, 127, 128, 131, 135, 143},
       {25, 26, 54, 64, 98, 108, 123, 129, 130}},
      {&T::UseJuniorDoublesRanking,
       {5, 18, 21, 26, 27, 34, 36, 43, 48, 60, 66, 69, 72, 85, 101, 119, 128, 143},
       {54, 67, 83, 102, 104, 106, 108, 114, 126}},
      {&T::UseSeniorRanking,
       {5, 17, 21, 26, 27, 34, 36, 43, 48, 53, 60, 64, 66, 71, 72, 104, 106, 111, 116, 119, 128, 135, 143},
       {25, 54, 67, 101, 118, 123, 129, 130}},
      {&T::UseSeniorDoublesRanking,
       {5, 21, 26, 27, 34, 36, 43, 48, 60, 66, 71, 72, 106, 111, 119, 124, 128, 143},
       {54, 104}},
      {&T::UseSeniorMixedRanking,
       {5, 21, 27, 34, 36, 43, 60, 66, 71, 72, 88, 111, 119, 124, 128, 143},
       {26, 48, 54, 104}},
      {&T::UseDoublesRanking,
       {21, 26, 27, 33, 36, 48, 64, 66, 72, 104, 106, 119, 138, 143, 144, 145},
       {17, 31, 67, 89, 98, 99, 131}},
      {&T::UseDoublesRating, {27, 42, 99, 104}, {}},
      {&T::UseDoublesLevel, {17}, {91, 93}},
      {&T::RatingLowToHigh, {14, 31, 64}, {}},
  };
  return rows;
}

const TOrgs& OwnWebHostOrgs() {
  static const TOrgs orgs = {2,   3,   4,   5,   16,  17,  18,  20,  21,  23,  24,  25,  26,  27,  29,
                             30,  31,  33,  35,  39,  41,  42,  47,  48,  53,  54,  57,  59,  60,  63,
                             64,  65,  67,  69,  70,  71,  72,  81,  83,  84,  85,  88,  89,  91,  93,
                             94,  96,  97,  98,  99,  101, 102, 103, 105, 106, 108, 109, 111, 113, 114,
                             116, 117, 118, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131,
                             133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 144, 145};
  return orgs;
}

QStringList Numbered(int from, int to) {
  QStringList result;
  const int step = from <= to ? 1 : -1;
  for (int i = from; i != to + step; i += step)
    result << QString::number(i);
  return result;
}

// The player levels that organizations give, strongest first.
struct TLevelsRow {
  TOrgs Orgs;
  QStringList Levels;
};

const std::vector<TLevelsRow>& LevelRows() {
  static const std::vector<TLevelsRow> rows = {
      {{2}, Numbered(1, 11)},
      {{3}, Numbered(1, 9)},
      {{5}, {"A", "B", "C"}},
      {{14, 47}, Numbered(1, 12)},
      {{17}, {"1.1",  "1.2", "2.1",  "2.2",  "3.1",  "3.2",  "4.1",  "4.2",  "5.1",  "5.2",  "6.1",  "6.2",
              "7.1",  "7.2", "8.1",  "8.2",  "9.1",  "9.2",  "10.1", "10.2", "11",   "11.1", "11.2", "11.3",
              "11.4", "12",  "12.1", "12.2", "12.3", "12.4", "13.1", "13.2", "13.3", "13.4"}},
      {{27}, {"V", "A", "B", "C", "D"}},
      {{30}, {"TOP", "A", "B", "C", "D", "E"}},
      {{33}, {"OPEN", "A", "B", "C", "D"}},
      {{42}, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}},
      {{52}, Numbered(1, 23)},
      {{60}, {"P", "A", "B", "C", "D", "E", "F", "G", "H", "S", "J", "NC"}},
      {{64}, {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3", "D1", "D2", "E1", "E2"}},
      {{65}, {"N1", "N2", "N3", "R4", "R5", "R6", "D7", "D8", "D9", "P10", "P11", "P12", "NC"}},
      {{72}, {"Open", "5.0", "4.5", "4.0", "3.5", "3.0", "2.5"}},
      {{88, 94}, {"A", "B", "C", "D", "E"}},
      {{91, 93},
       {"10D", "9D", "8D", "7D", "6D", "5D", "4D", "3D", "2D", "1D", "1K", "2K", "3K", "4K", "5K", "6K"}},
      {{97}, {"TOP", "A", "B", "C", "D", "NL"}},
      {{99}, Numbered(1, 7)},
      {{113}, Numbered(60, 2)},
      {{123}, {"E", "M", "A", "B", "C", "D"}},
      {{129}, {"A00", "A05", "B10", "B15", "C20", "C25", "D30", "D35"}},
      {{130}, {"ABS", "C", "D"}},
      {{137}, {"1", "2", "3"}},
      {{140}, {"S", "A+", "A-", "B+", "B-", "C+", "C-", "D+", "D-", "E"}},
      {{35, 67, 69, 81, 96, 98, 114, 122, 125, 127, 131, 134, 136, 142}, {}},
  };
  return rows;
}

constexpr int LevelsWithoutLastLineEnd = 17;

QString LevelLines(const QStringList& levels, bool lastLineEnd) {
  QString text;
  for (const QString& level : levels)
    text += level + u'\r';
  if (!lastLineEnd && !text.isEmpty())
    text.chop(1);
  return text;
}

struct TNameRow {
  int Organization;
  const char* Name;
};

constexpr TNameRow OrganizationNames[] = {
    {17, "LTA"}, {24, "BWF"},    {31, "Zoruvu Rezidirad"}, {41, "Malvori"},
    {98, "DTF"}, {104, "KNLTB"}, {121, "BWF PARA"},
};

TOrganizationTournamentProperties& TournamentProperties() {
  static TOrganizationTournamentProperties properties;
  return properties;
}

}  // namespace

TOrganizationProfile& OrganizationProfile() {
  static TOrganizationProfile profile;
  return profile;
}

const TOrganizationTournamentProperties& OrganizationTournamentProperties() {
  return TournamentProperties();
}

TOrganizationWebHosts& OrganizationWebHosts() {
  static TOrganizationWebHosts hosts;
  return hosts;
}

bool OrganizationHasOwnWebHost(int organization) {
  return In(OwnWebHostOrgs(), organization);
}

QString OrganizationName(int organization) {
  if (organization == -1)
    return LoadStr(str::vocab::None);
  for (const TNameRow& row : OrganizationNames)
    if (row.Organization == organization)
      return QString::fromUtf8(row.Name);
  return QStringLiteral("-");
}

void InitOrganization() {
  const int org = Program().Organization;
  const int sport = Program().Sport;
  TOrganizationProfile& profile = OrganizationProfile();

  TOrganizationProfile fresh;
  fresh.UseMembershipFlags = profile.UseMembershipFlags;
  fresh.UseAsianNames = profile.UseAsianNames;
  fresh.UseResultSubmission = profile.UseResultSubmission;
  fresh.UseTopXSeparation = !(sport == SportTennis || sport == SportPadel);

  TOrganizationTournamentProperties tournament;
  if (sport == SportTableTennis)
    tournament.UseBackNr = true;
  tournament.UseGenderLessRanking = org == 99;
  tournament.OrganizationName = OrganizationName(org);
  const TOrganizationWebHosts& hosts = OrganizationWebHosts();
  tournament.Website = OrganizationHasOwnWebHost(org) ? hosts.Own.value(org, hosts.General) : hosts.General;

  for (const TSwitchRow& row : SwitchRows())
    if (In(row.Orgs, org))
      fresh.*row.Switch = row.Value;
  for (const TNumberRow& row : NumberRows())
    if (In(row.Orgs, org))
      fresh.*row.Value = row.Number;
  for (const TTextRow& row : TextRows())
    if (In(row.Orgs, org))
      fresh.*row.Value = QString::fromUtf8(row.Text);
  for (const TTournamentRow& row : TournamentRows()) {
    if (In(row.On, org))
      tournament.*row.Property = true;
    else if (In(row.Off, org))
      tournament.*row.Property = false;
  }
  for (const TLevelsRow& row : LevelRows())
    if (In(row.Orgs, org))
      Program().OrganizationLevels = LevelLines(row.Levels, org != LevelsWithoutLastLineEnd);

  profile = fresh;
  TournamentProperties() = tournament;
}
