#include "foundation/labeldata.h"
#include "foundation/labelmanager.h"
#include "tests/foundation/testfiles.h"
#include "tests/support/localepin.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
void AppendInt(QByteArray& bytes, int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes += static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
}

// "A4 3x8": 3 columns, 8 rows, labels 70 x 37 mm, no margins or gaps, as the file holds it.
QByteArray ExampleSheet(const QByteArray& mark = "ZK1.0") {
  QByteArray bytes;
  AppendInt(bytes, mark.size());
  bytes += mark;
  AppendInt(bytes, 6);
  bytes += "A4 3x8";
  for (int32_t n : {3, 8, 70, 37, 0, 0, 0, 0, 0, 0})
    AppendInt(bytes, n);
  return bytes;
}

TLabelData ExampleDefinition() {
  TLabelData label;
  label.Name = "A4 3x8";
  label.NrHorzLabels = 3;
  label.NrVertLabels = 8;
  label.LabelWithMM = 70;
  label.LabelHeightMM = 37;
  return label;
}
}  // namespace

TEST(LabelData, WritesTheExampleSheetByteForByte) {
  QTemporaryDir dir;
  const QString name = dir.filePath("a4.zkl");
  ExampleDefinition().SaveToFile(name);
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(bytes.size(), 59);
  EXPECT_EQ(bytes, ExampleSheet());

  TLabelData read;
  read.LoadFromFile(name);
  EXPECT_EQ(read.Name, "A4 3x8");
  EXPECT_EQ(read.NrHorzLabels, 3);
  EXPECT_EQ(read.NrVertLabels, 8);
  EXPECT_EQ(read.LabelWithMM, 70);
  EXPECT_EQ(read.LabelHeightMM, 37);
  EXPECT_EQ(read.FileName, "");  // loading does not set the file name
}

TEST(LabelData, TruncatedFiles) {
  const QByteArray full = ExampleSheet();
  struct Case {
    int length;
    bool loads;
    int columns, rows;
  } cases[] = {
      {0, false, 0, 0},  {3, false, 0, 0},  {8, false, 0, 0},  // inside the mark
      {12, false, 0, 0}, {18, false, 0, 0},                    // inside the name
      {19, true, 0, 0},                                        // ends after the name
      {21, true, 0, 0},                                        // inside the first number
      {23, true, 3, 0},  {27, true, 3, 8},  {59, true, 3, 8},
  };
  for (const Case& c : cases) {
    QByteArray bytes = full.left(c.length);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TLabelData label;
    if (!c.loads) {
      EXPECT_THROW(label.ReadFromStream(buffer), ELabelFileError) << c.length;
      continue;
    }
    ASSERT_NO_THROW(label.ReadFromStream(buffer)) << c.length;
    EXPECT_EQ(label.Name, "A4 3x8") << c.length;
    EXPECT_EQ(label.NrHorzLabels, c.columns) << c.length;
    EXPECT_EQ(label.NrVertLabels, c.rows) << c.length;
    EXPECT_EQ(label.SpaceBetweenLabelsVertMM, 0) << c.length;
  }
}

TEST(LabelData, ALengthBeyondTheFileIsAnErrorNotAnAllocation) {
  for (int32_t length : {INT32_MAX, 60, 7}) {
    QByteArray bytes = ExampleSheet();
    bytes[9] = static_cast<char>(length & 0xFF);
    bytes[10] = static_cast<char>((length >> 8) & 0xFF);
    bytes[11] = static_cast<char>((length >> 16) & 0xFF);
    bytes[12] = static_cast<char>((length >> 24) & 0xFF);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TLabelData label;
    if (length <= bytes.size() - 13) {
      EXPECT_NO_THROW(label.ReadFromStream(buffer)) << length;  // a longer name eats the numbers
    } else {
      EXPECT_THROW(label.ReadFromStream(buffer), ELabelFileError) << length;
    }
  }
}

TEST(LabelData, AnyMarkIsAccepted) {
  QByteArray bytes = ExampleSheet("XY");
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  TLabelData label;
  label.ReadFromStream(buffer);
  EXPECT_EQ(label.Name, "A4 3x8");
  EXPECT_EQ(label.LabelHeightMM, 37);
}

TEST(LabelData, LongNamesAreCutTo255Bytes) {
  TLabelData label;
  label.Name = QString(300, u'é');
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  label.WriteToStream(buffer);
  EXPECT_EQ(bytes.size(), 53 + 255);
  EXPECT_EQ(static_cast<uint8_t>(bytes[9]), 255);
  EXPECT_EQ(static_cast<uint8_t>(bytes[13]), 0xE9);  // Windows-1252

  buffer.close();
  buffer.open(QIODevice::ReadOnly);
  TLabelData read;
  read.ReadFromStream(buffer);
  EXPECT_EQ(read.Name, QString(255, u'é'));
}

TEST(LabelData, SaveNeedsAFileName) {
  TLabelData label = ExampleDefinition();
  EXPECT_NO_THROW(label.Save());
  QTemporaryDir dir;
  EXPECT_THROW(label.SaveToFile(dir.filePath("missing/folder/x.zkl")), ELabelFileError);
}

TEST(LabelManager, LoadsReadableDefinitionsAndSkipsTheRest) {
  QTemporaryDir dir;
  WriteFile(dir.filePath("a4.zkl"), ExampleSheet());
  QByteArray other = ExampleSheet();
  other.replace("A4 3x8", "Sheet ");
  WriteFile(dir.filePath("SHEET.ZKL"), other);
  WriteFile(dir.filePath("cut.zkl"), ExampleSheet().left(15));
  WriteFile(dir.filePath("notes.txt"), ExampleSheet());

  TLabelManager manager;
  manager.SetDirectory(dir.path() + "/");
  manager.Load();
  ASSERT_EQ(manager.Count(), 2);
  const int index = manager.GetLabelIndexByName("sheet ");
  ASSERT_GE(index, 0);
  EXPECT_EQ(manager.GetLabels(index)->Name, "Sheet ");
  EXPECT_EQ(manager.GetLabels(index)->FileName, dir.path() + "/SHEET.ZKL");
  EXPECT_EQ(manager.GetLabelByName("a4 3X8"), manager.GetLabels(manager.GetLabelIndexByName("A4 3x8")));
  EXPECT_EQ(manager.GetLabelIndexByName("a4"), -1);
  EXPECT_EQ(manager.GetLabelByName("none"), nullptr);
  EXPECT_EQ(manager.GetLabels(-1), nullptr);
  EXPECT_EQ(manager.GetLabels(manager.Count()), nullptr);

  manager.SetDirectory(dir.filePath("missing"));
  manager.Load();
  EXPECT_EQ(manager.Count(), 0);
}

TEST(LabelManager, NewSaveAndDelete) {
  QTemporaryDir dir;
  TLabelManager manager;
  manager.SetDirectory(dir.path() + "/");
  const int unnamed = manager.New();
  const int index = manager.New();
  TLabelData* label = manager.GetLabels(index);
  *label = ExampleDefinition();
  label->FileName = dir.filePath("new.zkl");
  manager.Save();  // the definition without a file is left out
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"new.zkl"});

  QFile::setPermissions(label->FileName, QFileDevice::ReadOwner);
  manager.Delete(index);
  EXPECT_FALSE(QFile::exists(dir.filePath("new.zkl")));
  EXPECT_EQ(manager.Count(), 1);
  manager.Delete(5);
  manager.Delete(unnamed);
  EXPECT_EQ(manager.Count(), 0);
}
