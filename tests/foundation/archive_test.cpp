#include "foundation/archive.h"
#include "foundation/abort.h"
#include "foundation/compressor.h"
#include "foundation/fragmentedstream.h"
#include "foundation/streamerror.h"
#include "foundation/streamio.h"
#include "foundation/streamstrings.h"
#include "foundation/sysarchive.h"
#include "tests/foundation/codec_corpus.h"
#include "tests/foundation/testfiles.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
uint32_t GetLE32Bytes(const QByteArray& bytes, int offset) {
  return GetLE32(reinterpret_cast<const uint8_t*>(bytes.constData()) + offset);
}

void PutLE32Bytes(QByteArray& bytes, int offset, uint32_t value) {
  PutLE32(reinterpret_cast<uint8_t*>(bytes.data()) + offset, value);
}

QByteArray Extract(TArchive& archive, int index) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  archive.ExtractFileToStream(buffer, index);
  return bytes;
}

class ArchiveTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  // An archive with the given members (key -> bytes), each packed in the given mode.
  QString Make(const std::vector<std::pair<QString, QByteArray>>& members, TCompressMode mode = cmGZip,
               const QString& name = "test.dat") {
    TArchive archive;
    archive.New(Path(name));
    archive.CompressMode = mode;
    for (const auto& [key, bytes] : members) {
      WriteFile(Path("src/" + QString(key).replace('\\', '/')), bytes);
      archive.AddFile(Path("src"), key);
    }
    archive.ProcessChanges();
    return Path(name);
  }
  QTemporaryDir dir;
};
}  // namespace

TEST_F(ArchiveTest, BackupLayoutIsByteExact) {
  const QByteArray data = SqliteLikeFile().left(1000);
  const QString file = Make({{"cup.jx", data}});
  const QByteArray bytes = ReadFile(file);
  QByteArray expected = QByteArray::fromHex("64000000FFFFFFFF00000000");  // fragment header, then
  expected += QByteArray::fromHex(
      "660000000"
      "1FFFFFFFF"
      "67000000"
      "01000000"
      "06000000");
  expected += QByteArray("c\0u\0p\0.\0j\0x\0", 12);
  expected += QByteArray::fromHex(
      "00000000"
      "E8030000"
      "32000000");
  EXPECT_EQ(bytes.left(12).toHex(), expected.left(12).toHex());
  EXPECT_EQ(bytes.mid(16, 45).toHex(), expected.mid(12).toHex());
  EXPECT_EQ(GetLE32Bytes(bytes, 12), uint32_t(bytes.size()));
  EXPECT_EQ(uint8_t(bytes[16 + 49]), 3);  // packing mode
  EXPECT_EQ(bytes.mid(66, 8).toHex(), QByteArray("64000300e8030000"));
  TArchive archive;
  archive.Open(file);
  EXPECT_EQ(archive.FAT().GetFATEntry(0)->SizeInArchive, bytes.size() - 66);
  EXPECT_EQ(Extract(archive, 0), data);
  EXPECT_TRUE(VerifyArchive(file));
}

TEST_F(ArchiveTest, EveryModeRoundTripsThroughAnArchive) {
  for (int mode = 0; mode <= 3; ++mode) {
    std::vector<std::pair<QString, QByteArray>> members;
    for (const auto& [name, data] : Corpus())
      members.emplace_back(QString("m%1\\%2.bin").arg(mode).arg(QString(name).replace(' ', '_')), data);
    const QString file = Make(members, TCompressMode(mode), QString("mode%1.dat").arg(mode));
    TArchive archive;
    archive.Open(file);
    ASSERT_EQ(archive.FAT().Count(), int(members.size()));
    for (int i = 0; i < archive.FAT().Count(); ++i)
      EXPECT_EQ(Extract(archive, i), members[size_t(i)].second)
          << mode << " " << members[size_t(i)].first.toStdString();
    EXPECT_TRUE(VerifyArchive(file));
  }
}

