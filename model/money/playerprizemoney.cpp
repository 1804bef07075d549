#include "model/money/playerprizemoney.h"

#include "model/events/event.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/money/eventprizemoney.h"
#include "model/people/player.h"

namespace {
constexpr int32_t MixedGender = 3;

enum class TPrizeKind { Singles, Doubles, Mixed };

TPrizeKind KindOf(const TPlayerPrizeMoney* record) {
  const TEvent* event = record->Event();
  if (!event || !event->IsDoubles())
    return TPrizeKind::Singles;
  return event->Gender == MixedGender ? TPrizeKind::Mixed : TPrizeKind::Doubles;
}

Currency SumOfKind(const TPlayerPrizeMoneyList& list, TPrizeKind kind) {
  Currency total;
  for (const TPlayerPrizeMoney* record : list)
    if (KindOf(record) == kind)
      total += record->Amount;
  return total;
}
}  // namespace

TPlayerPrizeMoney::TPlayerPrizeMoney(TCollectionBase* collection) : TEntity(collection, 0) {}

void TPlayerPrizeMoney::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSavePlayerPrizeMoney);
}

void TPlayerPrizeMoney::Delete() {
  SetEvent(nullptr);
  SetPlayer(nullptr);
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeletePlayerPrizeMoney);
}

void TPlayerPrizeMoney::SetEvent(TEvent* value) {
  MoveReference(
      this, FEvent, value, [](TEvent * event) -> auto& { return event->PlayerPrizeMoneys(); });
}

void TPlayerPrizeMoney::SetPlayer(TPlayer* value) {
  MoveReference(
      this, FPlayer, value, [](TPlayer * player) -> auto& { return player->PlayerPrizeMoneys(); });
}

QString TPlayerPrizeMoney::PositionAsString() const {
  return PrizePositionText(Position1, Position2);
}

TPlayerPrizeMoney* TPlayerPrizeMoneyList::FindEvent(const TEvent* event) const {
  for (TPlayerPrizeMoney* record : *this)
    if (record->Event() == event)
      return record;
  return nullptr;
}

Currency TPlayerPrizeMoneyList::SinglesPrizeMoney() const {
  return SumOfKind(*this, TPrizeKind::Singles);
}

Currency TPlayerPrizeMoneyList::DoublesPrizeMoney() const {
  return SumOfKind(*this, TPrizeKind::Doubles);
}

Currency TPlayerPrizeMoneyList::MixedPrizeMoney() const {
  return SumOfKind(*this, TPrizeKind::Mixed);
}

Currency TPlayerPrizeMoneyList::Total() const {
  Currency total;
  for (const TPlayerPrizeMoney* record : *this)
    total += record->Amount;
  return total;
}
