#include "foundation/sysarchive.h"
#include "foundation/archive.h"
#include "foundation/gui/sysarchivegraphics.h"
#include "foundation/programcontext.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
// A program folder holding the JXSYS.DAT the build packed, plus whatever a test adds.
class SysArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFile::exists(JX_SYSARCHIVE_FILE)) << "the build packs " << JX_SYSARCHIVE_FILE;
    ASSERT_TRUE(QFile::copy(JX_SYSARCHIVE_FILE, dir.filePath("JXSYS.DAT")));
    context->ProgramFolder = dir.path() + '/';
  }
  void AddMember(const QString& key, const QByteArray& bytes, TCompressMode mode = cmGood) {
    QFile f(dir.filePath("text.src"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    TArchive archive;
    archive.Open(dir.filePath("JXSYS.DAT"));
    archive.CompressMode = mode;
    QDir().mkpath(dir.filePath("add/" + QString(key).section('\\', 0, -2)));
    QFile::copy(dir.filePath("text.src"), dir.filePath("add/" + QString(key).replace('\\', '/')));
    archive.AddFile(dir.filePath("add"), key);
    archive.ProcessChanges();
  }
  QTemporaryDir dir;
  TScopedProgramContext context;
};
}  // namespace

TEST_F(SysArchiveTest, TheBuiltArchiveHoldsThePictures) {
  EXPECT_TRUE(VerifyArchive(SysArchiveFilename()));
  QImage splash;
  LoadGraphicFromSysArchive(splash, "QOR\\SPLASH_QOR_JUNIOR.BMP");
  EXPECT_FALSE(splash.isNull());
  EXPECT_EQ(splash.size(), QSize(400, 300));  // room for the version drawn at (9, 260)
  QImage photo;
  LoadJpegFromSysArchive(photo, "images\\sample.jpg");
  EXPECT_EQ(photo.size(), QSize(64, 40));
  // The JPEG holds an orange-to-purple gradient: the left edge is mostly red.
  EXPECT_GT(qRed(photo.pixel(1, 1)), qBlue(photo.pixel(1, 1)));
  QImage none(5, 5, QImage::Format_RGB32);
  LoadGraphicFromSysArchive(none, "wizard\\nothing.bmp");
  EXPECT_TRUE(none.isNull());
}

TEST_F(SysArchiveTest, StreamsAndStrings) {
  AddMember("drawtemplates\\ko.csv", "\xEF\xBB\xBFhead;er\r\nline \xC3\xA9\nlast\r\n");
  QStringList lines{"stale"};
  LoadStringsFromSysArchive(lines, "DrawTemplates\\KO.csv");
  EXPECT_EQ(lines, QStringList({"head;er", QString::fromUtf8("line \u00e9"), "last"}));
  LoadStringsFromSysArchive(lines, "drawtemplates\\none.csv");
  EXPECT_TRUE(lines.isEmpty());

  QByteArray bytes("keep");
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadWrite);
  buffer.seek(4);
  LoadStreamFromSysArchive(buffer, "missing.bin");
  EXPECT_EQ(buffer.pos(), 4);
  LoadStreamFromSysArchive(buffer, "drawtemplates\\ko.csv");
  EXPECT_EQ(buffer.pos(), 0);
  EXPECT_TRUE(bytes.startsWith("keep\xEF\xBB\xBF"));
}

TEST_F(SysArchiveTest, VerifyGoesOnAfterAFailedMember) {
  AddMember("a.txt", QByteArray(3000, 'a'), cmFast);
  const QString name = dir.filePath("JXSYS.DAT");
  TArchive archive;
  archive.Open(name);
  const TArchiveFATEntry& added = *archive.FAT().GetFATEntry(archive.FAT().Count() - 1);
  ASSERT_EQ(added.Name, "a.txt");
  const int position = 16 + added.Position + 2;
  archive.Close();
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  f.seek(position);
  f.write("\x07", 1);  // the added member's compressor type
  f.close();
  EXPECT_FALSE(VerifyArchive(name));
  QImage photo;
  LoadJpegFromSysArchive(photo, "images\\sample.jpg");  // the others still read
  EXPECT_FALSE(photo.isNull());
  EXPECT_THROW(DecodeJpeg("not a jpeg"), Exception);
}

TEST_F(SysArchiveTest, MissingArchiveRaises) {
  context->ProgramFolder = dir.filePath("nowhere/");
  QStringList lines;
  EXPECT_THROW(LoadStringsFromSysArchive(lines, "x"), Exception);
}
