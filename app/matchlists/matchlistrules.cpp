#include "app/matchlists/matchlistrules.h"

#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/vocabulary/vocabulary.h"

namespace {
TMatchList& ListOfKind(const TTournament& t, TMatchListKind kind, bool filtered) {
  switch (kind) {
    case mlUnscheduled:
      return filtered ? t.FilteredUnscheduledMatches() : t.UnscheduledMatches();
    case mlFinished:
      return filtered ? t.FilteredFinishedMatches() : t.FinishedMatches();
    case mlScheduled:
      break;
  }
  return filtered ? t.FilteredScheduledMatches() : t.ScheduledMatches();
}
}  // namespace

TMatchList& MatchList(const TTournament& tournament, TMatchListKind kind) {
  return ListOfKind(tournament, kind, false);
}

TMatchList& FilteredMatchList(const TTournament& tournament, TMatchListKind kind) {
  return ListOfKind(tournament, kind, true);
}

int32_t MatchListKindOf(const TTournament& tournament, const TMatchList* list) {
  if (list == &tournament.ScheduledMatches())
    return mlScheduled;
  if (list == &tournament.UnscheduledMatches())
    return mlUnscheduled;
  if (list == &tournament.FinishedMatches())
    return mlFinished;
  return -1;
}

QString MatchTabCaption(TMatchListKind kind, int32_t count) {
  const TStringEntry& caption = kind == mlUnscheduled ? str::matchlists::NotScheduled
                                : kind == mlFinished  ? str::matchlists::Finished
                                                      : str::matchlists::Scheduled;
  return LoadStr(caption) + QStringLiteral(" - ") + QString::number(count);
}

TSeparatorKind SeparatorKind(const TMatch* previous, const TMatch& match) {
  if (!previous || previous->PlayTime() == match.PlayTime())
    return TSeparatorKind::None;
  return DateOf(previous->PlayTime()) != DateOf(match.PlayTime()) ? TSeparatorKind::NewDay
                                                                  : TSeparatorKind::NewTime;
}

TDisplayedSides DisplayedSides(const TMatch& match) {
  TDisplayedSides sides;
  TPlayer* players[4] = {match.Player1(), match.Player2(), match.Player3(), match.Player4()};
  TEntry* entries[2] = {match.Entry1(), match.Entry2()};
  sides.Reversed = match.ReverseHomeAway;
  sides.Winner = match.Winner();
  const int32_t first = sides.Reversed ? 2 : 0;
  for (int32_t i = 0; i < 4; ++i)
    sides.Players[i] = players[(i + first) % 4];
  sides.Entries[0] = entries[sides.Reversed ? 1 : 0];
  sides.Entries[1] = entries[sides.Reversed ? 0 : 1];
  if (sides.Reversed && (sides.Winner == 1 || sides.Winner == 2))
    sides.Winner = 3 - sides.Winner;
  return sides;
}

namespace {
QString NameOf(const TPlayer* player) {
  return player ? player->FormatName() : QString();
}

QString PartnerWantedText(const TEntry* entry) {
  return entry && entry->PartnerWanted ? QStringLiteral("+") + LoadStr(str::matchlists::PartnerWanted)
                                       : QString();
}

void SetBreak(TSideBlock& block) {
  block.BreakMinutes = block.Player ? block.Player->BreakTime() : 0;
  block.OnBreak = block.BreakMinutes > 0;
}
}  // namespace

