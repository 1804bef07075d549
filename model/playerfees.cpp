#include "model/player.h"

// Fees, payments and federation flags are not kept yet: nothing is due and nothing is flagged.
Currency TPlayer::TotalFee() const { return {}; }
Currency TPlayer::AmountDue() const { return {}; }
Currency TPlayer::QORCollectedFines() const { return {}; }
void TPlayer::CalculatePrizeMoney() {}
QString TPlayer::Flags(const TEntry*) const { return {}; }
QString TPlayer::QORFlags(const TEntry*) const { return {}; }
int32_t TPlayer::FlagStatus(const TEntry*) const { return 0; }
int32_t TPlayer::QORFlagStatus(const TEntry*) const { return 0; }
bool TPlayer::HasCommittedTournament() const { return false; }
bool TPlayer::KXADVisible() const { return false; }
QString TPlayer::KXADDisplay() const { return {}; }
void TPlayer::CalculateSinglesStatus() {}
QString TPlayer::CodeViolationAsString() const { return {}; }
