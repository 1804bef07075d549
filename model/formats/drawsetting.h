#pragma once

#include "model/kernel/collection.h"

#include <QString>

// One draw that an event's draw making is to make: its type, sizes, consolation and the
// stage it goes to. Lives only in memory, in the draws of the event's settings.
class TDrawSetting : public TEntity {
 public:
  explicit TDrawSetting(TCollectionBase* collection);

  int32_t Consolation = 0;
  int32_t DrawType = 0;
  int32_t DrawSize = 0;
  QString Name;
  int32_t LastFeedInRound = 0;
  int32_t DrawGroup = 0;
  int32_t ConsolationPlayOffSize = 0;
  int32_t PlayOffSize = 0;
  bool Qualification = false;
  int32_t DrawEndSize = 0;
  int32_t Position = 1;
  int32_t StageType = 0;
};

// The planned draws of one event's settings; the tournament, when there is one, is their owner.
class TDrawSettings : public TCollection<TDrawSetting> {
 public:
  using TCollection::TCollection;

  TDrawSetting* AddDrawSetting(const QString& name, int32_t drawType, int32_t drawSize, int32_t drawEndSize,
                               int32_t drawGroup, bool qualification, int32_t stageType, int32_t playOffSize,
                               int32_t consolation, int32_t consolationPlayOffSize, int32_t lastFeedInRound,
                               int32_t position);
};
