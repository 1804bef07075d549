#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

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

// One PDF of a publication: a draw (file type 2) or an order of play (4), made in memory.
struct TPublicationPdf {
  QString FileName;
  int32_t FileType = 0;
  QString FileCode;
  QByteArray Bytes;
};
// Sends the PDFs in one "UPLOADTOURNAMENTFILES" request with the tournament's site code; a
// refusal shows the platform's error and gives false.
bool UploadPublicationPdfs(TTournament& tournament, ISyncSettings& settings, IUserInterface& ui,
                           const std::vector<TPublicationPdf>& pdfs, ISyncTransport* transport = nullptr);
// Writes the PDFs into the folder under their file names; false when one could not be written.
bool WritePublicationPdfs(const QString& folder, const std::vector<TPublicationPdf>& pdfs);
