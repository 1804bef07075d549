#include "people/importplayersform.h"

#include "people/importwizard.h"

#include "foundation/clock.h"
#include "foundation/exceptions.h"
#include "foundation/importtext.h"
#include "foundation/textcompare.h"
#include "foundation/userinterface.h"
#include "foundation/xmldocumentcheck.h"
#include "foundation/xmlerrors.h"
#include "model/kernel/tournament.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/organization.h"
#include "people/playerdatabaseform.h"
#include "people/playerdbimportwriter.h"
#include "storage/playerdatabase.h"
#include "storage/savepoint.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>
#include <QXmlStreamReader>

namespace str::importplayers {
inline constexpr TStringEntry PageResultSub{
    0, "Verify the result before finally importing it into the playerdatabase"};
inline constexpr TStringEntry PageImportingSub{0, "Please wait while the players are imported"};
inline constexpr TStringEntry CountyLabel{0, "County"};
}  // namespace str::importplayers

const std::array<TImportPlayerBoxDef, ipbCount>& ImportPlayerBoxes() {
  static const std::array<TImportPlayerBoxDef, ipbCount> boxes{{
      {"cbMemberID", {0, "Member ID:"}, {0, "Member ID"}, 1},
      {"cbName", {0, "Name:"}, {0, "Name"}, 1},
      {"cbFirstname", {0, "First name:"}, {0, "Firstname"}, 1},
      {"cbMiddleName", {0, "Middle name:"}, {0, "Middlename"}, 1},
      {"cbAddress", {0, "Address:"}, {0, "Address"}, 1},
      {"cbAddress2", {0, "Address 2:"}, {0, "Address2"}, 1},
      {"cbAddress3", {0, "Address 3:"}, {0, "Address3"}, 1},
      {"cbPostalCode", {0, "Postal code:"}, {0, "Postalcode"}, 1},
      {"cbCity", {0, "City:"}, {0, "City"}, 1},
      {"cbState", {0, "State:"}, {0, "State"}, 1},
      {"cbCountry", {0, "Country:"}, {0, "Country"}, 1},
      {"cbPhoneHome", {0, "Phone Home:"}, {0, "Phone Home"}, 1},
      {"cbPhoneWork", {0, "Phone Work:"}, {0, "Phone Work"}, 1},
      {"cbMobile", {0, "Mobile:"}, {0, "Mobile"}, 1},
      {"cbEmail", {0, "E-mail:"}, {0, "Email"}, 1},
      {"cbGender", {0, "Gender:"}, {0, "Gender"}, 1},
      {"cbDOB", {0, "Date of birth:"}, {0, "DOB"}, 1},
      {"cbClub", {0, "Club:"}, {0, "Club"}, 1},
      {"cbCounty", {0, "County:"}, {0, "County"}, 1},
      {"cbLevel1", {0, "Level Singles:"}, {0, "Level1"}, 2},
      {"cbLevel2", {0, "Level Doubles:"}, {0, "Level2"}, 2},
      {"cbLevel3", {0, "Level Mixed:"}, {0, "Level3"}, 2},
      {"cbRating1", {0, "Rating Singles:"}, {0, "Rating1"}, 2},
      {"cbRating2", {0, "Rating Doubles:"}, {0, "Rating2"}, 2},
      {"cbRating3", {0, "Rating Mixed:"}, {0, "Rating3"}, 2},
      {"cbParaClass", {0, "Para Class:"}, {0, "Para Class"}, 2},
      {"cbParaClassStatus", {0, "Para Status:"}, {0, "Para Status"}, 2},
  }};
  return boxes;
}

namespace {
inline constexpr TStringEntry DateOfBirthLink{0, "Date of Birth"};

// The day, month and year of a text of digits; 0 when they make no date.
TDateTime DateFromDigits(QStringView day, QStringView month, QStringView year, int32_t century) {
  bool okDay = false, okMonth = false, okYear = false;
  const int d = day.toInt(&okDay);
  const int m = month.toInt(&okMonth);
  const int y = year.toInt(&okYear);
  TDateTime date = 0;
  if (!okDay || !okMonth || !okYear || !TryEncodeDate(century + y, m, d, date))
    return 0;
  return date;
}
}  // namespace

