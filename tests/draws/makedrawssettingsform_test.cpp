#include "draws/makedrawssettingsform.h"

#include "foundation/programcontext.h"
#include "model/events/seedingrule.h"
#include "model/formats/drawformat.h"
#include "model/vocabulary/organization.h"
#include "tests/storage/drawfixture.h"
#include "tests/support/localepin.h"
#include "tests/support/scripteduserinterface.h"

namespace {

struct TScriptedEditors : IDrawFormatEditor, ISeedingRuleEditor {
  bool Ok = true;
  int32_t Calls = 0;
  bool Edit(TDrawFormat*) override { return ++Calls, Ok; }
  bool Edit(TSeedingRule*) override { return ++Calls, Ok; }
};

// The settings of making all draws in a real tournament file.
class MakeDrawsSettingsTest : public DrawStorageTest {
 protected:
  void SetUp() override {
    DrawStorageTest::SetUp();
    Context->Edition = edJX;
  }

  TDrawFormat* Format(const char* name, bool isDefault = false) {
    TDrawFormat* format = FTournament.DrawFormats().Add();
    format->Name = QLatin1String(name);
    format->IsDefault = isDefault;
    format->Save();
    return format;
  }

  std::unique_ptr<TMakeDrawsSettingsForm> Form(bool schColumn = false) {
    const std::vector<TDrawColumnChoice> columns = {{"Member ID", 1}, {"Level", 2},   {"Club", 64},
                                                    {"Sch.", 16384},  {"ZRP", 32768}, {"Flag", 512}};
    return std::make_unique<TMakeDrawsSettingsForm>(FTournament, FUI, FEditors, FEditors, &FDM->Settings(),
                                                    columns, schColumn);
  }

  static QStringList Texts(const std::vector<TMakeDrawsSettingsForm::TItem>& items) {
    QStringList out;
    for (const auto& item : items)
      out << QStringLiteral("%1=%2").arg(item.Text).arg(item.Value);
    return out;
  }

