#pragma once

#include "app/menus/menurules.h"
#include "app/session/tournamentsettings.h"
#include "app/startup/startupswitches.h"
#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class TTournament;
class TDM;
class TConfiguration;
class IUserInterface;
class IDialogFactory;
class IMainView;
class IUploadQueue;
class ILiveLinks;
class ILiveScoreClient;
class ILiveScoreCourts;
class IModelNotifier;
class TCourtDesk;
class TResultEntry;
class TMatch;

namespace str::session {
inline constexpr TStringEntry ReadOnly{0, "This file %1 is read-only and cannot be opened."};
inline constexpr TStringEntry CouldNotOpen{
    0, "This Palvento file could not be opened. Please check the *.jx filename for unusual characters."};
inline constexpr TStringEntry DatabaseError{0, "Database Error: "};
inline constexpr TStringEntry OpenTournament{0, "Open Tournament"};
inline constexpr TStringEntry VersionLine{0, "Version %1.%2"};
inline constexpr TStringEntry ComputerLine{0, "COMPUTER: "};
inline constexpr TStringEntry UserLine{0, "USER: "};
inline constexpr TStringEntry SubmitChanges{0, "PLEASE SUBMIT. %1 change(s) are done"};
inline constexpr TStringEntry SubmitUrgentChanges{
    0, "PLEASE SUBMIT. %1 urgent change(s) are done. %2 other change(s) are done"};
inline constexpr TStringEntry PublishChanges{0, "PLEASE PUBLISH. %1 change(s) are done."};
inline constexpr TStringEntry PublishDraws{
    0, "PLEASE PUBLISH. 1 or more draws have changed since your last publication."};
inline constexpr TStringEntry LiveScoreCaption{0, " - LIVESCORE"};
inline constexpr TStringEntry TestEnvironmentNL{0, " - *** TESTOMGEVING ***"};
inline constexpr TStringEntry TestEnvironment{0, " - *** TEST ENVIRONMENT ***"};
inline constexpr TStringEntry DevEnvironment{0, " - *** DEV ENVIRONMENT ***"};
inline constexpr TStringEntry NoLivescoreServer{0, "No livescore server found, livescore is now disabled."};
inline constexpr TStringEntry NotPublished{
    0, "The tournament has not been published. Please publish before using Livescore."};
inline constexpr TStringEntry OtherTournamentLocked{0,
                                                    "You already have another tournament in your Livescore "
                                                    "server. Please unlock the tournament in the server."};
inline constexpr TStringEntry LivescoreError{0, "Error: %1"};
}  // namespace str::session

// Activity-log categories and actions of opening and closing a file.
inline constexpr int32_t LogCategoryFile = 7;
inline constexpr int32_t LogActionOpenFile = 12;
inline constexpr int32_t LogActionCloseFile = 13;

// The main window's state and its life with one tournament file: opening (checks, upgrade,
// load, hooks, settings, refresh), closing, the pages and the navigation, the sport's look,
// the caption and the availability of the commands. Widget-free: it reaches the widgets
// through IMainView and the person at the desk through IUserInterface, so every path runs
// headless.
class TMainSession {
 public:
  TMainSession(TTournament& tournament, TDM& dm, TConfiguration& configuration, IUserInterface& ui,
               IDialogFactory& dialogs, IMainView& view, IUploadQueue& upload, ILiveLinks& links);
  ~TMainSession();
  TMainSession(const TMainSession&) = delete;
  TMainSession& operator=(const TMainSession&) = delete;

  TTournament& Tournament() const { return FTournament; }
  TDM& DM() const { return FDM; }
  TConfiguration& Configuration() const { return FConfiguration; }
  IUserInterface& UI() const { return FUI; }
  IDialogFactory& Dialogs() const { return FDialogs; }
  IMainView& View() const { return FView; }
  IUploadQueue& Upload() const { return FUpload; }
  ILiveLinks& Links() const { return FLinks; }

