#include "setup/maaktijden.h"

#include "model/kernel/exchangesort.h"
#include "model/vocabulary/vocabulary.h"

QString TMaakTijdenForm::TimeText(int32_t minutes) {
  return QStringLiteral("%1:%2")
      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QStringList MaakTijden(const TTimesPattern& pattern, const QStringList& existing, bool replace, int32_t max,
                       int32_t columns) {
  QStringList list = replace ? QStringList() : existing;
  // Without staggers or without an interval the steps would never move on.
  const int32_t staggers = std::max(pattern.Staggers, 1);
  int32_t t = 0;
  for (int32_t step = 1; list.size() <= max && t < pattern.Stop; ++step) {
    for (int32_t s = 0; s < staggers; ++s) {
      t = pattern.Start + pattern.Interval * (step - 1) + pattern.StaggerInterval * s;
      if (list.size() >= max || t > pattern.Stop)
        break;
      const QString text = TMaakTijdenForm::TimeText(t);
      if (!list.contains(text))
        list.append(text);
    }
    if (pattern.Interval <= 0)
      break;
  }
  ExchangeSort(
      int32_t(list.size()), [&](int32_t i) { return list[i]; },
      [&](int32_t i, int32_t j) { list.swapItemsAt(i, j); },
      [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive); });
  if (list.size() > columns)
    list = list.mid(0, std::max(columns, 0));
  return list;
}

TMaakTijdenForm::TMaakTijdenForm(int32_t sport) {
  for (int32_t minutes = 6 * 60; minutes <= 23 * 60 + 55; minutes += 5) {
    Start.Add(TimeText(minutes), minutes);
    Stop.Add(TimeText(minutes), minutes);
  }
  const QString unit = QLatin1Char(' ') + LoadStr(str::times::Minutes);
  for (int32_t minutes = 10; minutes <= 180; minutes += 5)
    Interval.Add(QString::number(minutes) + unit, minutes);
  for (int32_t count = 1; count <= 10; ++count)
    Staggers.Add(QString::number(count), count);
  for (int32_t minutes = 5; minutes <= 30; minutes += 5)
    StaggerInterval.Add(QString::number(minutes) + unit, minutes);
  Start.SelectCode(9 * 60);
  Stop.ItemIndex = Stop.Count() - 1;
  Interval.SelectCode(sport == sportTennis || sport == sportPadel ? 75 : 40);
  Staggers.SelectCode(1);
  StaggerInterval.SelectCode(5);
  Replace.Checked = true;
}

TTimesPattern TMaakTijdenForm::Pattern() const {
  return {int32_t(Start.SelectedCode()), int32_t(Stop.SelectedCode()), int32_t(Interval.SelectedCode()),
          int32_t(Staggers.SelectedCode()), int32_t(StaggerInterval.SelectedCode())};
}

QStringList TMaakTijdenForm::MaakTijden(bool replace, int32_t max, int32_t columns) const {
  return ::MaakTijden(Pattern(), ExistingTimes, replace, max, columns);
}

QStringList TMaakTijdenForm::Headers() const {
  QStringList headers;
  for (int32_t column = 1; column <= Columns; ++column)
    headers << QLatin1Char('#') + QString::number(column);
  return headers;
}

void TMaakTijdenForm::RefreshPreview() {
  Preview = MaakTijden(Replace.Checked, MaxTimes.Value(), Columns);
}

TApplyResult TMaakTijdenForm::Ok() const {
  if (!Start.HasSelection())
    return TApplyResult::Failure(LoadStr(str::times::SelectStart), &Start);
  if (!Interval.HasSelection())
    return TApplyResult::Failure(LoadStr(str::times::SelectInterval), &Interval);
  return TApplyResult::Success();
}