TDateTime ImportDateText(const QString& text) {
  const QStringView v(text);
  if (text.size() == 6)
    return DateFromDigits(v.mid(0, 2), v.mid(2, 2), v.mid(4, 2), 1900);
  if (text.size() == 8)
    return DateFromDigits(v.mid(0, 2), v.mid(2, 2), v.mid(4, 4), 0);
  return 0;
}

TImportPlayersForm::TImportPlayersForm(TTournament& tournament, TPlayerDatabase& database, IUserInterface& ui,
                                       const IClock& clock, TWorksheetChooser chooseWorksheet)
    : Records(tournament.Organization()),
      FTournament(tournament),
      FDatabase(database),
      FUI(ui),
      FClock(clock),
      FExcel(std::make_unique<TExcelImport>(ui, std::move(chooseWorksheet))) {
  const bool lta = tournament.Organization() == 17;
  const bool para = OrganizationProfile().UseParaClasses;
  FVisible.fill(true);
  FVisible[ipbCounty] = lta;
  FVisible[ipbLevel1] = !lta;
  FVisible[ipbLevel2] = !lta && tournament.UseDoublesLevel;
  FVisible[ipbLevel3] = !lta && tournament.UseMixedLevel;
  FVisible[ipbRating3] = tournament.UseMixedRating;
  FVisible[ipbParaClass] = FVisible[ipbParaClassStatus] = para;
  ShowPage(pgFile);
}

QString TImportPlayersForm::BoxLabel(TImportPlayerBox box) const {
  if (box == ipbState && FTournament.Organization() == 17)
    return LoadStr(str::importplayers::CountyLabel) + u':';
  return LoadStr(ImportPlayerBoxes()[size_t(box)].Label);
}

void TImportPlayersForm::Browse() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::importplayers::Filter);
  const QString fileName = FUI.ChooseOpenFile(choice);
  if (!fileName.isEmpty())
    OpenFile(fileName);
}

bool TImportPlayersForm::OpenFile(const QString& fileName) {
  const QString extension = QFileInfo(fileName).suffix().toLower();
  ValidFile = false;
  ImportType = itNone;
  if (extension == u"xls" || extension == u"xlsx") {
    if (!OpenImportWorkbook(*FExcel, FUI, fileName))
      return false;
    ImportType = itExcel;
  } else if (extension == u"csv") {
    if (!IsFederationList(fileName))
      return false;
    ImportType = itTennisGermany;
  } else if (extension == u"xml") {
    if (!IsMemberListXml(fileName))
      return false;
    ImportType = itTASXML;
  } else {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::importwizard::UnknownExtension));
    return false;
  }
  FFileName = fileName;
  FileBox = fileName;
  ValidFile = true;
  for (TFieldLink& box : Boxes) {
    if (ImportType == itExcel)
      FExcel->ListFieldNames(box);
    else
      box = TFieldLink{};
  }
  ShowPage(FPage);
  return true;
}

bool TImportPlayersForm::ReadText(const QString& fileName, QString& text) {
  QString problem;
  if (ReadImportText(fileName, MaxFileSize, text, problem))
    return true;
  if (!problem.isEmpty())
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importplayers::ReadingStopped).arg(fileName, problem));
  return false;
}

bool TImportPlayersForm::IsFederationList(const QString& fileName) {
  ImportFile.clear();
  QString text;
  if (!ReadText(fileName, text))
    return false;
  ImportFile = SplitImportLines(text);
  if (!ImportFile.isEmpty() && ImportFile.front().startsWith(u"SPIDNUMMER"))
    return true;
  ImportFile.clear();
  FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importplayers::ErrorReading));
  return false;
}

