#pragma once

#include "foundation/secretstore.h"
#include "model/kernel/alltournamentkinds.h"
#include "storage/dm.h"

#include <gtest/gtest.h>

#include <QString>

// A generated tournament file opened as the program opens it.
struct TOpenedFile {
  explicit TOpenedFile(const QString& fileName) : DM(&Secrets) {
    DM.Open(fileName);
    DM.ConnectDB(Tournament);
    EXPECT_EQ(DM.LoadTournament(Tournament), 0);
  }
  TMemorySecretStore Secrets;
  TDM DM;
  TTournament Tournament;
};
