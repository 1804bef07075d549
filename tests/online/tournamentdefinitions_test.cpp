// The federation's tournament definitions: deleting one unlinks its events.
#include "foundation/programcontext.h"
#include "model/events/event.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/kernel/tournament.h"
#include "online/tournamentdefinitionsform.h"
#include "tests/support/fakes.h"
#include "tests/support/scripteduserinterface.h"
#include "tests/support/tournamentbuilder.h"

#include <gtest/gtest.h>

TEST(TournamentDefinitions, DeletingADefinitionKeepsItsEventsWithoutTheirLink) {
  TFakeClock clock{46204.5};
  TScopedProgramContext context;
  context->Clock = &clock;
  TTournament t;
  TTournamentBuilder b(t);
  TTournamentInformation* general = t.TournamentInformations().Add();
  general->TournamentInformationType = 1;
  TTournamentInformation* definition = t.TournamentInformations().Add();
  definition->TournamentInformationType = 5;
  definition->TournamentID = QStringLiteral("T-1");
  TTournamentInformation* empty = t.TournamentInformations().Add();
  empty->TournamentInformationType = 5;
  empty->TournamentID = QStringLiteral("T-2");
  TEvent* linked = b.Event("MS");
  linked->ForeignID = QStringLiteral("F-9");
  linked->SetTournamentInformation(definition);
  TEvent* other = b.Event("WS");
  other->ForeignID = QStringLiteral("F-8");

  TScriptedUserInterface ui;
  TTournamentDefinitionsForm form(t, ui);
  ASSERT_EQ(form.Rows.size(), 2u);
  EXPECT_EQ(form.Rows[0].Events, QStringLiteral("1"));
  EXPECT_EQ(form.Rows[1].Events, QStringLiteral("0"));
  form.Delete(-1);
  EXPECT_EQ(ui.Messages, QStringList{QStringLiteral("Error: Selecteer een toernooi definitie.")});
  ui.ExpectYesNo(QStringLiteral("verwijderen"), false);
  form.Delete(0);
  EXPECT_EQ(form.Rows.size(), 2u);
  ui.ExpectYesNo(QStringLiteral("verwijderen"), true);
  form.Delete(0);
  ASSERT_EQ(form.Rows.size(), 1u);
  EXPECT_EQ(form.Rows[0].Key, QStringLiteral("T-2"));
  EXPECT_EQ(linked->TournamentInformation(), nullptr);
  EXPECT_TRUE(linked->ForeignID.isEmpty());
  EXPECT_EQ(other->ForeignID, QStringLiteral("F-8"));
  EXPECT_EQ(t.Events().Count(), 2);
}

TEST(StartTournament, OkNeedsAChoice) {
  TScriptedUserInterface ui;
  EXPECT_FALSE(TStartTournamentChoice{0}.Accept(ui));
  EXPECT_EQ(ui.Messages, QStringList{QStringLiteral("Error: Please select a tournament type.")});
  EXPECT_TRUE(TStartTournamentChoice{2}.Accept(ui));
}
