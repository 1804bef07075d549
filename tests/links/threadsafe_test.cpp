#include "foundation/streamerror.h"
#include "foundation/streamio.h"
#include "links/actionqueue.h"
#include "links/linkerror.h"
#include "links/livescorexml.h"
#include "links/scopedlock.h"
#include "links/threaddict.h"
#include "links/threadsafecollection.h"
#include "links/threadsafecollectionitem.h"
#include "tests/links/linktesthelpers.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QTemporaryDir>
#include <atomic>
#include <condition_variable>
#include <thread>

namespace {
// An item that streams one number.
class TNumberItem : public TStreamableCollectionItem {
 public:
  int32_t Value = 0;
  void SaveToStream(QIODevice& stream) const override { ASSERT_TRUE(StreamWriteInt32(stream, Value)); }
  void LoadFromStream(QIODevice& stream) override {
    if (!StreamReadInt32(stream, Value))
      throw EStreamError(u"short"_qs);
  }
  void Assign(const TStreamableCollectionItem& source) override {
    Value = static_cast<const TNumberItem&>(source).Value;
  }
};

using TNumbers = TThreadSafeCollectionOf<TNumberItem>;

QByteArray Streamed(const TNumbers& numbers) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  numbers.SaveToStream(buffer);
  return buffer.data();
}

QList<int> Values(const TNumbers& numbers) {
  QList<int> values;
  for (int i = 0; i < numbers.Count(); ++i)
    values << numbers.GetItem(i)->Value;
  return values;
}

void LoadInto(TNumbers& numbers, const QByteArray& bytes) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  numbers.LoadFromStream(buffer);
}
}  // namespace

TEST(ThreadSafeCollection, StreamsCountThenItemsAndLoadingAppends) {
  TNumbers numbers;
  numbers.Add()->Value = 7;
  numbers.Add()->Value = -2;
  EXPECT_EQ(Streamed(numbers), QByteArray::fromHex("02000000"
                                                   "07000000"
                                                   "feffffff"));
  TNumbers loaded;
  loaded.Add()->Value = 1;
  LoadInto(loaded, Streamed(numbers));
  EXPECT_EQ(Values(loaded), (QList<int>{1, 7, -2}));
  LoadInto(loaded, QByteArray::fromHex("00000000"));
  EXPECT_EQ(Values(loaded), (QList<int>{1, 7, -2}));
}

