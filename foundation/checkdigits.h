#pragma once

#include <QString>

// Member-number check of the current organization (Program().Organization): the eight-digit
// weighted rule for organizations 1, 104 and 21, the LTA rule for 17, the prefix rule for 31
// and the eight-digit rule for 65; every other organization takes any number.
bool IsValidMemberID(const QString& memberId);

// Dutch bank account: 1 to 7 digits pass as they are; 9 or 10 digits must pass the
// eleven test on the digits themselves; anything else is refused.
bool IsValidDutchBankAccount(const QString& account);
