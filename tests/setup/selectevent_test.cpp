#include "controls/korvellistview.h"
#include "controls/lvsearchedit.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "setup/frmselectevent.h"
#include "setup/selecteventform.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace {

class SelectEventTest : public testing::Test {
 protected:
  TEvent* Event(const char* name, int32_t type, int32_t gender) {
    TEvent* event = FBuild.Event(name);
    event->EventType = type;
    event->Gender = gender;
    return event;
  }
  static QStringList Captions(const TSelectEventForm& form) {
    QStringList captions;
    for (const TSelectEventForm::TRow& row : form.Rows)
      captions << row.Caption;
    return captions;
  }
  TTournament T;
  TTournamentBuilder FBuild{T};
};

TEST_F(SelectEventTest, TheSourceEventOffersItsTypeAndTheGendersThatFit) {
  TEvent* ms = Event("MS", 1, 1);
  TEvent* md = Event("MD", 2, 1);
  TEvent* ws = Event("WS", 1, 2);
  TEvent* bs = Event("BS 14", 1, 4);
  TEvent* gs = Event("GS 14", 1, 5);
  TEvent* xd = Event("XD", 2, 3);
  TEvent* os = Event("Open S", 1, 6);
  TEvent* od = Event("Open D", 2, 6);
  TEvent* qs = Event("Quad S", 1, 7);
  TEvent* ns = Event("No gender S", 1, 0);
  struct TCase {
    const char* Name;
    TEvent* Source;
    QStringList Offered;
  };
  for (const TCase& c : {
           TCase{"men's singles", ms, {"MS", "BS 14", "Open S"}},
           TCase{"boys' singles", bs, {"MS", "BS 14", "Open S"}},
           TCase{"women's singles", ws, {"WS", "GS 14", "Open S"}},
           TCase{"girls' singles", gs, {"WS", "GS 14", "Open S"}},
           TCase{"mixed doubles", xd, {"XD", "Open D"}},
           TCase{"men's doubles", md, {"MD", "Open D"}},
           TCase{"any gender singles", os, {"MS", "WS", "BS 14", "GS 14", "Open S", "Quad S", "No gender S"}},
           TCase{"quad singles", qs, {"MS", "WS", "BS 14", "GS 14", "Open S", "Quad S", "No gender S"}},
           TCase{"no gender", ns, {"MS", "WS", "BS 14", "GS 14", "Open S", "Quad S", "No gender S"}},
           TCase{"any gender doubles", od, {"MD", "XD", "Open D"}},
           TCase{"no source", nullptr, {"MS", "MD", "WS", "BS 14", "GS 14", "XD", "Open S", "Open D", "Quad S",
                                        "No gender S"}},
       }) {
    TSelectEventForm form(T);
    form.SourceEvent = c.Source;
    form.Fill();
    EXPECT_EQ(Captions(form), c.Offered) << c.Name;
  }
}

TEST_F(SelectEventTest, OkWithoutARowStaysOpenAndCancelLeavesNoEvent) {
  Event("MS", 1, 1);
  TEvent* ws = Event("WS", 1, 2);
  TfrmSelectEvent dialog(T);
  dialog.show();
  EXPECT_EQ(dialog.lvEvent->ItemCount(), 2);
  auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
  ok->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Event(), nullptr);
  dialog.lvEvent->SetSelected(1);
  ok->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Event(), ws);

  TfrmSelectEvent cancelled(T);
  cancelled.show();
  cancelled.lvEvent->SetSelected(0);
  cancelled.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
  EXPECT_EQ(cancelled.result(), QDialog::Rejected);
  EXPECT_EQ(cancelled.Event(), nullptr);
}

TEST_F(SelectEventTest, TypingSelectsTheFirstCaptionThatBeginsWithItIgnoringCaseAndAccents) {
  Event("Damen Einzel", 1, 2);
  Event("Élite Dames", 1, 2);
  Event("Elite Heren", 1, 1);
  TfrmSelectEvent dialog(T);
  dialog.show();
  struct TCase {
    const char* Typed;
    int32_t Selected;
  };
  for (const TCase& c : {TCase{"elite", 1}, TCase{"ÉLITE H", 2}, TCase{"dAmEn", 0}, TCase{"x", -1}}) {
    dialog.LVSearchEdit1->setText(QString::fromUtf8(c.Typed));
    EXPECT_EQ(dialog.lvEvent->Selected(), c.Selected) << c.Typed;
  }
  dialog.LVSearchEdit1->setText(QStringLiteral("elite d"));
  dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_EQ(dialog.Event()->Name, QString::fromUtf8("Élite Dames"));
}

}  // namespace
