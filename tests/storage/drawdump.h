#pragma once

#include "model/kernel/alltournamentkinds.h"

#include <QStringList>
#include <functional>
#include <map>

// Object-by-object dumps of the draw side of a tournament, and results entered as a user
// would, shared by the storage tests that read a file back.
namespace drawdump {
inline int32_t Id(const TEntity* e) {
  return e ? e->ID() : 0;
}
inline int32_t Plan(const TMatch* m) {
  return m ? m->Planning() : 0;
}

// Every stored field of the draws, matches, links and replacements, object by object in id order.
inline QStringList Dump(TTournament& t) {
  std::map<int32_t, QString> draws, matches, links, replacements;
  for (TDraw* d : t.Draws())
    draws[d->ID()] = QStringLiteral(
                         "draw %1 %2 t%3 s%4 e%5 r%6 m%7 c%8/%9/%10 lf%11 ev%12 po%13 st%14 pos%15 "
                         "col%16 %17 %18 pm%19 %20|%21|%22|%23|%24 dd%25 rep%26/%27 rev%28 loc%29 "
                         "court%30 tv%31 g%32 links%33 matches%34 %35 %36")
                         .arg(d->ID())
                         .arg(d->Name)
                         .arg(d->DrawType)
                         .arg(d->DrawSize)
                         .arg(d->DrawEndSize)
                         .arg(d->DrawRounds)
                         .arg(d->MaxEntries)
                         .arg(d->Consolation)
                         .arg(d->ConsolationSize)
                         .arg(d->ConsolationPlayOffSize)
                         .arg(d->GetLastFeedInRound())
                         .arg(Id(d->Event()))
                         .arg(d->PlayOffSize)
                         .arg(Id(d->Stage()))
                         .arg(d->Position)
                         .arg(d->Columns)
                         .arg(d->Header)
                         .arg(d->Footer)
                         .arg(d->PrintModified())
                         .arg(d->TopSeed, d->LastSeed, d->TopAcc, d->CutOff, d->LastDirectAcceptance)
                         .arg(double(d->DrawDate))
                         .arg(Id(d->Representative1))
                         .arg(Id(d->Representative2))
                         .arg(d->Revised)
                         .arg(Id(d->Location()))
                         .arg(Id(d->Court()))
                         .arg(d->ShowOnTTV)
                         .arg(d->Grading)
                         .arg(d->Links().Count())
                         .arg(d->Matches().Count())
                         .arg(double(d->StartDate))
                         .arg(double(d->EndDate));
  for (TMatch* m : t.Matches()) {
    QString scores;
    for (int32_t s = 1; s <= 7; ++s)
      scores += QStringLiteral("%1-%2(%3) ")
                    .arg(m->GetScores(s, 1))
                    .arg(m->GetScores(s, 2))
                    .arg(m->GetScores(s, 3));
    matches[m->ID()] =
        QStringLiteral(
            "match %1 d%2 p%3 %4 src%5/%6 to%7/%8 en%9 ln%10 w%11 ss%12 pt%13/%14 st%15 mo%16 du%17 "
            "sh%18 t%19-%20 hl%21 note'%22' nt%23 f%24%25%26%27 sf%28 rn%29 mn%30/%31 tl%32 lv%33 vs%34 "
            "ro%35 stage%36 rk%37 %38")
            .arg(m->ID())
            .arg(Id(m->Draw()))
            .arg(m->Planning())
            .arg(m->Code)
            .arg(Plan(m->Source1()))
            .arg(Plan(m->Source2()))
            .arg(Plan(m->WinnerTo()))
            .arg(Plan(m->LoserTo()))
            .arg(Id(m->Entry()))
            .arg(Id(m->Link()))
            .arg(m->Winner())
            .arg(m->ScoreStatus())
            .arg(double(m->PlayTime()))
            .arg(double(m->PrevPlayTime))
            .arg(m->Status)
            .arg(m->matchOrder)
            .arg(m->Duration())
            .arg(m->Shuttles)
            .arg(double(m->StartTime))
            .arg(double(m->EndTime))
            .arg(m->Highlight)
            .arg(m->Note)
            .arg(double(m->NoteTimeStamp))
            .arg(m->ScoreSheetPrinted)
            .arg(m->ForwardLoser)
            .arg(m->ShowBye)
            .arg(m->ReverseHomeAway)
            .arg(m->ScoringFormat_old)
            .arg(m->RoundNr)
            .arg(m->FixtureMatchNr)
            .arg(m->matchNr)
            .arg(m->TeamLocation)
            .arg(m->Livescore())
            .arg(m->VideoStreaming())
            .arg(m->ResultOverride)
            .arg(m->Stage)
            .arg(m->EntryStats() ? m->EntryStats()->FManualRanking : -99)
            .arg(scores);
  }
  for (TLink* l : t.Links())
    links[l->ID()] = QStringLiteral("link %1 '%2' d%3 %4 %5 feeds%6")
                         .arg(l->ID())
                         .arg(l->Name)
                         .arg(Id(l->SourceDraw()))
                         .arg(l->SourceRanking)
                         .arg(l->InternalSourceRanking)
                         .arg(l->Matches().Count());
  for (TReplacement* r : t.Replacements())
    replacements[r->ID()] = QStringLiteral("replacement %1 d%2 %3 %4 %5 %6")
                                .arg(r->ID())
                                .arg(Id(r->Draw()))
                                .arg(Id(r->Player1))
                                .arg(Id(r->Player2))
                                .arg(Id(r->Replacing1))
                                .arg(Id(r->Replacing2));
  QStringList lines;
  for (auto* map : {&draws, &matches, &links, &replacements})
    for (const auto& [id, text] : *map)
      lines << text;
  return lines;
}

// Places entries on the draw's open positions and decides its first real matches.
inline void EnterResults(TDraw* draw, const std::function<TEntry*()>& newEntry) {
  const std::vector<TMatch*> positions = draw->Matches().Data();
  for (TMatch* m : positions)
    if (!m->Source1() && !m->Source2() && m->Planning() < 100000) {
      m->SetEntry(newEntry());
      m->Save();
    }
  int32_t decided = 0;
  for (TMatch* m : positions) {
    if (!m->Source1() || !m->Source2() || !m->Source1()->Entry() || !m->Source2()->Entry() || decided >= 3)
      continue;
    m->SetScores(1, 1, 6);
    m->SetScores(1, 2, 4);
    m->SetScores(2, 1, 7);
    m->SetScores(2, 2, 6);
    m->SetScores(2, 3, 5);
    m->SetWinner(1);
    if (!draw->IsRoundRobin())
      m->SetEntry(m->Source1()->Entry());
    m->SetScoreStatus(0);
    m->SetDuration(75);
    m->Note = QStringLiteral("Rain delay, 'resumed'");
    m->SetPlayTime(45000.5);
    m->ScoreSheetPrinted = true;
    m->Save();
    ++decided;
  }
}

}  // namespace drawdump
