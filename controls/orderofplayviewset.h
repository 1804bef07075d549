#pragma once

#include "controls/korvelorderofplay.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class IUserInterface;
class TDM;
class TEntity;
class TOrderOfPlay;
class TTournament;

// The tables of the loaded orders of play: one TKorvelOrderOfPlay per order of play, made when
// the data module announces it and kept until the order of play is deleted or the tournament
// closes. A deleted cell is unbound from its table first, so no table points at a freed cell.
class TOrderOfPlayViewSet {
 public:
  // Subscribes to the data module's OnOrderOfPlayLoaded (when given) and to the tournament's
  // deletions; both are handed back on destruction.
  TOrderOfPlayViewSet(TTournament& tournament, TDM* dm, IUserInterface* ui);
  ~TOrderOfPlayViewSet();
  TOrderOfPlayViewSet(const TOrderOfPlayViewSet&) = delete;
  TOrderOfPlayViewSet& operator=(const TOrderOfPlayViewSet&) = delete;

  // The order of play's table, made (and laid out) when it has none.
  TKorvelOrderOfPlay* LoadOrderOfPlay(TOrderOfPlay* orderOfPlay);
  // None when the order of play has no table.
  TKorvelOrderOfPlay* ViewOf(const TOrderOfPlay* orderOfPlay) const;
  void Drop(const TOrderOfPlay* orderOfPlay);
  void Clear();

  // Told of every table made, before it is laid out, and of one about to be freed.
  std::function<void(TKorvelOrderOfPlay*)> OnViewCreated;
  std::function<void(TKorvelOrderOfPlay*)> OnViewDropping;

 private:
  void EntityDeleting(TEntity* entity);

  TTournament& FTournament;
  TDM* FDM;
  IUserInterface* FUI;
  std::unordered_map<const TOrderOfPlay*, std::unique_ptr<TKorvelOrderOfPlay>> FViews;
  std::function<void(TOrderOfPlay*)> FPreviousLoaded;
  std::function<void(TEntity*)> FPreviousEntityDeleting;
};
