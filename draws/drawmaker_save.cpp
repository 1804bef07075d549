#include "draws/drawmaker.h"

#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/messages/tournamentlog.h"
#include "model/people/entry.h"

#include <algorithm>

namespace {
QString SeparationName(int32_t type) {
  using namespace str::drawmaker;
  switch (type) {
    case 1:
      return LoadStr(Club);
    case 2:
      return LoadStr(District);
    case 3:
      return LoadStr(State);
    case 4:
      return LoadStr(Country);
    case 5:
      return LoadStr(Level);
    case 6:
      return LoadStr(Availability);
    case 7:
      return LoadStr(County);
    case 8:
      return LoadStr(City);
    case 9:
      return LoadStr(Postalcode);
    default:  // none, and the groups of the previous stage
      return {};
  }
}

QString OptimizationName(int32_t optimization) {
  switch (optimization) {
    case 1:
      return LoadStr(str::drawmaker::FirstRound);
    case 2:
      return LoadStr(str::drawmaker::Optimal);
    default:
      return {};
  }
}
}  // namespace

void TDrawMaker::WriteDrawLog() {
  TTournament* tournament = Stage ? Stage->Tournament() : nullptr;
  if (!tournament)
    return;
  TTournamentLog& log = tournament->TournamentLog();
  TEvent* event = Stage->Event();
  log.AddComputerInfo();
  log.Add(QStringLiteral("Draw Made"));
  log.Add(QStringLiteral("Event:") + (event ? event->FullName() : QString()));
  log.Add(QStringLiteral("Stage:") + Stage->Name);
  log.Add(QStringLiteral("Separation:") + SeparationName(SeparationType));
  log.Add(QStringLiteral("SeparateTopX:") + QString::number(SeparateTopX));
  log.Add(QStringLiteral("SeparateTopXType:") + QString::number(SeparateTopXType));
  log.Add(QStringLiteral("Optimization:") + OptimizationName(SeparationOptimization));
  // The run seed makes the same draw again with the same version of the lottery.
  log.Add(QStringLiteral("Seed: %1 Try: %2 Random: %3 Version: %4")
              .arg(FRunSeed)
              .arg(FBestTry)
              .arg(FBestTrySeed)
              .arg(DrawMakerVersion));
  log.Add(QStringLiteral("ENTRIES-----------"));
  for (const TStageEntry* stageEntry : Stage->StageEntries()) {
    const TEntry* entry = stageEntry->Entry();
    if (!entry || !entry->IsComplete())
      continue;
    QString line = entry->Caption(false);
    if (stageEntry->Seed1 != 0)
      line += QStringLiteral(" %1 Seed: %2").arg(Stage->Name, stageEntry->Seed());
    log.Add(line);
  }
  log.Add(QString());
  log.Add(QStringLiteral("DRAW--------------"));
  for (const TMatchPlaceHolder* position : LotteryFillOrder.Data()) {
    const TMatch* match = position->Match;
    if (!match)
      continue;
    const TDraw* draw = match->Draw();
    const int32_t line = draw && draw->IsRoundRobin() ? match->Planning() / 1000 : match->Planning() % 1000;
    QString text = (draw ? draw->DrawName() : QString()) + QStringLiteral(" Line ") + QString::number(line) +
                   QStringLiteral(": ");
    if (const TEntryPlaceHolder* participant = position->EntryPlaceHolder)
      text += participant->Entry ? participant->Entry->Caption(false)
                                 : (participant->Link ? participant->Link->Name : QString());
    log.Add(text);
  }
  log.Add(QString());
  SaveTournamentLog(*tournament, lcDraw, laMakeDraw, event ? event->ID() : 0);
}

std::vector<TDraw*> TDrawMaker::WriteLotteryPositions(bool checkConflicts, const std::function<void()>& progress) {
  std::vector<TDraw*> touched;
  for (const TMatchPlaceHolder* position : LotteryFillOrder.Data()) {
    TMatch* match = position->Match;
    if (!match)
      continue;
    const TEntryPlaceHolder* participant = position->EntryPlaceHolder;
    match->SetEntry(participant ? participant->Entry : nullptr);
    match->SetLink(participant ? participant->Link : nullptr);
    if (checkConflicts && match->Entry())
      match->Entry()->CheckConflicts(true);
    match->Save();
    if (TDraw* draw = match->Draw(); draw && std::find(touched.begin(), touched.end(), draw) == touched.end())
      touched.push_back(draw);
    if (progress)
      progress();
  }
  return touched;
}

void TDrawMaker::SaveLottery() {
  TTournament* tournament = Stage ? Stage->Tournament() : nullptr;
  if (!tournament)
    return;
  WriteDrawLog();
  // One bulk change: every position is written by one commit, which also runs (and closes the
  // queue and the batch) when a step fails.
  TBulkChange change(*tournament, TBulkChange::ClassifyMatches);
  try {
    const std::vector<TDraw*> touched = WriteLotteryPositions(true);
    for (TDraw* draw : touched) {
      if (draw->Event())
        draw->Event()->UpdateStatus();
      draw->CalculateRanking();
      draw->ForwardByes();
    }
  } catch (...) {
    tournament->Transaction().SetMatchListType(mltPlanningMakeDraw);
    throw;
  }
  tournament->Transaction().SetMatchListType(mltPlanningMakeDraw);
  change.Commit();
}

void TDrawMaker::ClearDraws() {
  if (!Stage)
    return;
  for (TDraw* draw : Stage->Draws()) {
    // Clearing a result also clears the next match it reached through a bye: work on a copy.
    const std::vector<TMatch*> matches(draw->Matches().begin(), draw->Matches().end());
    for (TMatch* match : matches)
      if (match->Entry() || match->Link() || match->Winner() != 0)
        match->ClearScore();
  }
}
