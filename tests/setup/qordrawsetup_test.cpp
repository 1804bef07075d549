#include "setup/qordrawsetup.h"

#include "draws/qordrawnames.h"
#include "model/events/draw.h"
#include "model/information/tournamentinformation.h"
#include "model/matches/match.h"
#include "model/people/entry.h"
#include "tests/setup/qorpropertiesfixture.h"

namespace {

// The Draws page over one event of a federation tournament, with the event dialog's
// "Qual. Event:" box.
class QorDrawSetupTest : public QorPropertiesTest {
 protected:
  void SetUp() override {
    QorPropertiesTest::SetUp();
    Edition(edDEZURA);
  }
  void Edition(int edition) { UseEdition(edition); }
  TEvent* NewEvent(int32_t gender = 1, int32_t type = 1, int32_t maxAge = 0) {
    return QorPropertiesTest::NewEvent("Event", gender, type, maxAge);
  }
  std::unique_ptr<TQorDrawSetup> Page(TEvent* event) {
    auto page = std::make_unique<TQorDrawSetup>(Tournament, Settings(), UI, QualEvent);
    page->SetUp();
    page->Load(event);
    return page;
  }
  static void Choose(TChoiceField& choice, const char* text) {
    const int32_t before = choice.ItemIndex;
    for (int32_t i = 0; i < choice.Count(); ++i)
      if (choice.Items[size_t(i)].Text == QLatin1String(text))
        choice.ItemIndex = i;
    ASSERT_TRUE(choice.HasSelection() && choice.SelectedText() == QLatin1String(text))
        << text << " not offered (was " << before << ")";
  }
  static QStringList Texts(const TChoiceField& choice) {
    QStringList texts;
    for (const TChoiceItem& item : choice.Items)
      texts << item.Text;
    return texts;
  }
  // Applies the page as the event dialog does: confirmed, then written.
  static bool Apply(TQorDrawSetup& page, TEvent* event) {
    if (!page.Confirm())
      return false;
    page.Write(event);
    return true;
  }
  static QString Stored(const TEvent* event) {
    return QStringLiteral("main %1/%2 c%3 qual %4/%5/%6 c%7 cons %8")
        .arg(event->MainDrawSize)
        .arg(event->MainMaxEntries)
        .arg(event->MainDrawComposition)
        .arg(event->QualDrawSize)
        .arg(event->QualEndSize)
        .arg(event->QualMaxEntries)
        .arg(event->QualComposition)
        .arg(event->ConsolationSize);
  }
  // Players in the event's draws: its draws are made and an entry put on a first position.
  void PlayersInDraws(TEvent* event) {
    AssignQorDrawNames(DM, event);
    for (int32_t line : {1, 2}) {
      TEntry* entry = Tournament.Entries().Add();
      entry->SetEvent(event);
      event->Draws()[0]->EntryMatchByLineNr(line)->SetEntry(entry);
    }
    event->UpdateStatus();
    ASSERT_GE(int(event->Status()), 3);
  }

  TCheckField QualEvent;
};

TEST_F(QorDrawSetupTest, TheJuniorsOfferUnevenDoublesSizesAndReopenThem) {
  TEvent* event = NewEvent(1, 2);
  auto page = Page(event);
  EXPECT_EQ(Texts(page->MainSize).mid(0, 4), (QStringList{"<None>", "8", "12", "16"}));
  // Doubles play no qualifying here.
  EXPECT_FALSE(page->QualSize.Enabled);
  EXPECT_FALSE(page->QualEvent.Enabled);
  Choose(page->MainSize, "12");
  page->MainSizeChanged();
  ASSERT_TRUE(Apply(*page, event));
  EXPECT_EQ(Stored(event), QStringLiteral("main 16/12 c0 qual 0/0/0 c0 cons 0"));
  EXPECT_EQ(Page(event)->MainSize.SelectedText(), QStringLiteral("12"));
}

struct TQualifyingCase {
  const char* Name;
  int Edition;
  const char* Chosen;
  const char* Stored;
  const char* Reopened;
};

TEST_F(QorDrawSetupTest, QualifyingSizesAreStoredInTheirBracket) {
  const TQualifyingCase cases[] = {
      {"juniors 16 > 6", edDEZURA, "16 > 6", "24/6/16", "16 > 6"},
      {"juniors 16 > 4", edDEZURA, "16 > 4", "16/4/0", "16 > 4"},
      {"juniors 12 > 6 stays", edDEZURA, "12 > 6", "12/6/0", "12 > 6"},
      {"professionals 24 > 8", edRERUD, "24 > 8", "32/8/0", "32 > 8"},
      {"professionals 48 > 8", edRERUD, "48 > 8", "64/8/0", "64 > 8"},
  };
  for (const TQualifyingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Edition(c.Edition);
    Tournament.TournamentInformations().Init();
    Tournament.MensInformation->SetPrizeMoney(15000);
    TEvent* event = NewEvent();
    auto page = Page(event);
    ASSERT_TRUE(page->QualSize.Enabled);
    Choose(page->QualSize, c.Chosen);
    page->QualifyingChanged();
    EXPECT_TRUE(page->QualEvent.Checked);
    ASSERT_TRUE(Apply(*page, event));
    EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(event->QualDrawSize).arg(event->QualEndSize).arg(event->QualMaxEntries),
              QLatin1String(c.Stored));
    EXPECT_EQ(Page(event)->QualSize.SelectedText(), QLatin1String(c.Reopened));
  }
}

