// The merge of online entrant records into a tournament, and the online sign-in.
#include "foundation/programcontext.h"
#include "foundation/xmlnode.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/information/entryformitem.h"
#include "model/information/tournamentinformation.h"
#include "model/information/playerentryformitem.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"
#include "model/money/payment.h"
#include "model/people/club.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/availability.h"
#include "online/downloadacceptanceform.h"
#include "online/gui/internetentriesdialog.h"
#include "online/gui/publishdialog.h"
#include "online/internetentriesform.h"
#include "online/onlineentrymerge.h"
#include "online/xjxsync.h"
#include "tests/online/publishfakes.h"
#include "tests/online/syncfakes.h"
#include "tests/support/fakes.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace {

// A "GETONLINEENTRIES" reply written through the document's own item writers.
class TReplyBuilder {
 public:
  TReplyBuilder() : Reply(QStringLiteral("GETONLINEENTRIES")) {
    Reply.LoadFromString(TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\"/>")));
  }
  TXMLNode* Result() { return Reply.ResultNode(); }
  // An entrant: online entry id, member id, names.
  TXMLNode* Entrant(int32_t onlineID, const QString& memberID, const QString& first, const QString& last) {
    TXMLNode* record = Reply.AddGroup(Result(), QStringLiteral("E"));
    Reply.AddIntegerItem(record, QStringLiteral("OnlineEntryID"), onlineID);
    Reply.AddStringItem(record, QStringLiteral("MemberID"), memberID);
    Reply.AddStringItem(record, QStringLiteral("FirstName"), first);
    Reply.AddStringItem(record, QStringLiteral("LastName"), last);
    return record;
  }
  // One event item; `set` fills further items.
  TXMLNode* Item(TXMLNode* record, int32_t eventID, const std::function<void(TXMLNode*)>& set = {}) {
    TXMLNode* events = Reply.GetGroup(record, QStringLiteral("Events"));
    if (!events)
      events = Reply.AddGroup(record, QStringLiteral("Events"));
    TXMLNode* item = Reply.AddGroup(events, QStringLiteral("Ev"));
    Reply.AddIntegerItem(item, QStringLiteral("ID"), eventID);
    Reply.AddIntegerItem(item, QStringLiteral("AcceptTypeID"), 1);
    if (set)
      set(item);
    return item;
  }
  void Payment(TXMLNode* record, int32_t provider, double amount, const QString& code, TDateTime stamp) {
    TXMLNode* payments = Reply.GetGroup(record, QStringLiteral("OnlinePayments"));
    if (!payments)
      payments = Reply.AddGroup(record, QStringLiteral("OnlinePayments"));
    TXMLNode* p = Reply.AddGroup(payments, QStringLiteral("P"));
    Reply.AddFloatItem(p, QStringLiteral("Amount"), amount);
    Reply.AddStringItem(p, QStringLiteral("TransactionCode"), code);
    Reply.AddIntegerItem(p, QStringLiteral("PaymentProviderID"), provider);
    Reply.AddDateTimeItem(p, QStringLiteral("TimeStamp"), stamp);
  }
  TXJXSync Reply;
};

class OnlineEntryMerge : public ::testing::Test {
 protected:
  OnlineEntryMerge() {
    FContext->Clock = &FClock;
    MS = Event("MS", 1, false);
    MD = Event("MD", 2, true);
    MX = Event("MX", 3, true);
  }
  TEvent* Event(const char* name, int32_t id, bool doubles) {
    TEvent* event = B.Event(name);
    event->SetID(id);
    event->EventType = doubles ? 2 : 1;
    for (int32_t type : {1, 9998, 9999})
      B.Stage(event, type);
    return event;
  }
  TPlayer* Player(const char* member, const char* first, const char* last) {
    TPlayer* player = T.Players().Add();
    player->SetMemberID(QString::fromLatin1(member));
    player->SetFirstName(QString::fromLatin1(first));
    player->SetName(QString::fromLatin1(last));
    player->CopyToPlayersList();
    return player;
  }
  TEntry* Single(TEvent* event, TPlayer* player) {
    TEntry* entry = B.Entry(event);
    entry->SetPlayer1(player);
    entry->SetToStageType(1);
    return entry;
  }
  void Merge(TXMLNode* record) {
    TOnlineEntryMerge::TServices s;
    s.Tournament = &T;
    s.Settings = &Settings;
    s.DeletedInternetPlayers = &Deleted;
    s.Log = [this](const QString& line) { Log << line; };
    TOnlineEntryMerge merge(s, R.Reply);
    merge.EntryToTournament(record);
  }
  static QStringList Pairs(TEvent* event) {
    QStringList pairs;
    // The members in order: the partner order of the tournament is not what is tested here.
    for (TEntry* entry : event->Entries()) {
      QStringList members{entry->Player1() ? entry->Player1()->MemberID : QStringLiteral("-"),
                          entry->Player2() ? entry->Player2()->MemberID : QStringLiteral("-")};
      if (members[1] != QStringLiteral("-"))
        members.sort();
      pairs << members.join(u'/');
    }
    pairs.sort();
    return pairs;
  }

  TFakeClock FClock{46204.5};
  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TMapPublishSettings Settings;
  QStringList Deleted;
  QStringList Log;
  TReplyBuilder R;
  TEvent *MS = nullptr, *MD = nullptr, *MX = nullptr;
};

}  // namespace

TEST(OnlinePayments, ProvidersMapToPaymentTypes) {
  const std::pair<int, int> table[] = {{2, 6},   {3, 7},   {4, 8},   {5, 10},    {13, 13},
                                       {23, 23}, {1000, 1000}, {1, 0}, {15, 0}, {24, 0}};
  for (auto [provider, type] : table)
    EXPECT_EQ(PaymentTypeOfProvider(provider), type) << provider;
}

