#include "foundation/displayformat.h"
#include "people/frmplayerproperties.h"
#include "people/playerpropertiesform.h"
#include "tests/people/peoplefixture.h"
#include "tests/support/localepin.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The sub-dialogs of the player dialog as a test answers them.
class TFakePlayerDialogs final : public ICodeViolationDialog, public IEntryOffenceDialog, public IMessageDialog,
                                 public IReceiptReport {
 public:
  bool Answer = true;
  QStringList Calls;
  bool EditCodeViolation(TCodeViolation* v) override {
    Calls << QStringLiteral("code violation %1").arg(v->SortOrder);
    return Answer;
  }
  bool EditEntryOffence(TCodeViolation* v) override {
    Calls << QStringLiteral("entry offence %1").arg(v->SortOrder);
    return Answer;
  }
  void ShowTournamentMessage(TTournamentMessage* message, IMessageList* list) override {
    Calls << QStringLiteral("message %1%2").arg(message->Subject, list ? QStringLiteral(" with its list") : QString());
  }
  void PreviewReceipt(TPlayer* player) override {
    Calls << QStringLiteral("receipt with discount %1").arg(player->Discount.ToString(2));
  }
};

// Anna in a women's doubles event with Bea; Cora alone in it; a singles event; fees of 20.
class PlayerPagesTest : public PeopleTest {
 protected:
  PlayerPagesTest() {
    Anna = Person("Berg", "Anna", 2);
    Bea = Person("Dahl", "Bea", 2);
    Cora = Person("Ek", "Cora", 2);
    Adam = Person("Ash", "Adam", 1);
    for (TPlayer* player : {Anna, Bea, Cora, Adam})
      player->SetID(T.Players().IndexOf(player) + 1);
    Doubles = B.Event("WD");
    Doubles->EventType = 2;
    Doubles->Gender = 2;
    Doubles->Fee = Currency::FromInt(20);
    B.Stage(Doubles, 1);
    Singles = B.Event("WS");
    Singles->Gender = 2;
    Singles->Fee = Currency::FromInt(20);
    B.Stage(Singles, 1);
    Pair = B.Entry(Doubles);
    Pair->SetPlayer1(Anna);
    Pair->SetPlayer2(Bea);
    Pair->SetToStageType(1);
    TEntry* lone = B.Entry(Doubles);
    lone->SetPlayer1(Cora);
    lone->SetToStageType(1);
    Services.Payments = &Payments;
    Services.CodeViolations = &Dialogs;
    Services.EntryOffences = &Dialogs;
    Services.Messages = &Dialogs;
    Services.Receipts = &Dialogs;
  }
  std::unique_ptr<TPlayerPropertiesForm> Open(TPlayer* player) {
    auto form = std::make_unique<TPlayerPropertiesForm>(T, UI, Clock, Services);
    form->SetPlayer(player);
    return form;
  }
  int32_t RowOf(const TPlayerPropertiesForm& form, const TEvent* event) {
    for (size_t i = 0; i < form.Events.size(); ++i)
      if (form.Events[i].Event == event)
        return int32_t(i);
    return -1;
  }

  TScopedLocale Locale{EnglishUS()};
  TFakePaymentDialog Payments;
  TFakePlayerDialogs Dialogs;
  TPlayerDialogServices Services;
  TPlayer *Anna = nullptr, *Bea = nullptr, *Cora = nullptr, *Adam = nullptr;
  TEvent *Doubles = nullptr, *Singles = nullptr;
  TEntry* Pair = nullptr;
};

// ---- events and partners ----------------------------------------------------------------------------

TEST_F(PlayerPagesTest, LoadingTicksThePlayersEventsAndListsThePartners) {
  auto form = Open(Anna);
  EXPECT_TRUE(form->Events[size_t(RowOf(*form, Doubles))].Ticked);
  EXPECT_FALSE(form->Events[size_t(RowOf(*form, Singles))].Ticked);
  EXPECT_EQ(form->SelectedEvent, RowOf(*form, Doubles));
  EXPECT_EQ(Texts(form->Partner.Items), (QStringList{"<None>", "<Partner Wanted>", "Dahl, Bea", "Ek, Cora"}));
  EXPECT_EQ(form->Partner.SelectedObject<TPlayer>(), Bea);
  EXPECT_TRUE(form->Partner.Enabled);
  form->SelectEvent(RowOf(*form, Singles));
  EXPECT_FALSE(form->Partner.Enabled) << "no entry in the singles event";
}

