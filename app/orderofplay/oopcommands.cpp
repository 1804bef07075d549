#include "app/orderofplay/oopcommands.h"

#include "app/commands/maincommands.h"
#include "app/courts/courtdesk.h"
#include "app/dialogs/dialogfactory.h"
#include "app/dialogs/printrequest.h"
#include "app/matchlists/matchespage.h"
#include "app/orderofplay/ooppage.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "controls/korvelorderofplay.h"
#include "controls/livescorecourts.h"
#include "foundation/clock.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "foundation/workbookwriter.h"
#include "model/information/tournamentinformation.h"
#include "reports/engine/tableworkbook.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/court.h"
#include "model/venue/courtavailability.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "storage/settingnames.h"
#include "storage/settings.h"
#include "storage/dm.h"

namespace {

// The active table, its order of play and its selected cell, as the commands use them.
struct TOOPTarget {
  TKorvelOrderOfPlay* View = nullptr;
  TOrderOfPlay* OrderOfPlay = nullptr;
  TOrderOfPlayItem* Cell = nullptr;
  TMatch* Match() const { return Cell ? Cell->Match() : nullptr; }
};

TOOPTarget ActiveTarget(const TOrderOfPlayPage& page) {
  TOOPTarget target;
  target.View = page.GetActiveOrderOfPlayView();
  if (target.View) {
    target.OrderOfPlay = target.View->OrderOfPlay();
    target.Cell = target.View->SelectedOOPItem();
  }
  return target;
}

void SendTV(TMainSession& session) {
  if (ILiveTVFeed* tv = session.Courts().TV)
    tv->SendTournamentTVUpdate();
}

}  // namespace

void RegisterOrderOfPlayCommands(TMainCommands& commands, TMainSession& session, TOrderOfPlayPage& page) {
  IDialogFactory& dialogs = session.Dialogs();
  IUserInterface& ui = session.UI();
  IMainView& view = session.View();
  TOOPMoves& moves = page.Moves();

  commands.Register(QStringLiteral("OOPClear"), [&] {
    const TOOPTarget t = ActiveTarget(page);
    if (!t.OrderOfPlay || !moves.ClearOrderOfPlay(*t.OrderOfPlay))
      return;
    page.AfterChange(true);
  });
  commands.Register(QStringLiteral("OOPClearMatch"), [&] {
    const TOOPTarget t = ActiveTarget(page);
    if (!t.View || moves.RefuseLocked(t.OrderOfPlay))
      return;
    t.View->ClearMatch();
    SendTV(session);
  });
  commands.Register(QStringLiteral("oopClearRow"), [&] {
    const TOOPTarget t = ActiveTarget(page);
    if (!t.View || moves.RefuseLocked(t.OrderOfPlay) ||
        !ui.AskYesNo(TMessageKind::Confirmation, LoadStr(str::oopmoves::ClearRow)))
      return;
    t.View->ClearRow();
    SendTV(session);
  });
  commands.Register(QStringLiteral("oopFillRow"), [&] {
    const TOOPTarget t = ActiveTarget(page);
    if (!t.View || moves.RefuseLocked(t.OrderOfPlay))
      return;
    t.View->FillRow();
  });
  commands.Register(QStringLiteral("OOPLock"), [&] {
    const TOOPTarget t = ActiveTarget(page);
    if (!t.OrderOfPlay)
      return;
    t.OrderOfPlay->Locked = !t.OrderOfPlay->Locked;
    t.OrderOfPlay->Save();
    t.View->Repaint();
  });
  commands.Register(QStringLiteral("OOPDoCellProperties"), [&] { page.DoOOPCellProperties(ActiveTarget(page).Cell); });
  commands.Register(QStringLiteral("OOPDoMatchProperties"), [&] {
    const TOOPTarget t = ActiveTarget(page);
    if (TMatch* match = t.Match()) {
      match->Properties();
      t.View->Repaint();
      view.Refresh(TViewRefresh::UpdateStatusCount);
    }
  });
  commands.Register(QStringLiteral("OOPShowInDraw"), [&] {
    if (TMatch* match = ActiveTarget(page).Match())
      view.ShowMatchInDraw(match);
  });
  for (const auto& [name, video] : {std::pair{"OOPMatchLivescore", false}, std::pair{"OOPMatchVideoStreaming", true}})
    commands.Register(QString::fromLatin1(name), [&, video = video] {
      const TOOPTarget t = ActiveTarget(page);
      if (t.Cell && moves.ToggleLivescore(*t.Cell, video))
        t.View->Repaint();
    });
  for (const auto& [name, print] : {std::pair{"OOPScoreSheet", TDialog::MatchScoreSheet},
                                    std::pair{"OOPMatchSign", TDialog::MatchSign}})
    commands.Register(
        QString::fromLatin1(name),
        [&, print = print] {
          if (TMatch* match = ActiveTarget(page).Match()) {
            TPrintRequest request;
            request.Matches = {match};
            dialogs.ShowPrint(print, request);
          }
        },
        print);
  commands.Register(
      QStringLiteral("OOPMatchSigns"),
      [&] {
        const TOOPTarget t = ActiveTarget(page);
        if (!t.OrderOfPlay)
          return;
        TMatchList matches;
        for (TOrderOfPlayItem* cell : t.OrderOfPlay->OrderOfPlayItems())
          if (cell->Match())
            matches.Add(cell->Match());
        matches.SortOrderOfPlay();
        dialogs.ShowOOPMatchSigns(std::vector<TMatch*>(matches.begin(), matches.end()),
                                  session.DM().Settings().GetSettingBool(setting::MatchSignRound.Text(), false));
      },
      TDialog::OOPMatchSigns);
  commands.Register(
      QStringLiteral("OOPProperties"),
      [&] {
        const TOOPTarget t = ActiveTarget(page);
        if (!t.View)
          return;
        t.View->ResetRowCol();
        dialogs.ShowOOPProperties(t.OrderOfPlay, 0);
        t.View->InitOrderOfPlay();
        t.View->CheckConflicts();
        page.RepaintMatchList();
        view.Refresh(TViewRefresh::UpdateStatusCount);
      },
      TDialog::OOPProperties);
  commands.Register(
      QStringLiteral("OOPFindPlayer"),
      [&] {
        if (TPlayer* player = dialogs.SelectPlayer())
          FindPlayerInOrderOfPlay(session, page, player);
      },
      std::vector<TDialog>{TDialog::SelectPlayer, TDialog::FindPlayerInOOP});
  commands.Register(
      QStringLiteral("btnFillOOP"),
      [&] {
        const TOOPTarget t = ActiveTarget(page);
        if (!t.OrderOfPlay)
          return;
        std::vector<TMatch*> unscheduled;
        for (TMatch* match : page.ListedMatches())
          if (match->OrderOfPlayItems().Count() == 0)
            unscheduled.push_back(match);
        dialogs.ShowFillOOP(unscheduled, t.OrderOfPlay);
        page.AfterChange(true);
      },
      TDialog::FillOOP);
  // The print opens on the active table's order of play; its layout is edited and the table
  // rebuilt before the print, as on the page.
  commands.Register(
      QStringLiteral("OOPPrint"),
      [&] {
        const TOOPTarget t = ActiveTarget(page);
        TPrintRequest request;
        request.OrderOfPlay = t.OrderOfPlay;
        request.EditOrderOfPlay = [&dialogs, &page](TOrderOfPlay* oop) {
          constexpr int32_t kLayoutPage = 3;
          dialogs.ShowOOPProperties(oop, kLayoutPage);
          if (TKorvelOrderOfPlay* view = page.GetActiveOrderOfPlayView())
            if (view->OrderOfPlay() == oop)
              view->InitOrderOfPlay();
        };
        dialogs.ShowPrint(TDialog::PrintOOP, request);
        if (TKorvelOrderOfPlay* view = page.GetActiveOrderOfPlayView())
          view->Repaint();
      },
      TDialog::PrintOOP);
  // Every order of play to a workbook, one sheet a day; Cancel writes nothing.
  commands.Register(QStringLiteral("OOPExportExcel"), [&] {
    const TTournamentInformation* info = session.Tournament().TournamentInformation;
    TFileChoice choice;
    choice.Filter = QStringLiteral("XLSX (*.xlsx)|*.xlsx");
    choice.DefaultSuffix = QStringLiteral("xlsx");
    choice.FileName =
        RemoveInvalidFileNameChars(QStringLiteral("oop ") + (info ? info->TournamentName : QString()));
    const QString fileName = ui.ChooseSaveFile(choice);
    if (fileName.isEmpty())
      return;
    TWorkbookWriter writer(fileName);
    ExportOrderOfPlaysToWorkbook(writer, session.Tournament());
    writer.Save();
  });
  commands.Register(QStringLiteral("OOPMatchList"),
                    [&] { page.ShowOOPMatchList(!page.findChild<QWidget*>(QStringLiteral("pnlOOPMatchList"))->isVisible()); });
  // DrawLocation is registered with the draw tools.
}

