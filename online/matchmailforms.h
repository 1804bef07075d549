#pragma once

#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "model/people/playerlist.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class IMessageSettings;
class IUserInterface;
class TTournament;

namespace str::matchmail {
inline constexpr TStringEntry AllMatchesCaption{0, "E-mail All Matches"};
inline constexpr TStringEntry FirstMatchCaption{0, "First Match E-mail"};
inline constexpr TStringEntry AllMatchesHint{0, "-Here comes a list of all the matches"};
inline constexpr TStringEntry FirstMatchHint{0, "-Here comes the event and first matches of the player"};
inline constexpr TStringEntry ShowCourt{0, "Show %s"};
inline constexpr TStringEntry ShowNextMatch{0, "Show next match"};
inline constexpr TStringEntry SkipNoMatches{0, "Skip players without matches"};
inline constexpr TStringEntry ScheduledMatchesOf{0, "Scheduled matches of"};
inline constexpr TStringEntry FirstMatchesOf{0, "First matches of"};
inline constexpr TStringEntry Event{0, "Event"};
inline constexpr TStringEntry Time{0, "Time"};
inline constexpr TStringEntry Location{0, "Location"};
inline constexpr TStringEntry Court{0, "Court"};
inline constexpr TStringEntry DependingOnPrevious{0, "* = Depending on previous match."};
inline constexpr TStringEntry EnteredEvent{0, "You have entered event %s"};
inline constexpr TStringEntry YourStatus{0, "Your status is: %s"};
inline constexpr TStringEntry ScheduledOn{0, "Your match is scheduled on %s at %s"};
inline constexpr TStringEntry IfWon{0, "*(IF WON)"};
inline constexpr TStringEntry MessagesCreated{0, "%d message(s) created."};
}  // namespace str::matchmail

// What both match e-mails share: subject, header, footer and the show-court choice.
struct TMatchMailServices {
  TTournament* Tournament = nullptr;
  IMessageSettings* Settings = nullptr;
  IUserInterface* UI = nullptr;
  std::function<TDateTime()> Now;
  std::function<QStringList()> PageTemplate;  // null: the archive's page
};

// "E-mail All Matches": each chosen player's scheduled matches up to a day, without widgets.
class TMailAllMatchesForm {
 public:
  explicit TMailAllMatchesForm(TMatchMailServices services);
  void SetPlayerList(const TPlayerList& players);

  QString Subject;
  QString Header, Footer;
  QStringList DayItems() const;
  int32_t DayIndex = 0;
  bool SkipNoMatches = true;
  bool ShowCourt = false;
  QString ShowCourtCaption() const;

  // "Send": stores the settings, creates the messages and tells their number.
  int32_t Send();

 private:
  TMatchMailServices F;
  TPlayerList FPlayerList;
};

// "First Match E-mail": each player's entered events with status and first match, from the
// first-match records the players hold.
class TEersteTijdenMailForm {
 public:
  explicit TEersteTijdenMailForm(TMatchMailServices services);

  QString Subject;
  QString Header, Footer;
  bool ShowCourt = false;
  bool NextMatch = false;
  QString ShowCourtCaption() const;

  int32_t Send();

 private:
  TMatchMailServices F;
};
