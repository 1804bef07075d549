#include "matchformfixture.h"

#include "foundation/displayformat.h"
#include "tests/support/localepin.h"

namespace {

class MatchPlayerPages : public MatchFormTest {
 protected:
  void SetUp() override {
    Build();
    Event->Fee = Currency::FromInt(25);
    Payer = Match->Player1();
    TPayment* paid = T.Payments().Add();
    paid->SetPlayer(Payer);
    paid->Amount = Currency::FromInt(10);
  }
  TScopedLocale FLocale{EnglishUS()};
  TPlayer* Payer = nullptr;
};

TEST_F(MatchPlayerPages, TypedDiscountPreviewsTheDueUntilApply) {
  TMatchPropertiesForm& f = Open();
  TMatchPlayerRow& row = f.Rows[0];
  EXPECT_EQ(row.Fee.Text, FormatCurrencyAmount(Currency::FromInt(25)));
  struct TCase {
    const char* Typed;
    int64_t Due;
    bool Red;
  };
  for (const TCase& c :
       {TCase{"5", 10, true}, TCase{"15", 0, false}, TCase{"abc", 15, true}, TCase{"1,000", -985, false}}) {
    row.Discount.Text = QString::fromLatin1(c.Typed);
    f.DiscountChanged(1);
    EXPECT_EQ(row.Due.Text, FormatCurrencyAmount(Currency::FromInt(c.Due))) << c.Typed;
    EXPECT_EQ(row.DueRed, c.Red) << c.Typed;
    EXPECT_EQ(Payer->Discount, Currency()) << "only a preview";
  }
  row.Discount.Text = QStringLiteral("5");
  f.Apply();
  EXPECT_EQ(Payer->Discount, Currency::FromInt(5));
}

TEST_F(MatchPlayerPages, PayProposesTheDueInCashAndCancelRemovesIt) {
  TMatchPropertiesForm& f = Open();
  const int32_t before = T.Payments().Count();
  Fakes.Answer = false;
  f.PayPlayer(1);
  EXPECT_EQ(Fakes.Calls, QStringList{"payment 15.00"});
  EXPECT_EQ(T.Payments().Count(), before) << "a cancelled payment goes again";
  Fakes.Answer = true;
  f.Rows[0].Discount.Text = QStringLiteral("5");
  f.PayPlayer(1);
  ASSERT_NE(Fakes.LastPayment, nullptr);
  EXPECT_EQ(Fakes.LastPaymentAmount, Currency::FromInt(10));
  EXPECT_EQ(Fakes.LastPayment->PaymentType, 1);
  EXPECT_EQ(Fakes.LastPayment->PaymentDate, Noon);
  EXPECT_EQ(Fakes.LastPayment->Player(), Payer);
  EXPECT_EQ(Payer->Discount, Currency()) << "the stored discount is put back";
  // Nothing is due now (25 - 10 - 10 - 5): no dialog, no payment.
  Fakes.Calls.clear();
  f.PayPlayer(1);
  EXPECT_TRUE(Fakes.Calls.isEmpty());
  EXPECT_EQ(T.Payments().Count(), before + 1);
}

TEST_F(MatchPlayerPages, ContactButtonsFollowTheNumbers) {
  TPlayer* p = Match->Player3();
  p->Mobile = QStringLiteral("06-1234 5678");
  p->Email = QStringLiteral("kim@example.org");
  Payer->Mobile = QStringLiteral("n/a");
  TMatchPropertiesForm& f = Open();
  const TMatchPlayerRow& side2 = f.Rows[2];
  EXPECT_FALSE(side2.Dial[0].Visible);
  EXPECT_FALSE(side2.Dial[1].Visible);
  EXPECT_TRUE(side2.Dial[2].Visible);
  EXPECT_TRUE(side2.Sms.Enabled);
  EXPECT_TRUE(side2.Email.Enabled);
  EXPECT_TRUE(f.Rows[0].Dial[2].Visible);
  EXPECT_FALSE(f.Rows[0].Sms.Enabled) << "no number in it";
  EXPECT_FALSE(f.Rows[0].Email.Enabled);
  EXPECT_FALSE(f.Rows[1].Pay.Enabled) << "no second player in singles";
  f.Dial(3, 2);
  EXPECT_EQ(UI.OpenedUrls, QStringList{"tel:0031612345678"});
}

// With the desk's dialler the row's name and number go to it as shown; no link is opened.
TEST_F(MatchPlayerPages, DialButtonsUseTheDesksDiallerWhenThereIsOne) {
  Match->Player3()->Mobile = QStringLiteral("06-1234 5678");
  QStringList dialled;
  Fakes.DialPhone = [&dialled](const QString& name, const QString& phone) { dialled << name + u'|' + phone; };
  TMatchPropertiesForm& f = Open();
  f.Dial(3, 2);
  ASSERT_EQ(dialled.size(), 1);
  EXPECT_EQ(dialled[0], f.Rows[2].Warned.Caption + QStringLiteral("|06-1234 5678"));
  EXPECT_FALSE(f.Rows[2].Warned.Caption.isEmpty());
  EXPECT_TRUE(UI.OpenedUrls.isEmpty());
}

TEST_F(MatchPlayerPages, ButtonsOfMissingServicesStayDisabled) {
  Match->Player3()->Email = QStringLiteral("kim@example.org");
  TMatchPropertiesForm& f = Open(false);
  EXPECT_FALSE(f.Rows[2].Email.Enabled);
  EXPECT_FALSE(f.Rows[0].Pay.Enabled);
  EXPECT_FALSE(f.Rows[0].Receipt.Enabled);
  EXPECT_FALSE(f.AddViolationButton.Enabled);
  EXPECT_FALSE(f.MailAll.Enabled);
  f.PayPlayer(1);
  f.AddCodeViolation();
  EXPECT_TRUE(Fakes.Calls.isEmpty());
}

TEST_F(MatchPlayerPages, WarningsShowWhatWasSentAndMarkOldTimesRed) {
  Match->SetPlayTime(Noon);
  auto warn = [&](TPlayer* player, int32_t status, TDateTime time) {
    TMatchWarning* w = T.MatchWarnings().Add();
    w->SetMatch(Match);
    w->SetPlayer(player);
    w->Status = status;
    w->PlayTime = time;
    return w;
  };
  warn(Payer, mwSentEmail, Noon - 1);
  warn(Match->Player3(), mwConfirmed, Noon);
  TMatchPropertiesForm& f = Open();
  EXPECT_EQ(f.Rows[0].WarnText.Text, QStringLiteral("E-mail sent for ") + FormatDateTimeDisplay(Noon - 1));
  EXPECT_TRUE(f.Rows[0].WarnRed);
  EXPECT_EQ(f.Rows[0].WarnPicture, TMatchPicture::Email);
  EXPECT_EQ(f.Rows[2].WarnText.Text, QStringLiteral("Warned for ") + FormatDateTimeDisplay(Noon));
  EXPECT_FALSE(f.Rows[2].WarnRed);
  EXPECT_EQ(f.Rows[2].WarnPicture, TMatchPicture::Warned);
  // A confirmation of an older time is shown red and without its picture.
  Match->SetPlayTime(Noon + 1);
  f.ShowWarnings();
  EXPECT_TRUE(f.Rows[2].WarnRed);
  EXPECT_EQ(f.Rows[2].WarnPicture, TMatchPicture::None);
}

TEST_F(MatchPlayerPages, RepeatedEmailForTheSamePlayTimeNeedsAYes) {
  Match->SetPlayTime(Noon);
  Payer->Email = QStringLiteral("a@example.org");
  TMatchWarning* w = T.MatchWarnings().Add();
  w->SetMatch(Match);
  w->SetPlayer(Payer);
  w->Status = mwSentEmail;
  w->PlayTime = Noon;
  TMatchPropertiesForm& f = Open();
  UI.ExpectYesNo(QStringLiteral("You have already sent an email to Ash, Kim for "), false);
  f.EmailPlayer(1);
  EXPECT_TRUE(Fakes.Calls.isEmpty());
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to send another email?"), true);
  f.EmailPlayer(1);
  f.SmsPlayer(3);  // SMS messages never ask
  UI.ExpectYesNo(QStringLiteral("already sent"), false);
  f.EmailAll();  // the first player is skipped, the other is mailed directly
  EXPECT_EQ(Fakes.Calls,
            (QStringList{"send Ash, Kim direct=0 kind=0 type=0", "send Birch, Kim direct=0 kind=1 type=1",
                         "send Birch, Kim direct=1 kind=0 type=0"}));
}

// ---- code violations ---------------------------------------------------------------------------

TEST_F(MatchPlayerPages, AddingNeedsPlayersAndFollowsTheLastSortOrder) {
  TMatchPropertiesForm& f = Open();
  TCodeViolation* first = T.CodeViolations().Add();
  first->SetMatch(Match);
  first->SortOrder = 4;
  f.LoadCodeViolations();
  SinkLines();
  Fakes.Answer = false;
  f.AddCodeViolation();
  EXPECT_EQ(Fakes.Calls, QStringList{"code violation 5"});
  EXPECT_EQ(Match->CodeViolations().Count(), 1) << "cancelled: deleted again";
  Fakes.Answer = true;
  f.AddEntryOffence();
  ASSERT_EQ(Match->CodeViolations().Count(), 2);
  EXPECT_EQ(Match->CodeViolations().Last()->OffenceType, 1);
  EXPECT_EQ(f.SelectedCodeViolation, 1);
  // Edit picks the dialog by the kind of violation.
  f.EditCodeViolation();
  EXPECT_EQ(Fakes.Calls.last(), QStringLiteral("entry offence 5"));

  // A match whose first slot has no entry refuses.
  Match->Source1()->SetEntry(nullptr);
  Fakes.Calls.clear();
  f.AddCodeViolation();
  EXPECT_TRUE(Fakes.Calls.isEmpty());
  EXPECT_EQ(UI.Messages, QStringList{"Information: No players are available to select"});
}

TEST_F(MatchPlayerPages, DeletingAsksAndRemovesTheRowAndTheRecord) {
  TCodeViolation* v = T.CodeViolations().Add();
  v->SetMatch(Match);
  v->SetPlayer(Payer);
  v->Step = 1;
  v->Code = 2;
  v->SetID(501);
  TMatchPropertiesForm& f = Open();
  ASSERT_EQ(f.CodeViolationRows.size(), 1u);
  EXPECT_EQ(f.CodeViolationRows[0].Player, QStringLiteral("Ash, Kim"));
  EXPECT_EQ(f.CodeViolationRows[0].Step, QStringLiteral("WARNING"));
  EXPECT_EQ(f.CodeViolationRows[0].Code, QStringLiteral("AOb"));
  f.SelectedCodeViolation = 0;
  SinkLines();
  UI.ExpectYesNo(QStringLiteral("Are you sure you want to delete this code violation?"), false);
  f.DeleteCodeViolation();
  EXPECT_EQ(f.CodeViolationRows.size(), 1u);
  UI.ExpectYesNo(QStringLiteral("delete this code violation"), true);
  f.DeleteCodeViolation();
  EXPECT_TRUE(f.CodeViolationRows.empty());
  EXPECT_TRUE(Match->CodeViolations().IsEmpty());
  EXPECT_EQ(SinkLines(), QStringList{"delete CodeViolation 501"});
}

TEST_F(MatchPlayerPages, MessagesListTheirStateAndOpenWithTheList) {
  auto message = [&](TMessageType type, int32_t status) {
    TTournamentMessage* m = T.TournamentMessages().Add();
    m->MessageType = type;
    m->Status = status;
    m->SetPlayer(Payer);
    TMessageMatch* link = T.MessageMatches().Add();
    link->SetMatch(Match);
    link->SetTournamentMessage(m);
    return m;
  };
  message(mtEmail, msgMade);
  message(mtSMS, msgSentEmail);
  T.MessageMatches().Add()->SetMatch(Match);  // a link without a message is skipped
  TMatchPropertiesForm& f = Open();
  ASSERT_EQ(f.MessageRows.size(), 2u);
  EXPECT_EQ(f.MessageRows[0].Type, QStringLiteral("E-mail"));
  EXPECT_EQ(f.MessageRows[0].Picture, TMatchPicture::NewEmail);
  EXPECT_EQ(f.MessageRows[1].Type, QStringLiteral("SMS"));
  EXPECT_EQ(f.MessageRows[1].Picture, TMatchPicture::SentSms);
  EXPECT_EQ(f.MessageRows[1].Player, QStringLiteral("Ash, Kim"));
  f.OpenMessage(1);
  EXPECT_EQ(Fakes.Calls, QStringList{"message SMS"});
}

}  // namespace