TEST_F(OnlineEntryMerge, ANewEntrantPairsWithAPartnerWhoEnteredAlone) {
  TPlayer* partner = Player("200", "Bob", "Berg");
  Single(MD, partner);
  TXMLNode* record = R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit"));
  R.Item(record, MS->ID());
  R.Item(record, MD->ID(), [&](TXMLNode* item) {
    R.Reply.AddStringItem(item, QStringLiteral("PartnerMemberID"), QStringLiteral("200"));
    R.Reply.AddStringItem(item, QStringLiteral("PartnerName"), QStringLiteral("Bob Berg"));
  });
  R.Item(record, MX->ID(), [&](TXMLNode* item) {
    R.Reply.AddStringItem(item, QStringLiteral("PartnerName"), QStringLiteral("Cees Kok"));
  });
  Merge(record);
  TPlayer* ann = T.Players().ItemByMemberID(QStringLiteral("100"));
  ASSERT_NE(ann, nullptr);
  EXPECT_EQ(ann->OnlineEntrantID, 11);
  EXPECT_EQ(ann->EntryMethod, 1);
  EXPECT_EQ(Pairs(MS), QStringList{QStringLiteral("100/-")});
  EXPECT_EQ(Pairs(MD), QStringList{QStringLiteral("100/200")});
  EXPECT_EQ(Pairs(MX), QStringList{QStringLiteral("100/-")});
  EXPECT_EQ(MX->Entries().First()->OnlinePartner, QStringLiteral("Cees Kok"));
  EXPECT_TRUE(MD->Entries().First()->IsOnMainList());
  EXPECT_EQ(Log, QStringList{ann->FormatName() + QStringLiteral(" (100) added")});
  EXPECT_EQ(ann->OnlineEntryInfo, QStringLiteral("MS\r\nMD Bob Berg (200)\r\nMX Cees Kok ()\r\n"));
}

TEST_F(OnlineEntryMerge, AChangedPartnerLeavesTheFormerOneAnEntryOfHisOwn) {
  TPlayer* ann = Player("100", "Ann", "Smit");
  ann->OnlineEntrantID = 11;
  TPlayer* bob = Player("200", "Bob", "Berg");
  TPlayer* cees = Player("300", "Cees", "Kok");
  TEntry* pair = Single(MD, ann);
  pair->SetPlayer2(bob);
  Single(MD, cees);
  TXMLNode* record = R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit"));
  R.Item(record, MD->ID(), [&](TXMLNode* item) {
    R.Reply.AddStringItem(item, QStringLiteral("PartnerMemberID"), QStringLiteral("300"));
    R.Reply.AddStringItem(item, QStringLiteral("PartnerName"), QStringLiteral("Cees Kok"));
  });
  Merge(record);
  EXPECT_EQ(Pairs(MD), (QStringList{QStringLiteral("100/300"), QStringLiteral("200/-")}));
  TEntry* bobs = MD->Entries().FindPlayer(bob);
  ASSERT_NE(bobs, nullptr);
  EXPECT_TRUE(bobs->IsOnMainList());
  EXPECT_EQ(MD->Entries().FindPlayer(ann)->OnlinePartner, QStringLiteral("Cees Kok"));
}

TEST_F(OnlineEntryMerge, WithdrawingAsFirstPlayerLeavesThePartnerWithHisOwnWish) {
  TPlayer* ann = Player("100", "Ann", "Aalders");
  ann->OnlineEntrantID = 11;
  TPlayer* bob = Player("200", "Bob", "Berg");
  bob->OnlineEntrantID = 12;
  TEntry* pair = Single(MD, ann);
  pair->SetPlayer2(bob);
  ASSERT_EQ(pair->Player1(), ann);
  TXMLNode* record = R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Aalders"));
  R.Item(record, MD->ID(), [&](TXMLNode* item) { R.Reply.AddIntegerItem(item, QStringLiteral("Status"), 100); });
  TXMLNode* bobs = R.Entrant(12, QStringLiteral("200"), QStringLiteral("Bob"), QStringLiteral("Berg"));
  R.Item(bobs, MD->ID(), [&](TXMLNode* item) {
    R.Reply.AddStringItem(item, QStringLiteral("PartnerName"), QStringLiteral("Dirk Dam"));
  });
  Merge(record);
  EXPECT_EQ(Pairs(MD), QStringList{QStringLiteral("200/-")});
  EXPECT_EQ(MD->Entries().First()->OnlinePartner, QStringLiteral("Dirk Dam"));
}

TEST_F(OnlineEntryMerge, AnEntryNoLongerListedLosesThePlayer) {
  TPlayer* ann = Player("100", "Ann", "Smit");
  ann->OnlineEntrantID = 11;
  TPlayer* bob = Player("200", "Bob", "Berg");
  TEntry* pair = Single(MD, ann);
  pair->SetPlayer2(bob);
  Single(MS, ann);
  TXMLNode* record = R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit"));
  R.Item(record, MX->ID());
  Merge(record);
  EXPECT_EQ(Pairs(MD), QStringList{QStringLiteral("200/-")});
  EXPECT_EQ(Pairs(MS), QStringList());
  EXPECT_EQ(Pairs(MX), QStringList{QStringLiteral("100/-")});
}

