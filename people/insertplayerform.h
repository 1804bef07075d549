#pragma once

#include "controls/formfields.h"
#include "controls/listpictures.h"
#include "foundation/stringtable.h"
#include "people/playerdatabasemodel.h"
#include "storage/playerdatabasequery.h"

#include <QStringList>
#include <functional>
#include <vector>

class IClock;
class IMasterListUpdates;
class IUserInterface;
class TEntry;
class TEvent;
class TPlayer;
class TPlayerDatabase;
class TStage;
class TStageEntry;
class TTournament;

namespace str::insertplayer {
inline constexpr TStringEntry InsertPlayer{0, "Insert Player"};
inline constexpr TStringEntry InsertTeam{0, "Insert Team"};
inline constexpr TStringEntry SelectPartner{0, "Select partner for %1"};
inline constexpr TStringEntry Insert{0, "Insert"};
inline constexpr TStringEntry Next{0, "Next >"};
inline constexpr TStringEntry Back{0, "< Back"};
inline constexpr TStringEntry TwoDifferent{0, "You must select 2 different players"};
inline constexpr TStringEntry TooYoung{0, "%1 has agegroup %2 and is too young to play in %3."};
inline constexpr TStringEntry PlayingInDoubles{0,
                                               "%1 is already playing in [%2] and cannot enter %3 as well."};
inline constexpr TStringEntry PlayingInSingles{
    0, "%1 is already playing in [%2].\r\nAre you sure you want to enter %3 as well?"};
inline constexpr TStringEntry InDoublesEvent{0, "%1 is already listed in doubles-event %2"};
inline constexpr TStringEntry OnExcludeList{
    0, "%1 is on the exclude list of %2. Do you want to re-use this player to make a new team?"};
inline constexpr TStringEntry AlreadyListed{0, "%1 is already listed in event %2"};
inline constexpr TStringEntry SignIn{0, "Do you also want to sign-in "};
inline constexpr TStringEntry NotInDatabase{0, "%1 is no longer in the player database."};
inline constexpr TStringEntry RowGone{0, "This player is no longer in the player database."};
inline constexpr TStringEntry Concurrency{0, "Concurrency"};
inline constexpr TStringEntry KXADNotRegistered{0, "KXAD not registered"};
inline constexpr TStringEntry AgeCheck{0, "Age Eligibility check"};
inline constexpr TStringEntry SuspendedSeparate{0, "Suspended - See separate document"};
inline constexpr TStringEntry Suspended{0, "Suspended"};
inline constexpr TStringEntry MaxTournaments{0, "Max tournaments reached"};
inline constexpr TStringEntry SuspendedQOR{0, "Suspended - See QOR Suspension List"};
inline constexpr TStringEntry NotEndorsed{0, "Not endorsed"};
inline constexpr TStringEntry NoAccount{0, "No Malvori Account"};
inline constexpr TStringEntry CurrentYearPF{0, "Current Year PF"};
inline constexpr TStringEntry KXADFee{0, "KXAD Fee"};
inline constexpr TStringEntry HistoricFines{0, "Historic Fines"};
inline constexpr TStringEntry CurrentYearFines{0, "Current Year Fines"};
inline constexpr TStringEntry TotalAmountDue{0, "Total Amount Due"};
inline constexpr TStringEntry MinimumPayment{0, "Minimum Payment"};
inline constexpr TStringEntry MaxMainWC{0, "Max Main Draw WC reached (%1)"};
inline constexpr TStringEntry MaxQualWC{0, "Max Qualifying WC reached (%1)"};
inline constexpr TStringEntry MaxTotalWC{0, "Max total WC reached (%1)"};
}  // namespace str::insertplayer

// The pictures of the federation status levels 0 to 3 follow this one (180 to 183).
inline constexpr int32_t StatusLevelPicture = listpictures::StatusClear;

// What the insert dialog needs of the rest of the program.
struct TInsertPlayerServices {
  IMasterListUpdates* MasterList = nullptr;  // none: the federation data adds nothing
  // The roster shows the entry (and its place in a stage).
  std::function<void(TEntry*, TStageEntry*)> ShowPlayerInEntryList;
};

enum TInsertPage : int32_t { ipMasterList, ipPlayerList };
enum class TInsertResult { Open, Ok, Cancel };

// "Insert Player" (or "Insert Team"): puts a player, or a pair for a doubles event, into a
// stage of an event, taken from the player database (made or updated in the tournament) or
// from the tournament's players. A refused player keeps the dialog open, or closes it for a
// player already in the event; the last player chosen makes the entry and closes it with OK.
class TInsertPlayerForm {
 public:
  TInsertPlayerForm(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                    const IClock& clock, TInsertPlayerServices services = {});

  void Init(TEvent* event, int32_t entryList, TStage* stage);
  void SetCurrentPlayer(int32_t n);
  // Both lists filled, as the dialog becomes active.
  void Activated();

  QString Caption;
  TTextField Search;
  // A changed search text or page: the active list is refilled and its first row selected.
  void SearchChanged();
  int32_t Page = ipMasterList;
  void SetPage(int32_t page);
  TTextField NextButton, BackButton;
  int32_t GenderFilter = 0;  // 0 none, 1 men, 2 women
  bool QuadFilter = false;
  int32_t NumPlayers = 1;
  int32_t CurrentPlayer = 1;

  // ---- the master list (the player database)
  QStringList MasterColumns() const;
  int32_t MasterCount() const { return FMaster.Count(); }
  TPlayerDBListRow MasterRow(int32_t row);
  int32_t MasterSelected = -1;
  // ---- the tournament's players
  QStringList PlayerColumns() const;
  std::vector<TPlayer*> PlayerList;
  TPlayerDBListRow PlayerRow(int32_t row) const;
  int32_t PlayerSelected = -1;
  // Counts the refills of either list, so the view knows when to ask again.
  int32_t Generation = 0;

  // Insert (and a double-click): takes the selected row of the active page.
  void Insert();
  void Back();
  TInsertResult Result = TInsertResult::Open;
  TPlayer* Player1 = nullptr;
  TPlayer* Player2 = nullptr;
  QString MemberID1, MemberID2;
  TEntry* Entry = nullptr;

  // Whether the player may be entered; tells why not (and may close the dialog).
  bool CanEnterPlayer(TPlayer* player);
  // The federation status level (0 to 3) and the notes of a master-list row.
  void StatusLevel(const TPlayerDBRow& row, int32_t& level, QString& notes) const;
  // The tournament's player of the row's member ID, updated from the row, or a new one;
  // none (with a message) when the database no longer holds the row.
  TPlayer* PlayerFromDatabase(const TPlayerDBRow& row);

 private:
  void FillMasterList();
  void FillPlayerList();
  void FillActiveList();
  void TakeDatabaseRow();
  void TakeTournamentPlayer();
  void ChoseFirstOfTeam(TPlayer* player);
  void CreateEntry(TPlayer* player1, TPlayer* player2);
  void TakeOutOfEvent(TPlayer* player);
  void AskSignIn(TEntry* entry);

  TTournament& FTournament;
  TPlayerDatabase& FDatabase;
  IUserInterface& FUI;
  const IClock& FClock;
  TInsertPlayerServices FServices;
  TPlayerDatabaseQuery FMaster;
  TEvent* FEvent = nullptr;
  TStage* FStage = nullptr;
  int32_t FEntryList = 0;
  int64_t FRowID1 = 0;
  bool FActivated = false;
};
