#include "exchange/importtournamentform.h"

#include "exchange/jbnsource.h"
#include "foundation/currency.h"
#include "foundation/exceptions.h"
#include "foundation/userinterface.h"
#include "model/events/event.h"
#include "model/formats/league.h"
#include "model/formats/scoringformat.h"
#include "model/information/entryformitem.h"
#include "model/kernel/bulkchange.h"
#include "model/kernel/korveltransaction.h"
#include "model/kernel/tournament.h"
#include "model/matches/official.h"
#include "model/people/club.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/rankings/paraclass.h"
#include "model/rankings/playerlevel.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "people/importwizard.h"
#include "storage/dm.h"
#include "storage/othertournamentfile.h"
#include "storage/savepoint.h"
#include "storage/settings.h"
#include "storage/sqlvalues.h"
#include "storage/tournamentdaytables.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <set>

namespace str::importtournament {
inline constexpr TStringEntry PageFile{0, "File"};
inline constexpr TStringEntry PageFileSub{0, "Select the file to import from"};
inline constexpr TStringEntry PageEvents{0, "Events"};
inline constexpr TStringEntry PageEventsSub{0, "Please tick the events you wish to import"};
inline constexpr TStringEntry PageLocations{0, "Locations"};
inline constexpr TStringEntry PageLocationsSub{0, "Please tick the locations you wish to import"};
inline constexpr TStringEntry PageExtraItems{0, "Extra Items"};
inline constexpr TStringEntry PageExtraItemsSub{0, "Please tick the extra items you wish to import"};
inline constexpr TStringEntry PageScoring{0, "Scoringformats"};
inline constexpr TStringEntry PageScoringSub{0, "Please tick the scoringformats you wish to import"};
inline constexpr TStringEntry PageOfficials{0, "Officials"};
inline constexpr TStringEntry PageOfficialsSub{0, "Please tick the officials you wish to import"};
inline constexpr TStringEntry PageImport{0, "Import"};
inline constexpr TStringEntry PageImportSub{0, "Please wait while the data is imported"};
inline constexpr TStringEntry Next{0, "Next"};
inline constexpr TStringEntry OrganizerImported{0, "Organizer imported."};
inline constexpr TStringEntry AddressImported{0, "Address imported."};
inline constexpr TStringEntry EventExists{0, "Event %s already exists."};
inline constexpr TStringEntry EventImported{0, "Event [%s] imported."};
inline constexpr TStringEntry TimesImported{0, "Times imported."};
inline constexpr TStringEntry LocationExists{0, "Location %s already exists."};
inline constexpr TStringEntry LocationImported{0, "Location [%s] imported."};
inline constexpr TStringEntry EntryFeeImported{0, "Entry fee imported."};
inline constexpr TStringEntry ExtraItemExists{0, "Extra item %s already exists."};
inline constexpr TStringEntry ExtraItemsImported{0, "Extra items imported."};
inline constexpr TStringEntry ScoringExists{0, "Scoringformat %s already exists."};
inline constexpr TStringEntry ScoringImported{0, "Scoring format [%s] imported."};
inline constexpr TStringEntry OfficialExists{0, "Official %s already exists."};
inline constexpr TStringEntry OfficialImported{0, "Official [%s] imported."};
inline constexpr TStringEntry JBNCategories{0, "%d categorieen"};
inline constexpr TStringEntry JBNEvents{0, "%d onderdelen"};
inline constexpr TStringEntry JBNClubs{0, "%d clubs"};
inline constexpr TStringEntry JBNJudokas{0, "%d judokas"};
inline constexpr TStringEntry JBNEntries{0, "%d inschrijvingen"};
inline constexpr TStringEntry JBNDone{0, "Import klaar"};
}  // namespace str::importtournament

namespace {

QString WithName(const TStringEntry& entry, const QString& name) {
  return LoadStr(entry).replace(QLatin1String("%s"), name);
}

TSourceTable ReadSourceTable(SQLite::Database& db, const char* query) {
  TSourceTable table;
  SQLite::Statement statement(db, query);
  while (statement.executeStep()) {
    TSourceRow row;
    for (int c = 0; c < statement.getColumnCount(); ++c)
      row.Values.insert(QString::fromUtf8(statement.getColumnName(c)).toLower(), ColumnValue(statement, c));
    table.push_back(std::move(row));
  }
  return table;
}

double TimeOfDay(double value) {
  return value - std::floor(value);
}

}  // namespace

