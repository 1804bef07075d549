#include "exchange/importentriesform.h"

#include "foundation/clock.h"
#include "foundation/displayformat.h"
#include "foundation/exceptions.h"
#include "foundation/importtext.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "foundation/textcompare.h"
#include "foundation/userinterface.h"
#include "foundation/xlsworkbook.h"
#include "model/events/event.h"
#include "model/events/stage.h"
#include "model/events/stageentry.h"
#include "model/kernel/tournament.h"
#include "model/people/country.h"
#include "model/vocabulary/formatting.h"
#include "model/vocabulary/organization.h"
#include "model/vocabulary/vocabulary.h"
#include "people/importplayersform.h"
#include "people/importwizard.h"
#include "storage/othertournamentfile.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include <QFileInfo>

namespace str::importentries {
inline constexpr TStringEntry ResultSub{
    0, "%d players found. Please verify the result before finally importing it into your tournament"};
inline constexpr TStringEntry PageEvents{0, "Events"};
inline constexpr TStringEntry PageEventsSub{0, "Please select the events for these entries"};
inline constexpr TStringEntry ImportingSub{0, "Please wait while the entries are imported"};
inline constexpr TStringEntry CountyLabel{0, "County"};
}  // namespace str::importentries

const std::array<TEntryBoxDef, ebCount>& EntryBoxes() {
  static const std::array<TEntryBoxDef, ebCount> boxes{{
      {"cbMemberID", {0, "Member ID:"}, {0, "Member ID"}, {}, 1},
      {"cbName", {0, "Name:"}, {0, "Name"}, {}, 1},
      {"cbFirstname", {0, "First name:"}, {0, "Firstname"}, {}, 1},
      {"cbMiddleName", {0, "Middle name:"}, {0, "Middlename"}, {}, 1},
      {"cbAddress", {0, "Address:"}, {0, "Address"}, {}, 1},
      {"cbAddress2", {0, "Address 2:"}, {0, "Address2"}, {}, 1},
      {"cbAddress3", {0, "Address 3:"}, {0, "Address3"}, {}, 1},
      {"cbPostalCode", {0, "Postal code:"}, {0, "Postalcode"}, {}, 1},
      {"cbCity", {0, "City:"}, {0, "City"}, {}, 1},
      {"cbState", {0, "State:"}, {0, "State"}, {}, 1},
      {"cbCounty", {0, "County:"}, {0, "County"}, {}, 1},
      {"cbCountry", {0, "Country:"}, {0, "Country"}, {}, 1},
      {"cbPhoneHome", {0, "Phone Home:"}, {0, "Phone Home"}, {}, 1},
      {"cbPhoneWork", {0, "Phone Work:"}, {0, "Phone Work"}, {}, 1},
      {"cbMobile", {0, "Mobile:"}, {0, "Mobile"}, {}, 1},
      {"cbEmail", {0, "E-mail:"}, {0, "Email"}, {}, 1},
      {"cbGender", {0, "Gender:"}, {0, "Gender"}, {}, 1},
      {"cbDOB", {0, "Date of birth:"}, {0, "DOB"}, {}, 1},
      {"cbClub", {0, "Club:"}, {0, "Club"}, {}, 1},
      {"cbAccountName", {0, "Account Name:"}, {}, {}, 1},
      {"cbBankAccount", {0, "Bank Account:"}, {}, {}, 1},
      {"cbMemo", {0, "Memo:"}, {0, "Memo"}, {}, 1},
      {"cbAsianName", {0, "Asian Name:"}, {0, "AsianName"}, {}, 1},
      {"cbLevel1", {0, "Level Singles:"}, {0, "Level1"}, {}, 2},
      {"cbLevel2", {0, "Level Doubles:"}, {0, "Level2"}, {}, 2},
      {"cbLevel3", {0, "Level Mixed:"}, {0, "Level3"}, {}, 2},
      {"cbRanking1", {0, "Ranking Singles:"}, {0, "Ranking1"}, {0, "Rank"}, 2},
      {"cbRanking2", {0, "Ranking Doubles:"}, {0, "Ranking2"}, {}, 2},
      {"cbRanking3", {0, "Ranking Mixed:"}, {0, "Ranking3"}, {}, 2},
      {"cbRating1", {0, "Rating Singles:"}, {0, "Rating1"}, {}, 2},
      {"cbRating2", {0, "Rating Doubles:"}, {0, "Rating2"}, {}, 2},
      {"cbRating3", {0, "Rating Mixed:"}, {0, "Rating3"}, {}, 2},
      {"cbPoints1", {0, "Points Singles:"}, {0, "Points1"}, {}, 2},
      {"cbPoints2", {0, "Points Doubles:"}, {0, "Points2"}, {}, 2},
      {"cbPoints3", {0, "Points Mixed:"}, {0, "Points3"}, {}, 2},
      {"cbPaid", {0, "Paid:"}, {0, "Paid"}, {}, 2},
      {"cbDiscount", {0, "Discount:"}, {0, "Discount"}, {}, 2},
      {"cbSeed", {0, "Seed:"}, {0, "Seed"}, {}, 2},
      {"cbEvent", {0, "Event:"}, {0, "Event"}, {}, 2},
      {"cbBackNr", {0, "Back Nr:"}, {0, "Back nr"}, {}, 2},
      {"cbPartner", {0, "Partner ID:"}, {0, "Partner"}, {}, 2},
      {"cbEventForeignID", {0, "EventID:"}, {0, "EventID"}, {}, 2},
      {"cbWeight", {0, "Weight:"}, {0, "Weight"}, {}, 2},
      {"cbAcceptType", {0, "Accept Type:"}, {0, "AcceptType"}, {}, 2},
  }};
  return boxes;
}

