#include "storage/playertable.h"

#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/rankings/paraclass.h"
#include "model/venue/location.h"
#include "storage/databaseerror.h"
#include "storage/dm.h"
#include "storage/playercolumns.h"
#include "storage/recordwriter.h"
#include "storage/schema.h"
#include "storage/sectionrows.h"
#include "storage/sqlvalues.h"
#include "storage/tablemapping.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace {
template <class... Ts>
struct TOverloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
TOverloaded(Ts...) -> TOverloaded<Ts...>;

void WriteColumn(TRecordWriter& writer, const TPlayerTableColumn& column, const TPlayer& player) {
  const char* name = column.Name;
  std::visit(TOverloaded{
                 [](TNoField) {},
                 [&](QString TPlayer::*field) {
                   if (column.Type == TColumnType::Memo)
                     writer.SetFieldText(name, player.*field);
                   else
                     writer.SetFieldString(name, player.*field);
                 },
                 [&](int32_t TPlayer::*field) { writer.SetFieldInteger(name, player.*field); },
                 [&](bool TPlayer::*field) { writer.SetFieldBoolean(name, player.*field); },
                 [&](double TPlayer::*field) {
                   if (column.Type == TColumnType::DateTime && std::strcmp(name, "lasttimeoncourt") != 0)
                     writer.SetFieldDateTime(name, player.*field);
                   else
                     writer.SetFieldFloat(name, player.*field);
                 },
                 // Money through the float writer, in amount units; the column keeps it exact.
                 [&](Currency TPlayer::*field) { writer.SetFieldFloat(name, (player.*field).ToDouble()); },
                 [&](TCountry* TPlayer::*field) { writer.SetFieldReference(name, IdOf(player.*field)); },
                 [&](TPlayerClubField) { writer.SetFieldReference(name, IdOf(player.Club())); },
                 [&](TParaClass* TPlayer::*field) { writer.SetFieldReference(name, IdOf(player.*field)); },
                 [&](uint16_t TPlayer::*field) { writer.SetFieldInteger(name, player.*field); },
                 [&](TLocation* TPlayer::*field) { writer.SetFieldReference(name, IdOf(player.*field)); },
             },
             column.Field);
}

int32_t AsInt(const QVariant& value) {
  return value.isNull() ? 0 : static_cast<int32_t>(value.toLongLong());
}

// One stored value, read straight for the storage classes the columns hold and through its
// QVariant for any other, whose conversion rules stay those of the variant.
class TCell {
 public:
  TCell(SQLite::Statement& query, int index)
      : FQuery(query), FIndex(index), FColumn(query.getColumn(index)), FType(FColumn.getType()) {}

  QString Text() const {
    if (FType == SQLITE_TEXT)
      return QString::fromUtf8(FColumn.getText(), FColumn.getBytes());
    return FType == SQLITE_NULL ? QString() : Variant().toString();
  }
  int32_t Int() const {
    if (FType == SQLITE_INTEGER)
      return static_cast<int32_t>(FColumn.getInt64());
    return FType == SQLITE_NULL ? 0 : AsInt(Variant());
  }
  double Float() const {
    if (FType == SQLITE_FLOAT)
      return FColumn.getDouble();
    if (FType == SQLITE_INTEGER)
      return double(FColumn.getInt64());
    return FType == SQLITE_NULL ? 0.0 : Variant().toDouble();
  }
  int64_t Raw() const {
    if (FType == SQLITE_INTEGER)
      return FColumn.getInt64();
    return FType == SQLITE_NULL ? 0 : Variant().toLongLong();
  }

 private:
  QVariant Variant() const { return ColumnValue(FQuery, FIndex); }

  SQLite::Statement& FQuery;
  int FIndex;
  SQLite::Column FColumn;
  int FType;
};

void ReadColumn(const TPlayerTableColumn& column, const TCell& cell, TPlayer& player, TTournament& tournament) {
  std::visit(TOverloaded{
                 [](TNoField) {},
                 [&](QString TPlayer::*field) { player.*field = cell.Text(); },
                 [&](int32_t TPlayer::*field) { player.*field = cell.Int(); },
                 [&](bool TPlayer::*field) { player.*field = cell.Int() != 0; },
                 [&](double TPlayer::*field) { player.*field = cell.Float(); },
                 [&](Currency TPlayer::*field) { player.*field = Currency::FromRaw(cell.Raw()); },
                 [&](TCountry* TPlayer::*field) {
                   TCountries& list =
                       qstrcmp(column.Name, "county") == 0 ? tournament.Counties() : tournament.Countries();
                   const int32_t id = cell.Int();
                   player.*field = id ? list.ItemByID(id) : nullptr;
                 },
                 [&](TPlayerClubField) {
                   const int32_t id = cell.Int();
                   player.SetClub(id ? tournament.Clubs().ItemByID(id) : nullptr);
                 },
                 [&](TParaClass* TPlayer::*field) {
                   const int32_t id = cell.Int();
                   player.*field = id ? tournament.ParaClasses().ItemByID(id) : nullptr;
                 },
                 [&](uint16_t TPlayer::*field) { player.*field = static_cast<uint16_t>(cell.Int()); },
                 [&](TLocation* TPlayer::*field) {
                   const int32_t id = cell.Int();
                   player.*field = id ? tournament.Locations().ItemByID(id) : nullptr;
                 },
             },
             column.Field);
}
}  // namespace