QString TSourceRow::Text(const char* column) const {
  return Values.value(QLatin1String(column)).toString();
}
int32_t TSourceRow::Integer(const char* column) const {
  return Values.value(QLatin1String(column)).toInt();
}
double TSourceRow::Float(const char* column) const {
  return Values.value(QLatin1String(column)).toDouble();
}
bool TSourceRow::Has(const char* column) const {
  return Values.contains(QLatin1String(column));
}

TTournamentSource ReadTournamentSource(const TOtherTournamentFile& file) {
  TTournamentSource source;
  SQLite::Database& db = file.Connection();
  for (const TSourceRow& row : ReadSourceTable(db, "SELECT name, Value FROM Settings"))
    source.Settings.insert(row.Text("name").toLower(), row.Text("value"));
  for (const TSourceRow& row : ReadSourceTable(db, "SELECT name, Value FROM SettingsFloat"))
    source.FloatSettings.insert(row.Text("name").toLower(), row.Float("value"));
  source.Events = ReadSourceTable(db, "SELECT * FROM event ORDER BY id");
  source.Locations = ReadSourceTable(db, "SELECT * FROM location ORDER BY id");
  source.Courts = ReadSourceTable(db, "SELECT location, name, sortorder FROM court ORDER BY id");
  source.Days = ReadSourceTable(db, "SELECT tournamentday FROM tournamentday ORDER BY tournamentday");
  source.Times =
      ReadSourceTable(db,
                      "SELECT tournamentday, tournamenttime, indexnr, location, courts FROM tournamenttime "
                      "ORDER BY tournamentday, indexnr, id");
  source.EntryFormItems = ReadSourceTable(db, "SELECT * FROM entryformitem ORDER BY id");
  source.ScoringFormats = ReadSourceTable(db, "SELECT * FROM scoringformat ORDER BY id");
  source.Officials = ReadSourceTable(db, "SELECT * FROM official ORDER BY id");
  return source;
}

TImportTournamentForm::TImportTournamentForm(TTournament& tournament, TDM& dm, IUserInterface& ui)
    : JBNSource([](const QString& fileName) { return std::make_unique<TMdbExportSource>(fileName); }),
      FTournament(tournament),
      FDM(dm),
      FUI(ui) {
  ShowPage(pgFile);
}

TImportTournamentForm::~TImportTournamentForm() = default;

bool TImportTournamentForm::TimesEnabled() const {
  return !FTournament.TournamentDays().IsEmpty();
}

void TImportTournamentForm::All() {
  for (int32_t box = 0; box < bxCount; ++box)
    Boxes[size_t(box)] = box != bxTimes || TimesEnabled();
  ShowPage(FPage);
}

void TImportTournamentForm::None() {
  Boxes.fill(false);
  ShowPage(FPage);
}

void TImportTournamentForm::Browse() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::importtournament::Filter) + QStringLiteral("|JBN (*.mdb)|*.mdb");
  const QString fileName = FUI.ChooseOpenFile(choice);
  if (!fileName.isEmpty())
    ChooseFile(fileName);
}

bool TImportTournamentForm::ChooseFile(const QString& fileName) {
  ValidFile = false;
  ImportType = itNone;
  FFile.reset();
  const QString extension = QFileInfo(fileName).suffix().toLower();
  if (extension == u"mdb")
    return ChooseJBNFile(fileName);
  if (extension != u"jx") {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::importwizard::UnknownExtension));
    ShowPage(FPage);
    return false;
  }
  // Storage's messages say why a file cannot be read; all of it is read before anything else.
  try {
    FFile = std::make_unique<TOtherTournamentFile>(fileName, OpenFileName);
    FSource = ReadTournamentSource(*FFile);
  } catch (const Exception& e) {
    FFile.reset();
    FUI.ShowMessage(TMessageKind::Error, e.Message());
    ShowPage(FPage);
    return false;
  } catch (const std::exception& e) {
    FFile.reset();
    FUI.ShowMessage(TMessageKind::Error, fileName + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    ShowPage(FPage);
    return false;
  }
  FileBox = fileName;
  ImportType = itJX;
  NrOfDays = int32_t(FSource.Days.size());
  TimesPerDay = FSource.Settings.value(QStringLiteral("nrtimes")).trimmed().toInt();
  ValidFile = true;
  ShowPage(FPage);
  return true;
}

