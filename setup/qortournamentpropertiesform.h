#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "setup/daytimesworkingcopy.h"
#include "setup/propertieslist.h"
#include "setup/propertiespage.h"
#include "setup/setupdialogs.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class IUserInterface;
class TDM;
class TEvent;
class TOfficial;
class TSettings;
class TTournament;
struct TTournamentPropertiesContext;

namespace str::qorproperties {
inline constexpr TStringEntry Caption{0, "Tournament Properties"};
inline constexpr TStringEntry Info{0, "Info"};
inline constexpr TStringEntry Mens{0, "Mens"};
inline constexpr TStringEntry Womens{0, "Womens"};
inline constexpr TStringEntry Boys{0, "Boys"};
inline constexpr TStringEntry Girls{0, "Girls"};
inline constexpr TStringEntry Masters{0, "Masters"};
inline constexpr TStringEntry Wheelchair{0, "Wheelchair"};
inline constexpr TStringEntry Beach{0, "Beach"};
inline constexpr TStringEntry Categories{0, "Categories"};
inline constexpr TStringEntry Events{0, "Events"};
inline constexpr TStringEntry Days{0, "Days"};
inline constexpr TStringEntry Times{0, "Times"};
inline constexpr TStringEntry Courts{0, "Courts"};
inline constexpr TStringEntry Officials{0, "Officials"};
inline constexpr TStringEntry PrizeMoney{0, "Prize Money"};
inline constexpr TStringEntry EntryFee{0, "EntryFee"};
inline constexpr TStringEntry Settings{0, "Settings"};
inline constexpr TStringEntry Livescore{0, "Livescore"};
inline constexpr TStringEntry QORSupervisor{0, "QOR Supervisor:"};
inline constexpr TStringEntry QORReferee{0, "QOR Referee:"};
inline constexpr TStringEntry Referee{0, "Referee"};
inline constexpr TStringEntry Other{0, "Other"};
inline constexpr TStringEntry Europe{0, "Europe"};
inline constexpr TStringEntry USA{0, "USA"};
inline constexpr TStringEntry Location{0, "Location"};
inline constexpr TStringEntry EventEditBlocked{0, "Sorry, event editing is not allowed in this tournament"};
inline constexpr TStringEntry EventHasEntries{0, "This event still has entries."};
inline constexpr TStringEntry DeleteEvent{0, "Are you sure you want to delete event %s?"};
inline constexpr TStringEntry LastLocation{0, "This location can not be deleted, you need at least 1 location."};
inline constexpr TStringEntry LocationHasCourts{0, "This location still has courts assigned."};
inline constexpr TStringEntry DeleteLocation{0, "Are you sure you want to delete location %s?"};
inline constexpr TStringEntry SelectOfficial{0, "Please select an official"};
inline constexpr TStringEntry OfficialHasMatches{0, "This official has matches assigned and cannot be deleted."};
inline constexpr TStringEntry DeleteOfficial{0, "Are you sure you want to delete official %s?"};
inline constexpr TStringEntry DeleteItem{0, "Are you sure you want to delete %s?"};
inline constexpr TStringEntry InvalidExchangeRate{0, "Please enter a valid exchange rate."};
inline constexpr TStringEntry TournamentFiles{0, "Tournament files (*.jx)|*.jx"};
// Metafiles are left out: no picture reader here can open them.
inline constexpr TStringEntry PictureFilter{
    0,
    "All (*.jpg;*.jpeg;*.bmp;*.ico)|*.jpg;*.jpeg;*.bmp;*.ico|JPEG Image File (*.jpg)|*.jpg|JPEG Image File "
    "(*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico"};
}  // namespace str::qorproperties

// The pages in page order; the index is also the number a menu entry carries.
enum TQORPropertiesPage : int32_t {
  qpInfo,
  qpMens,
  qpWomens,
  qpBoys,
  qpGirls,
  qpMasters,
  qpWheelchair,
  qpBeach,
  qpCategories,
  qpEvents,
  qpDays,
  qpTimes,
  qpCourts,
  qpOfficials,
  qpPrizeMoney,
  qpEntryFee,
  qpSettings,
  qpLivescore,
  qpCount
};

enum TQORPropertiesList : int32_t { qlEvents, qlLocations, qlOfficials, qlEntryFormItems, qlRounds, qlCount };

// The fields of one circuit's page; each page shows the ones its circuit has.
struct TQORCircuitFields {
  TTextField Key;   // "Tournament Key:"
  TTextField Name;  // "Tournament Name:" (men and women)
  TChoiceField PrizeMoney;
  TCheckField Hospitality;
  TDateField AcceptProRanking, SeedProRanking, SiMainDrawStart, SiQualDrawStart, SeedRanking, AcceptRanking;
  TChoiceField TournamentType, Category;      // masters, wheelchair, beach
  TChoiceField Category12, Category14, Category16;  // the regional age groups
};

// "Tournament Properties" of the six federation editions, without its widgets: the page menu
// of the running edition, the circuits' keys, dates and money, the events with their standard
// draws, days and times, locations, officials, entry fees and the live-score switches. List
// commands, day deletions and the live-score switches write at once; the settings, the added
// days and the times wait for OK (SaveSettings).
class TQORTournamentPropertiesForm {
 public:
  explicit TQORTournamentPropertiesForm(const TTournamentPropertiesContext& context);
  TQORTournamentPropertiesForm(const TQORTournamentPropertiesForm&) = delete;
  TQORTournamentPropertiesForm& operator=(const TQORTournamentPropertiesForm&) = delete;

