#pragma once

#include <QString>

class TMatch;
class TPlayer;

// What a row of the schedule findings and of the conflict lists shows, on screen and on paper.
enum class TScheduleRowImage {
  None,      // the player is not one of the match's players
  Match,     // the player's match
  Finished,  // the player's match, completed
  Player,    // no match: the player, pictured by gender
};

struct TScheduleRow {
  TScheduleRowImage Image = TScheduleRowImage::None;
  QString Name;  // first name first
  QString Draw;  // these three empty without a match
  QString Round;
  QString Time;  // empty when the match has no time
  QString Comment;
};

TScheduleRow ScheduleRow(const TPlayer* player, const TMatch* match);
