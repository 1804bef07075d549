#include "scheduling/gui/frmconflicts.h"
#include "scheduling/gui/frmconflictsingledouble.h"
#include "scheduling/gui/frmnextmatchwarned.h"
#include "scheduling/gui/frmplayerresttime.h"
#include "scheduling/gui/frmschedulevalidation.h"
#include "scheduling/gui/qrconflicts.h"
#include "storage/settingnames.h"
#include "tests/scheduling/schedulecheckfixture.h"
#include "tests/scheduling/settingsfile.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/pdftools.h"
#include "tests/support/scripteduserinterface.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// The schedule checks' fixture with a tournament file, a runner that writes PDFs and the
// main window's two jumps recorded.
struct TScheduleListsFixture : TScheduleCheckFixture {
  TScheduleListsFixture() : runner(dir.path()) {
    services.Settings = &file.Settings();
    services.Runner = &runner;
    services.ShowMatchInDraw = [this](TMatch* match) { shownInDraw = match; };
    services.ShowMatch = [this](TMatch* match) { shown = match; };
  }
  // The hh:mm of a row's time text.
  static QString TimeOfRow(const QString& text) {
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\d\\d:\\d\\d")).match(text);
    return match.hasMatch() ? match.captured(0) : text;
  }
  // The rows' players and times as "name hh:mm" in list order.
  static QStringList Lines(QTreeWidget* list) {
    QStringList lines;
    for (QTreeWidgetItemIterator it(list); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toInt() >= 0)
        lines << (*it)->text(1) + QLatin1Char(' ') + TimeOfRow((*it)->text(4));
    return lines;
  }
  static QStringList Groups(QTreeWidget* list) {
    QStringList groups;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      groups << list->topLevelItem(i)->text(0);
    return groups;
  }

  QTemporaryDir dir;
  TSettingsFile file;
  TPdfReportRunner runner;
  TScriptedUserInterface ui;
  TScheduleListServices services;
  TMatch* shownInDraw = nullptr;
  TMatch* shown = nullptr;
};

QImage KeepShot(QWidget& widget, const QString& name) {
  widget.show();
  QCoreApplication::processEvents();
  QImage shot = widget.grab().toImage();
  QDir folder(QCoreApplication::applicationDirPath());
  folder.mkpath(QStringLiteral("artifacts"));
  shot.save(folder.filePath(QStringLiteral("artifacts/%1.png").arg(name)));
  return shot;
}
}  // namespace

TEST(ScheduleLists, SixtyMinutesApartIsNoFindingButARestTimeRow) {
  TScheduleListsFixture f;
  f.TwoMatches(60, 0, 0);
  f.file.Settings().SetSettingInteger(setting::checkresttimeday.Text(), f.Day1->ID());
  TfrmScheduleValidation validation(f.T, f.ui, f.services);
  EXPECT_EQ(validation.Validation().Count(vrRestTime), 0) << "below the rest time only";
  EXPECT_TRUE(TScheduleListsFixture::Groups(validation.List()).contains(QStringLiteral("Rest Time")));
  TfrmPlayerRestTime restTime(f.T, f.ui, f.services);
  EXPECT_EQ(restTime.DayChoice()->currentIndex(), 0) << "the day of the settings";
  EXPECT_EQ(TScheduleListsFixture::Lines(restTime.List()),
            (QStringList{QStringLiteral("P A 12:00"), QStringLiteral("P A 13:00")}))
      << "at most the rest time";
  restTime.RestTime()->setValue(55);
  EXPECT_TRUE(TScheduleListsFixture::Lines(restTime.List()).isEmpty());
  restTime.reject();
  EXPECT_EQ(f.file.Settings().GetSettingInteger(setting::checkresttime.Text(), -1), 55) << "kept on close";
}

TEST(ScheduleLists, TheRowsControlOnlyWithOrdersOfPlay) {
  for (const bool oop : {false, true}) {
    TScheduleListsFixture f;
    f.services.UseOrderOfPlay = oop;
    TfrmPlayerRestTime list(f.T, f.ui, f.services);
    list.show();
    EXPECT_EQ(list.Rounds()->isVisible(), oop);
  }
}

TEST(ScheduleLists, ValidationGroupsKeysAndSettings) {
  TScheduleListsFixture f;
  TPlayer* a = f.TwoMatches(30, 0, 0);
  TfrmScheduleValidation validation(f.T, f.ui, f.services);
  EXPECT_EQ(TScheduleListsFixture::Groups(validation.List()),
            (QStringList{QStringLiteral("Late Finish - Early Start"), QStringLiteral("Rest Time"),
                         QStringLiteral("Singles after doubles"), QStringLiteral("Max matches"),
                         QStringLiteral("Max singles"), QStringLiteral("Max matches per event"),
                         QStringLiteral("Playing on multiple locations"), QStringLiteral("Availability")}));
  EXPECT_EQ(validation.Validation().Count(vrRestTime), 2);
  validation.show();
  QTest::keyClick(validation.List(), Qt::Key_Return);
  ASSERT_NE(f.shown, nullptr) << "Enter shows the match";
  EXPECT_TRUE(f.shown->IsPlayerConfirmed(a));
  EXPECT_EQ(validation.result(), QDialog::Accepted);

  // Every rule off: nothing is checked and no group is shown; an unreadable time is not kept.
  TfrmScheduleValidation off(f.T, f.ui, f.services);
  for (QCheckBox* box : off.findChildren<QCheckBox*>())
    box->setChecked(false);
  off.FinishAfter()->setText(QStringLiteral("  :  "));
  off.Pages()->setCurrentIndex(1);
  off.Pages()->setCurrentIndex(0);
  EXPECT_EQ(off.List()->topLevelItemCount(), 0);
  off.reject();
  EXPECT_FALSE(f.file.Settings().GetSettingBool(setting::checkrest.Text(), true));
  EXPECT_NEAR(f.file.Settings().GetSettingFloat(setting::LateAfter.Text(), 0) * 1440, 19 * 60, 0.01);
}

