#include "finance/frmprintmedical.h"
#include "finance/printmedicalform.h"
#include "finance/qrmedical.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/matches/match.h"
#include "model/money/codeviolation.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "moneyfixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr TDateTime kMonday = 46206;

class Medical : public MoneyTest {
 protected:
  Medical() { Context->Edition = edDEZURA; }
  // A knock-out of four with the player on line 3001; its first match is at 2001.
  TDraw* Draw(const char* name, bool doubles = false, bool qualifying = false) {
    TEvent* event = B.Event(name);
    event->EventType = doubles ? 2 : 1;
    TDraw* draw = B.KnockOut(event, 4);
    if (qualifying)
      draw->SetStage(B.Stage(event, 2));
    draw->MatchByPlanning(3001)->Entry()->SetPlayer1(P);
    return draw;
  }
  static void Decide(TDraw* draw, int32_t winner, int32_t scoreStatus) {
    draw->MatchByPlanning(2001)->SetWinner(winner);
    draw->MatchByPlanning(2001)->SetScoreStatus(scoreStatus);
  }
  // The texts inside the certificate's drawing.
  static QStringList FormTexts(const TDisplayPage& page) {
    QStringList texts;
    for (const TDisplayItem& item : page.Items)
      if (item.Kind == TDisplayItem::SubPage && item.Page)
        texts << PageTexts(*item.Page);
    return texts;
  }
  TPlayer* P = B.Person("Adams", 1);
};
}  // namespace

// The standing of each kind of event and the appeal status it gives.
TEST_F(Medical, AppealStatusFromTheStanding) {
  TQRMedicalCertificate form;
  form.Player = P;
  // Retired in the main draw.
  TDraw* singles = Draw("BS");
  Decide(singles, 2, 2);
  form.CalculateAppealStatus();
  EXPECT_EQ(TQRMedicalCertificate::StatusText(form.SinglesStatus, form.SinglesDraw), QStringLiteral("Retired MD"));
  EXPECT_EQ(form.AppealStatus, 1);
  // Lost normally in singles and doubles: not valid.
  Decide(singles, 2, 0);
  TDraw* doubles = Draw("BD", true);
  Decide(doubles, 2, 0);
  form.CalculateAppealStatus();
  EXPECT_EQ(TQRMedicalCertificate::StatusText(form.SinglesStatus, form.SinglesDraw), QStringLiteral("Lost MD"));
  EXPECT_EQ(TQRMedicalCertificate::StatusText(form.DoublesStatus, form.DoublesDraw), QStringLiteral("Lost MD"));
  EXPECT_EQ(form.AppealStatus, 2);
  // The doubles still to be decided, planned on Monday.
  Decide(doubles, 0, 0);
  doubles->MatchByPlanning(2001)->SetPlayTime(kMonday + 0.5);
  form.CalculateAppealStatus();
  EXPECT_EQ(TQRMedicalCertificate::StatusText(form.DoublesStatus, form.DoublesDraw),
            QStringLiteral("Still in the draw MD"));
  EXPECT_DOUBLE_EQ(form.DoublesDate, kMonday + 0.5);
  EXPECT_EQ(form.AppealStatus, 1);
}

TEST_F(Medical, LateWithdrawalQualifyingAndNoMatches) {
  TQRMedicalCertificate form;
  form.Player = P;
  TDraw* qualifying = Draw("BS", false, true);
  Decide(qualifying, 2, 0);
  form.CalculateAppealStatus();
  EXPECT_EQ(TQRMedicalCertificate::StatusText(form.SinglesStatus, form.SinglesDraw), QStringLiteral("Lost QD"));
  // A later singles entry without matches replaces it.
  B.Entry(B.Event("GS"))->SetPlayer1(P);
  form.CalculateAppealStatus();
  EXPECT_EQ(TQRMedicalCertificate::StatusText(form.SinglesStatus, form.SinglesDraw), QStringLiteral("N/A"));
  EXPECT_EQ(form.SinglesDate, 0);
  // An on-site medical without an event: every standing is a late withdrawal on its date.
  TCodeViolation* offence = T.CodeViolations().Add();
  offence->SetPlayer(P);
  offence->Reason = 3;
  offence->Date = kMonday;
  TDraw* doubles = Draw("BD", true);
  (void)doubles;
  form.CalculateAppealStatus();
  EXPECT_EQ(form.SinglesStatus, 1);
  EXPECT_EQ(form.DoublesStatus, 1);
  EXPECT_DOUBLE_EQ(form.DoublesDate, kMonday);
  EXPECT_EQ(TQRMedicalCertificate::StatusText(1, 0), QStringLiteral("LWD"));
  EXPECT_EQ(form.AppealStatus, 1);
}

// The certificate by edition: the standing rows and the paragraph; one page each.
TEST_F(Medical, CertificateByEdition) {
  P->MemberID = QStringLiteral("ab123");
  TDraw* singles = Draw("BS");
  Decide(singles, 2, 0);
  const struct {
    int Edition;
    bool Standing;
    const char* Paragraph;
  } cases[] = {{edDEZURA, true, "late-withdrawal penalty of next week"},
               {edRUREDI, true, "is NOT valid for the appeal"},
               {edRERUD, false, "tournament doctor or sports physiotherapist and endorsed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Edition);
    Context->Edition = c.Edition;
    TqrMedical report;
    report.Init(P);
    Runner.Run(report);
    ASSERT_EQ(Runner.Runs.back().Pages, 1);
    const QStringList texts = FormTexts(Runner.Runs.back().List.Pages[0]);
    EXPECT_TRUE(texts.contains(QStringLiteral("Adams")));
    EXPECT_TRUE(texts.contains(QStringLiteral("ab123")));
    EXPECT_EQ(texts.contains(QStringLiteral("Lost MD")), c.Standing);
    EXPECT_EQ(texts.contains(QStringLiteral("Time printed")), c.Edition == edRERUD);
    EXPECT_TRUE(texts.join(u' ').contains(QString::fromLatin1(c.Paragraph))) << Std(texts.join(u'|'));
  }
  EXPECT_TRUE(WithoutLigatures(PdfText(0)).contains(QStringLiteral("MEDICAL CERTIFICATE")));
  Runner.KeepForReview(QStringLiteral("medical"));
}

// The dialog prints only with a player, chosen with "...".
TEST_F(Medical, DialogNeedsAPlayer) {
  TPlayer* chosen = nullptr;
  TfrmPrintMedical dialog([&chosen] { return chosen; }, Runner, UI);
  dialog.show();
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_TRUE(Runner.Runs.empty());
  EXPECT_TRUE(dialog.isVisible());
  chosen = P;
  dialog.findChild<QPushButton*>(QStringLiteral("btnPlayer"))->click();
  EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("edtPlayer"))->text(), P->FLName());
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