TEST_F(OnlineEntryMerge, AcceptTypesAndTheirStages) {
  struct Case {
    int32_t Accept, Organizer;
    bool Qualifying;
    int32_t StoredAccept, StageType;
  };
  const Case cases[] = {
      {3, 5, false, 7, 9998}, {3, 3, false, 6, 9998}, {2, 3, true, 5, 2},
      {2, 0, false, 2, 9998}, {1, 0, false, 1, 1},
  };
  int32_t online = 100;
  for (const Case& c : cases) {
    TEvent* event = Event("Q", 10 + online, false);
    if (c.Qualifying)
      B.Stage(event, 2);
    ++online;
    TXMLNode* record = R.Entrant(online, QString::number(online), QStringLiteral("X"), QStringLiteral("Y"));
    R.Item(record, event->ID(), [&](TXMLNode* item) {
      item->Nodes().Clear();  // the case's own accept types in place of the default
      R.Reply.AddIntegerItem(item, QStringLiteral("ID"), event->ID());
      R.Reply.AddIntegerItem(item, QStringLiteral("AcceptTypeID"), c.Accept);
      R.Reply.AddIntegerItem(item, QStringLiteral("OrganizerAcceptTypeID"), c.Organizer);
    });
    Merge(record);
    ASSERT_EQ(event->Entries().Count(), 1) << c.Accept << "/" << c.Organizer;
    TEntry* entry = event->Entries().First();
    EXPECT_EQ(entry->AcceptType, c.StoredAccept) << c.Accept << "/" << c.Organizer;
    ASSERT_EQ(entry->StageEntries().Count(), 1);
    EXPECT_EQ(entry->StageEntries().First()->Stage()->StageType, c.StageType) << c.Accept << "/" << c.Organizer;
  }
}

TEST_F(OnlineEntryMerge, AnUnknownEntrantWhoWithdrewEverywhereAddsNothing) {
  TXMLNode* record = R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit"));
  R.Item(record, MS->ID(), [&](TXMLNode* item) {
    item->Nodes().Clear();
    R.Reply.AddIntegerItem(item, QStringLiteral("ID"), MS->ID());
    R.Reply.AddIntegerItem(item, QStringLiteral("AcceptTypeID"), 100);
  });
  Merge(record);
  EXPECT_EQ(T.Players().Count(), 0);
  EXPECT_TRUE(Log.isEmpty());
}

TEST_F(OnlineEntryMerge, AStoredPaymentWithoutCodeTakesTheOnlineCode) {
  TPlayer* ann = Player("100", "Ann", "Smit");
  ann->OnlineEntrantID = 11;
  TPayment* cash = T.Payments().Add();
  cash->SetPlayer(ann);
  cash->PaymentType = 17;
  cash->Amount = Currency::FromInt(10);
  TXMLNode* record = R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit"));
  R.Item(record, MS->ID());
  R.Payment(record, 17, 10.0, QStringLiteral("tx-1"), 46200.25);
  R.Payment(record, 2, 5.5, QStringLiteral("tx-2"), 46200.5);
  R.Payment(record, 99, 7.0, QStringLiteral("tx-3"), 46200.5);  // no payment type
  Merge(record);
  Merge(record);
  ASSERT_EQ(ann->Payments().Count(), 2);
  EXPECT_EQ(cash->Code, QStringLiteral("tx-1"));
  TPayment* paypal = ann->Payments()[1];
  EXPECT_EQ(paypal->PaymentType, 6);
  EXPECT_EQ(paypal->Amount, Currency::FromRaw(55000));
  EXPECT_EQ(paypal->Code, QStringLiteral("tx-2"));
}

namespace {
// Writes the amount's text as the platform sent it, whatever the item writer would make of it.
void SetAmountText(TXJXSync& reply, TXMLNode* record, bool additional, const char* text) {
  TXMLNode* item = nullptr;
  if (additional) {
    TXMLNode* group = reply.AddGroup(record, QStringLiteral("OnlinePayment"));
    item = reply.AddFloatItem(group, QStringLiteral("AdditionalAmount"), 0);
  } else {
    TXMLNode* payments = reply.AddGroup(record, QStringLiteral("OnlinePayments"));
    TXMLNode* payment = reply.AddGroup(payments, QStringLiteral("P"));
    reply.AddIntegerItem(payment, QStringLiteral("PaymentProviderID"), 17);
    reply.AddStringItem(payment, QStringLiteral("TransactionCode"), QStringLiteral("tx-9"));
    item = reply.AddFloatItem(payment, QStringLiteral("Amount"), 0);
  }
  item->SetText(QString::fromLatin1(text));
}
}  // namespace