bool TImportTournamentForm::ChooseJBNFile(const QString& fileName) {
  // Every table is read before anything else; "Judokas" must be there.
  try {
    std::unique_ptr<IJBNRowSource> source = JBNSource(fileName);
    FJBN.Judokas = source->Table(QStringLiteral("Judokas"));
    FJBN.TournamentData = source->Table(QStringLiteral("tournament data"));
    FJBN.WeightCategories = source->Table(QStringLiteral("weight categories"));
    FJBN.SelectedJudokas = source->Table(QStringLiteral("selected judokas"));
    FJBN.Clubs = source->Table(QStringLiteral("clubs"));
  } catch (const Exception& e) {
    FUI.ShowMessage(TMessageKind::Error, e.Message());
    ShowPage(FPage);
    return false;
  }
  FileBox = fileName;
  ImportType = itJBN;
  ValidFile = true;
  ShowPage(FPage);
  return true;
}

void TImportTournamentForm::ShowPage(TPage page) {
  using namespace str::importtournament;
  static constexpr const TStringEntry* titles[][2] = {
      {&PageFile, &PageFileSub},           {&PageEvents, &PageEventsSub},
      {&PageLocations, &PageLocationsSub}, {&PageExtraItems, &PageExtraItemsSub},
      {&PageScoring, &PageScoringSub},     {&PageOfficials, &PageOfficialsSub},
      {&PageImport, &PageImportSub}};
  FPage = page;
  FShown = TWizardPage{};
  FShown.Title = LoadStr(*titles[page][0]);
  FShown.Subtitle = LoadStr(*titles[page][1]);
  FShown.NextCaption = LoadStr(str::importtournament::Next);
  if (page == pgFile) {
    FShown.BackEnabled = false;
    FShown.NextEnabled = ValidFile && std::find(Boxes.begin(), Boxes.end(), true) != Boxes.end();
  } else if (page == pgImport) {
    FShown.BackEnabled = false;
    FShown.CancelVisible = false;
    FShown.NextCaption = LoadStr(str::importwizard::Close);
    FShown.NextEnabled = FDone;
  }
  if (OnPageShown)
    OnPageShown();
}

bool TImportTournamentForm::PageTicked(int32_t page) const {
  switch (page) {
    case pgEvents:
      return Boxes[bxEvents];
    case pgLocations:
      return Boxes[bxLocations];
    case pgExtraItems:
      return Boxes[bxExtraItems];
    case pgScoringFormats:
      return Boxes[bxScoringFormats];
    case pgOfficials:
      return Boxes[bxOfficials];
    default:
      return false;
  }
}

void TImportTournamentForm::FillLists() {
  for (auto& list : Lists)
    list.clear();
  const auto rows = [](const TSourceTable& table, auto caption, auto second, auto skip) {
    std::vector<TSourceChoice> list;
    for (const TSourceRow& row : table)
      if (!skip(row))
        list.push_back({row.Integer("id"), caption(row), second(row), false});
    return list;
  };
  const auto none = [](const TSourceRow&) { return QString(); };
  const auto keep = [](const TSourceRow&) { return false; };
  const auto name = [](const TSourceRow& row) { return row.Text("name"); };
  if (Boxes[bxEvents])
    Lists[0] = rows(FSource.Events, name, none, [](const TSourceRow& row) {
      return row.Has("parentevent") && row.Integer("parentevent") != 0;
    });
  if (Boxes[bxLocations])
    Lists[1] = rows(
        FSource.Locations, name, [](const TSourceRow& row) { return row.Text("city"); }, keep);
  if (Boxes[bxExtraItems])
    Lists[2] = rows(
        FSource.EntryFormItems, [](const TSourceRow& row) { return row.Text("fieldname"); },
        [](const TSourceRow& row) {
          return Currency::FromRaw(row.Values.value(QStringLiteral("fee")).toLongLong()).ToString();
        },
        keep);
  if (Boxes[bxScoringFormats])
    Lists[3] = rows(FSource.ScoringFormats, name, none, keep);
  if (Boxes[bxOfficials])
    Lists[4] = rows(
        FSource.Officials,
        [](const TSourceRow& row) {
          return row.Text("lastname") + QStringLiteral(", ") + row.Text("firstname");
        },
        none, keep);
}

