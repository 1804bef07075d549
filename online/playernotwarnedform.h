#pragma once

#include "foundation/stringtable.h"
#include "model/vocabulary/vocabulary.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class IUserInterface;
class TMatch;
class TMatchWarning;
class TPlayer;
class TTournament;

namespace str::notwarned {
inline constexpr TStringEntry Caption{0, "Not Warned"};
inline constexpr TStringEntry Search{0, "Search"};
inline constexpr TStringEntry ShowSent{0, "Show sent messages"};
inline constexpr TStringEntry NotScheduled{0, "Not Scheduled"};
inline constexpr TStringEntry SetConfirmations{0, "Are you sure you want to set %d confirmations?"};
inline constexpr TStringEntry CreateMessages{0, "Are you sure you want to create %d messages?"};
}  // namespace str::notwarned

// Composes a message to a player about a match: created at once (`direct`) or in the mail
// dialog. True when a message was created. The main window implements it.
class IMatchMessageComposer {
 public:
  virtual ~IMatchMessageComposer() = default;
  virtual bool SendMatchMessage(TPlayer* player, TMatch* match, bool direct, TEmailType emailType,
                                TMessageType messageType) = 0;
};

// The list "Not Warned" without widgets: players not yet told the current time of one of
// their unfinished matches, and what the desk does about it.
class TPlayerNotWarnedForm {
 public:
  struct TServices {
    TTournament* Tournament = nullptr;
    IUserInterface* UI = nullptr;
    QString CountryCode;
    IMatchMessageComposer* Composer = nullptr;
  };
  enum TIcon : int32_t { iconNone, iconEmail, iconSMS, iconTimeChanged, iconCancelled, iconWarned };
  struct TRow {
    TMatchWarning* Warning = nullptr;
    TIcon Icon = iconNone;
    QString Player, Event, Time, PreviousTime, Mobile, Home, Office;
  };

  explicit TPlayerNotWarnedForm(TServices services);

  QString SearchText;
  bool ShowSentMessages = true;
  std::vector<TRow> Rows;

  // The window became active: warnings brought up to date in one bulk change, then FillList.
  void Activate();
  void FillList();
  static TIcon IconOf(const TMatchWarning* warning);
  void UpdateMatchIcons(const TMatch* match);

  // The commands on the selected rows (indexes into Rows).
  void SetWarned(const std::vector<int32_t>& rows);
  void Email(const std::vector<int32_t>& rows);
  void SMS(const std::vector<int32_t>& rows);
  // The row's match: its properties (then the icons of its rows), its place in the draw or
  // in the match lists (the window closes after these two).
  void MatchProperties(int32_t row);
  void ShowDraw(int32_t row);
  void ShowMatch(int32_t row);

 private:
  static TRow MakeRow(TMatchWarning* warning);
  void Compose(const std::vector<int32_t>& rows, bool sms);

  TServices F;
};
