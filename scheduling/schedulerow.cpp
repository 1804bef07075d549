#include "scheduling/schedulerow.h"

#include "model/events/draw.h"
#include "model/matches/match.h"
#include "model/people/player.h"

TScheduleRow ScheduleRow(const TPlayer* player, const TMatch* match) {
  TScheduleRow row;
  row.Name = player ? player->FLName() : QString();
  if (!match) {
    row.Image = TScheduleRowImage::Player;
    return row;
  }
  if (match->IsPlayerConfirmed(player))
    row.Image = match->Completed() ? TScheduleRowImage::Finished : TScheduleRowImage::Match;
  row.Draw = match->Draw() ? match->Draw()->DrawName() : QString();
  row.Round = match->RoundName;
  if (match->PlayTime() != 0)
    row.Time = match->PlayTimeAsString();
  return row;
}
