#pragma once

#include "app/commands/compact.h"
#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/menus/menurules.h"
#include "app/session/laterservices.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "app/startup/startup.h"
#include "controls/korveldraw.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/money/codeviolation.h"
#include "model/events/stage.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/dm.h"
#include "storage/settings.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <set>

// The window as the commands see it: every call written down as one line.
class TRecordingView final : public IMainView {
 public:
  QStringList Calls;
  TMenuState Menus = TMenuState::Initial();
  std::vector<TNavigationItem> Navigation;
  QString Caption;
  QString Warning;
  int32_t OverviewSub = 0;
  int32_t RosterSub = 0;
  int32_t Page = 1;
  std::vector<int32_t> Widths[3] = {{80, 120, 60, 200}, {80, 120, 60, 200}, {80, 120, 60, 200}};

  // The calls whose line starts with `prefix`, in order.
  QStringList CallsStartingWith(const QString& prefix) const {
    QStringList lines;
    for (const QString& line : Calls)
      if (line.startsWith(prefix))
        lines << line;
    return lines;
  }

  void ShowPage(const TPageInfo& info) override {
    Page = info.Page;
    Calls << QStringLiteral("ShowPage %1").arg(info.Page);
  }
  void SetNavigationItems(const std::vector<TNavigationItem>& items) override {
    Navigation = items;
    Calls << QStringLiteral("Navigation");
  }
  void ApplyMenus(const TMenuState& state) override { Menus = state; }
  void SetCaption(const QString& caption) override { Caption = caption; }
  void SetEventTreeWidth(int32_t width) override { Calls << QStringLiteral("EventWidth %1").arg(width); }
  void SetWarningBar(const QString& text) override { Warning = text; }
  void SetStatusText(const QString& text) override { Calls << QStringLiteral("Status ") + text; }
  void ApplySportLook(const TCourtTermCaptions& captions, const QStringList& columns) override {
    Calls << QStringLiteral("SportLook ") + captions.CourtUsageSheet + u' ' + columns.join(u',');
  }
  void Refresh(TViewRefresh refresh) override {
    Calls << QStringLiteral("Refresh ") + ViewRefreshName(refresh);
  }
  void ClearViews() override { Calls << QStringLiteral("ClearViews"); }
  int32_t OverviewSubPage() const override { return OverviewSub; }
  void ShowOverviewSubPage(int32_t index) override { OverviewSub = index; }
  int32_t RosterSubPage() const override { return RosterSub; }
  TEvent* SelectedRosterEvent = nullptr;
  TEvent* RosterEvent() const override { return SelectedRosterEvent; }
  void StepSheet(int32_t page, int32_t delta) override {
    Calls << QStringLiteral("StepSheet %1 %2").arg(page).arg(delta);
  }
  void SetMatchSearchVisible(bool visible, bool focus) override {
    Calls << QStringLiteral("MatchSearch %1 %2").arg(visible).arg(focus);
  }
  void ShowLogSheet() override { Calls << QStringLiteral("ShowLogSheet"); }
  std::vector<int32_t> MatchColumnWidths(int32_t list) const override { return Widths[list - 1]; }
  void SetMatchColumnWidths(int32_t list, const std::vector<int32_t>& widths) override {
    Widths[list - 1] = widths;
  }
  void SetWindowSize(int32_t width, int32_t height) override {
    Calls << QStringLiteral("WindowSize %1x%2").arg(width).arg(height);
  }
  void SetMaximized(bool maximized) override { Calls << QStringLiteral("Maximized %1").arg(maximized); }
  bool IsMaximized() const override { return false; }
  void CloseWindow(bool ask) override { Calls << QStringLiteral("CloseWindow %1").arg(ask); }
  void ShowOOPMatch(TMatch* match) override {
    Calls << QStringLiteral("ShowOOPMatch %1").arg(match->Planning());
  }
  void ShowEventStatus(TEvent* event) override { Calls << QStringLiteral("ShowEventStatus ") + event->Name; }
};

