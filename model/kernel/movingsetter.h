#pragma once

// Every two-sided reference is set the same way: off the old target's list, store the new
// value, onto the new target's list. The same value is moved too (it goes to the end of the
// list), as the lists' order is visible. `listOf(target)` returns the target's list.
template <class Self, class Target, class ListOf>
void MoveReference(Self* self, Target*& field, Target* value, ListOf listOf) {
  if (field)
    listOf(field).Remove(self);
  field = value;
  if (value)
    listOf(value).Add(self);
}
