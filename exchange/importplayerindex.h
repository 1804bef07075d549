#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

class TPlayer;
class TPlayers;

// The tournament's players by member ID and by names for one import: a row looks its player
// up in a hash instead of scanning every player. Each key keeps its players in collection
// order, so the first one wins as in the collection's own look-ups. The import tells the
// index before and after it changes a player's keys, and when it adds one.
class TImportPlayerIndex {
 public:
  explicit TImportPlayerIndex(const TPlayers& players);

  // None for a blank text; the ASCII letters folded.
  TPlayer* ByMemberID(const QString& memberId) const;
  // None for a blank last name; the three names with the ASCII letters folded.
  TPlayer* ByName(const QString& last, const QString& first, const QString& middle) const;

  void Added(TPlayer* player);
  void Changing(TPlayer* player);
  void Changed(TPlayer* player);

 private:
  using TKeyed = QHash<QString, std::vector<TPlayer*>>;
  void Insert(TKeyed& keyed, const QString& key, TPlayer* player);
  void Remove(TKeyed& keyed, const QString& key, TPlayer* player);
  static QString NameKey(const QString& last, const QString& first, const QString& middle);

  TKeyed FByMemberID;
  TKeyed FByName;
  QHash<const TPlayer*, int32_t> FOrder;
};