TDateTime EntryDateOfBirth(TDateTime cellDate, const QString& cellText) {
  const auto tooEarly = [](TDateTime date) {
    if (date == 0)
      return true;
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return year < 1910;
  };
  TDateTime date = cellDate;
  if (!tooEarly(date))
    return date;
  const QString text = cellText.trimmed();
  if (const std::optional<TDateTime> parsed = ParseShortDate(text))
    date = *parsed;
  else
    date = 0;
  if (!tooEarly(date))
    return date;
  if (text.size() == 4) {
    bool ok = false;
    const int year = text.toInt(&ok);
    if (ok && year >= 1910 && year <= 2050)
      return EncodeDate(year, 1, 1);
    return date;
  }
  if (text.size() == 6 || text.size() == 8)
    return ImportDateText(text);
  return date;
}

void ApplySeedText(TStageEntry* stageEntry, const QString& seed) {
  if (!stageEntry)
    return;
  const qsizetype slash = seed.indexOf(u'/');
  if (slash < 0) {
    stageEntry->Seed1 = seed.toInt();
    stageEntry->Seed2 = 0;
  } else {
    stageEntry->Seed1 = seed.left(slash).toInt();
    stageEntry->Seed2 = seed.mid(slash + 1, 100).toInt();
  }
}

TImportEntriesForm::TImportEntriesForm(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                                       TWorksheetChooser chooseWorksheet)
    : Records(tournament.Organization()),
      FTournament(tournament),
      FUI(ui),
      FClock(clock),
      FExcel(std::make_unique<TExcelImport>(ui, std::move(chooseWorksheet))) {
  const TOrganizationProfile& profile = OrganizationProfile();
  const bool lta = tournament.Organization() == 17;
  const bool judo = tournament.Sport() == sportJudo;
  FVisible.fill(true);
  FVisible[ebAsianName] = tournament.Sport() == sportBadminton;
  FVisible[ebRanking2] = tournament.UseDoublesRanking;
  FVisible[ebRanking3] = tournament.UseMixedRanking;
  FVisible[ebRating3] = tournament.UseMixedRating;
  FVisible[ebLevel2] = tournament.UseDoublesLevel && !lta;
  FVisible[ebLevel3] = tournament.UseMixedLevel && !lta;
  FVisible[ebLevel1] = !lta;
  FVisible[ebBackNr] = tournament.UseBackNr;
  FVisible[ebPoints1] = FVisible[ebPoints2] = profile.UsePoints;
  FVisible[ebPoints3] = profile.UsePoints && tournament.UseMixedPoints;
  FVisible[ebCounty] = lta;
  FVisible[ebAccountName] = FVisible[ebBankAccount] = false;
  FVisible[ebWeight] = judo;
  if (!profile.UseRating)
    FVisible[ebRating1] = FVisible[ebRating2] = FVisible[ebRating3] = false;
  FVisible[ebEventForeignID] = tournament.Organization() == 13;
  for (TEvent* event : tournament.Events()) {
    for (const auto& [stageType, qualifying] : {std::pair{1, false}, std::pair{2, true}}) {
      if (const TStage* stage = event->Stages().ItemByStageType(stageType))
        EventItems.push_back({event, qualifying, event->FullName() + u' ' + stage->Name, false});
    }
  }
  ShowPage(pgFile);
}

TImportEntriesForm::~TImportEntriesForm() = default;

QString TImportEntriesForm::BoxLabel(TEntryBox box) const {
  if (box == ebState && FTournament.Organization() == 17)
    return LoadStr(str::importentries::CountyLabel) + u':';
  if (box == ebLevel1 && FTournament.Sport() == sportJudo)
    return Program().LevelTerm + u':';
  return LoadStr(EntryBoxes()[size_t(box)].Label);
}

