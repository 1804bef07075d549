#include "model/vocabulary/seedpositions.h"

#include "foundation/exceptions.h"

#include <array>
#include <initializer_list>

namespace {

// The seed values of each size: the lines on the odd places 1, 3, ..., size/2 - 1 of its
// fill order. The rest of a table follows from two rules:
//   mirror: place 2k holds size + 1 - (line on place 2k-1);
//   bye:    place size+1-k holds the first-round opponent of the line on place k.
struct TSeedValues {
  int Size;
  std::initializer_list<int> Values;
};

constexpr TSeedValues SeedValues[] = {
    {2, {}},
    {4, {1}},
    {8, {1, 6}},
    {16, {1, 5, 7, 14}},
    {32, {1, 9, 16, 8, 6, 19, 11, 30}},
    {64, {1, 17, 32, 16, 9, 25, 24, 8, 6, 43, 27, 54, 14, 35, 19, 62}},
    {128, {1, 33, 64, 32,  17, 49, 48, 16,  9,  41, 56, 24,  25, 57, 40, 8,
           6, 91, 59, 102, 22, 75, 43, 118, 14, 83, 51, 110, 30, 67, 35, 126}},
    {256, {1,  192, 97,  224, 49, 144, 81, 240, 25, 168, 121, 200, 41, 152, 73, 248,
           13, 180, 109, 212, 61, 132, 93, 228, 21, 172, 117, 204, 37, 156, 69, 252,
           7,  186, 103, 218, 55, 138, 87, 234, 31, 162, 127, 194, 47, 146, 79, 242,
           11, 182, 107, 214, 59, 134, 91, 230, 19, 174, 115, 206, 35, 158, 67, 254}},
    {512, {1,   384, 193, 448, 97,  288, 161, 480, 49,  336, 241, 400, 81,  304, 145, 496, 25,  360, 217,
           424, 121, 264, 185, 456, 41,  344, 233, 408, 73,  312, 137, 504, 13,  372, 205, 436, 109, 276,
           173, 468, 61,  324, 253, 388, 93,  292, 157, 484, 21,  364, 213, 428, 117, 268, 181, 460, 37,
           348, 229, 412, 69,  316, 133, 508, 7,   378, 199, 442, 103, 282, 167, 474, 55,  330, 247, 394,
           87,  298, 151, 490, 31,  354, 223, 418, 127, 258, 191, 450, 47,  338, 239, 402, 79,  306, 143,
           498, 11,  374, 203, 438, 107, 278, 171, 470, 59,  326, 251, 390, 91,  294, 155, 486, 19,  366,
           211, 430, 115, 270, 179, 462, 35,  350, 227, 414, 67,  318, 131, 510}},
};

constexpr int TableCount = std::size(SeedPositionTableSizes);

int Partner(int line) {
  return (line % 2 == 1) ? line + 1 : line - 1;
}

std::vector<int> BuildTable(const TSeedValues& seeds) {
  const int s = seeds.Size;
  std::vector<int> t(s + 1, 0);  // 1-based
  t[1] = 1;
  int place = 1;
  for (int v : seeds.Values) {
    t[place] = v;
    place += 2;
  }
  for (int k = 1; k <= s / 2; k += 2)
    t[k + 1] = s + 1 - t[k];
  for (int k = 1; k <= s / 2; ++k)
    t[s + 1 - k] = Partner(t[k]);
  return std::vector<int>(t.begin() + 1, t.end());
}

using TTables = std::array<std::vector<int>, TableCount>;

const TTables& Tables() {
  static const TTables tables = [] {
    TTables result;
    for (int i = 0; i < TableCount; ++i)
      result[i] = BuildTable(SeedValues[i]);
    return result;
  }();
  return tables;
}

int TableIndex(int size) {
  for (int i = 0; i < TableCount; ++i)
    if (SeedPositionTableSizes[i] == size)
      return i;
  return -1;
}

bool LowerHalf(int line, int size) {
  return line <= size / 2;
}

}  // namespace

void InitSeedPositionTables() {
  Tables();
}

const std::vector<int>& SeedPositionTable(int size) {
  static const std::vector<int> none;
  const int i = TableIndex(size);
  return i < 0 ? none : Tables()[i];
}

int SeedPositionLine(int size, int n) {
  const int i = TableIndex(size);
  if (i < 0)
    return 1;
  if (n < 1 || n > size)
    throw ERangeError(QStringLiteral("List index out of bounds (%1)").arg(n - 1));
  return Tables()[i][n - 1];
}

int SeedPositionIndex(int size, int line) {
  const int i = TableIndex(size);
  if (i < 0)
    return 0;
  const std::vector<int>& t = Tables()[i];
  for (int k = 0; k < size; ++k)
    if (t[k] == line)
      return size - k;  // size + 1 - (k + 1)
  return 0;
}

std::vector<int> GroupQualifierLines(int n) {
  if (n < 1 || n > 128)
    throw ERangeError(QStringLiteral("Number of groups out of range (%1)").arg(n));
  int c = 2;
  while (c < 2 * n)
    c *= 2;
  const std::vector<int>& table = SeedPositionTable(c);
  auto t = [&](int place) { return table[place - 1]; };  // 1-based, as the rules read

  std::vector<int> lines(2 * n + 1, 0);  // 1-based
  auto at = [&](int place) -> int& {
    if (place < 1 || place > 2 * n)
      throw ERangeError(QStringLiteral("Qualifier line index out of range (%1)").arg(place));
    return lines[place];
  };

  int written = 0;
  for (int i = 1; i <= n; ++i)
    at(++written) = t(i);
  if (n % 2 == 1)
    at(++written) = t(n + 1);
  const int h = written / 2;

  // Front part: the pairs up to the middle of the table, each placed against a winners'
  // pair taken from the back towards the front.
  for (int p = h + 1; p <= c / 4; ++p) {
    const int l = t(2 * p - 1);
    const int m = c + 1 - l;
    const int d = at(2 * (n / 2) - 1 - 2 * (p - h - 1));
    const bool sameHalf = LowerHalf(d, c) == LowerHalf(l, c);
    at(++written) = sameHalf ? l : m;
    at(++written) = sameHalf ? m : l;
  }

  // Back part: filled from the end against the winners' lines taken forwards. With one
  // group the front already holds both lines and nothing is left to fill.
  int last = 2 * n;
  for (int p = c / 4 + 1; p <= n && last > written; ++p) {
    const int l = t(2 * p - 1);
    const int m = c + 1 - l;
    const int d = at(2 * (p - c / 4 - 1) + 1);
    const bool sameHalf = LowerHalf(d, c) == LowerHalf(l, c);
    at(last--) = sameHalf ? m : l;
    at(last--) = sameHalf ? l : m;
  }
  return std::vector<int>(lines.begin() + 1, lines.end());
}

TMatch* EmptyHandler(int, int, int) {
  return nullptr;
}

bool FalseHandler(int, int, int, int32_t&) {
  return false;
}
