#include "setup/frmofficialproperties.h"
#include "setup/officialpropertiesform.h"
#include "setup/officialpropertiesqorform.h"
#include "tests/setup/propertiesfixture.h"

#include "foundation/clock.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/vocabulary/vocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class OfficialPropertiesTest : public PropertiesTest {
 protected:
  // The Asian name order sticks once an organization switched it on: each test starts without.
  void SetUp() override {
    PropertiesTest::SetUp();
    FAsianNames = OrganizationProfile().UseAsianNames;
    OrganizationProfile().UseAsianNames = false;
  }
  void TearDown() override {
    OrganizationProfile().UseAsianNames = FAsianNames;
    PropertiesTest::TearDown();
  }
  TOfficial* Official(const char* name, const char* officialID = "", int32_t function = 0) {
    TOfficial* official = Tournament.Officials().Add();
    official->Name = QString::fromLatin1(name);
    official->OfficialID = QString::fromLatin1(officialID);
    official->QORfunction = function;
    return official;
  }
  static QStringList Texts(const TChoiceField& choice) {
    QStringList texts;
    for (const TChoiceItem& item : choice.Items)
      texts << item.Text;
    return texts;
  }

 private:
  bool FAsianNames = false;
};

TEST_F(OfficialPropertiesTest, TheSportAndOrganizationDecideWhatIsOffered) {
  struct TCase {
    const char* Name;
    int32_t Sport, Organization;
    bool Asian;
    QStringList Functions;  // empty: hidden
    QStringList Chair, Referee;
  };
  const QStringList none;
  for (const TCase& c : {
           TCase{
               "tennis", sportTennis, 0, false, {"Chair Umpire", "Referee", "Assistant Referee"}, none, none},
           TCase{"tennis of the LTA",
                 sportTennis,
                 17,
                 false,
                 {"Chair Umpire", "Referee", "Assistant Referee", "Court Supervisor"},
                 none,
                 none},
           TCase{"tennis of organization 31",
                 sportTennis,
                 31,
                 false,
                 {"Chair Umpire", "Referee", "Assistant Referee", "Court Supervisor", "Linesperson",
                  "Physiotherapist", "Doctor"},
                 {"<None>", "TA Level A", "TA Level B", "TA Level C", "White", "Bronze", "Silver", "Gold"},
                 {"<None>", "TA Level B", "TA Level A", "White", "Silver", "Gold"}},
           TCase{"badminton", sportBadminton, 0, true, none, none, none},
           TCase{"tennis in Asian name order",
                 sportTennis,
                 24,
                 true,
                 {"Chair Umpire", "Referee", "Assistant Referee"},
                 none,
                 none},
       }) {
    SCOPED_TRACE(c.Name);
    Use(c.Sport, c.Organization);
    TOfficialPropertiesForm form(Tournament);
    EXPECT_EQ(form.HasAsianName.Visible, c.Asian);
    EXPECT_EQ(form.Function.Visible, !c.Functions.isEmpty());
    EXPECT_EQ(Texts(form.Function), c.Functions);
    EXPECT_EQ(form.ChairUmpireCertification.Visible, !c.Chair.isEmpty());
    EXPECT_EQ(form.RefereeCertification.Visible, !c.Referee.isEmpty());
    EXPECT_FALSE(form.ChiefUmpireCertification.Visible);
    EXPECT_EQ(Texts(form.ChairUmpireCertification), c.Chair);
    EXPECT_EQ(Texts(form.RefereeCertification), c.Referee);
  }
}

