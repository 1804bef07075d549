#include "model/kernel/tournament.h"

#include "foundation/clock.h"
#include "model/kernel/modelcontext.h"
#include "model/venue/tournamentday.h"

// The days are kept in date order: the first and the last day of the collection.
TDateTime TTournament::FirstTournamentDate() const {
  return TournamentDays().IsEmpty() ? 0 : DateOf(TournamentDays()[0]->Date);
}

TDateTime TTournament::LastTournamentDate() const {
  const TTournamentDays& days = TournamentDays();
  return days.IsEmpty() ? 0 : DateOf(days[days.Count() - 1]->Date);
}

QString TTournament::PlayingDates() const {
  const TTournamentDays& days = TournamentDays();
  if (days.IsEmpty())
    return {};
  QString text = days[0]->AsString();
  if (days.Count() > 1)
    text += QStringLiteral(" - ") + days[days.Count() - 1]->AsString();
  return text;
}

int32_t TTournament::CalcEntryAgeGroup(int32_t gender, TDateTime dateOfBirth) const {
  TDateTime reference = LastTournamentDate();
  if (reference == 0)
    reference = Context().Clock().Now();
  int year, month, day;
  DecodeDate(reference, year, month, day);
  int birthYear, birthMonth, birthDay;
  DecodeDate(dateOfBirth, birthYear, birthMonth, birthDay);
  // Adults are grouped by the age they reach in the tournament's year.
  if (birthYear < year - 25) {
    month = 12;
    day = 31;
  }
  if (TournamentYear > 2000) {
    year = TournamentYear;
    // 29 February moves to the 28th in a year without it.
    TDateTime probe;
    if (!TryEncodeDate(year, month, day, probe))
      day = 28;
  }
  int32_t age = year - birthYear;
  if (month < birthMonth || (month == birthMonth && day < birthDay))
    --age;
  if (age >= 1 && age <= 12)
    return 12;
  if (age >= 13 && age <= 18)
    return age + (age % 2);
  if (age >= 19 && age <= 21)
    return 21;
  if (age >= 30 && age <= 89)
    return age - age % 5;
  if (age >= 90 && age <= 120 && (gender == 1 || gender == 2))
    return 90;
  return 0;
}
