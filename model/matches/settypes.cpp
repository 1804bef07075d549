#include "model/matches/settypes.h"

#include "model/vocabulary/vocabulary.h"

namespace {

struct TSetTypeRow {
  int32_t Code;
  TStringEntry Caption;
};

// Tennis and padel: the "Set Type:" list offers them after the normal set, the "Last Set:"
// list before it.
constexpr TSetTypeRow TennisTypes[] = {
    {setTypeMatchTieBreak10, {0, "Match Tie-break (10)"}},
    {setTypeMatchTieBreakAsOneZero, {0, "Match Tie-break (record as [1-0])"}},
    {setTypeTieBreak7, {0, "Tie-break (7)"}},
    {setTypeShortSet, {0, "Short Set (Tie-break at 4-4)"}},
    {setTypeLongSet, {0, "Long Set (No Tie-break)"}},
    {setTypeMiniMatchTieBreak10, {0, "Mini Tennis Match Tie-Break (10)"}},
    {setTypeMiniTieBreak7, {0, "Mini Tennis Tie-Break (7)"}},
    {setTypeProSet, {0, "Pro set (tb at 8-8)"}},
    {setTypeFast4Set, {0, "FAST4 Set"}},
    {setTypeFast4MatchTieBreak, {0, "FAST4 Match Tie-Break (10)"}},
    {setTypeFirstTo4, {0, "First to 4 (no Tie-Break)"}},
    {setTypeTieBreakFirstTo7, {0, "Tie-Break first to 7 (7-6)"}},
    {setTypeMatchTieBreak15, {0, "Match Tie-break (15)"}},
};
constexpr TSetTypeRow SquashTypes[] = {
    {setTypeRacketlon, {0, "Racketlon"}},
};
constexpr TSetTypeRow BadmintonTypes[] = {
    {setTypeBadminton11, {0, "11 points"}},           {setTypeBadminton11Cap15, {0, "11 points (15)"}},
    {setTypeBadminton11Cap13, {0, "11 points (13)"}}, {setTypeBadminton15Cap21, {0, "15 points (21)"}},
    {setTypeCrossminton, {0, "Crossminton"}},
};
constexpr TSetTypeRow PickleballTypes[] = {
    {setTypePickleball11, {0, "Pickleball 11 Points"}},
    {setTypePickleball15, {0, "Pickleball 15 Points"}},
    {setTypePickleball21, {0, "Pickleball 21 Points"}},
};

struct TSportTypes {
  const TSetTypeRow* Begin = nullptr;
  const TSetTypeRow* End = nullptr;
};

template <size_t N>
constexpr TSportTypes Rows(const TSetTypeRow (&rows)[N]) {
  return {rows, rows + N};
}

TSportTypes OwnTypes(int32_t sport) {
  switch (sport) {
    case sportTennis:
    case sportPadel:
      return Rows(TennisTypes);
    case sportSquash:
      return Rows(SquashTypes);
    case sportBadminton:
      return Rows(BadmintonTypes);
    case sportPickleball:
      return Rows(PickleballTypes);
    default:
      return {};
  }
}

void AddOwn(std::vector<TSetTypeChoice>& list, int32_t sport) {
  const TSportTypes own = OwnTypes(sport);
  for (const TSetTypeRow* row = own.Begin; row != own.End; ++row)
    list.push_back({LoadStr(row->Caption), row->Code});
}

}  // namespace

bool SportHasLastSetType(int32_t sport) {
  return sport == sportTennis || sport == sportPadel;
}

QString DefaultSetTypeCaption(int32_t sport) {
  switch (sport) {
    case sportTennis:
    case sportPadel:
      return LoadStr(str::settypes::NormalSetTennis);
    case sportSquash:
      return LoadStr(str::settypes::Par11);
    case sportBadminton:
      return LoadStr(str::settypes::Points21);
    case sportTableTennis:
      return LoadStr(str::settypes::GameTo11);
    default:
      return LoadStr(str::settypes::Default);
  }
}

std::vector<TSetTypeChoice> SetTypeChoices(int32_t sport) {
  std::vector<TSetTypeChoice> list{{DefaultSetTypeCaption(sport), setTypeDefault}};
  AddOwn(list, sport);
  list.push_back({LoadStr(str::settypes::AcceptAnything), setTypeAcceptAnything});
  list.push_back({LoadStr(str::settypes::Custom), setTypeCustom});
  return list;
}

std::vector<TSetTypeChoice> LastSetTypeChoices(int32_t sport) {
  if (!SportHasLastSetType(sport))
    return {};
  std::vector<TSetTypeChoice> list;
  AddOwn(list, sport);
  list.push_back({DefaultSetTypeCaption(sport), setTypeDefault});
  list.push_back({LoadStr(str::settypes::AcceptAnything), setTypeAcceptAnything});
  return list;
}

QString SetTypeCaption(int32_t sport, int32_t code) {
  for (const TSetTypeChoice& choice : SetTypeChoices(sport))
    if (choice.Code == code)
      return choice.Caption;
  return {};
}
