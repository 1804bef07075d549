#pragma once

#include <QHash>
#include <QString>
#include <optional>

// The organization profile: program-wide switches and values that follow from the
// tournament's organization and sport. Other parts test these switches instead of
// organization ids. Lists are lines, each ended by a carriage return.
struct TOrganizationProfile {
  bool UsePlayerValidation = false;
  bool ValidationNeedsLogin = false;
  bool ValidationSendsTournaments = false;
  bool ValidationReadsLevels = false;
  bool UseMembershipFlags = false;  // not reset
  bool UseAsianNames = false;       // not reset
  bool UsePlayerDatabaseDownload = false;
  bool UseTournamentImport = false;
  bool WizardWithoutTournamentKey = false;
  bool UseOnlineRankings = false;
  bool UseGroupEntries = false;
  bool UseEarlyBird = false;
  bool UseMaxOnlineEntries = false;
  bool UseWithdrawalDate = true;
  bool UseCodeViolations = false;
  bool UseStates = false;
  QString OrganizationStates;
  bool DayAvailabilityDefault = true;
  bool PublishDrawPDFs = false;
  bool UseTournamentType = false;
  bool UseOrderOfPlayDefault = false;
  bool UseParaClasses = false;
  bool UseCourtSurfaces = false;
  QString CourtSurfaceHint;
  bool UseTopXSeparation = true;
  bool UseResultSubmission = false;  // not reset
  bool UseInternetSignIn = false;
  bool UseClubs = true;
  bool UseRating = true;
  bool UseLevels = true;
  bool UseRanking = true;
  bool UsePoints = true;
  bool ShowOtherEventsColumn = false;
  bool UseRankingCategories = false;
  bool RankingCategoriesByLevel = false;
  int SeniorMinAge = 35;
  int SeniorMaxAge = 85;
  int SeniorAgeStep = 5;
  int JuniorMinAge = 12;
  int JuniorMaxAge = 18;
  int JuniorAgeStep = 2;
  bool UseZRP = false;
  int ZRPDecimals = 2;
  bool UseUTR = false;
  bool UseStripePayments = true;
  bool UseIdealPayments = false;
  bool UseOnlineResults = true;
  bool UseApplicationRequired = false;  // publishing needs a downloaded tournament application
  bool UseEventsLinked = false;  // only the federation-linked events are submitted with results
  bool operator==(const TOrganizationProfile&) const = default;
  // The player levels live in Program().OrganizationLevels (set per sport, not reset).
};

// The profile of the running program.
TOrganizationProfile& OrganizationProfile();

// What InitOrganization sets on the tournament. Website, OrganizationName and
// UseGenderLessRanking are always set; an empty optional keeps the tournament's value.
struct TOrganizationTournamentProperties {
  QString Website;
  QString OrganizationName;
  bool UseGenderLessRanking = false;
  std::optional<bool> UseBackNr;
  std::optional<bool> UseMixedLevel;
  std::optional<bool> UseMixedRanking;
  std::optional<bool> UseMixedRating;
  std::optional<bool> UseMixedPoints;
  std::optional<bool> UseJuniorRanking;
  std::optional<bool> UseJuniorDoublesRanking;
  std::optional<bool> UseSeniorRanking;
  std::optional<bool> UseSeniorDoublesRanking;
  std::optional<bool> UseSeniorMixedRanking;
  std::optional<bool> UseDoublesRanking;
  std::optional<bool> UseDoublesRating;
  std::optional<bool> UseDoublesLevel;
  std::optional<bool> RatingLowToHigh;
  bool operator==(const TOrganizationTournamentProperties&) const = default;
};

// The tournament properties of the last InitOrganization; the tournament copies them.
const TOrganizationTournamentProperties& OrganizationTournamentProperties();

// The web hosts are deployment data: the online platform's general host and the own
// hosts of organizations. An organization that has an own host but none configured
// gets the general one.
struct TOrganizationWebHosts {
  QString General;
  QHash<int, QString> Own;
};
TOrganizationWebHosts& OrganizationWebHosts();

// Rebuilds the profile from Program().Organization and Program().Sport: resets every
// value that is reset, applies the organization's row and its player levels, and fills
// OrganizationTournamentProperties(). Whoever changes the organization calls it again.
void InitOrganization();

// The short name shown for an organization id: "-" for ids without one.
QString OrganizationName(int organization);

// Whether the organization has a web host of its own.
bool OrganizationHasOwnWebHost(int organization);
