#include "draws/matchplaceholder.h"

#include "draws/drawmaker.h"
#include "model/events/draw.h"
#include "model/events/stage.h"
#include "model/kernel/exchangesort.h"
#include "model/kernel/indexquicksort.h"
#include "model/kernel/textcompare.h"
#include "model/matches/match.h"
#include "model/vocabulary/seedpositions.h"

#include <unordered_map>

TMatchPlaceHolder* TMatchPlaceHolderList::FindMatch(const TMatch* match) const {
  for (TMatchPlaceHolder* item : FItems)
    if (item->Match == match)
      return item;
  return nullptr;
}

TMatchPlaceHolder* TMatchPlaceHolderList::FindEntryPlaceHolder(const TEntryPlaceHolder* holder) const {
  for (TMatchPlaceHolder* item : FItems)
    if (item->EntryPlaceHolder == holder)
      return item;
  return nullptr;
}

TMatchPlaceHolder* TMatchPlaceHolderList::FindLineNr(int32_t lineNr) const {
  for (TMatchPlaceHolder* item : FItems)
    if ((item->Match ? item->Match->Planning() % 1000 : 0) == lineNr)
      return item;
  return nullptr;
}

int32_t TMatchPlaceHolderList::IndexOfMatch(const TMatch* match) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i]->Match == match)
      return static_cast<int32_t>(i);
  return -1;
}

QString TMatchPlaceHolderList::AsString() const {
  QString text;
  text.reserve(qsizetype(FItems.size()) * 12);
  // Neighbouring positions mostly share their draw: its name is worked out once for them.
  const TDraw* named = nullptr;
  QString name;
  for (const TMatchPlaceHolder* item : FItems) {
    if (!item->Match)
      continue;
    if (item->Match->Draw() != named || name.isNull()) {
      named = item->Match->Draw();
      name = named ? named->DrawName() : QStringLiteral("");
    }
    text += name;
    text += QLatin1Char('-');
    text += QString::number(item->Match->Planning());
    text += QLatin1String("  ");
  }
  return text;
}

void TMatchPlaceHolderList::SortSeedingRandom() {
  IndexTrackedQuickSort(FItems, [](const TMatchPlaceHolder* a, const TMatchPlaceHolder* b) {
    if (int32_t c = CompareInt(a->SeedGroup, b->SeedGroup))
      return c;
    return CompareInt(a->Random, b->Random);
  });
}

void TMatchPlaceHolderList::SortDrawName() {
  const auto name = [](const TMatchPlaceHolder* item) {
    return item->Match && item->Match->Draw() ? item->Match->Draw()->DrawName() : QStringLiteral("ZZZZZZZZZ");
  };
  IndexTrackedQuickSort(FItems, [&](const TMatchPlaceHolder* a, const TMatchPlaceHolder* b) {
    if (int32_t c = CompareTextAZ(name(a), name(b)))
      return c;
    return CompareInt(a->Match ? a->Match->Planning() : 0, b->Match ? b->Match->Planning() : 0);
  });
}

std::unordered_map<const TDraw*, int32_t> TMatchPlaceHolderList::DrawKeys(const TStage* stage) {
  std::unordered_map<const TDraw*, int32_t> keys;
  if (stage) {
    const int32_t n = stage->Draws().Count();
    int32_t v = 2;
    while (v < n)
      v *= 2;
    for (int32_t i = 0; i < n; ++i)
      keys.emplace(stage->Draws()[i], SeedPositionLine(v, i + 1));
  }
  return keys;
}

void TMatchPlaceHolderList::SortDrawPlaces(TDrawMaker* drawMaker) {
  MyDrawMaker = drawMaker;
  // The draw keys are computed once rather than per comparison.
  const auto keys = DrawKeys(drawMaker ? drawMaker->Stage : nullptr);
  const auto key = [&](const TMatchPlaceHolder* item) -> int32_t {
    if (!item->Match)
      return 0;
    auto it = keys.find(item->Match->Draw());
    return it == keys.end() ? 0 : it->second;  // positions come from the stage's draws
  };
  IndexTrackedQuickSort(FItems, [&](const TMatchPlaceHolder* a, const TMatchPlaceHolder* b) {
    if (int32_t c = CompareInt(key(a), key(b)))
      return c;
    return CompareInt(a->Match ? a->Match->Planning() : 0, b->Match ? b->Match->Planning() : 0);
  });
}

bool TQualSection::IsFull() const {
  for (const TMatchPlaceHolder* item : MatchPlaceHolderList.Data())
    if (!item->EntryPlaceHolder && item->HasBye != 1)
      return false;
  return true;
}
