// The print dialogs of the match sheets, driven through their form classes: which matches
// each prints, the settings each keeps, and the extra information they share.
#include "foundation/secretstore.h"
#include "model/matches/matchlist.h"
#include "reports/engine/printsettings.h"
#include "reports/forms/matchcardsform.h"
#include "reports/forms/matchsignsform.h"
#include "reports/forms/printmatchformform.h"
#include "reports/forms/printscoresheetsform.h"
#include "reports/forms/qrmatchcards.h"
#include "reports/forms/qrmatchsigns.h"
#include "reports/forms/selectmatchesform.h"
#include "storage/dm.h"
#include "storage/settings.h"
#include "tests/reports/forms/matchsheetfixture.h"
#include "tests/reports/forms/memoryprintsettings.h"
#include "tests/support/files/tournamentfile.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/scripteduserinterface.h"

#include <QTemporaryDir>

namespace {
// Day 1: quarter-finals at 10:00 (North), 10:00 (South, printed before), 23:59 (decided) and
// 23:59:30; a doubles semi-final at 14:00 without location that was not played (no match);
// the singles semi-final on day 2, its players not known yet.
class MatchSheetForms : public TMatchSheetFixture {
 protected:
  MatchSheetForms() {
    Plan(S(3001), 0, 10, 0, Court1);
    Plan(S(3002), 0, 10, 0, Court2)->ScoreSheetPrinted = true;
    Plan(S(3003), 0, 23, 59)->SetWinner(1);
    Plan(S(3004), 0, 23, 59, nullptr, 30);
    Plan(D(2001), 0, 14, 0)->SetScoreStatus(4);
    Plan(S(2001), 1, 10, 0, Court1);
    Classify();
  }
  QString Name(const TMatch* match) const {
    return (match->Draw() == Singles ? QStringLiteral("S") : QStringLiteral("D")) +
           QString::number(match->Planning());
  }
  QStringList Names(const TMatchList& list) const {
    QStringList names;
    for (const TMatch* match : list)
      names << Name(match);
    return names;
  }
  // The matches of a one-day form with its window.
  template <class TForm>
  QStringList Collected(TForm& form) const {
    TDateTime start = 0, end = 0;
    EXPECT_TRUE(form.ReadTimes(start, end));
    TMatchList list;
    form.CollectMatches(list, start, end);
    return Names(list);
  }