// Dialogs of other subsystems: the ones a test names are present and record being opened.
class TFakeDialogs final : public TAbsentDialogs {
 public:
  std::set<TDialog> Present;
  QStringList Shown;
  bool StartOfficial = false;
  std::function<void()> OnTournamentWizard;

  bool Has(TDialog dialog) const override { return Present.count(dialog) > 0; }
  void ShowAbout() override { Shown << QStringLiteral("About"); }
  bool ShowTournamentProperties(TPropertiesPage page) override {
    Shown << QStringLiteral("TournamentProperties %1").arg(int(page));
    return true;
  }
  bool ShowConfirmClose(const QString& question, const TCloseCommands&) override {
    Shown << QStringLiteral("ConfirmClose ") + question;
    return ConfirmCloseAnswer;
  }
  bool ConfirmCloseAnswer = true;
  bool ShowOptions(int32_t page) override {
    Shown << QStringLiteral("Options %1").arg(page);
    return true;
  }
  void ShowRestoreWizard(const QString& file) override { Shown << QStringLiteral("Restore ") + file; }
  void ShowSaveAsNewTournament() override { Shown << QStringLiteral("SaveAs"); }
  void ShowTournamentWizard(const QString& code, const QString& user) override {
    Shown << QStringLiteral("TournamentWizard ") + code + u' ' + user;
    if (OnTournamentWizard)
      OnTournamentWizard();
  }
  void ShowFederationImport(bool reDownload) override {
    Shown << QStringLiteral("FederationImport %1").arg(reDownload);
  }
  bool ShowStartTournament() override {
    Shown << QStringLiteral("StartTournament");
    return StartOfficial;
  }
  void RunDrawSimulation(TDraw* draw) override { Shown << QStringLiteral("DrawSimulation ") + draw->Name; }
  void ShowDrawClear() override { Shown << QStringLiteral("DrawClear"); }
  void ShowLinks(TDraw* draw) override {
    Shown << QStringLiteral("Links ") + (draw ? EventName(draw) : "none");
  }
  void ShowEntryExclude() override { Shown << QStringLiteral("EntryExclude"); }
  void ShowPrintDraws(TKorvelDraw* view) override { Shown << QStringLiteral("PrintDraws ") + ViewName(view); }
  void ShowPrintDrawsQOR(TKorvelDraw* view) override {
    Shown << QStringLiteral("PrintDrawsQOR ") + ViewName(view);
    if (OnPrintDrawsQOR)
      OnPrintDrawsQOR();
  }
  std::function<void()> OnPrintDrawsQOR;
  // How the tests name a draw and a draw view: by the draw's event; a view of none is "all".
  static QString EventName(const TDraw* draw);
  static QString ViewName(const TKorvelDraw* view);
  void ShowPressResults() override { Shown << QStringLiteral("PressResults"); }
  // The online windows and the federation's results submission.
  std::function<void()> OnPublish;
  void ShowPublish() override {
    Shown << QStringLiteral("Publish");
    if (OnPublish)
      OnPublish();
  }
  void ShowInternetEntries() override { Shown << QStringLiteral("InternetEntries"); }
  void ShowDownloadAcceptance() override { Shown << QStringLiteral("DownloadAcceptance"); }
  void ShowAutoUpdate() override { Shown << QStringLiteral("AutoUpdate"); }
  void ShowQORResults() override { Shown << QStringLiteral("QORResults"); }
  bool StagePropertiesResult = true;
  bool ShowStageProperties(TStage* stage) override {
    Shown << QStringLiteral("StageProperties %1").arg(stage->StageType);
    return StagePropertiesResult;
  }
  // The planning windows.
  void ShowCourtPlanning() override { Shown << QStringLiteral("CourtPlanning"); }
  bool ShowPlanning(TMatch* match) override {
    Shown << QStringLiteral("Planning %1").arg(match->Planning());
    return true;
  }
  void ShowNextMatchWarned(TMatch* match) override {
    Shown << QStringLiteral("NextMatchWarned %1").arg(match->Planning());
  }
  void ShowScheduleValidation() override { Shown << QStringLiteral("ScheduleValidation"); }
  void ShowConflicts() override { Shown << QStringLiteral("Conflicts"); }
  void ShowPlayerRestTime() override { Shown << QStringLiteral("PlayerRestTime"); }
  void ShowConflictSingleDouble() override { Shown << QStringLiteral("ConflictSingleDouble"); }
  void ShowPlanRound(TMatch* match, TMatchList& matches, int32_t planType) override;
  void ShowAutoPlan() override { Shown << QStringLiteral("AutoPlan"); }
  void ShowPlanMultiRound() override { Shown << QStringLiteral("PlanMultiRound"); }
  void ShowMatchPriorities() override { Shown << QStringLiteral("MatchPriorities"); }
  bool ShowMatchProperties(TMatch* match, bool autoCompleteScore, const TLivePrefill* prefill) override {
    Shown << QStringLiteral("MatchProperties %1 %2").arg(match->Planning()).arg(autoCompleteScore) +
                 (prefill ? QStringLiteral(" prefilled") : QString());
    return true;
  }
  // Select Players answers with these (none: Cancel); Select Player with ChosenPlayer.
  std::optional<std::vector<TPlayer*>> ChosenPlayers;
  std::vector<TDraw*> ChosenDraws;  // what the draw picker gives
  TPlayer* ChosenPlayer = nullptr;
  std::vector<TPlayer*> SelectPlayers() override {
    Shown << QStringLiteral("SelectPlayers");
    return ChosenPlayers.value_or(std::vector<TPlayer*>{});
  }
  TPlayer* SelectPlayer() override {
    Shown << QStringLiteral("SelectPlayer");
    return ChosenPlayer;
  }
  std::vector<TDraw*> SelectDraws(bool roundRobinOnly) override {
    Shown << QStringLiteral("SelectDraws %1").arg(roundRobinOnly);
    return ChosenDraws;
  }
  void ShowPlayerMatches(TPlayer* player) override {
    Shown << QStringLiteral("PlayerMatches ") + player->LastName;
  }
  // The composer: each request kept, answered with MailPlayersAnswer (true: messages made).
  std::vector<TMailPlayersRequest> MailRequests;
  bool MailPlayersAnswer = true;
  bool ShowMailPlayers(const TMailPlayersRequest& request) override {
    Shown << QStringLiteral("MailPlayers");
    MailRequests.push_back(request);
    return MailPlayersAnswer;
  }
  void ShowMessageWizard() override { Shown << QStringLiteral("MessageWizard"); }
  void ShowMessageProperties(const std::vector<TTournamentMessage*>& list, int32_t index) override {
    Shown << QStringLiteral("MessageProperties %1 of %2").arg(index).arg(list.size());
  }
  // What the fines footer dialog answers (none: Cancel).
  std::optional<QString> FinesFooterAnswer;
  std::optional<QString> ShowFinesFooter() override {
    Shown << QStringLiteral("FinesFooter");
    return FinesFooterAnswer;
  }
  // The roster's entry commands: the event chosen, the entry inserted, the offence answer.
  TEvent* ChosenEvent = nullptr;
  TEntry* InsertedEntry = nullptr;
  bool EntryOffenceAnswer = true;
  TEvent* SelectEvent(TEvent* source) override {
    Shown << QStringLiteral("SelectEvent ") + (source ? source->Name : QString());
    return ChosenEvent;
  }
  TEntry* ShowInsertPlayer(TEvent* event, int32_t entryList, TStage*) override {
    Shown << QStringLiteral("InsertPlayer %1 %2").arg(event->Name).arg(entryList);
    return InsertedEntry;
  }
  bool ShowEntryOffence(TCodeViolation* violation) override {
    Shown << QStringLiteral("EntryOffence ") + (violation->Player() ? violation->Player()->LastName : QString());
    return EntryOffenceAnswer;
  }
  // The players page's merge, the sections, the chip list and the federation draw wizard.
  bool ChipListAnswer = true;
  TMatch* ChosenDrawMatch = nullptr;
  bool ShowMergePlayer(TPlayer* player1, TPlayer* player2) override {
    Shown << QStringLiteral("MergePlayer %1 %2").arg(player1->LastName, player2->LastName);
    return true;
  }
  void ShowSplitEvent(TEvent* event) override { Shown << QStringLiteral("SplitEvent ") + event->Name; }
  bool ShowChipList(TStage*, TEntry*) override {
    Shown << QStringLiteral("ChipList");
    return ChipListAnswer;
  }
  void ShowFederationDrawWizard(TStage*) override { Shown << QStringLiteral("FederationDrawWizard"); }
  TMatch* FindPlayerInDraw(const std::vector<std::pair<QString, TMatch*>>& views) override {
    Shown << QStringLiteral("FindPlayerInDraw %1").arg(views.size());
    return ChosenDrawMatch;
  }
  TStageEntry* FindPlayerInEntryLists(TPlayer* player) override {
    Shown << QStringLiteral("FindPlayerInEntryLists ") + player->LastName;
    return nullptr;
  }
  // Every print opened, with what its command handed over.
  std::vector<std::pair<TDialog, TPrintRequest>> Prints;
  std::function<void(TDialog, const TPrintRequest&)> OnPrint;
  void ShowPrint(TDialog print, const TPrintRequest& request) override {
    Shown << QStringLiteral("Print ") + DialogName(print);
    Prints.emplace_back(print, request);
    if (OnPrint)
      OnPrint(print, request);
  }
  // The draw tools, named with their event, stage or draw.
  std::function<void()> OnDrawTool;
  void DrawTool(const QString& text) {
    Shown << text;
    if (OnDrawTool)
      OnDrawTool();
  }
  void ShowAutoAccept(TEvent* event) override;
  void ShowAutoSeed(TEvent* event, TStage* stage) override;
  void ShowMakeAllDraws() override { DrawTool(QStringLiteral("MakeAllDraws")); }
  void ShowCalculation() override { DrawTool(QStringLiteral("Calculation")); }
  void ShowMatchNumbers() override { DrawTool(QStringLiteral("MatchNumbers")); }
  void ShowDrawWizard(TEvent* event) override;
  void ShowAutoLoot(TStage* stage) override;
  void ShowMakeDrawQualifiers(TDraw* draw) override {
    DrawTool(QStringLiteral("MakeDrawQualifiers ") + (draw ? EventName(draw) : QStringLiteral("none")));
  }
  void ShowMakeSwissLadder(TDraw* draw, int32_t round) override {
    DrawTool(QStringLiteral("MakeSwissLadder %1 %2").arg(EventName(draw)).arg(round));
  }
  void ShowDrawLayout() override { DrawTool(QStringLiteral("DrawLayout")); }
  void ShowFixtures() override { DrawTool(QStringLiteral("Fixtures")); }
  void ShowDrawLocation() override { DrawTool(QStringLiteral("DrawLocation")); }
  void ShowJudoMakeEvents() override { DrawTool(QStringLiteral("JudoMakeEvents")); }
  // What "Draw Properties" answers.
  TDrawPropertiesResult DrawPropertiesResult;
  TDrawPropertiesResult ShowDrawProperties(TDraw* draw) override {
    DrawTool(QStringLiteral("DrawProperties ") + EventName(draw));
    return DrawPropertiesResult;
  }
};

