#include "reports/orderofplay/playermatchesform.h"

#include "model/events/draw.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "reports/engine/reportrunner.h"
#include "reports/orderofplay/qrplayermatches.h"

QString TPlayerMatchesForm::Caption() const {
  return LoadStr(str::playermatches::MatchesOf).arg(Player ? Player->FLName() : QString());
}

void TPlayerMatchesForm::Show() {
  Rows.clear();
  Selected = -1;
  if (!MatchList)
    return;
  for (TMatch* match : *MatchList) {
    TRow row;
    row.Match = match;
    row.PlayerPlays = Player && (match->Player1() == Player || match->Player2() == Player ||
                                 match->Player3() == Player || match->Player4() == Player);
    row.Draw = match->Draw() ? match->Draw()->DrawName() : QString();
    row.Round = match->RoundName;
    row.Team1 = match->Team1(false, false, true);
    row.Team2 = match->Team2(false, false, true);
    row.Time = match->PlayTimeAsString();
    row.Court = match->Court() ? match->Court()->Name : QString();
    const TLocation* location = match->CalcLocation();
    row.Location = location ? location->Name : QString();
    row.Score = match->Score();
    for (const TMatch* other : *MatchList)
      if (other != match && match->Conflicts(other)) {
        row.Clash = true;
        break;
      }
    Rows.push_back(row);
  }
  if (!Rows.empty())
    Selected = 0;
}

bool TPlayerMatchesForm::Print() {
  TqrPlayerMatches report;
  TPlayerList players;
  if (Player)
    players.Add(Player);
  report.Init(&players);
  return FRunner.Run(report);
}

TMatch* TPlayerMatchesForm::SelectedMatch() const {
  return Selected >= 0 && Selected < int(Rows.size()) ? Rows[size_t(Selected)].Match : nullptr;
}

bool TPlayerMatchesForm::ShowDraw() {
  TMatch* match = SelectedMatch();
  if (!match)
    return false;
  match->ShowInDraw();
  return true;
}

bool TPlayerMatchesForm::ShowMatch() {
  TMatch* match = SelectedMatch();
  if (!match)
    return false;
  match->Show();
  return true;
}

void TPlayerMatchesForm::MatchProperties() {
  if (TMatch* match = SelectedMatch())
    match->Properties();
}
