#pragma once

#include "foundation/programcontext.h"
#include "foundation/sportedition.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/organization.h"
#include "results/matchdialogservices.h"
#include "tests/support/fakes.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QStringList>
#include <functional>

// A tournament with a recording sink, a scripted desk and a fixed clock, for the people forms.
class PeopleTest : public testing::Test {
 protected:
  static constexpr TDateTime Noon = 45810.5;  // 2 June 2025, 12:00

  // The general edition unless a test names another (the program is built as another).
  PeopleTest() : Sink(T), B(T) {
    Context->Edition = edJX;
    Context->Clock = &Clock;
    T.ShowPartnersAlpha = false;
  }
  ~PeopleTest() override { OrganizationProfile() = SavedProfile; }
  TPlayer* Person(const char* last, const char* first = "", int32_t gender = 1) {
    TPlayer* player = B.Person(last, gender);
    player->FirstName = QString::fromUtf8(first);
    player->CopyToPlayersList();
    return player;
  }
  TClub* Club(const char* name) {
    TClub* club = T.Clubs().Add();
    club->Name = QString::fromUtf8(name);
    return club;
  }
  static QStringList Texts(const std::vector<TChoiceItem>& items) {
    QStringList texts;
    for (const TChoiceItem& item : items)
      texts << item.Text;
    return texts;
  }

  // The organization's profile and the program's captions, as the main window sets them.
  void Organization(int32_t organization, int edition = edJX, int32_t sport = sportTennis) {
    Context->Edition = edition;
    T.SetOrganization(organization);
    T.InitSport(sport, ttRacquet);
    T.InitOrganization();
    InitMainCaptions();
  }

  TScopedProgramContext Context;
  TOrganizationProfile SavedProfile = OrganizationProfile();
  TFakeClock Clock{Noon};
  TTournament T;
  TRecordingSink Sink;
  TTournamentBuilder B;
  TScriptedUserInterface UI;
};

// The payment dialog as a test answers it: records the amount it was opened with.
class TFakePaymentDialog final : public IPaymentDialog {
 public:
  bool Answer = true;
  std::function<void(TPayment*)> Edit;  // what "the person" changes before OK
  QStringList Calls;
  bool EditPayment(TPayment* payment) override {
    Calls << QStringLiteral("payment %1").arg(payment->Amount.ToString(2));
    if (Edit)
      Edit(payment);
    return Answer;
  }
};
