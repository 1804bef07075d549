#pragma once

#include "model/kernel/ownedlist.h"

#include <cstdint>

class TDraw;
class TEntry;
class TEvent;

// A winner, runner-up or further place of an event, or of its consolation draw.
class TEventWinner {
 public:
  // 1 to 4 a final place; -1 the consolation winner, -2 the consolation runner-up.
  int32_t Position = 0;
  TEntry* Entry = nullptr;
  TEvent* Event = nullptr;
  TDraw* Draw = nullptr;
};

class TEventWinnerList : public TOwnedList<TEventWinner> {};
