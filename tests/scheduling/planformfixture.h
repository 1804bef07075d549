#pragma once

#include "foundation/configuration.h"
#include "foundation/secretstore.h"
#include "scheduling/gui/planform.h"
#include "tests/scheduling/planenginefixture.h"
#include "tests/scheduling/settingsfile.h"
#include "tests/support/scripteduserinterface.h"

#include <memory>

// The planning engine's tournament with a tournament file for the settings, the program's
// options and a scripted desk: what the planning dialog's form is made with.
struct TPlanFormFixture : TPlanEngineFixture {
  TPlanFormFixture() : configuration(secrets) {}

  std::unique_ptr<TPlanForm> Form(TMatch* match) {
    auto form = std::make_unique<TPlanForm>(t, file.Settings(), configuration, ui, clock);
    form->SetMatch(match);
    return form;
  }
  // Selects the grid cell of (slot, day); slot -1 is the day column.
  static void Select(TPlanForm& form, int32_t slot, int32_t day) {
    form.Grid.BeginUpdate();
    form.Grid.SetRow(day + 1);
    form.Grid.SetCol(slot + 1);
    form.Grid.EndUpdate();
  }

  TSettingsFile file;
  TMemorySecretStore secrets;
  TConfiguration configuration;
  TScriptedUserInterface ui;
};