void TImportEntriesForm::Browse() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::importentries::Filter);
  const QString fileName = FUI.ChooseOpenFile(choice);
  if (!fileName.isEmpty())
    OpenFile(fileName);
  ShowPage(FPage);
}

bool TImportEntriesForm::OpenFile(const QString& fileName) {
  const QString extension = QFileInfo(fileName).suffix().toLower();
  ValidFile = false;
  if (extension == u"xls" || extension == u"xlsx") {
    // The regional federation's edition reads one worksheet per event: no sheet is chosen,
    // the workbook is only checked here and read whole on Next.
    const bool perEvent = Edition() == edMVJX;
    bool opened = false;
    if (perEvent) {
      try {
        TXLSWorkbook::FromFile(fileName);
        opened = true;
      } catch (const std::exception& e) {
        FUI.ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
        FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importwizard::NotOpened));
      }
    } else {
      opened = OpenImportWorkbook(*FExcel, FUI, fileName);
    }
    if (!opened) {
      ShowPage(FPage);
      return false;
    }
    ImportType = perEvent ? eitMALVORI : eitExcel;
  } else if (extension == u"csv") {
    ImportType = eitSICC;
  } else if (extension == u"jx") {
    // Storage's messages tell why another tournament file cannot be read.
    try {
      FOtherFile = std::make_unique<TOtherTournamentFile>(fileName, OpenFileName);
    } catch (const Exception& e) {
      FOtherFile.reset();
      FUI.ShowMessage(TMessageKind::Error, e.Message());
      ShowPage(FPage);
      return false;
    }
    ImportType = eitTournament;
  } else {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(str::importwizard::UnknownExtension));
    ShowPage(FPage);
    return false;
  }
  FFileName = fileName;
  FileBox = fileName;
  ValidFile = true;
  for (TFieldLink& box : Boxes)
    FExcel->ListFieldNames(box);
  ShowPage(FPage);
  return true;
}

namespace {
// When a default column name is listed and searched.
enum class TColumnUse {
  Always,
  DoublesLevels,
  MixedLevels,
  County,  // organization 17
  DoublesRankings,
  MixedRankings,
  MixedRatings,
  Points,
  PointsMixedRatings,
  EventForeignID,  // organization 13
};

struct TDefaultColumn {
  TEntryBox Box;
  TColumnUse Use;
};

// In the order they are listed and searched.
constexpr TDefaultColumn DefaultColumns[] = {
    {ebMemberID, TColumnUse::Always},
    {ebName, TColumnUse::Always},
    {ebFirstName, TColumnUse::Always},
    {ebMiddleName, TColumnUse::Always},
    {ebAddress, TColumnUse::Always},
    {ebAddress2, TColumnUse::Always},
    {ebAddress3, TColumnUse::Always},
    {ebPostalCode, TColumnUse::Always},
    {ebCity, TColumnUse::Always},
    {ebState, TColumnUse::Always},
    {ebCountry, TColumnUse::Always},
    {ebAsianName, TColumnUse::Always},  // listed for badminton only
    {ebPhoneHome, TColumnUse::Always},
    {ebPhoneWork, TColumnUse::Always},
    {ebMobile, TColumnUse::Always},
    {ebEmail, TColumnUse::Always},
    {ebGender, TColumnUse::Always},
    {ebDOB, TColumnUse::Always},
    {ebLevel1, TColumnUse::Always},
    {ebLevel2, TColumnUse::DoublesLevels},
    {ebLevel3, TColumnUse::MixedLevels},
    {ebClub, TColumnUse::Always},
    {ebCounty, TColumnUse::County},
    {ebMemo, TColumnUse::Always},
    {ebRanking1, TColumnUse::Always},
    {ebRanking2, TColumnUse::DoublesRankings},
    {ebRanking3, TColumnUse::MixedRankings},
    {ebRating1, TColumnUse::Always},
    {ebRating2, TColumnUse::Always},
    {ebRating3, TColumnUse::MixedRatings},
    {ebPoints1, TColumnUse::Points},
    {ebPoints2, TColumnUse::Points},
    {ebPoints3, TColumnUse::PointsMixedRatings},
    {ebPaid, TColumnUse::Always},
    {ebDiscount, TColumnUse::Always},
    {ebSeed, TColumnUse::Always},
    {ebAcceptType, TColumnUse::Always},
    {ebEvent, TColumnUse::Always},
    {ebPartner, TColumnUse::Always},
    {ebBackNr, TColumnUse::Always},
    {ebWeight, TColumnUse::Always},
    {ebEventForeignID, TColumnUse::EventForeignID},
};

bool ColumnUsed(TColumnUse use, const TTournament& tournament) {
  const bool points = OrganizationProfile().UsePoints;
  switch (use) {
    case TColumnUse::Always:
      return true;
    case TColumnUse::DoublesLevels:
      return tournament.UseDoublesLevel;
    case TColumnUse::MixedLevels:
      return tournament.UseMixedLevel;
    case TColumnUse::County:
      return tournament.Organization() == 17;
    case TColumnUse::DoublesRankings:
      return tournament.UseDoublesRanking;
    case TColumnUse::MixedRankings:
      return tournament.UseMixedRanking;
    case TColumnUse::MixedRatings:
      return tournament.UseMixedRating;
    case TColumnUse::Points:
      return points;
    case TColumnUse::PointsMixedRatings:
      return points && tournament.UseMixedRating;
    case TColumnUse::EventForeignID:
      return tournament.Organization() == 13;
  }
  return false;
}
}  // namespace

