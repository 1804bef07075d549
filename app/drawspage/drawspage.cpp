#include "app/drawspage/drawspage.h"

#include "controls/drawviewset.h"
#include "controls/korveldraw.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"

#include <algorithm>

const std::vector<QString>& DrawActionNames() {
  static const std::vector<QString> names = {
      QStringLiteral("DrawMatchProperties"),     QStringLiteral("DrawSchedule"),
      QStringLiteral("DrawScheduleRound"),       QStringLiteral("DrawScheduleRoundRobin"),
      QStringLiteral("DrawShowMatch"),           QStringLiteral("DrawClearMatch"),
      QStringLiteral("DrawClearRoundSchedule"),  QStringLiteral("actDrawRoundRobinResults"),
      QStringLiteral("DrawGenerateSwissLadder"), QStringLiteral("DrawSelectEntry"),
      QStringLiteral("DrawDeleteEntry"),         QStringLiteral("MatchSwitch12"),
      QStringLiteral("DrawEntryProperties"),     QStringLiteral("DrawChangePartner"),
      QStringLiteral("DrawLinksThis"),           QStringLiteral("DrawStandingsThis"),
  };
  return names;
}

QHash<QString, TDrawActionState> DrawActionRules(const TMatch* match) {
  QHash<QString, TDrawActionState> state;
  for (const QString& name : DrawActionNames())
    state.insert(name, {});
  state[QStringLiteral("DrawGenerateSwissLadder")].Visible = false;
  if (!match)
    return state;
  const TDraw* draw = match->Draw();
  const TEvent* event = draw ? draw->Event() : nullptr;
  const bool isMatch = match->Source1() != nullptr;
  const bool hasEntry = match->Entry() != nullptr;
  const auto set = [&](const char* name, bool enabled) {
    state[QString::fromLatin1(name)].Enabled = enabled;
  };
  set("DrawMatchProperties", isMatch);
  set("DrawEntryProperties", hasEntry);
  const bool doublesEntry = event && event->IsDoubles() && hasEntry;
  set("DrawChangePartner", doublesEntry);
  set("MatchSwitch12", doublesEntry);
  set("DrawSelectEntry", !isMatch);
  set("DrawDeleteEntry", !isMatch && (hasEntry || match->Link()));
  for (const char* name :
       {"DrawClearMatch", "DrawShowMatch", "DrawSchedule", "DrawScheduleRound", "DrawClearRoundSchedule"})
    set(name, isMatch);
  const bool roundRobin = draw && draw->IsRoundRobin();
  set("DrawScheduleRoundRobin", roundRobin);
  set("actDrawRoundRobinResults", roundRobin);
  set("DrawLinksThis", draw && draw->Links().Count() > 0);
  const int32_t type = draw ? draw->DrawType : 0;
  set("DrawStandingsThis", type == 2 || type == 4 || type == 8 || type == 9);
  const bool swiss = type == drawTypeSwissLadder && match->RoundNr > 0;
  state[QStringLiteral("DrawGenerateSwissLadder")] = {swiss, swiss};
  return state;
}

QString DrawSheetCaption(const QString& tabName) {
  QString caption = tabName;
  return caption.replace(u'&', QStringLiteral("&&"));
}

std::vector<TPlayer*> DrawMenuPlayers(const TMatch& match) {
  std::vector<TPlayer*> players;
  const auto add = [&](const TEntry* entry) {
    if (!entry)
      return;
    for (TPlayer* player : {entry->Player1(), entry->Player2()})
      if (player)
        players.push_back(player);
  };
  if (match.Entry()) {
    add(match.Entry());
  } else {
    add(match.Source1() ? match.Source1()->Entry() : nullptr);
    add(match.Source2() ? match.Source2()->Entry() : nullptr);
  }
  return players;
}

TMatch* HighlightTarget(TMatch* match) {
  if (match && match->Draw() && match->Draw()->DrawType == drawTypeRoundRobin && !match->IsMatch())
    if (TMatch* reverse = match->ReverseMatch())
      return reverse;
  return match;
}

QString FinishedTournamentNotice(int32_t organization, int32_t tournamentType, bool active,
                                 bool resultSubmission, const std::vector<int32_t>& eventStatuses) {
  const bool knltb = organization == 1 || organization == 104;
  if (!((tournamentType == 1 && knltb) || resultSubmission) || !active)
    return {};
  int32_t unfinished = 0, finished = 0;
  for (const int32_t status : eventStatuses) {
    if (status >= esNoPlayersInDraw && status <= esScheduled)
      ++unfinished;
    else if (status == esFinished)
      ++finished;
  }
  if (unfinished > 0 || finished == 0)
    return {};
  return LoadStr(knltb ? str::drawspage::FinishedKNLTB : str::drawspage::Finished);
}

