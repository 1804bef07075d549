#include "controls/korvellistview.h"
#include "controls/celltypes.h"
#include "controls/lvsearchedit.h"
#include "widgetartifacts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QTest>

namespace {

// A list of three columns and the given captions, the second column holding the row number.
void Fill(TKorvelListview& list, const QStringList& captions) {
  list.SetColumns({{"Name", 120}, {"Nr", 40}, {"Club", 80}});
  for (int i = 0; i < captions.size(); ++i)
    list.AddItem(TListItem{captions[i], {QString::number(i), QStringLiteral("club")}});
}

QStringList Captions(TKorvelListview& list) {
  QStringList result;
  for (int32_t i = 0; i < list.ItemCount(); ++i)
    result << list.Item(i).Caption;
  return result;
}

TEST(KorvelListview, ColumnClicksToggleTheSort) {
  TKorvelListview list;
  Fill(list, {"Cleo", "Abel", "Bart"});
  EXPECT_EQ(list.SortColumn, 0);
  EXPECT_TRUE(list.SortAscending);
  // No arrow until the list is sorted: widths set by the form do not show it either.
  list.Header()->resizeSection(1, 60);
  EXPECT_FALSE(list.Header()->isSortIndicatorShown());
  std::vector<int32_t> clicked;
  list.OnColumnClick = [&](TKorvelListview*, int32_t column) { clicked.push_back(column); };
  const struct {
    int32_t column;
    int32_t sortColumn;
    bool ascending;
  } steps[] = {{0, 0, false}, {2, 2, true}, {2, 2, false}, {0, 0, true}};
  for (const auto& s : steps) {
    list.ColumnClick(s.column);
    EXPECT_EQ(list.SortColumn, s.sortColumn);
    EXPECT_EQ(list.SortAscending, s.ascending);
  }
  EXPECT_EQ(clicked, (std::vector<int32_t>{0, 2, 2, 0}));
  EXPECT_TRUE(list.Header()->isSortIndicatorShown());
  // Without a compare handler a normal list is ordered by caption.
  EXPECT_EQ(Captions(list), (QStringList{"Abel", "Bart", "Cleo"}));
}

TEST(KorvelListview, NormalListsSortByTheFormsCompare) {
  TKorvelListview list;
  Fill(list, {"Cleo", "Abel", "Bart"});
  list.SetSelected(1);  // Abel
  list.OnCompare = [](TKorvelListview* sender, const TListItem& a, const TListItem& b) {
    const int order = QString::compare(a.Caption, b.Caption);
    return sender->SortAscending ? order : -order;
  };
  list.ColumnClick(1);
  EXPECT_EQ(Captions(list), (QStringList{"Abel", "Bart", "Cleo"}));
  list.ColumnClick(1);
  EXPECT_EQ(Captions(list), (QStringList{"Cleo", "Bart", "Abel"}));
  EXPECT_EQ(list.Selected(), 2) << "the selection moves with its item";
}

TEST(KorvelListview, VirtualListsAskTheFormToSort) {
  TKorvelListview list;
  list.SetColumns({{"Name", 100}});
  list.SetOwnerData(true);
  QStringList data{"b", "a"};
  list.OnData = [&](TKorvelListview*, int32_t index, TListItem& item) { item.Caption = data[index]; };
  list.SetItemCount(2);
  int sorts = 0;
  list.OnSort = [&](TKorvelListview* sender) {
    ++sorts;
    std::sort(data.begin(), data.end());
    if (!sender->SortAscending)
      std::reverse(data.begin(), data.end());
  };
  list.ColumnClick(0);
  EXPECT_EQ(sorts, 1);
  EXPECT_EQ(Captions(list), (QStringList{"b", "a"}));
  EXPECT_EQ(list.ItemCount(), 2);
}

TEST(KorvelListview, SortColumnBackground) {
  const QColor light(0xF7, 0xF7, 0xF7);
  TKorvelListview list;
  Fill(list, {"A"});
  const struct {
    int32_t sortColumn;
    QColor caption, nr, club;
  } cases[] = {{0, light, Qt::white, Qt::white}, {2, Qt::white, Qt::white, light}};
  for (const auto& c : cases) {
    list.SortColumn = c.sortColumn;
    EXPECT_EQ(list.CellDrawState(0, 0).Brush, c.caption) << c.sortColumn;
    EXPECT_EQ(list.CellDrawState(0, 1).Brush, c.nr) << c.sortColumn;
    EXPECT_EQ(list.CellDrawState(0, 2).Brush, c.club) << c.sortColumn;
  }
  // A sub-item's handler runs after the sort brush and may change it; the item's runs
  // before and its brush is replaced.
  list.OnCustomDrawItem = [](TKorvelListview*, int32_t, int32_t, TListDrawState& state) {
    state.Brush = Qt::red;
  };
  list.OnCustomDrawSubItem = [](TKorvelListview*, int32_t, int32_t column, TListDrawState& state) {
    if (column == 1)
      state.Brush = Qt::yellow;
  };
  list.SortColumn = 0;
  EXPECT_EQ(list.CellDrawState(0, 0).Brush, light);
  EXPECT_EQ(list.CellDrawState(0, 1).Brush, QColor(Qt::yellow));
  EXPECT_EQ(list.CellDrawState(0, 2).Brush, QColor(Qt::white));
  EXPECT_EQ(list.model()->data(list.model()->index(0, 1), Qt::BackgroundRole).value<QColor>(),
            QColor(Qt::yellow));
}

TEST(KorvelListview, SortArrowBitmaps) {
  // "Wy" 16 high: 10 x 10; 15 high (odd): 10 x 10 too; 6 high: none.
  EXPECT_EQ(TKorvelListview::SortBitmap(16, true).size(), QSize(10, 10));
  EXPECT_EQ(TKorvelListview::SortBitmap(15, false).size(), QSize(10, 10));
  EXPECT_TRUE(TKorvelListview::SortBitmap(6, true).isNull());
  auto picture = [](const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
      QString row;
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        row += c == clBtnShadow ? u'S' : c == clBtnHighlight ? u'H' : u'.';
      }
      rows << row;
    }
    return rows;
  };
  // Side 6, middle 3.
  // Side 6, middle 3; lines leave out their end points, so the up arrow has no apex.
  EXPECT_EQ(picture(TKorvelListview::SortBitmap(12, false)),
            (QStringList{"SSSSSH", ".S...H", ".S..H.", "..S.H.", "..SH..", "......"}));
  EXPECT_EQ(picture(TKorvelListview::SortBitmap(12, true)),
            (QStringList{"......", "..SH..", ".S..H.", ".S..H.", "S....H", "HHHHHH"}));
}

