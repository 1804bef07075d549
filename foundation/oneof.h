#pragma once

#include <algorithm>
#include <initializer_list>

// Whether a number (an edition, sport, organization or code) is one of a set the rules name.
inline bool IsOneOf(int value, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), value) != set.end();
}
