// Opening, loading and closing a tournament file.
#include "app/commands/compact.h"
#include "app/courts/courtdesk.h"
#include "app/dialogs/dialogfactory.h"
#include "app/drawspage/drawspage.h"
#include "app/pages/editionlogo.h"
#include "app/players/selectentry.h"
#include "app/resultentry/resultentry.h"
#include "app/session/laterservices.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "app/session/warningbar.h"
#include "foundation/clock.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "foundation/sysarchive.h"
#include "foundation/userinterface.h"
#include "foundation/version.h"
#include "model/events/stageentry.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/korveltransaction.h"
#include "model/people/playerlist.h"
#include "model/rankings/defaultrankingcategories.h"
#include "model/vocabulary/organization.h"
#include "online/jxsynctools.h"
#include "setup/courtsurfaces.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/leveltables.h"
#include "storage/settings.h"
#include "storage/usagelog.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString NativeName(const QString& fileName) {
  return QDir::toNativeSeparators(fileName);
}
}  // namespace

void TMainSession::SaveFileLog(int32_t action, const QStringList& extraLines) {
  if (!FTournament.OnSaveTournamentLog || !FDM.Connected())
    return;
  const TUsageInfo info = CurrentUsageInfo();
  QStringList lines{LoadStr(str::session::ComputerLine) + info.ComputerName.left(256),
                    LoadStr(str::session::UserLine) + info.UserName.left(256)};
  lines << extraLines;
  FTournament.OnSaveTournamentLog(LogCategoryFile, action, lines.join(QStringLiteral("\r\n")), 0);
}

void TMainSession::OpenFile(const QString& fileName, bool forceUpdate) {
  const QFileInfo info(fileName);
  // A missing file has no attributes: the data module names it as missing. The owner's write
  // bit stands for the read-only attribute, also for an administrator who could write anyway.
  if (info.exists() && (!info.isWritable() || !info.permissions().testFlag(QFile::WriteOwner))) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::session::ReadOnly).arg(NativeName(fileName)));
    return;
  }
  TBusyCursor busy(FUI);
  CloseTournament();
  try {
    FDM.Open(fileName);
  } catch (const EDatabaseError& e) {
    FUI.ResetBusy();
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::session::CouldNotOpen) + QStringLiteral("\n\n") +
                                                   LoadStr(str::session::DatabaseError) + e.Message() +
                                                   QStringLiteral("\n\n") + NativeName(fileName));
    return;
  }
  int32_t result = -2;
  try {
    if (forceUpdate) {
      // The forced update brings the structure up to date whatever the version says, in a
      // compacted file.
      FDM.UpdateStructure(&FTournament);
      FDM.Close();
      if (Compact)
        Compact(fileName);
      FDM.Open(fileName);
    }
    FTournament.State = TTournamentStates(tsOpen) | tsLoading;
    result = LoadTournament();
  } catch (...) {
    // The command that opened the file reports the failure; the window is left without a file.
    CloseAfterFailedOpen();
    throw;
  }
  if (result < 0) {
    // The data module has told the user; a file that did not load is not kept open, nor
    // entered in the recent files.
    CloseAfterFailedOpen();
    return;
  }
  LoadTournamentSettings();
  FConfiguration.AddRecentFile(FSettings.General.TournamentName, FDM.FileName());
  ConnectLivescore();
  for (TViewRefresh refresh :
       {TViewRefresh::LoadPlayers, TViewRefresh::ShowEvents, TViewRefresh::ShowCourts,
        TViewRefresh::LoadNotes, TViewRefresh::ShowOrdersOfPlay, TViewRefresh::FillLocationFilters})
    FView.Refresh(refresh);
  InitNavigationBar();
  InitMenus();
  ShowPage(pgOverview);
  FLinks.ApplyLiveTVServerSetting();
}

void TMainSession::CloseAfterFailedOpen() {
  // The loading installed the upload's settings; a file that did not load uploads nothing.
  FUpload.ClearCache();
  FUpload.SetSettings(nullptr);
  FLinks.SetSettings(nullptr);
  FDM.Close();
  FTournament.State = tsClosed;
  FTournament.Clear();
  FTournament.Active = false;
  FSettings = {};
  InitMenus();
  FView.Refresh(TViewRefresh::BuildOverviewPage);
}