TEST(KorvelListview, CheckBoxesReportTheNewStateThenTheChange) {
  TKorvelListview list;
  list.Checkboxes = true;
  Fill(list, {"A", "B"});
  QStringList events;
  list.OnCheckItem = [&](TKorvelListview*, int32_t item, bool checked) {
    events << QStringLiteral("check %1 %2").arg(item).arg(checked);
  };
  list.OnChange = [&](TKorvelListview*, int32_t item) { events << QStringLiteral("change %1").arg(item); };
  list.model()->setData(list.model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
  list.model()->setData(list.model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
  EXPECT_EQ(events, (QStringList{"check 1 1", "change 1", "check 1 0", "change 1"}));
  EXPECT_FALSE(list.Item(1).Checked);
}

TEST(KorvelListview, UpdatesNest) {
  TKorvelListview list;
  Fill(list, {});
  list.SetHeaderOwnerDraw(true);
  list.SetHeaderHeight(30);
  list.BeginUpdate();
  list.BeginUpdate();
  list.AddItem(TListItem{"A", {}});
  list.AddItem(TListItem{"B", {}});
  list.EndUpdate();
  EXPECT_EQ(list.UpdateCount(), 1);
  EXPECT_TRUE(list.Header()->Themed()) << "the header is re-organised only at the outermost end";
  list.EndUpdate();
  EXPECT_EQ(list.UpdateCount(), 0);
  EXPECT_FALSE(list.Header()->Themed());
  EXPECT_EQ(list.model()->rowCount({}), 2);
  list.EndUpdate();
  EXPECT_EQ(list.UpdateCount(), 0);
}

TEST(KorvelListview, HeaderHeightAndTheme) {
  const struct {
    bool ownerDraw;
    int32_t height;
    int32_t fontHeight;
    bool themed;
  } cases[] = {{true, 30, 30, false}, {true, 13, 13, true}, {false, 30, 13, true}};
  for (const auto& c : cases) {
    TKorvelListview list;
    list.SetHeaderOwnerDraw(c.ownerDraw);
    list.SetHeaderHeight(c.height);
    list.ReorganizeHeader();
    EXPECT_EQ(list.Header()->Themed(), c.themed) << c.height;
    const int cell = QFontMetrics(list.HeaderHeightFont()).height();
    EXPECT_LE(cell, c.fontHeight) << c.height;
    EXPECT_GE(cell, c.fontHeight - 3) << c.height;
  }
}

// Paints a header section into an image and counts the rows that hold dark text.
int TextLines(TKorvelListview& list, int column) {
  QImage image(200, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  list.DefaultDrawHeaderItem(painter, QRect(0, 0, 200, 60), column, QStyle::State_None);
  painter.end();
  int lines = 0;
  bool inLine = false;
  for (int y = 0; y < image.height(); ++y) {
    bool dark = false;
    for (int x = 0; x < 150 && !dark; ++x)
      dark = qGray(image.pixel(x, y)) < 100;
    if (dark && !inLine)
      ++lines;
    inLine = dark;
  }
  return lines;
}

// The caption the style is handed for a section of a themed header.
struct TCaptionProbe : TKorvelListviewHeader {
  static QString Caption(TKorvelListviewHeader& header, int section) {
    QStyleOptionHeader option;
    option.initFrom(&header);
    (header.*&TCaptionProbe::initStyleOptionForIndex)(&option, section);
    return option.text;
  }
};

TEST(KorvelListview, ThemedCaptionsWiderThanTheirColumnEndInAnEllipsis) {
  TKorvelListview list;
  list.SetColumns({{"Ranking", 30, Qt::AlignRight}, {"Name", 200}});
  ASSERT_TRUE(list.Header()->Themed());
  const QString narrow = TCaptionProbe::Caption(*list.Header(), 0);
  EXPECT_NE(narrow, QStringLiteral("Ranking"));
  EXPECT_TRUE(narrow.endsWith(QChar(0x2026))) << narrow.toStdString();
  EXPECT_EQ(TCaptionProbe::Caption(*list.Header(), 1), QStringLiteral("Name"));
}

TEST(KorvelListview, MultiLineHeaderCaptions) {
  TKorvelListview list;
  list.SetColumns({{"One\rTwo\rThree", 200}});
  list.SortColumn = 5;
  list.SetHeaderOwnerDraw(true);
  list.HeaderMultiLine = true;
  EXPECT_EQ(TextLines(list, 0), 3);
  list.HeaderMultiLine = false;
  EXPECT_EQ(TextLines(list, 0), 1);
}

TEST(KorvelListview, OffscreenHeaderAndRows) {
  TKorvelListview list;
  Fill(list, {"Abel", "Bart", "Cleo"});
  list.Checkboxes = true;
  list.SetHeaderOwnerDraw(true);
  list.HeaderMultiLine = true;
  list.SetHeaderHeight(30);
  list.Columns()[1].Caption = QStringLiteral("Entry\rnr");
  list.ReorganizeHeader();
  list.resize(300, 150);
  list.show();
  QApplication::processEvents();
  QTest::mouseClick(list.Header()->viewport(), Qt::LeftButton, {}, QPoint(140, 5));
  EXPECT_EQ(list.SortColumn, 1);
  const QImage shot = KeepGrab(list, QStringLiteral("korvellistview"));
  EXPECT_FALSE(shot.isNull());
}

TEST(LVSearchEdit, FindsAndCentresTheFirstMatch) {
  TKorvelListview list;
  QStringList names;
  for (int i = 0; i < 60; ++i)
    names << QStringLiteral("Name %1").arg(i, 2, 10, QChar(u'0'));
  names[40] = QStringLiteral("Eva");
  names[41] = QStringLiteral("Emma");
  Fill(list, names);
  list.resize(300, 200);
  list.show();
  QApplication::processEvents();
  TLVSearchEdit edit;
  edit.SetListview(&list);
  const struct {
    QString text;
    int32_t selected;
  } cases[] = {
      {QString::fromUtf8("\xC3\xA9"), 40},  // é: accent and case ignored
      {QStringLiteral("em"), 41},
      {QStringLiteral("x"), -1},
      {QString(), -1},
  };
  for (const auto& c : cases) {
    edit.setText(c.text);
    EXPECT_EQ(list.Selected(), c.selected) << c.text.toStdString();
  }
  // The found row stands in the middle of the visible rows.
  edit.setText(QStringLiteral("ev"));
  const QModelIndex top = list.indexAt(QPoint(1, 1));
  const int rows = list.viewport()->height() / list.visualRect(top).height();
  EXPECT_EQ(top.row() + rows / 2, 40);

  int32_t asked = -2;
  edit.OnSearchItem = [&](TLVSearchEdit*, int32_t& item) {
    asked = item;
    item = 3;
  };
  edit.setText(QStringLiteral("Emm"));
  EXPECT_EQ(asked, 41);
  EXPECT_EQ(list.Selected(), 3);
}

TEST(LVSearchEdit, UpAndDownMoveTheListsSelection) {
  TKorvelListview list;
  Fill(list, {"A", "B", "C"});
  TLVSearchEdit edit;
  edit.SetListview(&list);
  QTest::keyClick(&edit, Qt::Key_Down);
  EXPECT_EQ(list.Selected(), -1) << "no selection: nothing moves";
  list.SetSelected(1);
  QTest::keyClick(&edit, Qt::Key_Down);
  EXPECT_EQ(list.Selected(), 2);
  QTest::keyClick(&edit, Qt::Key_Down);
  EXPECT_EQ(list.Selected(), 2) << "the last row stays";
  QTest::keyClick(&edit, Qt::Key_Up);
  QTest::keyClick(&edit, Qt::Key_Up);
  QTest::keyClick(&edit, Qt::Key_Up);
  EXPECT_EQ(list.Selected(), 0);
  EXPECT_TRUE(edit.text().isEmpty()) << "Up and Down stay out of the text";
}

}  // namespace
