#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "people/playerdatabaseform.h"
#include "people/playerdatabasemodel.h"
#include "storage/playerdatabasequery.h"

#include <QStringList>
#include <functional>

class IClock;
class IUserInterface;
class TPlayerDatabase;
class TTournament;

namespace str::emailplayerdb {
inline constexpr TStringEntry Caption{0, "Email Player Database"};
inline constexpr TStringEntry Count{0, "%1 players selected"};
inline constexpr TStringEntry Notice{
    0,
    "Attention: You cannot send player DB emails through the tournament website due "
    "to the increased amount of spam being sent.\r\nYou can only send these emails "
    "through a SMTP-mailserver."};
inline constexpr TStringEntry EnterSubject{0, "Please enter a subject."};
inline constexpr TStringEntry BlankEmail{0, "You cannot send a blank email."};
inline constexpr TStringEntry Created{0, "%1 message(s) created."};
}  // namespace str::emailplayerdb

// "Email Player Database": one e-mail to the players of the player database that have an
// address, chosen by gender, date of birth, club and whether they are in the tournament. It
// sends nothing: one tournament message per valid address waits on the messages page.
class TEmailPlayerDatabaseForm {
 public:
  // The complete HTML of the mail: the program's mail page around the body's lines.
  using TFillMailPage = std::function<QString(const QStringList& bodyLines)>;
  TEmailPlayerDatabaseForm(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                           const IClock& clock, TFillMailPage fillMailPage);

  // ---- the selection page
  TPlayerDBCommonFilters Filters;
  TTextField Club;
  TTextField CountLabel;
  void Refresh();
  // Counts the rebuilds, so a view knows when to ask again.
  int32_t Generation = 0;
  QStringList Columns() const;
  int32_t Count() const { return FQuery.Count(); }
  TPlayerDBListRow Row(int32_t row);

  // ---- the mail page
  TTextField Subject, Body;

  // ---- pages
  int32_t Page = 0;  // 0 selection, 1 mail
  TTextField NextButton, BackButton;
  // The notice about bulk mail, once per opening.
  void Activated();
  void Next();
  void Back();
  bool Finished = false;
  // One message per listed row with a valid address; the number made.
  int32_t CreateMessages();

 private:
  void ShowPage();

  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
  TFillMailPage FFillMailPage;
  TPlayerDatabaseQuery FQuery;
  bool FNoticeShown = false;
};
