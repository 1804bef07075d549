#include "drawmakerfixture.h"
#include "draws/gui/drawcleardialog.h"
#include "draws/gui/entryexcludedialog.h"
#include "draws/gui/linksdialog.h"
#include "tests/support/recordingsink.h"
#include "tests/support/scripteduserinterface.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// One offscreen run per dialog: the widgets show the form's rows and hand the user's choices
// back to it. JX_GRAB_DIR=<folder> saves a picture of each for review.
struct DrawDialogs : TDrawMakerFixture {
  TRecordingSink Sink{T};
  TScriptedUserInterface UI;
  void Grab(QWidget& widget, const char* name) {
    const QString folder = qEnvironmentVariable("JX_GRAB_DIR");
    widget.show();
    if (!folder.isEmpty())
      widget.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
  }
  QPushButton* Button(QWidget& dialog, const QString& text) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (button->text().remove(u'&') == text)
        return button;
    return nullptr;
  }
};

TEST_F(DrawDialogs, ClearDrawsBindsRowsAndOptions) {
  TDraw* draw = B.KnockOut(Event, 4);
  B.KnockOut(B.Event("WS"), 8, true);
  TfrmDrawClear dialog(T, UI);
  Grab(dialog, "drawclear");
  ASSERT_EQ(dialog.DrawList()->topLevelItemCount(), 2);
  EXPECT_EQ(dialog.DrawList()->topLevelItem(1)->text(3), QStringLiteral("Yes"));
  Button(dialog, QStringLiteral("All"))->click();
  EXPECT_EQ(dialog.DrawList()->topLevelItem(1)->checkState(0), Qt::Checked);
  Button(dialog, QStringLiteral("None"))->click();
  dialog.DrawList()->topLevelItem(0)->setCheckState(0, Qt::Checked);
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
    box->setChecked(box->text() == QStringLiteral("Entries"));
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(dialog.Form().ClearEntries);
  EXPECT_FALSE(dialog.Form().ClearTimes);
  EXPECT_EQ(draw->EntryMatchByLineNr(1)->Entry(), nullptr);
  EXPECT_NE(T.Draws()[1]->EntryMatchByLineNr(1)->Entry(), nullptr);
}

TEST_F(DrawDialogs, LinksListsDrawsAndTheirLinks) {
  TDraw* main = Draw(1, 8, 0, "Main");
  TStage* qualifying = B.Stage(Event, 2);
  TDraw* source = B.Generated(Event, 1, 4, qualifying);
  source->Name = QStringLiteral("Q");
  TLink* link = T.Links().Add();
  link->SetSourceDraw(source);
  link->SourceRanking = 1;
  link->Name = QStringLiteral("Q #1");
  main->EntryMatchByLineNr(1)->SetLink(link);
  // The qualifier is known, but another entry holds the position: a red row.
  source->MatchByPlanning(1001)->SetEntry(Entry(QStringLiteral("Winner")));
  main->EntryMatchByLineNr(1)->SetEntry(Entry(QStringLiteral("Other")));

  TfrmLinks dialog(T, UI);
  dialog.ShowDraw(source);
  Grab(dialog, "links");
  EXPECT_EQ(dialog.DrawList()->topLevelItemCount(), 2);
  EXPECT_EQ(dialog.DrawList()->currentItem()->text(0), QStringLiteral("MS - Q"));
  ASSERT_EQ(dialog.LinkList()->topLevelItemCount(), 1);
  const QTreeWidgetItem* row = dialog.LinkList()->topLevelItem(0);
  EXPECT_EQ(row->text(1), QStringLiteral("Occupied: Other"));
  EXPECT_EQ(row->text(2), QStringLiteral("Winner"));
  EXPECT_EQ(row->text(3), QStringLiteral("Main Line 1"));
  EXPECT_EQ(row->foreground(0).color(), QColor(Qt::red));
  dialog.DrawList()->setCurrentItem(dialog.DrawList()->topLevelItem(0));
  EXPECT_EQ(dialog.LinkList()->topLevelItemCount(), 0);

  TfrmLinkProperties properties(link, UI);
  Grab(properties, "linkproperties");
  EXPECT_EQ(properties.NameEdit()->text(), QStringLiteral("Q #1"));
  properties.NameEdit()->setText(QStringLiteral("Qualifier 1"));
  EXPECT_TRUE(properties.ApplyName());
  EXPECT_EQ(link->Name, QStringLiteral("Qualifier 1"));
}

TEST_F(DrawDialogs, ExcludeEntriesShowsTotalsAndToggles) {
  B.Stage(Event, 9999);
  Entry(QStringLiteral("Anna"), QStringLiteral("Oak"));
  Entry(QStringLiteral("Bert"), QStringLiteral("Elm"));
  TfrmEntryExclude dialog(T);
  Grab(dialog, "entryexclude");
  EXPECT_EQ(dialog.TotalsLabel()->text(), QStringLiteral("Entries: 2, Excluded : 0"));
  ASSERT_EQ(dialog.EntryTable()->rowCount(), 2);
  EXPECT_EQ(dialog.EventList()->topLevelItemCount(), 1);
  dialog.EntryTable()->selectRow(0);
  dialog.ExcludeSelected();
  EXPECT_EQ(dialog.TotalsLabel()->text(), QStringLiteral("Entries: 1, Excluded : 1"));
  EXPECT_EQ(dialog.EventList()->topLevelItem(0)->text(2), QStringLiteral("1"));
}

}  // namespace