TEST(ThreadSafeCollection, DamagedStreamsAddNothing) {
  struct Case {
    const char* name;
    const char* hex;
  } cases[] = {
      {"no count", "0100"},
      {"negative count", "ffffffff"},
      {"count beyond the bytes", "ffffff7f01000000"},
      {"last item cut short",
       "02000000"
       "05000000"
       "0600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TNumbers numbers;
    numbers.Add()->Value = 1;
    EXPECT_THROW(LoadInto(numbers, QByteArray::fromHex(c.hex)), EStreamError);
    EXPECT_EQ(Values(numbers), QList<int>{1});
  }
}

TEST(ThreadSafeCollection, FilesRoundTripAndAMissingFileIsReported) {
  QTemporaryDir dir;
  const QString name = dir.filePath(u"numbers.dat"_qs);
  TNumbers numbers;
  numbers.Add()->Value = 42;
  numbers.SaveToFile(name);
  TNumbers loaded;
  loaded.LoadFromFile(name);
  EXPECT_EQ(Values(loaded), QList<int>{42});
  EXPECT_THROW(loaded.LoadFromFile(dir.filePath(u"missing.dat"_qs)), EFOpenError);
  EXPECT_EQ(Values(loaded), QList<int>{42});
}

TEST(ThreadSafeCollection, ItemsCopyAndMoveOut) {
  TNumbers numbers;
  numbers.Add()->Value = 1;
  numbers.Add()->Value = 2;
  TNumberItem three;
  three.Value = 3;
  numbers.SetItem(0, three);
  std::unique_ptr<TNumberItem> taken = numbers.Extract(1);
  EXPECT_EQ(taken->Value, 2);
  EXPECT_EQ(taken->Collection(), nullptr);
  EXPECT_EQ(Values(numbers), QList<int>{3});
  EXPECT_THROW(numbers.GetItem(1), ERangeError);
  // An item class that does not stream says so.
  TThreadSafeCollection plain([] { return std::make_unique<TStreamableCollectionItem>(); });
  plain.Add();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  EXPECT_EQ(ErrorOf([&] { plain.SaveToStream(buffer); }), u"Abstract Error"_qs);
}

TEST(ThreadSafeCollection, LocksAreReentrantForTheirThread) {
  TThreadSafeCollectionItem item;
  TNumbers numbers;
  std::atomic<bool> entered{false};
  std::thread other;
  {
    TScopedLock<TThreadSafeCollectionItem> outer(item);
    TScopedLock<TThreadSafeCollectionItem> inner(item);
    TScopedLock<TNumbers> collection(numbers);
    TScopedLock<TNumbers> again(numbers);
    other = std::thread([&] {
      TScopedLock<TThreadSafeCollectionItem> lock(item);
      TScopedLock<TNumbers> both(numbers);
      entered = true;
    });
  }
  other.join();  // enters once every hold of this thread is gone
  EXPECT_TRUE(entered.load());
}

TEST(ThreadDict, WritesCheckTheirKeysAndReadsCopy) {
  TThreadDict<int32_t, int32_t> dict;
  dict.Add(1, 10);
  dict.AddOrSetValue(2, 20);
  EXPECT_EQ(ErrorOf([&] { dict.Add(1, 11); }), u"Duplicates not allowed"_qs);
  EXPECT_EQ(ErrorOf([&] { dict.SetValue(3, 30); }), u"Item not found"_qs);
  dict.SetValue(2, 21);
  int32_t value = 0;
  EXPECT_TRUE(dict.TryGetValue(2, value));
  EXPECT_EQ(value, 21);
  EXPECT_FALSE(dict.TryGetValue(3, value));
  EXPECT_TRUE(dict.ContainsValue(10));
  EXPECT_FALSE(dict.ContainsKey(3));
  std::unique_ptr<std::unordered_map<int32_t, int32_t>> copy = dict.ItemsCopy();
  dict.Remove(1);
  EXPECT_EQ(copy->size(), 2u);
  EXPECT_EQ(dict.Count(), 1);
  {
    auto locked = dict.Locked();
    EXPECT_EQ(locked->at(2), 21);
    dict.AddOrSetValue(4, 40);  // the holder may still write: the lock is re-entrant
  }
  std::unordered_map<int32_t, int32_t>* walked = dict.LockPointer();
  EXPECT_EQ(walked->size(), 2u);
  dict.UnlockPointer();
  dict.Clear();
  EXPECT_EQ(dict.Count(), 0);
}

TEST(ThreadDict, ReadersNeverSeeAHalfMadeChange) {
  TThreadDict<int32_t, int32_t> dict;
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    for (int32_t i = 0; i < 20000; ++i) {
      dict.AddOrSetValue(i % 500, i);  // rehashes while the map grows
      if (i % 3 == 0)
        dict.Remove((i + 7) % 500);
    }
    stop = true;
  });
  int32_t value = 0;
  while (!stop.load()) {
    dict.TryGetValue(250, value);
    dict.ContainsValue(-1);
    EXPECT_LE(dict.Count(), 500);
  }
  writer.join();
}

namespace {
// Records what the queue hands over, on the queue's thread.
struct TQueueRecorder {
  std::mutex Mutex;
  std::condition_variable Changed;
  QStringList Seen;
  std::vector<std::chrono::steady_clock::time_point> Times;

  void Record(const QString& text) {
    std::lock_guard lock(Mutex);
    Seen << text;
    Times.push_back(std::chrono::steady_clock::now());
    Changed.notify_all();
  }
  bool WaitFor(int count) {
    std::unique_lock lock(Mutex);
    return Changed.wait_for(lock, std::chrono::seconds(10), [&] { return Seen.size() >= count; });
  }
};

// A document that tells the test when it is freed.
class TWatchedXml : public TLivescoreXml {
 public:
  TWatchedXml(const QString& action, std::atomic<int>& freed) : TLivescoreXml(action), FFreed(freed) {}
  ~TWatchedXml() override { ++FFreed; }

 private:
  std::atomic<int>& FFreed;
};
}  // namespace

