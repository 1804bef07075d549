#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"
#include "model/venue/korveltimezone.h"
#include "setup/daytimesworkingcopy.h"
#include "setup/propertieslist.h"
#include "setup/propertiespage.h"
#include "setup/setupdialogs.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IUserInterface;
class TDM;
class TEntity;
class TEvent;
class TRule;
class TSettings;
class TTournament;

namespace str::tournamentproperties {
inline constexpr TStringEntry Caption{0, "Tournament Properties"};
inline constexpr TStringEntry Info{0, "Info"};
inline constexpr TStringEntry Address{0, "Address"};
inline constexpr TStringEntry Division{0, "Division"};
inline constexpr TStringEntry Events{0, "Events"};
inline constexpr TStringEntry Days{0, "Days"};
inline constexpr TStringEntry Times{0, "Times"};
inline constexpr TStringEntry Locations{0, "Locations/"};
inline constexpr TStringEntry RoundRobins{0, "Round Robins"};
inline constexpr TStringEntry EntryFees{0, "Entry Fees"};
inline constexpr TStringEntry Draws{0, "Draws"};
inline constexpr TStringEntry Scheduling{0, "Scheduling"};
inline constexpr TStringEntry Score{0, "Score"};
inline constexpr TStringEntry Officials{0, "Officials"};
inline constexpr TStringEntry DrawFormat{0, "Draw Format"};
inline constexpr TStringEntry Referee{0, "Referee"};
inline constexpr TStringEntry Phone{0, "Phone"};
inline constexpr TStringEntry EMail{0, "E-mail"};
inline constexpr TStringEntry ShowCourtInDraws{0, "Show %s in draws"};
inline constexpr TStringEntry NoDaysImport{0,
                                           "You do not have any days in your tournament, so you cannot "
                                           "import times.\r\nAre you sure you want to import now?"};
// Settings checks.
inline constexpr TStringEntry EnterName{0, "Please enter a name for this tournament."};
inline constexpr TStringEntry InvalidTimeZone{0, "Not a valid time zone."};
inline constexpr TStringEntry InvalidTwitter{0, "Not a valid twitter account or hashtag."};
inline constexpr TStringEntry InvalidEmail{0, "%s is not a valid email address."};
// Fixed lists.
inline constexpr TStringEntry Unchanged{0, "Unchanged"};
inline constexpr TStringEntry WomenFirst{0, "Women First"};
inline constexpr TStringEntry MenFirst{0, "Men First"};
inline constexpr TStringEntry AvailableManually{0, "Specify available %s manually"};
inline constexpr TStringEntry AvailablePerCourt{0, "Calculate from availability per %s"};
inline constexpr TStringEntry AvailableUnlimited{0, "Unlimited %s"};
inline constexpr TStringEntry PerMatch{0, "Per Match"};
inline constexpr TStringEntry PerPlayer{0, "Per Player"};
inline constexpr TStringEntry ByesDefault{0, "Default"};
inline constexpr TStringEntry PerDay{0, "Per day"};
inline constexpr TStringEntry Per2Days{0, "Per 2 days"};
inline constexpr TStringEntry PerWeek{0, "Per week"};
inline constexpr TStringEntry Per2Weeks{0, "Per 2 weeks"};
inline constexpr TStringEntry Per3Weeks{0, "Per 3 weeks"};
inline constexpr TStringEntry Per4Weeks{0, "Per 4 weeks"};
inline constexpr TStringEntry PointsPerMatch{0, "Points Per Match"};
inline constexpr TStringEntry PointsPerSet{0, "Points Per Set"};
inline constexpr TStringEntry PointsPerGame{0, "Points Per Game"};
// Picture files.
inline constexpr TStringEntry PictureFilter{
    0,
    "All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico)|*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico|PNG graphics "
    "(*.png)|*.png|GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|JPEG Image File "
    "(*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico"};
}  // namespace str::tournamentproperties

// The pages in page order; the index is also the number a menu entry carries.
enum TPropertiesPageIndex : int32_t {
  ppInfo,
  ppAddress,
  ppDivision,
  ppEvents,
  ppDays,
  ppTimes,
  ppLocations,
  ppRoundRobins,
  ppEntryFees,
  ppDraws,
  ppScheduling,
  ppScore,
  ppOfficials,
  ppDrawFormat,
  ppCount
};

// The lists of the dialog: the events and the six entity lists of one family.
enum TPropertiesListKind : int32_t {
  plEvents,
  plDivisions,
  plLocations,
  plScoringFormats,
  plDrawFormats,
  plOfficials,
  plExtraItems,
  plCount
};

// The list commands; which list offers which is the dialog's layout.
enum class TListCommand { Add, Edit, Delete, MoveUp, MoveDown, Sort, Pick, SetDefault, Import };

// A time zone as the computer knows it, for the time-zone list.
struct TTimeZoneInfo {
  QString KeyName;
  QString StandardName;
  QString DaylightName;
  QString DisplayName;
  int32_t Bias = 0;  // minutes; UTC = local time + bias
};