  TMemoryPrintSettings Settings;
  QTemporaryDir Dir;
  TPdfReportRunner Runner{Dir.path()};
  TScriptedUserInterface UI;
};

TEST_F(MatchSheetForms, WhatEachPrintTakesOfTheFirstDay) {
  TPrintScoreSheetsForm sheets(T, Settings, Runner, kDay1);
  TMatchSignsForm signs(T, Settings, Runner, kDay1);
  TPrintMatchFormForm forms(T, Settings, Runner, kDay1);
  EXPECT_EQ(Collected(sheets), QStringList({"S3001"}))
      << "not printed before, decided, or unknown; 23:59 ends the day";
  sheets.SkipPrinted.Checked = false;
  EXPECT_EQ(Collected(sheets), QStringList({"S3001", "S3002"}));
  EXPECT_EQ(Collected(signs), QStringList({"S3001", "S3002", "D2001"})) << "no match is no winner";
  EXPECT_EQ(Collected(forms), QStringList({"S3001", "S3002"}));
  signs.Location.SelectObject(South);
  EXPECT_EQ(Collected(signs), QStringList({"S3002"}));
  forms.Time1.Text = QStringLiteral("10:00");
  forms.Time2.Text = QStringLiteral("10:00");
  EXPECT_EQ(Collected(forms), QStringList({"S3001", "S3002"})) << "both ends in";
  forms.Time1.Text = QStringLiteral("08:00");
  forms.Time2.Text = QStringLiteral("07:00");
  EXPECT_EQ(Collected(forms), QStringList());
  sheets.Event.SelectObject(MD);
  sheets.SkipUnknown.Checked = false;
  EXPECT_EQ(Collected(sheets), QStringList()) << "the doubles match was not played";
  sheets.Event.ItemIndex = 0;
  sheets.Order.ItemIndex = 1;
  EXPECT_EQ(Collected(sheets), QStringList({"S3001", "S3002"})) << "by court";
}

TEST_F(MatchSheetForms, TheDayThatIsChosen) {
  EXPECT_EQ(TPrintScoreSheetsForm(T, Settings, Runner, kDay1 + 1.4).Day, 1) << "today";
  EXPECT_EQ(TPrintScoreSheetsForm(T, Settings, Runner, kDay1 - 3).Day, -1) << "no day is today";
  EXPECT_EQ(TMatchSignsForm(T, Settings, Runner, kDay1 - 3).Day, 0) << "the first day from today on";
  EXPECT_EQ(TMatchSignsForm(T, Settings, Runner, kDay1 + 9).Day, -1) << "all days past";
  EXPECT_EQ(TPrintMatchFormForm(T, Settings, Runner, kDay1 + 2).Day, 2);
}

TEST_F(MatchSheetForms, ScoreSheetsStoreBeforeTheChecks) {
  TPrintScoreSheetsForm form(T, Settings, Runner, kDay1);
  EXPECT_TRUE(form.SkipUnknown.Checked);
  EXPECT_TRUE(form.SkipPrinted.Checked);
  EXPECT_EQ(form.Time1.Text, QStringLiteral("00:00"));
  EXPECT_EQ(form.Time2.Text, QStringLiteral("23:59"));
  form.SkipPrinted.Checked = false;
  form.Time1.Text = QStringLiteral("09:30");
  form.Time2.Text = QStringLiteral("2x:00");
  const TApplyResult result = form.Ok();
  EXPECT_FALSE(result);
  EXPECT_EQ(result.Message, QStringLiteral("Not a valid time"));
  EXPECT_EQ(result.Field, &form.Time2);
  EXPECT_TRUE(Runner.Runs.empty());
  EXPECT_FALSE(Settings.GetBool(QStringLiteral("ScoreSheetSkipPrinted"), true)) << "stored before the check";
  EXPECT_DOUBLE_EQ(Settings.GetFloat(QStringLiteral("ScoresheetTime1"), 0), EncodeTime(9, 30, 0, 0));
  EXPECT_FALSE(Settings.Values.contains(QStringLiteral("ScoresheetTime2"))) << "no time: not stored";
  EXPECT_TRUE(form.PrintButton.Enabled) << "the button comes back";
  form.Time2.Text = QStringLiteral("23:59");
  EXPECT_TRUE(form.Ok());
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Runner.Runs[0].Pages, 4) << "two tennis matches, two sheets each";
  // No day selected: stored, nothing printed, no message.
  form.Day = -1;
  form.SkipUnknown.Checked = false;
  const TApplyResult none = form.Ok();
  EXPECT_FALSE(none);
  EXPECT_TRUE(none.Message.isEmpty());
  EXPECT_FALSE(Settings.GetBool(QStringLiteral("ScoreSheetSkipUnknown"), true));
  EXPECT_EQ(Runner.Runs.size(), 1u);
}

TEST_F(MatchSheetForms, TheFederationEditionsHideTheWindowAndStillFilter) {
  Settings.SetFloat(QStringLiteral("ScoresheetTime1"), EncodeTime(12, 0, 0, 0));
  for (int edition : {edRERUD, edDEZURA, edMVJX, edJX, edRUREDI}) {
    Context->Edition = edition;
    TPrintScoreSheetsForm form(T, Settings, Runner, kDay1);
    const bool hidden = edition == edRERUD || edition == edDEZURA || edition == edMVJX;
    EXPECT_EQ(form.Time1.Visible, !hidden) << edition;
    EXPECT_EQ(form.Time2.Visible, !hidden) << edition;
    form.SkipPrinted.Checked = false;
    EXPECT_EQ(Collected(form), QStringList()) << "the stored start 12:00 applies " << edition;
  }
}

TEST_F(MatchSheetForms, ShowOffersCountyOrStateByOrganization) {
  T.ScoreSheetInfo = 2;
  Settings.SetInteger(QStringLiteral("ScoreSheetShow"), 2);
  for (int32_t organization : {17, 24}) {
    T.SetOrganization(organization);
    TPrintScoreSheetsForm form(T, Settings, Runner, kDay1);
    QStringList texts;
    for (const TChoiceItem& item : form.Show.Items)
      texts << item.Text;
    const bool lta = organization == 17;
    EXPECT_EQ(texts, QStringList({"<None>", "Country", lta ? "County" : "State", "Club"}));
    EXPECT_EQ(form.Show.ItemIndex, lta ? 2 : -1) << "a stored county selects nothing elsewhere";
    ASSERT_TRUE(form.Ok());
    EXPECT_EQ(T.ScoreSheetInfo, 2) << "OK keeps the stored value";
    EXPECT_EQ(Settings.GetInteger(QStringLiteral("ScoreSheetShow"), 0), 2);
  }
}