bool TImportTournamentForm::Next() {
  const auto nextPage = [this](int32_t from) {
    for (int32_t page = from + 1; page <= pgOfficials; ++page)
      if (PageTicked(page))
        return TPage(page);
    return pgImport;
  };
  TPage target = pgImport;
  switch (FPage) {
    case pgFile:
      if (!ValidFile)
        return false;
      if (ImportType == itJX) {
        FillLists();
        target = nextPage(pgFile);
      }
      break;
    case pgImport:
      return true;
    default:
      target = nextPage(FPage);
      break;
  }
  if (target != pgImport) {
    ShowPage(target);
    return false;
  }
  // Nothing changes before the person's Yes.
  if (!FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::importtournament::Confirm)))
    return false;
  FDone = false;
  Log.clear();
  ShowPage(pgImport);
  WriteFailed = !RunTournamentWrite(FUI, [this] {
    // The settings and the model's bulk write in one savepoint of the file.
    TSavepoint savepoint(FDM, "setup_import");
    TBulkChange change(FTournament);
    if (ImportType == itJBN)
      DoImportJBN();
    else
      DoImport();
    change.Commit();
    if (Boxes[bxTimes] || Boxes[bxLocations])
      SaveTournamentTimes(FDM, FTournament);
    savepoint.Release();
  });
  FDone = true;
  ShowPage(pgImport);
  return false;
}

void TImportTournamentForm::Back() {
  if (FPage == pgFile || FPage == pgImport)
    return;
  for (int32_t page = FPage - 1; page >= pgEvents; --page)
    if (PageTicked(page)) {
      ShowPage(TPage(page));
      return;
    }
  ShowPage(pgFile);
}

void TImportTournamentForm::AddLog(const QString& line) {
  Log << line;
  if (OnPageShown)
    OnPageShown();
}

void TImportTournamentForm::CopySetting(const char* name) {
  const auto found = FSource.Settings.constFind(QString::fromLatin1(name).toLower());
  if (found != FSource.Settings.constEnd())
    FDM.Settings().SetSettingString(QString::fromLatin1(name), *found);
}

void TImportTournamentForm::CopyCurrencySetting(const char* name) {
  const auto found = FSource.FloatSettings.constFind(QString::fromLatin1(name).toLower());
  if (found != FSource.FloatSettings.constEnd())
    FDM.Settings().SetSettingCurrency(QString::fromLatin1(name), Currency::FromDouble(*found));
}

const TSourceRow* TImportTournamentForm::SourceRow(const TSourceTable& table, int32_t id) const {
  for (const TSourceRow& row : table)
    if (row.Integer("id") == id)
      return &row;
  return nullptr;
}

void TImportTournamentForm::DoImport() {
  using namespace str::importtournament;
  if (Boxes[bxOrganizer]) {
    for (const char* name : {"director", "DirectorPhone", "DirectorEmail"})
      CopySetting(name);
    AddLog(LoadStr(OrganizerImported));
  }
  if (Boxes[bxAddress]) {
    for (const char* name : {"Location", "LocationWebsite", "LocationPhone", "LocationFax", "LocationEmail",
                             "LocationAddress1", "LocationAddress2", "LocationAddress3", "LocationPostalCode",
                             "LocationCity", "LocationState", "LocationCountry", "LocationTwitter"})
      CopySetting(name);
    AddLog(LoadStr(AddressImported));
  }
  if (Boxes[bxEvents])
    ImportEvents();
  if (Boxes[bxTimes] && TimesEnabled())
    ImportTimes();
  if (Boxes[bxLocations])
    ImportLocations();
  if (Boxes[bxEntryFee]) {
    CopySetting("FeeType");
    for (const char* name : {"Fee1", "Fee2", "Fee3"})
      CopyCurrencySetting(name);
    CopySetting("OnlinePaymentCurrency");
    AddLog(LoadStr(EntryFeeImported));
  }
  if (Boxes[bxExtraItems])
    ImportExtraItems();
  if (Boxes[bxScoringFormats])
    ImportScoringFormats();
  if (Boxes[bxOfficials])
    ImportOfficials();
}

