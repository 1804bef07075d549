#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QIODevice;
class TThreadSafeCollection;

// Base of the items of a TThreadSafeCollection: an item that can stream itself. It has no lock
// of its own; the collection's lock covers adding and taking items.
class TStreamableCollectionItem {
 public:
  TStreamableCollectionItem() = default;
  virtual ~TStreamableCollectionItem() = default;
  TStreamableCollectionItem(const TStreamableCollectionItem&) = delete;
  TStreamableCollectionItem& operator=(const TStreamableCollectionItem&) = delete;

  // Every item class that is streamed supplies both; the base raises "Abstract Error".
  virtual void SaveToStream(QIODevice& stream) const;
  virtual void LoadFromStream(QIODevice& stream);
  // Copies another item's values into this one (SetItem uses it); the base raises.
  virtual void Assign(const TStreamableCollectionItem& source);

  // The file is replaced only once it has been written whole.
  void SaveToFile(const QString& name) const;
  void LoadFromFile(const QString& name);

  TThreadSafeCollection* Collection() const { return FCollection; }

 private:
  friend class TThreadSafeCollection;
  TThreadSafeCollection* FCollection = nullptr;
};

// A collection with a lock of its own, re-entrant for the thread that holds it. Add, GetItem
// and the other plain operations take no lock: callers that share the collection across
// threads hold it (TScopedLock) around them. The stream form is the item count as a signed
// 32-bit little-endian number, then each item in order as it streams itself.
class TThreadSafeCollection {
 public:
  using TItemFactory = std::function<std::unique_ptr<TStreamableCollectionItem>()>;

  explicit TThreadSafeCollection(TItemFactory factory);
  virtual ~TThreadSafeCollection();
  TThreadSafeCollection(const TThreadSafeCollection&) = delete;
  TThreadSafeCollection& operator=(const TThreadSafeCollection&) = delete;

  void Lock() const { FLock.lock(); }
  void Unlock() const { FLock.unlock(); }

  int Count() const { return int(FItems.size()); }
  TStreamableCollectionItem* Add();                     // a new item of the collection's item class
  TStreamableCollectionItem* GetItem(int index) const;  // raises ERangeError outside the list
  void SetItem(int index, const TStreamableCollectionItem& value);  // Assign into the item there
  void Delete(int index);
  void Clear();
  // Takes the item out of the collection and hands it to the caller.
  std::unique_ptr<TStreamableCollectionItem> Extract(int index);

  virtual void SaveToStream(QIODevice& stream) const;
  // Appends the streamed items behind the existing ones. A damaged stream (a negative count,
  // more items than bytes, an item cut short) raises EStreamError and adds none of them.
  virtual void LoadFromStream(QIODevice& stream);
  void SaveToFile(const QString& name) const;
  void LoadFromFile(const QString& name);

 private:
  void CheckIndex(int index) const;

  TItemFactory FFactory;
  std::vector<std::unique_ptr<TStreamableCollectionItem>> FItems;
  mutable std::recursive_mutex FLock;
};

// The same with items of one class T, derived from TStreamableCollectionItem.
template <class T>
class TThreadSafeCollectionOf : public TThreadSafeCollection {
 public:
  TThreadSafeCollectionOf() : TThreadSafeCollection([] { return std::make_unique<T>(); }) {}
  T* Add() { return static_cast<T*>(TThreadSafeCollection::Add()); }
  T* GetItem(int index) const { return static_cast<T*>(TThreadSafeCollection::GetItem(index)); }
  std::unique_ptr<T> Extract(int index) {
    return std::unique_ptr<T>(static_cast<T*>(TThreadSafeCollection::Extract(index).release()));
  }
};
