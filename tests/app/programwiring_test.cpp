// What the program installs where it starts and opens a tournament: the model's hooks and the
// dialogs its menus, buttons, double-clicks and keys reach, on the window and session as the
// program builds them.
#include "tests/app/realdesk.h"

#include "app/commands/maincommands.h"
#include "app/session/onlineuploadqueue.h"
#include "app/session/uninstalledhooks.h"
#include "model/events/event.h"
#include "model/formats/drawformat.h"
#include "model/formats/drawformatitem.h"
#include "model/kernel/modelservices.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "online/jxsynctools.h"
#include "results/frmmatchproperties.h"
#include "scheduling/gui/frmjudoplanning.h"
#include "scheduling/gui/judodialogs.h"

#include <QComboBox>
#include <QSet>
#include <QTreeWidget>
#include <typeinfo>

namespace {

struct THookRow {
  QString Name;
  bool Installed;
};

// Every hook of the tournament root and whether it holds a routine.
std::vector<THookRow> HookTable(const TTournament& t) {
  std::vector<THookRow> rows;
#define JX_HOOK_ROWS(Class, Kind)                                         \
  rows.push_back({QStringLiteral("OnSave" #Kind), bool(t.OnSave##Kind)}); \
  rows.push_back({QStringLiteral("OnDelete" #Kind), bool(t.OnDelete##Kind)});
  JX_STORAGE_HOOK_KINDS(JX_HOOK_ROWS)
#undef JX_HOOK_ROWS
#define JX_HOOK_ROW(Name) rows.push_back({QStringLiteral(#Name), bool(t.Name)});
  JX_HOOK_ROW(OnCommitTransaction)
  JX_HOOK_ROW(OnBeginTransaction)
  JX_HOOK_ROW(OnSaveTournamentLog)
  JX_HOOK_ROW(OnSaveMatchList)
  JX_HOOK_ROW(OnEntityDeleting)
  JX_HOOK_ROW(OnPlanEvent)
  JX_HOOK_ROW(OnShowMatch)
  JX_HOOK_ROW(OnShowMatchInDraw)
  JX_HOOK_ROW(OnShowOOPMatch)
  JX_HOOK_ROW(OnMatchProperties)
  JX_HOOK_ROW(OnReplacePartner)
  JX_HOOK_ROW(OnSelectEntry)
  JX_HOOK_ROW(OnSelectConsolationEntry)
  JX_HOOK_ROW(OnEntryProperties)
  JX_HOOK_ROW(OnStageEntryProperties)
  JX_HOOK_ROW(OnOOPCellProperties)
  JX_HOOK_ROW(OnOOPMatchProperties)
  JX_HOOK_ROW(OnOOPSubMatchProperties)
  JX_HOOK_ROW(OnInvalidateDraw)
  JX_HOOK_ROW(OnEventStatusChanged)
  JX_HOOK_ROW(OnUpdateMatchList)
  JX_HOOK_ROW(OnTournamentStatusChanged)
  JX_HOOK_ROW(OnTournamentValueChanged)
  JX_HOOK_ROW(OnReadDrawTemplate)
  JX_HOOK_ROW(OnChangeSport)
  JX_HOOK_ROW(OnConfirm)
  JX_HOOK_ROW(OnUploadMatch)
  JX_HOOK_ROW(OnUploadSubMatch)
  JX_HOOK_ROW(OnUploadCourt)
  JX_HOOK_ROW(OnUploadLocation)
#undef JX_HOOK_ROW
  return rows;
}

}  // namespace

TEST_F(TRealDeskTest, AnOpenTournamentHasEveryHookButTheOnesLeftOutOnPurpose) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("hooks.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  QSet<QString> leftOut;
  for (const TUninstalledHook& hook : UninstalledHooks)
    leftOut.insert(QString::fromLatin1(hook.Name));
  QSet<QString> known;
  for (const THookRow& row : HookTable(program.Tournament())) {
    known.insert(row.Name);
    EXPECT_EQ(row.Installed, !leftOut.contains(row.Name)) << qPrintable(row.Name);
  }
  // The list names hooks that exist.
  for (const QString& name : leftOut)
    EXPECT_TRUE(known.contains(name)) << qPrintable(name);
  // The model does its own work: no stand-in of a test is left in the running program.
  EXPECT_EQ(typeid(program.Tournament().Services()), typeid(TModelServices));
}

TEST_F(TRealDeskTest, EveryDialogTheWindowReachesIsThere) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("dialogs.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  QStringList absent;
  // About is the factory's first dialog and MaakHTML its last.
  for (int d = int(TDialog::About); d <= int(TDialog::MaakHTML); ++d)
    if (!Real.Has(TDialog(d)))
      absent << DialogName(TDialog(d));
  // The court controller's results exist only while live scores are switched on at start-up;
  // their menu item is hidden until then.
  EXPECT_EQ(absent, QStringList{DialogName(TDialog::FinishedMatches)});
  // The commands that no part of the program's design gives a handler, and the finished
  // matches above.
  QStringList commands = program.Commands().AbsentCommands();
  commands.sort();
  EXPECT_EQ(commands, (QStringList{"ExtraFinishedMatches", "HelpSelectSport", "KNLTBAcceptatieDownload",
                                   "KNLTBCertificate", "KNLTBCheckTournament", "KNLTBCheckTournament2",
                                   "KNLTBServitXML", "TournamentImport"}));
}

namespace {
// The match's result typed into the real match dialog, sets of games for the first and the
// second side and the first side as winner, and OK pressed.
std::function<int(QDialog&)> TypeResult(std::vector<std::pair<int32_t, int32_t>> sets) {
  return [sets](QDialog& dialog) {
    auto& d = dynamic_cast<TfrmMatchProperties&>(dialog);
    TScore& score = d.Form().ScoreBox.Score;
    for (int32_t set = 1; set <= TScore::NumSets; ++set) {
      const bool typed = size_t(set) <= sets.size();
      score.Set(set, 1, typed ? sets[size_t(set) - 1].first : 0);
      score.Set(set, 2, typed ? sets[size_t(set) - 1].second : 0);
    }
    d.Form().WinnerClicked(1);
    d.RefreshControls();
    d.Button3->click();
    return d.result();
  };
}

TMatch* FirstMatchWithBothSides(TTournament& t) {
  for (TMatch* match : t.Matches())
    if (match->IsMatch() && match->Entry1() && match->Entry2())
      return match;
  return nullptr;
}
}  // namespace

// A published tournament uploads a result whose score alone changed: the winner, the status
// and the court stay as they were. A decided match on a court shows the courts anew.
TEST_F(TRealDeskTest, ACorrectedScoreIsUploadedAndADecidedCourtShowsTheCourtsAnew) {
  // The open file's link code is program-wide: the next test starts without it.
  struct TForgetLinkCode {
    ~TForgetLinkCode() { OnlineState() = {}; }
  } forget;
  const QString file = SmallFile(QStringLiteral("published.jx"));
  StoreSettings(file, [](TSettings& s) {
    s.SetSettingString(QStringLiteral("LinkCode"), QStringLiteral("LINK-7"));
    s.SetSettingBool(QStringLiteral("AutoUploadResults"), true);
  });
  TMainProgram& program = StartWith(file);
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& t = program.Tournament();
  TMatch* match = FirstMatchWithBothSides(t);
  ASSERT_NE(match, nullptr);
  TCourt* court = t.Courts().Add();
  court->Name = QStringLiteral("Centre");
  court->Save();
  match->SetCourt(court);
  match->Save();
  auto* courts = program.Window().findChild<QComboBox*>(QStringLiteral("cbMatchCourt"));
  ASSERT_NE(courts, nullptr);
  ASSERT_EQ(courts->findText(QStringLiteral("Centre")), -1) << "not shown before the result";

  Answer = TypeResult({{6, 4}, {6, 4}});
  match->Properties();
  ASSERT_EQ(match->Winner(), 1);
  EXPECT_GE(courts->findText(QStringLiteral("Centre")), 0);

  TOnlineUploadQueue& upload = program.Upload();
  struct TCase {
    const char* What;
    std::vector<std::pair<int32_t, int32_t>> Sets;
  };
  for (const TCase& c :
       {TCase{"corrected, same winner", {{6, 3}, {6, 4}}}, TCase{"the same again", {{6, 3}, {6, 4}}}}) {
    upload.ClearCache();
    Answer = TypeResult(c.Sets);
    match->Properties();
    EXPECT_EQ(match->Winner(), 1) << c.What;
    EXPECT_EQ(match->Court(), court) << c.What;
    const bool changed = std::string_view(c.What) != "the same again";
    EXPECT_EQ(upload.Thread().QueuedCounts()[2], changed ? 1 : 0) << c.What;
  }
  EXPECT_EQ(match->Score().trimmed(), QStringLiteral("6-3 6-4"));
  UI.DropUnused();
}

// Judo: an event without a draw format of its own is counted on the mat planning and drawn
// by "Make Draws" with the tournament's default format; when that format has no draw for its
// approved players the event keeps its draws and the desk is told.
TEST_F(TRealDeskTest, JudoEventsWithoutTheirOwnFormatAreCountedAndDrawn) {
  TMainProgram& program = StartWith(SmallFile(QStringLiteral("judo.jx")));
  ASSERT_TRUE(program.Session().IsOpen());
  TTournament& t = program.Tournament();
  // A judo file: its default format is made with the judo steps.
  t.SetSport(sportJudo);
  while (!t.DrawFormats().IsEmpty())
    t.DrawFormats()[0]->Delete();
  TEvent* ws = t.Events()[1];
  ASSERT_EQ(ws->DrawFormat(), nullptr);
  ASSERT_EQ(ws->Draws().Count(), 1);
  // Its four players, weighed and approved, in its main draw stage.
  ws->AddStageType(1);
  for (TEntry* entry : ws->Entries()) {
    entry->Player1()->Weight = 60;
    entry->Player1()->WeightChecked = true;
    entry->AddToStageType(1)->Save();
  }
  program.Session().ShowPage(pgMatSchedule);
  auto* planning = program.Window().findChild<TFrame_JudoPlanning*>();
  ASSERT_NE(planning, nullptr);
  QString matches;
  for (int row = 0; row < planning->EventList()->topLevelItemCount(); ++row)
    if (planning->EventList()->topLevelItem(row)->text(0).startsWith(ws->Name))
      matches = planning->EventList()->topLevelItem(row)->text(7);
  EXPECT_FALSE(matches.isEmpty() || matches == QStringLiteral("0")) << qPrintable(matches);

  Answer = [ws](QDialog& dialog) {
    auto& choose = dynamic_cast<TfrmSelectJudoEvents&>(dialog);
    choose.SetEvent(ws);
    choose.OkClick();
    return choose.result();
  };
  UI.ExpectYesNo(QStringLiteral("already has draws"), true);
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("DrawMakeDraw")));
  ASSERT_FALSE(ws->Draws().IsEmpty());
  const std::vector<TDraw*> made(ws->Draws().begin(), ws->Draws().end());
  EXPECT_TRUE(made.front()->IsRoundRobin()) << "four players: the judo default's group";
  EXPECT_TRUE(UI.Messages.isEmpty()) << qPrintable(UI.Messages.join(u'\n'));

  // The default format loses its step for four players: nothing is asked, nothing is lost.
  for (TDrawFormatItem* item : t.DrawFormats().DefaultDrawFormat()->MainDrawFormatItems())
    item->MaxEntries = 2;
  ASSERT_TRUE(program.Commands().Execute(QStringLiteral("DrawMakeDraw")));
  EXPECT_EQ(std::vector<TDraw*>(ws->Draws().begin(), ws->Draws().end()), made);
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("has no draw for 4 approved players")))
      << qPrintable(UI.Messages[0]);
  EXPECT_TRUE(UI.AllUsed());
  UI.Messages.clear();
}
