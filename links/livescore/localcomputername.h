#pragma once

#include <QString>

namespace livescore {

// The computer's network name, at most 15 characters, as the link's client information
// carries it.
QString LocalComputerName();

}  // namespace livescore