QString FinishedTournamentNotice(const TTournament& tournament, bool resultSubmission) {
  std::vector<int32_t> statuses;
  for (const TEvent* event : tournament.Events())
    statuses.push_back(event->Status());
  return FinishedTournamentNotice(tournament.Organization(), tournament.TournamentType, tournament.Active,
                                  resultSubmission, statuses);
}

TDrawsPage::TDrawsPage(TTournament& tournament, TDrawViewSet& views, IDrawSheets& sheets, IUserInterface& ui)
    : FTournament(tournament), FViews(views), FSheets(sheets), FUI(ui) {}

void TDrawsPage::ShowDraws() {
  FSheets.SetSheetsVisible(false);
  FSheets.ClearSheets();
  TEvent* event = SelectedEvent ? SelectedEvent() : nullptr;
  if (!event)
    return;
  const int32_t last = event->LastVisibleDraw;
  event->Draws().Sort();
  for (TDraw* draw : event->Draws())
    for (TKorvelDraw* view : FViews.KorvelDraws(draw))
      FSheets.AddViewSheet(view, DrawSheetCaption(view->TabName()));
  if (FSheets.SheetCount() == 0)
    FSheets.AddLabelSheet(LoadStr(str::drawspage::NoDraws));
  else if (last >= 0 && last < FSheets.SheetCount())
    FSheets.SetActiveSheet(last);
  FSheets.SetSheetsVisible(true);
}

void TDrawsPage::SheetChanged() {
  if (TEvent* event = SelectedEvent ? SelectedEvent() : nullptr)
    event->LastVisibleDraw = FSheets.ActiveSheet();
}

TKorvelDraw* TDrawsPage::GetActiveKorvelDraw() const {
  const int32_t active = FSheets.ActiveSheet();
  return active >= 0 ? FSheets.SheetView(active) : nullptr;
}

void TDrawsPage::ShowEventDraws(TEvent* event) {
  if (!event)
    return;
  if (ShowPage)
    ShowPage();
  if (SelectEvent)
    SelectEvent(event);
}

void TDrawsPage::ShowMatchInDraw(TMatch* match) {
  if (!match || !match->Draw())
    return;
  if (ShowPage)
    ShowPage();
  // Selecting the event rebuilds its sheets at once, before the search.
  if (!SelectEvent || !SelectEvent(match->Draw()->Event()))
    return;
  const std::vector<TKorvelDraw*>& views = FViews.KorvelDraws(match->Draw());
  for (int32_t sheet = 0; sheet < FSheets.SheetCount(); ++sheet)
    for (TKorvelDraw* view : views)
      if (FSheets.SheetView(sheet) == view && view->SelectMatch(match)) {
        FSheets.SetActiveSheet(sheet);
        view->ShowOpponent(match);
        FSheets.FocusView(view);
        return;
      }
}

bool TDrawsPage::DrawChange(TKorvelDraw* view, QHash<QString, TDrawActionState>& state) const {
  if (!view || view != GetActiveKorvelDraw())
    return false;
  state = DrawActionRules(view->SelectedMatch());
  return true;
}

void TDrawsPage::DrawHighlightClick(int32_t kind) {
  TKorvelDraw* view = GetActiveKorvelDraw();
  TMatch* match = HighlightTarget(view ? view->SelectedMatch() : nullptr);
  if (!match)
    return;
  match->Highlight = kind;
  match->Save();
  FSheets.RepaintView(view);
}

void TDrawsPage::DoInvalidateDraw(TDraw* draw) {
  for (TKorvelDraw* view : FViews.KorvelDraws(draw))
    FSheets.RepaintView(view);
}

void TDrawsPage::RoundRobinResultsExecute() {
  TKorvelDraw* view = GetActiveKorvelDraw();
  if (!view || !RoundRobinResults)
    return;
  FSheets.ReleaseView(view);
  try {
    RoundRobinResults(view);
  } catch (...) {
    FSheets.RestoreView(view);
    FSheets.RepaintView(view);
    throw;
  }
  FSheets.RestoreView(view);
  FSheets.RepaintView(view);
}

void TDrawsPage::CollectPlayerDrawViews(TPlayer* player, std::vector<TKorvelDraw*>& views,
                                        std::vector<TMatch*>& matches) const {
  if (!player)
    return;
  std::vector<TDraw*> draws;
  for (TEntry* entry : player->Entries()) {
    for (TMatch* match : entry->Matches())
      if (match->Draw() && std::find(draws.begin(), draws.end(), match->Draw()) == draws.end())
        draws.push_back(match->Draw());
    for (TDraw* draw : draws)
      for (TKorvelDraw* view : FViews.KorvelDraws(draw)) {
        TMatch* first = nullptr;
        for (TMatch* match : entry->Matches())
          if (view->IsMatchVisible(match) && (!first || match->Planning() < first->Planning()))
            first = match;
        if (first) {
          views.push_back(view);
          matches.push_back(first);
        }
      }
  }
}
