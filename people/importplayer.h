#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/stringtable.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TPlayer;
class TRankingCategory;

namespace str::importplayer {
// The first letters of the genders as imports write them.
inline constexpr TStringEntry Male{0, "M"};
inline constexpr TStringEntry Female{0, "F"};
}  // namespace str::importplayer

// One row of an import, read before anything in the tournament or the player database
// changes. The club import keeps a club in the same record.
class TImportPlayer {
 public:
  // 1 for a gender beginning with the text "M", 2 for "F" (letter case ignored), else 0.
  int32_t GenderID() const;

  QString MemberID, ForeignID;
  QString Name, FirstName, MiddleName;
  bool HasAsianName = false;
  QString Address, Address2, Address3, PostalCode, City, State;
  QString Country, County;
  QString PhoneHome, PhoneWork, Mobile, Email, Website;
  QString Gender;
  TDateTime DOB = 0;
  QString Level1, Level2, Level3;
  QString Club, Abbreviation, ClubID;
  QString District, DistrictID;
  int32_t Ranking1 = 0, Ranking2 = 0, Ranking3 = 0;
  double Rating1 = 0, Rating2 = 0, Rating3 = 0;
  double Points1 = 0, Points2 = 0, Points3 = 0;
  QString BankAccount, AccountName;
  Currency Paid, Discount;
  QString Memo;
  QString Event;
  int32_t EventID = 0;
  QString EventForeignID, EventPartnerID;
  QString Seed;
  int32_t BackNr = 0;
  double Weight = 0;
  QString RankingStatus;
  bool DTBRLJ = false, DTBRLU = false, DTBRLA = false, DTBRLS = false;
  int32_t DTBRGJUAK = 0, DTBRGSEN = 0;
  int32_t NumMatches = 0, NumWins = 0;
  int32_t AcceptRankingJunior = 0, SeedRankingJunior = 0;
  QString AcceptType;
  int32_t AcceptPosition = 0;
  TPlayer* Player = nullptr;         // not owned
  TImportPlayer* Partner = nullptr;  // not owned
  QString ParaClass, ParaClassStatus;
};

// The member-ID index of an import's records: a lookup per line read must not scan every
// record read before it, so the first record of each ASCII-folded ID is kept in a hash. A
// record joins the index at the first search after it was added, with the ID it has then.
template <typename T>
class TImportRecords {
 public:
  TImportRecords() = default;
  TImportRecords(const TImportRecords&) = delete;
  TImportRecords& operator=(const TImportRecords&) = delete;

  int32_t Count() const { return int32_t(FItems.size()); }
  T* GetItem(int32_t index) const { return FItems[size_t(index)].get(); }
  T* operator[](int32_t index) const { return GetItem(index); }
  // Assigns the record's values to the one stored at the index.
  void SetItem(int32_t index, const T& value) {
    *FItems[size_t(index)] = value;
    FIndexed = 0;
    FIndex.clear();
  }
  void Clear() {
    FItems.clear();
    FIndex.clear();
    FIndexed = 0;
  }
  void Reserve(int32_t capacity) { FItems.reserve(size_t(capacity > 0 ? capacity : 0)); }

  // The first record whose member ID equals the text with the ASCII letters folded; none for
  // a text that is blank once trimmed. The text itself is compared untrimmed.
  T* FindMemberID(const QString& memberId) const;

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 protected:
  T* Append(std::unique_ptr<T> item) {
    FItems.push_back(std::move(item));
    return FItems.back().get();
  }

 private:
  std::vector<std::unique_ptr<T>> FItems;
  mutable QHash<QString, int32_t> FIndex;
  mutable size_t FIndexed = 0;
};

class TImportPlayers : public TImportRecords<TImportPlayer> {
 public:
  // Records made for organization 69 show their names in Asian order.
  explicit TImportPlayers(int32_t organization = 0) : FAsianNames(organization == 69) {}
  TImportPlayer* Add();

 private:
  bool FAsianNames;
};

// One line of a ranking import.
class TImportRanking {
 public:
  int32_t Ranking = 0;
  QString MemberID;
  TRankingCategory* Category = nullptr;  // not owned
  double Points = 0;
  TPlayer* Player = nullptr;  // not owned
};

class TImportRankings : public TImportRecords<TImportRanking> {
 public:
  TImportRanking* Add() { return Append(std::make_unique<TImportRanking>()); }
};

// The member ID as the index keys it: the ASCII letters folded to upper case.
QString MemberIDKey(const QString& memberId);

template <typename T>
T* TImportRecords<T>::FindMemberID(const QString& memberId) const {
  if (memberId.trimmed().isEmpty())
    return nullptr;
  for (; FIndexed < FItems.size(); ++FIndexed) {
    const QString key = MemberIDKey(FItems[FIndexed]->MemberID);
    if (!FIndex.contains(key))
      FIndex.insert(key, int32_t(FIndexed));
  }
  const auto found = FIndex.constFind(MemberIDKey(memberId));
  return found == FIndex.cend() ? nullptr : FItems[size_t(*found)].get();
}
