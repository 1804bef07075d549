#include "app/drawspage/drawtoolcommands.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/drawspage/drawpropertiescommand.h"
#include "app/drawspage/drawspage.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "controls/korveldraw.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/venue/court.h"
#include "model/vocabulary/vocabulary.h"

namespace {

constexpr int32_t orgKNLTB = 104;
constexpr int32_t subGradingRating = 105;

// Deletes one draw with everything that shows or feeds it: its sheets, the links it is the
// source of, the courts holding its matches (cleared and saved), then the draw itself.
void DeleteDrawWithViews(TTournament& tournament, IDrawToolViews& views, TDraw* draw) {
  views.CloseDrawSheets(draw);
  TLinkList& links = draw->Links();
  for (int32_t i = links.Count() - 1; i >= 0; --i)
    if (links[i]->SourceDraw() == draw)
      links[i]->Delete();
  for (TMatch* match : draw->Matches())
    if (TCourt* court = tournament.Courts().FindMatch(match)) {
      court->SetMatch(nullptr);
      court->Save();
      views.RepaintCourtOverview();
    }
  views.RemoveRosterDraw(draw);
  draw->Delete();
}

// The roster's event when it has draws; none without an event, and with a message when it
// has no draws.
TEvent* RosterEventWithDraws(IDrawToolViews& views, IUserInterface& ui) {
  TEvent* event = views.RosterEvent();
  if (event && event->Draws().IsEmpty()) {
    ui.ShowMessage(TMessageKind::Information, LoadStr(str::drawtools::NoDraws));
    return nullptr;
  }
  return event;
}

// Refuses a round that has results, or whose previous round is still open; true when the
// round may be generated.
bool SwissRoundAllowed(IUserInterface& ui, const TDraw& draw, int32_t round) {
  for (const TMatch* match : draw.Matches())
    if (match->RoundNr == round && match->Winner() != 0) {
      ui.ShowMessage(TMessageKind::Error, LoadStr(str::drawtools::RoundHasResults));
      return false;
    }
  if (round > 1 && !draw.IsRoundCompleted(round - 1)) {
    ui.ShowMessage(TMessageKind::Error, LoadStr(str::drawtools::PreviousRoundOpen));
    return false;
  }
  return true;
}

}  // namespace

void MakeSwissLadderRound(TMainSession& session, TDraw* draw, int32_t round) {
  session.Dialogs().ShowMakeSwissLadder(draw, round);
}