void TMainSession::InstallHooks() {
  // In the order of the window's hook table. Hooks of dialogs and views not built yet stay
  // empty, so the model asks nothing of them.
  FTournament.OnUpdateMatchList = [this](TMatchList*) { FView.Refresh(TViewRefresh::RepaintMatchLists); };
  FTournament.OnInvalidateDraw = [this](TDraw*) { FView.Refresh(TViewRefresh::RepaintDraws); };
  FTournament.OnEventStatusChanged = [this](TEvent* event) {
    // Only the picture changes: rebuilding the trees would lose the event on show.
    FView.ShowEventStatus(event);
    const QString notice = FinishedTournamentNotice(FTournament, OrganizationProfile().UseResultSubmission);
    if (!notice.isEmpty())
      FUI.ShowMessage(TMessageKind::Information, notice);
  };
  FTournament.OnTournamentStatusChanged = nullptr;
  FTournament.OnTournamentValueChanged = nullptr;
  FTournament.OnReadDrawTemplate = [](TDraw* draw, QStringList& lines) {
    if (draw->DrawType != drawTypeProgressiveKnockout)
      return;
    const int32_t size = draw->DrawSize;
    if (size == 8 || size == 16 || size == 32)
      LoadStringsFromSysArchive(lines, QStringLiteral("drawtemplates\\ProgressiveKnockout%1.csv").arg(size));
  };
  FTournament.OnMatchProperties = [this](TMatch* match) {
    // Without the match dialog nothing opens; asked at every call, as the dialogs may come later.
    FResultEntry->Dialogs.MatchProperties = nullptr;
    if (FDialogs.Has(TDialog::MatchProperties))
      FResultEntry->Dialogs.MatchProperties = [this](TMatch* m, const TLivePrefill* prefill) {
        return FDialogs.ShowMatchProperties(
            m, FDM.Settings().GetSettingBool(QStringLiteral("AutoCompleteScore"), true), prefill);
      };
    FResultEntry->Dialogs.WithdrawalProperties = nullptr;
    if (FDialogs.Has(TDialog::WithdrawalProperties))
      FResultEntry->Dialogs.WithdrawalProperties = [this](TWithDrawal* withdrawal) {
        FDialogs.ShowWithdrawalProperties(withdrawal);
      };
    FResultEntry->Dialogs.AdjustStandings = nullptr;
    if (FDialogs.Has(TDialog::Standings))
      FResultEntry->Dialogs.AdjustStandings = [this](TDraw* draw) { FDialogs.ShowStandings(draw); };
    // The Swiss ladder round after a finished round: the same dialog as the draw's popup.
    FResultEntry->Dialogs.MakeSwissLadderRound = nullptr;
    if (FDialogs.Has(TDialog::MakeSwissLadder))
      FResultEntry->Dialogs.MakeSwissLadderRound = [this](TDraw* draw, int32_t round) {
        FDialogs.ShowMakeSwissLadder(draw, round);
      };
    FResultEntry->Dialogs.NextMatchWarned = nullptr;
    if (FDialogs.Has(TDialog::NextMatchWarned))
      FResultEntry->Dialogs.NextMatchWarned = [this](TMatch* m) { FDialogs.ShowNextMatchWarned(m); };
    InstallPlanningDialog();
    FResultEntry->DoMatchProperties(match);
  };
  FTournament.OnPlanEvent = [this](TMatch* match) {
    InstallPlanningDialog();
    FResultEntry->DoPlanMatch(match);
  };
  // The entry dialog of the edition, stepping through the roster's list when the entry is
  // selected there; the roster's lists show what it changed.
  FTournament.OnEntryProperties = [this](TEntry* entry) {
    if (FDialogs.Has(TDialog::EntryProperties) &&
        FDialogs.ShowEntryProperties(entry, FView.EntryStepper(entry)))
      FView.Refresh(TViewRefresh::ShowEntries);
  };
  FTournament.OnSelectEntry = [this](TMatch* position, TItemList<TStageEntry>& stageEntries,
                                     TItemList<TStageEntry>& allEntries, TItemList<TLink>& links) {
    DoSelectEntry(*this, position, stageEntries, allEntries, links);
  };
  FTournament.OnSelectConsolationEntry = [this](TMatch* position, TItemList<TStageEntry>& stageEntries,
                                                TItemList<TStageEntry>&, TItemList<TLink>& links) {
    DoSelectConsolationEntry(*this, position, stageEntries, links);
  };
  // A pair in the draw takes a lone entrant of the event as partner; the draw shows it.
  FTournament.OnReplacePartner = [this](TMatch* match) {
    if (match->Entry() && FDialogs.Has(TDialog::ReplacePartner) && FDialogs.ShowReplacePartner(match->Entry()))
      FView.Refresh(TViewRefresh::LoadPlayers);
  };
  FTournament.OnShowMatchInDraw = [this](TMatch* match) { FView.ShowMatchInDraw(match); };
  FTournament.OnShowMatch = [this](TMatch* match) { FView.ShowMatch(match); };
  FTournament.OnShowOOPMatch = [this](TMatch* match) { FView.ShowOOPMatch(match); };
  FCourtDesk->Settings = &FDM.Settings();
  FTournament.OnUploadMatch = [this](TMatch* match) { FUpload.UpdateMatchOnline(match); };
  FTournament.OnUploadCourt = [this](TCourt* court) { FUpload.UpdateCourtOnline(court); };
  FTournament.OnUploadLocation = [this](TLocation* location) { FUpload.UpdateLocationOnline(location); };
  FUpload.SetSettings(&FDM.Settings());
  FLinks.SetSettings(&FDM.Settings());
  // Para classes are made only with a new tournament's defaults; the data module's own hooks
  // leave their record to the window.
  FTournament.OnSaveParaClass = [this](TParaClass* paraClass) { SaveParaClass(FDM, paraClass); };
}

