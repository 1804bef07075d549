#include "foundation/bufferedfilestream.h"
#include "foundation/fragmentedstream.h"
#include "foundation/streamerror.h"
#include "foundation/streamio.h"
#include "tests/foundation/testfiles.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {
QByteArray Counting(int size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (int i = 0; i < size; ++i)
    bytes[i] = char(i * 7);
  return bytes;
}
}  // namespace

TEST(FragmentedStream, SingleFileLayoutAndSeeks) {
  QTemporaryDir dir;
  const QString name = dir.filePath("one.dat");
  {
    TFragmentedStream stream(name, -1, fmCreate);
    ASSERT_EQ(stream.write(Counting(100)), 100);
    stream.Finish();
  }
  const QByteArray file = ReadFile(name);
  ASSERT_EQ(file.size(), 116);
  EXPECT_EQ(file.left(16).toHex(), "64000000ffffffff0000000074000000");
  TFragmentedStream stream(name, 0, fmShareDenyNone);
  EXPECT_EQ(stream.size(), 100);
  char c;
  stream.seek(0);
  ASSERT_EQ(stream.read(&c, 1), 1);
  EXPECT_EQ(c, Counting(1)[0]);
  EXPECT_EQ(stream.Seek(10, soEnd), 90);
  EXPECT_EQ(stream.read(100).size(), 10);  // past the end: what exists
  EXPECT_THROW(stream.Seek(0, 3), EStreamError);
  EXPECT_THROW(TFragmentedStream(name, -1, 2), EStreamError);
  EXPECT_THROW(TFragmentedStream(dir.filePath("missing.dat"), -1, fmOpenRead), EFOpenError);
}

TEST(FragmentedStream, FragmentsWithALimit) {
  QTemporaryDir dir;
  const QString name = dir.filePath("JXSYS.DAT");
  const QByteArray data = Counting(2000);
  {
    TFragmentedStream stream(name, 1000, fmCreate);
    ASSERT_EQ(stream.write(data), 2000);
    EXPECT_EQ(stream.NrFragments(), 3);
  }
  EXPECT_EQ(QFileInfo(name).size(), 1000);
  EXPECT_EQ(QFileInfo(dir.filePath("JXSYS.1")).size(), 1000);
  EXPECT_EQ(QFileInfo(dir.filePath("JXSYS.2")).size(), 16);
  EXPECT_EQ(ReadFile(name).mid(4, 12).toHex(), "e80300000200000010000000");
  {
    TFragmentedStream stream(name, 0, fmOpenRead);
    EXPECT_EQ(stream.size(), 2000);
    EXPECT_EQ(stream.readAll(), data);
  }
  // A missing fragment: the handler says cancel, the read returns what it had.
  QFile::rename(dir.filePath("JXSYS.2"), dir.filePath("elsewhere.2"));
  TFragmentedStream stream(name, 0, fmOpenRead);
  int asked = 0;
  stream.SetOnDiskChange([&](QString&, const QString& file, TDiskChangeAction& action, int32_t nr) {
    ++asked;
    EXPECT_EQ(file, "JXSYS.2");
    EXPECT_EQ(nr, 3);
    action = daCancel;
  });
  EXPECT_EQ(stream.read(5000).size(), 1984);
  EXPECT_EQ(asked, 1);
}

TEST(FragmentedStream, DamagedHeadersAreRefused) {
  QTemporaryDir dir;
  struct Case {
    QByteArray bytes;
    const char* message;
  } cases[] = {{QByteArray::fromHex("640000"), "Read header error."},
               {QByteArray::fromHex("65000000FFFFFFFF0000000010000000"), "Version error."},
               {QByteArray::fromHex("64000000000000000000000010000000"), "Read header error."},  // limit 0
               {QByteArray::fromHex("64000000FFFFFFFF0100000010000000"), "Read header error."}};
  for (const Case& c : cases) {
    const QString name = dir.filePath("h.dat");
    QFile f(name);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(c.bytes);
    f.close();
    try {
      TFragmentedStream stream(name, -1, fmOpenRead);
      ADD_FAILURE() << c.message;
    } catch (const EStreamError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST(BufferedFileStream, MixedReadsWritesAndSeeks) {
  QTemporaryDir dir;
  const QString name = dir.filePath("b.bin");
  const QByteArray data = Counting(40000);
  {
    TBufferedFileStream stream(name, fmCreate);
    EXPECT_EQ(stream.BufferSize(), 16384);
    ASSERT_EQ(stream.write(data), 40000);
    EXPECT_EQ(stream.size(), 40000);
    stream.seek(5);
    EXPECT_EQ(stream.read(3), data.mid(5, 3));
    ASSERT_EQ(stream.write("XYZ", 3), 3);  // after a read: lands right behind it
    stream.seek(0);
    EXPECT_EQ(stream.read(12), data.left(8) + "XYZ" + data.mid(11, 1));
    EXPECT_EQ(stream.Seek(0, soEnd), 40000);
  }
  QByteArray expected = data;
  expected.replace(8, 3, "XYZ");
  EXPECT_EQ(ReadFile(name), expected);
}
