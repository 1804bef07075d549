#include "foundation/xlsworksheet.h"
#include "model/events/event.h"
#include "model/formats/league.h"
#include "model/rankings/playerlevel.h"
#include "setup/eventpickerrows.h"
#include "setup/frmpickevent.h"
#include "setup/pickeventform.h"
#include "setup/pickeventjudoform.h"
#include "tests/setup/propertiesfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// A workbook sheet of judo events: a header, then one row per weight class.
struct TWorkbookRow {
  const char* Name;
  const char* Gender;
  int32_t MinAge, MaxAge, MinWeight, MaxWeight, ContestTime;
};
TXLSWorksheet JudoSheet(std::initializer_list<TWorkbookRow> rows) {
  TXLSWorksheet sheet(QStringLiteral("Events"));
  sheet.SetCell(0, 0, TCellValue::OfText(QStringLiteral("Name")));
  int32_t r = 1;
  for (const TWorkbookRow& row : rows) {
    sheet.SetCell(0, r, TCellValue::OfText(QString::fromLatin1(row.Name)));
    sheet.SetCell(1, r, TCellValue::OfText(QString::fromLatin1(row.Gender)));
    const int32_t numbers[] = {row.MinAge, row.MaxAge, row.MinWeight, row.MaxWeight, row.ContestTime};
    for (int32_t c = 0; c < 5; ++c)
      if (numbers[c] != 0)
        sheet.SetCell(4 + c, r, TCellValue::OfNumber(numbers[c]));
    ++r;
  }
  return sheet;
}

class PickEventTest : public PropertiesTest {
 protected:
  QStringList Captions(const TTournament& tournament, const TXLSWorksheet* sheet = nullptr) {
    QStringList captions;
    for (const TPickedEventRow& row : TPickEventForm(tournament, sheet).Rows)
      captions << row.Caption;
    return captions;
  }
};

TEST(EventNaming, TheRuleBySportAndOrganization) {
  struct TCase {
    const char* Name;
    TEventRowTraits Row;
    int32_t Sport, Organization;
    const char* Expected;
  };
  auto traits = [](int32_t gender, int32_t type, int32_t minAge = 0, int32_t maxAge = 0, int32_t maxWeight = 0,
                 const char* level = "") {
    TEventRowTraits row;
    row.Gender = gender;
    row.EventType = type;
    row.MinAge = minAge;
    row.MaxAge = maxAge;
    row.MaxWeight = maxWeight;
    row.Level = QString::fromLatin1(level);
    return row;
  };
  const TEventRowTraits boys12 = traits(4, 1, 0, 12);
  const TEventRowTraits men45 = traits(1, 2, 45);
  const TEventRowTraits levelA = traits(2, 1, 0, 0, 0, "A");
  const TEventRowTraits judoBoys = traits(4, 1, 0, 14, 46);
  const TEventRowTraits judoGirls = traits(5, 1, 15, 17);
  const TEventRowTraits open54 = traits(1, 1);
  const TEventRowTraits any12 = traits(6, 2, 0, 12);
  for (const TCase& c : {
           TCase{"boys 12, tennis", boys12, sportTennis, 0, "BS 12"},
           TCase{"boys 12, badminton", boys12, sportBadminton, 0, "BS U13"},
           TCase{"boys 12, judo", boys12, sportJudo, 0, "Boys 13"},
           TCase{"boys 12, organization 17", boys12, sportTennis, 17, "12U Boys Singles"},
           TCase{"any gender 12, organization 17", any12, sportTennis, 17, "12U  Doubles"},
           TCase{"men's doubles 45", men45, sportTennis, 0, "MD 45"},
           TCase{"men's doubles 45, organization 54", men45, sportTennis, 54, "HD V45"},
           TCase{"men's doubles 45, organization 17", men45, sportTennis, 17, "Men's 45 Doubles"},
           TCase{"women's singles of level A", levelA, sportTennis, 0, "WS A"},
           TCase{"judo boys up to 14 and 46 kg", judoBoys, sportJudo, 0, "Boys 15 -46 kg"},
           TCase{"judo girls 15 to 17", judoGirls, sportJudo, 0, "Girls 18"},
           TCase{"open men's singles, organization 54", open54, sportTennis, 54, "HS Elit"},
       })
    EXPECT_EQ(EventRowName(c.Row, c.Sport, c.Organization), QLatin1String(c.Expected)) << c.Name;
  EXPECT_EQ(EventRowCategory(boys12, sportBadminton, 0), QStringLiteral(" U13"));
  EXPECT_EQ(EventRowCategory(boys12, sportTennis, 17), QStringLiteral("12U"));
  EXPECT_EQ(EventRowCategory(open54, sportTennis, 0), QString());
}

TEST_F(PickEventTest, TheWorkbookRowsReachThroughTheLastUsedRow) {
  Use(sportJudo, 91);
  const TXLSWorksheet sheet = JudoSheet({{"-15 Boys", "M", 12, 14, 0, 34, 3},
                                         {"", "F", 12, 14, 0, 36, 3},
                                         {"Last", "X", 0, 0, 73, 0, 4}});
  EXPECT_EQ(Captions(Tournament, &sheet), (QStringList{"-15 Boys", "Women 15 -36 kg", "Last"}));
  const TPickEventForm form(Tournament, &sheet);
  EXPECT_EQ(form.Rows[2].SubItems,
            (QStringList{"Mixed", "Singles", "", "", "", "73", "", "4", "", ""}));
  EXPECT_TRUE(Captions(Tournament, nullptr).isEmpty()) << "no workbook, no rows";
}

