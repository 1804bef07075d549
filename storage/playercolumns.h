#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "storage/schema.h"

#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

class TPlayer;
class TClub;
class TCountry;
class TParaClass;
class TLocation;

// Which saves write a column of the player table: every edition, the general edition only,
// the federation editions only, or no model field at all (kept for migrations). Team columns
// are written for team records only, so a person's row stays as it always was.
enum class TPlayerGroup : uint8_t { Every, General, Federation, Unused, Team };

struct TNoField {};
// The club goes through the player's moving setter, which keeps the club's lists.
struct TPlayerClubField {};
// The model field behind a column (date-times are doubles: the column's type tells them apart).
using TPlayerField =
    std::variant<TNoField, QString TPlayer::*, int32_t TPlayer::*, bool TPlayer::*, double TPlayer::*,
                 Currency TPlayer::*, TCountry * TPlayer::*, TPlayerClubField, TParaClass * TPlayer::*,
                 uint16_t TPlayer::*, TLocation * TPlayer::*>;

struct TPlayerTableColumn {
  const char* Name;
  TColumnType Type;
  TPlayerGroup Group;
  TPlayerField Field;
};

// Every column of the player table, in table order.
const std::vector<TPlayerTableColumn>& PlayerColumns();
// Null for a name that is not a column of the player table.
const TPlayerTableColumn* FindPlayerColumn(const QString& name);
