#include "storage/informationtables.h"

#include "foundation/programcontext.h"
#include "model/information/tournamentfile.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/messages/mailtemplate.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/tablemapping.h"

#include <QFile>
#include <QFileInfo>

namespace str::storage {
inline constexpr TStringEntry FileNotReadable{0, "The file \"%1\" cannot be read."};
}

namespace {
using K = TFieldKind;

const std::vector<TFieldMap<TTournamentInformation>>& InformationFields() {
  using I = TTournamentInformation;
  static const std::vector<TFieldMap<I>> fields = {
      MemberField("organization", K::Integer, &I::Organization),
      MemberField("informationtype", K::Integer, &I::TournamentInformationType),
      MemberField("tournamentid", K::String, &I::TournamentID),
      MemberField("tournamentname", K::String, &I::TournamentName),
      MemberField("applicationcode", K::String, &I::ApplicationCode),
      MemberField("qorkeytype", K::Integer, &I::QORKeyType),
      MemberField("category", K::Integer, &I::Category),
      MemberField("downloaddate", K::DateTime, &I::DownloadDate),
      MemberField("webcode", K::String, &I::WebCode),
      MemberField("linkcode", K::String, &I::LinkCode),
      MemberField("unicode", K::String, &I::Unicode),
      MemberField("webid", K::String, &I::WebID),
      MemberField("startdate", K::DateTime, &I::StartDate),
      MemberField("enddate", K::DateTime, &I::EndDate),
  };
  return fields;
}

// The date and size are read but never written; the bytes go through their own routines.
const std::vector<TFieldMap<TTournamentFile>>& FileFields() {
  using F = TTournamentFile;
  static const std::vector<TFieldMap<F>> fields = {
      {"filetype", K::Integer, [](const F& f) { return QVariant(f.FileType); },
       [](F& f, const QVariant& v) { f.FileType = v.toInt(); }},
      {"filename", K::String, [](const F& f) { return QVariant(f.FileName); },
       [](F& f, const QVariant& v) { f.FileName = v.toString(); }},
      {"filedata", K::Blob, [](const F& f) { return QVariant(f.Stream); }},
      {"tag", K::Integer, [](const F& f) { return QVariant(f.Tag); },
       [](F& f, const QVariant& v) { f.Tag = v.toInt(); }},
      {"filedate", K::DateTime, [](const F& f) { return QVariant(double(f.FileDate)); },
       [](F& f, const QVariant& v) { f.FileDate = v.toDouble(); }},
      {"filesize", K::Integer, [](const F& f) { return QVariant(f.FileSize); },
       [](F& f, const QVariant& v) { f.FileSize = v.toInt(); }},
  };
  return fields;
}

const std::vector<TFieldMap<TMailTemplate>>& MailTemplateFields() {
  using M = TMailTemplate;
  static const std::vector<TFieldMap<M>> fields = {
      {"name", K::String, [](const M& m) { return QVariant(m.Name); },
       [](M& m, const QVariant& v) { m.Name = v.toString(); }},
      {"template", K::Memo, [](const M& m) { return QVariant(m.Body); },
       [](M& m, const QVariant& v) { m.Body = v.toString(); }},
  };
  return fields;
}

// The federation's key type of the men's record by edition; none: the loaded value stays.
int32_t MensKeyType(int edition) {
  switch (edition) {
    case edRERUD:
      return 1;
    case edDEZURA:
      return 3;
    case edRUREDI:
      return 4;
    case edZIVOVA:
      return 5;
    case edRURODE:
      return 7;
    default:
      return 0;
  }
}
}  // namespace

// ---- single records ----------------------------------------------------------------------------

void SaveTournamentInformation(TDM& dm, TTournamentInformation* information) {
  SaveItem(dm, "tournamentinformation", InformationFields(), information);
}
void DeleteTournamentInformation(TDM& dm, TTournamentInformation* information) {
  DeleteRecord(dm, Table("tournamentinformation"), information->ID());
}

void SaveTournamentFile(TDM& dm, TTournamentFile* file) {
  std::vector<const char*> columns = {"filetype", "filename", "tag"};
  if (!file->Stream.isNull())
    columns.insert(columns.begin() + 2, "filedata");
  file->SetID(SaveFields(dm, Table("files"), FileFields(), columns, *file));
}
void DeleteTournamentFile(TDM& dm, TTournamentFile* file) {
  DeleteRecord(dm, Table("files"), file->ID());
}

void SaveMailTemplate(TDM& dm, TMailTemplate* mailTemplate) {
  SaveItem(dm, "mailtemplate", MailTemplateFields(), mailTemplate);
}
void DeleteMailTemplate(TDM& dm, TMailTemplate* mailTemplate) {
  DeleteRecord(dm, Table("mailtemplate"), mailTemplate->ID());
}

void AttachTournamentFile(TTournamentFile& file, const QString& chosenPath) {
  QFile disk(chosenPath);
  const QFileInfo info(chosenPath);
  if (!info.isFile() || !disk.open(QIODevice::ReadOnly))
    throw EDatabaseError(LoadStr(str::storage::FileNotReadable).arg(info.fileName()));
  QByteArray bytes = disk.readAll();
  if (disk.error() != QFileDevice::NoError)
    throw EDatabaseError(LoadStr(str::storage::FileNotReadable).arg(info.fileName()));
  file.Stream = bytes.isNull() ? QByteArray("", 0) : std::move(bytes);
  file.FileName = info.fileName();
  file.FileSize = static_cast<int32_t>(std::min<qint64>(info.size(), INT32_MAX));
  file.FileDate = FromQDateTime(info.lastModified());
}

void LoadTournamentFileData(TDM& dm, TTournamentFile& file) {
  TSectionRows rows(dm, QStringLiteral("select * from files where id=%1").arg(file.ID()), false);
  if (!rows.Next())
    return;
  const QByteArray bytes = rows.Bytes("filedata");
  // A stream of its own, also for a row without bytes: the record now holds the stored ones.
  file.Stream = bytes.isNull() ? QByteArray("", 0) : bytes;
}

// ---- loading -----------------------------------------------------------------------------------

void LoadTournamentInformations(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from tournamentinformation"), tournament.TournamentInformations(),
           InformationFields());
  tournament.TournamentInformations().Init();
  const int32_t mensKey = MensKeyType(tournament.Context().Edition());
  for (TTournamentInformation* information : tournament.TournamentInformations()) {
    if (information->TournamentInformationType == 2 && mensKey != 0)
      information->QORKeyType = mensKey;
    if (information->TournamentInformationType == 3)
      information->QORKeyType = 2;
  }
}

void LoadTournamentFiles(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select id,filename,filedate,filesize,filetype,tag from files"),
           tournament.TournamentFiles(), FileFields());
}

void LoadMailTemplates(TDM& dm, TTournament& tournament) {
  LoadRows(dm, QStringLiteral("select * from mailtemplate"), tournament.MailTemplates(),
           MailTemplateFields());
}

void ConnectInformationTables(TDM& dm, TTournament& tournament) {
  JX_CONNECT_HOOKS(tournament, dm, TournamentInformation);
  JX_CONNECT_HOOKS(tournament, dm, TournamentFile);
  JX_CONNECT_HOOKS(tournament, dm, MailTemplate);
}
