#include "qorfixture.h"
#include "reports/gui/frmselectnationalranking.h"
#include "tests/support/pdftools.h"

#include <gtest/gtest.h>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {
// A men's qualifying draw whose entries carry the acceptance methods the test gives them.
class NationalRanking : public ::testing::Test {
 protected:
  NationalRanking() {
    F.AcceptMethod = [this](const TEntry& entry, int32_t) { return Methods.value(&entry); };
    Event = F.Event("MS", genderMen, 1);
    Event->QualDrawSize = 32;
    F.T->MensInformation->SetPrizeMoney(15000);
  }
  // `count` qualifying entries of the method; candidates ("G1") of the nation, ranked 1, 2, ...
  void Add(const char* method, int count, const char* country = "NED") {
    for (int i = 0; i < count; ++i) {
      TPlayer* player = F.Player(QStringLiteral("%1%2").arg(QLatin1String(country)).arg(++FNext), 1, country);
      player->NationalRanking = FNext;
      TEntry* entry = F.Entry(Event, stageQualifying, player);
      Methods.insert(entry, QString::fromLatin1(method));
    }
  }
  QStringList GridText(const TSelectNationalRankingForm& form) const {
    QStringList rows;
    for (const auto& row : form.Grid)
      rows << QStringList{row[0], row[1], row[2]}.join(u'|');
    return rows;
  }

  TQORFixture F{edRERUD};
  TEvent* Event = nullptr;
  QHash<const TEntry*, QString> Methods;
  int FNext = 0;
};
}  // namespace

TEST_F(NationalRanking, PositionsLeftByPrizeMoney) {
  Add("A", 10);
  Add("B", 4);
  Add("C1", 2);
  Add("E", 1);
  Add("F", 1);
  Add("D1", 3);  // no method of this selection
  TSelectNationalRankingForm form(F.Services());
  form.SetEvent(Event);
  EXPECT_EQ(form.NumA, 10);
  EXPECT_EQ(form.NumC2, 0);
  EXPECT_EQ(form.NumWC, 5);
  EXPECT_EQ(form.NumPositions, 9);
  EXPECT_EQ(form.PositionsText, QStringLiteral("Positions: 9"));
  F.T->MensInformation->SetPrizeMoney(25000);
  form.SetEvent(Event);
  EXPECT_EQ(form.NumPositions, 10);
}

// Each nation keeps its best ranked candidates up to the places open; its chips are their
// positions in the list.
TEST_F(NationalRanking, NationsCappedAndChipsNumbered) {
  Add("A", 10);
  Add("B", 4);
  Add("C1", 2);
  Add("E", 1);
  Add("F", 1);
  Add("G1", 14, "ARG");
  Add("G1", 1, "BRA");
  Add("G1", 3, "FRA");
  TSelectNationalRankingForm form(F.Services());
  form.SetEvent(Event);
  EXPECT_EQ(form.NumCountries, 3);
  EXPECT_EQ(GridText(form), (QStringList{"Nation|Chip(s) #|Chips Drawn", "ARG (9)|1-9|", "BRA (1)|10|",
                                         "FRA (3)|11-13|", "Total chips||0"}));
  ASSERT_EQ(form.Checks.size(), 5u);
  EXPECT_EQ(form.Checks[4].Text, QStringLiteral(" Ties on Nat.Rank. (G1) resolved?"));
  EXPECT_EQ(form.EntryList.Items(0)->Player1()->NationalRanking, 19) << "the best ranked first";
}

TEST_F(NationalRanking, ChecksEnableSetQAAndPrint) {
  Add("G1", 2);
  TSelectNationalRankingForm form(F.Services());
  form.SetEvent(Event);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(form.QAEnabled);
    form.SetChecked(i, true);
  }
  EXPECT_TRUE(form.QAEnabled);
  EXPECT_TRUE(form.PrintEnabled);
  form.SetChecked(2, false);
  EXPECT_FALSE(form.QAEnabled);
  EXPECT_FALSE(form.PrintEnabled);
}

