#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class TMatchList;
class TPlayer;
class TTournament;

namespace str::playermail {
inline constexpr TStringEntry VarFirstName{0, "%firstname%"};
inline constexpr TStringEntry VarFullName{0, "%fullname%"};
inline constexpr TStringEntry VarTournament{0, "%tournament%"};
inline constexpr TStringEntry VarAvailability{0, "%availability%"};
inline constexpr TStringEntry VarMatches{0, "%matches%"};
inline constexpr TStringEntry VarEntered{0, "%entered%"};
inline constexpr TStringEntry VarExcluded{0, "%excluded%"};
inline constexpr TStringEntry NotAvailable{0, "Not available"};
inline constexpr TStringEntry None{0, "None"};
inline constexpr TStringEntry Date{0, "Date"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Matches{0, "Matches"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry Location{0, "Location"};
inline constexpr TStringEntry Round{0, "Round"};
inline constexpr TStringEntry DependingOnPrevious{0, "* = Depending on previous match."};
inline constexpr TStringEntry Entries{0, "Entries"};
inline constexpr TStringEntry Status{0, "Status"};
inline constexpr TStringEntry Partner{0, "Partner"};
}  // namespace str::playermail

// The member of the system archive that frames every player's mail.
inline constexpr const char* MailPageMember = "mail\\jx_mail.htm";

// What the match block of a player's mail lists.
struct TPlayerMailOptions {
  TDateTime ScheduledUntil = 0;  // matches planned on a later day are left out
  bool ShowCourt = false;        // a location column
  int32_t MatchSelection = 1;    // 1 all, 2 the first per event, 3 the first two per knock-out event
};

void InitPlayerMailOptions(TPlayerMailOptions& options, TDateTime until);

// Turns the page template into one player's mail: the tournament name, the header, body and
// footer put in place of their markers, then the variables filled in. Markers are looked for
// in the template's own lines only, so an inserted line that carries a marker stays as it is.
// Values the variables put into the page are HTML-escaped; the body is HTML as the user typed
// it. `plainText` gets the tournament name and the three name variables, unescaped.
// Any pointer may be null; `matches` receives the matches that "%matches%" lists.
void BuildPlayerMailBody(TTournament& tournament, QStringList& page, const QStringList* header,
                         const QStringList* body, TMatchList* matches, const TPlayerMailOptions& options,
                         TPlayer* player, QStringList* plainText, const QStringList* footer);

// The page template from the system archive; empty when the member is missing.
QStringList LoadMailPage();

// The variables as the composer offers them, in its order.
QStringList MailVariables();