QStringList TImportEntriesForm::DefaultColumnNames() const {
  QStringList names;
  for (const TDefaultColumn& column : DefaultColumns) {
    if (!ColumnUsed(column.Use, FTournament) ||
        (column.Box == ebAsianName && FTournament.Sport() != sportBadminton))
      continue;
    const TEntryBoxDef& def = EntryBoxes()[size_t(column.Box)];
    names << LoadStr(def.LinkName);
    if (*def.LinkName2.Text)
      names << LoadStr(def.LinkName2);
  }
  return names;
}

void TImportEntriesForm::ShowLinkedNames() {
  FUI.ShowMessage(TMessageKind::Information, FExcel->LinkedNames.join(QStringLiteral("\r\n")));
}

void TImportEntriesForm::LinkFields() {
  FExcel->LinkedNames.clear();
  for (const TDefaultColumn& column : DefaultColumns) {
    if (!ColumnUsed(column.Use, FTournament))
      continue;
    const TEntryBoxDef& def = EntryBoxes()[size_t(column.Box)];
    const QString name = LoadStr(def.LinkName);
    FExcel->SearchField(Boxes[size_t(column.Box)], name,
                        *def.LinkName2.Text ? LoadStr(def.LinkName2) : QString());
    // The sport's word for level is the singles level's second name, searched on its own.
    if (column.Box == ebLevel1 && FExcel->ColByName(name) < 0 && !Program().LevelTerm.isEmpty())
      FExcel->SearchField(Boxes[ebLevel1], Program().LevelTerm);
  }
}