TEST_F(PlayerPagesTest, TickingAndUntickingWriteAtOnce) {
  auto form = Open(Anna);
  const int32_t singles = RowOf(*form, Singles);
  form->TickEvent(singles, true);
  TEntry* entry = Anna->Entries().FindEvent(Singles);
  ASSERT_NE(entry, nullptr);
  EXPECT_NE(entry->StageEntries().FindStageType(1), nullptr);
  const int32_t entries = T.Entries().Count();
  form->TickEvent(singles, true);
  EXPECT_EQ(T.Entries().Count(), entries) << "already entered: nothing happens";

  UI.ExpectYesNo(QStringLiteral("remove Berg, Anna from the event WS"), false);
  form->TickEvent(singles, false);
  EXPECT_TRUE(form->Events[size_t(singles)].Ticked) << "No puts the tick back";
  UI.ExpectYesNo(QStringLiteral("remove"), true);
  form->TickEvent(singles, false);
  EXPECT_EQ(Anna->Entries().FindEvent(Singles), nullptr) << "a player alone: the entry goes";

  UI.ExpectYesNo(QStringLiteral("remove"), true);
  form->TickEvent(RowOf(*form, Doubles), false);
  EXPECT_EQ(Pair->Player1(), Bea) << "the partner stays as the only player";
  EXPECT_EQ(Pair->Player2(), nullptr);
  EXPECT_EQ(Texts(form->Partner.Items), QStringList{"<None>"});
  EXPECT_FALSE(form->Partner.Enabled);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(PlayerPagesTest, AnEntryWithMatchesCannotBeRemoved) {
  B.KnockOut(B.Event("other"), 2)->MatchByPlanning(1001)->SetEntry(Pair);
  auto form = Open(Anna);
  form->TickEvent(RowOf(*form, Doubles), false);
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral(
                             "Warning: Berg, Anna+Dahl, Bea cannot be deleted. This entry is still in 1 or more matches")});
  EXPECT_TRUE(form->Events[size_t(RowOf(*form, Doubles))].Ticked);
  EXPECT_FALSE(form->Partner.Enabled) << "nor can its partner change";
}

TEST_F(PlayerPagesTest, AManInAWomensEventAndATooHighLevelAreAskedAbout) {
  auto form = Open(Adam);
  const int32_t singles = RowOf(*form, Singles);
  UI.ExpectYesNo(QStringLiteral("You are entering a man in a womens event."), false);
  form->TickEvent(singles, true);
  EXPECT_FALSE(form->Events[size_t(singles)].Ticked);
  EXPECT_EQ(Adam->Entries().Count(), 0);

  TPlayerLevel* high = T.PlayerLevels().Add();
  high->Name = QStringLiteral("1");
  TPlayerLevel* low = T.PlayerLevels().Add();
  low->Name = QStringLiteral("5");
  Singles->Gender = 0;
  Singles->MaxLevel = low;
  TPlayerLevelEntry* level = T.PlayerLevelEntries().Add();
  level->SetPlayer(Adam);
  level->LevelType = 1;
  level->Level1 = high;
  ASSERT_EQ(Adam->EventLevel(Singles), high);
  UI.ExpectYesNo(QStringLiteral("This players level(1) is too high for this event(5)."), false);
  form->TickEvent(singles, true);
  EXPECT_FALSE(form->Events[size_t(singles)].Ticked);
  EXPECT_EQ(Adam->Entries().Count(), 0);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(PlayerPagesTest, AFederationTickGoesToTheQualifyingStageAfterTheAcceptedOnes) {
  Organization(0, edDEZURA);
  TStage* qualifying = B.Stage(Singles, 2);
  for (int32_t type : {4, 4, 1}) {
    TEntry* other = B.Entry(Singles);
    other->SetPlayer1(Person("Other"));
    other->AcceptType = type;
    other->AddToStage(qualifying);
  }
  std::vector<TEntry*> opened;
  Services.EntryProperties = [&opened](TEntry* entry) { opened.push_back(entry); };
  auto form = Open(Anna);
  form->TickEvent(RowOf(*form, Singles), true);
  TEntry* entry = Anna->Entries().FindEvent(Singles);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->AcceptType, 4);
  EXPECT_EQ(entry->AcceptPosition, 2);
  EXPECT_NE(entry->StageEntries().FindStage(qualifying), nullptr);
  EXPECT_EQ(entry->StageEntries().FindStageType(1), nullptr);
  EXPECT_EQ(opened, std::vector<TEntry*>{entry}) << "the entry dialog opens on it";
}

