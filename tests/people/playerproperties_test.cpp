#include "people/playerpropertiesform.h"
#include "tests/people/peoplefixture.h"
#include "tests/support/localepin.h"

namespace {

// The players list: Previous and Next walk it.
class TFakeStepper final : public IPlayerStepper {
 public:
  std::vector<TPlayer*> Rows;
  int32_t Selected = 0;
  TPlayer* StepPlayer(int32_t delta) override {
    const int32_t next = Selected + delta;
    if (next < 0 || next >= int32_t(Rows.size()))
      return nullptr;
    Selected = next;
    return Rows[size_t(next)];
  }
};

class PlayerPropertiesTest : public PeopleTest {
 protected:
  PlayerPropertiesTest() {
    Organization(0);
    Anna = Person("Berg", "Anna", 2);
    Anna->DateOfBirth = EncodeDate(1990, 3, 17);
    Anna->SetID(7);
  }
  std::unique_ptr<TPlayerPropertiesForm> Open(TPlayer* player, TPlayerDialogServices services = {}) {
    auto form = std::make_unique<TPlayerPropertiesForm>(T, UI, Clock, services);
    form->SetPlayer(player);
    return form;
  }
  TScopedLocale Locale{GermanGermany()};
  TPlayer* Anna = nullptr;
};

// ---- set-up -----------------------------------------------------------------------------------------

TEST_F(PlayerPropertiesTest, PagesAndControlsFollowTheEditionOrganizationAndSport) {
  struct TCase {
    const char* Name;
    int Edition;
    int32_t Organization;
    int32_t Sport;
    std::function<void(const TPlayerPropertiesForm&)> Check;
  };
  const TCase cases[] = {
      {"general edition", edJX, 0, sportTennis,
       [](const TPlayerPropertiesForm& f) {
         EXPECT_TRUE(f.PageVisible[plpEvents]);
         EXPECT_FALSE(f.PageVisible[plpCodeViolations]);
         EXPECT_FALSE(f.Quad.Visible);
         EXPECT_FALSE(f.AsianName.Visible);
         EXPECT_FALSE(f.WeighInPanel.Visible);
         EXPECT_FALSE(f.County.Visible);
         EXPECT_FALSE(f.LevelTennisKids.Visible);
         EXPECT_FALSE(f.RankingPro.Visible);
         EXPECT_FALSE(f.BankAccount.Visible);
         EXPECT_TRUE(f.RankingsPanel.Visible);
         EXPECT_EQ(f.MemberID.Caption, QStringLiteral("Member ID:"));
         EXPECT_EQ(f.RankingLabel.Caption, QStringLiteral("Ranking S/D:"));
         EXPECT_EQ(f.Name.Caption, QStringLiteral("Last Name:"));
       }},
      {"badminton", edJX, 0, sportBadminton,
       [](const TPlayerPropertiesForm& f) { EXPECT_TRUE(f.AsianName.Visible); }},
      {"judo", edJX, 0, sportJudo,
       [](const TPlayerPropertiesForm& f) {
         EXPECT_TRUE(f.WeighInPanel.Visible);
         EXPECT_FALSE(f.Level2.Visible);
         EXPECT_FALSE(f.Ranking2.Visible);
         EXPECT_FALSE(f.Rating2.Visible);
         EXPECT_EQ(f.LevelLabel.Caption, Program().LevelTerm + QStringLiteral(":"));
       }},
      {"LTA", edJX, 17, sportTennis,
       [](const TPlayerPropertiesForm& f) {
         EXPECT_FALSE(f.Points1.Visible);
         EXPECT_FALSE(f.PointsLabel.Visible);
         EXPECT_EQ(f.StateLabel.Caption, QStringLiteral("County:"));
         EXPECT_TRUE(f.County.Visible);
         EXPECT_TRUE(f.PageVisible[plpCodeViolations]);
         EXPECT_EQ(f.CodeViolationsPageCaption, QStringLiteral("Offences"));
         EXPECT_EQ(f.AddViolationButton.Caption, QStringLiteral("Add Code V."));
         EXPECT_TRUE(f.AddEntryOffenceButton.Visible);
         EXPECT_EQ(f.AddEntryOffenceButton.Caption, QStringLiteral("Withdrawal"));
         EXPECT_TRUE(f.RankingPro.Visible);
         EXPECT_TRUE(f.CityStatePostalCode);
       }},
      {"organization 31", edJX, 31, sportTennis,
       [](const TPlayerPropertiesForm& f) {
         EXPECT_TRUE(f.StateList.Visible);
         EXPECT_FALSE(f.StateText.Visible);
         EXPECT_TRUE(f.CityStatePostalCode);
         EXPECT_TRUE(f.RankingJunior.Visible);
       }},
      {"KNLTB", edJX, 104, sportTennis,
       [](const TPlayerPropertiesForm& f) {
         EXPECT_TRUE(f.LevelTennisKids.Visible);
         EXPECT_TRUE(f.LevelPadel.Visible);
         EXPECT_TRUE(f.RatingPadel.Visible);
         EXPECT_TRUE(f.CountyLabel.Visible);
         EXPECT_EQ(f.CountyLabel.Caption, QStringLiteral("TennisKids:"));
         EXPECT_FALSE(f.County.Visible);
         EXPECT_TRUE(f.PlaysPreviousWeek.Visible);
         EXPECT_TRUE(f.PlayerNr.Visible);
         EXPECT_FALSE(f.CityStatePostalCode);
       }},
      {"organization 52", edJX, 52, sportTennis,
       [](const TPlayerPropertiesForm& f) { EXPECT_TRUE(f.RGJUAK.Visible); }},
      {"organization 14", edJX, 14, sportTennis,
       [](const TPlayerPropertiesForm& f) {
         EXPECT_FALSE(f.EntryDate.Enabled);
         EXPECT_FALSE(f.EntryTime.Enabled);
         EXPECT_FALSE(f.EntryMethod.Enabled);
       }},
      {"juniors", edDEZURA, 0, sportTennis,
       [](const TPlayerPropertiesForm& f) {
         for (int32_t page : {plpAddress, plpSport, plpEvents, plpAvailability, plpFee, plpNote, plpMessages})
           EXPECT_FALSE(f.PageVisible[size_t(page)]) << page;
         EXPECT_TRUE(f.PageVisible[plpCodeViolations]);
         EXPECT_EQ(f.Name.Caption, QStringLiteral("Family Name:"));
         EXPECT_EQ(f.CountryLabel.Caption, QStringLiteral("Nationality:"));
         EXPECT_TRUE(f.CountryOnGeneral);
         EXPECT_TRUE(f.PhoneOnGeneral);
         EXPECT_FALSE(f.Club.Visible);
         EXPECT_FALSE(f.MiddleName.Visible);
         EXPECT_TRUE(f.MedicalButton.Visible);
         EXPECT_EQ(f.MemberID.Caption, QStringLiteral("KXAD:"));
         EXPECT_TRUE(f.AddEntryOffenceButton.Visible);
         EXPECT_FALSE(f.EmailOnGeneral);
       }},
      {"seniors", edRUREDI, 0, sportTennis,
       [](const TPlayerPropertiesForm& f) {
         EXPECT_TRUE(f.PageVisible[plpAvailability]);
         EXPECT_TRUE(f.PageVisible[plpNote]);
         EXPECT_FALSE(f.PageVisible[plpFee]);
         EXPECT_TRUE(f.EmailOnGeneral);
         EXPECT_FALSE(f.MedicalButton.Visible);
       }},
      {"wheelchair", edZIVOVA, 0, sportTennis,
       [](const TPlayerPropertiesForm& f) { EXPECT_TRUE(f.Quad.Visible); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Organization(c.Organization, c.Edition, c.Sport);
    TPlayerPropertiesForm form(T, UI, Clock);
    c.Check(form);
  }
}

// ---- loading ------------------------------------------------------------------------------------------

TEST_F(PlayerPropertiesTest, LoadingShowsTheFieldsAsTheDialogWritesThem) {
  Anna->BackNr = 0;
  Anna->Ranking1 = 12;
  Anna->Weight = 61.25;
  Anna->MemberID = QStringLiteral("NL-1");
  auto form = Open(Anna);
  EXPECT_EQ(form->Caption, QStringLiteral("Berg, Anna Properties"));
  // A player added without a name yet is captioned as the dialog itself.
  EXPECT_EQ(Open(Person("", "", 1))->Caption, QStringLiteral("Player Properties"));
  EXPECT_EQ(form->PlayerNr.Text, QStringLiteral("7"));
  EXPECT_EQ(form->DateOfBirth.Text, QStringLiteral("17.03.90"));
  EXPECT_EQ(form->Gender.SelectedCode(), 2);
  EXPECT_TRUE(form->BackNr.Text.isEmpty());
  EXPECT_EQ(form->Ranking1.Text, QStringLiteral("12"));
  EXPECT_TRUE(form->Ranking2.Text.isEmpty());
  EXPECT_EQ(form->Weight.Text, QStringLiteral("61,3"));
  EXPECT_EQ(form->MemberID.Text, QStringLiteral("NL-1"));
  EXPECT_EQ(form->Club.SelectedText(), QStringLiteral("<None>"));
}

TEST_F(PlayerPropertiesTest, AFederationEditionHidesAMemberIdNotYetVisibleAndLocksAValidatedOne) {
  Organization(0, edDEZURA);
  Anna->MemberID = QStringLiteral("K1");
  Anna->Validated = true;
  auto form = Open(Anna);
  EXPECT_TRUE(form->MemberID.Text.isEmpty()) << "membership not completed";
  EXPECT_FALSE(form->MemberID.Enabled);
  Anna->MemberShipCompleted = true;
  form->SetPlayer(Anna);
  EXPECT_EQ(form->MemberID.Text, QStringLiteral("K1"));
  form->MemberID.Text = QStringLiteral("K2");
  ASSERT_TRUE(form->ApplyPlayer());
  EXPECT_EQ(Anna->MemberID, QStringLiteral("K1")) << "a read-only member id is never written";
}

// ---- checks ------------------------------------------------------------------------------------------

TEST_F(PlayerPropertiesTest, TheFirstFailingCheckIsShownAndNothingIsWritten) {
  TPlayer* other = Person("Dahl", "Bea", 2);
  other->MemberID = QStringLiteral("ab12");
  struct TCase {
    const char* Name;
    int Edition;
    int32_t Organization;
    std::function<void(TPlayerPropertiesForm&)> Change;
    QString Message;
    int32_t Page;
  };
  const TCase cases[] = {
      {"an empty KXAD comes first", edDEZURA, 0,
       [](TPlayerPropertiesForm& f) {
         f.MemberID.Text = QStringLiteral(" ");
         f.DateOfBirth.Text = QStringLiteral("31.02.2001");
         f.Name.Text.clear();
       },
       QStringLiteral("Please enter an KXAD."), plpGeneral},
      {"an unreadable date of birth", edJX, 0,
       [](TPlayerPropertiesForm& f) {
         f.DateOfBirth.Text = QStringLiteral("31.02.2001");
         f.Name.Text.clear();
       },
       QStringLiteral("Please enter a valid date of birth.\r\nType the date as 31.12.99 or 1999-12-31."),
       plpGeneral},
      {"a duplicate member id warns by itself", edJX, 0,
       [](TPlayerPropertiesForm& f) {
         f.MemberID.Text = QStringLiteral("AB12");
         f.Email.Text = QStringLiteral("not an address");
       },
       QString(), plpGeneral},
      {"an e-mail address", edJX, 0, [](TPlayerPropertiesForm& f) { f.Email.Text = QStringLiteral("a@b"); },
       QStringLiteral("a@b is not a valid email address."), -1},
      {"the name", edJX, 0,
       [](TPlayerPropertiesForm& f) {
         f.Name.Text = QStringLiteral("  ");
         f.Gender.ItemIndex = 0;
       },
       QStringLiteral("Please enter a name."), plpGeneral},
      {"organization 31 needs a first name", edJX, 31,
       [](TPlayerPropertiesForm& f) { f.FirstName.Text.clear(); },
       QStringLiteral("Please enter a firstname."), plpGeneral},
      {"the gender", edJX, 0, [](TPlayerPropertiesForm& f) { f.Gender.ItemIndex = 0; },
       QStringLiteral("Please enter a gender."), plpGeneral},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Organization(c.Organization, c.Edition);
    Anna->MemberID = QStringLiteral("X9");
    Anna->MemberShipCompleted = true;
    auto form = Open(Anna);
    c.Change(*form);
    Sink.TakeLines();
    UI.Messages.clear();
    const TApplyResult result = form->ApplyPlayer();
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Message, c.Message);
    EXPECT_EQ(result.Page, c.Page);
    EXPECT_TRUE(Sink.Lines.isEmpty()) << Sink.Lines.join(u',').toStdString();
    EXPECT_EQ(Anna->LastName, QStringLiteral("Berg"));
    if (c.Message.isEmpty()) {
      EXPECT_EQ(UI.Messages,
                QStringList{QStringLiteral(
                    "Warning: The following players have the same member-ID:\r\nDahl, Bea\r\n")});
    }
  }
  // Organization 31 asks for a first name; no other does.
  Organization(0);
  auto form = Open(Anna);
  form->FirstName.Text.clear();
  EXPECT_TRUE(form->ApplyPlayer());
}

TEST_F(PlayerPropertiesTest, AnEmptyDateOfBirthClearsItAndATypedOneIsRead) {
  auto form = Open(Anna);
  form->DateOfBirth.Text = QStringLiteral("  ");
  ASSERT_TRUE(form->ApplyPlayer());
  EXPECT_EQ(Anna->DateOfBirth, 0);
  form->DateOfBirth.Text = QStringLiteral("5.1.2008");
  ASSERT_TRUE(form->ApplyPlayer());
  EXPECT_EQ(Anna->DateOfBirth, EncodeDate(2008, 1, 5));
}

// ---- writing ------------------------------------------------------------------------------------------

TEST_F(PlayerPropertiesTest, TheFieldsAreWrittenThenThePlayerAndItsRatingAndLevelRecordsSaved) {
  auto form = Open(Anna);
  form->Name.Text = QStringLiteral("  van Berg ");
  form->BackNr.Text = QStringLiteral("x");
  form->Ranking2.Text = QStringLiteral("7");
  form->Rating1.Text = QStringLiteral("4,5");
  form->Discount.Text = QStringLiteral("2,50");
  form->Memo.Text = QStringLiteral("note");
  form->EntryTime.Text = QStringLiteral("xx:yy");
  Sink.TakeLines();
  ASSERT_TRUE(form->ApplyPlayer());
  EXPECT_EQ(Anna->LastName, QStringLiteral("van Berg"));
  EXPECT_EQ(Anna->BackNr, 0);
  EXPECT_EQ(Anna->Ranking2, 7);
  EXPECT_EQ(Anna->Discount, Currency::FromRaw(25000));
  EXPECT_EQ(Anna->Memo, QStringLiteral("note"));
  EXPECT_TRUE(Anna->NeedTVUpdate);
  ASSERT_NE(Anna->RatingEntries().FindRatingType(1), nullptr);
  EXPECT_DOUBLE_EQ(Anna->RatingEntries().FindRatingType(1)->Rating1, 4.5);
  // The player first, then its rating and level records.
  QStringList kinds;
  for (const QString& line : Sink.Lines)
    kinds << line.section(u' ', 0, 1);
  EXPECT_EQ(kinds, (QStringList{"save Player", "save RatingEntry", "save PlayerLevelEntry"}));
}

TEST_F(PlayerPropertiesTest, ANewMemberIdDropsTheValidationAndTheSameOneKeepsIt) {
  Anna->MemberID = QStringLiteral("M1");
  Anna->Validated = true;
  Anna->UserCode = QStringLiteral("u");
  Anna->ValidationFlags = 3;
  auto form = Open(Anna);
  form->MemberID.Text = QStringLiteral("M1");
  ASSERT_TRUE(form->ApplyPlayer());
  EXPECT_TRUE(Anna->Validated);
  form->MemberID.Text = QStringLiteral("M2");
  ASSERT_TRUE(form->ApplyPlayer());
  EXPECT_FALSE(Anna->Validated);
  EXPECT_TRUE(Anna->UserCode.isEmpty());
  EXPECT_EQ(Anna->ValidationFlags, 0);
}

TEST_F(PlayerPropertiesTest, AMemberIdTypedInAFederationEditionIsShownAgainAndAppliesAgain) {
  for (const int edition : {edRERUD, edDEZURA, edMVJX, edRUREDI, edZIVOVA, edRURODE}) {
    SCOPED_TRACE(edition);
    Organization(0, edition);
    TPlayer* player = Person("Nieuw", "Piet", 1);
    const QString memberId = QStringLiteral("1000%1").arg(edition);
    auto form = Open(player);
    form->MemberID.Text = memberId;
    ASSERT_TRUE(form->ApplyPlayer());
    EXPECT_TRUE(player->KXADVisible());
    EXPECT_EQ(player->KXADDisplay(), memberId);
    form->SetPlayer(player);
    EXPECT_EQ(form->MemberID.Text, memberId);
    EXPECT_TRUE(form->ApplyPlayer()) << "applying again asks for nothing";
  }
}

TEST_F(PlayerPropertiesTest, TheBeachCircuitMarksAMemberIdGivenForTheFirstTime) {
  Organization(0, edRURODE);
  for (const char* loaded : {"", "B1"}) {
    TPlayer* player = Person("Zand", "Piet", 1);
    player->MemberID = QString::fromLatin1(loaded);
    player->MemberShipCompleted = true;
    auto form = Open(player);
    form->MemberID.Text = QStringLiteral("B2") + QString::fromLatin1(loaded);
    ASSERT_TRUE(form->ApplyPlayer());
    EXPECT_EQ((player->QORFlagsHandled & 128) != 0, QString::fromLatin1(loaded).isEmpty()) << loaded;
  }
}

TEST_F(PlayerPropertiesTest, TheKnltbDropsEmptyTennisKidsAndPadelLevels) {
  Organization(104);
  TPlayerLevel* kids = T.PlayerLevels().Add();
  kids->SetLevelType(2);
  kids->Name = QStringLiteral("Rood");
  auto form = Open(Anna);
  form->LevelTennisKids.SelectObject(kids);
  ASSERT_TRUE(form->ApplyPlayer());
  ASSERT_NE(Anna->PlayerLevelEntries().FindPlayerLevelType(2), nullptr);
  EXPECT_EQ(Anna->PlayerLevelEntries().FindPlayerLevelType(3), nullptr) << "padel on <None>: deleted";
  form->LevelTennisKids.ItemIndex = 0;
  ASSERT_TRUE(form->ApplyPlayer());
  EXPECT_EQ(Anna->PlayerLevelEntries().FindPlayerLevelType(2), nullptr);
  EXPECT_NE(Anna->PlayerLevelEntries().FindPlayerLevelType(1), nullptr) << "the general levels stay";
}

TEST_F(PlayerPropertiesTest, AStateMissingFromTheListIsShownAndKept) {
  Organization(31);
  Anna->State = QStringLiteral("Tasmania");
  auto form = Open(Anna);
  EXPECT_EQ(form->StateList.SelectedText(), QStringLiteral("Tasmania"));
  ASSERT_TRUE(form->ApplyPlayer());
  EXPECT_EQ(Anna->State, QStringLiteral("Tasmania"));
  form->StateList.ItemIndex = 0;
  ASSERT_TRUE(form->ApplyPlayer());
  EXPECT_TRUE(Anna->State.isEmpty()) << "<None> clears it";
}

// ---- live marks, stepping ---------------------------------------------------------------------------

TEST_F(PlayerPropertiesTest, MemberIdBankAccountRatingsAndPointsAreMarkedWhileTyped) {
  Organization(104);
  TPlayerDialogServices services;
  services.IsValidIBAN = [](const QString& text) { return text == QStringLiteral("NL91ABNA0417164300"); };
  auto form = Open(Anna, services);
  struct TCase {
    const char* MemberID;
    bool Red;
  };
  for (const TCase& c : {TCase{"", false}, TCase{"12", true}}) {
    form->MemberID.Text = QString::fromLatin1(c.MemberID);
    form->UpdateMarks();
    EXPECT_EQ(form->MemberIDRed, c.Red) << c.MemberID;
    EXPECT_EQ(form->MemberIDInvalid.Visible, c.Red);
  }
  form->BankAccount.Text = QStringLiteral("NL00");
  form->Rating2.Text = QStringLiteral("abc");
  form->Points1.Text = QStringLiteral("0");
  form->Points2.Text = QStringLiteral("3");
  form->UpdateMarks();
  EXPECT_TRUE(form->BankAccountRed);
  EXPECT_EQ(form->RatingRed, (std::array<bool, 3>{false, true, false}));
  EXPECT_EQ(form->PointsRed, (std::array<bool, 3>{true, false, false}));
  form->BankAccount.Text = QStringLiteral("NL91ABNA0417164300");
  form->UpdateMarks();
  EXPECT_FALSE(form->BankAccountRed);
}

TEST_F(PlayerPropertiesTest, NextOnTheLastRowAppliesAndStays) {
  TPlayer* bea = Person("Dahl", "Bea", 2);
  TFakeStepper stepper;
  stepper.Rows = {Anna, bea};
  TPlayerDialogServices services;
  services.Stepper = &stepper;
  auto form = Open(Anna, services);
  form->Memo.Text = QStringLiteral("first");
  form->Step(1);
  EXPECT_EQ(Anna->Memo, QStringLiteral("first"));
  EXPECT_EQ(form->Player(), bea);
  form->Memo.Text = QStringLiteral("second");
  form->Step(1);
  EXPECT_EQ(bea->Memo, QStringLiteral("second"));
  EXPECT_EQ(form->Player(), bea);
  form->Gender.ItemIndex = 0;
  form->Step(-1);
  EXPECT_EQ(form->Player(), bea) << "a failed apply does not move";
}

TEST_F(PlayerPropertiesTest, TheClubButtonSelectsTheChosenClubOrKeepsThePlayersOne) {
  TClub* holm = Club("Holm");
  Anna->SetClub(holm);
  TClub* created = nullptr;
  bool answer = false;
  TPlayerDialogServices services;
  services.ChooseClub = [&](TClub*& club) {
    created = Club("Zand");
    club = created;
    return answer;
  };
  auto form = Open(Anna, services);
  form->ChooseClub();
  EXPECT_EQ(form->Club.SelectedObject<TClub>(), holm);
  EXPECT_EQ(form->Club.Count(), 3) << "the new club is listed";
  answer = true;
  form->ChooseClub();
  EXPECT_EQ(form->Club.SelectedText(), QStringLiteral("Zand"));
}

}  // namespace
