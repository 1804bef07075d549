#include "model/money/withdrawal.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "model/kernel/entitystore.h"
#include "model/kernel/movingsetter.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/vocabulary/officiating.h"
#include "model/vocabulary/yesnotext.h"

TWithDrawal::TWithDrawal(TCollectionBase* collection) : TEntity(collection, 0) {
  if (const TTournament* tournament = Tournament())
    Date = tournament->Context().Clock().Now();
}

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

TWithDrawal* TWithdrawals::ItemByPlayerEvent(const TPlayer* player, const TEvent* event) const {
  if (!player || !event)
    return nullptr;
  for (TWithDrawal* withdrawal : *this)
    if (withdrawal->Player() == player && withdrawal->Event() == event)
      return withdrawal;
  return nullptr;
}

QString TWithDrawal::GetStringValue(int32_t column) const {
  switch (column) {
    case 2:
      return FPlayer ? FPlayer->LFName() : QString();
    case 3:
      return FPlayer ? FPlayer->MemberID : QString();
    case 4:
      return FormatDateDisplay(Date);
    case 5:
      return Round;
    case 6:
      return Reason;
    case 7:
      return NextTournamentKey;
    case 8:
      return WithdrawalTypeToText(WithdrawalType);
    case 9:
      return WithdrawalTypeToShortText(WithdrawalType);
    case 10:
      return YesNoText(MedicalCertificate);
    default:
      return {};
  }
}