TEST_F(PlayerPagesTest, PartnerWantedLeavesThePartnerWithAnEntryOfHisOwn) {
  auto form = Open(Anna);
  form->Partner.ItemIndex = 1;
  form->PartnerChanged();
  EXPECT_EQ(Pair->Player2(), nullptr);
  EXPECT_TRUE(Pair->PartnerWanted);
  TEntry* beas = Bea->Entries().FindEvent(Doubles);
  ASSERT_NE(beas, nullptr);
  EXPECT_NE(beas, Pair);
  EXPECT_EQ(form->Partner.SelectedText(), QStringLiteral("<Partner Wanted>"));

  form->Partner.SelectObject(Cora);
  form->PartnerChanged();
  EXPECT_EQ(Pair->Player2(), Cora);
  EXPECT_FALSE(Pair->PartnerWanted);
  EXPECT_EQ(Cora->Entries().Count(), 1);
}

// ---- availability -----------------------------------------------------------------------------------

TEST_F(PlayerPagesTest, TheAvailabilityIsWrittenByApplyOnly) {
  for (int day = 0; day < 2; ++day)
    T.TournamentDays().Add()->Date = EncodeDate(2025, 6, 2) + day;
  TAvailability* stored = T.Availabilities().Add();
  stored->Date = EncodeDate(2025, 6, 2);
  stored->ObjectType = aoPlayer;
  stored->ObjectID = Anna->ID();
  IncludeAvailabilityBit(stored->AvailabilityBits, 40);
  Anna->Availability().Add(stored);
  auto form = Open(Anna);
  EXPECT_FALSE(form->PlayerAvailabilityChanged);
  EXPECT_EQ(form->AvailabilityPartners.SelectedObject<TPlayer>(), Bea) << "the only partner is chosen";
  form->Grid.Selection = TRect{0, 1, 0, 1};
  form->Grid.Availability_On();  // the first day fully available
  form->Grid.Selection = TRect{3, 2, 3, 2};
  form->Grid.Availability_Off();  // 09:00 of the second day
  EXPECT_TRUE(form->PlayerAvailabilityChanged);
  EXPECT_EQ(Anna->Availability().Data(), std::vector<TAvailability*>{stored}) << "nothing written yet";
  ASSERT_TRUE(form->ApplyPlayer());
  EXPECT_FALSE(form->PlayerAvailabilityChanged);
  ASSERT_EQ(Anna->Availability().Count(), 1);
  EXPECT_EQ(Anna->Availability()[0]->Date, EncodeDate(2025, 6, 3));
  EXPECT_TRUE(InAvailabilityBits(Anna->Availability()[0]->AvailabilityBits, 36));
}

TEST_F(PlayerPagesTest, TheZoomIsKeptInTheTournament) {
  int32_t stored = 30;
  Services.AvailabilityView = [&stored] { return stored; };
  Services.SetAvailabilityView = [&stored](int32_t minutes) { stored = minutes; };
  auto form = Open(Anna);
  EXPECT_EQ(form->ZoomMinutes, 30);
  EXPECT_EQ(form->Grid.ZoomFactor(), 2);
  form->SetZoom(15);
  EXPECT_EQ(form->Grid.ZoomFactor(), 4);
  form->Close();
  EXPECT_EQ(stored, 15);
  stored = 45;
  TPlayerPropertiesForm other(T, UI, Clock, Services);
  EXPECT_EQ(other.ZoomMinutes, 60) << "any other value is an hour";
}

