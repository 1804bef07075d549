#pragma once

#include "federation/validationexchange.h"
#include "foundation/formprogress.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class IReportRunner;
class IUserInterface;
class TClub;
class TEvent;
class TPlayer;
class TTournament;
class TXJXSync;
class TXMLNode;

namespace str::playervalidation2 {
inline constexpr TStringEntry Caption{0, "Player Validation"};
inline constexpr TStringEntry NoLoginNeeded{
    0, "Please click next to continue. At this moment no username/password is required."};
inline constexpr TStringEntry RunningCaption{0, "Running validation"};
inline constexpr TStringEntry PrepareData{0, "Prepare data"};
inline constexpr TStringEntry RunningValidation{0, "Running validation"};
inline constexpr TStringEntry RunningClubValidation{0, "Running club validation"};
inline constexpr TStringEntry SaveData{0, "Save data"};
inline constexpr TStringEntry CompletedWithoutErrors{0, "The validation is completed without errors."};
inline constexpr TStringEntry PlayersValidated{0, "Players validated"};
inline constexpr TStringEntry EntriesValidated{0, "Entries validated"};
inline constexpr TStringEntry ClubsValidated{0, "Clubs validated"};
inline constexpr TStringEntry ClubNotFound{0, "Club not found in database"};
inline constexpr TStringEntry NotFound{0, "Player not found in database"};
inline constexpr TStringEntry NoPartner{0, "Has no partner"};
inline constexpr TStringEntry InLadiesEvent{0, "Is entered in a ladies event"};
inline constexpr TStringEntry InMensEvent{0, "Is entered in a mens event"};
inline constexpr TStringEntry IncorrectLevel{0, "Has incorrect level"};
inline constexpr TStringEntry IncorrectAge{0, "Has incorrect age"};
inline constexpr TStringEntry TwoMen{0, "2 men in mixed event"};
inline constexpr TStringEntry TwoWomen{0, "2 women in mixed event"};
inline constexpr TStringEntry NoActiveMembership{0, "No active membership"};
inline constexpr TStringEntry Suspended{0, "Suspended"};
inline constexpr TStringEntry MedicalCertificate{0, "Medical certificate not valid"};
inline constexpr TStringEntry MaxTournaments{0, "Max tournaments"};
inline constexpr TStringEntry OtherTournament{0, "Accepted in other tournament(%s)"};
inline constexpr TStringEntry SafeSport{0, "Safesport certificate not valid"};
}  // namespace str::playervalidation2

// The text of a problem code of a validation line (1 to 8, 101 to 106); the player's
// other tournament fills code 105.
QString PlayerProblemText(int32_t code, const QString& concurrency = QString());

// "M", "F" or nothing, as the validation lists show a gender.
QString PlayerGenderLetter(int32_t gender);

// How a validation exchange reaches the platform and where its diagnostic copies go. The
// defaults: the request sent off the main thread, copies into the private folder.
struct TValidationServices {
  std::function<int32_t(TXJXSync&)> Synchronize;
  // Called with the request before it is sent (password blanked by the callee) and with the
  // reply; a copy that cannot be written is skipped.
  std::function<void(const TXJXSync&, const QString& fileName)> SaveCopy;
};
TValidationServices DefaultValidationServices();
// The folder of the diagnostic copies: private to the user, made when missing.
QString ValidationCopyFolder();
// Writes the document into the folder with the password item emptied; false when it could
// not be written (or the name is no plain file name).
bool SaveValidationCopy(const TXJXSync& document, const QString& fileName);

// The batch player and club validation without its window: sends the players that have a
// member number or a date of birth (and the clubs with a club number), applies every reply
// in one bulk save and lists what is wrong.
class TPlayerValidation2Form {
 public:
  struct TPlayerLine {
    TPlayer* Player = nullptr;
    TEvent* Event = nullptr;
    int32_t Code = 0;
    QString MemberID, Name, Gender, DateOfBirth, EventName, Remark;
  };
  struct TClubLine {
    TClub* Club = nullptr;
    QString ClubID, Name, Remark;
  };

  TPlayerValidation2Form(TTournament& tournament, IUserInterface& ui, TValidationServices services);
  ~TPlayerValidation2Form();

  void SetPlayerList(std::vector<TPlayer*> players) { FPlayerList = std::move(players); }
  void SetClubList(std::vector<TClub*> clubs) { FClubList = std::move(clubs); }
  bool HasClubList() const { return !FClubList.empty(); }

  // The login page is shown and the run waits for Next only when the organization asks for it.
  bool LoginRequired() const { return FLoginRequired; }

  // The whole run. False when the exchange failed: the error is shown and the dialog closes.
  bool StartValidation();

  // Gives the player check list to the report and previews it.
  void Print(IReportRunner& runner);

  QString UserName, Password;
  bool SaveFiles = false;       // the hidden check box
  bool SaveValidation = false;  // the configuration switch
  QString UniCode;              // the per-tournament setting of the platform code
  QString TournamentNumber;     // the per-tournament setting TournamentNr
  TValidationRules Rules;

  // What the window shows after a run.
  std::vector<TPlayerLine> PlayerLines;
  std::vector<TClubLine> ClubLines;
  QString PlayersCount, EntriesCount, ClubsCount;
  bool CanPrint = false;
  bool ShowClubsTab = false;  // only clubs have problems
  int32_t Exchanges = 0;      // requests sent (for tests and the log)

  // The progress of the current run (none between runs); the window shows it.
  TFormProgress* Progress() const { return FProgress.get(); }

 private:
  struct TRunPlayer {
    TPlayer* Player = nullptr;
    TXMLNode* Node = nullptr;
    int32_t Result = 0;
  };
  struct TRunClub {
    TClub* Club = nullptr;
    TXMLNode* Node = nullptr;
    int32_t Result = 0;
  };

  bool ValidatePlayers();
  bool ValidateClubs();
  bool Exchange(TXJXSync& sync, const QString& requestCopy, const QString& replyCopy);
  void ApplyValidation();
  void ShowPlayerProblems();
  void ShowClubProblems();
  void AddPlayerProblem(TPlayer* player, TEvent* event, int32_t code);
  TValidationRequest Request() const;

  TTournament& FTournament;
  IUserInterface& FUI;
  TValidationServices FServices;
  bool FLoginRequired = false;
  std::vector<TPlayer*> FPlayerList;
  std::vector<TClub*> FClubList;
  std::vector<TRunPlayer> FRunPlayers;
  std::vector<TRunClub> FRunClubs;
  std::unique_ptr<TXJXSync> FPlayerSync, FClubSync;
  std::unique_ptr<TFormProgress> FProgress;
};
