#include "controls/korvellistview.h"
#include "model/events/draw.h"
#include "model/formats/drawformat.h"
#include "model/formats/league.h"
#include "model/people/entry.h"
#include "setup/frmleagueproperties.h"
#include "setup/judoeventform.h"
#include "setup/leaguepropertiesform.h"
#include "tests/setup/propertiesfixture.h"
#include "tests/support/tournamentbuilder.h"

#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// A judo tournament file with a division and the division and weight class forms.
class LeaguePropertiesTest : public PropertiesTest {
 protected:
  void SetUp() override {
    PropertiesTest::SetUp();
    Use(sportJudo, 0);
    Dialogs.Present = {TSetupDialog::JudoEventProperties};
    League = Tournament.Leagues().Add();
    League->Name = QStringLiteral("U15 Boys");
    League->Gender = 4;
    League->Save();
  }
  TEvent* Weight(int32_t minWeight, int32_t maxWeight) {
    TEvent* event = Tournament.Events().Add();
    event->SetLeague(League);
    event->MinWeight = minWeight;
    event->MaxWeight = maxWeight;
    event->Name = WeightClassName(minWeight, maxWeight);
    event->SortOrder = League->Events().Count();
    event->Save();
    return event;
  }
  std::unique_ptr<TLeaguePropertiesForm> Form() {
    auto form = std::make_unique<TLeaguePropertiesForm>(Tournament, UI, Dialogs);
    form->SetLeague(League);
    return form;
  }
  static QStringList Names(const TLeaguePropertiesForm& form) {
    QStringList names;
    for (const auto& row : form.Rows)
      names << row.Name;
    return names;
  }
  TLeague* League = nullptr;
};

TEST_F(LeaguePropertiesTest, WeightClassNamesFollowTheirLimits) {
  struct TCase {
    int32_t Min, Max;
    const char* Name;
  };
  for (const TCase& c : {TCase{60, 66, "60-66 kg"}, TCase{0, 60, "-60 kg"}, TCase{100, 0, "+100 kg"}, TCase{0, 0, ""}})
    EXPECT_EQ(WeightClassName(c.Min, c.Max), QLatin1String(c.Name));

  TEvent* event = Weight(0, 0);
  TJudoEventForm form(Tournament);
  form.SetEvent(event);
  EXPECT_EQ(form.Apply().Message, QStringLiteral("Please enter a minimum or maximum weight."));
  form.MaxWeight.SetValue(60);
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(event->Name, QStringLiteral("-60 kg"));
  EXPECT_EQ(form.Scoring.SelectedText(), QStringLiteral("<Use tournament default>"));
}

TEST_F(LeaguePropertiesTest, ApplyChecksThenPassesTheDivisionOnToItsWeightClasses) {
  TDrawFormat* format = Tournament.DrawFormats().Add();
  format->Name = QStringLiteral("Pools");
  format->Save();
  TEvent* light = Weight(0, 46);
  TEvent* middle = Weight(46, 50);
  light->Name = QStringLiteral("old");
  auto form = Form();
  struct TCase {
    const char* Name;
    int32_t Gender;
    const char* Fee;
    QString Message;
  };
  for (const TCase& c : {TCase{" ", 4, "0", "Please enter a name for this division."},
                         TCase{"U15", -1, "0", "Please select a gender"},
                         TCase{"U15", 5, "", "Invalid amount entered"}}) {
    form->Name.Text = QString::fromLatin1(c.Name);
    form->Gender.SelectCode(c.Gender);
    form->Fee.Text = QString::fromLatin1(c.Fee);
    EXPECT_EQ(form->Apply().Message, c.Message) << c.Name;
  }
  EXPECT_EQ(light->Name, QStringLiteral("old")) << "nothing stored";
  form->Name.Text = QStringLiteral("U15 Girls ");
  form->Gender.SelectCode(5);
  form->Fee.Text = QStringLiteral("0");
  form->MinAge.SetValue(12);
  form->MaxAge.SetValue(14);
  form->ContestTime.SetValue(3);
  form->DrawFormat.SelectObject(format);
  form->Grading.SelectCode(4);
  form->MatchBreak.ItemIndex = -1;
  ASSERT_TRUE(form->Apply());
  EXPECT_EQ(League->Name, QStringLiteral("U15 Girls "));
  EXPECT_EQ(League->MatchBreak, 60) << "no extra duration chosen";
  for (const TEvent* event : {light, middle}) {
    EXPECT_EQ(event->Gender, 5);
    EXPECT_EQ(event->MinAge, 12);
    EXPECT_EQ(event->MaxAge, 14);
    EXPECT_EQ(event->ContestTime, 3);
    EXPECT_EQ(event->DrawFormat(), format);
    EXPECT_EQ(event->Grading, 4);
  }
  EXPECT_EQ(Names(*form), (QStringList{"-46 kg", "46-50 kg"}));
}