TEST_F(QorDrawSetupTest, TheProfessionalQualifyingFollowsThePrizeMoney) {
  Edition(edRERUD);
  Tournament.TournamentInformations().Init();
  struct TCase {
    int32_t Gender, PrizeMoney;
    bool Enabled;
  };
  for (const TCase& c : {TCase{2, 25000, false}, TCase{2, 60000, true}, TCase{1, 60000, false},
                         TCase{1, 30000, true}}) {
    SCOPED_TRACE(c.PrizeMoney);
    Tournament.MensInformation->SetPrizeMoney(c.PrizeMoney);
    Tournament.WomensInformation->SetPrizeMoney(c.PrizeMoney);
    EXPECT_EQ(Page(NewEvent(c.Gender))->QualSize.Enabled, c.Enabled);
  }
  // Doubles hide the box; their sizes start at 16.
  auto doubles = Page(NewEvent(1, 2));
  EXPECT_FALSE(doubles->QualEvent.Visible);
  EXPECT_EQ(Texts(doubles->MainSize), (QStringList{"16", "32", "48"}));
  EXPECT_FALSE(doubles->MainDrawType.Visible);
  EXPECT_FALSE(doubles->Consolation.Visible);
}

TEST_F(QorDrawSetupTest, TheWheelchairCircuitOffersTypesBySize) {
  Edition(edZIVOVA);
  TEvent* event = NewEvent();
  auto page = Page(event);
  Choose(page->QualSize, "8 > 2");
  page->QualifyingChanged();
  Choose(page->MainSize, "4");
  page->MainSizeChanged();
  EXPECT_EQ(Texts(page->MainDrawType), (QStringList{"Round Robin", "Elimination", "Elimination + 3/4 playoff",
                                                    "Round Robin + playoff"}));
  EXPECT_EQ(page->MainDrawType.SelectedText(), QStringLiteral("Round Robin"));
  EXPECT_EQ(page->QualSize.SelectedText(), QStringLiteral("<None>"));
  EXPECT_FALSE(page->QualSize.Enabled);
  EXPECT_TRUE(page->Consolation.Enabled);
  Choose(page->MainSize, "7");
  page->MainSizeChanged();
  EXPECT_EQ(Texts(page->MainDrawType),
            (QStringList{"Round Robin + playoff", "RR + Playoff(2 per group)", "Round Robin + all positions"}));
  Choose(page->MainSize, "16");
  page->MainSizeChanged();
  EXPECT_TRUE(page->QualSize.Enabled);
  EXPECT_EQ(Texts(page->MainDrawType), (QStringList{"Elimination", "Elimination + 3/4 playoff"}));
}

TEST_F(QorDrawSetupTest, TheJuniorsGroupSize32InTheirCategory) {
  Settings().SetSettingInteger(QStringLiteral("Category"), 116);
  auto page = Page(NewEvent());
  Choose(page->MainSize, "32");
  page->MainSizeChanged();
  EXPECT_EQ(Texts(page->MainDrawType), (QStringList{"Round Robin + playoff", "Elimination"}));
  EXPECT_EQ(page->MainDrawType.SelectedText(), QStringLiteral("Round Robin + playoff"));
  Choose(page->MainSize, "16");
  page->MainSizeChanged();
  EXPECT_EQ(Texts(page->MainDrawType), QStringList{"Elimination"});
}