inline void TFakeDialogs::ShowPlanRound(TMatch* match, TMatchList& matches, int32_t planType) {
  Shown << QStringLiteral("PlanRound %1 %2 %3").arg(match->Planning()).arg(matches.Count()).arg(planType);
}

inline QString TFakeDialogs::EventName(const TDraw* draw) {
  return draw->Event() ? draw->Event()->Name : QString();
}

inline QString TFakeDialogs::ViewName(const TKorvelDraw* view) {
  return view && view->Draw() ? EventName(view->Draw()) : QStringLiteral("all");
}

inline void TFakeDialogs::ShowAutoAccept(TEvent* event) {
  DrawTool(QStringLiteral("AutoAccept ") + event->Name);
}

inline void TFakeDialogs::ShowAutoSeed(TEvent* event, TStage* stage) {
  DrawTool(QStringLiteral("AutoSeed ") + event->Name + u' ' + (stage ? stage->Name : QStringLiteral("none")));
}

inline void TFakeDialogs::ShowDrawWizard(TEvent* event) {
  DrawTool(QStringLiteral("DrawWizard ") + event->Name);
}

inline void TFakeDialogs::ShowAutoLoot(TStage* stage) {
  DrawTool(QStringLiteral("AutoLoot ") + (stage ? stage->Name : QStringLiteral("none")));
}