TSideBlocks SideBlocks(const TMatch& match, int32_t side, bool showFlags) {
  const TDisplayedSides sides = DisplayedSides(match);
  TSideBlocks blocks;
  blocks.Bold = sides.Winner == side;
  const TEntry* entry = sides.Entries[side - 1];
  if (!entry) {
    // An empty place shows what will fill it: its source, a link, a bye. The text follows
    // the place shown on this side, so a reversed match shows the other one.
    const bool firstPlace = (side == 1) != sides.Reversed;
    blocks.First.Text = firstPlace ? match.Team1(false, false, true) : match.Team2(false, false, true);
    return blocks;
  }
  TPlayer* player1 = sides.Players[(side - 1) * 2];
  TPlayer* player2 = sides.Players[(side - 1) * 2 + 1];
  blocks.First.Player = player1;
  blocks.Second.Player = player2;
  if (side == 1) {
    blocks.First.Text = NameOf(player1);
    blocks.First.SearchName = blocks.First.Text;
    blocks.Second.Text = player2 ? QStringLiteral("+") + player2->FormatName() : PartnerWantedText(entry);
  } else {
    blocks.First.Text = NameOf(player1) + (player2 ? QStringLiteral("+") : QString());
    blocks.First.SearchName = blocks.First.Text;
    blocks.Second.Text = player2 ? player2->FormatName() : PartnerWantedText(entry);
  }
  blocks.Second.SearchName = NameOf(player2);
  if (showFlags) {
    blocks.First.Flag = player1 ? player1->Country : nullptr;
    blocks.Second.Flag = player2 ? player2->Country : nullptr;
    if (blocks.First.Flag && blocks.First.Flag == blocks.Second.Flag)
      (side == 1 ? blocks.First : blocks.Second).Flag = nullptr;
  }
  SetBreak(blocks.First);
  SetBreak(blocks.Second);
  return blocks;
}

int32_t BlockWidth(int32_t textWidth, bool flag, bool onBreak, bool matchColors, bool hasText) {
  return textWidth + (flag ? 23 : 0) + (onBreak ? 16 : 0) + (matchColors && hasText ? 16 : 0);
}

TBlockPlacement PlaceBlocks(int32_t side, int32_t left, int32_t right, int32_t width1, int32_t width2) {
  const int32_t room = right - left;
  const int32_t half = room / 2;
  if (width1 + width2 <= room) {
    if (side == 1)
      return {{right - 2 - width2 - 2 - width1, right - 2 - width2}, {right - 2 - width2, right - 2}};
    return {{left + 2, left + 2 + width1}, {left + 2 + width1, left + 2 + width1 + width2}};
  }
  if (half < width1 && half < width2)
    return {{left + 2, left + half}, {left + half, right - 2}};
  if (half < width1)
    return {{left + 2, right - 2 - width2}, {right - 2 - width2, right - 2}};
  return {{left + 2, left + width1}, {left + width1, right - 2}};
}

int32_t PresenceBit(int32_t position) {
  return position >= 1 && position <= 4 ? 1 << (position - 1) : 0;
}

bool PlayerPresent(const TTournament& tournament, const TMatch& match, const TPlayer& player) {
  if (tournament.CheckInType == 1)
    return player.CheckedIn;
  const TPlayer* players[4] = {match.Player1(), match.Player2(), match.Player3(), match.Player4()};
  for (int32_t i = 0; i < 4; ++i)
    if (players[i] == &player)
      return (match.Status & PresenceBit(i + 1)) != 0;
  return false;
}

QColor MatchPlayerStatusColor(const TTournament& tournament, const TMatch& match, TPlayer* player,
                              bool showMatchColors) {
  if (!showMatchColors || !player)
    return {};
  if (player->IsPlaying)
    return QColor(255, 201, 0);
  if (PlayerPresent(tournament, match, *player))
    return QColor(79, 186, 51);
  if (const_cast<TMatch&>(match).IsPlayerWarned(player))
    return QColor(15, 159, 234);
  return QColor(223, 59, 38);
}

int32_t BreakClockAngle(int32_t minutes) {
  return minutes <= 0 ? 0 : std::min(6 * minutes, 360);
}

bool SearchMarks(const QString& name, const QString& searchText) {
  return !searchText.isEmpty() && name.contains(searchText, Qt::CaseInsensitive);
}

