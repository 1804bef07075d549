#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "reports/engine/integersettings.h"

class IReportRunner;
class IUserInterface;
class TPlayer;
class TTournament;

namespace str::playercheck {
inline constexpr TStringEntry Caption{0, "Player Check"};
inline constexpr TStringEntry Address{0, "Address"};
inline constexpr TStringEntry Gender{0, "Gender"};
inline constexpr TStringEntry DOB{0, "Date of Birth"};
inline constexpr TStringEntry MemberID{0, "Member ID"};
inline constexpr TStringEntry Club{0, "Club"};
inline constexpr TStringEntry SinglesLevel{0, "Singles Level"};
inline constexpr TStringEntry DoublesLevel{0, "Doubles Level"};
inline constexpr TStringEntry SinglesRating{0, "Singles Rating"};
inline constexpr TStringEntry DoublesRating{0, "Doubles Rating"};
inline constexpr TStringEntry Events{0, "Events"};
inline constexpr TStringEntry Email{0, "Email"};
inline constexpr TStringEntry MaxEvents{0, "Max Events:"};
inline constexpr TStringEntry MaxSingles{0, "Max Singles:"};
inline constexpr TStringEntry MaxDoubles{0, "Max Doubles:"};
inline constexpr TStringEntry MaxMixed{0, "Max Mixed:"};

inline constexpr TStringEntry NoAddress{0, "does not have an address"};
inline constexpr TStringEntry NoPostalCode{0, "does not have a postal code"};
inline constexpr TStringEntry NoCity{0, "does not have a city"};
inline constexpr TStringEntry NoPhone{0, "does not have a phone number"};
inline constexpr TStringEntry NoGender{0, "did not fill in a gender"};
inline constexpr TStringEntry NoDOB{0, "did not fill in a date of birth"};
inline constexpr TStringEntry WrongDOB{0, "has a wrong date of birth : "};
inline constexpr TStringEntry NoMemberID{0, "does not have a member ID"};
inline constexpr TStringEntry InvalidMemberID{0, "has an invalid member ID"};
inline constexpr TStringEntry SameMemberID{0, "has the same member ID as %s"};
inline constexpr TStringEntry NoClub{0, "does not have a club"};
inline constexpr TStringEntry NoSinglesLevel{0, "does not have a singles level"};
inline constexpr TStringEntry NoSinglesRating{0, "does not have a singles rating"};
inline constexpr TStringEntry NoDoublesRating{0, "does not have a doubles rating"};
inline constexpr TStringEntry NoDoublesLevel{0, "does not have a doubles level"};
inline constexpr TStringEntry NoMixedLevel{0, "does not have a mixed level"};
inline constexpr TStringEntry NoEvents{0, "did not enter any event"};
inline constexpr TStringEntry TooManyEvents{0, "has entered more events(%d) than allowed(%d)"};
inline constexpr TStringEntry TooManySingles{0, "has entered more singles events(%d) than allowed(%d)"};
inline constexpr TStringEntry TooManyDoubles{0, "has entered more doubles events(%d) than allowed(%d)"};
inline constexpr TStringEntry TooManyMixed{0, "has entered more mixed events(%d) than allowed(%d)"};
inline constexpr TStringEntry TooYoung{0, " is too young for %s"};
inline constexpr TStringEntry TooOld{0, " is too old for %s"};
inline constexpr TStringEntry LevelTooHigh{0, "level is higher than allowed for event %s"};
inline constexpr TStringEntry SameGenderPartner{0, "plays %s with a partner of the same gender"};
inline constexpr TStringEntry NoPartner{0, "has no partner for event %s"};
inline constexpr TStringEntry LadiesEvent{0, "is entered in a ladies event: %s"};
inline constexpr TStringEntry MensEvent{0, "is entered in a mens event: %s"};
inline constexpr TStringEntry NoEmail{0, "does not have an email address"};
inline constexpr TStringEntry InvalidEmail{0, "has an invalid email address"};
}  // namespace str::playercheck

// "Player Check": nine groups of checks and four entry limits, kept per tournament; OK checks
// every player into the tournament's player-check list, prints it and then keeps the choices.
class TPlayerCheckForm {
 public:
  static constexpr int HelpContext = 6050;
  static constexpr int32_t DefaultChecks = 511;
  static constexpr int32_t DefaultLimit = 3;
  // The bit of each check in "playercheck".
  enum TCheck : int32_t {
    pcAddress = 1,
    pcGender = 2,
    pcDOB = 4,
    pcMemberID = 8,
    pcClub = 16,
    pcSinglesLevel = 32,
    pcDoublesLevel = 64,
    pcEvents = 128,
    pcEmail = 256,
  };

  TPlayerCheckForm(TTournament& tournament, TIntegerSettings settings, IReportRunner& runner,
                   IUserInterface& ui);

  TCheckField chkAddress, chkGender, chkDOB, chkMemberID, chkClub, chkSL, chkDL, chkEvent, chkEmail;
  TSpinField udMaxEvents{0, 20, DefaultLimit};
  TSpinField udMaxSingles{0, 20, DefaultLimit};
  TSpinField udMaxDoubles{0, 20, DefaultLimit};
  TSpinField udMaxMixed{0, 20, DefaultLimit};

  // FormCreate: the boxes and limits from the settings; organization 17 checks ratings.
  void Load();
  // The sum of the ticked boxes' bits.
  int32_t Checks() const;
  // Fills the tournament's player-check list with one finding per failed check.
  void DoCheck();
  // OK: checks, previews the findings, then keeps the choices.
  void Ok();

 private:
  void CheckPlayer(TPlayer* player, const std::vector<TPlayer*>& sameMemberID);
  void AddFinding(TPlayer* player, const QString& comment);

  TTournament& FTournament;
  TIntegerSettings FSettings;
  IReportRunner& FRunner;
  IUserInterface& FUI;
};
