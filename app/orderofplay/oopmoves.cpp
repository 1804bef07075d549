#include "app/orderofplay/oopmoves.h"

#include "foundation/displayformat.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "scheduling/gui/oopitempropertiesform.h"
#include "scheduling/orderofplaylayout.h"

namespace {

QString DayText(const TOrderOfPlayItem* cell) {
  const TOrderOfPlay* oop = cell->OrderOfPlay();
  return oop && oop->TournamentDay ? oop->TournamentDay->AsString() : QString();
}

// A cell taking its first match in row 1 announces the start.
void StartHeading(TOrderOfPlayItem& cell, bool wasEmpty) {
  if (wasEmpty && cell.RoundNr() == 1)
    cell.OrderOfPlayType = 1;
}

}  // namespace

TOOPMoves::TOOPMoves(TTournament& tournament, IUserInterface& ui) : FTournament(tournament), FUI(ui) {}

bool TOOPMoves::RefuseLocked(const TOrderOfPlay* orderOfPlay) {
  if (!orderOfPlay || !orderOfPlay->Locked)
    return false;
  FUI.ShowMessage(TMessageKind::Error, LoadStr(str::oopmoves::Locked));
  return true;
}

bool TOOPMoves::DropMatch(TOrderOfPlayItem& target, TMatch& match) {
  TOrderOfPlay* oop = target.OrderOfPlay();
  if (RefuseLocked(oop))
    return false;
  if (match.OrderOfPlayItems().Count() > 0) {
    TOrderOfPlayItem* sameDay = nullptr;
    for (TOrderOfPlayItem* cell : match.OrderOfPlayItems())
      if (!sameDay && cell->OrderOfPlay() && oop && cell->OrderOfPlay()->TournamentDay == oop->TournamentDay)
        sameDay = cell;
    if (sameDay) {
      const QString question =
          LoadStr(str::oopmoves::AlreadyHere).arg(sameDay->Name(), FormatDateDisplay(match.PlayTime()));
      if (!FUI.AskYesNo(TMessageKind::Confirmation, question))
        return false;
      sameDay->SetMatch(nullptr);
      sameDay->Save();
    } else {
      QString question = LoadStr(str::oopmoves::AlreadyScheduled) + QStringLiteral("\r\r");
      for (const TOrderOfPlayItem* cell : match.OrderOfPlayItems())
        question += LoadStr(str::oopmoves::ScheduledLine).arg(cell->Name(), DayText(cell)) + QLatin1Char('\r');
      question += QLatin1Char('\r') + LoadStr(str::oopmoves::AsWell).arg(DayText(&target));
      if (!FUI.AskYesNo(TMessageKind::Confirmation, question))
        return false;
    }
  }
  TMatch* old = target.Match();
  target.SetMatch(&match);
  match.SetPlayTimeFromOOP();
  StartHeading(target, old == nullptr);
  target.Save();
  FTournament.UpdateStatus(101, &match);
  if (old && old != &match) {
    old->SetPlayTimeFromOOP();
    FTournament.UpdateStatus(103, old);
  }
  return true;
}

bool TOOPMoves::MoveCell(TOrderOfPlayItem& source, TOrderOfPlayItem& target) {
  if (&source == &target)
    return false;
  if (RefuseLocked(target.OrderOfPlay()))
    return false;
  TMatch* moved = source.Match();
  TMatch* old = target.Match();
  target.SetMatch(nullptr);
  source.SetMatch(nullptr);
  target.SetMatch(moved);
  if (moved)
    moved->SetPlayTimeFromOOP();
  StartHeading(target, old == nullptr);
  source.SetMatch(old);
  if (old)
    old->SetPlayTimeFromOOP();
  std::swap(source.Text, target.Text);
  target.Save();
  source.Save();
  if (target.Match())
    FTournament.UpdateStatus(102, target.Match());
  return true;
}

bool TOOPMoves::DropOfficial(TOrderOfPlayItem& target, TOfficial& official) {
  if (RefuseLocked(target.OrderOfPlay()))
    return false;
  TMatch* match = target.Match();
  if (!match)
    return false;
  match->SetOfficial1(&official);
  match->Save();
  return true;
}

bool TOOPMoves::SetOOPItemType(TOrderOfPlayItem& item, int32_t type) {
  const int32_t old = item.OrderOfPlayType;
  item.OrderOfPlayType = type;
  item.Save();
  if (old == type)
    return false;
  if (item.Match())
    FTournament.UpdateStatus(105, item.Match());
  return true;
}

void TOOPMoves::CellPropertiesChanged(TOrderOfPlayItem& item, int32_t oldType, double oldTime) {
  if (!item.Match())
    return;
  if (item.Time != oldTime)
    FTournament.UpdateStatus(104, item.Match());
  else if (item.OrderOfPlayType != oldType)
    FTournament.UpdateStatus(105, item.Match());
}

bool TOOPMoves::ClearOrderOfPlay(TOrderOfPlay& orderOfPlay) {
  if (RefuseLocked(&orderOfPlay))
    return false;
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::oopmoves::ClearOrderOfPlay)))
    return false;
  TBusyCursor busy(FUI);
  TBulkChange change(FTournament, TBulkChange::ClassifyMatches);
  orderOfPlay.Clear();
  TOrderOfPlayLayout::CheckConflicts(orderOfPlay);
  change.Commit();
  return true;
}

TMatch* TOOPMoves::ToggleLivescore(TOrderOfPlayItem& item, bool video) {
  TMatch* match = item.Match();
  if (!match)
    return nullptr;
  if (match->Draw() && match->Draw()->DrawType == 2 && !match->IsMatch())
    if (TMatch* reverse = match->ReverseMatch())
      match = reverse;
  if (video)
    match->SetVideoStreaming(match->VideoStreaming() > 0 ? 0 : 1);
  else
    match->SetLivescore(match->Livescore() > 0 ? 0 : 1);
  match->Save();
  return match;
}

std::vector<TOrderOfPlayItem*> TOOPMoves::FindPlayer(const TPlayer* player) {
  std::vector<TOrderOfPlayItem*> cells;
  for (TOrderOfPlay* oop : FTournament.OrderOfPlays())
    for (TOrderOfPlayItem* cell : oop->OrderOfPlayItems()) {
      const TMatch* match = cell->Match();
      if (!match || match->Winner() != 0 || !player)
        continue;
      for (const TEntry* entry : {match->Entry1(), match->Entry2()})
        if (entry)
          for (const TPlayer* slot : {entry->Player1(), entry->Player2()})
            if (slot == player)
              cells.push_back(cell);
    }
  if (cells.empty())
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::oopmoves::PlayerNotFound));
  return cells;
}

std::vector<std::pair<int32_t, QString>> TOOPMoves::HeadingMenu() {
  std::vector<std::pair<int32_t, QString>> items;
  int32_t count = 0;
  const int32_t* headings = TOOPItemPropertiesForm::OfferedHeadings(count);
  for (int32_t i = 0; i < count; ++i) {
    QString caption = TOOPItemPropertiesForm::HeadingCaption(headings[i]);
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    items.emplace_back(headings[i], caption);
  }
  return items;
}
