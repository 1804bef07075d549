#include "model/vocabulary/groupsizes.h"

#include "foundation/exceptions.h"
#include "foundation/numeric.h"

namespace {

int DivUp(int a, int b) {
  return (a + b - 1) / b;
}

// For "Prefer 2/4/8/16 groups" the number of groups follows from the entries alone.
int PowerOfTwoGroups(int entries) {
  struct TStep {
    int FromEntries;
    int Groups;
  };
  static constexpr TStep steps[] = {{192, 64}, {96, 32}, {48, 16}, {24, 8}, {12, 4}, {6, 2}};
  for (const TStep& step : steps)
    if (entries >= step.FromEntries)
      return step.Groups;
  return 1;
}

}  // namespace

TGroupSizes CalculateGroupSizes(int groupMethod, int entries, int maxGroupSize) {
  TGroupSizes result;
  if (maxGroupSize <= 0 || entries <= 0)
    return result;
  int n = entries == 1 ? 2 : entries;
  if (n <= 5 || n <= maxGroupSize) {
    result.Size = n;
    result.Full = 1;
    return result;
  }
  int groups = DivUp(n, maxGroupSize);
  if ((groupMethod == groupMethodEven || groupMethod == groupMethodPowerOfTwo) && groups % 2 == 1 &&
      n / (groups + 1) >= 3)
    ++groups;
  if (groupMethod == groupMethodPowerOfTwo)
    groups = PowerOfTwoGroups(n);
  result.Size = DivUp(n, groups);
  int full = n % groups;
  if (full == 0)
    full = groups;
  result.Full = full;
  result.Short = groups - full;
  return result;
}

int NextPowerOfTwo(int n) {
  constexpr int Largest = 1 << 30;
  if (n > Largest)
    throw EIntOverflow(QStringLiteral("Integer overflow"));
  int result = 1;
  while (result < n)
    result *= 2;
  return result;
}

QString GroupLetters(int number, int highest) {
  if (number < 1)
    return {};
  const QChar letter(u'A' + (number - 1) % 26);
  QString text(static_cast<qsizetype>((number - 1) / 26 + 1), letter);
  const int width = highest >= 1 ? (highest - 1) / 26 + 1 : 1;
  return text.rightJustified(width, u' ');
}

int CompareFinalPositions(int32_t position1A, int32_t position2A, int32_t position1B, int32_t position2B) {
  const int32_t a = CheckedAdd(CheckedMul(position1A, 100000), position2A);
  const int32_t b = CheckedAdd(CheckedMul(position1B, 100000), position2B);
  return a < b ? -1 : (a > b ? 1 : 0);
}

int FullYearsBetween(TDateTime first, TDateTime second) {
  int y1, m1, d1, y2, m2, d2;
  DecodeDate(first, y1, m1, d1);
  DecodeDate(second, y2, m2, d2);
  int years = y2 - y1;
  if (m2 < m1 || (m2 == m1 && d2 < d1))
    --years;
  return years;
}

bool ConsolationAllowedWithPlayoff(int32_t consolationType, int playOffSize, int, int, int mainDrawSize) {
  if (consolationType == 0)
    return true;
  if (playOffSize == mainDrawSize)
    return false;
  if (playOffSize == mainDrawSize / 2 && (consolationType == 2 || consolationType == 5))
    return false;
  return true;
}
