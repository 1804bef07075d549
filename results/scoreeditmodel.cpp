#include "results/scoreeditmodel.h"

#include "foundation/oneof.h"
#include "foundation/programcontext.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/vocabulary/vocabulary.h"

#include <algorithm>

namespace {

// Statuses under which a winner needs no score.
bool WinnerWithoutScoreStatus(int32_t status) {
  return IsOneOf(status, {scoreWalkover, scoreNoMatch, scoreWalkoverUnacceptable, scoreDefault,
                          scoreNotPlayed, scoreDefaultMisconduct, scoreDefaultOther, scoreWalkoverMedical});
}

int32_t TennisAutoScore(int32_t setType, int32_t g, int32_t v) {
  if (IsOneOf(setType, {0, 100, 104, 108}))
    return v == g - 1 || v == g ? g + 1 : g;
  if (IsOneOf(setType, {101, 103, 105, 106, 107, 113}))
    return v < g - 2 ? g : v + 2;
  if (setType == 102)
    return 1;
  if (IsOneOf(setType, {109, 110, 111, 112, 114, 999}))
    return g;
  if (setType == 299)
    return v + 2;
  return -1;
}

int32_t SquashAutoScore(int32_t setType, int32_t g, int32_t v) {
  switch (setType) {
    case 0:
    case 203:
      return v < 10 ? 11 : v + 2;
    case 204:
      return v == g - 1 || v == g ? g + 1 : g;
    case 206:
    case 999:
      return g;
    case 299:
      return v < 20 ? g : v + 2;
    default:
      return -1;
  }
}

// The other side still empty and the typed value not the winning score: the winning score.
int32_t TargetWhenOtherEmpty(int32_t g, int32_t v, int32_t current) {
  return current == 0 && v != g ? g : -1;
}

int32_t BadmintonAutoScore(int32_t setType, int32_t setNr, int32_t g, int32_t v, int32_t current) {
  switch (setType) {
    case 0:
    case 300:
      if (v < 20)
        return 21;
      if (v <= 28)
        return v + 2;
      return v == 29 ? 30 : -1;
    case 301:
      return v < 11 ? 11 : -1;
    case 302:
      if (setNr < 5)
        return v < 9 ? 9 : -1;
      return v < 2 ? v + 3 : 5;
    case 303:
      return v < 15 ? 15 : -1;
    case 304:
      if (v < 10)
        return 11;
      if (v <= 13)
        return v + 2;
      return v == 14 ? 15 : -1;
    case 305:
      if (v < 10)
        return 11;
      return v <= 12 ? 13 : -1;
    case 306:
      if (v < 14)
        return 15;
      if (v <= 19)
        return v + 2;
      return v == 20 ? 21 : -1;
    case 307:
    case 308:
    case 310:
      return -1;
    case 309:
      if (v < 10)
        return 11;
      if (v == 10)
        return 12;
      return v == 11 || v == 12 ? 13 : -1;
    case 311:
      if (v < 8)
        return 9;
      if (v <= 11)
        return v + 2;
      return v == 12 ? 13 : -1;
    case 351:
      return v + 2;
    default:
      return TargetWhenOtherEmpty(g, v, current);
  }
}

// The loser typed `v`: the winner needs `target`, or two clear beyond it.
int32_t TwoClear(int32_t target, int32_t v) {
  return v < target - 1 ? target : v + 2;
}

}  // namespace

int32_t AutoScoreFor(int32_t sport, int32_t setType, int32_t setNr, int32_t g, int32_t v, int32_t current) {
  switch (sport) {
    case sportTennis:
    case sportPadel:
      return TennisAutoScore(setType, g, v);
    case sportSquash:
      return SquashAutoScore(setType, g, v);
    case sportBadminton:
      return BadmintonAutoScore(setType, setNr, g, v, current);
    case sportTableTennis:
      return g == 11 ? TwoClear(11, v) : TargetWhenOtherEmpty(g, v, current);
    case sportVolleyball:
      if (setType == 1101)
        return TwoClear(15, v);
      return setType == 1102 ? TwoClear(25, v) : -1;
    case sportJudo:
      return -1;
    case sportPickleball:
      if (setType == 1601)
        return TwoClear(11, v);
      if (setType == 1602)
        return TwoClear(15, v);
      return setType == 1603 ? TwoClear(21, v) : -1;
    default:
      return TargetWhenOtherEmpty(g, v, current);
  }
}

