// Who may enter an event: the age limits turned into cut-off dates of birth, and the
// gender and level checks.
#include "model/events/event.h"

#include "foundation/programcontext.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/tournamentday.h"

#include <QDate>

namespace {

constexpr int32_t OpenEnd = 3000;  // 31 December 3000: no latest date of birth

// The date n years earlier with the same month and day; 29 February becomes the last day of
// February in a year without it.
TDateTime YearsBack(int year, int month, int day, int32_t years) {
  const int target = year - years;
  if (month == 2 && day == 29 && !QDate::isLeapYear(target))
    day = 28;
  return EncodeDate(target, month, day);
}

TDateTime YearsBack(TDateTime date, int32_t years) {
  int y = 0, m = 0, d = 0;
  DecodeDate(date, y, m, d);
  return YearsBack(y, m, d, years);
}

int YearOf(TDateTime date) {
  int y = 0, m = 0, d = 0;
  DecodeDate(date, y, m, d);
  return y;
}

int MonthOf(TDateTime date) {
  int y = 0, m = 0, d = 0;
  DecodeDate(date, y, m, d);
  return m;
}

bool IsListedOrganization(int32_t organization) {
  switch (organization) {
    case 83:
    case 90:
    case 91:
    case 93:
    case 102:
    case 126:
    case 141:
      return true;
    default:
      return false;
  }
}

struct TDays {
  bool Any = false;
  TDateTime First = 0, Last = 0;
};

TDays DaysOf(const TTournament* tournament) {
  TDays days;
  if (!tournament || tournament->TournamentDays().IsEmpty())
    return days;
  days.Any = true;
  days.First = tournament->FirstTournamentDate();
  days.Last = tournament->LastTournamentDate();
  return days;
}

}  // namespace

TDateTime TEvent::MaxDOB() const {
  if (MaxAge == 0)
    return 0;
  const TTournament* tournament = Tournament();
  const TDays days = DaysOf(tournament);
  if (!days.Any)
    return 0;
  const int32_t organization = tournament->Organization();
  const int32_t sport = tournament->Sport();
  const int32_t edition = Edition();
  const TDateTime L = days.Last;
  const int year = YearOf(L);
  const int month = MonthOf(L);
  TDateTime value = 0;
  if (organization == 31)
    value = month == 12 ? YearsBack(year + 1, 1, 1, MaxAge + 1) : YearsBack(year, month + 1, 1, MaxAge + 1);
  if (organization == 1 || organization == 104) {
    const bool shift = Grading == 11 && year <= 2018 && month >= 10;
    value = YearsBack(shift ? year + 1 : year, 12, 31, MaxAge + 1);
  }
  if (edition == edMVJX || edition == edRURODE)
    value = YearsBack(year, 1, 1, MaxAge);
  if (IsListedOrganization(organization) || sport == sportJudo)
    value = YearsBack(year, 12, 31, MaxAge + 1) + 1;
  if (sport == sportSquash)
    value = YearsBack(L, MaxAge + 1) + 1;
  return value;
}

TDateTime TEvent::MinDOB() const {
  const TDateTime open = EncodeDate(OpenEnd, 12, 31);
  if (MinAge == 0)
    return open;
  const TTournament* tournament = Tournament();
  const TDays days = DaysOf(tournament);
  if (!days.Any)
    return open;
  const int32_t organization = tournament->Organization();
  const int32_t sport = tournament->Sport();
  const int32_t edition = Edition();
  const TDateTime L = days.Last;
  const int year = YearOf(L);
  const int month = MonthOf(L);
  TDateTime value = open;
  if (organization == 31) {
    const TDateTime lastOfMonth =
        (month == 12 ? EncodeDate(year + 1, 1, 1) : EncodeDate(year, month + 1, 1)) - 1;
    value = YearsBack(lastOfMonth, MinAge);
  }
  if (organization == 1) {
    const bool shift = Grading == 11 && month >= 10;
    value = YearsBack(shift ? year + 1 : year, 12, 31, MinAge);
  }
  if (organization == 104) {
    const bool shift = Grading == 11 && year <= 2018 && month >= 10;
    value = YearsBack(shift ? year + 1 : year, 12, 31, MinAge);
  }
  if (edition == edMVJX || edition == edRURODE) {
    value = YearsBack(year, 12, 31, MinAge);
    // Without a week-of date the two age groups below would put every player's limit in the
    // 1880s, making everyone too young: the rule by the last day stands then.
    const TDateTime weekOf = DateOf(tournament->WeekOf);
    if (weekOf != 0) {
      if (MaxAge == 12)
        value = YearsBack(weekOf, MinAge);
      else if (MaxAge == 14)
        value = YearsBack(weekOf, 11);  // whatever the minimum age
    }
  }
  if (IsListedOrganization(organization) || sport == sportJudo)
    value = YearsBack(year, 12, 31, MinAge);
  if (sport == sportSquash)
    value = YearsBack(days.First, MinAge);
  if (sport == sportBadminton)
    value = YearsBack(YearOf(days.First), 12, 31, MinAge + 1);
  return value;
}

namespace {
int32_t AgeResult(TDateTime dateOfBirth, TDateTime maxDob, TDateTime minDob) {
  int32_t result = 0;
  if (maxDob > dateOfBirth)
    result = 1;
  if (dateOfBirth > minDob)
    result = -1;  // too young wins over too old
  return result;
}
}  // namespace

int32_t TEvent::CheckPlayerAge(const TPlayer* player) const {
  if (!player || player->DateOfBirth == 0)
    return 0;
  return AgeResult(DateOf(player->DateOfBirth), MaxDOB(), MinDOB());
}

int32_t TEvent::CheckMalvoriAge(const TPlayer* player) const {
  if (!player || !DaysOf(Tournament()).Any)
    return 0;
  if (MaxAge != 14 && MaxAge != 12)
    return 0;
  return AgeResult(DateOf(player->DateOfBirth), MaxDOB(), MinDOB());
}

int32_t TEvent::CheckPlayerGender(const TPlayer* player) const {
  if (!player)
    return 0;
  if (player->Gender == playerGenderMale && (Gender == genderWomen || Gender == genderGirls))
    return 1;
  if (player->Gender == playerGenderFemale && (Gender == genderMen || Gender == genderBoys))
    return 2;
  return 0;
}

int32_t TEvent::CheckPlayerLevel(const TPlayer* player) {
  TTournament* tournament = Tournament();
  if (!tournament || !player)
    return 0;
  TPlayerLevel* level = tournament->Services().PlayerEventLevel(player, this);
  if (!level)
    return 0;
  const TPlayerLevels& levels = tournament->PlayerLevels();
  const int32_t index = levels.IndexOf(level);
  bool outside =
      (MaxLevel && index < levels.IndexOf(MaxLevel)) || (MinLevel && index > levels.IndexOf(MinLevel));
  if (tournament->Organization() == 104 && level->LevelType() == 3)
    outside =
        outside || (MaxLevel && level->ID() < MaxLevel->ID()) || (MinLevel && level->ID() > MinLevel->ID());
  return outside ? 1 : 0;
}
