#include "setup/frminsertofficial.h"
#include "setup/insertofficialform.h"
#include "storage/masterlistofficials.h"
#include "tests/setup/propertiesfixture.h"

#include "controls/korvellistview.h"
#include "model/people/country.h"

#include <SQLiteCpp/Database.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A master-list database as the federation import leaves it, and the tournament's countries.
class InsertOfficialTest : public PropertiesTest {
 protected:
  void SetUp() override {
    PropertiesTest::SetUp();
    MasterFile = FDir.filePath(QStringLiteral("jx.pd"));
    SQLite::Database db(MasterFile.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(
        "CREATE TABLE officials (id INTEGER PRIMARY KEY AUTOINCREMENT, officialid TEXT, name TEXT, firstname "
        "TEXT, "
        "middlename TEXT, gender INTEGER, country TEXT, chairumpirecertification INTEGER, "
        "chiefumpirecertification INTEGER, refereecertification INTEGER, updated REAL)");
    SQLite::Statement insert(
        db,
        "INSERT INTO officials (officialid, name, firstname, middlename, gender, country, "
        "chairumpirecertification, chiefumpirecertification, refereecertification) VALUES "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    struct TRow {
      const char *ID, *Name, *First, *Middle;
      int Gender;
      const char* Country;
      int Chair, Chief, Referee;
    };
    for (const TRow& r : {TRow{"R-300", "Moss", "Eva", "", 2, "NL", 1, 2, 3},
                          TRow{"R-301", "Morgan", "Bo", "van", 1, "GB", 0, 0, 5},
                          TRow{"R-302", "Moss", "Adam", "", 1, "XX", 4, 0, 0},
                          TRow{"Z-900", "O'Brien", "Sean", "", 1, "IE", 0, 6, 0},
                          TRow{"P%1", "Percent", "Pia", "", 2, "NL", 0, 0, 0},
                          TRow{"U_1", "Under", "Ula", "", 2, "NL", 0, 0, 0},
                          TRow{"", "Nobody", "No", "", 1, "NL", 0, 0, 0}}) {
      int column = 1;
      for (const char* text : {r.ID, r.Name, r.First, r.Middle})
        insert.bind(column++, text);
      insert.bind(column++, r.Gender);
      insert.bind(column++, r.Country);
      for (int value : {r.Chair, r.Chief, r.Referee})
        insert.bind(column++, value);
      insert.exec();
      insert.reset();
    }
    for (auto [name, code, iso] :
         {std::tuple{"Netherlands", "NED", "NL"}, {"Great Britain", "GBR", "GB"}, {"Ireland", "IRL", "IE"}}) {
      TCountry* country = Tournament.Countries().Add();
      country->Name = QString::fromLatin1(name);
      country->Code = QString::fromLatin1(code);
      country->ISOCode = QString::fromLatin1(iso);
    }
  }
  static QStringList Rows(const TInsertOfficialForm& form) {
    QStringList rows;
    for (int32_t i = 0; i < form.RowCount(); ++i) {
      const TInsertOfficialForm::TRow row = form.Row(i);
      rows << row.Name + u'|' + row.Nationality;
    }
    return rows;
  }

  QString MasterFile;
  const TDateTime WeekOf = EncodeDate(2025, 8, 11);
};

TEST_F(InsertOfficialTest, TheSearchFindsLastNamesThatBeginAndIdsThatContainTheText) {
  TMasterListOfficials master(MasterFile);
  ASSERT_TRUE(master.IsOpen());
  TInsertOfficialForm form(Tournament, UI, master, WeekOf);
  struct TCase {
    const char* Typed;
    QStringList Rows;
  };
  for (const TCase& c : {
           TCase{"mo", {"MORGAN, Bo van|GBR", "MOSS, Adam|", "MOSS, Eva|NED"}},
           TCase{" 30", {"MORGAN, Bo van|GBR", "MOSS, Adam|", "MOSS, Eva|NED"}},
           TCase{"O'B", {"O'BRIEN, Sean|IRL"}},
           TCase{"%", {"PERCENT, Pia|NED"}},
           TCase{"_", {"UNDER, Ula|NED"}},
           TCase{"oss", {}},
           TCase{"",
                 {"MORGAN, Bo van|GBR", "MOSS, Adam|", "MOSS, Eva|NED", "NOBODY, No|NED", "O'BRIEN, Sean|IRL",
                  "PERCENT, Pia|NED", "UNDER, Ula|NED"}},
       }) {
    form.SearchText.Text = QString::fromLatin1(c.Typed);
    form.Search();
    EXPECT_EQ(Rows(form), c.Rows) << c.Typed;
    EXPECT_EQ(form.Selected, c.Rows.isEmpty() ? -1 : 0) << c.Typed;
  }
  EXPECT_EQ(EscapeLikePattern(QStringLiteral("a\\b%c_d")), QStringLiteral("a\\\\b\\%c\\_d"));
}

TEST_F(InsertOfficialTest, InsertCopiesTheOfficialDatedToTheWeek) {
  TMasterListOfficials master(MasterFile);
  TInsertOfficialForm form(Tournament, UI, master, WeekOf);
  form.SearchText.Text = QStringLiteral("moss");
  form.Search();
  form.Selected = 1;
  ASSERT_TRUE(form.InsertSelected());
  EXPECT_TRUE(form.SearchText.Text.isEmpty());
  ASSERT_NE(form.Official, nullptr);
  const TOfficial& o = *form.Official;
  EXPECT_EQ(form.OfficialID, QStringLiteral("R-300"));
  EXPECT_EQ(o.OfficialID, QStringLiteral("R-300"));
  EXPECT_EQ(o.Name, QStringLiteral("Moss"));
  EXPECT_EQ(o.FirstName, QStringLiteral("Eva"));
  EXPECT_EQ(o.Gender, 2);
  ASSERT_NE(o.Country, nullptr);
  EXPECT_EQ(o.Country->Code, QStringLiteral("NED"));
  EXPECT_EQ(o.ChairUmpireCertification, 1);
  EXPECT_EQ(o.ChiefUmpireCertification, 2);
  EXPECT_EQ(o.RefereeCertification, 3);
  EXPECT_EQ(o.StartDate(), WeekOf);
  EXPECT_EQ(o.EndDate(), WeekOf);
  EXPECT_GT(o.ID(), 0) << "saved";
}

TEST_F(InsertOfficialTest, WithoutARowOrAnIdNothingIsInserted) {
  TMasterListOfficials master(MasterFile);
  TInsertOfficialForm form(Tournament, UI, master, WeekOf);
  form.SearchText.Text = QStringLiteral("zzz");
  form.Search();
  EXPECT_FALSE(form.InsertSelected());
  EXPECT_TRUE(form.SearchText.Text.isEmpty()) << "cleared all the same";
  EXPECT_TRUE(UI.Messages.isEmpty());
  form.SearchText.Text = QStringLiteral("nobody");
  form.Search();
  EXPECT_FALSE(form.InsertSelected()) << "a row without an official id";
  EXPECT_EQ(UI.Messages,
            QStringList{"Error: This official cannot be found in the Master List by its official ID."});
  EXPECT_EQ(form.Official, nullptr);
  EXPECT_EQ(Tournament.Officials().Count(), 0);
}

TEST_F(InsertOfficialTest, CreateNewAsksFirst) {
  for (const QString& file : {MasterFile, FDir.filePath(QStringLiteral("missing.pd"))}) {
    TMasterListOfficials master(file);
    TInsertOfficialForm form(Tournament, UI, master, WeekOf);
    form.Search();
    UI.ExpectOkCancel(QStringLiteral("Are you sure you cannot find the official in the Master List?"), false);
    EXPECT_FALSE(form.CreateNew());
    EXPECT_FALSE(form.CreateNewOfficial);
    UI.ExpectOkCancel(QStringLiteral("Please ensure you search (by last name)"), true);
    EXPECT_TRUE(form.CreateNew());
    EXPECT_TRUE(form.CreateNewOfficial);
  }
}

TEST_F(InsertOfficialTest, AMissingListOrTableIsAnEmptyList) {
  const QString other = FDir.filePath(QStringLiteral("other.pd"));
  SQLite::Database(other.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
      .exec("CREATE TABLE players (id INTEGER)");
  for (const QString& file : {FDir.filePath(QStringLiteral("missing.pd")), other}) {
    TMasterListOfficials master(file);
    EXPECT_FALSE(master.IsOpen());
    master.Search(QString());
    EXPECT_EQ(master.Count(), 0);
    EXPECT_FALSE(master.FindByOfficialID(QStringLiteral("R-300")));
  }
  EXPECT_FALSE(QFileInfo::exists(FDir.filePath(QStringLiteral("missing.pd")))) << "never created";
}

TEST_F(InsertOfficialTest, TheDialogSearchesAsTypedAndInserts) {
  TMasterListOfficials master(MasterFile);
  TfrmInsertOfficial dialog(Tournament, UI, master, WeekOf);
  dialog.show();
  EXPECT_EQ(dialog.lvOfficial->ItemCount(), 7);
  QTest::keyClicks(dialog.edtSearch, QStringLiteral("mor"));
  ASSERT_EQ(dialog.lvOfficial->ItemCount(), 1);
  EXPECT_EQ(dialog.lvOfficial->Item(0).SubItems, (QStringList{"MORGAN, Bo van", "GBR"}));
  EXPECT_EQ(dialog.lvOfficial->Selected(), 0);
  dialog.findChild<QPushButton*>(QStringLiteral("btnInsert"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_NE(dialog.Form().Official, nullptr);
  EXPECT_EQ(dialog.Form().Official->OfficialID, QStringLiteral("R-301"));
}

}  // namespace
