#include "model/information/tournamentinformation.h"
#include "model/kernel/itemlist.h"
#include "model/people/country.h"
#include "model/venue/location.h"
#include "model/vocabulary/sportsetup.h"
#include "model/vocabulary/vocabulary.h"
#include "setup/timezones.h"
#include "tests/setup/propertiesfixture.h"

#include <SQLiteCpp/Database.h>

namespace {

// A form that passes every check: a name and a time zone.
std::unique_ptr<TTournamentPropertiesForm> Valid(std::unique_ptr<TTournamentPropertiesForm> form) {
  form->TournamentName.Text = QStringLiteral("Club Open");
  return form;
}

int64_t SettingRows(TDM& dm) {
  return dm.Connection().execAndGet("SELECT count(*) FROM [Settings]").getInt64() +
         dm.Connection().execAndGet("SELECT count(*) FROM [SettingsFloat]").getInt64();
}

struct TSettingsCheckCase {
  const char* Name;
  std::function<void(TTournamentPropertiesForm&)> Edit;
  QString Message;
  int32_t Page;
};

TEST_F(PropertiesTest, ChecksInOrderAndWritesNothingOnAFailure) {
  auto clearZone = [](TTournamentPropertiesForm& f) { f.TimeZone.ItemIndex = -1; };
  const TSettingsCheckCase cases[] = {
      {"blank name before everything",
       [&](TTournamentPropertiesForm& f) {
         f.TournamentName.Text = QStringLiteral("   ");
         clearZone(f);
         f.Twitter.Text = QStringLiteral("x");
       },
       QStringLiteral("Please enter a name for this tournament."), ppInfo},
      {"no time zone before twitter",
       [&](TTournamentPropertiesForm& f) {
         clearZone(f);
         f.Twitter.Text = QStringLiteral("x");
       },
       QStringLiteral("Not a valid time zone."), ppAddress},
      {"twitter before the addresses",
       [](TTournamentPropertiesForm& f) {
         f.Twitter.Text = QStringLiteral("@a@b");
         f.RefereeEmail.Text = QStringLiteral("nobody");
       },
       QStringLiteral("Not a valid twitter account or hashtag."), ppAddress},
      {"referee address before the organizer's",
       [](TTournamentPropertiesForm& f) {
         f.RefereeEmail.Text = QStringLiteral(" ref ");
         f.DirectorEmail.Text = QStringLiteral("org");
       },
       QStringLiteral("ref is not a valid email address."), -1},
      {"organizer address before the venue's",
       [](TTournamentPropertiesForm& f) {
         f.DirectorEmail.Text = QStringLiteral("org");
         f.Email.Text = QStringLiteral("venue");
       },
       QStringLiteral("org is not a valid email address."), -1},
      {"venue address without an at sign",
       [](TTournamentPropertiesForm& f) { f.Email.Text = QStringLiteral("venue.example.org"); },
       QStringLiteral("venue.example.org is not a valid email address."), -1},
      {"a fee that is no amount", [](TTournamentPropertiesForm& f) { f.Fee2.Text = QStringLiteral("ten"); },
       QStringLiteral("Invalid amount entered"), ppEntryFees},
  };
  for (const TSettingsCheckCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto form = Valid(Open());
    c.Edit(*form);
    const int64_t before = SettingRows(DM);
    const TApplyResult result = form->SaveSettings();
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Message, c.Message);
    EXPECT_EQ(result.Page, c.Page);
    EXPECT_EQ(SettingRows(DM), before);
  }
}

TEST_F(PropertiesTest, AddressesAreTrimmedBeforeTheyAreChecked) {
  auto form = Valid(Open());
  form->DirectorEmail.Text = QStringLiteral("  desk@club.example.org ");
  form->RefereePhone.Text = QStringLiteral(" 0123 ");
  ASSERT_TRUE(form->SaveSettings());
  EXPECT_EQ(Settings().GetSettingString(QStringLiteral("DirectorEmail"), QString()),
            QStringLiteral("desk@club.example.org"));
  EXPECT_EQ(Settings().GetSettingString(QStringLiteral("RefereePhone"), QString()), QStringLiteral("0123"));
}