TEST(ActionQueue, HandsActionsOverInOrderAtLeastTheIntervalApart) {
  TQueueRecorder recorder;
  TActionQueue queue([&](TActionQueue*, const QString& action, TLivescoreXml* xml, bool&) {
    recorder.Record(action + u"/"_qs + (xml ? xml->ActionName() : u"-"_qs));
  });
  queue.Push(u"A"_qs, std::make_unique<TLivescoreXml>(u"MATCHFINISHED"_qs));
  queue.Push(u"B"_qs);
  queue.Push(u"C"_qs, std::make_unique<TLivescoreXml>(u"SETTVSERVERSTATE"_qs));
  ASSERT_TRUE(recorder.WaitFor(3));
  EXPECT_EQ(recorder.Seen, (QStringList{u"A/MATCHFINISHED"_qs, u"B/-"_qs, u"C/SETTVSERVERSTATE"_qs}));
  for (size_t i = 1; i < recorder.Times.size(); ++i)
    EXPECT_GE(recorder.Times[i] - recorder.Times[i - 1], TActionQueue::MinInterval);
}

TEST(ActionQueue, DocumentsAreFreedAfterTheHandlerAndAFailureDropsThePending) {
  std::atomic<int> freed{0};
  TQueueRecorder recorder;
  std::mutex gate;
  gate.lock();  // holds the queue inside the first handler until everything is pushed
  TActionQueue queue([&](TActionQueue*, const QString& action, TLivescoreXml*, bool&) {
    if (action == u"FIRST"_qs) {
      std::lock_guard wait(gate);
    }
    recorder.Record(action);
    if (action == u"RAISE"_qs)
      throw ELinkError(u"handler failed"_qs);
  });
  queue.Push(u"FIRST"_qs, std::make_unique<TWatchedXml>(u"X"_qs, freed));
  queue.Push(u"RAISE"_qs, std::make_unique<TWatchedXml>(u"X"_qs, freed));
  queue.Push(u"PENDING1"_qs, std::make_unique<TWatchedXml>(u"X"_qs, freed));
  queue.Push(u"PENDING2"_qs, std::make_unique<TWatchedXml>(u"X"_qs, freed));
  gate.unlock();
  ASSERT_TRUE(recorder.WaitFor(2));
  // Once the raising handler's pass is over, its document and the two pending ones are gone.
  ASSERT_TRUE(WaitFor([&] { return freed.load() == 4; }));
  queue.Push(u"LATER"_qs);
  ASSERT_TRUE(recorder.WaitFor(3));
  EXPECT_EQ(recorder.Seen, (QStringList{u"FIRST"_qs, u"RAISE"_qs, u"LATER"_qs}));
}

TEST(ActionQueue, AHandlerCanDropQueuedDuplicates) {
  TQueueRecorder recorder;
  std::mutex gate;
  gate.lock();
  TActionQueue queue([&](TActionQueue*, const QString& action, TLivescoreXml*, bool& deleteDuplicates) {
    if (action == u"FIRST"_qs) {
      std::lock_guard wait(gate);
    }
    recorder.Record(action);
    deleteDuplicates = action == u"UPDATE"_qs;
  });
  queue.Push(u"FIRST"_qs);
  for (const char* a : {"UPDATE", "OTHER", "UPDATE", "UPDATE", "LAST"})
    queue.Push(QString::fromUtf8(a));
  gate.unlock();
  ASSERT_TRUE(recorder.WaitFor(4));
  EXPECT_EQ(recorder.Seen, (QStringList{u"FIRST"_qs, u"UPDATE"_qs, u"OTHER"_qs, u"LAST"_qs}));
}

TEST(ActionQueue, DestroyingFreesWhatIsPending) {
  std::atomic<int> freed{0};
  std::mutex gate;
  gate.lock();
  std::atomic<bool> inside{false};
  {
    TActionQueue queue([&](TActionQueue*, const QString&, TLivescoreXml*, bool&) {
      inside = true;
      std::lock_guard wait(gate);
    });
    queue.Push(u"BUSY"_qs, std::make_unique<TWatchedXml>(u"X"_qs, freed));
    queue.Push(u"P1"_qs, std::make_unique<TWatchedXml>(u"X"_qs, freed));
    queue.Push(u"P2"_qs, std::make_unique<TWatchedXml>(u"X"_qs, freed));
    while (!inside.load())
      std::this_thread::yield();
    gate.unlock();  // the destructor waits for the running handler, then stops
  }
  EXPECT_EQ(freed.load(), 3);
}