TEST_F(MatchSheetForms, SignsCheckTheTimesBeforeStoring) {
  TMatchSignsForm form(T, Settings, Runner, kDay1);
  form.ShowRound.Checked = true;
  form.TwoPerPage.Checked = true;
  form.OnePerPage.Checked = false;
  form.Time1.Text = QStringLiteral("  :  ");
  EXPECT_EQ(form.Ok().Field, &form.Time1);
  EXPECT_TRUE(Settings.Values.isEmpty()) << "nothing is stored";
  form.Time1.Text = QStringLiteral("00:00");
  EXPECT_TRUE(form.Ok());
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_EQ(Runner.Runs[0].Pages, 2) << "three signs, two a page";
  EXPECT_FALSE(Runner.Runs[0].List.Pages[0].Landscape);
  EXPECT_TRUE(Settings.GetBool(QStringLiteral("MatchSignRound"), false));
  EXPECT_EQ(Settings.GetInteger(QStringLiteral("NrMatchSigns"), 1), 2);
  TMatchSignsForm again(T, Settings, Runner, kDay1);
  EXPECT_TRUE(again.TwoPerPage.Checked);
  EXPECT_TRUE(again.ShowRound.Checked);
  // One match's sign takes the round from the setting and never a number.
  S(3001)->matchNr = 5;
  PrintMatchSigns(S(3001), true, Settings, Runner);
  ASSERT_EQ(Runner.Runs.size(), 2u);
  EXPECT_EQ(Runner.Runs[1].Pages, 1);
  EXPECT_TRUE(Runner.Runs[1].List.Pages[0].Texts().contains(Singles->DrawName() +
                                                            QStringLiteral(" - Quarter-final")));
}

TEST_F(MatchSheetForms, MatchFormsStoreAfterEachPrint) {
  TPrintMatchFormForm form(T, Settings, Runner, kDay1);
  form.Show.SelectCode(4);
  ASSERT_TRUE(form.Print());
  EXPECT_EQ(T.ScoreSheetInfo, 4) << "stored after the print";
  EXPECT_EQ(Settings.GetInteger(QStringLiteral("ScoreSheetShow"), 0), 4);
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_TRUE(form.Print()) << "the dialog prints again";
  EXPECT_EQ(Runner.Runs.size(), 2u);
  form.Day = -1;
  EXPECT_FALSE(form.Print());
  EXPECT_EQ(Runner.Runs.size(), 2u);
}

TEST_F(MatchSheetForms, SelectingMatchesOverDays) {
  TSelectMatchesForm form(T, UI);
  EXPECT_EQ(form.MatchList.Count(), 0);
  EXPECT_FALSE(form.OkButton.Enabled);
  EXPECT_EQ(form.Count.Text, QStringLiteral("0"));
  EXPECT_FALSE(form.Ok());
  EXPECT_EQ(UI.Messages, QStringList({"Information: You have not selected any matches"}));
  form.IncludeFinishedMatches = false;
  form.CheckRow(form.Days, 0, true);
  EXPECT_EQ(Names(form.MatchList), QStringList({"S3001", "S3002"})) << "08:00 to 23:59, nothing finished";
  EXPECT_TRUE(form.OkButton.Enabled);
  form.CheckRow(form.Days, 1, true);
  EXPECT_EQ(Names(form.MatchList), QStringList({"S3001", "S3002", "S3004", "S2001"}))
      << "the end only on the last day";
  // Unticking "<None>" drops the matches without a location; a location drops its courts.
  ASSERT_EQ(form.Locations[0].Caption, QStringLiteral("<None>"));
  form.CheckRow(form.Locations, 0, false);
  EXPECT_EQ(Names(form.MatchList), QStringList({"S3001", "S3002", "S2001"}));
  form.CheckAll(form.Locations, true);
  form.Time2.Text = QStringLiteral("2");
  EXPECT_TRUE(form.TimeChanged(form.Time2));
  EXPECT_TRUE(form.Time2Invalid) << "red, no message, the list as it was";
  EXPECT_EQ(form.MatchList.Count(), 4);
  const TApplyResult refresh = form.CheckRow(form.Events, 0, false);
  EXPECT_EQ(refresh.Message, QStringLiteral("Not a valid time"));
  EXPECT_EQ(form.MatchList.Count(), 0);
  form.Time2.Text = QStringLiteral("12:00");
  form.TimeChanged(form.Time2);
  EXPECT_FALSE(form.Time2Invalid);
  EXPECT_EQ(Names(form.MatchList), QStringList()) << "the singles unticked; the doubles match was not played";
  EXPECT_FALSE(form.OkButton.Enabled);
  form.CheckRow(form.Events, 0, true);
  EXPECT_EQ(Names(form.MatchList), QStringList({"S3001", "S3002", "S3004", "S2001"}));
  EXPECT_EQ(form.Count.Text, QStringLiteral("4"));
  // The order and the caption of the new-page box.
  const struct {
    int Item;
    int32_t Code;
    const char* Caption;
  } orders[] = {{0, mcoTime, "New page for every Day"},
                {1, mcoEvent, "New page for every Event"},
                {2, mcoLocation, "New page for every Location"},
                {3, mcoCourt, "New page for every Court"}};
  for (const auto& o : orders) {
    form.Order.ItemIndex = o.Item;
    form.OrderChanged();
    EXPECT_EQ(form.SortOrder, o.Code);
    EXPECT_EQ(form.NewPageBox.Caption, QString::fromLatin1(o.Caption));
  }
  form.Order.ItemIndex = 3;
  form.NewPageBox.Checked = false;
  ASSERT_TRUE(form.Ok());
  EXPECT_FALSE(form.NewPage);
  EXPECT_EQ(form.SortOrder, mcoCourt);
  form.Cancel();
  EXPECT_TRUE(form.MatchList.IsEmpty());
}