void TMainSession::InstallPlanningDialog() {
  FResultEntry->Dialogs.Planning = nullptr;
  if (FDialogs.Has(TDialog::Planning))
    FResultEntry->Dialogs.Planning = [this](TMatch* match) { FDialogs.ShowPlanning(match); };
}

int32_t TMainSession::LoadTournament() {
  InstallHooks();
  int32_t result = 0;
  {
    TProgressFormScope progress(FUI, LoadStr(str::session::OpenTournament));
    // Brings an older structure up to date; a file that fails to load is left as it was.
    result = FDM.LoadTournament(FTournament);
    if (result < 0)
      return result;
    SaveFileLog(LogActionOpenFile,
                {LoadStr(str::session::VersionLine).arg(ProgramVersionMajor).arg(ProgramVersionMinor)});
  }
  RunFixUps();
  FTournament.Active = true;
  InitMenus();
  InitNavigationBar();
  FView.Refresh(TViewRefresh::BuildOverviewPage);
  FTournament.PlayersList().SortName();
  // Adds only the standard categories the file lacks, so it is safe on every load.
  InitRankingCategories(FTournament);
  UpdateMalvoriLogo(FTournament);
  FTournament.State = tsOpen;
  FTournament.OnTournamentStatusChanged = [this] { DoTournamentStatusChanged(); };
  FTournament.OnTournamentValueChanged = [this](int32_t value) { DoTournamentValueChanged(value); };
  // Last, with the hooks in place: the courts given a surface are saved at once.
  std::function<int32_t()> selectSurface;
  if (AskCourtSurfaces && FDialogs.Has(TDialog::SelectSurface))
    selectSurface = [this] { return FDialogs.SelectSurface(); };
  EnsureCourtSurfaces(FTournament, FUI, selectSurface);
  return result;
}

void TMainSession::RunFixUps() {
  // Written in one bulk save: a file whose entries all lack their stage would otherwise write
  // one record at a time.
  TKorvelTransaction& transaction = FTournament.Transaction();
  transaction.BeginTransaction();
  try {
    RunFixUpSteps();
  } catch (...) {
    transaction.Commit();
    throw;
  }
  transaction.Commit();
}