  TScopedProgramContext Context;
  TScriptedUserInterface FUI;
  TScriptedEditors FEditors;
};

TEST_F(MakeDrawsSettingsTest, DeletingDrawFormats) {
  struct {
    const char* Name;
    int32_t Formats;  // the first is the default
    int32_t Chosen;   // row to delete
    bool UsedByAnEvent;
    const char* Answer;  // the question expected, or ""
    QStringList Messages;
    int32_t Left;
  } cases[] = {
      {"the only format",
       1,
       0,
       false,
       "",
       {"Error: This drawformat can not be deleted, you need at least 1 drawformat."},
       1},
      {"the default", 2, 0, false, "", {"Error: The default drawformat can not be deleted."}, 2},
      {"one in use", 2, 1, true, "", {"Error: This drawformat is still in use."}, 2},
      {"an unused one", 2, 1, false, "delete drawformat [F2]", {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    while (FTournament.DrawFormats().Count() > 0)
      FTournament.DrawFormats()[0]->Delete();
    for (int32_t i = 1; i <= c.Formats; ++i)
      Format(QStringLiteral("F%1").arg(i).toLatin1().constData(), i == 1);
    if (c.UsedByAnEvent)
      Event("MS")->SetDrawFormat(FTournament.DrawFormats()[c.Chosen]);
    FUI.Messages.clear();
    if (*c.Answer)
      FUI.ExpectYesNo(QLatin1String(c.Answer), true);
    auto form = Form();
    EXPECT_EQ(form->DrawFormatRows[0].Caption, "F1 (Default)");
    form->SelectedDrawFormat = c.Chosen;
    form->DeleteDrawFormat();
    EXPECT_EQ(FUI.Messages, c.Messages);
    EXPECT_EQ(FTournament.DrawFormats().Count(), c.Left);
    EXPECT_TRUE(FUI.AllUsed());
  }
}

TEST_F(MakeDrawsSettingsTest, AddingAndDefaults) {
  Format("F1", true);
  auto form = Form();
  FEditors.Ok = false;
  form->AddDrawFormat();  // cancelled: gone again
  EXPECT_EQ(FTournament.DrawFormats().Count(), 1);
  FEditors.Ok = true;
  form->AddDrawFormat();
  ASSERT_EQ(FTournament.DrawFormats().Count(), 2);
  EXPECT_EQ(form->SelectedDrawFormat, 1);
  EXPECT_FALSE(FTournament.DrawFormats()[1]->MainDrawFormatItems().IsEmpty());
  form->SetDefaultDrawFormat();
  EXPECT_FALSE(FTournament.DrawFormats()[0]->IsDefault);
  EXPECT_TRUE(FTournament.DrawFormats()[1]->IsDefault);
  form->AddSeedingRule();
  ASSERT_EQ(FTournament.SeedingRules().Count(), 1);
  EXPECT_EQ(FTournament.SeedingRules()[0]->Name, "Default");
  EXPECT_EQ(FTournament.SeedingRules()[0]->SeedingRuleItems().Count(), 5);
  form->SelectedSeedingRule = 0;
  form->DeleteSeedingRule();
  EXPECT_EQ(FUI.Messages,
            QStringList({"Error: This seeding rule can not be deleted, you need at least 1 seeding rule."}));
}

TEST_F(MakeDrawsSettingsTest, ItemsByOrganisation) {
  struct {
    const char* Name;
    int32_t Organization;
    bool Ranking, Points, Rating;
    const char* FourthSeparation;
    QStringList TopTypes;
  } cases[] = {
      {"any organisation", 0, true, true, true, "State=3", {"Ranking=0", "Points=1", "Rating=2"}},
      {"organisation 17", 17, true, false, true, "County=7", {"Ranking=0", "Rating=2"}},
      {"nothing to rank by", 0, false, false, false, "State=3", {"Ranking=0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    FTournament.SetOrganization(c.Organization);
    TOrganizationProfile& profile = OrganizationProfile();
    profile.UseRanking = c.Ranking;
    profile.UsePoints = c.Points;
    profile.UseRating = c.Rating;
    auto form = Form();
    EXPECT_EQ(Texts(form->SeparationItems)[3], QLatin1String(c.FourthSeparation));
    EXPECT_EQ(Texts(form->TopXTypeItems), c.TopTypes);
    profile.UseRanking = profile.UsePoints = profile.UseRating = true;
  }
  FTournament.SetOrganization(0);
}

TEST_F(MakeDrawsSettingsTest, SettingsRoundTripAndTheTopListFollowsTheSeparation) {
  auto form = Form();
  // Defaults: no separation, optimal, no top separation, ranking.
  EXPECT_EQ(form->SelectedSeparation, 0);
  EXPECT_EQ(form->SelectedOptimization, 0);
  EXPECT_EQ(form->SelectedTopX, 0);
  form->SelectSeparation(1);
  form->SelectedTopX = 2;
  form->SelectSeparation(4);
  EXPECT_EQ(form->SelectedTopX, 2);
  EXPECT_EQ(form->TopXItems[2].Text, "Separate top 4 from each Country");
  // Level, club and ZRP depend on the organisation; "Sch." only where it is offered.
  QStringList titles;
  for (const auto& column : form->Columns)
    titles << column.Title;
  EXPECT_EQ(titles, QStringList({"Member ID", "Level", "Club", "Flag"}));
  form->Columns[1].Checked = true;
  form->Columns[3].Checked = true;
  form->SelectedOptimization = -1;
  form->SaveSettings();
  EXPECT_EQ(FDM->Settings().GetSettingInteger("DrawSeparation", 0), 4);
  EXPECT_EQ(FDM->Settings().GetSettingInteger("DrawOptimization", 0), -1);
  EXPECT_EQ(FDM->Settings().GetSettingInteger("DrawSeparateTop2", 0), 4);
  EXPECT_EQ(FDM->Settings().GetSettingInteger("DefaultDrawColumns", 0), 2 | 512);
  auto again = Form(true);
  EXPECT_EQ(again->SelectedSeparation, 4);
  EXPECT_EQ(again->SelectedOptimization, -1);
  EXPECT_EQ(again->SelectedTopX, 2);
  EXPECT_EQ(again->Columns.size(), 5u);
  EXPECT_TRUE(again->Columns[1].Checked);
  EXPECT_FALSE(again->Columns[0].Checked);
}

}  // namespace