std::vector<const char*> PlayerSaveColumns(bool federationEdition) {
  const TPlayerGroup own = federationEdition ? TPlayerGroup::Federation : TPlayerGroup::General;
  std::vector<const char*> names;
  for (const TPlayerTableColumn& column : PlayerColumns())
    if (column.Group == TPlayerGroup::Every || column.Group == own)
      names.push_back(column.Name);
  return names;
}

std::vector<const char*> TeamSaveColumns(bool federationEdition) {
  std::vector<const char*> names = PlayerSaveColumns(federationEdition);
  for (const TPlayerTableColumn& column : PlayerColumns())
    if (column.Group == TPlayerGroup::Team)
      names.push_back(column.Name);
  return names;
}

namespace {
void WriteRecord(TDM& dm, TPlayer* player, const std::vector<const char*>& names) {
  TRecordWriter writer(dm, SchemaTable(QStringLiteral("player")), player->ID(), names);
  for (const char* name : names)
    WriteColumn(writer, *FindPlayerColumn(QLatin1String(name)), *player);
  player->SetID(writer.Post());
}
}  // namespace

void SavePlayerRecord(TDM& dm, TPlayer* player) {
  WriteRecord(dm, player, PlayerSaveColumns(IsFederationEdition()));
}

void SaveTeamRecord(TDM& dm, TPlayer* team) {
  WriteRecord(dm, team, TeamSaveColumns(IsFederationEdition()));
}

void DeletePlayerRecord(TDM& dm, TPlayer* player) {
  if (player->ID() != 0)
    DeleteRecord(dm, SchemaTable(QStringLiteral("player")), player->ID());
}

void LoadPlayerPicture(TPlayer* player, const QString& pictureDir) {
  // The member id comes from outside: it names a file only as a plain file-name component
  // that stays inside the picture folder, links included.
  const QString path = TPlayer::PictureFileName(pictureDir, player->MemberID);
  if (path.isEmpty())
    return;
  const QFileInfo info(path);
  if (!info.isFile() || info.size() >= MaxPlayerPictureSize)
    return;
  const QString folder = QFileInfo(pictureDir).canonicalFilePath();
  if (folder.isEmpty() || !info.canonicalFilePath().startsWith(folder + QLatin1Char('/')))
    return;
  QFile file(info.filePath());
  if (!file.open(QIODevice::ReadOnly))
    return;
  const QByteArray bytes = file.readAll();
  if (bytes.size() == info.size())
    player->Picture = bytes;
}

void LoadPlayers(TDM& dm, TTournament& tournament) {
  static const char* const sql = "SELECT * FROM [player] ORDER BY [id]";
  try {
    // Counted on the table: counting the ordered select would read every row twice.
    TSectionProgress progress(dm, dm.Connection().execAndGet("SELECT count(*) FROM [player]").getInt());
    SQLite::Statement query(dm.Connection(), sql);
    std::vector<std::pair<const TPlayerTableColumn*, int>> columns;
    int idIndex = -1;
    int typeIndex = -1;
    for (int i = 0; i < query.getColumnCount(); ++i) {
      const QString name = QString::fromUtf8(query.getColumnName(i));
      if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
        idIndex = i;
      else if (name.compare(QLatin1String("playertype"), Qt::CaseInsensitive) == 0)
        typeIndex = i;
      else if (const TPlayerTableColumn* column = FindPlayerColumn(name))
        columns.emplace_back(column, i);
    }
    for (int32_t row = 1; query.executeStep(); ++row) {
      progress.Reached(row);
      // The kind first: the club setter files a record among the club's players or teams by it.
      const bool team = typeIndex >= 0 && TCell(query, typeIndex).Int() == ptTeam;
      TPlayer* player = team ? tournament.Teams().Add() : tournament.Players().Add();
      player->PlayerType = team ? ptTeam : ptPerson;
      player->SetID(TCell(query, idIndex).Int());
      for (const auto& [column, index] : columns)
        ReadColumn(*column, TCell(query, index), *player, tournament);
      if (team) {
        // A team's name is its own: trimmed, never formatted as a person's.
        player->LastName = player->LastName.trimmed();
        player->FirstName = player->FirstName.trimmed();
        player->MiddleName = player->MiddleName.trimmed();
        player->MemberID = player->MemberID.trimmed();
        player->CopyToTeamsList();
        continue;
      }
      // A person's names pass through the tournament's current name formats, and a date of
      // birth in a later year than this one moves back a century, as when they are typed.
      player->SetName(player->LastName);
      player->SetFirstName(player->FirstName);
      player->SetMiddleName(player->MiddleName);
      player->SetMemberID(player->MemberID);
      player->SetDateOfBirth(player->DateOfBirth);
      LoadPlayerPicture(player, tournament.PictureDir);
      player->CopyToPlayersList();
    }
  } catch (const SQLite::Exception& e) {
    throw EDatabaseError(QString::fromUtf8(e.what()));
  }
}
