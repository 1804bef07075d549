#include "controls/imagelist.h"
#include "controls/imagelistpicture.h"
#include "controls/integerlist.h"
#include "controls/korvelcomboboxex.h"
#include "foundation/exceptions.h"
#include "tests/support/fakes.h"
#include "widgetartifacts.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

constexpr TDateTime kSecond = 1.0 / 86400;

// Austria, Belgium, Benin with a clock the test moves.
class KorvelComboBoxEx : public ::testing::Test {
 protected:
  KorvelComboBoxEx() : Clock(EncodeDate(2025, 5, 1)) {
    Combo.SetClock(&Clock);
    Combo.SetSorted(true);
    for (const char* name : {"Benin", "Austria", "Belgium"})
      Combo.AddItem(QString::fromLatin1(name));
    Combo.setCurrentIndex(-1);
    Combo.OnChange = [this](TKorvelComboBoxEx*) { ++Changes; };
  }
  void Type(QChar key, TDateTime after = 0) {
    Clock.Advance(after);
    Combo.KeyPress(key);
  }
  QString Current() const { return Combo.currentText(); }

  TFakeClock Clock;
  TKorvelComboBoxEx Combo;
  int Changes = 0;
};

TEST_F(KorvelComboBoxEx, SortedItems) {
  EXPECT_EQ(Combo.itemText(0), QStringLiteral("Austria"));
  EXPECT_EQ(Combo.itemText(1), QStringLiteral("Belgium"));
  EXPECT_EQ(Combo.itemText(2), QStringLiteral("Benin"));
}

TEST_F(KorvelComboBoxEx, TypingWithinASecondExtendsTheSearch) {
  Type(u'b');
  EXPECT_EQ(Current(), QStringLiteral("Belgium"));
  Type(u'e', 0.5 * kSecond);
  EXPECT_EQ(Current(), QStringLiteral("Belgium"));
  EXPECT_EQ(Combo.SearchString(), QStringLiteral("be"));
  // Two seconds later "n" alone matches nothing: the selection stays.
  Type(u'n', 2 * kSecond);
  EXPECT_EQ(Combo.SearchString(), QStringLiteral("n"));
  EXPECT_EQ(Current(), QStringLiteral("Belgium"));
  EXPECT_EQ(Changes, 2);
}

TEST_F(KorvelComboBoxEx, UnmatchedKeysStayInTheSearchUntilASecondPasses) {
  Type(u'b');
  Type(u'x', 0.2 * kSecond);
  EXPECT_EQ(Current(), QStringLiteral("Belgium"));
  EXPECT_EQ(Combo.SearchString(), QStringLiteral("bx"));
  Type(u'e', 0.2 * kSecond);  // "bxe" still matches nothing
  EXPECT_EQ(Combo.SearchString(), QStringLiteral("bxe"));
  Type(QChar(8), 0.2 * kSecond);
  Type(QChar(8), 0.2 * kSecond);
  Type(u'e', 0.2 * kSecond);
  EXPECT_EQ(Combo.SearchString(), QStringLiteral("be"));
  // Exactly one second later the search goes on; more than a second starts it again.
  Type(u'n', 1000 * kSecond / 1000);
  EXPECT_EQ(Current(), QStringLiteral("Benin"));
  Type(u'a', 1.5 * kSecond);
  EXPECT_EQ(Current(), QStringLiteral("Austria"));
}

TEST_F(KorvelComboBoxEx, BackspaceOnAnEmptySearchSelectsTheFirstItem) {
  Type(QChar(8));
  EXPECT_TRUE(Combo.SearchString().isEmpty());
  EXPECT_EQ(Current(), QStringLiteral("Austria"));
}

TEST_F(KorvelComboBoxEx, CaseBlindForAsciiLetters) {
  Type(u'B');
  Type(u'E', 0.1 * kSecond);
  Type(u'N', 0.1 * kSecond);
  EXPECT_EQ(Current(), QStringLiteral("Benin"));
}

TEST_F(KorvelComboBoxEx, KeysReachTheSearch) {
  QTest::keyClicks(&Combo, QStringLiteral("au"));
  EXPECT_EQ(Current(), QStringLiteral("Austria"));
}

TEST(KorvelComboBoxExUpdate, EndUpdateSortsOnlyWhenSorted) {
  for (bool sorted : {true, false}) {
    TKorvelComboBoxEx combo;
    combo.SetSorted(sorted);
    combo.BeginUpdate();
    combo.AddItem(QStringLiteral("Zeta"));
    combo.AddItem(QStringLiteral("Alpha"));
    EXPECT_EQ(combo.itemText(0), QStringLiteral("Zeta")) << "no sorting while updating";
    combo.EndUpdate();
    EXPECT_EQ(combo.itemText(0), sorted ? QStringLiteral("Alpha") : QStringLiteral("Zeta")) << sorted;
  }
  TKorvelComboBoxEx empty;
  empty.KeyPress(u'a');
  EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(ImageListPicture, TakesTheImageListsSize) {
  TImageList images(48, 48);
  QImage blue(48, 48, QImage::Format_ARGB32);
  blue.fill(Qt::blue);
  images.Add(blue);
  TImageListPicture picture;
  EXPECT_EQ(picture.size(), QSize(32, 32));
  picture.SetImageList(&images);
  QImage shot = KeepGrab(picture, QStringLiteral("imagelistpicture"));
  EXPECT_EQ(picture.size(), QSize(48, 48));
  shot = picture.grab().toImage();
  EXPECT_EQ(shot.pixelColor(40, 40), QColor(Qt::blue));
  TImageListPicture bare;
  bare.grab();
  EXPECT_EQ(bare.size(), QSize(32, 32)) << "without a list nothing changes";
}

TEST(IntegerList, ListOperations) {
  TIntegerList list;
  list.Add(5);
  list.Add(7);
  list.Insert(0, 3);
  list.Insert(3, 9);
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list[0], 3);
  EXPECT_EQ(list[3], 9);
  EXPECT_EQ(list.IndexOf(7), 2);
  EXPECT_EQ(list.IndexOf(8), -1);
  list.Add(7);
  EXPECT_EQ(list.Remove(7), 2);
  EXPECT_EQ(list.IndexOf(7), 3) << "only the first occurrence goes";
  list.SetInteger(0, -1);
  EXPECT_EQ(list.Integers(0), -1);
  EXPECT_THROW(list.Integers(4), ERangeError);
  EXPECT_THROW(list.SetInteger(-1, 0), ERangeError);
  EXPECT_THROW(list.Insert(6, 0), ERangeError);
}

}  // namespace