TEST_F(OfficialPropertiesTest, ApplyNeedsALastNameAndKeepsWhatIsHidden) {
  Use(sportBadminton, 0);
  TCountry* elsewhere = Tournament.Countries().Add();
  elsewhere->Name = QStringLiteral("Elsewhere");
  TClub* club = Tournament.Clubs().Add();
  club->Name = QStringLiteral("Smash");
  TOfficial* official = Official("Berg");
  official->QORfunction = 10;
  official->ChiefUmpireCertification = 2;
  TOfficialPropertiesForm form(Tournament);
  form.SetOfficial(official);
  EXPECT_EQ(form.Country.SelectedText(), QStringLiteral("<None>"));
  form.Name.Text = QStringLiteral("  ");
  const TApplyResult refused = form.Apply();
  EXPECT_EQ(refused.Message, QStringLiteral("Please enter a name for this official."));
  EXPECT_EQ(refused.Field, &form.Name);
  EXPECT_EQ(official->Name, QStringLiteral("Berg"));
  form.Name.Text = QStringLiteral("Bergh ");
  form.FirstName.Text.clear();
  form.HasAsianName.Checked = true;
  form.Club.SelectObject(club);
  form.StartDate.Date = 0;
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(official->Name, QStringLiteral("Bergh "));
  EXPECT_TRUE(official->HasAsianName);
  EXPECT_EQ(official->Club, club);
  EXPECT_EQ(official->StartDate(), Program().Clock->Today()) << "no date: today";
  EXPECT_EQ(official->QORfunction, 10) << "the function is hidden outside tennis";
  EXPECT_EQ(official->ChiefUmpireCertification, 2);
  EXPECT_GT(official->ID(), 0);

  // A country the tournament does not list shows none and is stored as none.
  TCountry foreign(nullptr);
  official->Country = &foreign;
  TOfficialPropertiesForm again(Tournament);
  again.SetOfficial(official);
  EXPECT_FALSE(again.Country.HasSelection());
  ASSERT_TRUE(again.Apply());
  EXPECT_EQ(official->Country, nullptr);
}

TEST_F(OfficialPropertiesTest, FederationFunctionsFollowTheEdition) {
  struct TCase {
    int Edition;
    QStringList Functions;
    const char* Worked;
  };
  for (const TCase& c : {
           TCase{edRERUD,
                 {"Referee", "QOR Supervisor", "Qualifying Supervisor", "Assistant Referee",
                  "End-of-Week Referee", "Chair Umpire", "Chief Umpire", "Review Official"},
                 "Worked Qualifying as Off-court Umpire"},
           TCase{
               edDEZURA,
               {"QOR Supervisor", "Assistant Referee", "End-of-Week Referee", "Chair Umpire", "Chief Umpire"},
               "Worked as Off-court Umpire"},
           TCase{edMVJX,
                 {"Chair Umpire", "Referee", "Assistant Referee", "Chief Umpire"},
                 "Worked as Off-court Umpire"},
           TCase{edRUREDI,
                 {"Referee", "Assistant Referee", "End-of-Week Referee", "Chair Umpire", "Chief Umpire"},
                 "Worked as Off-court Umpire"},
           TCase{edZIVOVA,
                 {"Referee", "Assistant Referee", "End-of-Week Referee", "Chair Umpire", "Chief Umpire"},
                 "Worked as Off-court Umpire"},
           TCase{
               edRURODE,
               {"QOR Supervisor", "Assistant Referee", "End-of-Week Referee", "Chair Umpire", "Chief Umpire"},
               "Worked as Off-court Umpire"},
       }) {
    FContext->Edition = c.Edition;
    TOfficialPropertiesQORForm form(Tournament);
    EXPECT_EQ(Texts(form.Function), c.Functions) << c.Edition;
    EXPECT_EQ(form.WorkedQualies.Caption, QString::fromLatin1(c.Worked)) << c.Edition;
  }
  TOfficialPropertiesQORForm form(Tournament);
  EXPECT_EQ(Texts(form.ChiefUmpireCertification), (QStringList{"<None>", "Gold", "Silver", "Bronze", "White",
                                                               "Green", "International", "National"}));
  EXPECT_EQ(Texts(form.ChairUmpireCertification),
            (QStringList{"<None>", "Gold", "Silver", "Bronze", "White", "Green", "National"}));
}

