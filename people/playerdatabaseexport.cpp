#include "people/playerdatabaseexport.h"

#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "foundation/workbookwriter.h"
#include "model/kernel/tournament.h"
#include "model/people/player.h"
#include "model/vocabulary/organization.h"
#include "storage/playerdatabase.h"

#include <QLocale>
#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>
#include <vector>

namespace {
enum class TDbCell { Text, Gender, Date, Number, Entered };

struct TDbColumn {
  const char* Header;
  const char* Field;  // the column of `players`
  TDbCell Kind = TDbCell::Text;
};

// The workbook's columns in order, those of the tournament's switches only.
std::vector<TDbColumn> ExportColumns(const TTournament& tournament) {
  std::vector<TDbColumn> columns{
      {"Member ID", "memberid"},   {"Name", "name"},
      {"Firstname", "firstname"},  {"Middlename", "middlename"},
      {"Address", "address"},      {"Address2", "address2"},
      {"Address3", "address3"},    {"Postalcode", "postalcode"},
      {"City", "city"},            {"State", "state"},
      {"Country", "country"},      {"Phone Home", "phonehome"},
      {"Phone Work", "phonework"}, {"Mobile", "mobile"},
      {"Email", "email"},          {"Gender", "gender", TDbCell::Gender},
      {"DOB", "dob", TDbCell::Date}, {"Level1", "level1"},
  };
  if (tournament.UseDoublesLevel)
    columns.push_back({"Level2", "level2"});
  if (tournament.UseMixedLevel)
    columns.push_back({"Level3", "level3"});
  columns.push_back({"Club", "club"});
  if (tournament.Organization() == 17)
    columns.push_back({"County", "county"});
  columns.push_back({"Rating1", "rating1", TDbCell::Number});
  columns.push_back({"Rating2", "rating2", TDbCell::Number});
  if (tournament.UseMixedRating)
    columns.push_back({"Rating3", "rating3", TDbCell::Number});
  if (OrganizationProfile().UseParaClasses) {
    columns.push_back({"Para Class", "paraclass"});
    columns.push_back({"Para Status", "paraclassstatus"});
  }
  columns.push_back({"Entered", "memberid", TDbCell::Entered});
  return columns;
}

void WriteDbCell(TWorkbookSheet& sheet, int32_t row, int32_t column, const TDbColumn& what, const TPlayerDBRow& data,
                 const TTournament& tournament) {
  using namespace str::playerdbexport;
  switch (what.Kind) {
    case TDbCell::Text:
      sheet.WriteText(row, column, data.Text(what.Field));
      break;
    case TDbCell::Gender: {
      const int32_t gender = data.Integer(what.Field);
      if (gender == 1 || gender == 2)
        sheet.WriteText(row, column, LoadStr(gender == 1 ? Male : Female));
      break;
    }
    case TDbCell::Date:
      // A birth date never given stays empty rather than the calendar's day 0.
      if (const double day = data.Float(what.Field); day != 0)
        sheet.WriteDateTime(row, column, day, csDate);
      break;
    case TDbCell::Number:
      sheet.WriteNumber(row, column, data.Float(what.Field));
      break;
    case TDbCell::Entered:
      sheet.WriteText(row, column,
                      LoadStr(tournament.Players().ItemByMemberID(data.Text(what.Field).trimmed()) ? Yes : No));
      break;
  }
}
}  // namespace

QString PlayerDatabaseExportFileName(const QDate& today) {
  return RemoveInvalidFileNameChars(LoadStr(str::playerdbexport::FileName) +
                                    QLocale().toString(today, QLocale::ShortFormat));
}

QStringList PlayerDatabaseExportHeader(const TTournament& tournament) {
  QStringList header;
  for (const TDbColumn& column : ExportColumns(tournament))
    header << QString::fromLatin1(column.Header);
  return header;
}

void ExportPlayerDatabaseToExcel(const QString& fileName, TPlayerDatabase& database, const TTournament& tournament,
                                 IUserInterface& ui) {
  const std::vector<TDbColumn> columns = ExportColumns(tournament);
  TWorkbookWriter workbook(fileName);
  TWorkbookSheet& sheet = workbook.AddSheet(QStringLiteral("Sheet1"));
  for (size_t c = 0; c < columns.size(); ++c)
    sheet.WriteText(0, int32_t(c), QString::fromLatin1(columns[c].Header), csBold | csBottomBorder);

  const int64_t count = database.Count();
  if (count == 0)
    ui.ShowMessage(TMessageKind::Information, LoadStr(str::playerdbexport::Empty));
  {
    TBusyCursor busy(ui);
    ui.ShowProgressForm(LoadStr(str::playerdbexport::Caption));
    // The progress window closes however the rows end.
    struct TCloseProgress {
      IUserInterface& UI;
      ~TCloseProgress() { UI.CloseProgressForm(); }
    } close{ui};
    SQLite::Statement query(database.Connection(), "SELECT * FROM players ORDER BY rowid");
    const auto names = PlayerDBColumns(query);
    int32_t row = 0;
    while (query.executeStep()) {
      const TPlayerDBRow data = ReadPlayerDBRow(query, names);
      ++row;
      for (size_t c = 0; c < columns.size(); ++c)
        WriteDbCell(sheet, row, int32_t(c), columns[c], data, tournament);
      if (count > 0)
        ui.SetProgressFormPosition(int32_t(row * 100 / count));
    }
  }
  sheet.FitColumns(0, int32_t(columns.size()) - 1);
  workbook.Save();
}
