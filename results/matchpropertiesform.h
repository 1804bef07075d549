#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "results/matchdialogservices.h"
#include "results/scoreeditmodel.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class IClock;
class IMessageList;
class IUserInterface;
class TCodeViolation;
class TEntry;
class TMatch;
class TPlayer;
class TTournament;
class TTournamentMessage;

namespace str::matchdialog {
inline constexpr TStringEntry Caption{0, "Match Information"};
inline constexpr TStringEntry ClickYesToSave{0, "Click yes to save.\r\nClick no to edit."};
inline constexpr TStringEntry PlayersNotKnown{0, "The players of this match are not known yet: it cannot have a winner."};
inline constexpr TStringEntry LiveClearCourtFailed{0, "Livescore clear court Failed"};
inline constexpr TStringEntry DefaultFormat{0, "Default"};
inline constexpr TStringEntry Scheduled{0, "Scheduled %s"};
inline constexpr TStringEntry Previously{0, "(Previously %s)"};
inline constexpr TStringEntry Umpire{0, "Umpire"};
inline constexpr TStringEntry ServiceJudge{0, "Service Judge"};
inline constexpr TStringEntry AssistantUmpire{0, "Assistant-Umpire"};
inline constexpr TStringEntry Referee{0, "Referee"};
inline constexpr TStringEntry Marker{0, "Marker"};
inline constexpr TStringEntry Add{0, "Add"};
inline constexpr TStringEntry AddCodeV{0, "Add Code V."};
inline constexpr TStringEntry TechnicalIssue{0, "Technical issue"};
inline constexpr TStringEntry ChairUmpireMistake{0, "Chair Umpire Scoring Mistake"};
inline constexpr TStringEntry PartnerWanted{0, "<Partner Wanted>"};
// The player pages.
inline constexpr TStringEntry SmsSentFor{0, "SMS sent for"};
inline constexpr TStringEntry EmailSentFor{0, "E-mail sent for"};
inline constexpr TStringEntry WarnedFor{0, "Warned for"};
inline constexpr TStringEntry EmailAgain{
    0, "You have already sent an email to %s for %s.\r\n\r\nAre you sure you want to send another email?"};
inline constexpr TStringEntry NoPlayers{0, "No players are available to select"};
inline constexpr TStringEntry DeleteViolation{0, "Are you sure you want to delete this code violation?"};
inline constexpr TStringEntry Email{0, "E-mail"};
inline constexpr TStringEntry Sms{0, "SMS"};
}  // namespace str::matchdialog

// The pages of the match dialog, in their order.
enum TMatchPage : int32_t {
  mpScore,
  mpCheckIn,
  mpWarned,
  mpPayments,
  mpNote,
  mpCodeViolations,
  mpMessages,
  mpResultOverride,
  mpCount
};

// Pictures the dialog shows; the window maps them onto its image lists.
enum class TMatchPicture {
  None,
  CourtFree,
  CourtBusy,
  Sms,
  Email,
  Warned,
  NewSms,
  NewEmail,
  SentSms,
  SentEmail,
  WaitingConfirmation,
  SentPerSms,
  Confirmed,
  CodeViolation
};
// The icons of the six highlight colours follow the pictures: HighlightIconBase + colour.
inline constexpr int32_t HighlightIconBase = 20;

// The statuses the status list offers for the edition, organization and sport, each entry's
// text and code, the empty entry (0) first.
std::vector<TChoiceItem> ScoreStatusChoices(int32_t edition, int32_t organization, int32_t sport);

// One player of the dialog (rows 1-4: two of the side shown first, two of the other) and the
// controls of its row on the check-in, warned and payment pages.
struct TMatchPlayerRow {
  TPlayer* Player = nullptr;
  TCheckField Present;       // "Check in"
  TCheckField FirstCheckIn;  // "First check-in"
  TCheckField Warned;
  std::array<TTextField, 3> Phone;  // home, office, mobile
  std::array<TFormField, 3> Dial;
  TTextField WarnText;
  bool WarnRed = false;
  TMatchPicture WarnPicture = TMatchPicture::None;
  TFormField Email, Sms;
  TTextField Name, Fee, Due;
  bool DueRed = false;  // red and bold: something is due
  TMoneyField Discount{TAmountPolicy::Lenient};
  TFormField Receipt, Pay;
};

struct TCodeViolationRow {
  QString Player, Step, Code;
  TCodeViolation* Violation = nullptr;
};

struct TMessageRow {
  TMatchPicture Picture = TMatchPicture::None;
  QString Type, Player, Created;
  TTournamentMessage* Message = nullptr;
};

// What OK and Apply did.
enum class TMatchApplyOutcome { Applied, Refused, KeptOpen };

// Everything the match dialog decides, without widgets: the controls by sport, edition and
// organization, loading a match into them, the winner suggestion and keys, the result check
// before storing, applying, and the player pages (contacts, payments, code violations,
// messages). The window binds its widgets to the public fields.
//
// Side order: a match shown with its second side first (ReverseHomeAway) has players 3, 4,
// 1, 2 in the dialog's rows 1-4, its scores swapped side for side (tie-breaks stay) and
// "Team 1" meaning winner 2.
class TMatchPropertiesForm {
 public:
  // Builds the controls (FormCreate). `autoCompleteScore` is the tournament's setting
  // "AutoCompleteScore", read by the opener.
  TMatchPropertiesForm(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                       TMatchDialogServices services = {}, bool autoCompleteScore = true);
  TMatchPropertiesForm(const TMatchPropertiesForm&) = delete;
  TMatchPropertiesForm& operator=(const TMatchPropertiesForm&) = delete;

