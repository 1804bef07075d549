#include "reports/lists/checkedpositions.h"

#include <QStringList>
#include <algorithm>

std::vector<bool> TCheckedPositions::Parse(const QString& text, int count) {
  std::vector<bool> checked(size_t(std::max(0, count)), false);
  for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const int position = part.trimmed().toInt(&ok);
    if (ok && position >= 0 && position < count)
      checked[size_t(position)] = true;
  }
  if (std::none_of(checked.begin(), checked.end(), [](bool c) { return c; }))
    std::fill(checked.begin(), checked.end(), true);
  return checked;
}

QString TCheckedPositions::Format(const std::vector<bool>& checked) {
  QStringList positions;
  for (size_t i = 0; i < checked.size(); ++i)
    if (checked[i])
      positions << QString::number(i);
  return positions.join(u',');
}
