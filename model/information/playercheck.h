#pragma once

#include "model/kernel/ownedlist.h"

#include <QString>

class TPlayer;

// A player with the remark of a validation or check run.
class TPlayerCheck {
 public:
  TPlayer* Player = nullptr;
  QString Comment;
};

class TPlayerCheckList : public TOwnedList<TPlayerCheck> {};
