#pragma once

#include "model/itemlist.h"

#include <QMutex>

class TMatch;

enum TMatchSort : int32_t {
  msTime,
  msTimeMatchOrder,
  msMatchNrTime,
  msEventDrawTime,
  msDrawEventTime,
  msCourt,
  msLocation,
  msTeam1,
  msTeam2,
  msEndtime
};

// A list of matches that only points at them. It carries its own lock for the lists that
// the upload thread reads; nothing in the model takes it.
class TMatchList : public TItemList<TMatch> {
 public:
  explicit TMatchList(TMatchSort sort = msTime) : MatchSort(sort) {}
  void Lock() { FLock.lock(); }
  void Unlock() { FLock.unlock(); }

  TMatchSort MatchSort;

 private:
  QMutex FLock;
};
