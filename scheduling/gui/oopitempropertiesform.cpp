#include "scheduling/gui/oopitempropertiesform.h"

#include "foundation/displayformat.h"
#include "model/venue/orderofplayitem.h"
#include "model/vocabulary/vocabulary.h"

#include <QTime>

namespace {
const int32_t OfferedHeadingValues[] = {1, 0, 2, 6, 4, 7, 3, 5, 9, 8};

std::optional<TDateTime> CellTimeText(const QString& text) {
  for (const char* format : {"hh:mm", "h:mm", "hh:mm:ss"}) {
    const QTime time = QTime::fromString(text.trimmed(), QLatin1String(format));
    if (time.isValid())
      return (time.hour() * 3600 + time.minute() * 60 + time.second()) / 86400.0;
  }
  return std::nullopt;
}
}  // namespace

TOOPItemPropertiesForm::TOOPItemPropertiesForm() {
  for (int32_t heading : OfferedHeadingValues)
    Heading.Add(HeadingCaption(heading), heading);
}

const int32_t* TOOPItemPropertiesForm::OfferedHeadings(int32_t& count) {
  count = int32_t(std::size(OfferedHeadingValues));
  return OfferedHeadingValues;
}

bool TOOPItemPropertiesForm::HeadingHasTime(int32_t heading) {
  return heading == 1 || heading == 2 || heading == 4 || heading == 6 || heading == 7;
}

QString TOOPItemPropertiesForm::HeadingCaption(int32_t heading) {
  QString text = OrderOfPlayTypeToText(heading);
  text.replace(QStringLiteral("%s"), QString());
  return text;
}

void TOOPItemPropertiesForm::SetOOPItem(TOrderOfPlayItem* item) {
  FItem = item;
  if (!item)
    return;
  Text.Text = item->Text;
  Heading.ItemIndex = Heading.IndexOfCode(item->OrderOfPlayType);
  Time.Text = FormatTimeDisplay(item->Time);
  HeadingChanged();
}

void TOOPItemPropertiesForm::HeadingChanged() {
  Time.Enabled = HeadingHasTime(int32_t(Heading.SelectedCode(0)));
}

TApplyResult TOOPItemPropertiesForm::Apply() {
  if (!FItem)
    return TApplyResult::Success();
  const int32_t heading = int32_t(Heading.SelectedCode(0));
  TDateTime time = 0;
  if (HeadingHasTime(heading)) {
    const std::optional<TDateTime> read = CellTimeText(Time.Text);
    if (!read)
      return TApplyResult::Failure(LoadStr(str::oopitem::NotAValidTime).arg(Time.Text), &Time);
    time = *read;
  }
  FItem->OrderOfPlayType = heading;
  // Headings without a time in their text keep none.
  FItem->Time = time;
  FItem->Text = Text.Text;
  FItem->Save();
  return TApplyResult::Success();
}
