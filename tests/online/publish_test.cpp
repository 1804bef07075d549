// The publish window's settings and the publication against a scripted platform.
#include "foundation/datetime.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/information/entryformitem.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"
#include "model/messages/tournamentlog.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "online/jxsynctools.h"
#include "online/publishform.h"
#include "tests/online/publishfakes.h"
#include "tests/online/syncfakes.h"
#include "tests/support/fakes.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>

namespace {

const QString PublishOkReply = TScriptedTransport::Reply(QStringLiteral(
    "<GROUP ID=\"Result\"><ITEM ID=\"WEBCODE\" TYPE=\"String\">W-1</ITEM><ITEM ID=\"Code\" "
    "TYPE=\"String\">L-1</ITEM><ITEM ID=\"ID\" TYPE=\"Integer\">77</ITEM></GROUP>"));

class Publish : public ::testing::Test {
 protected:
  Publish() {
    FContext->Clock = &FClock;
    FContext->Edition = edJX;
    SetOrganization(0);
    SetDateDisplayStyle(0);
    SetTimeDisplayStyle(0);
    OnlineState() = TOnlineState();
    T.Context().SetNotifier(&Notifier);
    T.Website = QStringLiteral("www.example.org");
    for (int d = 0; d < 2; ++d)
      T.TournamentDays().Add()->Date = Day1 + d;
    TEvent* ms = B.Event("MS");
    B.KnockOut(ms, 4)->Name = QStringLiteral("Main");
    B.Event("WS");
    TCourt* court = B.Court(B.Location());
    court->Name = QStringLiteral("1");
    court->Location()->Name = QStringLiteral("Park");
    B.AssignIDs();
    Settings.Values[QStringLiteral("LocationCountry")] = QStringLiteral("NL");
    Settings.Values[QStringLiteral("LocationCity")] = QStringLiteral("Delft");
    Settings.Values[QStringLiteral("TimeZone")] = QStringLiteral("W. Europe Standard Time");
    Transport.SetScript([this](const QString& request) { return Answer(request); });
  }
  static void SetOrganization(int org, int sport = sportTennis) {
    Program().Organization = org;
    Program().Sport = sport;
    InitOrganization();
  }
  TSyncReply Answer(const QString& request) {
    if (request.contains(QStringLiteral(">PUBLISHTOURNAMENT<")) && !PublishReplies.isEmpty())
      return {0, PublishReplies.takeFirst()};
    if (request.contains(QStringLiteral(">GETCLIENTMESSAGES<")))
      return {0, TScriptedTransport::Reply(QStringLiteral(
                     "<GROUP ID=\"Result\"><GROUP ID=\"M\"><ITEM ID=\"Message\" TYPE=\"String\">Hello</ITEM>"
                     "</GROUP></GROUP>"))};
    if (request.contains(QStringLiteral(">GETIDEALSUBSCRIPTION<")))
      return {0, IdealReply};
    if (request.contains(QStringLiteral(">GETSTRIPESUBSCRIPTION<")))
      return {0, StripeReply};
    return {0, TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\"/>"))};
  }
  TPublishForm& Form() {
    if (!FForm) {
      TPublishForm::TServices s;
      s.Tournament = &T;
      s.Settings = &Settings;
      s.UI = &UI;
      s.Transport = &Transport;
      s.UploadBackup = [this] {
        ++Backups;
        return true;
      };
      s.UploadDrawPdfs = [this](bool) { ++DrawPdfs; };
      s.UploadOrderOfPlayPdfs = [this](bool) { ++OopPdfs; };
      s.SaveActivityLog = [this] { LogLines = T.TournamentLog().Lines(); };
      s.UsageLog = [] {
        return std::vector<TUsageLogRecord>{{5, 2025, 3, QStringLiteral("m-1"), QStringLiteral("anna"),
                                             QStringLiteral("DESK"), EncodeDate(2026, 6, 1)}};
      };
      FForm = std::make_unique<TPublishForm>(s);
      FForm->Build();
    }
    return *FForm;
  }
  QStringList Actions() const {
    static const QRegularExpression action(QStringLiteral("ID=\"Action\"><ITEM ID=\"ID\" TYPE=\"String\">([A-Z]+)<"));
    QStringList actions;
    for (const QString& request : Transport.Requests())
      actions << action.match(request).captured(1);
    return actions;
  }
  QStringList Statuses() {
    QStringList list;
    for (const TPublishForm::TTask& task : Form().Tasks)
      list << task.Text + QStringLiteral("=") + task.Status;
    return list;
  }

  static constexpr TDateTime Day1 = 46204;  // 2026-07-01
  TScopedLocale FLocale{EnglishUS()};
  TFakeClock FClock{EncodeDate(2026, 6, 10) + EncodeTime(12, 0, 0, 0)};
  TScopedProgramContext FContext;
  TTournament T;
  TTournamentBuilder B{T};
  TMapPublishSettings Settings;
  TScriptedUserInterface UI;
  TScriptedTransport Transport;
  TSyncNotifier Notifier;
  QStringList PublishReplies{PublishOkReply};
  QString IdealReply = TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\"/>"));
  QString StripeReply = TScriptedTransport::Reply(QStringLiteral("<GROUP ID=\"Result\"/>"));
  int Backups = 0, DrawPdfs = 0, OopPdfs = 0;
  QStringList LogLines;
  std::unique_ptr<TPublishForm> FForm;
};

}  // namespace