// ---- fees, payments, extra items ---------------------------------------------------------------------

TEST_F(PlayerPagesTest, TheTypedDiscountRulesTheFiguresAndThePaymentButCancelKeepsTheStoredOne) {
  Anna->Discount = Currency::FromInt(1);
  auto form = Open(Anna);
  EXPECT_EQ(form->BalanceDue.Text, FormatCurrencyAmount(Currency::FromInt(19)));
  form->Discount.Text = QStringLiteral("5");
  form->UpdateFees();
  EXPECT_EQ(form->TotalFee.Text, FormatCurrencyAmount(Currency::FromInt(20)));
  EXPECT_EQ(form->BalanceDue.Text, FormatCurrencyAmount(Currency::FromInt(15)));
  EXPECT_EQ(Anna->Discount, Currency::FromInt(1)) << "the player keeps his discount until applied";
  form->AddPayment();
  EXPECT_EQ(Payments.Calls, QStringList{QStringLiteral("payment 15.00")}) << "exactly the balance due";
  EXPECT_EQ(form->Payments.size(), 1u);
  EXPECT_EQ(form->SelectedPayment, 0);
  EXPECT_EQ(form->BalanceDue.Text, FormatCurrencyAmount(Currency()));
  form->PrintReceipt();
  EXPECT_EQ(Dialogs.Calls, QStringList{QStringLiteral("receipt with discount 5.00")});
  EXPECT_EQ(Anna->Discount, Currency::FromInt(1));
  Payments.Answer = false;
  form->AddPayment();
  EXPECT_EQ(Anna->Payments().Count(), 1) << "a cancelled payment is deleted";
  UI.ExpectYesNo(QStringLiteral("delete this payment"), true);
  form->DeletePayment();
  EXPECT_TRUE(Anna->Payments().IsEmpty());
}

TEST_F(PlayerPagesTest, AnExtraItemShowsItsFeeOnceForYesAndKeepsAnAnswerMadeByADoubleClick) {
  TEntryFormItem* dinner = T.EntryFormItems().Add();
  dinner->FieldName = QStringLiteral("Dinner");
  dinner->FieldType = ftYesNo;
  dinner->Fee = Currency::FromInt(15);
  bool answer = false;
  int32_t quantity = 1;
  Services.EditEntryFormItem = [&](TPlayerEntryFormItem* item) {
    if (answer)
      item->Quantity = quantity;
    return answer;
  };
  auto form = Open(Anna);
  ASSERT_EQ(form->ExtraItems.size(), 1u);
  EXPECT_EQ(form->ExtraItems[0].Captions, (QStringList{"Dinner", "", ""}));
  form->EditExtraItem(0);
  ASSERT_EQ(Anna->PlayerEntryFormItems().Count(), 1) << "the answer stays after Cancel";
  EXPECT_EQ(Anna->PlayerEntryFormItems()[0]->Quantity, 0);
  answer = true;
  form->EditExtraItem(0);
  EXPECT_EQ(form->ExtraItems[0].Captions, (QStringList{"Dinner", "Yes", FormatCurrencyAmount(Currency::FromInt(15))}));
  EXPECT_EQ(form->ExtraItemsFee.Text, FormatCurrencyAmount(Currency::FromInt(15)));
  quantity = 0;
  form->EditExtraItem(0);
  EXPECT_EQ(form->ExtraItems[0].Captions, (QStringList{"Dinner", "No", ""}));
}

// ---- rankings, messages, violations -------------------------------------------------------------------