void TImportTournamentForm::ImportEvents() {
  using namespace str::importtournament;
  for (const TSourceChoice& choice : Lists[0]) {
    const TSourceRow* row = choice.Ticked ? SourceRow(FSource.Events, choice.ID) : nullptr;
    if (!row)
      continue;
    if (const TEvent* existing = FTournament.Events().ItemByName(row->Text("name"))) {
      AddLog(WithName(EventExists, existing->Name));
      continue;
    }
    TEvent* event = FTournament.Events().Add();
    event->Name = row->Text("name");
    event->EventType = row->Integer("eventtype");
    event->Gender = row->Integer("gender");
    if (row->Has("minlevel"))
      event->MinLevel = FTournament.PlayerLevels().ItemByID(row->Integer("minlevel"));
    event->MaxLevel = FTournament.PlayerLevels().ItemByID(row->Integer("level"));
    event->SetSeparateSeeding(row->Integer("separateseeding") != 0);
    event->MinAge = row->Integer("min_age");
    event->MaxAge = row->Integer("max_age");
    event->Fee = Currency::FromRaw(row->Values.value(QStringLiteral("fee")).toLongLong());
    if (row->Has("paraclass") && row->Integer("paraclass") != 0)
      event->ParaClass = FTournament.ParaClasses().ItemByID(row->Integer("paraclass"));
    event->Save();
    event->CheckStages();
    AddLog(WithName(EventImported, event->Name));
  }
}

void TImportTournamentForm::ImportTimes() {
  CopySetting("NrTimes");
  const int32_t times = FDM.Settings().GetSettingInteger(QStringLiteral("NrTimes"), 10);
  TTournamentDays& days = FTournament.TournamentDays();
  days.SetNrOfTimesPerDay(times);
  days.Sort();
  if (!FSource.Days.empty()) {
    for (int32_t d = 0; d < days.Count(); ++d) {
      // The n-th day takes the n-th source day, the days past the source's its last.
      const double sourceDay =
          FSource.Days[size_t(std::min<int32_t>(d, NrOfDays - 1))].Float("tournamentday");
      TTournamentDay* day = days[d];
      std::set<std::pair<int32_t, double>> seen;
      for (const TSourceRow& row : FSource.Times) {
        const int32_t index = row.Integer("indexnr");
        const double time = row.Float("tournamenttime");
        if (row.Float("tournamentday") != sourceDay || !seen.insert({index, time}).second)
          continue;
        if (index >= 0 && index < times && index < day->TournamentTimes().Count()) {
          TTournamenttime* slot = day->TournamentTimes()[index];
          slot->Time = TimeOfDay(time);
          slot->Save();
        }
      }
    }
  }
  AddLog(LoadStr(str::importtournament::TimesImported));
}

void TImportTournamentForm::ImportLocations() {
  using namespace str::importtournament;
  TTournamentDays& days = FTournament.TournamentDays();
  const int32_t times = days.NrOfTimesPerDay();
  const bool capacities = NrOfDays == days.Count() && TimesPerDay == times;
  for (const TSourceChoice& choice : Lists[1]) {
    const TSourceRow* row = choice.Ticked ? SourceRow(FSource.Locations, choice.ID) : nullptr;
    if (!row)
      continue;
    if (const TLocation* existing = FTournament.Locations().ItemByName(row->Text("name"))) {
      AddLog(WithName(LocationExists, existing->Name));
      continue;
    }
    TLocation* location = FTournament.Locations().Add();
    location->Name = row->Text("name");
    location->Address = row->Text("address");
    location->PostalCode = row->Text("postalcode");
    location->City = row->Text("city");
    location->Phone = row->Text("phone");
    location->State = row->Text("state");
    location->Country = FTournament.Countries().ItemByID(row->Integer("countryid"));
    location->Save();
    for (const TSourceRow& courtRow : FSource.Courts) {
      if (courtRow.Integer("location") != choice.ID)
        continue;
      TCourt* court = FTournament.Courts().Add();
      court->SetLocation(location);
      court->Name = courtRow.Text("name");
      court->SortOrder = courtRow.Integer("sortorder");
      court->Save();
    }
    if (capacities) {
      for (int32_t d = 0; d < NrOfDays && d < days.Count(); ++d) {
        const double sourceDay = FSource.Days[size_t(d)].Float("tournamentday");
        for (const TSourceRow& t : FSource.Times) {
          const int32_t index = t.Integer("indexnr");
          if (t.Float("tournamentday") == sourceDay && t.Integer("location") == choice.ID && index >= 0 &&
              index < times && index < days[d]->TournamentTimes().Count())
            days[d]->TournamentTimes()[index]->SetLocationCapacity(location, t.Integer("courts"));
        }
      }
    }
    AddLog(WithName(LocationImported, location->Name));
  }
}

