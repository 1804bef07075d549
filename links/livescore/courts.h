#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace livescore {

class TCourt;

// The courts of the live tournament, with a lock of their own. Whoever needs the collection
// and its courts together takes the collection's lock first and then the courts' in index
// order, and releases in reverse: Lock(true) and Unlock(true) do exactly that.
class TCourts {
 public:
  TCourts();
  ~TCourts();
  TCourts(const TCourts&) = delete;
  TCourts& operator=(const TCourts&) = delete;

  void Lock(bool withCourts = false) const;
  void Unlock(bool withCourts = false) const;

  TCourt* Add();
  int Count() const { return int(FItems.size()); }
  TCourt* Items(int index) const;                 // raises ERangeError outside the list
  void SetItems(int index, const TCourt& value);  // copies the court into the one there
  void Delete(int index);
  void Clear();

  TCourt* FindCourt(int32_t id) const;
  TCourt* FindCourt(const QString& code) const;  // letter case counts
  TCourt* FindMatch(int32_t matchID) const;

  // Replaces the courts by one per ".xml" file (any letter case) directly in the folder.
  void LoadFromPath(const QString& folder);

 private:
  std::vector<std::unique_ptr<TCourt>> FItems;
  mutable std::recursive_mutex FLock;
};

// Holds the courts' lock, with or without every court, for a scope.
class TCourtsLock {
 public:
  TCourtsLock(const TCourts& courts, bool withCourts) : FCourts(courts), FWithCourts(withCourts) {
    FCourts.Lock(FWithCourts);
  }
  ~TCourtsLock() { FCourts.Unlock(FWithCourts); }
  TCourtsLock(const TCourtsLock&) = delete;
  TCourtsLock& operator=(const TCourtsLock&) = delete;

 private:
  const TCourts& FCourts;
  bool FWithCourts;
};

}  // namespace livescore