// What the dialog is given besides the tournament.
struct TTournamentPropertiesContext {
  TTournamentPropertiesContext(TTournament& tournament, TDM& dm, IUserInterface& ui, ISetupDialogs& dialogs)
      : Tournament(tournament), DM(dm), UI(ui), Dialogs(dialogs) {}
  TTournament& Tournament;
  TDM& DM;
  IUserInterface& UI;
  ISetupDialogs& Dialogs;
  // Published tournaments ask the platform before an event goes; none: never published.
  IOnlineEntryCounter* OnlineEntries = nullptr;
  // The main window's link code: not empty once the tournament was published.
  QString OnlineLinkCode;
  TDateTime Today = 0;
  // The computer's time zones and the standard name of its current one.
  std::vector<TTimeZoneInfo> TimeZones;
  QString CurrentStandardName;
};

// "Tournament Properties" of the general edition, without its widgets: the page menu, the
// settings of the pages, the days and times, the events and the six lists with their
// commands, and the import of another tournament's set-up. List commands and day deletions
// write at once; the settings, the added days and the times wait for OK (SaveSettings).
class TTournamentPropertiesForm {
 public:
  explicit TTournamentPropertiesForm(const TTournamentPropertiesContext& context);
  ~TTournamentPropertiesForm();
  TTournamentPropertiesForm(const TTournamentPropertiesForm&) = delete;
  TTournamentPropertiesForm& operator=(const TTournamentPropertiesForm&) = delete;

  static constexpr int32_t HelpContext = 11000;
  static int32_t PageHelpContext(int32_t page);

  // ---- the frame (tournamentpropertiesform.cpp) ----------------------------------------------
  std::vector<TPropertiesMenuEntry> Menu;
  int32_t MenuIndex = 0;
  int32_t ActivePage = ppInfo;
  QString PageCaption;
  // Ctrl+Alt+Shift+L asked for the menu to show again (the window grows by it).
  bool MenuRevealed = false;
  TFormField ImportButton;

  // Selects the menu entry carrying the page; nothing when the sport has no such entry.
  void ShowPage(int32_t page);
  // The page the main window asks for, in this dialog's numbers.
  static int32_t PageNumber(TPropertiesPage page, int32_t sport);
  void SelectMenuEntry(int32_t index);
  // Ctrl+Alt+Shift with a letter; true when the letter does something here.
  bool HiddenKey(QChar letter);
  // "Import": another tournament's set-up, then the ticked parts are loaded again.
  void Import();

  // ---- Info and Address (tournamentpropertiesform_settings.cpp) --------------------------------
  TTextField TournamentName, TournamentNr, Director, DirectorPhone, DirectorEmail, Referee, RefereePhone,
      RefereeEmail, Category, Logo, Banner;
  TChoiceField TournamentType, Grading;
  TTextField Venue, Address1, Address2, Address3, PostalCode, City, State, Website, Twitter, Phone, Fax,
      Email;
  TChoiceField StateList, Country, TimeZone;
  TKorvelTimeZones& TimeZones() { return *FTimeZones; }
  // Organization 69 shows the address from the country down, without "Address 3:".
  bool CountryFirstAddress = false;

  // ---- Days and Times (tournamentpropertiesform_days.cpp) --------------------------------------
  TDayTimesWorkingCopy& DaysAndTimes() { return FDays; }
  TFormField PreviousWeek;  // "Block previous week until:"
  TDateTime PreviousWeekDate = 0;
  TFormField AddDay, DeleteDay;
  TSpinField TimesPerDay{1, 96, 1};
  void TimesPerDayChanged();
  void AddDayClicked();
  void DeleteDayClicked();
  void OneDayClicked();
  void AllDaysClicked();
  void CopyClicked();
  // Leaving a time cell; false keeps the cell.
  bool TimeCellLeft(int32_t column, int32_t row);
  // The cell OK found without a time, for the window to select it.
  std::optional<std::pair<int32_t, int32_t>> InvalidCell;
  // Writes the days added here (the location dialog and the import need them in the model).
  void SaveDays();