// The chips drawn as typed: text counts 0, more than a nation has takes them all.
TEST_F(NationalRanking, SetQAGivesQualifyingAcceptance) {
  Add("G1", 3, "ARG");
  Add("G1", 2, "BRA");
  Add("G1", 1, "CAN");
  TSelectNationalRankingForm form(F.Services());
  form.SetEvent(Event);
  EXPECT_FALSE(form.CanEditCell(2, 0));
  EXPECT_FALSE(form.CanEditCell(1, 1));
  EXPECT_FALSE(form.CanEditCell(2, 4)) << "the total row";
  form.SetCellText(2, 1, QStringLiteral("2"));
  form.SetCellText(2, 2, QStringLiteral("five"));
  form.SetCellText(2, 3, QStringLiteral("4"));
  EXPECT_EQ(form.Grid.back()[2], QStringLiteral("6"));
  form.SetQA();
  form.SetQA();
  QStringList statuses;
  for (const TEntry* entry : form.EntryList)
    statuses << QString::number(entry->StageEntries().FindStageType(stageQualifying)->Status);
  EXPECT_EQ(statuses.join(u' '), QStringLiteral("5 5 0 0 0 5"));
}

TEST_F(NationalRanking, OtherEventsHaveNothingToSelect) {
  TEvent* doubles = F.Event("MD", genderMen, 2);
  TSelectNationalRankingForm form(F.Services());
  form.SetEvent(doubles);
  EXPECT_TRUE(form.Checks.empty());
  EXPECT_EQ(form.PositionsText, QStringLiteral("Positions: 0"));
  EXPECT_EQ(form.Grid.size(), 2u);
  EXPECT_FALSE(form.QAEnabled);
}

// "Print" builds the list again and shows the nations with their counts and chips.
TEST_F(NationalRanking, PrintShowsTheSelection) {
  Add("G1", 2, "FRA");
  Add("G1", 1, "GER");
  TSelectNationalRankingForm form(F.Services());
  form.SetEvent(Event);
  form.Print();
  ASSERT_EQ(F.Runner.Runs.size(), 1u);
  const QString text = RunTool(QStringLiteral("pdftotext"),
                               {QStringLiteral("-layout"), F.Runner.Runs[0].FileName, QStringLiteral("-")});
  for (const char* part : {"SELECTION ON NATIONAL", "FRA (2)", "1-2", "GER (1)", "Nation / Tick"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();
}

TEST_F(NationalRanking, OffscreenSmoke) {
  Add("G1", 2, "FRA");
  TfrmSelectNationalRanking dialog(F.Services());
  dialog.SetEvent(Event);
  auto* checks = dialog.findChild<QListWidget*>(QStringLiteral("lvChip"));
  auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
  auto* qa = dialog.findChild<QPushButton*>(QStringLiteral("btnQA"));
  ASSERT_TRUE(checks && grid && qa);
  EXPECT_EQ(checks->count(), 5);
  EXPECT_EQ(grid->item(1, 0)->text(), QStringLiteral("FRA (2)"));
  for (int i = 0; i < checks->count(); ++i)
    checks->item(i)->setCheckState(Qt::Checked);
  EXPECT_TRUE(qa->isEnabled());
  grid->item(1, 2)->setText(QStringLiteral("1"));
  EXPECT_EQ(grid->item(2, 2)->text(), QStringLiteral("1"));
  qa->click();
  EXPECT_EQ(dialog.Form().EntryList.Items(0)->StageEntries().FindStageType(stageQualifying)->Status, 5);
  if (!qEnvironmentVariable("JX_REVIEW_DIR").isEmpty()) {
    dialog.show();
    dialog.grab().save(qEnvironmentVariable("JX_REVIEW_DIR") + QStringLiteral("/national-ranking.png"));
  }
}