  // ---- opening and closing -------------------------------------------------------------
  // Opens a tournament file; the outcome is the window's state. Bad files get their message
  // and leave the window without a tournament; a failed first load closes the file again.
  void OpenFile(const QString& fileName, bool forceUpdate);
  // Closes the open tournament; nothing happens to a window without one.
  void CloseTournament();
  // Reads the file's settings into the model and the window.
  void LoadTournamentSettings();
  // Points the model's hooks at the window, the upload queue and the records the data module
  // leaves to the window; opening a file and making a new one both install them this way.
  void InstallHooks();
  // The result entry opens the planning dialog once it is there.
  void InstallPlanningDialog();
  bool IsOpen() const;
  // The open tournament's name ("Tournament" setting); empty without one.
  QString TournamentName() const;
  const TTournamentSettingsValues& TournamentSettings() const { return FSettings; }
  // A copy saved as a new tournament forgets the online players deleted from the original.
  void ForgetDeletedInternetPlayers() { FSettings.DeletedInternetPlayers.clear(); }
  // The member ids of online players deleted here; the online entries' merge takes them out.
  QStringList& DeletedInternetPlayers() { return FSettings.DeletedInternetPlayers; }
  // An online player deleted here: his member id joins the list stored in the file.
  void RememberDeletedInternetPlayer(const QString& memberId);
  // Names the open tournament (a new file takes its file's name) and shows it in the caption.
  void SetTournamentName(const QString& name);

  // ---- pages, navigation, look --------------------------------------------------------
  void ShowPage(int32_t page);
  int32_t ActivePage() const { return FActivePage; }
  void InitNavigationBar();
  void InitDefaultSport();
  // The model's OnChangeSport hook.
  void TournamentChangeSport();
  void SetEventTreeWidth(int32_t width);
  int32_t EventTreeWidth() const { return FEventTreeWidth; }
  void UpdateCaption();
  QString Caption() const;
  void ConnectLivescore();
  // The caption of the selected tab of the match lists ("Scheduled " and so on).
  QString MatchesTab;

  // ---- matches, courts and results -----------------------------------------------------------
  TCourtDesk& Courts() const { return *FCourtDesk; }
  TResultEntry& ResultEntry() const { return *FResultEntry; }

  // ---- availability of the commands ------------------------------------------------------
  void InitMenus();
  TMenuState& Menus() { return FMenus; }
  // Pushes the menu state to the window, with the commands that cannot run disabled.
  void ShowMenus();
  // Whether a command can run at all (its handler and dialog exist); set by the commands.
  std::function<bool(const QString& name)> CommandExists;

  // ---- program-wide switches ---------------------------------------------------------------
  TStartupSwitches Switches;
  bool UseOrderOfPlay = false;
  bool DrawFrame = false;
  bool HideQORWarning = false;
  // Loading asks for the surface of courts without one; off for the command line's draw
  // simulations, which run without anyone at the desk.
  bool AskCourtSurfaces = true;
  bool KNLTBTestEnvironment = false;
  bool LTADemoEnvironment = false;
  // The live-score client while live scores are on; null otherwise.
  ILiveScoreClient* LiveScore = nullptr;
  bool LiveScoresOn() const { return LiveScore != nullptr; }
  // The client and its courts, which the court desk and the result entry reach.
  void SwitchLiveScoresOn(ILiveScoreClient* client, ILiveScoreCourts* courts);
  void SwitchLiveScoresOff();
  // Milliseconds of a steady clock; the last digits end a new tournament code.
  std::function<uint32_t()> TickCount;
  // Raised by the compaction of an upgrade; the file commands install theirs.
  std::function<void(const QString& fileName)> Compact;

 private:
  int32_t LoadTournament();
  void RunFixUps();
  void RunFixUpSteps();
  void SaveFileLog(int32_t action, const QStringList& extraLines);
  void DoTournamentStatusChanged();
  void DoTournamentValueChanged(int32_t value);
  void CloseAfterFailedOpen();

  TTournament& FTournament;
  TDM& FDM;
  TConfiguration& FConfiguration;
  IUserInterface& FUI;
  IDialogFactory& FDialogs;
  IMainView& FView;
  IUploadQueue& FUpload;
  ILiveLinks& FLinks;
  std::unique_ptr<IModelNotifier> FNotifier;
  std::unique_ptr<TCourtDesk> FCourtDesk;
  std::unique_ptr<TResultEntry> FResultEntry;
  TMenuState FMenus;
  TTournamentSettingsValues FSettings;
  int32_t FActivePage = 1;
  int32_t FEventTreeWidth = 100;
};