bool TImportPlayersForm::IsMemberListXml(const QString& fileName) {
  Records.Clear();
  QByteArray bytes;
  QString problem;
  if (!ReadImportBytes(fileName, MaxFileSize, bytes, problem)) {
    if (!problem.isEmpty())
      FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importplayers::ReadingStopped).arg(fileName, problem));
    return false;
  }
  // A damaged list is refused whole, before a record of it is read: the reader would give the
  // records up to the damage (and bytes that are no UTF-8 as other letters).
  const auto refuse = [&](const QString& reason) {
    Records.Clear();
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importplayers::ReadingStopped).arg(fileName, reason));
    return false;
  };
  if (const QString damage = XmlDocumentDamage(bytes); !damage.isEmpty())
    return refuse(damage);
  // The whole list is read here: a file that is no member list is refused before the wizard
  // goes on, and Next shows what was read.
  QXmlStreamReader xml(bytes);
  int32_t depth = 0;
  bool first = true;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::StartElement:
        if (++depth > MaxMemberListDepth)
          return refuse(LoadStr(str::xml::TooDeep).arg(MaxMemberListDepth));
        if (depth == 2) {
          if (first && xml.name().compare(u"speler", Qt::CaseInsensitive) != 0)
            return refuse(LoadStr(str::importplayers::NoMemberList));
          first = false;
          const QXmlStreamAttributes a = xml.attributes();
          TImportPlayer* p = Records.Add();
          const auto value = [&a](const char* name) { return a.value(QLatin1String(name)).toString(); };
          p->MemberID = value("knltbnummer");
          p->Name = value("achternaam");
          p->FirstName = value("voornaam");
          p->MiddleName = value("tussenvoegsels");
          p->Gender = value("geslacht");
          p->Address = value("adresstraat") + u' ' + value("adreshuisnummer");
          p->PostalCode = value("adrespostcode");
          p->City = value("adreswoonplaats");
          p->Email = value("emailadres");
          p->PhoneHome = value("telefoonhuis");
          p->Mobile = value("telefoonmobiel");
          p->Level1 = value("speelsterkteenkel");
          p->Level2 = value("speelsterktedubbel");
          TDateTime dob = 0;
          if (TryEncodeDate(value("geboortejaar").toInt(), value("geboortemaand").toInt(),
                            value("geboortedag").toInt(), dob))
            p->DOB = dob;
          p->ClubID = value("verenigingsnummer");
        }
        break;
      case QXmlStreamReader::EndElement:
        --depth;
        break;
      default:
        break;
    }
  }
  if (xml.hasError())
    return refuse(xml.errorString());
  if (first)
    return refuse(LoadStr(str::importplayers::NoMemberList));
  return true;
}

void TImportPlayersForm::LinkFields() {
  const auto& defs = ImportPlayerBoxes();
  for (int32_t b = 0; b < ipbCount; ++b) {
    if (!FVisible[size_t(b)])
      continue;
    TFieldLink& box = Boxes[size_t(b)];
    if (b == ipbDOB)
      FExcel->SearchField(box, LoadStr(defs[size_t(b)].LinkName), LoadStr(DateOfBirthLink));
    else
      FExcel->SearchField(box, LoadStr(defs[size_t(b)].LinkName));
  }
}

void TImportPlayersForm::ReadExcel() {
  TBusyCursor busy(FUI);
  Records.Clear();
  if (!Linked(ipbMemberID)) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importplayers::NoMemberID));
    return;
  }
  const TXLSWorksheet* sheet = FExcel->Sheet();
  const int32_t lastRow = sheet ? sheet->LastRow() : -1;
  const auto text = [this](TImportPlayerBox box, int32_t row) {
    return Linked(box) ? FExcel->CellAsString(Boxes[size_t(box)], row) : QString();
  };
  for (int32_t row = FExcel->HeaderRow() + 1; row <= lastRow; ++row) {
    const QString memberId = FExcel->CellAsString(Boxes[ipbMemberID], row);
    if (memberId.isEmpty())
      continue;
    TImportPlayer* p = Records.Add();
    p->MemberID = memberId;
    p->Name = text(ipbName, row);
    p->FirstName = text(ipbFirstName, row);
    p->MiddleName = text(ipbMiddleName, row);
    p->Address = text(ipbAddress, row);
    p->Address2 = text(ipbAddress2, row);
    p->Address3 = text(ipbAddress3, row);
    p->PostalCode = text(ipbPostalCode, row);
    p->City = text(ipbCity, row);
    p->State = text(ipbState, row);
    p->Country = text(ipbCountry, row);
    p->PhoneHome = text(ipbPhoneHome, row);
    p->PhoneWork = text(ipbPhoneWork, row);
    p->Mobile = text(ipbMobile, row);
    p->Email = text(ipbEmail, row);
    p->Level1 = text(ipbLevel1, row);
    p->Level2 = text(ipbLevel2, row);
    p->Level3 = text(ipbLevel3, row);
    p->Club = text(ipbClub, row);
    if (Linked(ipbGender)) {
      const QString gender = text(ipbGender, row).toUpper().trimmed();
      const QChar first = gender.isEmpty() ? QChar() : gender.front();
      if (first == u'M' || first == u'H')
        p->Gender = LoadStr(str::importplayer::Male);
      else if (first == u'V' || first == u'F' || first == u'W')
        p->Gender = LoadStr(str::importplayer::Female);
    }
    if (Linked(ipbDOB)) {
      p->DOB = FExcel->CellAsDateTime(Boxes[ipbDOB], row);
      if (p->DOB == 0)
        p->DOB = ImportDateText(text(ipbDOB, row));
    }
    p->County = text(ipbCounty, row);
    p->Rating1 = ParseRating(text(ipbRating1, row));
    p->Rating2 = ParseRating(text(ipbRating2, row));
    p->Rating3 = ParseRating(text(ipbRating3, row));
    p->ParaClass = text(ipbParaClass, row);
    p->ParaClassStatus = text(ipbParaClassStatus, row);
  }
}