TEST(ScheduleLists, ConflictsAndSinglesAfterDoublesRows) {
  TScheduleListsFixture f;
  TPlayer* a = f.Player("A");
  TPlayer* b = f.Player("B");
  f.Match(f.Singles, {a}, {f.Player("C")}, f.At(1, 12));
  f.Match(f.Singles, {a}, {f.Player("D")}, f.At(1, 12));
  TfrmConflicts conflicts(f.T, f.ui, f.services);
  EXPECT_EQ(conflicts.List()->topLevelItemCount(), 2);
  f.Match(f.Doubles, {a, b}, {f.Player("E"), f.Player("F")}, f.At(2, 10));
  f.Match(f.Singles, {a}, {f.Player("G")}, f.At(2, 15));
  TfrmConflictSingleDouble singles(f.T, f.ui, f.services);
  EXPECT_EQ(singles.List()->topLevelItemCount(), 0) << "nothing before a day is chosen";
  singles.DayChoice()->setCurrentIndex(1);
  EXPECT_EQ(TScheduleListsFixture::Lines(singles.List()),
            (QStringList{QStringLiteral("P A 10:00"), QStringLiteral("P A 15:00")}));
  KeepShot(singles, QStringLiteral("frmconflictsingledouble"));
  singles.List()->setCurrentItem(singles.List()->topLevelItem(1));
  singles.findChild<QAction*>(QStringLiteral("dxBarBtnShowDraw"))->trigger();
  ASSERT_NE(f.shownInDraw, nullptr);
  EXPECT_EQ(f.shownInDraw->PlayTime(), f.At(2, 15));
}

TEST(ScheduleLists, TheConflictsReportAsPdf) {
  TScheduleListsFixture f;
  f.TwoMatches(30, 0, 0);
  TfrmScheduleValidation validation(f.T, f.ui, f.services);
  KeepShot(validation, QStringLiteral("frmschedulevalidation"));
  validation.findChild<QAction*>(QStringLiteral("dxBarBtnPrint"))->trigger();
  ASSERT_EQ(f.runner.Runs.size(), 1u);
  // The PDF writes "fl" as one glyph.
  const QString text = RunTool(QStringLiteral("pdftotext"),
                               {QStringLiteral("-layout"), f.runner.Runs[0].FileName, QStringLiteral("-")})
                           .replace(QChar(0xFB02), QStringLiteral("fl"));
  EXPECT_TRUE(text.contains(QStringLiteral("Conflicts Mon "))) << text.toStdString();
  for (const char* heading : {"Name", "Draw", "Round", "Time", "Comment"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(heading))) << heading;
  EXPECT_GE(text.count(QStringLiteral("PA")), 2) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Rest Time")));
  const QString image = QCoreApplication::applicationDirPath() + QStringLiteral("/artifacts/qrconflicts");
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                       QStringLiteral("-singlefile"), f.runner.Runs[0].FileName, image});
  EXPECT_TRUE(QFile::exists(image + QStringLiteral(".png")));

  // The day lists print only with a day; the rest-time title carries the minutes.
  TfrmPlayerRestTime restTime(f.T, f.ui, f.services);
  restTime.findChild<QAction*>(QStringLiteral("dxBarBtnPrint"))->trigger();
  EXPECT_EQ(f.runner.Runs.size(), 1u);
  restTime.DayChoice()->setCurrentIndex(0);
  restTime.findChild<QAction*>(QStringLiteral("dxBarBtnPrint"))->trigger();
  ASSERT_EQ(f.runner.Runs.size(), 2u);
  const QString restText =
      RunTool(QStringLiteral("pdftotext"), {f.runner.Runs[1].FileName, QStringLiteral("-")});
  EXPECT_TRUE(restText.contains(QStringLiteral("Rest Time Mon"))) << restText.toStdString();
  EXPECT_TRUE(restText.contains(QStringLiteral("(60')")));
}

TEST(ScheduleLists, NextMatchWarnedStoresTheTick) {
  TScheduleCheckFixture f;
  TDraw* draw = f.B.KnockOut(f.Singles, 4);
  for (int32_t line = 1; line <= 4; ++line)
    draw->MatchByPlanning(3000 + line)->Entry()->SetPlayer1(f.Player("L"));
  TMatch* first = draw->MatchByPlanning(2001);
  TMatch* final = draw->MatchByPlanning(1001);
  final->SetPlayTime(f.At(2, 11));
  first->SetWinner(1);
  first->ProcessWinner();
  TfrmNextMatchWarned dialog;
  dialog.SetMatch(first);
  EXPECT_FALSE(dialog.Warned()->isChecked());
  dialog.Warned()->setChecked(true);
  dialog.accept();
  EXPECT_TRUE(final->IsPlayerWarned(final->Player1()));
}