TScoreEditModel::TScoreEditModel() = default;

void TScoreEditModel::SetMatch(TMatch* match) {
  FMatch = match;
  SetScoringFormat(match ? match->GetMatchScoringFormat() : nullptr);
}

void TScoreEditModel::SetScoringFormat(TScoringFormat* format) {
  FScoringFormat = format;
}

TScoreRules TScoreEditModel::Rules() const {
  const TTournament* tournament =
      FScoringFormat ? FScoringFormat->Tournament() : (FMatch ? FMatch->Tournament() : nullptr);
  return TScoreRules::Of(tournament, FScoringFormat);
}

int32_t TScoreEditModel::NumSets() const {
  return std::clamp(Rules().NumSets, 1, TScore::NumSets);
}

bool TScoreEditModel::IsTennisLike() const {
  const int32_t sport = Rules().Sport;
  return sport == sportTennis || sport == sportPadel;
}

// ---- cells ----------------------------------------------------------------------------------

void TScoreEditModel::MoveTo(int32_t x, int32_t y) {
  FEditPosition = {std::clamp(x, 1, NumSets()), std::clamp(y, 1, 3)};
  ShowEditor();
}

QString TScoreEditModel::CellText(TCell cell) const {
  if (cell.Y == 3) {
    const int32_t tieBreak = Score.TieBreak(cell.X);
    return tieBreak == -1 ? QString() : QString::number(tieBreak);
  }
  const int32_t games = Score.Side(cell.X, cell.Y);
  return games == 0 ? QString() : QString::number(games);
}

bool TScoreEditModel::EditorChanged(QString& text) {
  text.removeIf([](QChar c) { return !c.isDigit() || c.unicode() > '9'; });
  const auto [x, y] = FEditPosition;
  bool ok = false;
  int32_t value = text.toInt(&ok);
  if (!ok)
    value = 0;
  Score.Set(x, y, value);
  if (text.isEmpty()) {
    if (y == 3)
      Score.Set(x, 3, -1);
    return false;
  }
  if (AutoComplete && y != 3 && !AutoCompleted[size_t(x - 1)]) {
    const TScoreRules rules = Rules();
    const int32_t other = y == 1 ? 2 : 1;
    const int32_t written =
        AutoScoreFor(rules.Sport, rules.SetTypeForSet(x), x, rules.SetScore(x), value, Score.Side(x, other));
    if (written >= 0)
      SetAutoScore(x, other, written);
  }
  return true;
}

bool TScoreEditModel::LastSetIsMatchTieBreak() const {
  return IsOneOf(Rules().LastSetType, {101, 103, 106, 107, 112});
}

bool TScoreEditModel::TieBreakRowFor(int32_t setNr) const {
  return IsTennisLike() && TieBreak && (NeedsTieBreak(setNr) || Score.TieBreak(setNr) != -1);
}

void TScoreEditModel::DoDown() {
  auto [x, y] = FEditPosition;
  bool tb = TieBreakRowFor(x);
  if (LastSetIsMatchTieBreak() && x == NumSets())
    tb = false;
  if ((tb && y == 2) || y < 2) {
    ++y;
  } else if (x < NumSets()) {
    ++x;
    y = 1;
  }
  FEditPosition = {x, y};
  ShowEditor();
}

void TScoreEditModel::DoUp() {
  auto [x, y] = FEditPosition;
  const bool tb = x >= 2 && TieBreakRowFor(x - 1);
  if (tb && y == 1 && x > 1) {
    x -= 1;
    y = 3;
  } else if (y > 1) {
    y -= 1;
  } else if (x > 1) {
    x -= 1;
    y = 2;
  }
  FEditPosition = {x, y};
  ShowEditor();
}