// An amount that no payment can hold refuses the entrant, new or known, before anything of
// him is written: no player, entry, payment or setting, and the known player unchanged.
TEST_F(OnlineEntryMerge, AnAmountNoPaymentCanHoldRefusesTheEntrantBeforeAnythingIsWritten) {
  TPlayer* bob = Player("200", "Bob", "Berg");
  bob->OnlineEntrantID = 12;
  Deleted = {QStringLiteral("100"), QStringLiteral("200")};
  const struct {
    const char* Name;
    bool Additional;
    const char* Amount;
  } cases[] = {
      {"a payment of 1e308", false, "1e308"},
      {"a payment of -1e308", false, "-1e308"},
      {"a payment of NaN", false, "NAN"},
      {"a payment of infinity", false, "INF"},
      {"a payment beyond a double", false, "1e999"},
      {"a payment past the ten-thousandths a payment holds", false, "922337203685478"},
      {"a payment that is no number", false, "ten"},
      {"an additional amount of 1e308", true, "1e308"},
      {"an additional amount of minus infinity", true, "-INF"},
  };
  for (const auto& c : cases)
    for (const bool known : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (known ? ", known entrant" : ", new entrant"));
      const QString member = known ? QStringLiteral("200") : QStringLiteral("100");
      TXMLNode* record =
          R.Entrant(known ? 12 : 11, member, known ? QStringLiteral("Bob") : QStringLiteral("Ann"), u"Changed"_qs);
      R.Item(record, MS->ID());
      SetAmountText(R.Reply, record, c.Additional, c.Amount);
      try {
        Merge(record);
        ADD_FAILURE() << "merged";
      } catch (const EOnlineEntryRefused& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The online entry of %1 Changed (%2) is refused: its %3 \"%4\" is no "
                                              "amount a payment can hold.")
                                   .arg(known ? u"Bob"_qs : u"Ann"_qs, member,
                                        c.Additional ? u"AdditionalAmount"_qs : u"Amount"_qs,
                                        QString::fromLatin1(c.Amount)));
      }
      EXPECT_EQ(T.Players().Count(), 1);
      EXPECT_EQ(T.Entries().Count(), 0);
      EXPECT_EQ(T.Payments().Count(), 0);
      EXPECT_EQ(bob->Name(), QStringLiteral("Berg"));
      EXPECT_EQ(bob->Discount, Currency());
      EXPECT_EQ(Deleted.size(), 2);
      EXPECT_TRUE(Settings.Written.isEmpty());
      EXPECT_TRUE(Log.isEmpty());
    }
  // The largest amount a payment holds is merged.
  TXMLNode* record = R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit"));
  SetAmountText(R.Reply, record, false, "922337203685");
  Merge(record);
  ASSERT_EQ(T.Payments().Count(), 1);
  EXPECT_EQ(T.Payments()[0]->Amount, Currency::FromInt(922337203685));
}

// A failure half way through a new entrant's merge (the file refusing a write) takes away
// everything the merge had made of him: the player, his club, entries, payments, availability.
TEST_F(OnlineEntryMerge, AFailureHalfWayLeavesNothingOfTheNewEntrant) {
  const struct {
    const char* Name;
    std::function<void()> Fail;
  } cases[] = {
      {"the payment's write",
       [this] { T.OnSavePayment = [](TPayment*) { throw Exception(QStringLiteral("disk full")); }; }},
      {"the availability's write, after the entries",
       [this] { T.OnSaveAvailability = [](TAvailability*) { throw Exception(QStringLiteral("disk full")); }; }},
  };
  TPlayer* partner = Player("300", "Cees", "Kok");
  TEntry* alone = Single(MD, partner);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    T.OnSavePayment = nullptr;
    T.OnSaveAvailability = nullptr;
    c.Fail();
    TXMLNode* record = R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit"));
    R.Reply.AddStringItem(record, QStringLiteral("Club"), QStringLiteral("TC Nieuw"));
    R.Item(record, MS->ID());
    R.Item(record, MD->ID(), [this](TXMLNode* item) {
      R.Reply.AddStringItem(item, QStringLiteral("PartnerMemberID"), QStringLiteral("300"));
    });
    R.Payment(record, 17, 12.5, QStringLiteral("tx-1"), 46200.5);
    TXMLNode* days = R.Reply.AddGroup(record, QStringLiteral("Availability"));
    TXMLNode* day = R.Reply.AddGroup(days, QStringLiteral("D"));
    R.Reply.AddDateTimeItem(day, QStringLiteral("Date"), 46210);
    R.Reply.AddStringItem(day, QStringLiteral("Availability"), QStringLiteral("1111"));
    EXPECT_THROW(Merge(record), Exception);
    EXPECT_EQ(T.Players().Count(), 1);
    EXPECT_EQ(T.Players().ItemByMemberID(QStringLiteral("100")), nullptr);
    EXPECT_EQ(T.Clubs().Count(), 0);
    EXPECT_EQ(T.Payments().Count(), 0);
    EXPECT_EQ(T.Availabilities().Count(), 0);
    EXPECT_EQ(T.OnlineEntries().Count(), 0);
    EXPECT_EQ(Pairs(MS), QStringList());
    EXPECT_EQ(Pairs(MD), QStringList{QStringLiteral("300/-")});
    EXPECT_EQ(MD->Entries().FindPlayer(partner), alone);
    EXPECT_TRUE(Log.isEmpty());
  }
}

TEST_F(OnlineEntryMerge, ASecondMergeLeavesCommentsAvailabilityAndAnswersAsTheRecordSays) {
  TEntryFormItem* shirt = T.EntryFormItems().Add();
  shirt->SetID(7);
  shirt->FieldType = 1;
  TEntryFormItem* remark = T.EntryFormItems().Add();
  remark->SetID(8);
  remark->FieldType = 2;
  TXMLNode* record = R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit"));
  R.Reply.AddStringItem(record, QStringLiteral("Comments"), QStringLiteral("Late on Friday"));
  R.Item(record, MS->ID());
  TXMLNode* days = R.Reply.AddGroup(record, QStringLiteral("Availability"));
  TXMLNode* day = R.Reply.AddGroup(days, QStringLiteral("D"));
  R.Reply.AddDateTimeItem(day, QStringLiteral("Date"), 46204);
  R.Reply.AddStringItem(day, QStringLiteral("Availability"), QString(40, u'0') + QStringLiteral("1111") + QString(52, u'0'));
  TXMLNode* items = R.Reply.AddGroup(record, QStringLiteral("FormItems"));
  for (auto [id, quantity, value] : {std::tuple{7, 2, "x"}, std::tuple{8, 0, "vegetarian"}, std::tuple{9, 1, "?"}}) {
    TXMLNode* answer = R.Reply.AddGroup(items, QStringLiteral("F"));
    R.Reply.AddIntegerItem(answer, QStringLiteral("ID"), id);
    R.Reply.AddIntegerItem(answer, QStringLiteral("Quantity"), quantity);
    R.Reply.AddStringItem(answer, QStringLiteral("Value"), QString::fromLatin1(value));
  }
  for (int run = 0; run < 2; ++run) {
    Merge(record);
    TPlayer* ann = T.Players().ItemByMemberID(QStringLiteral("100"));
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->Memo, QStringLiteral("\r\nLate on Friday"));
    ASSERT_EQ(ann->Availability().Count(), 1) << run;
    EXPECT_EQ(ann->Availability()[0]->AsBitString().indexOf(u'1'), 40);
    ASSERT_EQ(ann->PlayerEntryFormItems().Count(), 2) << run;
    EXPECT_EQ(ann->PlayerEntryFormItems()[0]->Quantity, 2);
    EXPECT_EQ(ann->PlayerEntryFormItems()[1]->Text, QStringLiteral("vegetarian"));
  }
  EXPECT_EQ(T.Players().Count(), 1);
  EXPECT_EQ(MS->Entries().Count(), 1);
}