TEST_F(PropertiesTest, IsValidTwitter) {
  const std::pair<const char*, bool> cases[] = {
      {"", true},
      {"   ", true},
      {"@clubopen", true},
      {"#clubopen2025", true},
      {"clubopen", false},
      {"@club#open", false},
      {"##open", false},
      {"@club'open", false},
      {"#club:open", false},
      {"@a;b", false},
      {"@a<b", false},
      {"@a>b", false},
      {"@a\"b", false},
  };
  for (const auto& [text, valid] : cases)
    EXPECT_EQ(TTournamentPropertiesForm::IsValidTwitter(QString::fromLatin1(text)), valid) << text;
}

TEST_F(PropertiesTest, LeavingTheNameCleansIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"  Club: Open  ", "Club  Open"},
      {"\"Spring\" <Cup>", "Spring   Cup"},
      {"A|B;C", "A B C"},
      {"\t Plain \t", "Plain"},
  };
  auto form = Open();
  for (const auto& [typed, cleaned] : cases) {
    form->TournamentName.Text = QString::fromLatin1(typed);
    form->TournamentNameExit();
    EXPECT_EQ(form->TournamentName.Text, QString::fromLatin1(cleaned)) << typed;
  }
}

struct TTournamentTypeCase {
  const char* Name;
  int32_t Organization;
  int32_t StoredType;  // the model's type (from the file)
  bool Shown;
  QString Opens;                   // the selected text; empty: none selected
  std::optional<int32_t> Written;  // "TournamentType" after OK; none: not written
};

TEST_F(PropertiesTest, TournamentTypesByOrganization) {
  const TTournamentTypeCase cases[] = {
      {"98 lists without the profile switch", 98, 9802, true, QStringLiteral("<None>"), 0},
      {"141 opens on its first item", 141, 0, true, QStringLiteral("National"), 14101},
      {"17 with a listed type", 17, 33, true, QStringLiteral("LTA Youth Matchplay"), 33},
      {"17 with a type the list lacks", 17, 5, true, QString(), std::nullopt},
      {"an organization without a list", 7, 4, false, QString(), std::nullopt},
  };
  for (const TTournamentTypeCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Use(sportTennis, c.Organization);
    Tournament.TournamentType = c.StoredType;
    Settings().DeleteSetting(QStringLiteral("TournamentType"));
    Settings().SetSettingInteger(QStringLiteral("TournamentGrading"), 3);
    auto form = Valid(Open());
    EXPECT_EQ(form->TournamentType.Visible, c.Shown);
    EXPECT_EQ(form->TournamentType.SelectedText(), c.Opens);
    ASSERT_TRUE(form->SaveSettings());
    const int32_t written = Settings().GetSettingInteger(QStringLiteral("TournamentType"), -7);
    EXPECT_EQ(written, c.Written.value_or(-7));
    // Only organization 17 has the grading list; every other organization writes 0.
    EXPECT_EQ(Settings().GetSettingInteger(QStringLiteral("TournamentGrading"), -1),
              c.Organization == 17 ? 3 : 0);
  }
}

TEST_F(PropertiesTest, DefaultsAndFixedWrites) {
  for (int32_t organization : {17, 5}) {
    SCOPED_TRACE(organization);
    Use(sportTennis, organization);
    Settings().DeleteSetting(QStringLiteral("ShowMatchNrsInDraws"));
    Settings().SetSettingInteger(QStringLiteral("ByesType"), 1);
    auto form = Valid(Open());
    EXPECT_EQ(form->ShowMatchNrsInDraws.Checked, organization == 17);
    EXPECT_TRUE(form->ShowRoundRobinRounds.Checked);
    EXPECT_EQ(form->ShowWomenFirst.ItemIndex, 2);
    EXPECT_EQ(form->PlayerBreakTime.Value(), 30);
    EXPECT_EQ(form->ScheduleMatchDuration.Value(), 75);
    EXPECT_FALSE(form->Byes.Visible);
    // The computer's zone is preselected when the file names none.
    EXPECT_EQ(form->TimeZone.SelectedText(), QStringLiteral("(UTC+00:00) GMT Standard Time"));
    ASSERT_TRUE(form->SaveSettings());
    EXPECT_EQ(Settings().GetSettingInteger(QStringLiteral("ByesType"), -1), 0);
    EXPECT_EQ(Settings().GetSettingString(QStringLiteral("TimeZone"), QString()),
              QStringLiteral("GMT Standard Time"));
  }
}