void FindPlayerInOrderOfPlay(TMainSession& session, TOrderOfPlayPage& page, TPlayer* player) {
  const std::vector<TOrderOfPlayItem*> cells = page.Moves().FindPlayer(player);
  TOrderOfPlayItem* cell = nullptr;
  if (cells.size() == 1)
    cell = cells.front();
  else if (cells.size() > 1)
    cell = session.Dialogs().FindPlayerInOOP(cells);
  if (cell && cell->Match())
    session.View().ShowMatchInOOP(cell->Match());
}

bool FreeMatchCourt(TMainSession& session, TMatch* match) {
  TCourt* court = match ? match->Court() : nullptr;
  if (!court)
    return false;
  court->SetMatch(nullptr);
  court->Save();
  if (match->Duration() == 0 && match->StartTime != 0) {
    const double minutes = (Program().Clock->Now() - match->StartTime) * 24 * 60;
    match->SetDuration(int32_t(Round(minutes)));
    match->Save();
  }
  InitIsPlaying(session.Tournament());
  return true;
}

void RegisterMatchListCommands(TMainCommands& commands, TMainSession& session, TMatchesPage& matches) {
  IMainView& view = session.View();
  commands.Register(
      QStringLiteral("MatchPropertiesLV"),
      [&] {
        TMatch* match = matches.SelectedMatch();
        if (!match)
          return;
        match->Properties();
        matches.ShowMatch(match);
      },
      TDialog::MatchProperties);
  commands.Register(QStringLiteral("MatchFreeCourt"), [&] {
    if (FreeMatchCourt(session, matches.SelectedMatch())) {
      view.Refresh(TViewRefresh::ShowCourts);
      view.Refresh(TViewRefresh::RepaintFirstMatchList);
    }
  });
  for (const auto& [name, up] : {std::pair{"MatchMoveUp", true}, std::pair{"MatchMoveDown", false}})
    commands.Register(QString::fromLatin1(name), [&, up = up] {
      TMatch* match = matches.SelectedMatch();
      if (!match || matches.ActiveKind() != 0)
        return;
      if (up ? match->MoveUp() : match->MoveDown()) {
        view.Refresh(TViewRefresh::RepaintFirstMatchList);
        matches.ShowMatch(match);
      }
    });
}
