#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace str::links {
inline constexpr TStringEntry CannotRegisterLoopback{
    0,
    "Cannot register using IP 127.0.0.1. This computer has no valid IP-address. Please check your network "
    "connections."};
}  // namespace str::links

// What the live-score server is told about the open tournament.
struct TLiveScoreTournament {
  QString Name;
  QString Code;
  QString LinkCode;
  QString WebID;
  int32_t Sport = 0;
  std::vector<std::pair<int32_t, QString>> Courts;  // id and name, in court order
};

// How connecting the open tournament to the live-score server went.
struct TLiveScoreConnection {
  bool LoopbackOnly = false;  // this computer has no address but 127.0.0.1: nothing was sent
  bool Registered = false;
  int32_t DefineResult = -1;  // 0 success, 1 not published, 2 another tournament locked, else an error
  QString CourtsError;        // why the court list could not be read; empty when it was
};