TEST_F(OfficialPropertiesTest, AMasterListOfficialServesOnceInEachFunction) {
  FContext->Edition = edDEZURA;
  Official("Moss", "M-100", 10)->Save();
  struct TCase {
    const char* Name;
    const char* OfficialID;
    int32_t Function;  // 0: none chosen
    QString Message;
  };
  for (const TCase& c : {
           TCase{"no function", "", 0, QStringLiteral("Please select a function.")},
           TCase{"the same official, the same function", "M-100", 10,
                 QStringLiteral("This official already exists with this function.")},
           TCase{"the same official, another function", "M-100", 4, QString()},
           TCase{"another id by case only", "m-100", 10, QString()},
           TCase{"made by hand", "", 10, QString()},
           TCase{"made by hand once more", "", 10, QString()},
       }) {
    SCOPED_TRACE(c.Name);
    TOfficial* official = Official("", c.OfficialID);
    TOfficialPropertiesQORForm form(Tournament);
    form.SetOfficial(official);
    if (c.Function)
      form.Function.SelectCode(c.Function);
    const TApplyResult result = form.Apply();
    EXPECT_EQ(result.Message, c.Message);
    EXPECT_EQ(official->ID() > 0, c.Message.isEmpty()) << "saved only when accepted";
  }
}

TEST_F(OfficialPropertiesTest, AMasterListOfficialKeepsTheListsNamesCountryAndCertifications) {
  FContext->Edition = edDEZURA;
  for (const char* id : {"M-7", ""}) {
    TOfficialPropertiesQORForm form(Tournament);
    form.SetOfficial(Official("Moss", id));
    const bool own = QString::fromLatin1(id).isEmpty();
    for (const TFormField* field : std::initializer_list<const TFormField*>{
             &form.Name, &form.FirstName, &form.Country, &form.ChairUmpireCertification,
             &form.ChiefUmpireCertification, &form.RefereeCertification})
      EXPECT_EQ(field->Enabled, own) << id;
    for (const TFormField* field : std::initializer_list<const TFormField*>{
             &form.Function, &form.StartDate, &form.EndDate, &form.Remarks, &form.WorkedQualies})
      EXPECT_TRUE(field->Enabled) << id;
  }
}

TEST_F(OfficialPropertiesTest, BothDialogsBindTheirForms) {
  Use(sportTennis, 17);
  TOfficial* official = Official("Lee");
  TfrmOfficialProperties dialog(Tournament, UI);
  dialog.SetOfficial(official);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Official Properties"));
  EXPECT_FALSE(dialog.findChild<QCheckBox*>(QStringLiteral("chkAsianName"))->isVisible());
  EXPECT_FALSE(dialog.findChild<QComboBox*>(QStringLiteral("cbReferee"))->isVisible());
  auto* function = dialog.findChild<QComboBox*>(QStringLiteral("cbFunction"));
  ASSERT_EQ(function->count(), 4);
  function->setCurrentIndex(3);
  QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("edtFirstName")), QStringLiteral("Ann"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(official->FirstName, QStringLiteral("Ann"));
  EXPECT_EQ(official->QORfunction, 11);

  FContext->Edition = edDEZURA;
  TOfficial* listed = Official("Moss", "M-9");
  TfrmOfficialPropertiesQOR qor(Tournament, UI);
  qor.SetOfficial(listed);
  qor.show();
  EXPECT_FALSE(qor.findChild<QLineEdit*>(QStringLiteral("edtName"))->isEnabled());
  EXPECT_EQ(qor.findChild<QCheckBox*>(QStringLiteral("chkWorkedQualies"))->text(),
            QStringLiteral("Worked as Off-court Umpire"));
  qor.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(UI.Messages, QStringList{"Error: Please select a function."});
  EXPECT_TRUE(qor.isVisible());
  qor.findChild<QComboBox*>(QStringLiteral("cbFunction"))->setCurrentIndex(1);
  qor.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(qor.result(), QDialog::Accepted);
  EXPECT_EQ(listed->QORfunction, 4);
}

}  // namespace