bool TImportPlayersForm::ReadFederationList() {
  Records.Clear();
  Records.Reserve(int32_t(ImportFile.size()));
  const auto stop = [this](const QString& reason) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importplayers::ReadingStopped).arg(FFileName, reason));
    Records.Clear();
    return false;
  };
  for (qsizetype i = 1; i < ImportFile.size(); ++i) {
    const QString& line = ImportFile[i];
    const int32_t lineNr = int32_t(i + 1);
    if (line.isEmpty())
      return stop(LoadStr(str::importplayers::LineEmpty).arg(lineNr));
    const QStringList f = SplitSemicolonFields(line);
    const auto lacks = [&](int32_t field) {
      return stop(LoadStr(str::importplayers::LineStops).arg(lineNr).arg(field));
    };
    if (f.size() <= 6 && !f.value(0).trimmed().isEmpty())
      return lacks(6);
    if (f.value(0).trimmed().isEmpty() || f.value(6).trimmed().isEmpty())
      continue;
    if (f.size() <= 35)
      return lacks(35);
    TImportPlayer* p = Records.FindMemberID(f[0]);
    if (!p) {
      p = Records.Add();
      p->MemberID = f[0];
    }
    if (f[0].startsWith(u'1'))
      p->Gender = LoadStr(str::importplayer::Male);
    else if (f[0].startsWith(u'2'))
      p->Gender = LoadStr(str::importplayer::Female);
    p->Name = f[6];
    p->FirstName = f[7];
    p->Address = f[8];
    p->PostalCode = f[9];
    p->City = f[10];
    p->PhoneHome = f[11];
    p->Mobile = f[12];
    p->Email = f[14];
    if (f[15].size() == 10) {
      const QStringView d(f[15]);
      if (const TDateTime dob = DateFromDigits(d.mid(0, 2), d.mid(3, 2), d.mid(6, 4), 0))
        p->DOB = dob;
    }
    p->Country = f[16];
    p->RankingStatus = f[17];
    if (const int32_t v = f[18].toInt())
      p->DTBRGJUAK = v;
    if (const int32_t v = f[19].toInt())
      p->DTBRGSEN = v;
    p->DTBRLJ = f[20] == u"J";
    p->DTBRLU = f[21] == u"J";
    p->DTBRLA = f[22] == u"J";
    p->DTBRLS = f[23] == u"J";
    p->NumWins = f[29].toInt();
    p->NumMatches = f[30].toInt();
    p->DistrictID = f[32];
    p->District = f[33];
    p->ClubID = f[34];
    p->Club = f[35];
  }
  return true;
}

void TImportPlayersForm::ReadMemberListXml() {
  // IsMemberListXml read the records already.
}

void TImportPlayersForm::ShowStatus() {
  StatusText = ImportStatusText(str::importplayers::Status, Added, Updated);
}

