#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class IUserInterface;
class TFormProgress;
class TTournament;

namespace str::badmintondenmark {
inline constexpr TStringEntry Confirm{
    0,
    "The tournament in \"%1\" will now be imported into your tournament.\r\nAre you sure you want to "
    "continue?"};
inline constexpr TStringEntry CannotRead{0, "The file \"%1\" cannot be read: %2"};
inline constexpr TStringEntry Filter{0, "XML files (*.xml)|*.xml"};
}  // namespace str::badmintondenmark

// A Danish federation tournament file read whole, before anything of the tournament changes.
struct TDanishPlayer {
  QString MemberID, LastName, FirstName, Gender, ClubID, Email, Level;
  TDateTime DOB = 0;  // 0: none or not a date
  int32_t Partner = 0;
};
struct TDanishEvent {
  int32_t Gender = 1;     // 1 men, 2 women, 3 mixed, 6 any gender
  int32_t EventType = 1;  // 2 doubles
  QString Name;
  bool HasPlayers = false;
  std::vector<TDanishPlayer> Players;
};
struct TDanishClass {
  int32_t MinAge = 0, MaxAge = 0;
  QString Level;
  std::vector<TDanishEvent> Events;
};
struct TDanishTournament {
  QString Name, Number;
  TDateTime From = 0, To = 0;
  bool HasClub = false;
  QString Organizer, OrganizerPhone, OrganizerMail;
  bool HasVenue = false;
  QString VenueName, VenueAddress, VenuePostCode, VenueCity, VenueCountry;
  bool HasClubs = false;
  std::vector<std::pair<QString, QString>> Clubs;  // club code, name
  std::vector<TDanishClass> Classes;
};

// "dd-mm-yyyy"; 0 when the text is no such date.
TDateTime DanishDate(const QString& text);

// Reads the file. False with an empty problem when it is no tournament of the federation
// (no `tournamentresults` or `tournament`), with the reason when it cannot be read (too large,
// not well-formed, a document type declaration, nested too deep).
bool ReadBadmintonDenmark(const QString& fileName, TDanishTournament& tournament, QString& problem);

// Adds a day for every date from first to last that the tournament lacks, each saved at once,
// then sorts the days; nothing when either date is 0.
void AddTournamentDaysInRange(TTournament& tournament, TDateTime first, TDateTime last);

// Writes what was read: the settings through `setSetting`, the days, clubs, events, players,
// levels and entries; existing players, events and clubs are never changed.
// With a progress window: its three tasks are completed in turn, the bar follows the clubs
// and the players.
void ApplyBadmintonDenmark(TTournament& tournament, const TDanishTournament& read,
                           const std::function<void(const QString&, const QString&)>& setSetting,
                           TFormProgress* progress = nullptr);

// The command's routine: reads the file, asks, then applies. True when it was imported.
bool ImportBadmintonDenmark(const QString& fileName, TTournament& tournament, IUserInterface& ui,
                            const std::function<void(const QString&, const QString&)>& setSetting);
