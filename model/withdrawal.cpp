#include "model/withdrawal.h"

#include "model/entitystore.h"
#include "model/movingsetter.h"
#include "model/player.h"
#include "model/tournament.h"

TWithDrawal::TWithDrawal(TCollectionBase* collection) : TEntity(collection, 0) {}

void TWithDrawal::Save() {
  SaveEntity(this, nullptr, TQueueMode::Always, &TTournament::OnSaveWithdrawal);
}

void TWithDrawal::Delete() {
  SetPlayer(nullptr);
  FEvent = nullptr;
  DeleteEntity(this, nullptr, nullptr, &TTournament::OnDeleteWithdrawal);
}

void TWithDrawal::SetPlayer(TPlayer* value) {
  MoveReference(
      this, FPlayer, value, [](TPlayer * player) -> auto& { return player->Withdrawals(); });
}

void TWithdrawals::ForgetEvent(const TEvent* event) {
  if (!event)
    return;
  for (TWithDrawal* withdrawal : *this)
    if (withdrawal->Event() == event)
      withdrawal->SetEvent(nullptr);
}
