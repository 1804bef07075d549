#pragma once

#include "model/collection.h"
#include "model/itemlist.h"

#include <QString>

// A tie-break criterion of round-robin standings. The standings settings are stored as the
// tournament's StandingRules text, so a rule has no record of its own.
class TRule : public TEntity {
 public:
  explicit TRule(TCollectionBase* collection) : TEntity(collection, 0) {}

  bool Active = false;
  int32_t RuleID = 0;
  QString Caption;
};

class TRules : public TCollection<TRule> {
 public:
  using TCollection::TCollection;
  TRule* Add(int32_t ruleId, const QString& caption, bool active);
  // By RuleID (not a database id); none for 0.
  TRule* ItemByID(int32_t ruleId) const;
  // The criteria in the order the standings apply them by default.
  void InitDefaultRules();
};

using TRuleList = TItemList<TRule>;