TEST_F(LeaguePropertiesTest, AddAppliesFirstAndCancelRemovesTheWeightClass) {
  League->Name.clear();
  auto form = Form();
  EXPECT_EQ(form->AddEvent().Message, QStringLiteral("Please enter a name for this division."));
  EXPECT_TRUE(Dialogs.Opened.isEmpty());
  form->Name.Text = QStringLiteral("U15");
  Dialogs.EditAnswer = false;
  ASSERT_TRUE(form->AddEvent());
  EXPECT_TRUE(League->Events().IsEmpty()) << "cancelled";
  Dialogs.OnEditJudoEvent = [](TEvent* event, const std::vector<TEvent*>& rows) {
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(event->Stages().Count(), 3) << "its standard stages";
    event->MinWeight = 73;
    event->Name = WeightClassName(73, 0);
    event->Save();
    return true;
  };
  ASSERT_TRUE(form->AddEvent());
  EXPECT_EQ(Names(*form), QStringList{"+73 kg"});
  EXPECT_EQ(form->Selected, 0);
  EXPECT_EQ(League->Events()[0]->Gender, 4);
  // The opener deletes a new division that was cancelled, and its weight classes with it.
  League->Delete();
  League = nullptr;
  EXPECT_EQ(Tournament.Events().Count(), 0);
}

TEST_F(LeaguePropertiesTest, DeleteAsksRefusesDrawsAndMovesStopAtTheEnds) {
  TEvent* light = Weight(0, 46);
  TEvent* middle = Weight(46, 50);
  TEvent* heavy = Weight(50, 0);
  TTournamentBuilder build(Tournament);
  build.Entry(middle);
  build.Entry(middle);
  auto form = Form();
  EXPECT_EQ(Names(*form), (QStringList{"-46 kg", "46-50 kg", "+50 kg"}));
  form->Selected = 0;
  form->MoveUp();
  EXPECT_EQ(Names(*form)[0], QStringLiteral("-46 kg"));
  form->Selected = 2;
  form->MoveDown();
  EXPECT_EQ(Names(*form)[2], QStringLiteral("+50 kg"));
  form->MoveUp();
  EXPECT_EQ(Names(*form), (QStringList{"-46 kg", "+50 kg", "46-50 kg"}));
  EXPECT_EQ(form->Selected, 1);

  form->Selected = 2;
  UI.ExpectYesNo(QStringLiteral("The event 46-50 kg still has 2 entries."), true);
  form->DeleteEvent();
  EXPECT_EQ(Names(*form), (QStringList{"-46 kg", "+50 kg"}));
  build.KnockOut(heavy, 2);
  form->Selected = 1;
  form->DeleteEvent();
  EXPECT_EQ(UI.Messages, QStringList{"Error: This event still has draws."});
  EXPECT_EQ(heavy->NumEntries(), 2) << "its entries stay";
  form->Selected = 0;
  UI.ExpectYesNo(QStringLiteral("delete event -46 kg?"), false);
  form->DeleteEvent();
  EXPECT_EQ(Names(*form).size(), 2);
  EXPECT_EQ(light->Name, QStringLiteral("-46 kg"));
}

TEST_F(LeaguePropertiesTest, WeightClassDialogWalksTheDivisionsRows) {
  TEvent* light = Weight(0, 46);
  TEvent* heavy = Weight(50, 0);
  TfrmJudoEventProperties dialog(Tournament, UI);
  dialog.SetWalk({light, heavy});
  dialog.SetEvent(light);
  dialog.show();
  dialog.findChild<QSpinBox*>(QStringLiteral("edtMaxWeight"))->setValue(45);
  dialog.findChild<QToolButton*>(QStringLiteral("btnNext"))->click();
  EXPECT_EQ(light->Name, QStringLiteral("-45 kg"));
  EXPECT_EQ(dialog.Form().Event(), heavy);
  dialog.findChild<QToolButton*>(QStringLiteral("btnNext"))->click();
  EXPECT_EQ(dialog.Form().Event(), heavy) << "the last row stays";
  EXPECT_EQ(heavy->Name, QStringLiteral("+50 kg"));
  TfrmLeagueProperties division(Tournament, UI, Dialogs);
  division.SetLeague(League);
  division.show();
  EXPECT_EQ(division.lvEvents->ItemCount(), 2);
  if (!qEnvironmentVariableIsEmpty("JX_GRAB"))
    division.grab().save(qEnvironmentVariable("JX_GRAB") + QStringLiteral("league.png"));
  division.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(division.result(), QDialog::Accepted);
  EXPECT_TRUE(UI.Messages.isEmpty());
}

}  // namespace