TEST_F(ArchiveTest, EmptyStoredMemberTakesNoBytes) {
  const QString file = Make({{"a.txt", QByteArray()}, {"b.txt", "bee"}}, cmStore);
  TArchive archive;
  archive.Open(file);
  EXPECT_EQ(archive.FAT().GetFATEntry(0)->SizeInArchive, 0);
  EXPECT_EQ(archive.FAT().GetFATEntry(0)->Position, archive.FAT().GetFATEntry(1)->Position);
  EXPECT_EQ(Extract(archive, 0), QByteArray());
}

TEST_F(ArchiveTest, AddingANameAgainReplacesItAtTheEnd) {
  const QString file = Make({{"one.txt", "1"}, {"two.txt", "2"}});
  TArchive archive;
  archive.Open(file);
  WriteFile(Path("src/ONE.TXT"), "new one");
  archive.AddFile(Path("src"), "ONE.TXT");
  archive.ProcessChanges();
  ASSERT_EQ(archive.FAT().Count(), 2);
  EXPECT_EQ(archive.FAT().GetFATEntry(1)->Name, "ONE.TXT");
  EXPECT_EQ(Extract(archive, 1), "new one");
  EXPECT_EQ(Extract(archive, 0), "2");
}

TEST_F(ArchiveTest, LookUpIsCaseBlindForLettersOnly) {
  const QString file = Make({{"drawtemplates\\ko16.csv", "x"}, {"\u00e9t\u00e9.txt", "y"}});
  TArchive archive;
  archive.Open(file);
  EXPECT_EQ(archive.FilenameToIndex("DRAWTEMPLATES\\KO16.CSV"), 0);
  EXPECT_EQ(archive.FAT().GetFATEntry(0)->Path, "drawtemplates");
  EXPECT_EQ(archive.FilenameToIndex("\u00c9T\u00c9.TXT"), -1);
  EXPECT_EQ(archive.FilenameToIndex("\u00e9T\u00e9.TXT"), 1);
  EXPECT_EQ(archive.FilenameToIndex("drawtemplates/ko16.csv"), -1);
}

TEST_F(ArchiveTest, Version102TableIsWrittenBackAs102) {
  // Build a version-102 archive by hand: 8-bit names.
  QByteArray image;
  {
    QBuffer b(&image);
    b.open(QIODevice::WriteOnly);
    b.write(QByteArray::fromHex("64000000FFFFFFFF0000000000000000"));
    b.write(
        QByteArray::fromHex("650000000"
                            "1FFFFFFFF"));  // archive header version 101
    b.write(
        QByteArray::fromHex("66000000"
                            "01000000"));  // table version 102, one entry
    WriteStringAnsi8(QString::fromUtf8("caf\u00e9.txt"), b);
    WriteStringAnsi8("docs", b);
    b.write(
        QByteArray::fromHex("03000000"
                            "2C000000"
                            "03000000"
                            "00"));  // size 3 at 44, stored
    b.write("abc");
  }
  PutLE32Bytes(image, 12, uint32_t(image.size()));
  WriteFile(Path("old.dat"), image);
  TArchive archive;
  archive.Open(Path("old.dat"));
  EXPECT_EQ(archive.Header().Version, 101);
  EXPECT_EQ(archive.FAT().Header.Version, 102);
  EXPECT_EQ(archive.FAT().GetFATEntry(0)->Name, QString::fromUtf8("caf\u00e9.txt"));
  EXPECT_EQ(Extract(archive, 0), "abc");
  WriteFile(Path("src/new.txt"), "new");
  archive.AddFile(Path("src"), "new.txt");
  archive.ProcessChanges();
  EXPECT_EQ(archive.FAT().Header.Version, 102);
  EXPECT_EQ(ReadFile(Path("old.dat")).mid(16 + 9, 4).toHex(), "66000000");
  EXPECT_EQ(Extract(archive, 0), "abc");
  EXPECT_EQ(Extract(archive, 1), "new");
  archive.DeleteAll();
  archive.ProcessChanges();
  EXPECT_EQ(ReadFile(Path("old.dat")).mid(16 + 9, 4).toHex(), "67000000");
}

