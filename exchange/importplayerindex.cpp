#include "exchange/importplayerindex.h"

#include "model/people/player.h"
#include "people/importplayer.h"

#include <algorithm>

namespace {
bool IsBlank(const QString& text) {
  return text.trimmed().isEmpty();
}
}  // namespace

TImportPlayerIndex::TImportPlayerIndex(const TPlayers& players) {
  for (TPlayer* player : players)
    Added(player);
}

QString TImportPlayerIndex::NameKey(const QString& last, const QString& first, const QString& middle) {
  return MemberIDKey(last) + QChar(0x1f) + MemberIDKey(first) + QChar(0x1f) + MemberIDKey(middle);
}

TPlayer* TImportPlayerIndex::ByMemberID(const QString& memberId) const {
  if (IsBlank(memberId))
    return nullptr;
  const auto found = FByMemberID.constFind(MemberIDKey(memberId));
  return found == FByMemberID.cend() || found->empty() ? nullptr : found->front();
}

TPlayer* TImportPlayerIndex::ByName(const QString& last, const QString& first, const QString& middle) const {
  if (IsBlank(last))
    return nullptr;
  const auto found = FByName.constFind(NameKey(last, first, middle));
  return found == FByName.cend() || found->empty() ? nullptr : found->front();
}

void TImportPlayerIndex::Insert(TKeyed& keyed, const QString& key, TPlayer* player) {
  std::vector<TPlayer*>& list = keyed[key];
  const int32_t order = FOrder.value(player);
  const auto at = std::lower_bound(list.begin(), list.end(), order,
                                   [this](const TPlayer* p, int32_t o) { return FOrder.value(p) < o; });
  list.insert(at, player);
}

void TImportPlayerIndex::Remove(TKeyed& keyed, const QString& key, TPlayer* player) {
  const auto found = keyed.find(key);
  if (found == keyed.end())
    return;
  std::erase(*found, player);
  if (found->empty())
    keyed.erase(found);
}

void TImportPlayerIndex::Added(TPlayer* player) {
  if (!FOrder.contains(player))
    FOrder.insert(player, int32_t(FOrder.size()));
  Changed(player);
}

void TImportPlayerIndex::Changing(TPlayer* player) {
  Remove(FByMemberID, MemberIDKey(player->MemberID), player);
  Remove(FByName, NameKey(player->LastName, player->FirstName, player->MiddleName), player);
}

void TImportPlayerIndex::Changed(TPlayer* player) {
  Insert(FByMemberID, MemberIDKey(player->MemberID), player);
  Insert(FByName, NameKey(player->LastName, player->FirstName, player->MiddleName), player);
}
