#pragma once

#include "model/formats/scoringformat.h"
#include "tests/reports/lists/listfixture.h"

// Round robins laid out by the generator, their lines filled with named players, the stage
// playing best of three sets.
class RoundRobinTest : public ListReportTest {
 protected:
  RoundRobinTest() {
    Singles = B.Event("MS");
    Doubles = B.Event("MD");
    Doubles->EventType = 2;
    Format = T.ScoringFormats().Add();
    Format->NumSets = 3;
  }
  TDraw* Group(TEvent* event, int32_t size, const char* name) {
    TStage* stage = event->Stages().IsEmpty() ? B.Stage(event, 1) : event->Stages()[0];
    stage->SetScoringFormat(Format);
    TDraw* draw = B.Generated(event, 2, size, stage);
    draw->Name = QString::fromLatin1(name);
    for (int32_t line = 1; line <= size; ++line) {
      TEntry* entry = B.Entry(event);
      entry->SetPlayer1(Person(qPrintable(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(line)), "Pat"));
      if (event->IsDoubles())
        entry->SetPlayer2(Person(qPrintable(QStringLiteral("Mate%1%2").arg(QLatin1String(name)).arg(line)), "Sam"));
      draw->MatchByPlanning(line * 1000)->SetEntry(entry);
    }
    B.AssignIDs();
    return draw;
  }
  static std::vector<TMatch*> Real(const TDraw* draw) {
    std::vector<TMatch*> matches;
    for (TMatch* match : draw->Matches())
      if (match->IsMatch())
        matches.push_back(match);
    return matches;
  }

  TEvent *Singles = nullptr, *Doubles = nullptr;
  TScoringFormat* Format = nullptr;
};
