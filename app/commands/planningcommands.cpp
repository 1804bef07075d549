#include "app/commands/planningcommands.h"

#include "app/commands/maincommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "controls/korveldraw.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/vocabulary.h"
#include "scheduling/clearroundschedule.h"

void RegisterPlanningCommands(TMainCommands& commands, TMainSession& session,
                              std::function<TKorvelDraw*()> activeView,
                              std::function<TMatch*()> selectedMatch) {
  namespace t = str::planningcommands;
  IDialogFactory& dialogs = session.Dialogs();
  IMainView& view = session.View();
  IUserInterface& ui = session.UI();
  TTournament& tournament = session.Tournament();
  const auto active = [activeView] { return activeView ? activeView() : nullptr; };
  const auto repaint = [&view] { view.Refresh(TViewRefresh::RepaintDraws); };

  commands.Register(
      QStringLiteral("DrawScheduleRound"),
      [&, active, repaint] {
        if (tournament.TournamentDays().Count() == 0) {
          ui.ShowMessage(TMessageKind::Information, LoadStr(t::NoDays));
          return;
        }
        TKorvelDraw* shown = active();
        TMatch* match = shown ? shown->SelectedMatch() : nullptr;
        if (!match)
          return;
        TMatchList round;
        match->MatchesInSameRound(round, false);
        dialogs.ShowPlanRound(match, round, 0);
        repaint();
      },
      TDialog::PlanRound);
  commands.Register(
      QStringLiteral("DrawScheduleRoundRobin"),
      [&, active, repaint] {
        TKorvelDraw* shown = active();
        TMatch* match = shown ? shown->SelectedMatch() : nullptr;
        if (!match || !match->Draw())
          return;
        TMatchList matches;
        for (TMatch* m : match->Draw()->Matches())
          if (m->IsMatch())
            matches.Add(m);
        matches.SortEventRound();
        dialogs.ShowPlanRound(match, matches, 1);
        repaint();
      },
      TDialog::PlanRound);
  commands.Register(QStringLiteral("DrawClearRoundSchedule"), [&, active, repaint] {
    TKorvelDraw* shown = active();
    if (!shown || !ui.AskYesNo(TMessageKind::Confirmation, LoadStr(t::ClearRound)))
      return;
    {
      TBusyCursor busy(ui);
      ClearRoundSchedule(tournament, shown->SelectedMatch());
    }
    repaint();
  });
  commands.Register(
      QStringLiteral("DrawScheduleTournament"),
      [&, repaint] {
        if (tournament.Sport() == sportJudo)
          return;
        dialogs.ShowAutoPlan();
        repaint();
      },
      TDialog::AutoPlan);
  commands.Register(
      QStringLiteral("DrawSchedulePerDay"), [&dialogs] { dialogs.ShowPlanMultiRound(); },
      TDialog::PlanMultiRound);
  commands.Register(
      QStringLiteral("DrawValidateSchedule"), [&dialogs] { dialogs.ShowScheduleValidation(); },
      TDialog::ScheduleValidation);
  commands.Register(
      QStringLiteral("DrawCheckConflicts"), [&dialogs] { dialogs.ShowConflicts(); }, TDialog::Conflicts);
  commands.Register(
      QStringLiteral("DrawCheckRestTime"), [&dialogs] { dialogs.ShowPlayerRestTime(); },
      TDialog::PlayerRestTime);
  commands.Register(
      QStringLiteral("DrawConflictSingleDouble"), [&dialogs] { dialogs.ShowConflictSingleDouble(); },
      TDialog::ConflictSingleDouble);
  commands.Register(
      QStringLiteral("DrawUrgentMatches"), [&dialogs] { dialogs.ShowMatchPriorities(); },
      TDialog::MatchPriorities);
  commands.Register(
      QStringLiteral("MatchSchedule"),
      [selectedMatch, repaint] {
        if (TMatch* match = selectedMatch ? selectedMatch() : nullptr)
          match->Plan();
        repaint();
      },
      TDialog::Planning);
}