  // ---- the frame -------------------------------------------------------------------------------
  std::vector<TPropertiesMenuEntry> Menu;
  int32_t MenuIndex = 0;
  int32_t ActivePage = qpInfo;
  QString PageCaption;
  static QString PageTitle(int32_t page);
  // Selects the menu entry carrying the page; nothing when the edition has none.
  void ShowPage(int32_t page);
  void SelectMenuEntry(int32_t index);
  // The page the main window asks for, in this dialog's numbers.
  static int32_t PageNumber(TPropertiesPage page);
  // Ctrl+Alt+Shift with a letter; true when the letter does something here.
  bool HiddenKey(QChar letter);
  bool CanOpen(TSetupDialog dialog) const { return FDialogs.Has(dialog); }

  // ---- Info and the circuits (qortournamentpropertiesform_settings.cpp) -------------------------
  TTextField TournamentName, DirectorPhone, City, Director, DirectorEmail, Referee, RefereeEmail, Nation,
      JuniorCurrency, Banner, Logo;
  TDateField WeekOf;
  TChoiceField Region;
  TMoneyField JuniorExchangeRate{TAmountPolicy::Lenient};
  TCheckField AutoCompleteScore;
  TQORCircuitFields Mens, Womens, Boys, Girls, Masters, Wheelchair, Beach, Categories;
  // Prize Money.
  TChoiceField PrizemoneyTable;
  TTextField PaymentCurrency;
  TMoneyField ExchangeRate{TAmountPolicy::Lenient}, ResidentTax{TAmountPolicy::Lenient},
      NonResidentTax{TAmountPolicy::Lenient};
  // EntryFee.
  TChoiceField FeeType, FeeCalculation;
  TFormField FeeGroup;
  TMoneyField Fee1{TAmountPolicy::Absolute}, Fee2{TAmountPolicy::Absolute}, Fee3{TAmountPolicy::Absolute};
  // Settings and Officials.
  TCheckField ShowLocationInDraws, ShowOfficials;

  void LoadSettings();
  // OK: the exchange rate first, the other amounts, then every setting in one savepoint, the
  // days and the times. A failure names its page and control and writes nothing.
  TApplyResult SaveSettings();
  // Leaving a tournament name (the Info page's, the men's or the women's): the Info page's name
  // loses the characters a file name may not hold.
  void TournamentNameExit();
  void PrizemoneyTableChanged();
  void FeeTypeChanged();
  // "..." of the banner and of the hidden logo: the chosen picture's name into the field.
  void ChoosePicture(TTextField& field);

  // ---- Days and Times --------------------------------------------------------------------------
  TDayTimesWorkingCopy& DaysAndTimes() { return FDays; }
  TSpinField TimesPerDay{1, 96, 1};
  TFormField OneDay, AllDays, Copy, Import;
  void LoadDays();
  void LoadTimes();
  void SaveDays();
  void SaveTimes();
  void TimesPerDayChanged();
  void AddDayClicked();
  void DeleteDayClicked();
  void OneDayClicked();
  void AllDaysClicked();
  void CopyClicked();
  void ImportClicked();
  // Leaving a time cell; false keeps the cell.
  bool TimeCellLeft(int32_t column, int32_t row);

  // ---- the lists (qortournamentpropertiesform_lists.cpp) ----------------------------------------
  std::array<TPropertiesList, qlCount> Lists;
  TFormField EventEdit, EventDelete, EventPick;
  TFormField LocationAdd, LocationEdit, LocationDelete;
  TFormField OfficialAdd, OfficialEdit, OfficialDelete;
  TFormField ItemAdd, ItemEdit, ItemDelete, ItemMoveUp, ItemMoveDown;
  void LoadEvents();
  void LoadLocations();
  void LoadOfficials();
  void LoadEntryFormItems();
  void LoadRounds();

  void EditEvent();
  // Also the Delete key in the list, whatever the button shows.
  void DeleteEvent();
  void PickEvents();
  void AddLocation();
  void EditLocation();
  void DeleteLocation();
  void AddOfficial();
  void EditOfficialClicked();
  void DeleteOfficial();
  // The federation official dialog on the official; true after OK.
  bool EditOfficial(TOfficial* official);
  void AddEntryFormItem();
  void EditEntryFormItem();
  void DeleteEntryFormItem();
  void MoveEntryFormItem(int32_t step);
  // The Livescore page: tick every round or none; switch live scores and video streaming of
  // the ticked rounds' matches (only those whose value differs, in one bulk change).
  void RoundsAll();
  void RoundsNone();
  void SetRoundsLivescore(int32_t value);
  void SetRoundsVideoStreaming(int32_t value);

 private:
  void InitMenu();
  void FillFixedLists();
  void ActivatePage(int32_t page);
  std::vector<TEvent*> ListedEvents() const;
  template <class Apply>
  void SetRounds(Apply apply);
  void NewOfficialByHand();
  std::optional<TApplyResult> CheckAmounts();
  void WriteSettings(TSettings& s);

  TTournament& FTournament;
  TDM& FDM;
  IUserInterface& FUI;
  ISetupDialogs& FDialogs;
  TDateTime FNow = 0;
  TDayTimesWorkingCopy FDays;
};

// Creates one federation event for every ticked row of the event picker, with its stages and
// standard draws. The events made, in row order.
std::vector<TEvent*> AddPickedQorEvents(TTournament& tournament, TDM& dm, const TPickedEvents& picked);