void TImportEntriesForm::ReadExcel() {
  TBusyCursor busy(FUI);
  TProgressFormScope progress(FUI, QString());
  Records.Clear();
  for (size_t b = 0; b < FGiven.size(); ++b)
    FGiven[b] = Linked(TEntryBox(b));
  const TXLSWorksheet* sheet = FExcel->Sheet();
  if (!sheet || !Linked(ebName)) {
    Ticked.assign(0, true);
    return;
  }
  const auto text = [this](TEntryBox box, int32_t row) {
    return Linked(box) ? FExcel->CellAsString(Boxes[size_t(box)], row) : QString();
  };
  const int32_t lastRow = sheet->LastRow();
  for (int32_t row = FExcel->HeaderRow() + 1; row <= lastRow; ++row) {
    FUI.SetProgressFormPosition(int32_t(Round(row * 100.0 / lastRow)));
    const QString name = text(ebName, row).trimmed();
    if (name.isEmpty())
      continue;
    TImportPlayer* p = Records.Add();
    p->MemberID = text(ebMemberID, row);
    p->Name = name;
    const qsizetype comma = name.indexOf(u',');
    if (comma >= 0) {
      p->Name = name.left(comma).trimmed();
      p->FirstName = name.mid(comma + 1).trimmed().left(100);
    }
    if (const QString first = text(ebFirstName, row); !first.isEmpty())
      p->FirstName = first;
    p->MiddleName = text(ebMiddleName, row);
    p->Address = text(ebAddress, row);
    p->Address2 = text(ebAddress2, row);
    p->Address3 = text(ebAddress3, row);
    p->PostalCode = text(ebPostalCode, row);
    p->City = text(ebCity, row);
    p->State = text(ebState, row);
    p->Country = text(ebCountry, row);
    p->PhoneHome = text(ebPhoneHome, row);
    p->PhoneWork = text(ebPhoneWork, row);
    p->Mobile = text(ebMobile, row);
    p->Email = text(ebEmail, row);
    p->Level1 = text(ebLevel1, row);
    p->Level2 = text(ebLevel2, row);
    p->Level3 = text(ebLevel3, row);
    p->Club = text(ebClub, row);
    p->County = text(ebCounty, row);
    p->Memo = text(ebMemo, row);
    if (Linked(ebAsianName)) {
      const QString asian = text(ebAsianName, row).toUpper().trimmed();
      p->HasAsianName = asian.startsWith(u'Y') || asian.startsWith(u'1');
    }
    if (Linked(ebGender)) {
      const QString gender = text(ebGender, row).toUpper().trimmed();
      const QChar first = gender.isEmpty() ? QChar() : gender.front();
      if (first == u'M' || first == u'H')
        p->Gender = QStringLiteral("M");
      else if (first == u'V' || first == u'F' || first == u'W')
        p->Gender = QStringLiteral("F");
    }
    if (Linked(ebDOB))
      p->DOB = EntryDateOfBirth(FExcel->CellAsDateTime(Boxes[ebDOB], row), text(ebDOB, row));
    const auto integer = [this](TEntryBox box, int32_t row) {
      return Linked(box) ? FExcel->CellAsInteger(Boxes[size_t(box)], row) : 0;
    };
    const auto number = [this](TEntryBox box, int32_t row) {
      return Linked(box) ? FExcel->CellAsFloat(Boxes[size_t(box)], row) : 0.0;
    };
    p->Ranking1 = integer(ebRanking1, row);
    p->Ranking2 = integer(ebRanking2, row);
    p->Ranking3 = integer(ebRanking3, row);
    p->Rating1 = ParseRating(text(ebRating1, row));
    p->Rating2 = ParseRating(text(ebRating2, row));
    p->Rating3 = ParseRating(text(ebRating3, row));
    p->Points1 = ParseRating(text(ebPoints1, row));
    p->Points2 = ParseRating(text(ebPoints2, row));
    p->Points3 = ParseRating(text(ebPoints3, row));
    p->Weight = number(ebWeight, row);
    p->BankAccount = text(ebBankAccount, row);
    p->AccountName = text(ebAccountName, row);
    p->Paid = Currency::FromDouble(number(ebPaid, row));
    p->Discount = Currency::FromDouble(number(ebDiscount, row));
    p->Seed = text(ebSeed, row);
    p->AcceptType = text(ebAcceptType, row);
    p->Event = text(ebEvent, row);
    p->EventForeignID = text(ebEventForeignID, row);
    p->EventPartnerID = text(ebPartner, row);
    p->BackNr = integer(ebBackNr, row);
  }
  Ticked.assign(size_t(Records.Count()), true);
}

bool TImportEntriesForm::ReadAccreditationList() {
  Records.Clear();
  Ticked.clear();
  FGiven.fill(false);
  QString text, problem;
  if (!ReadImportText(FFileName, TImportPlayersForm::MaxFileSize, text, problem)) {
    FUI.ShowMessage(
        TMessageKind::Error,
        LoadStr(str::importplayers::ReadingStopped).arg(FFileName, problem.isEmpty() ? FFileName : problem));
    return false;
  }
  const QStringList lines = SplitImportLines(text);
  if (lines.isEmpty())
    return true;
  const QStringList header = lines.front().split(u'|');
  const auto column = [&header](const char* name) { return int32_t(header.indexOf(QLatin1String(name))); };
  const int32_t adNo = column("AD_NO"), dob = column("DOB"), gender = column("GENDER"),
                ifNo = column("IF NO"), noc = column("NOC_CD"), family = column("FAMILY_NAME"),
                given = column("GIVEN_NAME");
  if (adNo < 0) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importentries::NoADNo));
    return false;
  }
  if (family < 0) {
    FUI.ShowMessage(TMessageKind::Error, LoadStr(str::importentries::NoFamilyName));
    return false;
  }
  FGiven[ebName] = true;
  FGiven[ebFirstName] = given >= 0;
  FGiven[ebMemberID] = ifNo >= 0;
  FGiven[ebCountry] = noc >= 0;
  FGiven[ebGender] = gender >= 0;
  FGiven[ebDOB] = dob >= 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList f = lines[i].split(u'|');
    const auto value = [&f](int32_t c) { return c >= 0 ? f.value(c).trimmed() : QString(); };
    if (value(family).isEmpty() && value(given).isEmpty())
      continue;
    TImportPlayer* p = Records.Add();
    p->Name = value(family);
    p->FirstName = value(given);
    p->MemberID = value(ifNo);
    p->ForeignID = value(adNo);
    p->Country = value(noc);
    const QString g = value(gender).toUpper();
    if (g.startsWith(u'M'))
      p->Gender = QStringLiteral("M");
    else if (g.startsWith(u'V') || g.startsWith(u'F') || g.startsWith(u'W'))
      p->Gender = QStringLiteral("F");
    const QDate date = QDate::fromString(value(dob).left(10), QStringLiteral("yyyy-MM-dd"));
    p->DOB = date.isValid() ? FromQDate(date) : 0;
  }
  Ticked.assign(size_t(Records.Count()), true);
  return true;
}

