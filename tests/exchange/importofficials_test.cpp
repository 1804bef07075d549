#include "exchange/frmimportofficials.h"
#include "exchange/importofficialsform.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/matches/official.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/vocabulary/vocabulary.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/textworkbook.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

namespace {

class ImportOfficials : public testing::Test {
 protected:
  ImportOfficials() : Sink(T) { InitDefaultCountries(T); }
  std::unique_ptr<TImportOfficialsForm> Read(const std::vector<QStringList>& rows) {
    const QString file = Dir.filePath(QStringLiteral("officials%1.xlsx").arg(++Files));
    WriteTextWorkbook(file, rows);
    auto form = std::make_unique<TImportOfficialsForm>(
        T, UI, [](const TXLSWorkbook&) -> TXLSWorksheet* { return nullptr; });
    EXPECT_TRUE(form->OpenFile(file));
    form->Next();
    form->Next();
    EXPECT_EQ(form->Page(), TImportOfficialsForm::pgResult);
    return form;
  }
  void Import(TImportOfficialsForm& form) {
    UI.ExpectYesNo(QStringLiteral("import the officials"), true);
    form.Next();
    EXPECT_TRUE(form.Next());
  }
  TScopedProgramContext Context;
  TTournament T;
  TRecordingSink Sink;
  TScriptedUserInterface UI;
  QTemporaryDir Dir;
  int Files = 0;
};

TEST_F(ImportOfficials, RowsAddOrUpdateOfficials) {
  T.InitSport(sportBadminton, ttRacquet);
  TClub* known = T.Clubs().Add();
  known->Name = QStringLiteral("Shuttle Club");
  TOfficial* stored = T.Officials().Add();
  stored->OfficialID = QStringLiteral("U1");
  stored->Name = QStringLiteral("Old");
  auto form = Read({{"Name", "Firstname", "Member-ID", "Country", "Club", "AsianName"},
                    {"Umpire", "Una", "u1", "NED", "shuttle club", "y"},
                    {},
                    {"Referee", "Rob", "", "Netherlands", "  ", "No"},
                    {"Referee", "Rob", "", "", "New Club", "1"}});
  ASSERT_EQ(form->Records.Count(), 4);
  form->Ticked[1] = false;  // the empty row
  Import(*form);
  EXPECT_EQ(form->StatusText, QStringLiteral("Status: 1 officials added, 2 officials updated."));
  ASSERT_EQ(T.Officials().Count(), 2);
  EXPECT_EQ(stored->Name, QStringLiteral("Umpire"));
  EXPECT_EQ(stored->Club, known);
  EXPECT_TRUE(stored->HasAsianName);
  ASSERT_NE(stored->Country, nullptr);
  TOfficial* referee = T.Officials()[1];
  EXPECT_EQ(referee->Name, QStringLiteral("Referee"));
  // The second row of the same names updated the first: the last row's values stand.
  ASSERT_NE(referee->Club, nullptr);
  EXPECT_EQ(referee->Club->Name, QStringLiteral("New Club"));
  EXPECT_TRUE(referee->HasAsianName);
  EXPECT_EQ(T.Clubs().Count(), 2);
}

TEST_F(ImportOfficials, NoAtTheQuestionAddsNothing) {
  auto form = Read({{"Name"}, {"Umpire"}});
  UI.ExpectYesNo(QStringLiteral("import the officials"), false);
  EXPECT_FALSE(form->Next());
  EXPECT_EQ(T.Officials().Count(), 0);
  EXPECT_TRUE(Sink.Lines.isEmpty());
}

TEST_F(ImportOfficials, TheWizardWindowImports) {
  const QString file = Dir.filePath(QStringLiteral("window.xlsx"));
  WriteTextWorkbook(file, {{"Name", "Firstname"}, {"Window", "Wim"}, {"Unticked", ""}});
  TImportOfficialsForm form(T, UI, [](const TXLSWorkbook&) -> TXLSWorksheet* { return nullptr; });
  TfrmImportOfficials dialog(form, nullptr);
  dialog.show();
  const auto button = [&dialog](const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  };
  UI.ExpectOpenFile(file);
  button("btnBrowse")->click();
  button("btnNext")->click();
  EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("cbLastName"))->currentText(),
            QStringLiteral("Name"));
  button("btnNext")->click();
  button("btnNone")->click();
  auto* list = dialog.findChild<QTableView*>(QStringLiteral("lvImport"));
  list->model()->setData(list->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
  UI.ExpectYesNo(QStringLiteral("import the officials"), true);
  button("btnNext")->click();
  button("btnNext")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(T.Officials().Count(), 1);
  EXPECT_EQ(T.Officials()[0]->FirstName, QStringLiteral("Wim"));
}

}  // namespace
