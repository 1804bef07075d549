#pragma once

#include "controls/availabilitygrid.h"
#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "people/paymentform.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

class IClock;
class ICodeViolationDialog;
class IEntryOffenceDialog;
class IMessageDialog;
class IPaymentDialog;
class IReceiptReport;
class IUserInterface;
class TClub;
class TCodeViolation;
class TEntry;
class TEntryFormItem;
class TEvent;
class TPlayer;
class TPlayerEntryFormItem;
class TRankingEntry;
class TTournament;
class TTournamentMessage;

namespace str::playerdialog {
inline constexpr TStringEntry Properties{0, "Properties"};
inline constexpr TStringEntry NewPlayerCaption{0, "Player Properties"};
inline constexpr TStringEntry EnterKXAD{0, "Please enter an KXAD."};
inline constexpr TStringEntry ValidDateOfBirth{0, "Please enter a valid date of birth."};
inline constexpr TStringEntry DateForms{0, "Type the date as %1 or %2."};
inline constexpr TStringEntry InvalidEmail{0, "%s is not a valid email address."};
inline constexpr TStringEntry EnterName{0, "Please enter a name."};
inline constexpr TStringEntry EnterFirstName{0, "Please enter a firstname."};
inline constexpr TStringEntry EnterGender{0, "Please enter a gender."};
inline constexpr TStringEntry SameMemberID{0, "The following players have the same member-ID:"};
inline constexpr TStringEntry Male{0, "Male"};
inline constexpr TStringEntry Female{0, "Female"};
inline constexpr TStringEntry Manual{0, "Manual"};
inline constexpr TStringEntry Internet{0, "Internet"};
inline constexpr TStringEntry PartnerWanted{0, "<Partner Wanted>"};
inline constexpr TStringEntry ManInWomensEvent{
    0, "You are entering a man in a womens event.\r\nAre you sure you want to continue?"};
inline constexpr TStringEntry WomanInMensEvent{
    0, "You are entering a woman in a mens event.\r\nAre you sure you want to continue?"};
inline constexpr TStringEntry LevelTooHigh{
    0, "This players level(%s) is too high for this event(%s).\r\nAre you sure you want to continue?"};
inline constexpr TStringEntry RemoveFromEvent{0, "Are you sure you want to remove %s from the event %s?"};
inline constexpr TStringEntry DeleteViolation{0, "Are you sure you want to delete this code violation?"};
inline constexpr TStringEntry AddCodeV{0, "Add Code V."};
inline constexpr TStringEntry Withdrawal{0, "Withdrawal"};
inline constexpr TStringEntry Offences{0, "Offences"};
inline constexpr TStringEntry Yes{0, "Yes"};
inline constexpr TStringEntry No{0, "No"};
inline constexpr TStringEntry Email{0, "E-mail"};
inline constexpr TStringEntry Sms{0, "SMS"};
}  // namespace str::playerdialog

// The pages of the player dialog, in their order.
enum TPlayerPage : int32_t {
  plpGeneral,
  plpAddress,
  plpSport,
  plpEvents,
  plpAvailability,
  plpFee,
  plpNote,
  plpMessages,
  plpCodeViolations,
  plpCount
};

// The players list the dialog was opened from: Previous and Next move its selection one row
// and load the player of the new row.
class IPlayerStepper {
 public:
  virtual ~IPlayerStepper() = default;
  // The player of the row above (-1) or below (+1) after moving the selection there; none
  // without a selected row or at the end of the list (the selection then stays).
  virtual TPlayer* StepPlayer(int32_t delta) = 0;
};

// The on-site medical certificate of the juniors' circuit.
class IMedicalCertificate {
 public:
  virtual ~IMedicalCertificate() = default;
  virtual void PrintMedical(TPlayer* player) = 0;
};

