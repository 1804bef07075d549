#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// One item of "Tournament Type:" or "Grading:": its text and the number stored for it.
struct TTournamentTypeItem {
  QString Text;
  int32_t Number = 0;
};

// The organization's own classification of tournaments in list order; empty for an
// organization without a list.
std::vector<TTournamentTypeItem> TournamentTypeItems(int32_t organization);
// Organization 17's gradings: "<None>" 0, then "1" to "7".
std::vector<TTournamentTypeItem> GradingItems();