TEST_F(ArchiveTest, HeaderVersionsAndDamagedTables) {
  const QString file = Make({{"a.txt", "alpha"}, {"b\\c.txt", "beta"}});
  const QByteArray good = ReadFile(file);
  struct Case {
    const char* what;
    int offset;
    QByteArray bytes;
    int truncate;
    const char* message;
  } cases[] = {
      {"archive header version 103", 16, QByteArray::fromHex("67000000"), -1, "Version error."},
      {"table version 104", 25, QByteArray::fromHex("68000000"), -1, "Version error."},
      {"huge entry count", 29, QByteArray::fromHex("FFFFFF7F"), -1, "Read error."},
      {"negative entry count", 29, QByteArray::fromHex("FFFFFFFF"), -1, "Read error."},
      {"name length past the end", 33, QByteArray::fromHex("FFFFFF3F"), -1, "Read error."},
      {"name length near the int32 limit", 33, QByteArray::fromHex("F0FFFF7F"), -1, "Read error."},
      {"cut in the archive header", 0, {}, 20, "Read error."},
      {"fragment header only", 0, {}, 10, "Read header error."},
      {"foreign file", 0, QByteArray("PK\3\4xxxxxxxxxxxxxxxxxxxxxxxx"), -1, "Version error."},
  };
  for (const Case& c : cases) {
    QByteArray bytes = good;
    if (!c.bytes.isEmpty())
      bytes.replace(c.offset, c.bytes.size(), c.bytes);
    if (c.truncate >= 0)
      bytes.truncate(c.truncate);
    WriteFile(Path("bad.dat"), bytes);
    TArchive archive;
    EXPECT_EQ(MessageOf([&] { archive.Open(Path("bad.dat")); }), c.message) << c.what;
    EXPECT_EQ(archive.State(), asNoFileLoaded) << c.what;
    EXPECT_EQ(archive.FAT().Count(), 0) << c.what;
  }
  QByteArray v101 = good;
  v101.replace(16, 4, QByteArray::fromHex("65000000"));
  WriteFile(Path("v101.dat"), v101);
  TArchive archive;
  archive.Open(Path("v101.dat"));
  EXPECT_EQ(archive.Header().Version, 101);
}

TEST_F(ArchiveTest, CorruptedArchivesNeverCrash) {
  std::mt19937 rng(77);
  const QString file =
      Make({{"a.bin", SqliteLikeFile()}, {"b.bin", RandomBytes(3000, 3)}, {"c.txt", QByteArray(4000, 'c')}},
           cmGood);
  const QByteArray good = ReadFile(file);
  for (int trial = 0; trial < 120; ++trial) {
    QByteArray bytes = good;
    if (trial % 4 == 0)
      bytes.truncate(int(rng() % bytes.size()));
    else
      for (int f = 0; f < 3; ++f)
        bytes[16 + int(rng() % 120) * (trial % 2) + int(rng() % (bytes.size() - 16)) * (1 - trial % 2)] =
            char(rng() & 0xFF);
    WriteFile(Path("fuzz.dat"), bytes);
    try {
      VerifyArchive(Path("fuzz.dat"));
    } catch (const Exception&) {
    }
  }
}

