#include "foundation/xlsworksheet.h"
#include "model/events/event.h"
#include "model/rankings/playerlevel.h"
#include "setup/eventcategories.h"
#include "setup/frmpickevent2.h"
#include "setup/pickevent2form.h"
#include "tests/setup/propertiesfixture.h"

#include <QPushButton>
#include <QTest>

namespace {

class PickEvent2Test : public PropertiesTest {
 protected:
  static QStringList Categories(const TPickEvent2Form& form) {
    QStringList names;
    for (int32_t r = 0; r < form.GridRows(); ++r)
      names << form.EventCategoryList[r]->Name;
    return names;
  }
  QStringList EventNames() {
    QStringList names;
    for (const TEvent* event : Tournament.Events())
      names << event->Name;
    return names;
  }
};

TEST(EventCategories, TheLastItemOfAMatchTypeWinsAndAllGoesBothWays) {
  TEventCategoryList list(sportTennis, 0);
  list.AddEvent({}, {}, 1, 1, 0, 0, 0, 0, 0, 0, 0);
  TEventItem* boys = list.AddEvent({}, {}, 4, 1, 0, 0, 0, 0, 0, 0, 0);
  TEventItem* any = list.AddEvent({}, {}, 6, 1, 0, 0, 0, 0, 0, 0, 0);
  TEventItem* mixed = list.AddEvent({}, {}, 3, 2, 0, 0, 0, 0, 0, 0, 0);
  list.AddEvent(QStringLiteral("open"), {}, 2, 1, 0, 0, 0, 0, 0, 0, 0);
  ASSERT_EQ(list.Count(), 2) << "names compared with case";
  TEventCategory* open = list[0];
  EXPECT_EQ(open->Name, QStringLiteral("OPEN"));
  EXPECT_EQ(open->EventByMatychType(1), boys);
  EXPECT_EQ(boys->ShortName(), QStringLiteral("BS"));
  EXPECT_FALSE(open->HasMatchType(2));
  EXPECT_EQ(any->MatchType(), 0);
  EXPECT_EQ(any->ShortName(), QString());

  open->ToggleAll();
  EXPECT_TRUE(open->Selected);
  EXPECT_TRUE(any->Selected) << "also the items without a column";
  open->ToggleCell(5);
  EXPECT_FALSE(mixed->Selected);
  EXPECT_FALSE(open->Selected);
  open->ToggleCell(5);
  EXPECT_TRUE(open->Selected) << "every item selected again";
  open->ToggleAll();
  EXPECT_FALSE(boys->Selected);
}

TEST_F(PickEvent2Test, TheGridListsOpenThenLevelsThenAgesAndOkMakesTheSelectedCells) {
  TPlayerLevel* level = Tournament.PlayerLevels().Add();
  level->Name = QStringLiteral("1");
  level->SetLevelType(1);
  TPickEvent2Form form(Tournament, nullptr);
  const QStringList categories = Categories(form);
  EXPECT_EQ(categories.mid(0, 3), (QStringList{"OPEN", " 1", " 8"}));
  EXPECT_EQ(categories.last(), QStringLiteral(" 85"));
  form.ClickCell(1, 1);  // MS 1
  form.ClickCell(2, 6);  // all of the eight-year-olds
  form.ClickCell(0, 0);  // the name column does nothing
  form.Fee.Text = QStringLiteral("5");
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(EventNames(), (QStringList{"MS 1", "BS 8", "GS 8", "BD 8", "GD 8", "XD 8"}));
  const TEvent* first = Tournament.Events()[0];
  EXPECT_EQ(first->MaxLevel, level);
  EXPECT_EQ(first->Fee, Currency::FromInt(5));
  EXPECT_EQ(first->Stages().Count(), 3) << "the standard stages";
}

TEST_F(PickEvent2Test, JuniorsOfOrganization17AndWorkbookRows) {
  Use(sportTennis, 17);
  TPickEvent2Form juniors(Tournament, nullptr);
  bool found = false;
  for (int32_t r = 0; r < juniors.GridRows(); ++r)
    if (juniors.EventCategoryList[r]->Name == QLatin1String("12U")) {
      found = true;
      EXPECT_EQ(juniors.EventCategoryList[r]->EventByMatychType(1)->Name, QStringLiteral("12U Boys Singles"));
    }
  EXPECT_TRUE(found);
  EXPECT_TRUE(Categories(juniors).contains(QStringLiteral("JR Ratings Matches")));

  Use(sportTennis, 91);
  TXLSWorksheet sheet(QStringLiteral("Events"));
  sheet.SetCell(0, 0, TCellValue::OfText(QStringLiteral("Name")));
  sheet.SetCell(0, 1, TCellValue::OfText(QStringLiteral("Open")));
  TPickEvent2Form workbook(Tournament, &sheet);
  EXPECT_EQ(workbook.Rows.size(), 1u);
  EXPECT_EQ(workbook.GridRows(), 0);
  ASSERT_TRUE(workbook.Apply());
  EXPECT_TRUE(EventNames().isEmpty());
}

TEST_F(PickEvent2Test, DialogTogglesACellWithTheMouse) {
  TfrmPickEvent2 dialog(Tournament, nullptr, UI);
  dialog.show();
  const int y = TCategoryGrid::RowHeight / 2;
  const int x = TCategoryGrid::NameWidth + TCategoryGrid::CellWidth / 2;
  EXPECT_EQ(dialog.ListView1->CellAt({x, y}), std::make_pair(0, 1));
  QTest::mouseClick(dialog.ListView1, Qt::LeftButton, {}, QPoint(x, y));
  EXPECT_TRUE(dialog.Form().EventCategoryList[0]->EventByMatychType(1)->Selected);
  if (!qEnvironmentVariableIsEmpty("JX_GRAB"))
    dialog.grab().save(qEnvironmentVariable("JX_GRAB") + QStringLiteral("pick2.png"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(EventNames(), QStringList{"MS"});
}

}  // namespace
