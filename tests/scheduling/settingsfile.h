#pragma once

#include "foundation/secretstore.h"
#include "storage/dm.h"
#include "storage/settings.h"

#include <QTemporaryDir>

// A new, empty tournament file whose per-tournament settings a test reads and writes.
struct TSettingsFile {
  TSettingsFile() : DM(&Secrets) {
    const QString file = Dir.filePath(QStringLiteral("settings.jx"));
    TDM::CreateFile(file);
    DM.Open(file);
  }
  TSettings& Settings() { return DM.Settings(); }

  QTemporaryDir Dir;
  TMemorySecretStore Secrets;
  TDM DM;
};
