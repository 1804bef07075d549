#pragma once

#include "finance/bankfilerefused.h"

#include <QString>
#include <functional>

// The text of the bank-file refusal the call raised, or empty when it went through.
inline QString RefusalOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const EBankFileRefused& refused) {
    return refused.Message();
  }
  return QString();
}