TEST_F(PlayerPagesTest, RankingsAreAddedThroughTheirDialogAndDeletedWithoutAQuestion) {
  TRankingCategory* women = T.RankingCategories().Add();
  women->Name = QStringLiteral("Women");
  bool answer = false;
  Services.EditRankingEntry = [&](TRankingEntry* entry) {
    entry->SetRankingCategory(women);
    entry->Rank = 3;
    return answer;
  };
  auto form = Open(Anna);
  form->AddRanking();
  EXPECT_TRUE(Anna->RankingEntries().IsEmpty());
  answer = true;
  form->AddRanking();
  ASSERT_EQ(form->Rankings.size(), 1u);
  EXPECT_EQ(form->Rankings[0].Captions.mid(0, 2), (QStringList{"Women", "3"}));
  form->SelectedRanking = 0;
  form->DeleteRanking();
  EXPECT_TRUE(Anna->RankingEntries().IsEmpty());
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(PlayerPagesTest, MessagesAreListedNewestFirstAndOpenedWithTheirList) {
  for (auto [subject, created] : {std::pair{"old", 45000.0}, {"new", 45100.0}, {"middle", 45050.0}}) {
    TTournamentMessage* message = T.TournamentMessages().Add();
    message->SetPlayer(Anna);
    message->Subject = QString::fromLatin1(subject);
    message->Created = created;
  }
  auto form = Open(Anna);
  QStringList subjects;
  for (const auto& row : form->Messages)
    subjects << row.Captions.value(3);
  EXPECT_EQ(subjects, (QStringList{"new", "middle", "old"}));
  form->OpenMessage(1);
  EXPECT_EQ(Dialogs.Calls, QStringList{QStringLiteral("message middle")});
}

TEST_F(PlayerPagesTest, ViolationsTakeTheNextSortOrderAndTheDialogOfTheirKind) {
  auto form = Open(Anna);
  form->AddCodeViolation();
  form->AddEntryOffence();
  form->AddCodeViolation();
  EXPECT_EQ(Dialogs.Calls, (QStringList{"code violation 1", "entry offence 2", "code violation 3"}));
  ASSERT_EQ(form->CodeViolations.size(), 3u);
  EXPECT_EQ(form->SelectedCodeViolation, 2);
  form->SelectedCodeViolation = 1;
  UI.ExpectYesNo(QStringLiteral("delete this code violation"), true);
  form->DeleteCodeViolation();
  form->SelectedCodeViolation = 1;  // the last one, sort order 3
  Dialogs.Calls.clear();
  form->EditCodeViolation();
  form->SelectedCodeViolation = 0;
  form->EditCodeViolation();
  EXPECT_EQ(Dialogs.Calls, (QStringList{"code violation 3", "code violation 1"}));
  Dialogs.Calls.clear();
  form->AddEntryOffence();
  EXPECT_EQ(Dialogs.Calls, QStringList{"entry offence 4"}) << "after the last, not after the count";
  Dialogs.Answer = false;
  form->AddCodeViolation();
  EXPECT_EQ(Anna->CodeViolations().Count(), 3) << "a cancelled new violation is deleted";
}

// ---- the dialog -------------------------------------------------------------------------------------

TEST_F(PlayerPagesTest, TheDialogLoadsSetsFieldsAndAppliesOnOk) {
  T.TournamentDays().Add()->Date = EncodeDate(2025, 6, 2);
  TfrmPlayerProperties dialog(T, UI, Clock, Services);
  dialog.SetPlayer(Anna);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Berg, Anna Properties"));
  EXPECT_TRUE(dialog.lbPlayerEvent->item(RowOf(dialog.Form(), Doubles))->checkState() == Qt::Checked);
  dialog.edtFirstName->setText(QStringLiteral("Annie"));
  emit dialog.edtFirstName->textEdited(dialog.edtFirstName->text());
  dialog.edtMemberID->setText(QStringLiteral("x"));
  emit dialog.edtMemberID->textEdited(dialog.edtMemberID->text());
  for (int page = 0; page < plpCount; ++page)
    dialog.Pages->setCurrentIndex(page);
  const QString folder = QDir::temp().filePath(QStringLiteral("palvento-player-dialog"));
  QDir().mkpath(folder);
  dialog.Pages->setCurrentIndex(plpGeneral);
  dialog.grab().save(folder + QStringLiteral("/general.png"));
  dialog.Pages->setCurrentIndex(plpAvailability);
  dialog.grab().save(folder + QStringLiteral("/availability.png"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Anna->FirstName, QStringLiteral("Annie"));
  EXPECT_EQ(Anna->MemberID, QStringLiteral("x"));
}

}  // namespace
