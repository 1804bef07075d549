#include "setup/createcourtsform.h"
#include "setup/frmcreatecourts.h"
#include "tests/setup/propertiesfixture.h"

#include "model/vocabulary/vocabulary.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

class CreateCourtsTest : public PropertiesTest {
 protected:
  TLocation* NewLocation(int32_t courts) {
    TLocation* location = Tournament.Locations().Add();
    location->Name = QStringLiteral("Park");
    for (int32_t i = 1; i <= courts; ++i) {
      TCourt* court = Tournament.Courts().Add();
      court->SetLocation(location);
      court->Name = QString::number(i);
      court->SortOrder = i;
    }
    return location;
  }
  static QStringList Names(const TLocation* location, int32_t from = 0) {
    QStringList names;
    for (int32_t i = from; i < const_cast<TLocation*>(location)->Courts().Count(); ++i)
      names << const_cast<TLocation*>(location)->Courts()[i]->Name;
    return names;
  }
};

TEST_F(CreateCourtsTest, NamesFollowTheCountTheNamingAndThePrefix) {
  struct TCase {
    int32_t Count;
    bool Letters;
    const char* Prefix;
    QString First, Last;
    QString Sample;  // empty: not checked
  };
  for (const TCase& c : {
           TCase{9, false, "", "1", "9", "1, 2, 3, 4, 5, 6, 7, 8, 9"},
           TCase{10, false, "", "01", "10", {}},
           TCase{100, false, "", "01", "100", {}},
           TCase{27, true, "", "A", "[", {}},
           TCase{12, true, "Hall ", "Hall A", "Hall L", {}},
           TCase{4, false, "Court ", "Court 1", "Court 4", "Court 1, Court 2, Court 3, Court 4"},
           TCase{0, false, "", {}, {}, ""},
       }) {
    TCreateCourtsForm form(Tournament);
    form.Count.SetValue(c.Count);
    form.Prefix.Text = QString::fromLatin1(c.Prefix);
    form.Naming.SelectCode(c.Letters ? TCreateCourtsForm::cnLetters : TCreateCourtsForm::cnNumbers);
    form.UpdateSample();
    TLocation* location = NewLocation(0);
    form.Location = location;
    ASSERT_TRUE(form.CreateCourts());
    const QStringList names = Names(location);
    ASSERT_EQ(names.size(), c.Count) << c.Count;
    if (c.Count > 0) {
      EXPECT_EQ(names.first(), c.First) << c.Count;
      EXPECT_EQ(names.last(), c.Last) << c.Count;
    }
    if (!c.Sample.isNull()) {
      EXPECT_EQ(form.Sample.Text, c.Sample);
    }
    EXPECT_GT(location->ID(), 0) << "the location is saved first";
  }
  EXPECT_EQ(TCreateCourtsForm(Tournament).CourtName(9), QStringLiteral("10"))
      << "4 courts at first: no padding";
}

TEST_F(CreateCourtsTest, NewCourtsFollowTheLocationsOwnAndAreSaved) {
  TLocation* location = NewLocation(3);
  TCreateCourtsForm form(Tournament);
  form.Location = location;
  ASSERT_TRUE(form.CreateCourts());
  QStringList orders;
  for (int32_t i = 3; i < location->Courts().Count(); ++i) {
    orders << QString::number(location->Courts()[i]->SortOrder);
    EXPECT_GT(location->Courts()[i]->ID(), 0);
  }
  EXPECT_EQ(orders, (QStringList{"4", "5", "6", "7"}));
  EXPECT_EQ(Names(location), (QStringList{"1", "2", "3", "1", "2", "3", "4"})) << "names are not compared";
}

TEST_F(CreateCourtsTest, ASurfaceIsRequiredWhereSurfacesAreUsed) {
  Use(sportTennis, 41);
  TLocation* location = NewLocation(0);
  TCreateCourtsForm form(Tournament);
  form.Location = location;
  ASSERT_TRUE(form.Surface.Visible);
  EXPECT_EQ(form.Surface.SelectedText(), QStringLiteral("<None>"));
  const TApplyResult refused = form.CreateCourts();
  EXPECT_EQ(refused.Message, QStringLiteral("Please select a surface."));
  EXPECT_EQ(refused.Field, &form.Surface);
  EXPECT_EQ(location->Courts().Count(), 0);
  form.Surface.SelectCode(6);
  ASSERT_TRUE(form.CreateCourts());
  EXPECT_EQ(location->Courts()[3]->CourtSurface, 6);

  TCreateCourtsForm nowhere(Tournament);
  nowhere.Surface.SelectCode(6);
  const TApplyResult silent = nowhere.CreateCourts();
  EXPECT_FALSE(silent.Ok) << "no location";
  EXPECT_TRUE(silent.Message.isEmpty());
}

TEST_F(CreateCourtsTest, TheDialogShowsTheSampleAsTyped) {
  TLocation* location = NewLocation(0);
  TfrmCreateCourts dialog(Tournament, UI);
  dialog.Form().Location = location;
  dialog.show();
  auto* count = dialog.findChild<QSpinBox*>(QStringLiteral("seCount"));
  auto* prefix = dialog.findChild<QLineEdit*>(QStringLiteral("edtPrefix"));
  auto* sample = dialog.findChild<QLabel*>(QStringLiteral("lblSample"));
  ASSERT_TRUE(count && prefix && sample);
  EXPECT_EQ(sample->text(), QStringLiteral("1, 2, 3, 4"));
  count->setValue(3);
  QTest::keyClicks(prefix, QStringLiteral("T"));
  dialog.findChild<QRadioButton*>(QStringLiteral("rbLetters"))->click();
  EXPECT_EQ(sample->text(), QStringLiteral("TA, TB, TC"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Names(location), (QStringList{"TA", "TB", "TC"}));
}

}  // namespace
