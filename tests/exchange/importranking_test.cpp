#include "exchange/frmimportranking.h"
#include "exchange/importrankingform.h"
#include "foundation/programcontext.h"
#include "foundation/workbookwriter.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/rankings/rankingcategory.h"
#include "model/rankings/rankingentry.h"
#include "model/vocabulary/organization.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/textworkbook.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableView>
#include <QTemporaryDir>

namespace {

class ImportRanking : public testing::Test {
 protected:
  ImportRanking() : Sink(T) {}
  ~ImportRanking() override { OrganizationProfile() = SavedProfile; }
  TPlayer* Player(const char* memberId, int32_t ranking1 = 0, double points1 = 0) {
    TPlayer* player = T.Players().Add();
    player->MemberID = QString::fromUtf8(memberId);
    player->LastName = QString::fromUtf8(memberId);
    player->Ranking1 = ranking1;
    player->Points1 = points1;
    player->SetID(++Ids);
    return player;
  }
  QString Workbook(const std::vector<QStringList>& rows) {
    const QString file = Dir.filePath(QStringLiteral("ranking%1.xlsx").arg(++Files));
    WriteTextWorkbook(file, rows);
    return file;
  }
  std::unique_ptr<TImportRankingForm> Form() {
    return std::make_unique<TImportRankingForm>(
        T, UI, [](const TXLSWorkbook&) -> TXLSWorksheet* { return nullptr; });
  }
  // Source, file and fields pages up to the result.
  std::unique_ptr<TImportRankingForm> Read(const QString& file, int32_t type, bool reset) {
    auto form = Form();
    form->Next();
    EXPECT_TRUE(form->OpenFile(file));
    form->Next();
    form->RankingType = type;
    form->ResetRanking = reset;
    form->Next();
    EXPECT_EQ(form->Page(), TImportRankingForm::pgResult);
    return form;
  }
  void Import(TImportRankingForm& form) {
    UI.ExpectYesNo(QStringLiteral("import the ranking"), true);
    form.Next();
    EXPECT_TRUE(form.Next());
  }
  TScopedProgramContext Context;
  TOrganizationProfile SavedProfile = OrganizationProfile();
  TTournament T;
  TRecordingSink Sink;
  TScriptedUserInterface UI;
  QTemporaryDir Dir;
  int Files = 0;
  int32_t Ids = 0;
};

TEST_F(ImportRanking, SimpleRankingsKeepOrResetThePlayersNotInTheList) {
  const struct {
    const char* Name;
    bool Reset;
    int32_t Listed, Unlisted, Unchanged;
    QStringList Saved;
  } cases[] = {
      {"keep", false, 3, 9, 5, {"write Player 1"}},
      {"reset", true, 3, 0, 5, {"write Player 1", "write Player 2"}},
  };
  for (const auto& c : cases) {
    T.Players().Clear();
    Ids = 0;
    TPlayer* listed = Player("A1", 7, 10);
    TPlayer* unlisted = Player("B2", 9, 20);
    TPlayer* unchanged = Player("C3", 5, 1.5);
    Sink.Lines.clear();
    UI.ProgressCaptions.clear();
    auto form = Read(
        Workbook(
            {{"Member ID", "Ranking", "Points"}, {"a1", "3", "100"}, {"C3", "5", "1.5"}, {"A1", "4", "1"}}),
        1, c.Reset);
    // The rows are read under the progress window, which is gone again at the last row.
    EXPECT_EQ(UI.ProgressCaptions.size(), 1) << c.Name;
    EXPECT_EQ(UI.ProgressPosition, 100) << c.Name;
    EXPECT_FALSE(UI.ProgressFormShown()) << c.Name;
    EXPECT_EQ(form->ResultRow(0), (QStringList{listed->FormatName(), "A1", "3", "100"})) << c.Name;
    Import(*form);
    EXPECT_EQ(listed->Ranking1, c.Listed) << c.Name;
    EXPECT_EQ(listed->Points1, 100) << c.Name;
    EXPECT_EQ(unlisted->Ranking1, c.Unlisted) << c.Name;
    EXPECT_EQ(unchanged->Ranking1, c.Unchanged) << c.Name;
    // Only the players whose values changed are saved, in one bulk write.
    EXPECT_EQ(Sink.Lines.filter(QStringLiteral("Player")), c.Saved) << c.Name;
  }
}

TEST_F(ImportRanking, ARankingTypeIsNeededAndNoChangesNothing) {
  TPlayer* player = Player("A1", 7);
  auto form = Form();
  form->Next();
  ASSERT_TRUE(form->OpenFile(Workbook({{"Member ID", "Ranking"}, {"A1", "1"}})));
  form->Next();
  form->Next();
  EXPECT_EQ(form->Page(), TImportRankingForm::pgSimple);
  EXPECT_EQ(UI.Messages, QStringList{"Error: Please select a ranking type."});
  form->RankingType = 1;
  form->Next();
  UI.ExpectYesNo(QStringLiteral("import the ranking"), false);
  form->Next();
  EXPECT_EQ(player->Ranking1, 7);
  EXPECT_TRUE(Sink.Lines.isEmpty());
}

TEST_F(ImportRanking, CategoryRankingsReplaceEntriesAndNameUnknownCategories) {
  OrganizationProfile().UseRankingCategories = true;
  TRankingCategory* singles = T.RankingCategories().Add();
  singles->Name = QStringLiteral("MS U18");
  TPlayer* a = Player("A1");
  TPlayer* b = Player("B2");
  TRankingEntry* old = T.RankingEntries().Add();
  old->SetRankingCategory(singles);
  old->SetPlayer(b);
  old->Rank = 4;
  auto form = Form();
  form->Next();
  ASSERT_TRUE(form->OpenFile(Workbook({{"Member ID", "Ranking", "Points", "Category"},
                                       {"a1", "2", "55", "ms u18"},
                                       {"Z9", "1", "99", "MS U18"},
                                       {"A1", "3", "1", "Unknown"}})));
  form->Next();
  EXPECT_EQ(form->Page(), TImportRankingForm::pgCategory);
  form->ResetRanking = true;
  form->Next();
  EXPECT_EQ(UI.Messages,
            QStringList{"Error: The following categories in your Excel file were not found:\r\rUnknown"});
  ASSERT_EQ(form->ImportRankings.Count(), 1);
  Import(*form);
  ASSERT_EQ(a->RankingEntries().Count(), 1);
  EXPECT_EQ(a->RankingEntries()[0]->Rank, 2);
  EXPECT_EQ(a->RankingEntries()[0]->Points, 55);
  // Reset: the entry of the player not in the list is gone.
  EXPECT_EQ(b->RankingEntries().Count(), 0);
}

// A ranking or points cell that no ranking can mean is refused with its row before anything is
// read into the result, so no player's ranking becomes 0; text cells and number cells alike.
TEST_F(ImportRanking, ARankingOrPointsNoListCanMeanIsRefusedWithItsRow) {
  TPlayer* player = Player("A1", 7, 10);
  const QString whole = QStringLiteral("is no whole number from 0 to 2147483647");
  const QString number = QStringLiteral("is no number from 0 to 2147483647");
  const struct {
    const char* Name;
    QString Ranking, Points;
    double NumberCell;  // written as a number cell in the ranking column when the text is empty
    QString Refusal;
  } cases[] = {
      {"negative ranking", "-5", "1", 0, "the ranking \"-5\" " + whole},
      {"over-long ranking", "99999999999", "1", 0, "the ranking \"99999999999\" " + whole},
      {"ranking past 32 bits", "2147483648", "1", 0, "the ranking \"2147483648\" " + whole},
      {"ranking 1e308", "1e308", "1", 0, "the ranking \"1e308\" " + whole},
      {"ranking NaN", "NaN", "1", 0, "the ranking \"NaN\" " + whole},
      {"ranking with decimals", "2.5", "1", 0, "the ranking \"2.5\" " + whole},
      {"ranking in words", "first", "1", 0, "the ranking \"first\" " + whole},
      {"points 1e308", "2", "1e308", 0, "the points \"1e308\" " + number},
      {"negative points", "2", "-1", 0, "the points \"-1\" " + number},
      {"a number cell of -5", "", "1", -5, "the ranking \"-5\" " + whole},
      {"a number cell of 1e308", "", "1", 1e308, "the ranking \"1e+308\" " + whole},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    UI.Messages.clear();
    const QString file = Dir.filePath(QStringLiteral("hostile%1.xlsx").arg(++Files));
    {
      TWorkbookWriter workbook(file);
      TWorkbookSheet& sheet = workbook.AddSheet(QStringLiteral("Sheet1"));
      const QStringList rows[] = {{"Member ID", "Ranking", "Points"}, {"B2", "1", "1"}, {"A1", c.Ranking, c.Points}};
      for (int32_t r = 0; r < 3; ++r)
        for (int32_t col = 0; col < 3; ++col)
          if (!rows[r][col].isEmpty())
            sheet.WriteText(r, col, rows[r][col]);
      if (c.Ranking.isEmpty())
        sheet.WriteNumber(2, 1, c.NumberCell);
      workbook.Save();
    }
    auto form = Form();
    form->Next();
    ASSERT_TRUE(form->OpenFile(file));
    form->Next();
    form->RankingType = 1;
    form->ResetRanking = true;
    form->Next();
    EXPECT_EQ(form->Page(), TImportRankingForm::pgSimple);
    EXPECT_EQ(UI.Messages, QStringList{"Error: Row 3 of the workbook: " + c.Refusal + ". Nothing is imported."});
    EXPECT_EQ(form->ImportPlayers.Count(), 0);
    EXPECT_EQ(player->Ranking1, 7);
    EXPECT_EQ(player->Points1, 10);
    EXPECT_TRUE(Sink.Lines.isEmpty());
  }
}

TEST_F(ImportRanking, ACategoryRankingNoListCanMeanIsRefusedWithItsRow) {
  OrganizationProfile().UseRankingCategories = true;
  TRankingCategory* singles = T.RankingCategories().Add();
  singles->Name = QStringLiteral("MS U18");
  Player("A1");
  auto form = Form();
  form->Next();
  ASSERT_TRUE(form->OpenFile(Workbook({{"Member ID", "Ranking", "Points", "Category"},
                                       {"A1", "2", "55", "MS U18"},
                                       {"A1", "-5", "1", "MS U18"}})));
  form->Next();
  form->Next();
  EXPECT_EQ(form->Page(), TImportRankingForm::pgCategory);
  EXPECT_EQ(UI.Messages, QStringList{"Error: Row 3 of the workbook: the ranking \"-5\" is no whole number from 0 to "
                                     "2147483647. Nothing is imported."});
  EXPECT_EQ(form->ImportRankings.Count(), 0);
  EXPECT_TRUE(Sink.Lines.isEmpty());
}

TEST_F(ImportRanking, ResetAllAsksFirst) {
  TPlayer* player = Player("A1", 7, 3);
  player->Ranking2 = 2;
  auto form = Form();
  UI.ExpectYesNo(QStringLiteral("reset all rankings"), false);
  form->ResetAll();
  EXPECT_EQ(player->Ranking1, 7);
  UI.ExpectYesNo(QStringLiteral("reset all rankings"), true);
  form->ResetAll();
  EXPECT_EQ(player->Ranking1, 0);
  EXPECT_EQ(player->Ranking2, 0);
  EXPECT_EQ(player->Points1, 0);
}

TEST_F(ImportRanking, TheWizardWindowImports) {
  TPlayer* player = Player("A1", 7);
  const QString file = Workbook({{"Member ID", "Ranking"}, {"A1", "2"}});
  TImportRankingForm form(T, UI, [](const TXLSWorkbook&) -> TXLSWorksheet* { return nullptr; });
  TfrmImportRanking dialog(form, nullptr);
  dialog.show();
  const auto button = [&dialog](const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
  };
  button("btnNext")->click();
  // The file page lists the headers the fields are linked by; Ctrl+Alt+Shift+I says them.
  auto* names = dialog.findChild<QListWidget*>(QStringLiteral("lbDefaultColumnNames"));
  ASSERT_NE(names, nullptr);
  QStringList listed;
  for (int i = 0; i < names->count(); ++i)
    listed << names->item(i)->text();
  EXPECT_EQ(listed, (QStringList{"Member ID", "Ranking", "Points", "Category"}));
  const QString folder = QDir::temp().filePath(QStringLiteral("palvento-import-dialog"));
  QDir().mkpath(folder);
  dialog.grab().save(folder + QStringLiteral("/ranking-file.png"));
  int keys = 0;
  for (QShortcut* key : dialog.findChildren<QShortcut*>())
    if (key->key() == QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_I)) {
      ++keys;
      emit key->activated();
    }
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(UI.Messages, QStringList{"Information: Member ID\r\nRanking\r\nPoints\r\nCategory\r\n"});
  UI.ExpectOpenFile(file);
  button("btnBrowse")->click();
  button("btnNext")->click();
  EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("cbRanking1"))->currentText(),
            QStringLiteral("Ranking"));
  dialog.cbRankingType->setCurrentIndex(1);
  button("btnNext")->click();
  EXPECT_EQ(dialog.findChild<QTableView*>(QStringLiteral("lvImport"))->model()->rowCount(), 1);
  UI.ExpectYesNo(QStringLiteral("import the ranking"), true);
  button("btnNext")->click();
  button("btnNext")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(player->Ranking1, 2);
}

}  // namespace