TEST_F(OnlineEntryMerge, ADeletedPlayerComesBackAndLeavesTheList) {
  Deleted = {QStringLiteral("100"), QStringLiteral("900")};
  TXMLNode* record = R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit"));
  R.Item(record, MS->ID());
  Merge(record);
  EXPECT_EQ(Deleted, QStringList{QStringLiteral("900")});
  EXPECT_EQ(Settings.Memos.value(QStringLiteral("DeletedInternetPlayers")), QStringList{QStringLiteral("900")});
  EXPECT_TRUE(record->AttributeAsBoolean(u"IsChanged"));
}

TEST_F(OnlineEntryMerge, SignInNeverChangesWhatIsAlreadySet) {
  TPlayer* ann = Player("100", "Ann", "Smit");
  TPlayer* bob = Player("200", "Bob", "Berg");
  TEntry* annEntry = Single(MS, ann);
  TEntry* bobEntry = Single(MS, bob);
  bobEntry->SignedIn = 1;
  bobEntry->AcceptType = 2;
  for (auto [member, online] : {std::pair{"100", 11}, std::pair{"200", 12}}) {
    TXMLNode* record = R.Entrant(online, QString::fromLatin1(member), QStringLiteral("A"), QStringLiteral("B"));
    R.Item(record, MS->ID(), [&](TXMLNode* item) {
      R.Reply.AddDateTimeItem(item, QStringLiteral("SignInDate"), 46204.25);
      R.Reply.AddIntegerItem(item, QStringLiteral("AcceptPosition"), 4);
    });
  }
  TScriptedTransport transport([this](const QString&) { return TSyncReply{0, R.Reply.AsUnicodeString()}; });
  TScriptedUserInterface ui;
  Settings.Values[QStringLiteral("SiteCode")] = QStringLiteral("W-1");
  EXPECT_TRUE(GetSignIn(T, Settings, ui, &transport));
  EXPECT_EQ(ui.Messages, QStringList{QStringLiteral("Information: 1 Players set to signed-in online.")});
  EXPECT_EQ(annEntry->SignedIn, 9);
  EXPECT_EQ(annEntry->AcceptType, 1);
  EXPECT_EQ(annEntry->AcceptPosition, 4);
  EXPECT_EQ(bobEntry->SignedIn, 1);
  EXPECT_EQ(bobEntry->AcceptType, 2);
  EXPECT_TRUE(transport.Requests()[0].contains(QStringLiteral("<ITEM ID=\"Code\" TYPE=\"String\">W-1</ITEM>")));
}

// ---- the online entries window's lists ----------------------------------------------------

namespace {

class InternetEntries : public OnlineEntryMerge {
 protected:
  InternetEntries() {
    Settings.Values[QStringLiteral("SiteCode")] = QStringLiteral("W-1");
    Transport.SetScript([this](const QString& request) {
      if (request.contains(QStringLiteral(">GETONLINEENTRIES<")))
        return TSyncReply{0, R.Reply.AsUnicodeString()};
      return TSyncReply{0, TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\"/>"))};
    });
  }
  TInternetEntriesForm& Form() {
    if (!FForm) {
      TInternetEntriesForm::TServices s;
      s.Tournament = &T;
      s.Settings = &Settings;
      s.UI = &UI;
      s.Transport = &Transport;
      s.DeletedInternetPlayers = &Deleted;
      FForm = std::make_unique<TInternetEntriesForm>(s);
    }
    return *FForm;
  }
  // "list:checked/red name" of every row, list by list.
  QStringList Rows() {
    QStringList rows;
    for (int list = 0; list < TInternetEntriesForm::ListCount; ++list)
      for (const auto& row : Form().Lists[list])
        rows << QStringLiteral("%1:%2%3 %4")
                    .arg(TInternetEntriesForm::ListCaptions()[list])
                    .arg(row.Checked ? QStringLiteral("x") : QStringLiteral("-"))
                    .arg(row.Red ? QStringLiteral("/red") : QString())
                    .arg(row.Columns.value(0));
    return rows;
  }
  QStringList LogTexts() {
    QStringList texts;
    for (const auto& line : Form().Log)
      texts << line.Text;
    return texts;
  }

  TScriptedTransport Transport;
  TScriptedUserInterface UI;
  std::unique_ptr<TInternetEntriesForm> FForm;
};

}  // namespace