bool TImportEntriesForm::ReadPerEventWorksheets() {
  TBusyCursor busy(FUI);
  TProgressFormScope progress(FUI, QString());
  Records.Clear();
  Ticked.clear();
  FGiven.fill(false);
  // Read again, whole, with a workbook of its own.
  TXLSWorkbook workbook;
  try {
    workbook = TXLSWorkbook::FromFile(FFileName);
  } catch (const std::exception& e) {
    FUI.ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
    return false;
  }
  for (const TEntryBox box : {ebName, ebFirstName, ebCountry, ebGender, ebDOB})
    FGiven[box] = true;
  for (int32_t s = 0; s < workbook.Count(); ++s) {
    const TXLSWorksheet* sheet = workbook.Sheet(s);
    TEvent* event = FTournament.Events().ItemByName(sheet->Name());
    if (!event || event->IsDoubles())
      continue;
    const int32_t matchType = event->MatchType();
    const QString gender = QList<int32_t>{1, 4, 11, 13}.contains(matchType)   ? QStringLiteral("M")
                           : QList<int32_t>{2, 5, 12, 14}.contains(matchType) ? QStringLiteral("F")
                                                                              : QString();
    QString previousType;
    int32_t position = 0;
    for (int32_t row = 1; row < 250 && row <= sheet->LastRow(); ++row) {
      if (FExcel->CellAsString(sheet, 1, row).isEmpty())
        continue;
      TImportPlayer* p = Records.Add();
      p->Name = FExcel->CellAsString(sheet, 1, row);
      p->FirstName = FExcel->CellAsString(sheet, 2, row);
      p->Country = FExcel->CellAsString(sheet, 3, row).left(3);
      p->Gender = gender;
      p->DOB = FExcel->CellAsDateTime(sheet, 4, row);
      p->AcceptType = FExcel->CellAsString(sheet, 6, row);
      p->AcceptRankingJunior = FExcel->CellAsInteger(sheet, 5, row);
      p->SeedRankingJunior = FExcel->CellAsInteger(sheet, 7, row);
      p->EventID = event->ID();
      position = p->AcceptType == previousType ? position + 1 : 1;
      p->AcceptPosition = position;
      previousType = p->AcceptType;
    }
  }
  Ticked.assign(size_t(Records.Count()), true);
  return true;
}

