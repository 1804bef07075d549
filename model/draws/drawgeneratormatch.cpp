#include "model/draws/drawgeneratormatch.h"

#include "foundation/utilities.h"

TDBMatch::TDBMatch() : Code(NewGuidString()) {}

TDBMatch* TDBMatches::Add() {
  FItems.push_back(std::make_unique<TDBMatch>());
  return FItems.back().get();
}

TDBMatch* TDBMatches::Add(int32_t planning, int32_t source1, int32_t source2, int32_t winnerTo,
                          int32_t loserTo) {
  TDBMatch* match = Add();
  match->Planning = planning;
  match->Source1 = source1;
  match->Source2 = source2;
  match->WinnerTo = winnerTo;
  match->LoserTo = loserTo;
  return match;
}

TDBMatch* TDBMatches::ItemByPlanning(int32_t planning) const {
  if (planning == 0)
    return nullptr;
  for (const auto& match : FItems)
    if (match->Planning == planning)
      return match.get();
  return nullptr;
}