TEST_F(InternetEntries, RowsLandInTheirLists) {
  TPlayer* same = Player("200", "Bob", "Berg");
  same->OnlineEntrantID = 12;
  same->OnlineEntrantDate = 46100;
  TPayment* paid = T.Payments().Add();
  paid->SetPlayer(same);
  paid->PaymentType = 17;
  paid->Amount = Currency::FromInt(10);
  paid->Code = QStringLiteral("tx-1");
  paid->PaymentDate = 46100.5;
  TPlayer* byMember = Player("300", "Cees", "Kok");
  byMember->OnlineEntrantID = 99;
  Deleted = {QStringLiteral("400")};

  R.Item(R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit")), MS->ID());
  TXMLNode* bob = R.Entrant(12, QStringLiteral("200"), QStringLiteral("Bob"), QStringLiteral("Berg"));
  R.Reply.AddDateTimeItem(bob, QStringLiteral("EntryDate"), 46100);
  R.Item(bob, MS->ID());
  R.Payment(bob, 17, 10.0, QStringLiteral("tx-1"), 46100.5);
  R.Item(R.Entrant(13, QStringLiteral("300"), QStringLiteral("Cees"), QStringLiteral("Kok")), MS->ID());
  R.Item(R.Entrant(14, QStringLiteral("400"), QStringLiteral("Dirk"), QStringLiteral("Dam")), MS->ID());
  EXPECT_FALSE(Form().Next());
  EXPECT_EQ(Form().Page(), TInternetEntriesForm::pgPickup);
  EXPECT_EQ(Rows(), (QStringList{QStringLiteral("New:x/red Kok, Cees"), QStringLiteral("New:x Smit, Ann"),
                                 QStringLiteral("Existing:- Berg, Bob"), QStringLiteral("Deleted:- Dam, Dirk")}));
  EXPECT_TRUE(LogTexts().contains(QStringLiteral("4 entries on the server")));
  EXPECT_TRUE(LogTexts().contains(
      QStringLiteral("1 new players added, 2 players already in the tournament, 1 deleted players, 0 withdrawn")));
  EXPECT_TRUE(Form().TabVisible[TInternetEntriesForm::lvDeleted]);
  EXPECT_FALSE(Form().TabVisible[TInternetEntriesForm::lvWithdrawn]);
  EXPECT_GT(Settings.Values[QStringLiteral("LastEntryPickup")].toDouble(), 0);

  // A changed transaction code on the platform moves the same entrant to New, checked and red.
  FForm.reset();
  R.Reply.GetGroup(R.Reply.GetGroup(bob, QStringLiteral("OnlinePayments")), QStringLiteral("P"))
      ->Nodes()
      .Clear();
  TXMLNode* payment = R.Reply.GetGroup(R.Reply.GetGroup(bob, QStringLiteral("OnlinePayments")), QStringLiteral("P"));
  R.Reply.AddFloatItem(payment, QStringLiteral("Amount"), 10.0);
  R.Reply.AddStringItem(payment, QStringLiteral("TransactionCode"), QStringLiteral("tx-2"));
  R.Reply.AddIntegerItem(payment, QStringLiteral("PaymentProviderID"), 17);
  R.Reply.AddDateTimeItem(payment, QStringLiteral("TimeStamp"), 46100.5);
  Form().Next();
  EXPECT_TRUE(Rows().contains(QStringLiteral("New:x/red Berg, Bob")));
}

TEST_F(InternetEntries, NotPaidWithdrawnAndWithoutEvents) {
  Settings.Values[QStringLiteral("OnlinePaymentType")] = 1;
  Settings.Values[QStringLiteral("OnlinePaymentMethod")] = 17;
  MS->Fee = Currency::FromInt(10);
  TPlayer* paidAtDesk = Player("200", "Bob", "Berg");
  paidAtDesk->OnlineEntrantID = 12;
  TPayment* cash = T.Payments().Add();
  cash->SetPlayer(paidAtDesk);
  cash->PaymentType = 1;
  cash->Amount = Currency::FromInt(10);
  R.Item(R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit")), MS->ID());
  R.Item(R.Entrant(12, QStringLiteral("200"), QStringLiteral("Bob"), QStringLiteral("Berg")), MS->ID());
  TXMLNode* gone = R.Entrant(13, QStringLiteral("300"), QStringLiteral("Cees"), QStringLiteral("Kok"));
  R.Reply.AddIntegerItem(gone, QStringLiteral("Status"), 100);
  R.Item(gone, MS->ID());
  // The withdrawn entrant owes nothing, but his direct debit failed.
  R.Reply.AddIntegerItem(R.Reply.AddGroup(gone, QStringLiteral("Incasso")), QStringLiteral("PaymentStatus"), 7);
  R.Entrant(14, QStringLiteral("400"), QStringLiteral("Dirk"), QStringLiteral("Dam"));
  Form().Next();
  const QStringList rows = Rows();
  EXPECT_TRUE(rows.contains(QStringLiteral("Not Paid:- Smit, Ann"))) << rows.join(u'|').toStdString();
  EXPECT_TRUE(rows.contains(QStringLiteral("Withdrawn:- Kok, Cees"))) << rows.join(u'|').toStdString();
  EXPECT_TRUE(rows.contains(QStringLiteral("New:x Dam, Dirk"))) << rows.join(u'|').toStdString();
  bool bobNotPaid = false;
  for (const QString& row : rows)
    bobNotPaid = bobNotPaid || (row.contains(QStringLiteral("Berg")) && row.startsWith(QStringLiteral("Not Paid")));
  EXPECT_FALSE(bobNotPaid);
  EXPECT_TRUE(LogTexts().contains(
      QStringLiteral("0 new players added, 1 players already in the tournament, 0 deleted players, 0 withdrawn")));
  EXPECT_TRUE(LogTexts().contains(
      QStringLiteral("2 players have not paid, these will not be added automatically to your tournament.")));
  EXPECT_TRUE(LogTexts().contains(QStringLiteral(
      "1 players have no event. You have deleted 1 or more events after you opened the entries.")));
}

TEST_F(InternetEntries, AcceptanceListRecordsOfTheFederationAreLeftOut) {
  T.SetOrganization(104);
  for (int k = 0; k < 2; ++k) {
    TXMLNode* record = R.Entrant(11 + k, QString::number(100 + k), QStringLiteral("A"), QStringLiteral("B"));
    R.Reply.AddIntegerItem(record, QStringLiteral("OnlineEntryMethodID"), 13);
    R.Item(record, MS->ID());
  }
  Form().Next();
  EXPECT_EQ(Rows(), QStringList());
  EXPECT_EQ(LogTexts().count(QStringLiteral("This tournament has an acceptance list. Please use menu function "
                                            "[tournament > KNLTB > download acceptance].")),
            1);
}

TEST_F(InternetEntries, AGroupRegistrationGivesARowPerGroupEntry) {
  T.SetSport(13);
  TXMLNode* registration = R.Entrant(20, QString(), QStringLiteral("Club"), QStringLiteral("Contact"));
  R.Reply.AddIntegerItem(registration, QStringLiteral("OnlineEntryMethodID"), 2);
  TXMLNode* entries = R.Reply.AddGroup(registration, QStringLiteral("GroupEntries"));
  for (int k = 0; k < 3; ++k) {
    TXMLNode* entry = R.Reply.AddGroup(entries, QStringLiteral("G"));
    R.Reply.AddIntegerItem(entry, QStringLiteral("EventID"), MS->ID());
    R.Reply.AddIntegerItem(entry, QStringLiteral("AcceptTypeID"), k == 2 ? 100 : 1);
    TXMLNode* player = R.Reply.AddGroup(entry, QStringLiteral("Player1"));
    R.Reply.AddStringItem(player, QStringLiteral("MemberID"), QString::number(500 + k));
    R.Reply.AddStringItem(player, QStringLiteral("LastName"), QStringLiteral("Judoka%1").arg(k));
    R.Reply.AddStringItem(player, QStringLiteral("FirstName"), QStringLiteral("J"));
    R.Reply.AddFloatItem(player, QStringLiteral("Weight"), 60.25);
  }
  Form().Next();
  EXPECT_TRUE(LogTexts().contains(QStringLiteral("3 entries on the server")));
  ASSERT_EQ(Form().Lists[TInternetEntriesForm::lvGroupEntries].size(), 3u);
  EXPECT_TRUE(Form().TabVisible[TInternetEntriesForm::lvGroupEntries]);
  const auto columns = TInternetEntriesForm::GroupColumns(13);
  EXPECT_EQ(columns[1].Caption, QStringLiteral("Division"));
  EXPECT_EQ(columns[2].Caption, QStringLiteral("Weight"));
  EXPECT_EQ(TInternetEntriesForm::GroupColumns(0)[1].Caption, QStringLiteral("Partner"));
  const auto& rows = Form().Lists[TInternetEntriesForm::lvGroupEntries];
  EXPECT_EQ(rows[2].Columns[0], QStringLiteral("Judoka2, J(WDN)"));
  EXPECT_EQ(rows[0].Columns[2], QStringLiteral("60.3"));
}

TEST_F(InternetEntries, FinishMergesTheCheckedRows) {
  R.Item(R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit")), MS->ID());
  R.Item(R.Entrant(12, QStringLiteral("200"), QStringLiteral("Bob"), QStringLiteral("Berg")), MS->ID());
  Form().Next();
  Form().Next();
  ASSERT_EQ(Form().Page(), TInternetEntriesForm::pgEntries);
  Form().Lists[TInternetEntriesForm::lvNew][0].Checked = false;
  EXPECT_FALSE(Form().Next());
  EXPECT_EQ(Form().Page(), TInternetEntriesForm::pgPrint);
  EXPECT_EQ(Pairs(MS), QStringList{QStringLiteral("100/-")});
  EXPECT_EQ(Form().NextCaption(), QStringLiteral("Close"));
  // Nothing checked asks first; No stays on the list.
  FForm.reset();
  Form().Next();
  Form().Next();
  Form().CheckAll(TInternetEntriesForm::lvNew, false);
  UI.ExpectYesNo(QStringLiteral("You did not select any entries"), false);
  EXPECT_FALSE(Form().Next());
  EXPECT_EQ(Form().Page(), TInternetEntriesForm::pgEntries);
}

// The window's merge stops at an entrant it cannot merge, says so, leaves its busy state and
// goes back to the lists; the entrants merged before stay, nothing of the refused one does.
TEST_F(InternetEntries, FinishStopsAtARefusedEntrantAndSaysSo) {
  // The window lists the later entrant first: Ann is merged before Wim.
  TXMLNode* wim = R.Entrant(12, QStringLiteral("200"), QStringLiteral("Wim"), QStringLiteral("Wit"));
  R.Item(wim, MS->ID());
  SetAmountText(R.Reply, wim, false, "1e308");
  R.Item(R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit")), MS->ID());
  Form().Next();
  Form().Next();
  ASSERT_EQ(Form().Page(), TInternetEntriesForm::pgEntries);
  EXPECT_FALSE(Form().Next());
  EXPECT_EQ(Form().Page(), TInternetEntriesForm::pgEntries);
  EXPECT_FALSE(UI.BusyCursorShown);
  const QString message = QStringLiteral(
      "The online entries were not all merged: The online entry of Wim Wit (200) is refused: its Amount "
      "\"1e308\" is no amount a payment can hold.");
  EXPECT_EQ(UI.Messages, QStringList{u"Error: "_qs + message});
  EXPECT_EQ(Form().Log.back().Text, message);
  EXPECT_EQ(Form().Log.back().Mark, TInternetEntriesForm::lmError);
  EXPECT_EQ(Pairs(MS), QStringList{QStringLiteral("100/-")});
  EXPECT_EQ(T.Players().ItemByMemberID(QStringLiteral("200")), nullptr);
}

TEST_F(InternetEntries, AnUnpublishedTournamentClosesTheWindow) {
  Settings.Values.remove(QStringLiteral("SiteCode"));
  EXPECT_TRUE(Form().Next());
  EXPECT_EQ(UI.Messages,
            QStringList{QStringLiteral("Error: Your tournament has not been published. You can not pickup entries.")});
  EXPECT_TRUE(Transport.Requests().empty());
}

// ---- the federation's acceptance list -----------------------------------------------------

namespace {

class DownloadAcceptance : public InternetEntries {
 protected:
  DownloadAcceptance() {
    TTournamentInformation* definition = T.TournamentInformations().Add();
    definition->TournamentInformationType = 5;
    definition->Category = 2;
    definition->TournamentID = QStringLiteral("T-2026-1");
    definition->WebCode = QStringLiteral("DEF-WEB");
    TTournamentInformation* other = T.TournamentInformations().Add();
    other->TournamentInformationType = 5;
    other->Category = 6;
  }
  void Download() {
    TDownloadAcceptanceForm::TServices s;
    s.Tournament = &T;
    s.Settings = &Settings;
    s.UI = &UI;
    s.Transport = &Transport;
    s.DeletedInternetPlayers = &Deleted;
    TDownloadAcceptanceForm form(s);
    ASSERT_EQ(form.Keys, QStringList{QStringLiteral("T-2026-1")});
    EXPECT_TRUE(form.Next());
  }
  TXMLNode* Line(TXMLNode* record, TEvent* event, int32_t accept) {
    return R.Item(record, event->ID(), [&](TXMLNode* item) {
      item->Nodes().Clear();
      R.Reply.AddIntegerItem(item, QStringLiteral("ID"), event->ID());
      R.Reply.AddIntegerItem(item, QStringLiteral("AcceptTypeID"), accept);
    });
  }
};

}  // namespace

TEST_F(DownloadAcceptance, AppliesTheListOnceHoweverOftenItComes) {
  TPlayer* ann = Player("100", "Ann", "Smit");
  TClub* old = T.Clubs().Add();
  old->Name = QStringLiteral("Old Club");
  ann->SetClub(old);
  TPlayer* bob = Player("200", "Bob", "Berg");
  TEntry* pair = Single(MD, ann);
  pair->SetPlayer2(bob);
  TXMLNode* record = R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit"));
  R.Reply.AddStringItem(record, QStringLiteral("Comments"), QStringLiteral("Seeded last year"));
  Line(record, MS, 100);
  Line(record, MD, 1);
  TXMLNode* nothing = R.Entrant(12, QStringLiteral("300"), QStringLiteral("Cees"), QStringLiteral("Kok"));
  Line(nothing, MS, 101);
  Line(nothing, MX, 0);
  for (int run = 0; run < 2; ++run) {
    UI.Messages.clear();
    Download();
    EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Information: De acceptatielijst is verwerkt.")});
  }
  EXPECT_EQ(ann->Club(), nullptr) << "no club data and no club name";
  EXPECT_EQ(ann->Memo, QStringLiteral("\r\nSeeded last year"));
  EXPECT_EQ(Pairs(MD), QStringList{QStringLiteral("100/-")}) << "an entry method other than 13 has no partner";
  ASSERT_EQ(MS->Entries().Count(), 1);
  EXPECT_TRUE(MS->Entries().First()->IsOnExcludeList());
  EXPECT_EQ(T.Players().ItemByMemberID(QStringLiteral("300")), nullptr);
  EXPECT_TRUE(Transport.Requests()[0].contains(QStringLiteral("<ITEM ID=\"Code\" TYPE=\"String\">DEF-WEB</ITEM>")));
  EXPECT_GT(Settings.Values[QStringLiteral("LastEntryPickup")].toDouble(), 0);
}

TEST_F(DownloadAcceptance, TheWizardDownloadsOnNextAndCloses) {
  R.Item(R.Entrant(11, QStringLiteral("100"), QStringLiteral("Ann"), QStringLiteral("Smit")), MS->ID());
  TDownloadAcceptanceForm::TServices s;
  s.Tournament = &T;
  s.Settings = &Settings;
  s.UI = &UI;
  s.Transport = &Transport;
  TDownloadAcceptanceForm form(s);
  TfrmDownloadAcceptance wizard(form);
  EXPECT_EQ(wizard.Keys()->count(), 1);
  wizard.NextButton()->click();
  EXPECT_EQ(wizard.result(), int(QDialog::Accepted));
  EXPECT_EQ(Pairs(MS), QStringList{QStringLiteral("100/-")});
}

TEST(IncassoAgreement, OkOnlyWhileEveryConditionIsTicked) {
  TfrmIncasso incasso;
  QListWidget* conditions = incasso.Conditions();
  ASSERT_EQ(conditions->count(), 6);
  for (int k = 0; k < 6; ++k) {
    EXPECT_FALSE(incasso.OkButton()->isEnabled()) << k;
    conditions->item(k)->setCheckState(Qt::Checked);
  }
  EXPECT_TRUE(incasso.OkButton()->isEnabled());
  conditions->item(2)->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(incasso.OkButton()->isEnabled());
}