bool TImportEntriesForm::ReadTournamentFile() {
  Records.Clear();
  Ticked.clear();
  FGiven.fill(false);
  if (!FOtherFile)
    return false;
  TBusyCursor busy(FUI);
  TProgressFormScope progress(FUI, QString());
  try {
    const TOtherTournamentFile& file = *FOtherFile;
    const bool address23 = file.HasColumn("player", "address2") && file.HasColumn("player", "address3");
    // Ratings live in the player's rating entry of type 1; older files kept them in the
    // player's row, which is the fallback.
    const bool ratingEntries = file.HasColumn("playerratingentry", "rating1");
    const bool ratingColumns = file.HasColumn("player", "rating1");
    const auto rating = [&](int n) {
      const std::string column = "rating" + std::to_string(n);
      const std::string entry = "(SELECT r." + column +
                                " FROM playerratingentry r WHERE r.playerid = p.id AND r.ratingtype = 1 "
                                "ORDER BY r.id LIMIT 1)";
      if (ratingEntries && ratingColumns)
        return "COALESCE(" + entry + ", p." + column + ")";
      return ratingEntries ? entry : ratingColumns ? "p." + column : std::string("0");
    };
    const bool points = file.HasColumn("player", "points1");
    SQLite::Statement query(
        file.Connection(),
        std::string("SELECT p.name, p.firstname, p.middlename, p.memberid, p.dob, p.gender, p.address, ") +
            (address23 ? "p.address2, p.address3" : "'', ''") +
            ", p.postalcode, p.city, p.state, p.country, p.phone, p.office, p.mobile, p.email, p.ranking1, "
            "p.ranking2, p.ranking3, c.name, p.county, "
            "(SELECT l.name FROM playerlevelentry e JOIN playerlevel l ON l.id = e.level1 "
            " WHERE e.playerid = p.id AND e.leveltype = 1), "
            "(SELECT l.name FROM playerlevelentry e JOIN playerlevel l ON l.id = e.level2 "
            " WHERE e.playerid = p.id AND e.leveltype = 1), "
            "(SELECT l.name FROM playerlevelentry e JOIN playerlevel l ON l.id = e.level3 "
            " WHERE e.playerid = p.id AND e.leveltype = 1), " +
            rating(1) + ", " + rating(2) + ", " + rating(3) + ", " +
            (points ? "p.points1, p.points2, p.points3" : "0, 0, 0") +
            " FROM player p LEFT JOIN club c ON c.id = p.club ORDER BY p.name, p.firstname");
    SQLite::Statement count(file.Connection(), "SELECT count(*) FROM player");
    const int64_t total = count.executeStep() ? count.getColumn(0).getInt64() : 0;
    const auto text = [&query](int column) {
      return QString::fromStdString(query.getColumn(column).getString());
    };
    int64_t number = 0;
    while (query.executeStep()) {
      if (total > 0)
        FUI.SetProgressFormPosition(int32_t(Round(double(++number) * 100 / double(total))));
      TImportPlayer* p = Records.Add();
      p->Name = text(0);
      p->FirstName = text(1);
      p->MiddleName = text(2);
      p->MemberID = text(3);
      p->DOB = query.getColumn(4).getDouble();
      const int gender = query.getColumn(5).getInt();
      p->Gender = gender == 1 ? QStringLiteral("M") : gender == 2 ? QStringLiteral("F") : QString();
      p->Address = text(6);
      p->Address2 = text(7);
      p->Address3 = text(8);
      p->PostalCode = text(9);
      p->City = text(10);
      p->State = text(11);
      // The other file names the country by the built-in table's ID; this tournament finds
      // it again by that row's name.
      if (!query.getColumn(12).isNull())
        p->Country = DefaultCountryName(query.getColumn(12).getInt(), FTournament.Sport());
      p->PhoneHome = text(13);
      p->PhoneWork = text(14);
      p->Mobile = text(15);
      p->Email = text(16);
      p->Ranking1 = query.getColumn(17).getInt();
      p->Ranking2 = query.getColumn(18).getInt();
      p->Ranking3 = query.getColumn(19).getInt();
      p->Club = text(20);
      if (FTournament.Organization() == 17)
        if (const TCountry* county = FTournament.Counties().ItemByID(query.getColumn(21).getInt()))
          p->County = county->Code;
      p->Level1 = text(22);
      p->Level2 = text(23);
      p->Level3 = text(24);
      p->Rating1 = query.getColumn(25).getDouble();
      p->Rating2 = query.getColumn(26).getDouble();
      p->Rating3 = query.getColumn(27).getDouble();
      p->Points1 = query.getColumn(28).getDouble();
      p->Points2 = query.getColumn(29).getDouble();
      p->Points3 = query.getColumn(30).getDouble();
    }
  } catch (const SQLite::Exception& e) {
    Records.Clear();
    FUI.ShowMessage(TMessageKind::Error,
                    LoadStr(str::importplayers::ReadingStopped).arg(FFileName, QString::fromUtf8(e.what())));
    return false;
  }
  // Everything the file holds of a player is given: empty values clear.
  for (const TEntryBox box :
       {ebMemberID,   ebName,   ebFirstName, ebMiddleName, ebAddress,   ebAddress2,  ebAddress3,
        ebPostalCode, ebCity,   ebState,     ebCountry,    ebPhoneHome, ebPhoneWork, ebMobile,
        ebEmail,      ebGender, ebDOB,       ebClub,       ebLevel1,    ebLevel2,    ebLevel3})
    FGiven[size_t(box)] = true;
  FGiven[ebCounty] = FTournament.Organization() == 17;
  Ticked.assign(size_t(Records.Count()), true);
  return true;
}

void TImportEntriesForm::ShowPage(TPage page) {
  using namespace str::importentries;
  FPage = page;
  QString resultSub = LoadStr(ResultSub);
  resultSub.replace(QLatin1String("%d"), QString::number(Records.Count()));
  const TImportPageTexts texts{resultSub, LoadStr(ImportingSub), LoadStr(str::importwizard::NextCaption),
                               LoadStr(str::importwizard::Finish)};
  switch (page) {
    case pgFile:
      FShown = ImportWizardPage(TImportPageKind::File, texts, ValidFile, false);
      break;
    case pgPersonal:
    case pgEntry:
      FShown = ImportWizardPage(TImportPageKind::Fields, texts, ValidFile, false);
      break;
    case pgResult:
      FShown = ImportWizardPage(TImportPageKind::Result, texts, ValidFile, false);
      break;
    case pgEvents:
      FShown = ImportWizardPage(TImportPageKind::Fields, texts, ValidFile, false);
      FShown.Title = LoadStr(PageEvents);
      FShown.Subtitle = LoadStr(PageEventsSub);
      FShown.NextCaption = LoadStr(str::importwizard::Finish);
      break;
    case pgImporting:
      FShown = ImportWizardPage(TImportPageKind::Importing, texts, ValidFile, FImportDone);
      break;
  }
  if (OnPageShown)
    OnPageShown();
}