int32_t FindMatchRow(const TMatchList& list, int32_t selected, int32_t direction, const QString& text) {
  const int32_t count = list.Count();
  if (count == 0 || text.isEmpty())
    return -1;
  const auto matches = [&](int32_t row) {
    const TMatch* match = list[row];
    return match->Team1(false, false, true).contains(text, Qt::CaseInsensitive) ||
           match->Team2(false, false, true).contains(text, Qt::CaseInsensitive);
  };
  if (direction < 0) {
    // Without a selection only the first row is tried.
    const int32_t from = selected >= 0 ? selected - 1 : 0;
    for (int32_t row = std::min(from, count - 1); row >= 0; --row)
      if (matches(row))
        return row;
    return -1;
  }
  const int32_t from = direction > 0 && selected >= 0 ? selected + 1 : 0;
  for (int32_t row = from; row < count; ++row)
    if (matches(row))
      return row;
  return -1;
}

std::vector<TMatchMenuItem> MatchMenuItems(const TTournament& tournament, const TMatch& match,
                                           TMatchListKind list) {
  std::vector<TMatchMenuItem> items;
  const TPlayer* players[4] = {match.Player1(), match.Player2(), match.Player3(), match.Player4()};
  items.push_back({TMatchMenuItemKind::CheckInMenu, LoadStr(str::matchlists::CheckIn)});
  for (int32_t i = 0; i < 4; ++i)
    if (players[i]) {
      TMatchMenuItem item{TMatchMenuItemKind::CheckInPlayer, players[i]->FormatName(),
                          const_cast<TPlayer*>(players[i]), i + 1};
      item.Checked = PlayerPresent(tournament, match, *players[i]);
      item.InSubMenu = true;
      items.push_back(item);
    }
  for (int32_t i = 0; i < 4; ++i)
    if (players[i]) {
      TMatchMenuItem item{TMatchMenuItemKind::Player, players[i]->FormatName(),
                          const_cast<TPlayer*>(players[i]), i + 1};
      item.HasNoteImage = !players[i]->Memo.trimmed().isEmpty();
      items.push_back(item);
    }
  const auto action = [&](const char* name, bool group) {
    TMatchMenuItem item{TMatchMenuItemKind::Action, QString::fromLatin1(name)};
    item.BeginGroup = group;
    items.push_back(item);
  };
  action("MatchAllMatchesOnCourt", true);
  action("MatchSchedule", true);
  action("MatchShowInDraw", true);
  action("MatchScoreSheet", false);
  action("MatchSign", false);
  action("MatchPropertiesLV", true);
  items.push_back({TMatchMenuItemKind::HighlightMenu, LoadStr(str::matchlists::Highlight)});
  for (int32_t kind = 0; kind <= 6; ++kind) {
    TMatchMenuItem item{TMatchMenuItemKind::HighlightKind, QString(), nullptr, kind};
    item.Checked = match.Highlight == kind;
    item.InSubMenu = true;
    items.push_back(item);
  }
  if (list == mlScheduled) {
    action("MatchMoveUp", true);
    action("MatchMoveDown", false);
  }
  return items;
}

void ToggleCheckIn(TTournament& tournament, TMatch& match, int32_t position) {
  TPlayer* players[4] = {match.Player1(), match.Player2(), match.Player3(), match.Player4()};
  if (position < 1 || position > 4 || !players[position - 1])
    return;
  if (tournament.CheckInType == 1) {
    TPlayer* player = players[position - 1];
    player->CheckedIn = !player->CheckedIn;
    player->Save();
  } else {
    const int32_t old = match.Status;
    match.Status ^= PresenceBit(position);
    if (match.Status != old)
      match.Save();
  }
  if (tournament.Sport() == sportTennis) {
    if (match.IsComplete())
      match.MoveCompleteMatch();
    else
      match.MoveIncompleteMatch();
  }
}

void SetMatchHighlight(TMatch& match, int32_t kind) {
  match.Highlight = kind;
  match.Save();
}

QString MatchNoteTip(const TMatch& match) {
  const QString& note = match.Note;
  qsizetype first = 0;
  qsizetype last = note.size();
  while (first < last && note[first].unicode() <= u' ')
    ++first;
  while (last > first && note[last - 1].unicode() <= u' ')
    --last;
  return note.mid(first, last - first);
}
