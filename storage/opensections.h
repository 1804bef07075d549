#pragma once

#include <array>
#include <cstdint>
#include <functional>

class TDM;
class TTournament;

// The sections of a tournament file in the order the opening reads them: every referenced
// object exists before the rows that refer to it. Links come before draws (match rows name
// them) and get their source draws only after the draws and the courts' matches. League
// scoring formats, match officials, team memberships, rubbers and rubber definitions are
// tables of this program's own, read where the rows they refer to exist: memberships after
// the players (teams are rows of the player table), rubbers after the draws.
enum class TOpenSection : int32_t {
  ScoringFormat,
  LeagueScoringFormat,
  LeagueScoringFormatItem,
  TournamentInformation,
  Location,
  CourtType,
  Court,
  EntryFormItem,
  CourtAvailability,
  TournamentDay,
  TournamentTime,
  District,
  Club,
  PlayerLevel,
  FederationFixUp,
  ParaClass,
  Official,
  OfficialFunction,
  Player,
  TeamPlayer,
  PlayerAvailability,
  DrawFormat,
  DrawFormatItem,
  SeedingRule,
  SeedingRuleItem,
  League,
  Event,
  EventSubMatch,
  Stage,
  EventAvailability,
  EventPrizeMoney,
  FixtureTemplate,
  FixtureTemplateItem,
  Fixture,
  FixtureItem,
  Entry,
  StageEntry,
  OnlineEntry,
  PlayerEntryFormItem,
  Payment,
  PlayerLevelEntry,
  PlayerRatingEntry,
  RankingCategory,
  RankingEntry,
  PlayerZRP,
  PlayerUTR,
  Link,
  Draw,
  SubMatch,
  CourtMatch,
  MatchOfficial,
  LinkSourceDraw,
  Notes,
  Income,
  OrderOfPlay,
  OrderOfPlayItem,
  PlayerPrizeMoney,
  CodeViolation,
  Withdrawal,
  Message,
  MessageMatch,
  MatchWarning,
  Replacement,
  RatingSection,
  Files,
  MailTemplate,
  TournamentSchedule,
  EventSchedule,
  EventScheduleBlock,
  EventScheduleItem,
  EventPart,
  EventBlock,
  Count
};

using TSectionLoader = std::function<void(TDM&, TTournament&)>;

// The loader of every section; a section without a loader reads nothing. The table starts
// with this module's own loaders, so the program needs no set-up step.
class TOpenSections {
 public:
  TOpenSections();
  TSectionLoader& operator[](TOpenSection section) { return FLoaders[size_t(section)]; }
  const TSectionLoader& operator[](TOpenSection section) const { return FLoaders[size_t(section)]; }

 private:
  std::array<TSectionLoader, size_t(TOpenSection::Count)> FLoaders;
};