// What the player dialog opens but others own. A service left empty leaves its buttons
// disabled and its step out.
struct TPlayerDialogServices {
  IPaymentDialog* Payments = nullptr;
  ICodeViolationDialog* CodeViolations = nullptr;
  IEntryOffenceDialog* EntryOffences = nullptr;
  IMessageDialog* Messages = nullptr;
  IReceiptReport* Receipts = nullptr;
  IMedicalCertificate* Medical = nullptr;
  IPlayerStepper* Stepper = nullptr;
  // The extra item and ranking entry dialogs: true for OK.
  std::function<bool(TPlayerEntryFormItem*)> EditEntryFormItem;
  std::function<bool(TRankingEntry*)> EditRankingEntry;
  // The clubs dialog as a picker: true for OK, with the club it points to.
  std::function<bool(TClub*& club)> ChooseClub;
  // The edition's entry dialog for an entry the events page made (federation editions).
  std::function<void(TEntry*)> EntryProperties;
  // Hears of each entry a partner change deletes (the roster drops its row).
  std::function<void(TEntry*)> EntryDeleting;
  // The bank account check (IBAN).
  std::function<bool(const QString&)> IsValidIBAN;
  // The tournament's setting "PlayerAvailabilityView" (minutes a grid row: 15, 30 or 60).
  std::function<int32_t()> AvailabilityView;
  std::function<void(int32_t)> SetAvailabilityView;
};

// A row of a list with its captions, picture and object.
template <class T>
struct TPlayerPageRow {
  QStringList Captions;
  int32_t Picture = -1;
  T* Object = nullptr;
};

// "Player Properties": one player on nine pages. The set-up follows the edition, the
// organization, its profile and the sport; SetPlayer loads the player; ApplyPlayer checks in
// a fixed order and writes the fields. The Events page, the payments, rankings, answers and
// violations are written at once by their own buttons and sub-dialogs; the availability is
// written by ApplyPlayer. Widget-free: the dialog binds its widgets to the fields.
class TPlayerPropertiesForm {
 public:
  TPlayerPropertiesForm(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                        TPlayerDialogServices services = {});
  ~TPlayerPropertiesForm();
  TPlayerPropertiesForm(const TPlayerPropertiesForm&) = delete;
  TPlayerPropertiesForm& operator=(const TPlayerPropertiesForm&) = delete;

  // ---- the dialog as a whole (playerpropertiesform.cpp)
  void SetPlayer(TPlayer* player);
  TPlayer* Player() const { return FPlayer; }
  // Checks, then writes; a failure writes nothing. Its message was shown when empty.
  TApplyResult ApplyPlayer();
  // Shows the warning when other players have the member id (ignoring case); true then.
  bool CheckDuplicateMemberID();
  void MemberIDExit() { CheckDuplicateMemberID(); }
  // The live marks of the member id, bank account, ratings and points.
  void UpdateMarks();
  // Previous (-1) and Next (+1): apply, then the neighbouring row of the players list.
  void Step(int32_t delta);
  // The club button: the clubs dialog, then the club box again.
  void ChooseClub();
  // Closing: the availability zoom is kept in the tournament's setting.
  void Close();

  QString Caption;
  std::array<bool, plpCount> PageVisible{};
  QString CodeViolationsPageCaption;
  int32_t ActivePage = plpGeneral;

  // General.
  TTextField Name, MiddleName, FirstName, DateOfBirth, MemberID, ForeignID, BackNr, PlayerNr;
  TChoiceField Gender, Club, EntryMethod;
  TCheckField AsianName, Quad;
  TFormField MemberIDInvalid, ClubButton;
  bool MemberIDRed = false;
  TDateField EntryDate;
  TTimeField EntryTime;
  // Address; CountryOnGeneral and the others say which controls the set-up moved to General.
  TTextField Address, Address2, Address3, PostalCode, City, StateText, PhoneHome, PhoneOffice, Mobile, Email,
      BankAccount, BankAccountName;
  TChoiceField StateList, Country;
  TFormField StateLabel, CountryLabel;
  bool BankAccountRed = false;
  bool CityStatePostalCode = false;
  bool CountryOnGeneral = false, PhoneOnGeneral = false, EmailOnGeneral = false;
  // Sport.
  TChoiceField Level1, Level2, Level3, LevelTennisKids, LevelPadel, County, ParaClass, ParaStatus;
  TTextField RatingPadel, Rating1, Rating2, Rating3, Ranking1, Ranking2, Ranking3, Points1, Points2, Points3,
      RankingPro, RankingJunior, RGJUAK, RGSEN, ZRPSingles, ZRPDoubles, Weight, Weight2, EntryWeight;
  TCheckField WeightChecked;
  TFormField LevelLabel, RatingLabel, RankingLabel, PointsLabel, ZRPLabel, ParaClassLabel, ParaStatusLabel,
      CountyLabel, PadelLabel, RankingProLabel, RankingJuniorLabel, RGLabel, WeighInPanel, RankingsPanel,
      RankingCategoryPanel;
  std::array<bool, 3> RatingRed{}, PointsRed{};