TEST_F(PickEventTest, RowsByEditionLevelsAndLadders) {
  TPlayerLevel* one = Tournament.PlayerLevels().Add();
  one->Name = QStringLiteral("1");
  TPlayerLevel* two = Tournament.PlayerLevels().Add();
  two->Name = QStringLiteral("2");
  const QStringList rows = Captions(Tournament);
  EXPECT_EQ(rows.mid(0, 15), (QStringList{"MS", "WS", "MD", "WD", "XD", "MS 1", "WS 1", "MD 1", "WD 1", "XD 1",
                                          "MS 2", "WS 2", "MD 2", "WD 2", "XD 2"}));
  EXPECT_EQ(rows.filter(QRegularExpression(QStringLiteral("^BS \\d+$"))),
            (QStringList{"BS 8", "BS 10", "BS 12", "BS 14", "BS 16", "BS 18"}));
  EXPECT_EQ(rows.last(), QStringLiteral("XD 85"));

  Use(sportTennis, 27);
  EXPECT_EQ(Captions(Tournament).filter(QRegularExpression(QStringLiteral("^GD \\d+$"))).size(), 10)
      << "every age from 10 to 19";
  struct TCase {
    int Edition;
    int32_t Rows;
    const char* First;
    bool Fee;
  };
  Use(sportTennis, 0);
  for (const TCase& c : {TCase{edZIVOVA, 26, "MS", true}, TCase{edRURODE, 46, "QOR MD", true},
                         TCase{edRUREDI, 55, "MS 35", false}}) {
    FContext->Edition = c.Edition;
    const TPickEventForm form(Tournament, nullptr);
    ASSERT_EQ(int32_t(form.Rows.size()), c.Rows) << c.Edition;
    EXPECT_EQ(form.Rows[0].Caption, QLatin1String(c.First)) << c.Edition;
    EXPECT_EQ(form.Fee.Visible, c.Fee) << c.Edition;
    EXPECT_EQ(form.LevelColumn, c.Fee) << c.Edition;
  }
}

TEST_F(PickEventTest, TheFeeIsReadInTheUsersNumberFormat) {
  TScopedLocale german(GermanGermany());
  TfrmPickEvent dialog(Tournament, nullptr, UI);
  dialog.show();
  auto* fee = dialog.findChild<QLineEdit*>(QStringLiteral("edtFee"));
  EXPECT_EQ(fee->text(), QStringLiteral("0,00"));
  for (const char* typed : {"12,5x", "12,50"}) {
    fee->setText(QString::fromLatin1(typed));
    emit fee->textEdited(fee->text());
    dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  }
  EXPECT_EQ(UI.Messages, QStringList{"Error: Invalid amount entered"});
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Form().Result().FeeText, QStringLiteral("12,50"));
}

TEST_F(PickEventTest, TheJudoPickerMakesDivisionsAndWeightClasses) {
  Use(sportJudo, 91);
  const TXLSWorksheet sheet = JudoSheet({{"-15 Boys", "M", 12, 14, 0, 34, 3},
                                         {"-15 boys", "M", 12, 14, 30, 38, 3},
                                         {"-15 Boys", "M", 12, 14, 73, 0, 3},
                                         {"Other name", "", 12, 14, 0, 42, 3},
                                         {"-15 Girls", "W", 12, 14, 0, 36, 3}});
  TPickEventJudoForm form(Tournament, &sheet);
  ASSERT_EQ(form.Rows.size(), 3u) << "names compared without case";
  EXPECT_EQ(form.Rows[0].Name, QStringLiteral("-15 Boys"));
  form.Rows[0].Checked = true;
  form.Fee.Text = QStringLiteral("7.50");
  ASSERT_TRUE(form.Apply());
  ASSERT_EQ(Tournament.Leagues().Count(), 1);
  TLeague* boys = Tournament.Leagues()[0];
  EXPECT_EQ(boys->Name, QStringLiteral("-15 Boys"));
  EXPECT_EQ(boys->Fee, Currency::FromRaw(75000));
  QStringList names;
  for (const TEvent* event : boys->Events())
    names << event->Name;
  EXPECT_EQ(names, (QStringList{"-34 kg", "30-38 kg", "+73 kg", "-42 kg"}));
  EXPECT_EQ(boys->Events()[0]->Stages().Count(), 3);
  EXPECT_EQ(boys->Events()[0]->ContestTime, 3);

  // A second pick adds the classes again, to the existing division with its own fee.
  TPickEventJudoForm again(Tournament, &sheet);
  again.Rows[0].Checked = true;
  again.Fee.Text = QStringLiteral("9");
  ASSERT_TRUE(again.Apply());
  EXPECT_EQ(Tournament.Leagues().Count(), 1);
  EXPECT_EQ(boys->Events().Count(), 8);
  EXPECT_EQ(boys->Events().Last()->Fee, Currency::FromRaw(75000));
  TPickEventJudoForm wrongFee(Tournament, &sheet);
  wrongFee.Fee.Text = QStringLiteral("x");
  EXPECT_EQ(wrongFee.Apply().Message, QStringLiteral("Invalid amount entered"));
}

}  // namespace