TEST_F(MatchSheetForms, MatchCardsKeepTheirChoices) {
  TMatchList list;
  list.Add(S(3001));
  TMatchCardsForm form(T, Settings, Runner);
  EXPECT_TRUE(form.SixPerPage.Checked);
  EXPECT_EQ(form.Show.ItemIndex, 0);
  form.Init(&list);
  form.EightPerPage.Checked = true;
  form.SixPerPage.Checked = false;
  form.ShowMatchNr.Checked = true;
  form.Show.SelectCode(1);
  form.Ok();
  ASSERT_EQ(Runner.Runs.size(), 1u);
  EXPECT_FALSE(Runner.Runs[0].List.Pages[0].Landscape) << "eight a page: portrait";
  EXPECT_EQ(Settings.GetInteger(QStringLiteral("NrMatchCards"), 6), 8);
  EXPECT_TRUE(Settings.GetBool(QStringLiteral("MatchSignMatchNr"), false));
  EXPECT_EQ(T.ScoreSheetInfo, 1);
  TMatchCardsForm again(T, Settings, Runner);
  EXPECT_TRUE(again.EightPerPage.Checked);
  EXPECT_TRUE(again.ShowMatchNr.Checked);
  EXPECT_EQ(again.Show.SelectedCode(), 1);
  TMatchSignsForm signs(T, Settings, Runner, kDay1);
  EXPECT_TRUE(signs.ShowMatchNr.Checked) << "shared with the signs";
}

// "Show:" chosen in one print is what the others show, in the tournament file too.
TEST_F(MatchSheetForms, TheSharedShowIsKeptInTheFile) {
  const QString file = Dir.filePath(QStringLiteral("show.jx"));
  TDM::CreateFile(file);
  TMemorySecretStore secrets;
  {
    TDM dm(&secrets);
    dm.Open(file);
    TFilePrintSettings settings(dm.Settings());
    TMatchSignsForm signs(T, settings, Runner, kDay1);
    signs.Show.SelectCode(4);
    ASSERT_TRUE(signs.Ok());
    EXPECT_EQ(T.ScoreSheetInfo, 4);
    TPrintMatchFormForm forms(T, settings, Runner, kDay1);
    EXPECT_EQ(forms.Show.SelectedCode(), 4);
    TMatchCardsForm cards(T, settings, Runner);
    EXPECT_EQ(cards.Show.SelectedCode(), 4);
    TPrintScoreSheetsForm sheets(T, settings, Runner, kDay1);
    EXPECT_EQ(sheets.Show.SelectedCode(), 4);
    sheets.Show.SelectCode(1);
    sheets.SaveSettings();
    dm.Close();
  }
  TDM dm(&secrets);
  dm.Open(file);
  EXPECT_EQ(dm.Settings().GetSettingInteger(QStringLiteral("ScoreSheetShow"), 0), 1);
  TFilePrintSettings settings(dm.Settings());
  TMatchSignsForm signs(T, settings, Runner, kDay1);
  EXPECT_EQ(signs.Show.SelectedCode(), 1);
}
}  // namespace
