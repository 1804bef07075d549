#pragma once

#include <QString>

class ISyncSettings;
class ISyncTransport;
class IUserInterface;
class TDM;
class TTournament;

// Packs the open tournament file into a private temporary folder (the file stays open) and
// uploads the archive as the tournament's backup (file type 1) under the tournament's name.
// A failure is shown as information and gives false; an archive that could not be written
// uploads nothing.
bool UploadTournamentBackup(TDM& dm, TTournament& tournament, ISyncSettings& settings, IUserInterface& ui,
                            ISyncTransport* transport = nullptr);
