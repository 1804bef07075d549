#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class TDraw;
class TEntry;

// A place, or a shared range of places, that a draw hands out to one entry.
class TDrawFinalPosition {
 public:
  TEntry* Entry = nullptr;
  TDraw* Draw = nullptr;
  int32_t Position1 = 0;
  int32_t Position2 = 0;
};

// The final places of one draw; owns its records.
class TDrawFinalPositionList {
 public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  TDrawFinalPosition* Items(int32_t index) const { return FItems[index].get(); }
  TDrawFinalPosition* operator[](int32_t index) const { return Items(index); }
  TDrawFinalPosition* Add(TEntry* entry, TDraw* draw, int32_t position1, int32_t position2);
  void Clear() { FItems.clear(); }
  void Exchange(int32_t a, int32_t b) { std::swap(FItems[a], FItems[b]); }

  // None when the entry has no record.
  TDrawFinalPosition* FindEntry(const TEntry* entry) const;
  // Drops the entry's records (the entry is going away).
  void RemoveEntry(const TEntry* entry);
  // By first place, then last place; records that tie keep the exchange sort's order.
  void Sort();

 private:
  std::vector<std::unique_ptr<TDrawFinalPosition>> FItems;
};
