#pragma once

#include <QString>
#include <functional>

class TMatch;
class TOfficial;

namespace livescore {

class TCourt;

// What a live-score court takes of one of the match's officials.
struct TLivescoreOfficialFill {
  QString MemberID;  // the official's federation number
  QString Name;      // last name
  QString FirstName;
  bool AsianName = false;
  QString CountryCode;  // empty when the official has no country
};
using TLivescoreOfficialDetails = std::function<TLivescoreOfficialFill(const TOfficial&)>;

// Clears the live-score court and fills it from one of the planner's matches, as the court
// controller is sent it: match, event, draw, round and planned time, scoring format, both
// officials (when officialDetails tells what they are), and for each side with an entry the
// seeds of its stage entry and its players 1 and 2. Team names and countries stay empty.
// Holds the court's lock while it fills.
void FillLivescoreCourt(const TMatch& match, TCourt& court,
                        const TLivescoreOfficialDetails& officialDetails = {});

}  // namespace livescore
