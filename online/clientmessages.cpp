#include "foundation/exceptions.h"
#include "foundation/fileversion.h"
#include "foundation/stringtable.h"
#include "foundation/utilities.h"
#include "foundation/version.h"
#include "foundation/xmlnode.h"
#include "model/kernel/tournament.h"
#include "online/jxsynctools.h"
#include "online/syncsettings.h"
#include "online/xjxsync.h"

#include <QFile>

namespace str::sync {
inline constexpr TStringEntry UploadFailed{0, "Error %d %s"};
inline constexpr TStringEntry CannotOpenFile{0, "Cannot open file \"%1\": %2"};
}  // namespace str::sync

void BuildNumbersOf(const TVSFixedFileInfo& info, int32_t& hi, int32_t& lo) {
  hi = HiWordOf(info.FileVersionLS);
  lo = LoWordOf(info.FileVersionLS);
}

void ProgramBuildNumbers(int32_t& hi, int32_t& lo) {
  BuildNumbersOf(ProgramFixedFileInfo(), hi, lo);
}

void UploadTournamentFile(TTournament& tournament, ISyncSettings& settings, const QString& localPath,
                          const QString& fileName, const QString& fileCode, ISyncTransport* transport) {
  TXJXSync request(QStringLiteral("UPLOADTOURNAMENTFILES"), transport);
  request.AddActionData(QStringLiteral("Code"), settings.GetSettingString(QStringLiteral("SiteCode"), {}));
  QFile file(localPath);
  if (!file.open(QIODevice::ReadOnly))
    throw Exception(LoadStr(str::sync::CannotOpenFile).arg(localPath, file.errorString()));
  request.AddFile(fileName, 1, fileCode, file);
  file.close();
  if (request.Synchronize() != syncOk)
    tournament.Context().Notifier().ShowError(
        LoadStr(str::sync::UploadFailed)
            .replace(QStringLiteral("%d"), QString::number(request.ResultID))
            .replace(QStringLiteral("%s"), request.ResultMessage));
}

void ShowClientMessages(TTournament& tournament, ISyncTransport* transport) {
  int32_t buildHi = 0, buildLo = 0;
  ProgramBuildNumbers(buildHi, buildLo);
  TXJXSync request(QStringLiteral("GETCLIENTMESSAGES"), transport);
  request.AddActionProductInfo(tournament.Organization(), 1, tournament.Sport(), ProgramVersionMajor,
                               ProgramVersionMinor, buildHi, buildLo, GetLanguageID());
  if (request.Synchronize() != syncOk)
    return;
  TXMLNode* result = request.ResultNode();
  for (int i = 0; result && i < result->Nodes().Count(); ++i)
    tournament.Context().Notifier().ShowMessage(
        request.GetItemAsString(result->Nodes().GetItem(i), QStringLiteral("Message")));
}
