#include "foundation/gui/displaylist.h"

#include <QStringList>

#include <algorithm>

QStringList TDisplayPage::Texts() const {
  QStringList result;
  for (const TDisplayItem& item : Items)
    if (item.Kind == TDisplayItem::Text)
      result << item.TextValue;
  return result;
}

namespace {
// Item lists smaller than this come as cheaply from the allocator; more than the limit is not
// kept, so one huge print does not hold its memory for ever.
constexpr size_t kSmallestRecycled = 64;
constexpr size_t kRecycledBytesKept = size_t(128) << 20;

struct TRecycledItems {
  std::vector<std::vector<TDisplayItem>> Lists;
  size_t Bytes = 0;
  ~TRecycledItems();
};

// Pages destroyed while the thread ends, after its store, keep nothing.
thread_local bool RecycledItemsGone = false;

TRecycledItems::~TRecycledItems() {
  RecycledItemsGone = true;
}

TRecycledItems* RecycledItemStore() {
  thread_local TRecycledItems store;
  return RecycledItemsGone ? nullptr : &store;
}
}  // namespace

TDisplayPage::~TDisplayPage() {
  if (Items.capacity() < kSmallestRecycled)
    return;
  Items.clear();  // first: the sub-pages it holds may leave their own storage
  TRecycledItems* store = RecycledItemStore();
  const size_t bytes = Items.capacity() * sizeof(TDisplayItem);
  if (!store || store->Bytes + bytes > kRecycledBytesKept)
    return;
  store->Bytes += bytes;
  store->Lists.push_back(std::move(Items));
}

std::vector<TDisplayItem> TDisplayPage::RecycledItems(size_t items) {
  std::vector<TDisplayItem> result;
  TRecycledItems* store = RecycledItemStore();
  if (store) {
    const auto fits = std::find_if(store->Lists.rbegin(), store->Lists.rend(),
                                   [items](const auto& list) { return list.capacity() >= items; });
    if (fits != store->Lists.rend()) {
      result = std::move(*fits);
      store->Lists.erase(std::next(fits).base());
      store->Bytes -= result.capacity() * sizeof(TDisplayItem);
    }
  }
  result.reserve(items);
  return result;
}
