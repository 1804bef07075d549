#include "model/drawstructure.h"

#include "model/draw.h"
#include "model/drawgeneratormatch.h"
#include "model/match.h"

#include <vector>

void WireDrawPositions(TDraw* draw, const TDBMatches& records, TMatches& matches) {
  std::vector<TMatch*> created;
  created.reserve(records.Count());
  for (int32_t i = 0; i < records.Count(); ++i) {
    const TDBMatch* record = records.Items(i);
    TMatch* match = matches.Add();
    match->SetPlanning(record->Planning);
    match->Code = record->Code;
    match->SetDraw(draw);
    created.push_back(match);
  }
  // Links are resolved only once every position exists: a record may name a later one.
  for (int32_t i = 0; i < records.Count(); ++i) {
    const TDBMatch* record = records.Items(i);
    TMatch* match = created[i];
    match->SetSource1(draw->MatchByPlanning(record->Source1));
    match->SetSource2(draw->MatchByPlanning(record->Source2));
    match->SetWinnerTo(draw->MatchByPlanning(record->WinnerTo));
    match->SetLoserTo(draw->MatchByPlanning(record->LoserTo));
  }
}
