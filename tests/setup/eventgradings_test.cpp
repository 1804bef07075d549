#include "setup/eventgradings.h"

#include "model/information/tournamentinformation.h"
#include "tests/setup/propertiesfixture.h"

namespace {

class EventGradingsTest : public PropertiesTest {
 protected:
  void SetUp() override {
    PropertiesTest::SetUp();
    FContext->Edition = edJX;
  }
  std::unique_ptr<TEventGradingPage> Page(int32_t organization) {
    Use(sportTennis, organization);
    auto page = std::make_unique<TEventGradingPage>(Tournament);
    page->PageIndex = 2;
    page->InitGradings();
    return page;
  }
  TEvent* NewEvent(int32_t grading = 0, int32_t subGrading = 0, int32_t subGrading2 = 0) {
    TEvent* event = Tournament.Events().Add();
    event->Grading = grading;
    event->SubGrading = subGrading;
    event->SubGrading2 = subGrading2;
    return event;
  }
  static QStringList Texts(const TChoiceField& choice) {
    QStringList texts;
    for (const TChoiceItem& item : choice.Items)
      texts << item.Text;
    return texts;
  }
  static void Choose(TChoiceField& choice, const char* text) {
    for (int32_t i = 0; i < choice.Count(); ++i)
      if (choice.Items[size_t(i)].Text == QString::fromUtf8(text))
        choice.ItemIndex = i;
    ASSERT_EQ(choice.SelectedText(), QString::fromUtf8(text));
  }
};

TEST_F(EventGradingsTest, TheKNLTBShowsThreeLockedChoicesUnlessItIsAClubChampionship) {
  auto page = Page(104);
  EXPECT_TRUE(page->Page.Visible);
  for (const TChoiceField* choice : {&page->Grading, &page->SubGrading, &page->SubGrading2}) {
    EXPECT_TRUE(choice->Visible);
    EXPECT_FALSE(choice->Enabled);
  }
  EXPECT_EQ((QStringList{page->Grading.Caption, page->SubGrading.Caption, page->SubGrading2.Caption}),
            (QStringList{"Type:", "Zwaarte:", "Onderdeel:"}));
  EXPECT_EQ(page->Grading.Count(), 14);
  EXPECT_EQ(page->Grading.Items[0].Text, QStringLiteral("<None>"));

  TTournamentInformation* club = Tournament.TournamentInformations().Add();
  club->TournamentInformationType = 5;
  club->Category = 6;
  auto championship = Page(104);
  EXPECT_EQ(Texts(championship->Grading), (QStringList{"Clubkampioenschap", "Padel toernooi"}));
  EXPECT_TRUE(championship->Grading.Enabled);
  EXPECT_FALSE(championship->SubGrading.Enabled);
}

TEST_F(EventGradingsTest, EachChoiceOffersWhatBelongsToTheOneBefore) {
  auto page = Page(104);
  TEvent* event = NewEvent(2, 405, 430);
  page->Load(event);
  EXPECT_EQ(page->Grading.SelectedText(), QStringLiteral("Junioren Tour"));
  EXPECT_EQ(Texts(page->SubGrading),
            (QStringList{"<None>", "NJK", "NOJK", "Goud", "Zilver", "Brons", "*", "WJC"}));
  EXPECT_EQ(page->SubGrading.SelectedText(), QStringLiteral("WJC"));
  EXPECT_EQ(Texts(page->SubGrading2), (QStringList{"<None>", "MD", "SD", "BD", "CD", "DD", "1e A-circuit",
                                                   "2e A-circuit", "1e B-circuit", "2e B-circuit", "Masters", "NVT"}));
  EXPECT_EQ(page->SubGrading2.SelectedText(), QStringLiteral("Masters"));
  // Another grading refills the sub-gradings and selects none.
  Choose(page->Grading, "Nationaal Ranglijsttoernooi");
  page->GradingSelected();
  EXPECT_EQ(Texts(page->SubGrading), (QStringList{"<None>", "NK", "*****", "****", "***", "**", "*"}));
  EXPECT_FALSE(page->SubGrading.HasSelection());
}

TEST_F(EventGradingsTest, ZoruvuKeepsItsCategoriesLockedUntilTheHiddenKey) {
  auto page = Page(31);
  page->Load(NewEvent(6, 61));
  EXPECT_EQ(page->Grading.Caption, QStringLiteral("Category:"));
  EXPECT_EQ(Texts(page->SubGrading),
            (QStringList{"<None>", "National Series", "Signature Series", "Premier Series", "Open Series",
                         "Community Series", "National Series", "Signature Series", "Premier Series", "Open Series",
                         "Junior Series", "Junior Development Series", "Community Series"}));
  EXPECT_EQ(page->SubGrading.SelectedCode(), 61);
  EXPECT_FALSE(page->Grading.Enabled);
  EXPECT_FALSE(page->SubGrading.Enabled);
  page->ToggleLocked();
  EXPECT_TRUE(page->Grading.Enabled);
  EXPECT_TRUE(page->SubGrading.Enabled);
  page->ToggleLocked();
  EXPECT_FALSE(page->Grading.Enabled);
}

TEST_F(EventGradingsTest, AGradingWithTheIdOfNoneReopensAsChosen) {
  struct TCase {
    int32_t Organization;
    const char* Shown;
  };
  for (const TCase& c : {TCase{72, "Normal"}, TCase{24, "<Automatic>"}, TCase{121, "<Automatic>"},
                         TCase{129, "<Automatic>"}}) {
    SCOPED_TRACE(c.Organization);
    auto page = Page(c.Organization);
    TEvent* event = NewEvent(7);
    page->Load(event);
    Choose(page->Grading, c.Shown);
    page->GradingSelected();
    ASSERT_FALSE(page->Check().has_value());
    page->Write(event);
    EXPECT_EQ(event->Grading, 0);
    auto reopened = Page(c.Organization);
    reopened->Load(event);
    EXPECT_EQ(reopened->Grading.SelectedText(), QString::fromLatin1(c.Shown));
    EXPECT_FALSE(reopened->Check().has_value());
  }
}

TEST_F(EventGradingsTest, Organization72NeedsAGradingAndWholePoints) {
  auto page = Page(72);
  EXPECT_EQ(page->Points1.Caption, QStringLiteral("Nat. Points:"));
  EXPECT_TRUE(page->Points2.Visible);
  TEvent* event = NewEvent(4);
  event->Points1 = 7.5;
  event->Points2 = 6.5;
  page->Load(event);
  EXPECT_EQ(page->Points1.Text, QStringLiteral("8"));
  EXPECT_EQ(page->Points2.Text, QStringLiteral("6"));
  page->Points1.Text = QStringLiteral("12.5");
  page->Points2.Text = QStringLiteral(" 3 ");
  page->Write(event);
  EXPECT_EQ(event->Points1, 0);
  EXPECT_EQ(event->Points2, 3);
  page->Grading.ItemIndex = 0;
  const std::optional<TApplyResult> refused = page->Check();
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->Message, QStringLiteral("Please set a grading for this event."));
  EXPECT_EQ(refused->Page, 2);
  EXPECT_EQ(refused->Field, &page->Grading);
}