void RegisterDrawToolCommands(TMainCommands& commands, TMainSession& session, IDrawToolViews& views,
                              std::function<TKorvelDraw*()> activeView) {
  IDialogFactory& dialogs = session.Dialogs();
  IMainView& view = session.View();
  IUserInterface& ui = session.UI();
  TTournament& tournament = session.Tournament();
  const auto active = [activeView] { return activeView ? activeView() : nullptr; };

  commands.Register(
      QStringLiteral("DrawAdd"),
      [&, active] {
        views.ShowRosterDraws();
        TEvent* event = views.RosterEvent();
        if (!event)
          return;
        if (tournament.Organization() == orgKNLTB && event->SubGrading == subGradingRating &&
            !event->ParentEvent()) {
          ui.ShowMessage(TMessageKind::Information, LoadStr(str::drawtools::RatingEvent));
          return;
        }
        dialogs.ShowDrawWizard(event);
        event->Draws().Sort();
        view.Refresh(TViewRefresh::ShowEntries);
        view.Refresh(TViewRefresh::ShowRoster);
      },
      TDialog::DrawWizard);

  commands.Register(QStringLiteral("DrawDelete"), [&] {
    views.ShowRosterDraws();
    const std::vector<TDraw*> selected = views.SelectedRosterDraws();
    const QString question =
        LoadStr(str::drawtools::ConfirmDelete).replace(QLatin1String("%d"), QString::number(selected.size()));
    if (ui.AskYesNo(TMessageKind::Confirmation, question)) {
      for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        // The hourglass goes when the draw is done, also when deleting it fails.
        const TBusyCursor busy(ui);
        DeleteDrawWithViews(tournament, views, *it);
      }
      views.SelectFocusedRosterDraw();
    }
    view.Refresh(TViewRefresh::UpdateStatusCount);
  });

  commands.Register(
      QStringLiteral("DrawMakeDraw"),
      [&, active] {
        if (tournament.Sport() == sportJudo) {
          if (dialogs.Has(TDialog::JudoMakeEvents))
            dialogs.ShowJudoMakeEvents();
          return;
        }
        if (!RosterEventWithDraws(views, ui))
          return;
        TKorvelDraw* shown = active();
        TDraw* draw = shown ? shown->Draw() : nullptr;
        dialogs.ShowAutoLoot(views.GetSelectedStage());
        if (draw)
          draw->Invalidate();
      },
      TDialog::AutoLoot);

  commands.Register(
      QStringLiteral("DrawMakeDrawQualifiers"),
      [&, active] {
        if (!RosterEventWithDraws(views, ui))
          return;
        TKorvelDraw* shown = active();
        TDraw* draw = shown ? shown->Draw() : nullptr;
        dialogs.ShowMakeDrawQualifiers(draw);
        if (draw)
          draw->Invalidate();
      },
      TDialog::MakeDrawQualifiers);

  commands.Register(QStringLiteral("DrawHighLightMatch"), [&, active] {
    TKorvelDraw* shown = active();
    TMatch* match = HighlightTarget(shown ? shown->SelectedMatch() : nullptr);
    if (!match)
      return;
    match->Highlight = match->Highlight != 0 ? 0 : 1;
    match->Save();
    view.Refresh(TViewRefresh::RepaintDraws);
  });

  commands.Register(
      QStringLiteral("DrawGenerateSwissLadder"),
      [&, active] {
        TKorvelDraw* shown = active();
        TMatch* match = shown ? shown->SelectedMatch() : nullptr;
        if (!match || !shown->Draw())
          return;
        if (!SwissRoundAllowed(ui, *shown->Draw(), match->RoundNr))
          return;
        MakeSwissLadderRound(session, shown->Draw(), match->RoundNr);
        view.Refresh(TViewRefresh::RepaintDraws);
      },
      TDialog::MakeSwissLadder);

  // The tools that open their window and refresh what it may have changed.
  const auto tool = [&commands, &view, active](const char* name, TDialog dialog, std::function<void()> show,
                                               std::vector<TViewRefresh> refreshes, bool repaintView) {
    commands.Register(
        QLatin1String(name),
        [&view, active, show = std::move(show), refreshes = std::move(refreshes), repaintView] {
          show();
          for (TViewRefresh refresh : refreshes)
            view.Refresh(refresh);
          if (repaintView && active())
            view.Refresh(TViewRefresh::RepaintDraws);
        },
        dialog);
  };
  commands.Register(
      QStringLiteral("DrawProperties"), [&session, &views] { DrawPropertiesExecute(session, views); },
      TDialog::DrawProperties);
  tool(
      "DrawFixtures", TDialog::Fixtures, [&dialogs] { dialogs.ShowFixtures(); }, {}, true);
  tool(
      "DrawLayout", TDialog::DrawLayout, [&dialogs] { dialogs.ShowDrawLayout(); }, {}, true);
  tool(
      "DrawLocation", TDialog::DrawLocation, [&dialogs] { dialogs.ShowDrawLocation(); }, {}, false);
  tool(
      "DrawCalculate", TDialog::Calculation, [&dialogs] { dialogs.ShowCalculation(); },
      {TViewRefresh::ShowRoster}, false);
  tool(
      "DrawMatchNrs", TDialog::MatchNumbers, [&dialogs] { dialogs.ShowMatchNumbers(); }, {}, false);
  tool(
      "actDrawMakeAllDraws", TDialog::MakeAllDraws, [&dialogs] { dialogs.ShowMakeAllDraws(); },
      {TViewRefresh::ShowRoster, TViewRefresh::ShowDraws}, false);
}