TEST_F(ArchiveTest, EveryRefusalOfADamagedArchiveSaysWhy) {
  const QString file = Make({{"a.bin", RandomBytes(600, 5)}, {"sub\\b.txt", QByteArray(900, 'b')}}, cmGood);
  const QByteArray good = ReadFile(file);
  // Every byte of the headers and the file table, and some of the members, set to values that
  // make lengths and counts run past the end or turn negative; and the file cut short.
  std::vector<QByteArray> damaged;
  for (int offset = 0; offset < good.size(); offset += offset < 120 ? 1 : 53)
    for (char value : {'\x00', '\x80', '\xFF'}) {
      QByteArray bytes = good;
      bytes[offset] = value;
      damaged.push_back(bytes);
    }
  for (int length = 0; length < good.size(); length += 7)
    damaged.push_back(good.left(length));
  // What the reader, its fragments and its compressors say about a damaged archive.
  QStringList known{QStringLiteral("Read header error.")};
  for (const TStringEntry& entry :
       {str::archive::ReadError, str::archive::VersionError, str::archive::ReadErrorSize,
        str::archive::ReadErrorPosition, str::archive::ReadErrorSizeInArchive,
        str::archive::ReadErrorCompressMode, str::archive::UnknownCompressionType,
        str::archive::UnsafeMemberName, str::compressor::CannotReadHeader, str::compressor::VersionError,
        str::compressor::CompressorTypeError, str::compressor::ArchiveCorrupt, str::compressor::UnexpectedEof,
        str::compressor::ReadError})
    known << LoadStr(entry);
  int refusals = 0;
  for (size_t i = 0; i < damaged.size(); ++i) {
    WriteFile(Path("bad.dat"), damaged[i]);
    QString message = QStringLiteral("<none>");
    try {
      TArchive archive;
      archive.Open(Path("bad.dat"));
      for (int m = 0; m < archive.FAT().Count(); ++m)
        Extract(archive, m);
    } catch (const Exception& e) {
      message = e.Message();
      ++refusals;
    } catch (const std::exception& e) {
      message = QString::fromUtf8(e.what());
      ++refusals;
    }
    EXPECT_TRUE(message == u"<none>" || known.contains(message))
        << "damaged copy " << i << ": " << message.toStdString();
  }
  EXPECT_GT(refusals, 100);
}

TEST_F(ArchiveTest, ExtractionFollowsTheFolderSwitch) {
  const QString file = Make({{"top.txt", "t"}, {"sub\\deep\\x.txt", "x"}});
  TArchive archive;
  archive.Open(file);
  archive.ExtractAll(Path("out1"));
  EXPECT_EQ(ReadFile(Path("out1/sub/deep/x.txt")), "x");
  EXPECT_EQ(ReadFile(Path("out1/top.txt")), "t");
  archive.RecurseSubdirectories = false;
  archive.Extract(Path("out2"), "X.TXT");
  EXPECT_EQ(ReadFile(Path("out2/x.txt")), "x");
  EXPECT_FALSE(QFile::exists(Path("out2/top.txt")));
}

TEST_F(ArchiveTest, UnsafeMemberNamesAreRefused) {
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {{"x.txt", "..\\.."},
               {"x.txt", "a\\..\\..\\b"},
               {"x.txt", "\\etc"},
               {"x.txt", "C:\\Windows"},
               {"..", ""},
               {"a/../../x", ""},
               {"", ""}};
  const QString file = Make({{"x.txt", "evil"}});
  for (const Case& c : cases) {
    TArchive archive;
    archive.Open(file);
    auto* entry = const_cast<TArchiveFATEntry*>(archive.FAT().GetFATEntry(0));
    entry->Name = c.name;
    entry->Path = c.path;
    EXPECT_EQ(MessageOf([&] { archive.ExtractFile(Path("safe/inner"), 0); }),
              "The archive holds a file name that is not safe to extract.")
        << c.name << " in " << c.path;
  }
  EXPECT_FALSE(QFile::exists(Path("x.txt")));
  EXPECT_FALSE(QFile::exists(Path("safe/x.txt")));
}

