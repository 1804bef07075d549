#pragma once

#include "foundation/stringtable.h"

#include <QString>
#include <cstdint>
#include <vector>

// The set types a scoring format offers, with their captions, per sport. The rules of each
// type (when a set is over, what wins it) live beside them in model/matches/score.h.
enum TSetTypeCode : int32_t {
  setTypeDefault = 0,
  setTypeMatchTieBreak10 = 101,
  setTypeMatchTieBreakAsOneZero = 102,
  setTypeTieBreak7 = 103,
  setTypeShortSet = 104,
  setTypeLongSet = 105,
  setTypeMiniMatchTieBreak10 = 106,
  setTypeMiniTieBreak7 = 107,
  setTypeProSet = 108,
  setTypeFast4Set = 109,
  setTypeFast4MatchTieBreak = 110,
  setTypeFirstTo4 = 111,
  setTypeTieBreakFirstTo7 = 112,
  setTypeMatchTieBreak15 = 113,
  setTypeRacketlon = 299,
  setTypeBadminton11 = 301,
  setTypeBadminton11Cap15 = 304,
  setTypeBadminton11Cap13 = 305,
  setTypeBadminton15Cap21 = 306,
  setTypeCrossminton = 351,
  setTypeCustom = 999,
  setTypeAcceptAnything = 1000,
  setTypePickleball11 = 1601,
  setTypePickleball15 = 1602,
  setTypePickleball21 = 1603,
};

// One entry of a set-type list.
struct TSetTypeChoice {
  QString Caption;
  int32_t Code = 0;
  bool operator==(const TSetTypeChoice&) const = default;
};

// The caption of the sport's normal set (code 0): "Normal set (Tie-break at 6-6)" for tennis
// and padel, "Par 11", "21 points (30)", "Game to 11", otherwise "Default".
QString DefaultSetTypeCaption(int32_t sport);
// The caption of a code as the sport's lists show it; empty for a code the sport does not offer.
QString SetTypeCaption(int32_t sport, int32_t code);
// "Set Type:": the normal set, the sport's own codes, "Accept Anything", "Custom".
std::vector<TSetTypeChoice> SetTypeChoices(int32_t sport);
// "Last Set:" (tennis and padel; empty for other sports): 101 to 113, the normal set,
// "Accept Anything".
std::vector<TSetTypeChoice> LastSetTypeChoices(int32_t sport);
// Tennis and padel keep a separate type for the last set.
bool SportHasLastSetType(int32_t sport);

namespace str::settypes {
inline constexpr TStringEntry NormalSetTennis{0, "Normal set (Tie-break at 6-6)"};
inline constexpr TStringEntry Par11{0, "Par 11"};
inline constexpr TStringEntry Points21{0, "21 points (30)"};
inline constexpr TStringEntry GameTo11{0, "Game to 11"};
inline constexpr TStringEntry Default{0, "Default"};
inline constexpr TStringEntry AcceptAnything{0, "Accept Anything"};
inline constexpr TStringEntry Custom{0, "Custom"};
}  // namespace str::settypes
