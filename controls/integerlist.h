#pragma once

#include <cstdint>
#include <vector>

// A list of 32-bit integers; an index outside the list raises ERangeError.
class TIntegerList {
 public:
  int32_t Count() const { return int32_t(FItems.size()); }
  int32_t Integers(int32_t Index) const;
  int32_t operator[](int32_t Index) const { return Integers(Index); }
  void SetInteger(int32_t Index, int32_t Value);
  int32_t Add(int32_t Value);
  void Insert(int32_t Index, int32_t Value);  // Index may be Count
  void Delete(int32_t Index);
  int32_t IndexOf(int32_t Value) const;  // the first index, -1 when absent
  int32_t Remove(int32_t Value);         // removes the first occurrence; its index or -1
  void Clear() { FItems.clear(); }

 private:
  void Check(int32_t Index, int32_t Limit) const;
  std::vector<int32_t> FItems;
};
