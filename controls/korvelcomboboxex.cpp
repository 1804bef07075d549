#include "controls/korvelcomboboxex.h"

#include "controls/imagelist.h"
#include "foundation/clock.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"

#include <QKeyEvent>
#include <QPixmap>
#include <algorithm>
#include <numeric>

namespace {
constexpr int64_t kSearchResetMs = 1000;  // a pause this long starts a new search

// ASCII letters compared without case, everything else as it stands.
QChar FoldAscii(QChar c) {
  return c >= u'a' && c <= u'z' ? QChar(c.unicode() - (u'a' - u'A')) : c;
}

bool StartsWithIgnoringAsciiCase(const QString& text, const QString& prefix) {
  if (text.size() < prefix.size())
    return false;
  for (qsizetype i = 0; i < prefix.size(); ++i)
    if (FoldAscii(text[i]) != FoldAscii(prefix[i]))
      return false;
  return true;
}
}  // namespace

TKorvelComboBoxEx::TKorvelComboBoxEx(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setInsertPolicy(QComboBox::NoInsert);
  setDuplicatesEnabled(true);
}

void TKorvelComboBoxEx::SetSorted(bool value) {
  FSorted = value;
  SetSortType(value ? stText : stNone);
}

void TKorvelComboBoxEx::SetSortType(TSortType value) {
  FSortType = value;
  if (FSortType == stText && FUpdateCount == 0)
    SortItems();
}

int TKorvelComboBoxEx::AddItem(const QString& caption, int32_t imageIndex, const QVariant& data) {
  QImage image = Images ? Images->Image(imageIndex) : QImage();
  if (image.isNull())
    addItem(caption, data);
  else
    addItem(QPixmap::fromImage(image), caption, data);
  setItemData(count() - 1, imageIndex, Qt::UserRole + 1);
  if (FSortType == stText && FUpdateCount == 0)
    SortItems();
  return findText(caption, Qt::MatchExactly);
}

void TKorvelComboBoxEx::BeginUpdate() {
  ++FUpdateCount;
  FSortType = stNone;
}

// Sorting by text is switched back on (and the items sorted once) when Sorted.
void TKorvelComboBoxEx::EndUpdate() {
  if (FUpdateCount > 0)
    --FUpdateCount;
  SetSortType(FSorted ? stText : stNone);
}

// Case-blind by text, ties kept in their order; the current item stays current.
void TKorvelComboBoxEx::SortItems() {
  const int n = count();
  if (n < 2)
    return;
  struct TEntry {
    QString text;
    QIcon icon;
    QVariant data;
    QVariant image;
  };
  std::vector<TEntry> entries;
  entries.reserve(size_t(n));
  for (int i = 0; i < n; ++i)
    entries.push_back({itemText(i), itemIcon(i), itemData(i), itemData(i, Qt::UserRole + 1)});
  std::vector<int> order(static_cast<size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return QString::compare(entries[size_t(a)].text, entries[size_t(b)].text, Qt::CaseInsensitive) < 0;
  });
  const int current = currentIndex();
  const bool blocked = blockSignals(true);
  clear();
  int newCurrent = -1;
  for (int i = 0; i < n; ++i) {
    const TEntry& e = entries[size_t(order[size_t(i)])];
    addItem(e.icon, e.text, e.data);
    setItemData(i, e.image, Qt::UserRole + 1);
    if (order[size_t(i)] == current)
      newCurrent = i;
  }
  setCurrentIndex(newCurrent);
  blockSignals(blocked);
}

void TKorvelComboBoxEx::KeyPress(QChar key) {
  const IClock* clock = FClock ? FClock : Program().Clock;
  // Whole milliseconds, as a tick count has them.
  const int64_t now = clock ? Round(clock->Now() * MSecsPerDay) : 0;
  if (now - FTickCount > kSearchResetMs)
    FSearchString.clear();
  FTickCount = now;
  if (key == QChar(8)) {
    if (!FSearchString.isEmpty())
      FSearchString.chop(1);
  } else {
    FSearchString += key;
  }
  if (count() == 0)
    return;
  for (int i = 0; i < count(); ++i) {
    if (StartsWithIgnoringAsciiCase(itemText(i), FSearchString)) {
      setCurrentIndex(i);
      if (OnChange)
        OnChange(this);
      return;
    }
  }
}

// Typed characters and Backspace are the search's; other keys are the list's own.
void TKorvelComboBoxEx::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool typed = text.size() == 1 && (text[0].isPrint() || text[0] == QChar(8)) &&
                     !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (event->key() == Qt::Key_Backspace) {
    KeyPress(QChar(8));
    event->accept();
  } else if (typed) {
    KeyPress(text[0]);
    event->accept();
  } else {
    QComboBox::keyPressEvent(event);
  }
}
