#pragma once

#include <QByteArray>
#include <QString>
#include <random>
#include <utility>
#include <vector>

// Inputs every packing mode must give back unchanged.
inline QByteArray RandomBytes(int size, uint32_t seed) {
  std::mt19937 rng(seed);
  QByteArray bytes(size, Qt::Uninitialized);
  for (int i = 0; i < size; ++i)
    bytes[i] = char(rng() & 0xFF);
  return bytes;
}

// Pages shaped like a small SQLite database: a header, B-tree pages with sparse records,
// repeated text and long zero runs.
inline QByteArray SqliteLikeFile() {
  QByteArray file("SQLite format 3\0", 16);
  file.append(
      QByteArray::fromHex("100001010040202000000002000000030000000000000000000000010000000400000000"));
  file.resize(4096, '\0');
  std::mt19937 rng(42);
  for (int page = 1; page < 6; ++page) {
    QByteArray p(4096, '\0');
    p[0] = char(0x0D);
    for (int row = 0; row < 40; ++row) {
      const QByteArray record = QStringLiteral("player %1;club %2;Rating %3;2025-0%4-1%5")
                                    .arg(row + page * 40)
                                    .arg(rng() % 17)
                                    .arg(rng() % 2000)
                                    .arg(1 + rng() % 9)
                                    .arg(rng() % 10)
                                    .toLatin1();
      p.replace(4096 - (row + 1) * 60, record.size(), record);
    }
    file.append(p);
  }
  return file;
}

inline std::vector<std::pair<const char*, QByteArray>> Corpus() {
  return {{"empty", QByteArray()},
          {"one byte", QByteArray("x")},
          {"32768 equal bytes", QByteArray(32768, 'q')},
          {"70000 random bytes", RandomBytes(70000, 1)},
          {"sqlite-like file", SqliteLikeFile()}};
}
