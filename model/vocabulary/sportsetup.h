#pragma once

#include "model/kernel/itemlist.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// A standings tie-break rule of the catalogue; Active when the standings apply it.
class TRule {
 public:
  bool Active = false;
  int32_t RuleID = 0;
  QString Caption;
};

// A column that standings tables can show; a combined column shows the values of the
// columns StatIDLeft and StatIDRight.
class TStat {
 public:
  bool Visible = true;
  int32_t StatID = 0;
  QString Title;
  QString Caption;
  int32_t Columns = 1;
  int32_t Width = 45;
  int32_t StatIDLeft = 0;
  int32_t StatIDRight = 0;
};

// An owning catalogue of rules or columns in insertion order.
template <class T, int32_t T::*IdField>
class TCatalogue {
 public:
  T* Add() {
    FItems.push_back(std::make_unique<T>());
    return FItems.back().get();
  }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  T* Items(int32_t index) const { return FItems[index].get(); }
  T* operator[](int32_t index) const { return Items(index); }
  void Clear() { FItems.clear(); }
  // None for 0 and for an id that no item has.
  T* ItemByID(int32_t id) const {
    if (id == 0)
      return nullptr;
    for (const auto& item : FItems)
      if ((*item).*IdField == id)
        return item.get();
    return nullptr;
  }

 private:
  std::vector<std::unique_ptr<T>> FItems;
};

class TRules : public TCatalogue<TRule, &TRule::RuleID> {
 public:
  TRule* GetRule(int32_t index) const { return Items(index); }
};
class TStats : public TCatalogue<TStat, &TStat::StatID> {
 public:
  TStat* GetStat(int32_t index) const { return Items(index); }
};
using TRuleList = TItemList<TRule>;
using TStatList = TItemList<TStat>;

// What the tournament root keeps for the sport set-up: both catalogues and the sport's
// lists, which point into the catalogues.
class TSportSetup {
 public:
  TRules Rules;
  TStats Stats;
  TRuleList RuleList;
  TStatList StatList;
  TStatList SwissStatList;
};
