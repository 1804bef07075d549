// What the player dialog writes reaches the tournament file and reads back the same.
#include "foundation/programcontext.h"
#include "foundation/secretstore.h"
#include "model/kernel/alltournamentkinds.h"
#include "people/playerpropertiesform.h"
#include "results/matchdialogservices.h"
#include "storage/dm.h"
#include "tests/support/fakes.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace {

// The payment and code violation dialogs as OK leaves them: written.
class TSavingDialogs final : public IPaymentDialog, public ICodeViolationDialog {
 public:
  bool EditPayment(TPayment* payment) override {
    payment->Save();
    return true;
  }
  bool EditCodeViolation(TCodeViolation* violation) override {
    violation->Code = 6;
    violation->Save();
    return true;
  }
};

class PlayerDialogFile : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FContext->Edition = edJX;
    FContext->Clock = &Clock;
    FFileName = FDir.filePath(QStringLiteral("players.jx"));
    TDM::CreateFile(FFileName);
    TTournament built;
    TTournamentBuilder b(built);
    TEvent* doubles = b.Event("WD");
    doubles->EventType = 2;
    doubles->Gender = 2;
    b.Stage(doubles, 1)->SetID(1);
    TEvent* singles = b.Event("WS");
    singles->Gender = 2;
    b.Stage(singles, 1)->SetID(2);
    int32_t id = 1000;
    for (const char* name : {"Berg", "Dahl"}) {
      TPlayer* p = built.Players().Add();
      p->SetName(QString::fromLatin1(name));
      p->Gender = 2;
      p->SetID(id++);
    }
    b.AssignIDs();
    WriteTournamentRows(FFileName, built);
  }

  std::unique_ptr<TDM> Load(TTournament& t) {
    auto dm = std::make_unique<TDM>(&FSecrets);
    dm->Open(FFileName);
    dm->ConnectDB(t);
    EXPECT_EQ(dm->LoadTournament(t), 0);
    return dm;
  }
  static TPlayer* Named(TTournament& t, const char* name) {
    for (TPlayer* p : t.Players())
      if (p->LastName == QString::fromLatin1(name))
        return p;
    return nullptr;
  }
  static int32_t RowOf(const TPlayerPropertiesForm& form, const char* event) {
    for (size_t i = 0; i < form.Events.size(); ++i)
      if (form.Events[i].Event->Name == QString::fromLatin1(event))
        return int32_t(i);
    return -1;
  }

  TScopedProgramContext FContext;
  TScopedLocale Locale{EnglishUS()};
  TFakeClock Clock{EncodeDate(2025, 6, 2) + 0.5};
  QTemporaryDir FDir;
  QString FFileName;
  TMemorySecretStore FSecrets;
  TScriptedUserInterface UI;
  TSavingDialogs Dialogs;
};

TEST_F(PlayerDialogFile, WhatTheDialogWritesIsThereAfterReopeningAndCancelKeepsTheDiscount) {
  {
    TTournament t;
    auto dm = Load(t);
    // The rows of the file name the events only.
    for (TEvent* event : t.Events()) {
      event->EventType = event->Name == QStringLiteral("WD") ? 2 : 1;
      event->Gender = 2;
      event->Save();
    }
    TTournamentDay* day = t.TournamentDays().Add();
    day->Date = EncodeDate(2025, 6, 2);
    day->Save();
    TClub* club = t.Clubs().Add();
    club->Name = QStringLiteral("Holm TC");
    club->Save();
    TPlayerDialogServices services;
    services.Payments = &Dialogs;
    services.CodeViolations = &Dialogs;
    TPlayerPropertiesForm form(t, UI, Clock, services);
    TPlayer* berg = Named(t, "Berg");
    ASSERT_NE(berg, nullptr);
    form.SetPlayer(berg);
    form.FirstName.Text = QStringLiteral("Anna");
    form.Gender.SelectCode(2);
    form.DateOfBirth.Text = QStringLiteral("3/17/1990");
    form.Club.SelectObject(club);
    form.TickEvent(RowOf(form, "WS"), true);
    form.TickEvent(RowOf(form, "WD"), true);
    // Dahl enters the doubles on her own first; choosing her as partner takes her entry.
    TPlayer* dahl = Named(t, "Dahl");
    TEntry* dahlsOwn = t.Entries().Add();
    dahlsOwn->SetEvent(form.Events[size_t(RowOf(form, "WD"))].Event);
    dahlsOwn->SetPlayer1(dahl);
    dahlsOwn->Save();
    form.FillPartners(form.Events[size_t(RowOf(form, "WD"))].Event, berg);
    ASSERT_TRUE(form.Partner.SelectObject(dahl));
    form.PartnerChanged();
    form.Grid.Selection = TRect{3, 1, 3, 1};  // 09:00
    form.Grid.Availability_Off();
    form.Discount.Text = QStringLiteral("2.50");
    form.AddPayment();
    form.AddCodeViolation();
    ASSERT_TRUE(form.ApplyPlayer());
    dm->Close();
  }
  {
    TTournament t;
    auto dm = Load(t);
    TPlayer* berg = Named(t, "Berg");
    ASSERT_NE(berg, nullptr);
    EXPECT_EQ(berg->FirstName, QStringLiteral("Anna"));
    EXPECT_EQ(berg->DateOfBirth, EncodeDate(1990, 3, 17));
    ASSERT_NE(berg->Club(), nullptr);
    EXPECT_EQ(berg->Club()->Name, QStringLiteral("Holm TC"));
    EXPECT_EQ(berg->Entries().EventNames(), QStringLiteral("WD WS"));
    const TEntry* pair = berg->Entries().FindEvent(t.Events().ItemByName(QStringLiteral("WD")));
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->Player2() ? pair->Player2()->LastName : QString(), QStringLiteral("Dahl"));
    EXPECT_EQ(Named(t, "Dahl")->Entries().Count(), 1) << "her own entry was deleted";
    ASSERT_EQ(berg->Availability().Count(), 1);
    EXPECT_TRUE(InAvailabilityBits(berg->Availability()[0]->AvailabilityBits, 36));
    ASSERT_EQ(berg->Payments().Count(), 1);
    EXPECT_EQ(berg->Discount, Currency::FromRaw(25000));
    ASSERT_EQ(berg->CodeViolations().Count(), 1);
    EXPECT_EQ(berg->CodeViolations()[0]->Code, 6);

    // A discount typed and then cancelled is not stored.
    TPlayerPropertiesForm form(t, UI, Clock);
    form.SetPlayer(berg);
    form.Discount.Text = QStringLiteral("9");
    form.UpdateFees();
    dm->Close();
  }
  TTournament t;
  auto dm = Load(t);
  EXPECT_EQ(Named(t, "Berg")->Discount, Currency::FromRaw(25000));
}

}  // namespace
