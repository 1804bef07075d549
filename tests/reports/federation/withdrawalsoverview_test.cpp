#include "model/money/withdrawal.h"
#include "qorfixture.h"
#include "reports/gui/frmwithdrawalsoverview.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTreeWidget>

namespace {
class WithdrawalsOverview : public ::testing::Test {
 protected:
  TWithDrawal* Add(const QString& name, int32_t gender, bool followUp) {
    TWithDrawal* w = F.T->Withdrawals().Add();
    w->SetPlayer(F.Player(name, gender));
    w->FollowUp = followUp;
    w->Date = EncodeDate(2025, 6, 3);
    return w;
  }
  TQORFixture F{edRERUD};
  std::vector<TWithDrawal*> Edited;
  bool EditResult = false;
  std::function<bool(TWithDrawal*)> Edit = [this](TWithDrawal* w) {
    Edited.push_back(w);
    return EditResult;
  };
};
}  // namespace

TEST_F(WithdrawalsOverview, RowsShowEachWithdrawal) {
  TWithDrawal* w = Add(QStringLiteral("Ames"), 1, true);
  w->Round = QStringLiteral("R1");
  w->WithdrawalType = 2;
  w->MedicalCertificate = true;
  TWithdrawalsOverviewForm form(F.Services(), Edit);
  form.FillList();
  ASSERT_EQ(form.Rows.size(), 1u);
  const auto& row = form.Rows[0];
  EXPECT_EQ(row.Round, QStringLiteral("R1"));
  EXPECT_EQ(row.Type, QStringLiteral("Retirement"));
  EXPECT_EQ(row.Medical, QStringLiteral("Yes"));
  EXPECT_EQ(row.FollowUp, QStringLiteral("Yes"));
  EXPECT_FALSE(row.Date.isEmpty());
  w->Date = 0;
  EXPECT_TRUE(TWithdrawalsOverviewForm::RowOf(w).Date.isEmpty());
}

TEST_F(WithdrawalsOverview, DeleteAsksAndKeepsASelection) {
  Add(QStringLiteral("Ames"), 1, false);
  Add(QStringLiteral("Bell"), 1, false);
  TWithdrawalsOverviewForm form(F.Services(), Edit);
  form.FillList();
  form.Delete();  // nothing selected: no question
  form.ItemIndex = 1;
  F.UI.ExpectYesNo(QStringLiteral("delete this withdrawal"), false);
  form.Delete();
  EXPECT_EQ(F.T->Withdrawals().Count(), 2);
  F.UI.ExpectYesNo(QStringLiteral("delete this withdrawal"), true);
  form.Delete();
  EXPECT_EQ(F.T->Withdrawals().Count(), 1);
  ASSERT_EQ(form.Rows.size(), 1u);
  EXPECT_EQ(form.ItemIndex, 0);
  EXPECT_TRUE(F.UI.AllUsed());
}

TEST_F(WithdrawalsOverview, OpenRefillsOnlyAfterOK) {
  TWithDrawal* w = Add(QStringLiteral("Ames"), 1, false);
  TWithdrawalsOverviewForm form(F.Services(), Edit);
  form.FillList();
  form.ItemIndex = 0;
  form.Open();
  EXPECT_EQ(Edited, std::vector<TWithDrawal*>{w});
  EXPECT_EQ(form.Rows[0].Round, QString()) << "cancel leaves the list";
  w->Round = QStringLiteral("QF");
  EditResult = true;
  form.Open();
  EXPECT_EQ(form.Rows[0].Round, QStringLiteral("QF"));
  EXPECT_EQ(form.ItemIndex, 0);
}

// The follow-up warning, then the edition's reports: the men's and women's by tournament id.
TEST_F(WithdrawalsOverview, PrintPerEditionAndTournamentId) {
  Add(QStringLiteral("Ames"), 1, true);
  Add(QStringLiteral("Bell"), 2, false);
  F.T->MensInformation->TournamentID = QStringLiteral("M-1");
  TWithdrawalsOverviewForm form(F.Services(), Edit);
  form.Print();
  EXPECT_EQ(F.UI.Messages,
            QStringList{QStringLiteral("Warning: The following players need follow-up.\r\nFirst Ames\r\n")});
  ASSERT_EQ(F.Runner.Runs.size(), 1u) << "only the men's report: the women have no tournament id";
  F.T->WomensInformation->TournamentID = QStringLiteral("W-1");
  form.Print();
  EXPECT_EQ(F.Runner.Runs.size(), 3u);
}

TEST(WithdrawalsOverviewEditions, ReportPerEdition) {
  for (const auto& [edition, runs] :
       {std::pair{edDEZURA, 1u}, std::pair{edRUREDI, 1u}, std::pair{edMVJX, 0u}, std::pair{edJX, 0u}}) {
    TQORFixture f(edition);
    TWithdrawalsOverviewForm form(f.Services(), nullptr);
    form.Print();
    EXPECT_EQ(f.Runner.Runs.size(), runs) << edition;
    EXPECT_TRUE(f.UI.Messages.isEmpty());
  }
}

TEST_F(WithdrawalsOverview, OffscreenSmoke) {
  Add(QStringLiteral("Ames"), 1, false);
  Add(QStringLiteral("Bell"), 1, false);
  TfrmWithdrawalsOverview dialog(F.Services(), Edit);
  QTreeWidget* list = dialog.List();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->headerItem()->text(5), QStringLiteral("Follow up"));
  list->setCurrentItem(list->topLevelItem(0));
  F.UI.ExpectYesNo(QStringLiteral("delete"), true);
  dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  EXPECT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(F.T->Withdrawals().Count(), 1);
  if (!qEnvironmentVariable("JX_REVIEW_DIR").isEmpty()) {
    dialog.show();
    dialog.grab().save(qEnvironmentVariable("JX_REVIEW_DIR") + QStringLiteral("/withdrawals.png"));
  }
}