  // ---- loading and storing
  void SetMatch(TMatch* match);
  // OK and Apply: the result check, its questions, then Apply when allowed.
  TMatchApplyOutcome Ok();
  // Stores the dialog into the match and processes the winner.
  void Apply();

  // ---- handlers
  void ScoreStatusChanged();
  void ScoringFormatChanged();
  void WinnerClicked(int32_t choice);  // the radios: 0 Unknown, 1 Team 1, 2 Team 2, 3 Tie
  void ScoreChanged() { SuggestWinner(); }
  void ScoreExited() { SuggestWinner(); }
  void NoteChanged() { MatchMemoChanged = true; }
  // F4 to F7 (4..7); true when the key changed the winner. The window then focuses the box.
  bool FunctionKey(int32_t key);
  void SuggestWinner();
  int32_t SelectedScoreStatus() const;

  // ---- player pages
  void Dial(int32_t row, int32_t number);  // number 0 home, 1 office, 2 mobile
  void EmailPlayer(int32_t row);
  void SmsPlayer(int32_t row);
  void EmailAll();
  void DiscountChanged(int32_t row);
  void PayPlayer(int32_t row);
  void PrintReceipt(int32_t row);
  void AddCodeViolation();
  void AddEntryOffence();
  void EditCodeViolation();
  void DeleteCodeViolation();
  // The message of the Messages page's row; the message dialog steps through MessageList.
  void OpenMessage(int32_t index);
  // The Messages page's list as the dialog binds it; none: the message dialog cannot step.
  IMessageList* MessageList = nullptr;
  void PrintScoreSheet();
  void ShowWarnings();
  void LoadCodeViolations();
  void LoadMessages();

  // ---- state
  TMatch* Match() const { return FMatch; }
  TPlayer* Player(int32_t row) const { return Rows[size_t(row - 1)].Player; }
  TEntry* Entry1 = nullptr;
  TEntry* Entry2 = nullptr;
  int32_t StartWinner = 0;
  bool MatchMemoChanged = false;
  bool Reversed() const;
  // The match's player (1..4) of a dialog row.
  int32_t MatchPlayerOfRow(int32_t row) const;

  // ---- controls
  std::array<bool, mpCount> PageVisible{};
  int32_t ActivePage = mpScore;
  bool ScorePageEnabled = true;
  bool FederationLayout = false;  // umpire row lower, dialog 497 pixels high
  int32_t ScoreBoxHeight = 65;
  TScoreEditModel ScoreBox;
  TChoiceField Court;
  TTextField CourtCaption, DrawLabel, RoundLabel, TimeLabel, MatchNrLabel;
  // The winner radios: Unknown, Team 1, Team 2, Tie.
  int32_t WinnerChoice = 0;
  bool WinnerRadiosEnabled = true;
  bool TieVisible = true;
  QString Team1Caption, Team2Caption;
  TChoiceField ScoreStatus;
  TCheckField ForwardLoser;
  TSpinField Duration{0, 1000};
  TSpinField Shuttles{0, 1000};
  TChoiceField Umpire, ServiceJudge, ScoringFormat;
  std::array<TMatchPlayerRow, 4> Rows;
  TTextField PlayTimeLabel, PrevPlayTimeLabel;
  TTextField Note, NoteTimeStamp;
  TChoiceField Highlight, ResultOverride;
  TFormField ScoreSheetButton, MailAll, AddViolationButton, AddEntryOffenceButton, EditViolationButton,
      DeleteViolationButton;
  std::vector<TCodeViolationRow> CodeViolationRows;
  int32_t SelectedCodeViolation = -1;
  std::vector<TMessageRow> MessageRows;
  int32_t SelectedMessage = -1;

 private:
  // Side 1 for 2 and 2 for 1: the winner as the dialog shows it when home and away are reversed.
  static int32_t SwapSides(int32_t winner);

  void BuildStatusList();
  void LoadScoringFormats();
  void LoadSide(int32_t firstRow, TEntry* entry, bool sideOne);
  void LoadPlayerRow(int32_t row, bool present);
  void LoadCourts();
  void LoadOfficials();
  void SetWinnerChoice(int32_t choice);
  void ShowDue(TMatchPlayerRow& row, Currency amount);
  // The discount typed in the row, read leniently.
  Currency TypedDiscount(const TMatchPlayerRow& row) const;
  bool ConfirmRepeatedEmail(TPlayer* player);
  void AddViolation(bool entryOffence);
  bool EditViolation(TCodeViolation* violation);
  void ReloadAndSelect(const TCodeViolation* violation);
  void ApplyPresence();
  void ClearLiveCourt();

  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
  TMatchDialogServices FServices;
  TMatch* FMatch = nullptr;
  std::array<bool, 4> FPresentAtLoad{};
  bool FEndStamped = false;  // Apply stamps the first winner once, however often it runs
};