void TScoreEditModel::DoLeft() {
  if (FEditPosition.X > 1)
    --FEditPosition.X;
  ShowEditor();
}

void TScoreEditModel::DoRight() {
  if (FEditPosition.X < NumSets())
    ++FEditPosition.X;
  ShowEditor();
}

void TScoreEditModel::DoHome() {
  FEditPosition = {1, 1};
  ShowEditor();
}

void TScoreEditModel::DoEnd() {
  FEditPosition = {NumSets(), 2};
  ShowEditor();
}

void TScoreEditModel::Click(int32_t width, int32_t height, int32_t x, int32_t y) {
  FEditPosition = {1, 1};
  FEditPosition = CellAt(width, height, x, y);
  ShowEditor();
}

void TScoreEditModel::Exit() {
  MarkAutoCompleted();
  FEditPosition = {1, 1};
}

// ---- rules ----------------------------------------------------------------------------------

bool TScoreEditModel::NeedsTieBreak(int32_t setNr) const {
  const int32_t a = Score.Side1(setNr), b = Score.Side2(setNr);
  auto is = [a, b](int32_t high, int32_t low) { return (a == high && b == low) || (a == low && b == high); };
  switch (Rules().SetTypeForSet(setNr)) {
    case 0:
    case 100:
      return is(7, 6);
    case 104:
      return is(5, 4);
    case 114:
      return is(4, 3);
    default:
      return false;
  }
}

void TScoreEditModel::SetAutoScore(int32_t setNr, int32_t row, int32_t value) {
  if (AutoCompleted[size_t(setNr - 1)])
    return;
  Score.Set(setNr, row, value);
  if (Score.HasScore(setNr))
    AutoCompleteIndex = setNr;
}

void TScoreEditModel::MarkAutoCompleted() {
  if (AutoCompleteIndex >= 1 && AutoCompleteIndex <= TScore::NumSets)
    AutoCompleted[size_t(AutoCompleteIndex - 1)] = true;
}

void TScoreEditModel::ResetAutoScore() {
  AutoCompleted.fill(false);
  AutoCompleteIndex = -1;
}

bool TScoreEditModel::IsEmpty() const {
  for (int32_t s = 1; s <= NumSets(); ++s)
    if (Score.HasScore(s))
      return false;
  return true;
}

bool TScoreEditModel::IsSetComplete(int32_t setNr) const {
  return ::IsSetComplete(Rules(), setNr, Score.Side1(setNr), Score.Side2(setNr));
}

int32_t TScoreEditModel::WinnerFromScore() const {
  return ::WinnerFromScore(Rules(), Score);
}

