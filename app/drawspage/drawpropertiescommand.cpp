#include "app/drawspage/drawpropertiescommand.h"

#include "app/dialogs/dialogfactory.h"
#include "app/drawspage/drawtoolcommands.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "storage/dm.h"

void ReloadChangedDraw(TMainSession& session, TDraw* draw, bool consolationChanged) {
  TTournament& tournament = session.Tournament();
  session.DM().LoadDraw(tournament, draw);
  // ProcessWinner may add positions to the list; walk a copy in list order.
  if (consolationChanged && draw->ConsolationSize > 0) {
    const std::vector<TMatch*> matches = draw->Matches().Data();
    for (TMatch* match : matches)
      if (match->IsMatch() && match->Winner() > 0 && match->LoserTo() && !match->IsConsolation())
        match->ProcessWinner();
  }
  const std::vector<TMatch*> matches = draw->Matches().Data();
  for (TMatch* match : matches) {
    const TMatch* source = match->Source1();
    if (match->IsMatch() && match->Winner() != 0 && source && source->LoserTo() &&
        !source->LoserTo()->Entry())
      match->ProcessWinner();
  }
  tournament.ClassifyMatches(draw->Matches());
  draw->CalculateRanking();
  draw->UpdateDrawStructure();
}

void DrawPropertiesExecute(TMainSession& session, IDrawToolViews& views) {
  const std::vector<TDraw*> selected = views.SelectedRosterDraws();
  if (selected.empty())
    return;
  TDraw* draw = selected.front();
  const TDrawPropertiesResult result = session.Dialogs().ShowDrawProperties(draw);
  // A change written by Apply and then cancelled is read again as well: the file already
  // holds the draw's new structure.
  if (result.OK || result.Applied)
    ReloadChangedDraw(session, draw, result.ConsolationChanged);
  if (draw->Event())
    draw->Event()->Draws().Sort();
  if (draw->Stage())
    draw->Stage()->Draws().Sort();
  session.View().Refresh(TViewRefresh::ShowRoster);
  views.SelectRosterDraw(draw);
}