TEST_F(ArchiveTest, FailedRebuildKeepsTheOldArchive) {
  const QString file = Make({{"keep.txt", "precious"}});
  const QByteArray before = ReadFile(file);
  TArchive archive;
  archive.Open(file);
  WriteFile(Path("src/gone.txt"), "soon gone");
  archive.AddFile(Path("src"), "gone.txt");
  QFile::remove(Path("src/gone.txt"));
  EXPECT_THROW(archive.ProcessChanges(), EStreamError);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_FALSE(QFile::exists(Path("test.$T$")));
  EXPECT_EQ(Extract(archive, 0), "precious");

  // Cancelled from a progress handler: silent, and nothing changes either.
  WriteFile(Path("src/gone.txt"), "back");
  archive.OnProgress = [&](int32_t, int32_t, const QString&) { archive.CancelCurrentOperation(); };
  EXPECT_THROW(archive.ProcessChanges(), EAbort);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_FALSE(QFile::exists(Path("test.$T$")));
}

TEST_F(ArchiveTest, CloseWithoutProcessingLeavesTheFile) {
  const QString file = Make({{"a.txt", "a"}});
  const QByteArray before = ReadFile(file);
  {
    TArchive archive;
    archive.Open(file);
    WriteFile(Path("src/b.txt"), "b");
    archive.AddFile(Path("src"), "b.txt");
    EXPECT_EQ(archive.State(), asFileModified);
    archive.Close();
  }
  EXPECT_EQ(ReadFile(file), before);
}

TEST_F(ArchiveTest, NamesAndFoldersSplitOnBothSeparators) {
  QDir().mkpath(Path("my.folder"));
  TArchive archive;
  archive.New(Path("my.folder/JXSYS"));
  WriteFile(Path("src/pics/a.bmp"), "bmp");
  archive.AddFile(Path("src"), "pics/a.bmp");
  archive.ProcessChanges();
  EXPECT_TRUE(QFile::exists(Path("my.folder/JXSYS")));
  EXPECT_FALSE(QFile::exists(Path("my.$T$")));
  EXPECT_EQ(archive.FAT().GetFATEntry(0)->Path, "pics");
  EXPECT_EQ(archive.FilenameToIndex("pics\\a.bmp"), 0);
  EXPECT_EQ(MessageOf([&] { archive.AddFile(Path("src"), "missing.txt"); }), "File not found.");
}

TEST_F(ArchiveTest, StreamAdditionAndMemoryImages) {
  TArchive archive;
  archive.New(Path("s.dat"));
  archive.CompressMode = cmFast;
  QByteArray data = SqliteLikeFile();
  QBuffer source(&data);
  source.open(QIODevice::ReadOnly);
  archive.AddFileStreamAndSave("C:\\t", "db\\cup.jx", source);
  EXPECT_EQ(archive.FAT().GetFATEntry(0)->Key(), "db\\cup.jx");
  archive.Close();
  QByteArray image = ReadFile(Path("s.dat"));
  QBuffer memory(&image);
  memory.open(QIODevice::ReadOnly);
  TArchive fromMemory;
  fromMemory.OpenFromStream(memory);
  EXPECT_EQ(fromMemory.Filename(), QString());
  EXPECT_EQ(Extract(fromMemory, 0), data);
}

TEST_F(ArchiveTest, Listing) {
  TArchiveFATEntry entry;
  entry.Name = "ko16.csv";
  entry.Path = "drawtemplates";
  entry.Size = 200;
  entry.SizeInArchive = 101;
  entry.Position = 50;
  entry.CompressMode = cmGZip;
  EXPECT_EQ(TArchiveFAT::DisplayHeader1(),
            "Name         Path               Mode Position     Size   Packed Ratio");
  EXPECT_EQ(TArchiveFAT::DisplayHeader2(), QString(70, '-'));
  EXPECT_EQ(entry.AsString(), "KO16.CSV     DRAWTEMPLATES   Unknown       50      200      101   50%");
  entry.Size = 0;
  EXPECT_TRUE(entry.AsString().endsWith("    0%"));
}