int32_t TScoreEditModel::CheckWinner() {
  ErrorString.clear();
  int32_t result = cwOk;
  auto fail = [&](int32_t code, const TStringEntry& message, int32_t number = -1) {
    QString text = LoadStr(message);
    if (number >= 0)
      text.replace(QStringLiteral("%d"), QString::number(number));
    ErrorString += text + QLatin1Char('\r');
    result = code;
  };
  const TScoreRules rules = Rules();
  const bool sets = IsTennisLike();
  const int32_t n = NumSets();
  const int32_t s = n / 2 + 1;
  int32_t played = 0, won1 = 0, won2 = 0, games1 = 0, games2 = 0;
  bool decided = false;
  for (int32_t x = 1; x <= n; ++x) {
    const int32_t a = Score.Side1(x), b = Score.Side2(x);
    if (a == 0 && b == 0)
      continue;
    if (decided && rules.SetType != 299)
      fail(cwDoubtful, sets ? str::scoreedit::FinishedAfterSets : str::scoreedit::FinishedAfterGames, x - 1);
    if (!::IsSetComplete(rules, x, a, b))
      fail(cwDoubtful, sets ? str::scoreedit::CheckSet : str::scoreedit::CheckGame, x);
    else if (IsFederationEdition() && ((a == 7 && b == 6) || (a == 6 && b == 7)) && Score.TieBreak(x) == -1)
      fail(cwDoubtful, str::scoreedit::NoTieBreak, x);
    ++played;
    if (a > b)
      ++won1;
    else if (b > a)
      ++won2;
    games1 += a;
    games2 += b;
    if (won1 == s || won2 == s)
      decided = true;
  }
  const int32_t balance = won1 - won2;
  const int32_t status = ScoreStatus;
  if (AllPlayersPresent && !rules.Show0_0 && played == 0 && Winner != 0 && !WinnerWithoutScoreStatus(status))
    fail(cwDoubtful, str::scoreedit::WinnerWithoutScore);
  if (played > 0 && IsOneOf(status, {1, 6, 9, 15}))
    fail(cwContradiction, str::scoreedit::ScoreAndWalkover);
  if (played == 0 && Winner == 0 && IsOneOf(status, {1, 6, 15}))
    fail(cwContradiction, str::scoreedit::WalkoverWithoutWinner);
  if (Winner != 0 && status == scoreNotPlayed)
    fail(cwContradiction, str::scoreedit::WinnerNotAllowed);
  bool wrongWinner = false;
  if (rules.SetType == 299) {
    const int32_t d = games1 - games2;
    wrongWinner = (d > 0 && Winner != 1) || (d < 0 && Winner != 2) || (played > 0 && d == 0 && Winner != 3) ||
                  (played > 0 && Winner == 0);
  } else {
    wrongWinner = (won1 == s && Winner != 1) || (won2 == s && Winner != 2) ||
                  (played > 0 && balance == 0 && Winner != 3) || (played > 0 && Winner == 0);
  }
  if (wrongWinner)
    fail(cwDoubtful, str::scoreedit::CheckWinner);
  if (AllPlayersPresent && (Winner == 1 || Winner == 2) && !WinnerWithoutScoreStatus(status) && won1 < s &&
      won2 < s)
    fail(cwDoubtful, str::scoreedit::Incomplete);
  return result;
}

// ---- geometry -------------------------------------------------------------------------------

int32_t TScoreEditModel::SetColumnLeft(int32_t innerWidth, int32_t setNr) const {
  return innerWidth - (NumSets() - setNr + 1) * SetSize;
}

int32_t TScoreEditModel::SetSizeFor(int32_t twoDigitsWidth) {
  // Six pixels a side: the grid line, the editor's text margin and its cursor.
  constexpr int32_t padding = 6;
  return std::max(DefaultSetSize, twoDigitsWidth + 2 * padding);
}

QRect TScoreEditModel::EditorRect(int32_t width, int32_t height) const {
  const int32_t h = TieBreak ? height - 24 : height - 4;
  const int32_t half = h / 2;
  int32_t top = 0;
  switch (FEditPosition.Y) {
    case 1:
      top = (half - EditorHeight) / 2 + 4;
      break;
    case 2:
      top = (h - half - EditorHeight) / 2 + half + 4;
      break;
    default:
      top = h + 6;
      break;
  }
  const int32_t left = (width - 4) - (NumSets() - FEditPosition.X + 1) * SetSize + 4;
  return QRect(left, top, SetSize - 1, EditorHeight);
}

TScoreEditModel::TCell TScoreEditModel::CellAt(int32_t width, int32_t height, int32_t x, int32_t y) const {
  const int32_t innerWidth = width - 4, innerHeight = height - 4;
  const int32_t mx = x - 2;
  const int32_t namesWidth = innerWidth - NumSets() * SetSize;
  if (mx <= namesWidth || SetSize <= 0)
    return {1, 1};
  const int32_t column = (mx - namesWidth) / SetSize;
  const int32_t h = TieBreak ? innerHeight - 20 : innerHeight;
  int32_t row = 2;
  if (y - 2 <= h / 2)
    row = 1;
  else if (TieBreak && y - 2 > h)
    row = 3;
  const int32_t setNr = std::min(column + 1, NumSets());
  if (row == 3 && setNr == NumSets() && IsOneOf(Rules().LastSetType, {101, 106, 113}))
    row = 2;
  return {setNr, row};
}
