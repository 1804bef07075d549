#include "model/information/dailymatchdata.h"

#include "foundation/numeric.h"

namespace {
int32_t Mean(int32_t sum, int32_t count) {
  return count == 0 ? 0 : RoundInt(static_cast<double>(sum) / count);
}
}  // namespace

int32_t TDailyMatchData::AvgDuration() const {
  return Mean(Duration, NumMatches);
}

int32_t TDailyMatchData::AvgDelay() const {
  return Mean(Delay, NumDelay);
}

int32_t TDailyMatchData::AvgEmpty() const {
  return Mean(EmptyTime, NumEmpty);
}

TDailyMatchData* TDailyMatchDatas::Find(TTournamentDay* day, TCourt* court) {
  if (!day || !court)
    return nullptr;
  for (TDailyMatchData* data : *this)
    if (data->TournamentDay == day && data->Court == court)
      return data;
  TDailyMatchData* data = Add();
  data->TournamentDay = day;
  data->Court = court;
  return data;
}
