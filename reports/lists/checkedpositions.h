#pragma once

#include <QString>
#include <vector>

// The ticked rows of a print dialog's field list as the configuration keeps them: their
// 0-based positions, comma-separated ("0,3,7"). Positions, not codes, so a remembered
// choice follows the list as it is composed now.
class TCheckedPositions {
 public:
  // The ticks of a list of `count` rows: entries that are no whole number, negative or past
  // the list are skipped; when nothing is ticked, every row is.
  static std::vector<bool> Parse(const QString& text, int count);
  static QString Format(const std::vector<bool>& checked);
};