// A program folder with the built system archive, options in a file of their own, a scripted
// desk, a recording window and the window's logic over a data module.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(JX_SYSARCHIVE_FILE), FDir.filePath(QStringLiteral("JXSYS.DAT"))));
    FContext->ProgramFolder = FDir.path() + u'/';
    FContext->Edition = edJX;
    Session = std::make_unique<TMainSession>(Tournament, DM, Config, UI, Dialogs, View, Upload, Links);
    Session->Compact = [](const QString& fileName) { CompactTournamentFile(fileName); };
    Commands = std::make_unique<TMainCommands>(*Session);
    Startup = std::make_unique<TStartup>(*Session, *Commands);
    DM.ConnectDB(Tournament);
  }
  void TearDown() override {
    Startup.reset();
    Commands.reset();
    Session.reset();
  }

  QString Path(const QString& name) const { return FDir.filePath(name); }
  // An empty tournament file made by the storage.
  QString EmptyFile(const QString& name) {
    const QString fileName = Path(name);
    TDM::CreateFile(fileName);
    return fileName;
  }
  // A file with two events, their knock-out draws of 8 and 4 lines and the entries on them.
  QString SmallFile(const QString& name) {
    return BuiltFile(name, [](TTournamentBuilder& b) {
      b.KnockOut(b.Event("MS"), 8);
      b.KnockOut(b.Event("WS"), 4);
    });
  }
  // A file with what `build` makes, each entry with a player of its own.
  QString BuiltFile(const QString& name, const std::function<void(TTournamentBuilder&)>& build) {
    const QString fileName = EmptyFile(name);
    TTournament t;
    TTournamentBuilder b(t);
    build(b);
    b.AssignIDs();
    for (TEntry* entry : t.Entries()) {
      TPlayer* player = t.Players().Add();
      player->SetID(entry->ID());
      player->LastName = QStringLiteral("Player %1").arg(entry->ID());
      entry->SetPlayer1(player);
    }
    WriteTournamentRows(fileName, t);
    return fileName;
  }
  // Writes settings into a closed file.
  void StoreSettings(const QString& fileName, const std::function<void(TSettings&)>& write) {
    TDM other(&Secrets);
    other.Open(fileName);
    write(other.Settings());
    other.Close();
  }
  int32_t LogRows(const QString& fileName, int32_t action) {
    TDM other(&Secrets);
    other.Open(fileName);
    const int32_t count =
        other.Connection()
            .execAndGet("SELECT count(*) FROM [log] WHERE actiongroupid = 7 AND actionid = " +
                        std::to_string(action))
            .getInt();
    other.Close();
    return count;
  }

  QTemporaryDir FDir;
  TScopedProgramContext FContext;
  TMemorySecretStore Secrets;
  TConfiguration Config{Secrets, {FDir.filePath(QStringLiteral("options.ini")), QSettings::IniFormat}};
  TScriptedUserInterface UI;
  TRecordingView View;
  TFakeDialogs Dialogs;
  TTournament Tournament;
  TDM DM{&Secrets};
  TNoUploadQueue Upload;
  TNoLiveLinks Links;
  std::unique_ptr<TMainSession> Session;
  std::unique_ptr<TMainCommands> Commands;
  std::unique_ptr<TStartup> Startup;
};