void TImportTournamentForm::ImportExtraItems() {
  using namespace str::importtournament;
  for (const TSourceChoice& choice : Lists[2]) {
    const TSourceRow* row = choice.Ticked ? SourceRow(FSource.EntryFormItems, choice.ID) : nullptr;
    if (!row)
      continue;
    if (const TEntryFormItem* existing = FTournament.EntryFormItems().ItemByName(row->Text("fieldname"))) {
      AddLog(WithName(ExtraItemExists, existing->FieldName));
      continue;
    }
    TEntryFormItem* item = FTournament.EntryFormItems().Add();
    item->FieldName = row->Text("fieldname");
    item->FieldType = row->Integer("fieldtype");
    item->DisplayOrder = row->Integer("displayorder");
    item->Fee = Currency::FromRaw(row->Values.value(QStringLiteral("fee")).toLongLong());
    item->Mandatory = row->Integer("mandatory") != 0;
    item->Save();
  }
  AddLog(LoadStr(ExtraItemsImported));
}

void TImportTournamentForm::ImportScoringFormats() {
  using namespace str::importtournament;
  for (const TSourceChoice& choice : Lists[3]) {
    const TSourceRow* row = choice.Ticked ? SourceRow(FSource.ScoringFormats, choice.ID) : nullptr;
    if (!row)
      continue;
    if (const TScoringFormat* existing = FTournament.ScoringFormats().ItemByName(row->Text("name"))) {
      AddLog(WithName(ScoringExists, existing->Name));
      continue;
    }
    const int32_t sets = row->Integer("numsets"), setType = row->Integer("settype"),
                  lastSetType = row->Integer("lastsettype"), score = row->Integer("score");
    // A format of the same rules under another name is named, and the import goes on.
    for (const TScoringFormat* other : FTournament.ScoringFormats())
      if (other->NumSets == sets && other->SetType == setType && other->LastSetType == lastSetType &&
          other->Score == score)
        AddLog(WithName(ScoringExists, other->Name));
    TScoringFormat* format = FTournament.ScoringFormats().Add();
    format->Name = row->Text("name");
    format->NumSets = sets;
    format->SetType = setType;
    format->LastSetType = lastSetType;
    format->Score = score;
    format->Save();
    AddLog(WithName(ScoringImported, format->Name));
  }
}

void TImportTournamentForm::ImportOfficials() {
  using namespace str::importtournament;
  for (const TSourceChoice& choice : Lists[4]) {
    const TSourceRow* row = choice.Ticked ? SourceRow(FSource.Officials, choice.ID) : nullptr;
    if (!row)
      continue;
    if (const TOfficial* existing =
            FTournament.Officials().ItemByName(row->Text("lastname"), row->Text("firstname"))) {
      AddLog(WithName(OfficialExists, existing->LFName()));
      continue;
    }
    TOfficial* official = FTournament.Officials().Add();
    official->Name = row->Text("lastname");
    official->FirstName = row->Text("firstname");
    official->MiddleName = row->Text("middlename");
    official->PhoneHome = row->Text("phone");
    official->Email = row->Text("email");
    official->Country = FTournament.Countries().ItemByID(row->Integer("countryid"));
    official->State = row->Text("state");
    official->QORfunction = row->Integer("qorfunction");
    official->Save();
    AddLog(WithName(OfficialImported, official->LFName()));
  }
}

namespace {

// The JBN database holds several competitions; ours is game 93.
constexpr int32_t JBNGameIndex = 93;

bool OfJBNGame(const TSourceRow& row) {
  return row.Text("game index").trimmed().toInt() == JBNGameIndex;
}

int32_t JBNGender(const QString& name) {
  int32_t gender = 6;
  if (name.contains(QLatin1String("Heren")))
    gender = 1;
  if (name.contains(QLatin1String("Dames")))
    gender = 2;
  return gender;
}

QString JBNEventID(const TSourceRow& row) {
  return QString::number(row.Text("event nr").trimmed().toInt() * 10 +
                         row.Text("class nr").trimmed().toInt());
}

}  // namespace