namespace {
// What a source gives of a player database row: a column the source does not give keeps its
// stored value, while a given but empty one clears it.
using TGivenColumns = std::vector<const char*>;
}  // namespace

bool TImportPlayersForm::DoImport() {
  if (ImportType == itTennisGermany)
    return ReplaceFederationList();
  TGivenColumns given;
  if (ImportType == itExcel) {
    static constexpr std::pair<TImportPlayerBox, const char*> columns[] = {
        {ipbName, "name"},
        {ipbFirstName, "firstname"},
        {ipbMiddleName, "middlename"},
        {ipbAddress, "address"},
        {ipbAddress2, "address2"},
        {ipbAddress3, "address3"},
        {ipbPostalCode, "postalcode"},
        {ipbCity, "city"},
        {ipbState, "state"},
        {ipbCountry, "country"},
        {ipbPhoneHome, "phonehome"},
        {ipbPhoneWork, "phonework"},
        {ipbMobile, "mobile"},
        {ipbEmail, "email"},
        {ipbGender, "gender"},
        {ipbDOB, "dob"},
        {ipbClub, "club"},
        {ipbCounty, "county"},
        {ipbLevel1, "level1"},
        {ipbLevel2, "level2"},
        {ipbLevel3, "level3"},
        {ipbRating1, "rating1"},
        {ipbRating2, "rating2"},
        {ipbRating3, "rating3"},
        {ipbParaClass, "paraclass"},
        {ipbParaClassStatus, "paraclassstatus"}};
    for (const auto& [box, column] : columns)
      if (Linked(box))
        given.push_back(column);
  } else {
    given = {"name",  "firstname", "middlename", "gender", "address", "postalcode", "city",
             "email", "phonehome", "mobile",     "level1", "level2",  "dob",        "clubid"};
  }
  return RunWrite(given, false);
}

bool TImportPlayersForm::ReplaceFederationList() {
  const TGivenColumns given{
      "name",       "firstname",  "middlename",     "address",   "address2",  "address3", "postalcode",
      "city",       "state",      "country",        "phonehome", "phonework", "mobile",   "email",
      "gender",     "dob",        "level1",         "level2",    "level3",    "clubid",   "club",
      "district",   "districtid", "county",         "rating1",   "rating2",   "rating3",  "rankingstatus",
      "dtbrlj",     "dtbrlu",     "dtbrla",         "dtbrls",    "dtbrgjuak", "dtbrgsen", "numwins",
      "nummatches", "paraclass",  "paraclassstatus"};
  return RunWrite(given, true);
}

bool TImportPlayersForm::RunWrite(const std::vector<const char*>& given, bool replaceGender) {
  TBusyCursor busy(FUI);
  Added = Updated = 0;
  ProgressMax = Records.Count() > 0 ? Records.Count() - 1 : 0;
  ProgressPosition = 0;
  bool ok = false;
  try {
    WriteRecords(given, replaceGender);
    ok = true;
  } catch (const SQLite::Exception& e) {
    FUI.ShowMessage(TMessageKind::Error,
                    LoadStr(str::importplayers::NothingImported).arg(QString::fromUtf8(e.what())));
  } catch (const Exception& e) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importplayers::NothingImported).arg(e.Message()));
  }
  if (!ok)
    Added = Updated = 0;
  ShowStatus();
  ProgressPosition = ProgressMax;
  return ok;
}

void TImportPlayersForm::WriteRecords(const std::vector<const char*>& given, bool replaceGender) {
  SQLite::Database& db = FDatabase.Connection();
  TSavepoint savepoint(db, "import_players");
  if (replaceGender && Records.Count() > 0) {
    const int32_t gender = Records[0]->GenderID();
    if (gender == 1 || gender == 2) {
      SQLite::Statement remove(db, "DELETE FROM players WHERE gender = ?");
      remove.bind(1, gender);
      remove.exec();
    }
  }
  TGivenColumns columns;
  const bool para = OrganizationProfile().UseParaClasses;
  for (const char* column : given)
    if (para || (qstrcmp(column, "paraclass") != 0 && qstrcmp(column, "paraclassstatus") != 0))
      columns.push_back(column);
  TPlayerDBImportWriter writer(db, columns, FClock.Now());
  int32_t added = 0, updated = 0;
  for (int32_t i = 0; i < Records.Count(); ++i) {
    ++(writer.Write(*Records[i]) ? added : updated);
    Added = added;
    Updated = updated;
    ShowStatus();
    ProgressPosition = i;
  }
  savepoint.Release();
}