TEST_F(PropertiesTest, TheLastZoneSharingTheComputersNameIsPreselected) {
  TTournamentPropertiesContext context = Context();
  context.TimeZones.push_back({QStringLiteral("Other GMT"), QStringLiteral("GMT Standard Time"), QString(),
                               QStringLiteral("(UTC+00:00) Other GMT"), 0});
  TTournamentPropertiesForm form(context);
  // Sorted by bias (largest first), then display name: "Other GMT" follows "GMT Standard Time".
  EXPECT_EQ(form.TimeZone.SelectedText(), QStringLiteral("(UTC+00:00) Other GMT"));
  Settings().SetSettingString(QStringLiteral("TimeZone"), QStringLiteral("Romance Standard Time"));
  TTournamentPropertiesForm stored(context);
  EXPECT_EQ(stored.TimeZone.SelectedText(), QStringLiteral("(UTC+01:00) Romance Standard Time"));
}

TEST_F(PropertiesTest, PointsTypeSwitchesTheGroups) {
  Use(sportJudo, 0);
  auto form = Open();
  struct TCase {
    int32_t Type;
    bool Match, Set, Rules;
  } cases[] = {{0, true, false, true}, {1, false, true, true}, {600, false, false, false}};
  for (const TCase& c : cases) {
    ASSERT_TRUE(form->PointsType.SelectCode(c.Type)) << c.Type;
    form->PointsTypeChanged();
    EXPECT_EQ(form->MatchPointsGroup.Visible, c.Match) << c.Type;
    EXPECT_EQ(form->SetPointsGroup.Visible, c.Set) << c.Type;
    EXPECT_EQ(form->StandingsPanel.Visible, c.Rules) << c.Type;
  }
}

TEST_F(PropertiesTest, RulesAreWrittenInListOrder) {
  Use(sportTennis, 0);
  Tournament.InitSport(sportTennis, ttRacquet);
  auto form = Valid(Open());
  ASSERT_GE(form->Rules.size(), 3u);
  for (auto& row : form->Rules)
    row.Checked = false;
  ASSERT_TRUE(form->SaveSettings());
  EXPECT_EQ(Settings().GetSettingString(QStringLiteral("StandingRules"), QStringLiteral("x")), QString());

  auto again = Valid(Open());
  const int32_t first = again->Rules[0].Rule->RuleID, second = again->Rules[1].Rule->RuleID;
  for (auto& row : again->Rules)
    row.Checked = false;
  again->Rules[0].Checked = again->Rules[1].Checked = true;
  again->SelectedRule = 0;
  again->MoveRule(-1);  // the first row stays first
  EXPECT_EQ(again->SelectedRule, 0);
  again->MoveRule(1);
  EXPECT_EQ(again->SelectedRule, 1);
  ASSERT_TRUE(again->SaveSettings());
  EXPECT_EQ(Settings().GetSettingString(QStringLiteral("StandingRules"), QString()),
            QStringLiteral("%1,%2").arg(second).arg(first));
}

TEST_F(PropertiesTest, FeesKeepTheirAmountWithoutTheSign) {
  auto form = Valid(Open());
  form->Fee1.Text = QStringLiteral("-12.50");
  form->Fee2.Text = QString();
  form->Fee3.Text = QStringLiteral("1,250.75");
  ASSERT_TRUE(form->SaveSettings());
  EXPECT_EQ(Settings().GetSettingCurrency(QStringLiteral("Fee1"), Currency()), Currency::FromRaw(125000));
  EXPECT_EQ(Settings().GetSettingCurrency(QStringLiteral("Fee2"), Currency::FromInt(9)), Currency());
  EXPECT_EQ(Settings().GetSettingCurrency(QStringLiteral("Fee3"), Currency()), Currency::FromRaw(12507500));
}

