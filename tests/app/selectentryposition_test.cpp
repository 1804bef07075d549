#include "app/dialogs/dialogfactory.h"
#include "app/drawspage/drawtoolcommands.h"
#include "model/events/link.h"
#include "model/kernel/alltournamentkinds.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

namespace {

// The select-entry window answered by the test.
class TChoosingDialogs final : public TAbsentDialogs {
 public:
  std::optional<TSelectEntryResult> Answer;
  std::optional<TSelectEntryResult> ShowSelectEntry(TMatch*, const std::vector<TStageEntry*>&,
                                                    const std::vector<TStageEntry*>&,
                                                    const std::vector<TLink*>*) override {
    return Answer;
  }
};

// "entry name", "link name", "bye" or "-" for what the position holds.
QString Holds(const TMatch* match) {
  if (match->Entry())
    return QStringLiteral("entry ") + match->Entry()->Player1()->LastName;
  if (match->Link())
    return QStringLiteral("link ") + match->Link()->Name;
  return match->ShowBye ? QStringLiteral("bye") : QStringLiteral("-");
}

TEST(SelectEntryForPosition, PutsTheChoiceAskingOnlyWhenItReplacesSomething) {
  enum TBefore { bEmpty, bEntry, bLink, bBye };
  enum TChoice { cEntry, cLink, cBye, cCancel };
  const struct {
    TBefore Before;
    TChoice Choice;
    const char* Question;  // nullptr: none asked
    bool Yes;
    const char* After;
  } cases[] = {
      {bEmpty, cEntry, nullptr, true, "entry New"},
      {bEntry, cEntry, "replace Old by New", true, "entry New"},
      {bEntry, cEntry, "replace Old by New", false, "entry Old"},
      {bLink, cEntry, "replace Q by New", true, "entry New"},
      {bBye, cEntry, "replace Bye by New", true, "entry New"},
      {bEntry, cLink, "replace Old by LL", true, "link LL"},
      {bBye, cLink, nullptr, true, "link LL"},
      {bEntry, cBye, nullptr, true, "bye"},
      {bEntry, cCancel, nullptr, true, "entry Old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(&c - cases));
    TTournament t;
    TTournamentBuilder b(t);
    TEvent* event = b.Event();
    TDraw* draw = b.KnockOut(event, 4);
    TMatch* position = draw->EntryMatchByLineNr(1);
    TEntry* old = position->Entry();
    old->SetPlayer1(b.Person("Old"));
    TEntry* fresh = b.Entry(event);
    fresh->SetPlayer1(b.Person("New"));
    TLink* q = t.Links().Add();
    q->Name = QStringLiteral("Q");
    TLink* ll = t.Links().Add();
    ll->Name = QStringLiteral("LL");
    if (c.Before != bEntry)
      position->SetEntry(nullptr);
    if (c.Before == bLink)
      position->SetLink(q);
    position->ShowBye = c.Before == bBye;
    TChoosingDialogs dialogs;
    if (c.Choice != cCancel)
      dialogs.Answer = TSelectEntryResult{c.Choice == cEntry ? fresh : nullptr, c.Choice == cLink ? ll : nullptr,
                                          c.Choice == cBye, false};
    TScriptedUserInterface ui;
    if (c.Question)
      ui.ExpectYesNo(QString::fromLatin1(c.Question), c.Yes);
    SelectEntryForPosition(dialogs, ui, position, {}, {}, nullptr);
    EXPECT_EQ(Holds(position), c.After);
  }
}

}  // namespace