void TImportPlayersForm::ShowPage(TPage page) {
  using namespace str::importplayers;
  static constexpr TImportPageKind kinds[] = {TImportPageKind::File, TImportPageKind::Fields,
                                              TImportPageKind::Fields, TImportPageKind::Result,
                                              TImportPageKind::Importing};
  FPage = page;
  const TImportPageTexts texts{LoadStr(PageResultSub), LoadStr(PageImportingSub),
                               LoadStr(str::importwizard::NextCaption), LoadStr(str::importwizard::Finish)};
  FShown = ImportWizardPage(kinds[page], texts, ValidFile, FImportDone);
  if (OnPageShown)
    OnPageShown();
}

bool TImportPlayersForm::Next() {
  switch (FPage) {
    case pgFile:
      if (!ValidFile)
        return false;
      if (ImportType == itTennisGermany || ImportType == itTASXML) {
        ShowPage(pgResult);
        if (ImportType == itTennisGermany && !ReadFederationList()) {
          ValidFile = false;
          FileBox.clear();
          ShowPage(pgFile);
        } else if (ImportType == itTASXML) {
          ReadMemberListXml();
        }
        return false;
      }
      LinkFields();
      ShowPage(pgFields);
      return false;
    case pgFields:
      ShowPage(pgMoreFields);
      return false;
    case pgMoreFields:
      ShowPage(pgResult);
      FUI.ProcessEvents();
      ReadExcel();
      ShowPage(pgResult);
      return false;
    case pgResult:
      RunImportStep(
          FUI, LoadStr(str::importplayers::Confirm), FImportDone, [this] { ShowPage(pgImporting); },
          [this] { DoImport(); });
      return false;
    default:
      return true;
  }
}

void TImportPlayersForm::Back() {
  if (FPage == pgFields)
    ShowPage(pgFile);
  else if (FPage == pgMoreFields)
    ShowPage(pgFields);
}

QStringList TImportPlayersForm::ResultColumns() const {
  static constexpr TStringEntry columns[] = {
      {0, "Name"},    {0, "First Name"}, {0, "Middle Name"}, {0, "Address"},    {0, "Postal Code"},
      {0, "City"},    {0, "State"},      {0, "Country"},     {0, "Phone Home"}, {0, "Phone Work"},
      {0, "Mobile"},  {0, "E-mail"},     {0, "Gender"},      {0, "DOB"},        {0, "Member ID"},
      {0, "Level 1"}, {0, "Level 2"},    {0, "Club"}};
  QStringList captions;
  for (const TStringEntry& c : columns)
    captions << LoadStr(c);
  if (FTournament.Organization() == 17) {
    captions[15] = QStringLiteral("Rating1");
    captions[16] = QStringLiteral("Rating2");
  }
  return captions;
}

QStringList TImportPlayersForm::ResultRow(int32_t index) const {
  const TImportPlayer& p = *Records[index];
  QStringList row{p.Name,       p.FirstName,
                  p.MiddleName, p.Address,
                  p.PostalCode, p.City,
                  p.State,      p.Country,
                  p.PhoneHome,  p.PhoneWork,
                  p.Mobile,     p.Email,
                  p.Gender,     p.DOB == 0 ? QString() : PlayerDBDateText(p.DOB),
                  p.MemberID};
  if (FTournament.Organization() == 17) {
    row << (p.Rating1 == 0 ? QString() : FormatRating(p.Rating1))
        << (p.Rating2 == 0 ? QString() : FormatRating(p.Rating2));
  } else {
    row << p.Level1 << p.Level2;
  }
  row << p.Club;
  return row;
}

bool TImportPlayersForm::ResultRowFemale(int32_t index) const {
  const QString& gender = Records[index]->Gender;
  return gender.compare(u"v", Qt::CaseInsensitive) == 0 || gender.compare(u"f", Qt::CaseInsensitive) == 0;
}