void TImportEntriesForm::StartImport() {
  RunImportStep(
      FUI, LoadStr(str::importentries::Confirm), FImportDone, [this] { ShowPage(pgImporting); },
      [this] { WriteFailed = !RunTournamentWrite(FUI, [this] { DoImportEntries(); }); });
}

void TImportEntriesForm::Import() {
  RunImportWrite(
      FImportDone, [this] { ShowPage(pgImporting); },
      [this] { WriteFailed = !RunTournamentWrite(FUI, [this] { DoImportEntries(); }); });
}

bool TImportEntriesForm::Next() {
  switch (FPage) {
    case pgFile:
      if (!ValidFile)
        return false;
      if (ImportType == eitSICC || ImportType == eitTournament || ImportType == eitMALVORI) {
        ShowPage(pgResult);
        const bool read = ImportType == eitSICC      ? ReadAccreditationList()
                          : ImportType == eitMALVORI ? ReadPerEventWorksheets()
                                                     : ReadTournamentFile();
        if (!read)
          ShowPage(pgFile);
        else
          ShowPage(pgResult);
        return false;
      }
      LinkFields();
      ShowPage(pgPersonal);
      return false;
    case pgPersonal:
      ShowPage(pgEntry);
      return false;
    case pgEntry:
      ReadExcel();
      ShowPage(pgResult);
      return false;
    case pgResult:
      // Rows that name their events, and judo's, are imported at once; only the regional
      // edition's worksheets ask first.
      if (ImportType == eitMALVORI)
        StartImport();
      else if (Linked(ebEvent) || FTournament.Sport() == sportJudo)
        Import();
      else
        ShowPage(pgEvents);
      return false;
    case pgEvents: {
      bool anyTicked = false;
      for (const TEventItem& item : EventItems)
        anyTicked = anyTicked || item.Ticked;
      if (!anyTicked && Boxes[ebEvent].ItemIndex < 0 &&
          !FUI.AskYesNo(TMessageKind::Confirmation, LoadStr(str::importentries::NoEvent)))
        return false;
      StartImport();
      return false;
    }
    case pgImporting:
      return true;
  }
  return false;
}

void TImportEntriesForm::Back() {
  switch (FPage) {
    case pgPersonal:
      ShowPage(pgFile);
      break;
    case pgEntry:
      ShowPage(pgPersonal);
      break;
    case pgResult:
      ShowPage(ImportType == eitTournament || ImportType == eitMALVORI ? pgFile : pgEntry);
      break;
    case pgEvents:
      ShowPage(pgResult);
      break;
    default:
      break;
  }
}

QStringList TImportEntriesForm::ResultColumns() const {
  static constexpr TStringEntry columns[] = {
      {0, "Name"},    {0, "First Name"}, {0, "Middle Name"}, {0, "Address"},    {0, "Postal Code"},
      {0, "City"},    {0, "State"},      {0, "Country"},     {0, "Phone Home"}, {0, "Phone Work"},
      {0, "Mobile"},  {0, "E-mail"},     {0, "Gender"},      {0, "DOB"},        {0, "Member ID"},
      {0, "Level 1"}, {0, "Level 2"},    {0, "Club"},        {0, "Ranking 1"},  {0, "Ranking 2"}};
  QStringList captions;
  for (const TStringEntry& c : columns)
    captions << LoadStr(c);
  if (FTournament.Sport() == sportJudo)
    captions[15] = Program().LevelTerm;
  return captions;
}

QStringList TImportEntriesForm::ResultRow(int32_t index) const {
  const TImportPlayer& p = *Records[index];
  const auto number = [](int32_t value) { return value == 0 ? QString() : QString::number(value); };
  return {p.Name,
          p.FirstName,
          p.MiddleName,
          p.Address,
          p.PostalCode,
          p.City,
          p.State,
          p.Country,
          p.PhoneHome,
          p.PhoneWork,
          p.Mobile,
          p.Email,
          p.Gender,
          FormatDateDisplay(p.DOB),
          p.MemberID,
          p.Level1,
          p.Level2,
          p.Club,
          number(p.Ranking1),
          number(p.Ranking2)};
}

void TImportEntriesForm::TickAll(bool ticked) {
  Ticked.assign(size_t(Records.Count()), ticked);
}

int32_t TImportEntriesForm::Search(const QString& text) const {
  for (int32_t i = 0; i < Records.Count(); ++i)
    if (Records[i]->Name.startsWith(text, Qt::CaseInsensitive))
      return i;
  return -1;
}