TEST_F(PropertiesTest, StatesAndCountries) {
  OrganizationProfile().UseStates = true;
  OrganizationProfile().OrganizationStates = QStringLiteral("Utrecht\rDrenthe\rZeeland\r");
  TCountry* nl = Tournament.Countries().Add();
  nl->Name = QStringLiteral("Netherlands");
  nl->KorvelCode = QStringLiteral("NED");
  TCountry* be = Tournament.Countries().Add();
  be->Name = QStringLiteral("Belgium");
  be->KorvelCode = QStringLiteral("BEL");
  Settings().SetSettingString(QStringLiteral("LocationState"), QStringLiteral("Zeeland"));
  Settings().SetSettingString(QStringLiteral("LocationCountry"), QStringLiteral("NED"));
  auto form = Valid(Open());
  EXPECT_TRUE(form->StateList.Visible);
  EXPECT_FALSE(form->State.Visible);
  QStringList states;
  for (const TChoiceItem& item : form->StateList.Items)
    states << item.Text;
  EXPECT_EQ(states, (QStringList{"<None>", "Drenthe", "Utrecht", "Zeeland"}));
  EXPECT_EQ(form->StateList.SelectedText(), QStringLiteral("Zeeland"));
  EXPECT_EQ(form->Country.SelectedText(), QStringLiteral("Netherlands"));
  form->StateList.ItemIndex = 0;
  form->Country.SelectCode(0);
  form->Country.ItemIndex = 0;  // "<None>"
  ASSERT_TRUE(form->SaveSettings());
  EXPECT_EQ(Settings().GetSettingString(QStringLiteral("LocationState"), QStringLiteral("x")), QString());
  EXPECT_EQ(Settings().GetSettingString(QStringLiteral("LocationCountry"), QStringLiteral("x")), QString());
}

TEST_F(PropertiesTest, TheBadmintonFederationLocksNameTypeAndDays) {
  Use(sportBadminton, 24);
  TTournamentInformation* information = Tournament.TournamentInformations().Add();
  information->TournamentInformationType = 5;
  information->Organization = 24;
  Tournament.ClubName = QStringLiteral("Some club");
  auto form = Open();
  EXPECT_FALSE(form->TournamentName.Enabled);
  EXPECT_FALSE(form->TournamentType.Enabled);
  EXPECT_FALSE(form->AddDay.Enabled);
  EXPECT_FALSE(form->DeleteDay.Enabled);
  Tournament.ClubName = QStringLiteral("Badminton World Federation");
  EXPECT_TRUE(Open()->AddDay.Enabled);
}

// ---- the round trip -----------------------------------------------------------------------------

TEST_F(PropertiesTest, SettingsDaysAndTimesSurviveReopening) {
  Use(sportTennis, 0);
  Tournament.TournamentDays().SetNrOfTimesPerDay(3);
  TLocation* location = Tournament.Locations().Add();
  location->Name = QStringLiteral("Main Location");
  location->Save();
  Day(2025, 5, 10, {"09:00", "10:30"});
  Day(2025, 5, 11);
  auto form = Valid(Open());
  form->Venue.Text = QStringLiteral("Sports Park");
  form->Twitter.Text = QStringLiteral("#clubopen ");
  form->PlayerBreakTime.SetValue(45);
  form->ShowSeedBold.Checked = false;
  form->Fee1.Text = QStringLiteral("15.00");
  form->FeeType.SelectCode(1);
  // The deleted day goes at once, whatever follows.
  form->DaysAndTimes().SelectedDay = 1;
  UI.ExpectYesNo(QStringLiteral("delete day"), true);
  ASSERT_TRUE(form->DaysAndTimes().DeleteDay());
  ASSERT_EQ(Tournament.TournamentDays().Count(), 1);
  EXPECT_EQ(Tournament.TournamentDays()[0]->Date, EncodeDate(2025, 5, 10));
  form->DaysAndTimes().Calendar = EncodeDate(2025, 5, 12);
  form->AddDayClicked();
  form->DaysAndTimes().SetCell(1, 2, QStringLiteral("18:00"));
  form->DaysAndTimes().SetCell(3, 1, QStringLiteral("08:15"));
  const TApplyResult saved = form->SaveSettings();
  ASSERT_TRUE(saved) << saved.Message.toStdString();
  DM.Close();

  TTournament reopened;
  TDM dm(&Secrets);
  dm.Open(FFileName);
  ASSERT_EQ(dm.LoadTournament(reopened), 0);
  TSettings& s = dm.Settings();
  EXPECT_EQ(s.GetSettingString(QStringLiteral("Tournament"), QString()), QStringLiteral("Club Open"));
  EXPECT_EQ(s.GetSettingString(QStringLiteral("Location"), QString()), QStringLiteral("Sports Park"));
  EXPECT_EQ(s.GetSettingString(QStringLiteral("LocationTwitter"), QString()), QStringLiteral("#clubopen"));
  EXPECT_EQ(s.GetSettingInteger(QStringLiteral("PlayerBreakTime"), 0), 45);
  EXPECT_FALSE(s.GetSettingBool(QStringLiteral("ShowSeedBold"), true));
  EXPECT_EQ(s.GetSettingInteger(QStringLiteral("FeeType"), 0), 1);
  EXPECT_EQ(s.GetSettingCurrency(QStringLiteral("Fee1"), Currency()), Currency::FromInt(15));
  EXPECT_EQ(s.GetSettingInteger(QStringLiteral("NrTimes"), 0), 3);
  const TTournamentDays& days = reopened.TournamentDays();
  ASSERT_EQ(days.Count(), 2);
  EXPECT_EQ(days[0]->Date, EncodeDate(2025, 5, 10));
  EXPECT_EQ(days[1]->Date, EncodeDate(2025, 5, 12));
  auto times = [](const TTournamentDay* day) {
    QStringList texts;
    for (const TTournamenttime* time : day->TournamentTimes())
      texts << TDayTimesWorkingCopy::TimeText(time->Time);
    return texts;
  };
  EXPECT_EQ(times(days[0]), (QStringList{"08:15", "09:00", "10:30"}));
  EXPECT_EQ(times(days[1]), (QStringList{"18:00", "", ""}));
  dm.Close();
}