  // ---- Events and Availability (playerpropertiesform_events.cpp)
  struct TEventRow {
    TEvent* Event = nullptr;
    QString Caption;
    bool Ticked = false;
  };
  std::vector<TEventRow> Events;
  int32_t SelectedEvent = -1;
  TChoiceField Partner;
  TTextField EntryInfo;
  TAvailabilityGrid Grid;
  TChoiceField AvailabilityPartners;
  // The zoom buttons "15", "30", "60" as minutes a row.
  int32_t ZoomMinutes = 60;
  TCheckField PlaysPreviousWeek;
  bool PlayerAvailabilityChanged = false;

  void FillEvents();
  void FillPartners(TEvent* event, TPlayer* player);
  void SetEvent(TEvent* event);
  void FillAvailabilityPartners();
  void SelectEvent(int32_t row);
  // A tick of an event's row (true) or its removal; the row shows the outcome.
  void TickEvent(int32_t row, bool ticked);
  void PartnerChanged();
  void AvailabilityPartnerChanged();
  void SetZoom(int32_t minutes);
  void AvailabilityPageShown();
  void SaveAvailability();

  // ---- Fee, rankings, Note, Messages, Code Violations (playerpropertiesform_fees.cpp)
  TTextField ExtraItemsFee, EntryFee, TotalFee, PaidFee, BalanceDue, Memo;
  TMoneyField Discount{TAmountPolicy::Lenient};
  std::vector<TPlayerPageRow<TEntryFormItem>> ExtraItems;
  std::vector<TPaymentRow> Payments;
  int32_t SelectedPayment = -1;
  std::vector<TPlayerPageRow<TRankingEntry>> Rankings;
  int32_t SelectedRanking = -1;
  std::vector<TPlayerPageRow<TTournamentMessage>> Messages;
  std::vector<TPlayerPageRow<TCodeViolation>> CodeViolations;
  int32_t SelectedCodeViolation = -1;
  TFormField AddPaymentButton, ReceiptButton, AddViolationButton, AddEntryOffenceButton, MedicalButton,
      EditViolationButton, DeleteViolationButton;

  void UpdateFees();
  void FillExtraItems();
  void FillPayments();
  void FillRankings();
  void FillMessages();
  void FillCodeViolations();
  void EditExtraItem(int32_t row);
  void AddPayment();
  void EditPayment();
  void DeletePayment();
  void PrintReceipt();
  void AddRanking();
  void EditRanking();
  void DeleteRanking();
  void OpenMessage(int32_t row);
  void AddCodeViolation();
  void AddEntryOffence();
  void EditCodeViolation();
  void DeleteCodeViolation();
  void PrintMedical();

 private:
  void SetUpControls();
  void FillChoices();
  void LoadGeneral();
  void LoadSport();
  TApplyResult CheckPlayer(TDateTime& dateOfBirth);
  void WritePlayer(TDateTime dateOfBirth);
  void WriteLevelsAndRatings();
  // The typed discount in force for the length of `work`; the stored one after.
  void WithTypedDiscount(const std::function<void()>& work);
  void AddViolation(bool entryOffence);
  bool EditViolation(TCodeViolation* violation);
  void SelectViolation(const TCodeViolation* violation);
  TEntry* EntryOfEvent(const TEvent* event) const;
  void UpdateGridPartner();

  TTournament& FTournament;
  IUserInterface& FUI;
  const IClock& FClock;
  TPlayerDialogServices FServices;
  TPlayer* FPlayer = nullptr;
  QString FStartMemberID, FOrgMemberID;
  bool FMemberIDReadOnly = false;
};