void TMainSession::RunFixUpSteps() {
  // Every entry stands in a stage: those without one go to their event's main draw stage.
  std::vector<TEntry*> entries;
  for (TEntry* entry : FTournament.Entries())
    if (entry->StageEntries().Count() == 0)
      entries.push_back(entry);
  for (TEntry* entry : entries)
    entry->AddToStageType(1);
  // A stage entry without its entry is left over from a deleted entry; from the last to the
  // first, as deleting moves the ones after it.
  std::vector<TStageEntry*> orphans;
  for (TStageEntry* stageEntry : FTournament.StageEntries())
    if (!stageEntry->Entry())
      orphans.push_back(stageEntry);
  for (auto it = orphans.rbegin(); it != orphans.rend(); ++it)
    (*it)->Delete();
}

void TMainSession::DoTournamentStatusChanged() {
  const int32_t urgent = FTournament.StatusUpdate1;
  const int32_t other = FTournament.StatusUpdate2;
  const TWarningBarState bar = WarningBarState(Program().Edition, HideQORWarning, urgent, other);
  FView.SetWarningBar(bar.Text);
  if (bar.Visible)
    FView.SetWarningBarColors(bar.Brush, bar.Pen);
  // Written also while the bar is hidden by the desk: the counters would go stale otherwise.
  if (FTournament.State.testFlag(tsOpen) && FDM.Connected()) {
    FDM.Settings().SetSettingInteger(QStringLiteral("TournamentStatus1"), urgent);
    FDM.Settings().SetSettingInteger(QStringLiteral("TournamentStatus2"), other);
  }
}

void TMainSession::DoTournamentValueChanged(int32_t value) {
  if (!FDM.Connected())
    return;
  if (value == 1)
    FDM.Settings().SetSettingInteger(QStringLiteral("NumResultsPublished"),
                                     FTournament.NumResultsAutoPublished());
  else if (value == 2)
    FDM.Settings().SetSettingInteger(QStringLiteral("NumDrawsChanged"), FTournament.NumDrawsChanged());
}

void TMainSession::LoadTournamentSettings() {
  FTournament.ReportAppTitle = Program().ProductTitle;
  TSettingsContext context;
  context.Edition = Program().Edition;
  context.Sport = FTournament.Sport();
  context.Organization = FTournament.Organization();
  context.OrganizationUsesTournamentType = OrganizationProfile().UseTournamentType;
  context.ModelNumSets = FTournament.NumSets;
  context.Now = Program().Clock->Now();
  context.TickCount = TickCount ? TickCount() : 0;
  context.ProgramFolder = Program().ProgramFolder;
  FSettings = ReadTournamentSettings(FDM.Settings(), context);
  // The upload sends only for a tournament the platform knows by its link code.
  OnlineState().OnlineLinkCode = FSettings.LinkCode;
  UseOrderOfPlay = FSettings.UseOrderOfPlay;
  DrawFrame = FSettings.DrawFrame;
  SetEventTreeWidth(FSettings.EventWidth);
  ApplyTournamentSettings(FSettings, FTournament);
  UpdateCaption();
  DoTournamentStatusChanged();
  FView.Refresh(TViewRefresh::ShowOrdersOfPlay);
  FView.Refresh(TViewRefresh::FillLocationFilters);
  FLinks.SetMatchControl(FSettings.MCEnabled, FSettings.MCPassword, FSettings.UniCode);
}

void TMainSession::CloseTournament() {
  if (FTournament.State.testFlag(tsOpen))
    SaveFileLog(LogActionCloseFile, {});
  FView.ShowOverviewSubPage(0);
  FUI.ProcessEvents();
  FLinks.SetMatchControl(false, QString(), QString());
  FTournament.AutoUploadResults = false;
  FUpload.ClearCache();
  FUpload.SetSettings(nullptr);
  FLinks.SetSettings(nullptr);
  FTournament.PlayersList().Clear();
  FDM.Close();
  FTournament.State = tsClosed;
  FTournament.Clear();
  FTournament.Active = false;
  // The status hooks do nothing until the next load installs them again.
  FTournament.OnTournamentStatusChanged = nullptr;
  FTournament.OnTournamentValueChanged = nullptr;
  FSettings = {};
  ShowPage(pgOverview);
  FUI.ProcessEvents();
  FView.ClearViews();
  DrawFrame = false;
  InitMenus();
  FView.Refresh(TViewRefresh::BuildOverviewPage);
}