TEST_F(QorDrawSetupTest, RegionalTwelveAndUnderPlayNoQualifying) {
  Edition(edMVJX);
  Settings().SetSettingInteger(QStringLiteral("Category12"), 2);
  TEvent* twelve = NewEvent(4, 1, 12);
  auto page = Page(twelve);
  EXPECT_EQ(page->QualSize.SelectedText(), QStringLiteral("<None>"));
  EXPECT_FALSE(page->QualSize.Enabled);
  EXPECT_FALSE(page->QualEvent.Enabled);
  EXPECT_FALSE(page->QualEvent.Checked);
  // Sizes 8 and 32 leave the draw type free for the twelves; other sizes play elimination.
  Choose(page->MainSize, "8");
  page->MainSizeChanged();
  EXPECT_TRUE(page->MainDrawType.Enabled);
  Choose(page->MainSize, "16");
  page->MainSizeChanged();
  EXPECT_FALSE(page->MainDrawType.Enabled);
  EXPECT_EQ(page->MainDrawType.SelectedText(), QStringLiteral("Elimination"));
  // A qualifying of 16 without qualifiers is a round robin, and may be chosen in category 2.
  twelve->QualDrawSize = 16;
  twelve->QualEndSize = 0;
  auto qualifying = Page(twelve);
  EXPECT_EQ(qualifying->QualSize.SelectedText(), QStringLiteral("16"));
  EXPECT_TRUE(qualifying->QualDrawType.Enabled);
  // Doubles of three to five players are a round robin; 128 only above category 90.
  auto doubles = Page(NewEvent(4, 2, 14));
  EXPECT_FALSE(Texts(doubles->MainSize).contains(QStringLiteral("128")));
  Choose(doubles->MainSize, "4");
  doubles->MainSizeChanged();
  EXPECT_EQ(doubles->MainDrawType.SelectedText(), QStringLiteral("Round Robin"));
  EXPECT_FALSE(doubles->MainDrawType.Enabled);
}

TEST_F(QorDrawSetupTest, PlayersInTheDrawsAreAskedAboutEachChangedSize) {
  Edition(edRUREDI);
  TEvent* event = NewEvent();
  event->ConsolationSize = 8;
  PlayersInDraws(event);
  // Unchanged, also for an uneven size: nothing asked.
  event->MainDrawSize = 32;
  event->MainMaxEntries = 24;
  {
    auto page = Page(event);
    EXPECT_TRUE(Apply(*page, event));
    EXPECT_TRUE(UI.Questions.isEmpty());
  }
  // Only the consolation changed: only its question; No keeps the event.
  {
    auto page = Page(event);
    Choose(page->Consolation, "16");
    UI.ExpectYesNo(QStringLiteral("size of the consolation"), false);
    const QString before = Stored(event);
    EXPECT_FALSE(Apply(*page, event));
    EXPECT_EQ(Stored(event), before);
    EXPECT_EQ(UI.Questions.size(), 1);
  }
  // All three: asked in order until the first No.
  {
    UI.Questions.clear();
    auto page = Page(event);
    Choose(page->MainSize, "64");
    page->MainSizeChanged();
    Choose(page->QualSize, "16 > 4");
    page->QualifyingChanged();
    Choose(page->Consolation, "4");
    UI.ExpectYesNo(QStringLiteral("size of the Main Draw"), true)
        .ExpectYesNo(QStringLiteral("size of the qualifying"), true)
        .ExpectYesNo(QStringLiteral("size of the consolation"), true);
    EXPECT_TRUE(Apply(*page, event));
    EXPECT_EQ(Stored(event), QStringLiteral("main 64/64 c0 qual 16/4/0 c0 cons 4"));
  }
}

TEST_F(QorDrawSetupTest, AStoredSizeWithoutItemShowsTheFirstSize) {
  TEvent* event = NewEvent();
  event->MainDrawSize = event->MainMaxEntries = 256;
  auto page = Page(event);
  EXPECT_EQ(page->MainSize.SelectedText(), QStringLiteral("<None>"));
  ASSERT_TRUE(Apply(*page, event));
  EXPECT_EQ(event->MainDrawSize, 0);
  EXPECT_EQ(event->MainDrawComposition, 0);
}

TEST_F(QorDrawSetupTest, TheQualifiersAreReadAfterTheArrow) {
  auto page = Page(NewEvent());
  page->QualSize.Clear();
  page->QualSize.Add(QStringLiteral("16 >   4"), 16);
  page->QualSize.Add(QStringLiteral("16 > x"), 16);
  page->QualSize.Add(QStringLiteral("16"), 16);
  const std::pair<int32_t, int32_t> expected[] = {{16, 4}, {16, -1}, {16, 0}};
  for (int32_t i = 0; i < 3; ++i) {
    page->QualSize.ItemIndex = i;
    EXPECT_EQ(page->GetQualifyingChoice(), expected[i]) << i;
  }
  EXPECT_EQ(TQorDrawSetup::DrawSizeText(32, 8), QStringLiteral("32 > 8"));
  EXPECT_EQ(TQorDrawSetup::DrawSizeText(12, 0), QStringLiteral("12"));
}

}  // namespace