  // ---- Locations, Round Robins, Entry Fees, Draws, Scheduling, Score ---------------------------
  TChoiceField CourtAvailability;
  TChoiceField PointsType;
  TSpinField MatchWon{0, 100}, MatchDraw{0, 100}, MatchLost{0, 100};
  TCheckField NoLoserPointsWalkover;
  TSpinField SetWon3{0, 100}, SetWon2{0, 100}, SetWon1{0, 100}, SetDraw{0, 100}, SetLost1{0, 100},
      SetLost2{0, 100}, SetLost3{0, 100};
  TFormField MatchPointsGroup, SetPointsGroup, StandingsPanel;
  struct TRuleRow {
    TRule* Rule = nullptr;
    QString Caption;
    bool Checked = false;
  };
  std::vector<TRuleRow> Rules;
  int32_t SelectedRule = -1;
  TChoiceField FeeType, FeeCalculation, OnlineCurrency;
  TMoneyField Fee1{TAmountPolicy::Absolute}, Fee2{TAmountPolicy::Absolute}, Fee3{TAmountPolicy::Absolute};
  TFormField FeeGroup;
  TCheckField ShowMatchNrsInDraws, ShowDurationInDraws, ShowRoundRobinRounds, ShowSeedBold, ShowByeNrs,
      ShowPartnersAlpha, OfficialNeutrality, ShowCourtInDraws, ShowLocationInDraws, BalanceHomeAway,
      FirstCheckIn;
  TChoiceField ShowWomenFirst, CheckIn, Byes;
  TSpinField PlayerBreakTime{0, 90, 30};
  TCheckField UseOOP, RememberMaxMatches, CheckNextMatchScheduled, CheckNextMatchWarned, CheckSwapMatches;
  TSpinField MaxMatchesPerDay{1, 99, 3}, MaxMatchesPerEvent{1, 99, 2}, MaxSinglesPerDay{1, 99, 2};
  TChoiceField EventMaxMatchesPeriod;
  TSpinField ScheduleMatchDuration{0, 999, 75};
  TCheckField AutoCompleteScore;

  void LoadSettings();
  // OK: the checks in order, then every setting in one transaction, the court availability,
  // the days and the times. A failure names its page and control and writes nothing.
  TApplyResult SaveSettings();
  // The court availability mode into the model and the setting.
  void SaveCourtAvailability();
  static bool IsValidTwitter(const QString& text);
  // "Tournament Name:" left: the characters a name may not hold become blanks, then trimmed.
  void TournamentNameExit();
  void PointsTypeChanged();
  void FeeTypeChanged();
  void CourtAvailabilityChanged();
  void MoveRule(int32_t step);
  // "..." of the logo and of the banner: the chosen picture's name into the field.
  void ChoosePicture(TTextField& field);

  // ---- the lists (tournamentpropertiesform_lists.cpp, _events.cpp) ------------------------------
  std::array<TPropertiesList, plCount> Lists;
  // Whether the sub-dialog is there to open.
  bool CanOpen(TSetupDialog dialog) const { return FDialogs.Has(dialog); }
  // Whether the list's command can run: its dialog is there, and what the page disables.
  bool CanRun(TPropertiesListKind list, TListCommand command) const;
  // Runs the command on the list's selected row.
  void Run(TPropertiesListKind list, TListCommand command);
  void LoadEvents();
  void LoadLeagues();
  void LoadLocations();
  void LoadScoringFormats();
  void LoadDrawFormats();
  void LoadOfficials();
  void LoadEntryFormItems();
  void LoadList(TPropertiesListKind list);

  // The events page's guards and checks.
  bool CheckLTAEvent();
  bool CheckKNLTBEvent();
  void CheckDuplicateEvents(TEvent* event);
  // True while an event's deletion waits for the platform; the window keeps the page still.
  bool WaitingForPlatform() const { return FWaitingForPlatform; }
  // Told when a list changed outside a command the window ran (an answer of the platform).
  std::function<void()> OnChanged;

 private:
  void InitMenu();
  void FillFixedLists();
  void LoadTimeZones(const std::vector<TTimeZoneInfo>& zones, const QString& currentStandardName);
  void LoadCountries();
  void LoadStates();
  void LoadTournamentTypes();
  void LoadOrganizer();
  void LoadAddress();
  void LoadEntryFee();
  void LoadDays();
  void LoadTimes();
  void ApplyPreviousWeekDefault();
  std::optional<TApplyResult> CheckSettings();
  void WriteSettings(TSettings& s);
  bool DayAvailabilityDefault() const;

  // Events (tournamentpropertiesform_events.cpp).
  void AddEvent();
  void EditEvent();
  void DeleteEvent();
  void FinishEventDelete(TEvent* event, std::optional<int32_t> onlineCount);
  void RemoveEvent(TEvent* event);
  void PickEvents();
  void LogAddedEvent(TEvent* event);
  std::vector<TEvent*> ListedEvents() const;

  // The family of lists (tournamentpropertiesform_lists.cpp).
  void AddEntity(TPropertiesListKind list);
  void EditEntity(TPropertiesListKind list);
  void DeleteEntity(TPropertiesListKind list);
  void MoveEntity(TPropertiesListKind list, int32_t step);
  void SetDefaultFormat(TPropertiesListKind list);

  const TTournamentPropertiesContext FContext;
  TTournament& FTournament;
  TDM& FDM;
  IUserInterface& FUI;
  ISetupDialogs& FDialogs;
  std::unique_ptr<TKorvelTimeZones> FTimeZones;
  TDayTimesWorkingCopy FDays;
  bool FWaitingForPlatform = false;
  // Answers that arrive after the form is gone find it expired.
  std::shared_ptr<int> FAlive = std::make_shared<int>(0);
};
