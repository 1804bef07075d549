#pragma once

#include <QVariant>

#include <cstdint>
#include <utility>
#include <vector>

class TPlayerDatabase;

// A row of the player database's `players` with these columns (texts, numbers and day
// numbers as the QVariant holds them); returns its id.
int64_t AddPlayerDBRow(TPlayerDatabase& database,
                       const std::vector<std::pair<const char*, QVariant>>& values);
