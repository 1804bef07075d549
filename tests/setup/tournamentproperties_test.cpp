#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/vocabulary/sportsetup.h"
#include "model/vocabulary/vocabulary.h"
#include "tests/setup/propertiesfixture.h"

namespace {

QStringList MenuCaptions(const TTournamentPropertiesForm& form) {
  QStringList captions;
  for (const TPropertiesMenuEntry& entry : form.Menu)
    captions << entry.Caption;
  return captions;
}

struct TMenuCase {
  const char* Name;
  int32_t Sport;
  QStringList Menu;
  bool Import;
};

class PropertiesMenu : public PropertiesTest, public testing::WithParamInterface<TMenuCase> {};

TEST_P(PropertiesMenu, ShowsThePagesOfTheSport) {
  const TMenuCase& c = GetParam();
  Use(c.Sport, 0);
  auto form = Open();
  EXPECT_EQ(MenuCaptions(*form), c.Menu);
  EXPECT_EQ(form->ActivePage, ppInfo);
  EXPECT_EQ(form->PageCaption, QStringLiteral("Info"));
  EXPECT_EQ(form->ImportButton.Visible, c.Import);
  EXPECT_EQ(form->Lists[plLocations].Columns[1].Caption, c.Menu[5].mid(QStringLiteral("Locations/").size()));
}

INSTANTIATE_TEST_SUITE_P(
    Sports, PropertiesMenu,
    testing::Values(TMenuCase{"tennis",
                              sportTennis,
                              {"Info", "Address", "Events", "Days", "Times", "Locations/Courts",
                               "Round Robins", "Entry Fees", "Draws", "Scheduling", "Score", "Officials"},
                              true},
                    TMenuCase{"judo",
                              sportJudo,
                              {"Info", "Address", "Division", "Days", "Times", "Locations/Mats",
                               "Round Robins", "Scheduling", "Score", "Draw Format"},
                              false},
                    TMenuCase{"table tennis",
                              sportTableTennis,
                              {"Info", "Address", "Events", "Days", "Times", "Locations/Tables",
                               "Round Robins", "Entry Fees", "Draws", "Scheduling", "Score", "Officials"},
                              true}),
    [](const testing::TestParamInfo<TMenuCase>& info) {
      return QString::fromLatin1(info.param.Name).replace(u' ', u'_').toStdString();
    });

TEST_F(PropertiesTest, ShowPageIgnoresAPageTheSportLacks) {
  struct TCase {
    int32_t Sport, Page, Shown;
  } cases[] = {{sportJudo, ppEvents, ppInfo},
               {sportTennis, ppDrawFormat, ppInfo},
               {sportTennis, ppOfficials, ppOfficials},
               {sportJudo, ppDrawFormat, ppDrawFormat}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Page);
    Use(c.Sport, 0);
    auto form = Open();
    form->ShowPage(c.Page);
    EXPECT_EQ(form->ActivePage, c.Shown);
  }
  // The main window's pages by name: judo's events are its divisions.
  EXPECT_EQ(TTournamentPropertiesForm::PageNumber(TPropertiesPage::Events, sportJudo), ppDivision);
  EXPECT_EQ(TTournamentPropertiesForm::PageNumber(TPropertiesPage::Events, sportTennis), ppEvents);
  EXPECT_EQ(TTournamentPropertiesForm::PageNumber(TPropertiesPage::Officials, sportTennis), ppOfficials);
  EXPECT_EQ(TTournamentPropertiesForm::PageNumber(TPropertiesPage::Days, sportTennis), ppDays);
  EXPECT_EQ(TTournamentPropertiesForm::PageNumber(TPropertiesPage::Locations, sportTennis), ppLocations);
}

TEST_F(PropertiesTest, HiddenKeys) {
  Use(sportTennis, 17);
  Dialogs.Present = {TSetupDialog::CategoryPicker};
  auto form = Open();
  EXPECT_TRUE(form->Grading.Visible);
  EXPECT_FALSE(form->Grading.Enabled);
  EXPECT_TRUE(form->HiddenKey(u'U'));
  EXPECT_TRUE(form->Grading.Enabled);
  form->HiddenKey(u'U');
  EXPECT_FALSE(form->Grading.Enabled);
  form->HiddenKey(u'P');
  EXPECT_EQ(Dialogs.Opened, QStringList{"PickEventsByCategory"});
  form->ShowPage(ppScore);
  form->HiddenKey(u'L');
  EXPECT_TRUE(form->MenuRevealed);
  EXPECT_EQ(form->ActivePage, ppInfo);

  Use(sportTennis, 5);
  auto other = Open();
  EXPECT_FALSE(other->HiddenKey(u'U'));
  EXPECT_FALSE(other->Grading.Visible);
}

// ---- Import -------------------------------------------------------------------------------------

TEST_F(PropertiesTest, ImportWithoutDaysAsksFirst) {
  Dialogs.Present = {TSetupDialog::ImportTournament};
  auto form = Open();
  ASSERT_TRUE(form->ImportButton.Enabled);
  UI.ExpectYesNo(QStringLiteral("You do not have any days"), false);
  form->Import();
  EXPECT_TRUE(Dialogs.Opened.isEmpty());
  EXPECT_EQ(form->ActivePage, ppDays);
  EXPECT_TRUE(UI.AllUsed());
}

TEST_F(PropertiesTest, ImportWritesTheAddedDaysAndReloadsTheTickedParts) {
  Dialogs.Present = {TSetupDialog::ImportTournament};
  Tournament.TournamentDays().SetNrOfTimesPerDay(2);
  auto form = Open();
  form->DaysAndTimes().Calendar = EncodeDate(2025, 6, 1);
  form->AddDayClicked();
  Dialogs.Imported.EntryFee = true;
  Dialogs.Imported.Organizer = true;
  Dialogs.OnImport = [this] {
    Settings().SetSettingInteger(QStringLiteral("FeeType"), 1);
    Settings().SetSettingCurrency(QStringLiteral("Fee1"), Currency::FromRaw(125000));
    Settings().SetSettingCurrency(QStringLiteral("Fee2"), Currency::FromInt(10));
    Settings().SetSettingCurrency(QStringLiteral("Fee3"), Currency::FromRaw(72500));
    Settings().SetSettingString(QStringLiteral("director"), QStringLiteral("J. Organizer"));
    Settings().SetSettingString(QStringLiteral("Location"), QStringLiteral("Not reloaded"));
  };
  form->Import();
  EXPECT_EQ(Tournament.TournamentDays().Count(), 1);
  EXPECT_EQ(form->Fee1.Text, QStringLiteral("12.50"));
  EXPECT_EQ(form->Fee2.Text, QStringLiteral("10.00"));
  EXPECT_EQ(form->Fee3.Text, QStringLiteral("7.25"));
  EXPECT_TRUE(form->FeeGroup.Visible);
  EXPECT_EQ(form->Director.Text, QStringLiteral("J. Organizer"));
  EXPECT_TRUE(form->Venue.Text.isEmpty());
  EXPECT_TRUE(UI.AllUsed());
}

}  // namespace