TEST_F(PropertiesTest, ADeletedDayStaysGoneAfterCancel) {
  Tournament.TournamentDays().SetNrOfTimesPerDay(2);
  Day(2025, 5, 10);
  Day(2025, 5, 11);
  {
    auto form = Open();
    form->DaysAndTimes().SelectedDay = 0;
    UI.ExpectYesNo(QStringLiteral("delete day"), true);
    ASSERT_TRUE(form->DaysAndTimes().DeleteDay());
    form->DaysAndTimes().Calendar = EncodeDate(2025, 6, 1);
    form->AddDayClicked();
    // Cancel: the form goes without SaveSettings.
  }
  DM.Close();
  TTournament reopened;
  TDM dm(&Secrets);
  dm.Open(FFileName);
  ASSERT_EQ(dm.LoadTournament(reopened), 0);
  ASSERT_EQ(reopened.TournamentDays().Count(), 1);
  EXPECT_EQ(reopened.TournamentDays()[0]->Date, EncodeDate(2025, 5, 11));
  dm.Close();
}

}  // namespace

namespace {
TEST_F(PropertiesTest, TheComputersZonesByWindowsId) {
  TTournamentPropertiesContext context = Context();
  context.TimeZones = SystemTimeZones();
  context.CurrentStandardName = CurrentTimeZoneName();
  ASSERT_FALSE(context.TimeZones.empty());
  TTournamentPropertiesForm form(context);
  ASSERT_TRUE(form.TimeZone.HasSelection()) << context.CurrentStandardName.toStdString();
  const auto* zone = form.TimeZone.SelectedObject<TKorvelTimeZone>();
  EXPECT_EQ(zone->KeyName, context.CurrentStandardName);
  EXPECT_TRUE(zone->DisplayName.startsWith(QStringLiteral("(UTC")));
  TKorvelTimeZone* tokyo = form.TimeZones().ItemByKeyName(QStringLiteral("Tokyo Standard Time"));
  ASSERT_NE(tokyo, nullptr);
  EXPECT_EQ(tokyo->Bias, -540);
  EXPECT_EQ(tokyo->DisplayName, QStringLiteral("(UTC+09:00) Tokyo Standard Time"));
  // Largest bias first: the zones west of UTC lead.
  EXPECT_GE(form.TimeZones()[0]->Bias, form.TimeZones()[form.TimeZones().Count() - 1]->Bias);
}
}  // namespace