void TImportTournamentForm::DoImportJBN() {
  using namespace str::importtournament;
  const auto count = [](const TStringEntry& entry, int32_t n) {
    return LoadStr(entry).replace(QLatin1String("%d"), QString::number(n));
  };
  for (const TSourceRow& row : FJBN.TournamentData) {
    if (!OfJBNGame(row))
      continue;
    TLeague* league = FTournament.Leagues().Add();
    league->Name = row.Text("group");
    league->Gender = JBNGender(league->Name);
    league->MinAge = row.Text("minimum age").trimmed().toInt();
    league->MaxAge = row.Text("maximum age").trimmed().toInt();
    league->ForeignID = row.Text("event nr").trimmed();
    league->Save();
  }
  AddLog(count(JBNCategories, FTournament.Leagues().Count()));
  int32_t events = 0;
  for (const TSourceRow& row : FJBN.WeightCategories) {
    if (!OfJBNGame(row))
      continue;
    TLeague* league = FTournament.Leagues().ItemByForeignID(row.Text("event nr").trimmed());
    if (!league)
      continue;
    TEvent* event = FTournament.Events().Add();
    event->SetLeague(league);
    event->Name = row.Text("weight category");
    event->EventType = 1;
    event->Gender = JBNGender(league->Name);
    const int32_t maxAge = QString(league->Name).remove(QRegularExpression(QStringLiteral("[^0-9]"))).toInt();
    if (maxAge > 0)
      event->MaxAge = maxAge;
    event->SetSeparateSeeding(false);
    event->MinWeight = row.Text("lower limit").trimmed().toInt();
    event->MaxWeight = row.Text("upper limit").trimmed().toInt();
    event->ForeignID = JBNEventID(row);
    event->Save();
    ++events;
  }
  AddLog(count(JBNEvents, events));
  QHash<QString, const TSourceRow*> judokas, clubs;
  for (const TSourceRow& row : FJBN.Judokas)
    judokas.insert(row.Text("indexnr").trimmed(), &row);
  for (const TSourceRow& row : FJBN.Clubs)
    clubs.insert(row.Text("plr_clb_id").trimmed(), &row);
  int32_t newClubs = 0, newPlayers = 0;
  for (const TSourceRow& row : FJBN.SelectedJudokas) {
    if (!OfJBNGame(row))
      continue;
    const QString memberId = row.Text("indexnr").trimmed();
    TPlayer* player = FTournament.Players().ItemByMemberID(memberId);
    const TSourceRow* judoka = judokas.value(memberId, nullptr);
    if (!player && judoka && !memberId.isEmpty()) {
      player = FTournament.Players().Add();
      player->MemberID = memberId;
      player->LastName = judoka->Text("plr_lname");
      player->FirstName = judoka->Text("plr_fname");
      // Any other gender stays unset rather than counting as a man.
      const QString genus = judoka->Text("genus").trimmed();
      player->Gender = genus == u"M" ? 1 : genus == u"F" ? 2 : 0;
      const QString clubId = judoka->Text("plr_clb_id").trimmed();
      TClub* club = FTournament.Clubs().FindClubID(clubId);
      if (!club && clubs.contains(clubId) && !clubId.isEmpty()) {
        club = FTournament.Clubs().Add();
        club->ClubID = clubId;
        club->Name = clubs.value(clubId)->Text("club");
        club->Save();
        ++newClubs;
      }
      player->SetClub(club);
      player->CopyToPlayersList();
      player->Save();
      ++newPlayers;
    }
    TEvent* event = FTournament.Events().ItemByForeignID(JBNEventID(row));
    if (!player || !event)
      continue;
    bool entered = false;
    for (const TEntry* entry : player->Entries())
      entered |= entry && entry->Event() == event;
    if (entered)
      continue;
    TEntry* entry = FTournament.Entries().Add();
    entry->SetEvent(event);
    entry->SetPlayer1(player);
    entry->Save();
    entry->SetToStageType(1);
  }
  AddLog(count(JBNClubs, newClubs));
  AddLog(count(JBNJudokas, newPlayers));
  AddLog(count(JBNEntries, FTournament.Entries().Count()));
  FTournament.Transaction().SetPlayerListType(pltValidate);
  FTournament.Transaction().SetEntryListType(eltImport);
  PlayersChanged = true;
  AddLog(LoadStr(JBNDone));
}