TEST_F(EventGradingsTest, ASubGradingNeedsAGrading) {
  auto page = Page(99);
  page->Load(NewEvent());
  page->GradingSelected();
  Choose(page->SubGrading, "2 - Riks");
  ASSERT_TRUE(page->Check().has_value());
  Choose(page->Grading, "SM");
  EXPECT_FALSE(page->Check().has_value());
}

TEST_F(EventGradingsTest, TextsAreKeptExactly) {
  auto finnish = Page(64);
  EXPECT_TRUE(Texts(finnish->Grading).contains(QStringLiteral("JGP/FJTT  ")));
  EXPECT_TRUE(Texts(finnish->Grading).contains(QStringLiteral("Kansainväliset kilpailut")));
  auto swedish = Page(54);
  EXPECT_EQ(Texts(swedish->SubGrading).at(10), QStringLiteral("Level 10 "));
  EXPECT_TRUE(Texts(swedish->Grading).contains(QStringLiteral("U22 ")));
  auto twentySeven = Page(27);
  EXPECT_EQ(Texts(twentySeven->Grading).at(10), QStringLiteral("Level 10"));
  EXPECT_EQ(Page(2)->Grading.Count(), 74);
  EXPECT_EQ(Page(69)->Grading.Count(), 35);
}

TEST_F(EventGradingsTest, AnOrganizationWithoutATableKeepsItsGradings) {
  auto page = Page(5);
  EXPECT_FALSE(page->Page.Visible);
  EXPECT_FALSE(page->Grading.Visible);
  TEvent* event = NewEvent(3, 4, 5);
  page->Load(event);
  page->Write(event);
  EXPECT_EQ((std::vector<int32_t>{event->Grading, event->SubGrading, event->SubGrading2}),
            (std::vector<int32_t>{3, 4, 5}));
}

TEST_F(EventGradingsTest, TheFederationEditionsNeitherLoadNorWriteGradings) {
  FContext->Edition = edDEZURA;
  auto page = Page(2);
  TEvent* event = NewEvent(5);
  page->Load(event);
  EXPECT_FALSE(page->Grading.HasSelection());
  page->Grading.ItemIndex = 1;
  page->Write(event);
  EXPECT_EQ(event->Grading, 5);
}

}  // namespace
