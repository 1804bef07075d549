#include "model/match.h"
#include "model/player.h"

// Availability records are not converted to time slots yet: nobody counts as unavailable.
int32_t TMatch::NotAvailablePercentage() const { return 0; }
int32_t TPlayer::NotAvailablePercentage() const { return 0; }
