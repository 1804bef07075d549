#pragma once

#include "model/kernel/itemlist.h"

#include <cstdint>

class TLink;

// A list of links that only points at them.
class TLinkList : public TItemList<TLink> {
 public:
  TLink* FindRanking(int32_t ranking) const;
  // Positive source rankings first, then 0, then negative; each by the absolute value,
  // then by the source draw's name.
  void SortPosition();
};