TEST_F(Publish, DefaultsWhenNothingIsStored) {
  TPublishForm& f = Form();
  EXPECT_EQ(f.OnlineEntryIndex, 1);
  EXPECT_EQ(f.StartDate, EncodeDate(2026, 6, 10));
  EXPECT_EQ(f.StartTime, QStringLiteral("00:00"));
  EXPECT_EQ(f.FinalDate, Day1 - 14);
  EXPECT_EQ(f.FinalTime, QStringLiteral("23:59"));
  EXPECT_EQ(f.WithdrawalDate, Day1 - 14);
  EXPECT_EQ(f.MaxEntries, QStringLiteral("2"));
  EXPECT_EQ(f.MaxSingles, QStringLiteral("2"));
  EXPECT_EQ(f.EarlyBirdDate, EncodeDate(2026, 6, 9));
  EXPECT_TRUE(f.ShowExtras && f.MemberIDRequired && f.ShowRemarks);
  EXPECT_EQ(f.ScheduledMatchesItems.size(), 4);
}

TEST_F(Publish, StoredValuesOutsideTheirListsShowTheDefault) {
  struct Case {
    const char* Name;
    QVariant Stored;
    int Org;
    int Sport;
    QString MaxEntries;
    int OnlineEntry;
  };
  const Case cases[] = {
      {"MaxEntries", 0, 0, sportTennis, QStringLiteral("2"), 1},
      {"MaxEntries", 13, 0, sportTennis, QStringLiteral("2"), 1},
      {"MaxEntries", 12, 0, sportTennis, QStringLiteral("12"), 1},
      {"OnlineEntry", -1, 0, sportTennis, QStringLiteral("2"), 1},
      {"OnlineEntry", 0, 0, sportBadminton, QStringLiteral("3"), 0},
      {"Nothing", 0, 16, sportTennis, QStringLiteral("2"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetOrganization(c.Org, c.Sport);
    FForm.reset();
    Settings.Values.clear();
    Settings.Values[QString::fromLatin1(c.Name)] = c.Stored;
    EXPECT_EQ(Form().MaxEntries, c.MaxEntries);
    EXPECT_EQ(Form().OnlineEntryIndex, c.OnlineEntry);
  }
}

TEST_F(Publish, DisplayOptionsInTheirOrder) {
  struct Case {
    int Org;
    int Edition;
    std::vector<int> Numbers;
  };
  const Case cases[] = {
      {0, edJX, {1, 2, 3, 5, 8}},
      {17, edJX, {1, 2, 3, 4, 7, 9, 8}},
      {17, edMVJX, {1, 4, 7, 8}},
  };
  for (const Case& c : cases) {
    Program().Edition = c.Edition;
    SetOrganization(c.Org);
    FForm.reset();
    std::vector<int> numbers;
    for (const auto& option : Form().DisplayOptions)
      numbers.push_back(option.Number);
    EXPECT_EQ(numbers, c.Numbers) << c.Org << " " << c.Edition;
    EXPECT_EQ(Form().DisplayOptions[0].Checked, c.Edition == edMVJX);
  }
}

TEST_F(Publish, PaymentMethodsByOrganization) {
  struct Case {
    int Org;
    std::vector<int> Codes;
    bool ListEnabled;
  };
  const Case cases[] = {
      {0, {0, 2, 17}, true},     {99, {0, 18}, true},      {104, {0, 5}, true},
      {31, {17}, false},         {17, {0, 17}, true},      {106, {0, 2, 17, 19}, true},
  };
  for (const Case& c : cases) {
    SetOrganization(c.Org);
    FForm.reset();
    std::vector<int> codes;
    for (const auto& method : Form().PaymentMethods)
      codes.push_back(method.Code);
    EXPECT_EQ(codes, c.Codes) << c.Org;
    EXPECT_EQ(Form().PaymentMethodEnabled, c.ListEnabled) << c.Org;
  }
  SetOrganization(31);
  FForm.reset();
  EXPECT_EQ(Form().PaymentMethod(), 17);
  ASSERT_EQ(Form().Currencies.size(), 1u);
  EXPECT_EQ(Form().CurrencyCode(), int(currencyAUD));
  EXPECT_FALSE(Form().CurrencyEnabled);
}

TEST_F(Publish, CurrenciesFollowTheMethod) {
  SetOrganization(106);
  Settings.Values[QStringLiteral("OnlinePaymentCurrency")] = int(currencyUSD);
  auto choose = [this](int method) {
    TPublishForm& form = Form();
    for (size_t k = 0; k < form.PaymentMethods.size(); ++k)
      if (form.PaymentMethods[k].Code == method)
        form.PaymentMethodIndex = int(k);
    form.PaymentMethodChanged();
  };
  TPublishForm& f = Form();
  choose(19);
  ASSERT_EQ(f.Currencies.size(), 2u);
  EXPECT_EQ(f.Currencies[0].Text, QStringLiteral("USD"));
  EXPECT_EQ(f.Currencies[1].Text, QStringLiteral("LBP"));
  EXPECT_EQ(f.CurrencyCode(), int(currencyUSD));
  choose(2);
  EXPECT_EQ(f.Currencies.size(), 33u);
  EXPECT_EQ(f.CurrencyCode(), int(currencyUSD));
  EXPECT_TRUE(f.CurrencyEnabled);
  EXPECT_TRUE(f.AccountFieldsVisible);
  // A method with its own currency fixes it.
  SetOrganization(99);
  FForm.reset();
  choose(18);  // the form is built anew
  EXPECT_EQ(Form().CurrencyCode(), int(currencySEK));
  EXPECT_FALSE(Form().CurrencyEnabled);
  EXPECT_EQ(Form().AccountLabel1, QStringLiteral("Payex Merchant Account:"));
}

TEST_F(Publish, SaveRefusesAndWrites) {
  struct Case {
    const char* Name;
    std::function<void(TPublishForm&)> Edit;
    QString Error;  // empty: accepted
  };
  const Case cases[] = {
      {"password of 8", [](TPublishForm& f) { f.OnlineResultsIndex = 1, f.Password = QStringLiteral("12345678"); }, {}},
      {"password of 7",
       [](TPublishForm& f) { f.OnlineResultsIndex = 1, f.Password = QStringLiteral("1234567"); },
       QStringLiteral("Error: You have enabled online results, but your password should be at least 8 characters "
                      "long.")},
      {"final at 23:59 on the first day",
       [](TPublishForm& f) { f.FinalDate = Day1, f.WithdrawalDate = Day1; },
       QStringLiteral("Error: The close entry date cannot be after the start of the tournament.\rThe withdraw date "
                      "cannot be after the start of the tournament.\r")},
      {"start after final",
       [](TPublishForm& f) { f.StartDate = Day1 - 10, f.FinalDate = Day1 - 11, f.WithdrawalDate = Day1 - 11; },
       QStringLiteral("Error: The final entry date cannot be before the start entry date.\r")},
      {"online entry off checks no date",
       [](TPublishForm& f) { f.OnlineEntryIndex = 0, f.FinalDate = Day1 + 5; },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FForm.reset();
    UI.Messages.clear();
    Settings.Written.clear();
    c.Edit(Form());
    const bool saved = Form().SaveSettings();
    EXPECT_EQ(saved, c.Error.isEmpty());
    EXPECT_EQ(UI.Messages.join(u'|'), c.Error);
    EXPECT_EQ(Settings.Written.contains(QStringLiteral("FinalEntry")), saved);
  }
  EXPECT_EQ(Settings.Values[QStringLiteral("FinalEntry")].toDouble(), Day1 + 5);
}

TEST_F(Publish, EarlyBirdRefusesAfterTheSettingsBeforeIt) {
  SetOrganization(64);  // early bird
  ASSERT_TRUE(OrganizationProfile().UseEarlyBird);
  Form().EarlyBirdAmount = QStringLiteral("-1");
  Form().FinalDate = Day1 - 3;
  Form().WithdrawalDate = Day1 - 2;
  EXPECT_FALSE(Form().SaveSettings());
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: Invalid early bird amount entered")});
  EXPECT_TRUE(Settings.Written.contains(QStringLiteral("MaxMixedEntries")));
  EXPECT_FALSE(Settings.Written.contains(QStringLiteral("OnlineResults")));
}

TEST_F(Publish, ChecksBeforeTheRequest) {
  struct Case {
    const char* Name;
    std::function<void(TTournament&, TMapPublishSettings&)> Edit;
    QString Message;
  };
  const Case cases[] = {
      {"blank location",
       [](TTournament& t, TMapPublishSettings&) { t.Locations()[0]->Name = QStringLiteral("  "); },
       QStringLiteral("Error: 1 or more locations have no name.")},
      {"blank draw", [](TTournament& t, TMapPublishSettings&) { t.Draws()[0]->Name = QStringLiteral(" "); },
       QStringLiteral("Error: In event MS you have a draw with an empty name.")},
      {"empty court", [](TTournament& t, TMapPublishSettings&) { t.Courts()[0]->Name.clear(); },
       QStringLiteral("Error: 1 or more courts have no name.")},
      {"extra item", [](TTournament& t, TMapPublishSettings&) { t.EntryFormItems().Add(); },
       QStringLiteral("Error: 1 or more extra items have no name.")},
      {"no city",
       [](TTournament&, TMapPublishSettings& s) { s.Values.remove(QStringLiteral("LocationCity")); },
       QStringLiteral("Error: Please specify the city and country")},
      {"no time zone", [](TTournament&, TMapPublishSettings& s) { s.Values.remove(QStringLiteral("TimeZone")); },
       QStringLiteral("Error: Please specify the timezone")},
      {"no days", [](TTournament& t, TMapPublishSettings&) { t.TournamentDays().Clear(); },
       QStringLiteral("Error: Please add some days")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case on a fresh copy of the fixture's shape.
    Publish::T.Locations()[0]->Name = QStringLiteral("Park");
    Publish::T.Draws()[0]->Name = QStringLiteral("Main");
    Publish::T.Courts()[0]->Name = QStringLiteral("1");
    Publish::T.EntryFormItems().Clear();
    if (Publish::T.TournamentDays().Count() == 0)
      for (int d = 0; d < 2; ++d)
        Publish::T.TournamentDays().Add()->Date = Day1 + d;
    Settings.Values[QStringLiteral("LocationCity")] = QStringLiteral("Delft");
    Settings.Values[QStringLiteral("TimeZone")] = QStringLiteral("W. Europe Standard Time");
    c.Edit(Publish::T, Settings);
    FForm.reset();
    UI.Messages.clear();
    Form().PublishClick();
    ASSERT_EQ(UI.Messages.size(), 1);
    EXPECT_TRUE(UI.Messages[0].startsWith(c.Message)) << UI.Messages[0].toStdString();
    EXPECT_TRUE(Transport.Requests().empty());
    EXPECT_TRUE(Form().PublishEnabled);
  }
}

TEST_F(Publish, AnApplicationIsRequiredWhereTheProfileSaysSo) {
  SetOrganization(41);
  Form().PublishClick();
  ASSERT_EQ(UI.Messages.size(), 1);
  EXPECT_TRUE(UI.Messages[0].contains(QStringLiteral("sanctioned by [")));
  EXPECT_TRUE(Transport.Requests().empty());
}

TEST_F(Publish, ACourtNamedWithABlankPasses) {
  T.Courts()[0]->Name = QStringLiteral(" ");
  Form().PublishClick();
  EXPECT_EQ(Actions(), (QStringList{QStringLiteral("PUBLISHTOURNAMENT"), QStringLiteral("GETCLIENTMESSAGES")}));
}

TEST_F(Publish, SuccessStoresTheCodesAndLogs) {
  Settings.Values[QStringLiteral("PublishScheduledMatches")] = 0;
  Form().PublishClick();
  EXPECT_EQ(Actions(), (QStringList{QStringLiteral("PUBLISHTOURNAMENT"), QStringLiteral("GETCLIENTMESSAGES")}));
  EXPECT_EQ(Settings.Values[QStringLiteral("SiteCode")].toString(), QStringLiteral("W-1"));
  EXPECT_EQ(Settings.Values[QStringLiteral("LinkCode")].toString(), QStringLiteral("L-1"));
  EXPECT_EQ(Settings.Values[QStringLiteral("WebID")].toInt(), 77);
  EXPECT_EQ(Settings.Values[QStringLiteral("LastPublication")].toDouble(), FClock.Now());
  EXPECT_EQ(T.PublishedUntil, FClock.Now());
  EXPECT_EQ(Backups, 1);
  EXPECT_EQ(DrawPdfs, 0);
  ASSERT_GE(LogLines.size(), 2);
  EXPECT_EQ(LogLines.mid(LogLines.size() - 2),
            (QStringList{QStringLiteral("Publish"), QStringLiteral("Show scheduled matches:") + FormatDayDate(Day1 + 1)}));
  EXPECT_EQ(Statuses(), (QStringList{QStringLiteral("Connect to website=OK"), QStringLiteral("Send tournament data=OK"),
                                     QStringLiteral("Finished publication=OK")}));
  EXPECT_EQ(Notifier.Messages, QStringList{QStringLiteral("message: Hello")});
  EXPECT_TRUE(Form().PublishEnabled);
  const QString request = Transport.Requests()[0];
  EXPECT_TRUE(request.contains(QStringLiteral("<ITEM ID=\"MachineID\" TYPE=\"String\">m-1</ITEM>")));
  EXPECT_FALSE(request.contains(QStringLiteral("AllowPublishOnlineTournament")));
}

TEST_F(Publish, DrawPdfsOnlyForTheOrganizationsThatAskForThem) {
  SetOrganization(0);
  OrganizationProfile().PublishDrawPDFs = true;
  Form().PublishClick();
  EXPECT_EQ(DrawPdfs, 1);
  EXPECT_EQ(OopPdfs, 1);
  EXPECT_EQ(Form().Tasks.size(), 4u);
  EXPECT_EQ(Form().Tasks[2].Status, QStringLiteral("OK"));
}

TEST_F(Publish, AReplyWithoutResultGroupStoresNothing) {
  PublishReplies = {TScriptedTransport::Reply(QString())};
  Form().PublishClick();
  EXPECT_EQ(Actions(), (QStringList{QStringLiteral("PUBLISHTOURNAMENT"), QStringLiteral("GETCLIENTMESSAGES")}));
  EXPECT_FALSE(Settings.Values.contains(QStringLiteral("SiteCode")));
  EXPECT_FALSE(Settings.Values.contains(QStringLiteral("LastPublication")));
  EXPECT_EQ(Backups, 0);
  EXPECT_EQ(Form().Tasks.back().Status, QStringLiteral("OK"));
}

TEST_F(Publish, OverwriteAfter4023IsAskedOnce) {
  const QString refused = TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(4023, QStringLiteral("online")));
  struct Case {
    QString First;
    bool Yes;
    int Publishes;
    bool SecondCarriesOverwrite;
  };
  const Case cases[] = {
      {refused, true, 2, true},
      {refused, false, 1, false},
      {TScriptedTransport::Reply(TScriptedTransport::ErrorGroup(4000, QStringLiteral("other"))), false, 1, false},
  };
  for (const Case& c : cases) {
    FForm.reset();
    const qsizetype before = Actions().size();
    PublishReplies = {c.First, refused};
    UI.Messages.clear();
    if (c.First == refused)
      UI.ExpectYesNo(QStringLiteral("overwrite the tournament data"), c.Yes);
    Form().PublishClick();
    const QStringList actions = Actions().mid(before);
    EXPECT_EQ(actions.count(QStringLiteral("PUBLISHTOURNAMENT")), c.Publishes);
    if (c.Publishes == 2) {
      EXPECT_TRUE(Transport.Requests()[before + 1].contains(QStringLiteral("AllowPublishOnlineTournament")));
      EXPECT_FALSE(Transport.Requests()[before].contains(QStringLiteral("AllowPublishOnlineTournament")));
    }
    EXPECT_FALSE(actions.contains(QStringLiteral("GETCLIENTMESSAGES")));
    EXPECT_EQ(Form().Tasks[1].Status, QStringLiteral("Failed"));
    EXPECT_TRUE(UI.AllUsed());
  }
}

TEST_F(Publish, PaypalFeeNotPaidOpensThePaymentPage) {
  Settings.Values[QStringLiteral("OnlinePaymentMethod")] = 2;
  Settings.Values[QStringLiteral("OnlinePaymentCurrency")] = int(currencyEUR);
  PublishReplies = {TScriptedTransport::Reply(QStringLiteral(
      "<GROUP ID=\"Result\"><ITEM ID=\"ID\" TYPE=\"Integer\">77</ITEM><GROUP ID=\"Settings\"><ITEM ID=\"15021\" "
      "TYPE=\"Boolean\">False</ITEM></GROUP></GROUP>"))};
  Form().PublishClick();
  ASSERT_FALSE(UI.Messages.isEmpty());
  EXPECT_TRUE(UI.Messages[0].startsWith(QStringLiteral("Information: You have selected Paypal")));
  EXPECT_EQ(UI.OpenedUrls,
            QStringList{QStringLiteral("https://www.example.org/link/onlinepaymentservicefee.aspx?id=77")});
}

TEST_F(Publish, IdealAccountUnchangedValidatedAndUnderContractSaysNothing) {
  SetOrganization(104);
  Settings.Values[QStringLiteral("OnlinePaymentMethod")] = 5;
  Settings.Values[QStringLiteral("IdealAccount")] = QStringLiteral("NL01");
  Settings.Values[QStringLiteral("IdealAccountName")] = QStringLiteral("Club");
  IdealReply = TScriptedTransport::Reply(QStringLiteral(
      "<GROUP ID=\"Result\"><ITEM ID=\"Enabled\" TYPE=\"Boolean\">True</ITEM><ITEM ID=\"Validated\" "
      "TYPE=\"Boolean\">True</ITEM><ITEM ID=\"Contract\" TYPE=\"Boolean\">True</ITEM><ITEM ID=\"BankAccount\" "
      "TYPE=\"String\">NL01</ITEM><ITEM ID=\"BankAccountName\" TYPE=\"String\">Club</ITEM></GROUP>"));
  Form().PublishClick();
  EXPECT_EQ(UI.Messages, QStringList());
  EXPECT_EQ(Actions().first(), QStringLiteral("GETIDEALSUBSCRIPTION"));
  EXPECT_TRUE(Actions().contains(QStringLiteral("PUBLISHTOURNAMENT")));
}

TEST_F(Publish, StripeReminderOnlyBeforeTheFinalEntryDate) {
  SetOrganization(31);
  TTournamentInformation* application = T.TournamentInformations().Add();
  application->TournamentInformationType = 5;
  application->Organization = 31;
  Settings.Values[QStringLiteral("SiteCode")] = QStringLiteral("W-1");
  StripeReply = TScriptedTransport::Reply(QStringLiteral(
      "<GROUP ID=\"Result\"><ITEM ID=\"ConnectLink\" TYPE=\"String\">https://connect.example.org/x</ITEM></GROUP>"));
  for (const bool past : {true, false}) {
    FForm.reset();
    UI.Messages.clear();
    UI.OpenedUrls.clear();
    FClock.Set(past ? Day1 - 1 : EncodeDate(2026, 6, 10));
    Form().FinalDate = Day1 - 3;
    Form().WithdrawalDate = Day1 - 2;
    Form().StartDate = EncodeDate(2026, 6, 1);
    Form().PublishClick();
    EXPECT_EQ(UI.OpenedUrls.isEmpty(), past) << past;
  }
}

TEST_F(Publish, StripeStatusStoresTheAccount) {
  StripeReply = TScriptedTransport::Reply(QStringLiteral(
      "<GROUP ID=\"Result\"><ITEM ID=\"Enabled\" TYPE=\"Boolean\">True</ITEM><ITEM ID=\"AccountName\" "
      "TYPE=\"String\">Club</ITEM><ITEM ID=\"AccountCode\" TYPE=\"String\">acct_1</ITEM></GROUP>"));
  Form().CheckStripeStatus(true);
  EXPECT_EQ(UI.Messages, QStringList{QStringLiteral("Error: This tournament has not been published, so you cannot use "
                                                    "the this function.")});
  UI.Messages.clear();
  Settings.Values[QStringLiteral("SiteCode")] = QStringLiteral("W-1");
  Form().CheckStripeStatus(true);
  EXPECT_EQ(Form().StripeAccount, QStringLiteral("acct_1"));
  EXPECT_EQ(Settings.Values[QStringLiteral("SettingStripeAccountName")].toString(), QStringLiteral("Club"));
  EXPECT_EQ(UI.Messages,
            QStringList{QStringLiteral("Information: Stripe is enabled and your information has been updated.")});
  EXPECT_TRUE(Transport.Requests().back().contains(QStringLiteral("<ITEM ID=\"Code\" TYPE=\"String\">W-1</ITEM>")));
}

TEST(PublishNames, BackupUploadName) {
  EXPECT_EQ(BackupUploadName(QStringLiteral("Open 2026: \"A/B\" <x>=y?|\\*;'")),
            QStringLiteral("Open 2026 AB xy.JXBACKUP"));
}
