#include "setup/qortournamentpropertiesform.h"

#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/kernel/tournament.h"
#include "setup/tournamentpropertiesform.h"
#include "storage/dm.h"

namespace {
struct TQORPageRow {
  int32_t Page;
  TStringEntry Caption;
  int32_t Image;
  std::vector<int> Editions;  // empty: every edition
};

const std::vector<TQORPageRow>& QORPageRows() {
  using namespace str::qorproperties;
  static const std::vector<TQORPageRow> rows = {
      {qpInfo, Info, 0, {}},
      {qpMens, Mens, 17, {edRERUD}},
      {qpWomens, Womens, 18, {edRERUD}},
      {qpBoys, Boys, 17, {edDEZURA}},
      {qpGirls, Girls, 18, {edDEZURA}},
      {qpMasters, Masters, 17, {edRUREDI}},
      {qpWheelchair, Wheelchair, 17, {edZIVOVA}},
      {qpBeach, Beach, 17, {edRURODE}},
      {qpCategories, Categories, 17, {edMVJX}},
      {qpEvents, Events, 3, {}},
      {qpDays, Days, 4, {}},
      {qpTimes, Times, 5, {edRUREDI}},
      {qpCourts, Courts, 6, {}},
      {qpOfficials, Officials, 12, {}},
      {qpPrizeMoney, PrizeMoney, 9, {edRERUD}},
      {qpEntryFee, EntryFee, 9, {edRUREDI}},
      {qpSettings, Settings, 10, {edRUREDI}},
      {qpLivescore, Livescore, 11, {edRERUD, edZIVOVA}},
  };
  return rows;
}
}  // namespace

TQORTournamentPropertiesForm::TQORTournamentPropertiesForm(const TTournamentPropertiesContext& context)
    : FTournament(context.Tournament),
      FDM(context.DM),
      FUI(context.UI),
      FDialogs(context.Dialogs),
      FNow(context.Today),
      FDays(context.Tournament, context.UI) {
  using namespace str::qorproperties;
  // 1. and 2.
  InitMenu();
  // 3. What the edition shows.
  const int32_t edition = Edition();
  Referee.Caption = LoadStr(QORSupervisor);
  const bool courtButtons = edition == edMVJX || edition == edRUREDI || edition == edZIVOVA || edition == edRURODE;
  for (TFormField* button : {&LocationAdd, &LocationEdit, &LocationDelete})
    button->Visible = courtButtons;
  EventDelete.Visible = edition == edRURODE;
  EventPick.Visible = edition == edZIVOVA || edition == edRURODE;
  Region.Visible = edition == edRERUD;
  if (edition == edRUREDI || edition == edZIVOVA)
    Referee.Caption = LoadStr(QORReferee);
  else if (edition == edMVJX)
    Referee.Caption = LoadStr(str::qorproperties::Referee) + u':';
  // The fixed lists of the running edition; the others stay empty.
  if (edition == edRUREDI) {
    for (const auto& [text, code] : std::initializer_list<std::pair<const char*, int32_t>>{
             {"1A", 1}, {"1B", 2}, {"1C", 3}, {"2A", 4}, {"2B", 5}})
      Masters.TournamentType.Add(QString::fromLatin1(text), code);
    for (const auto& [text, code] : std::initializer_list<std::pair<const char*, int32_t>>{
             {"Grade 1", 22},
             {"Grade 2", 23},
             {"Grade 3", 24},
             {"Grade 4", 25},
             {"Grade 5", 26},
             {"Grade A", 27},
             {"Grade B", 28},
             {"Grade B1", 29},
             {"Grade B2", 30},
             {"World Championships", 88},
             {"Regional Championships 1", 89},
             {"Regional Championships 2", 90},
             {"Regional Championships 3", 91},
             {"QOR Masters 1000", 105},
             {"QOR Masters 700", 106},
             {"QOR Masters 400", 107},
             {"QOR Masters 200", 108},
             {"QOR Masters 100", 109}})
      Masters.Category.Add(QString::fromLatin1(text), code);
  } else if (edition == edZIVOVA) {
    for (const auto& [text, code] : std::initializer_list<std::pair<const char*, int32_t>>{
             {"QOR Masters Series", 44},
             {"QOR Junior Series", 43},
             {"Grand Slam", 77},
             {"QOR Junior Grand Slam", 122},
             {"1000", 74},
             {"500", 75},
             {"250", 76},
             {"175", 123},
             {"100", 124},
             {"50", 125},
             {"Regional Games", 127},
             {"QOR 1 Series", 39},
             {"QOR 2 Series", 40},
             {"QOR 3 Series", 41},
             {"QOR Future Series", 42},
             {"Super Series", 45},
             {"Paralympics", 51}})
      Wheelchair.Category.Add(QString::fromLatin1(text), code);
  } else if (edition == edRURODE) {
    Beach.Category.Add(QStringLiteral("QOR Beach Tennis Championships"), 96);
    Beach.Category.Add(QStringLiteral("QOR Beach Tennis Regular Tour"), 98);
  } else if (edition == edMVJX) {
    for (TChoiceField* choice : {&Categories.Category12, &Categories.Category14, &Categories.Category16}) {
      for (const auto& [text, code] : std::initializer_list<std::pair<const char*, int32_t>>{
               {"Category 1", 1}, {"Category 2", 2}, {"Category 3", 3}})
        choice->Add(QString::fromLatin1(text), code);
    }
    Categories.Category12.Add(QStringLiteral("Malvori Festival"), 96);
    Categories.Category12.Add(QStringLiteral("Invitational"), 95);
    for (TChoiceField* choice : {&Categories.Category14, &Categories.Category16}) {
      choice->Add(QStringLiteral("Super Category"), 4);
      choice->Add(QStringLiteral("QOR/Malvori Development Championship"), 97);
      choice->Add(QStringLiteral("Malvori Masters"), 98);
      choice->Add(QStringLiteral("European Junior Championships"), 99);
    }
    Categories.Category14.Add(QStringLiteral("Small States"), 100);
  }
  for (TChoiceField* display : {&Masters.TournamentType, &Masters.Category, &Wheelchair.Category, &Beach.Category})
    display->Enabled = false;
  City.MaxLength = 50;
  Nation.MaxLength = 50;
  Banner.MaxLength = 50;
  Logo.Visible = false;
  // 4. and 5.
  FDays.Calendar = DateOf(FNow);
  FillFixedLists();
  // The commands whose dialogs are there.
  EventEdit.Enabled = FDialogs.Has(TSetupDialog::EventProperties);
  EventPick.Enabled = FDialogs.Has(TSetupDialog::EventPicker);
  LocationAdd.Enabled = LocationEdit.Enabled = FDialogs.Has(TSetupDialog::LocationProperties);
  OfficialEdit.Enabled = FDialogs.Has(TSetupDialog::OfficialPropertiesQOR);
  OfficialAdd.Enabled =
      OfficialEdit.Enabled && (edition == edMVJX || FDialogs.Has(TSetupDialog::InsertOfficial));
  ItemAdd.Enabled = ItemEdit.Enabled = FDialogs.Has(TSetupDialog::EntryFormItemProperties);
  OneDay.Enabled = AllDays.Enabled = FDialogs.Has(TSetupDialog::StartTimes);
  // 6.
  LoadSettings();
  LoadEvents();
  LoadLocations();
  LoadDays();
  LoadTimes();
  LoadOfficials();
  LoadEntryFormItems();
  LoadRounds();
}

QString TQORTournamentPropertiesForm::PageTitle(int32_t page) {
  for (const TQORPageRow& row : QORPageRows())
    if (row.Page == page)
      return LoadStr(row.Caption);
  return QString();
}

void TQORTournamentPropertiesForm::InitMenu() {
  const int edition = Edition();
  Menu.clear();
  for (const TQORPageRow& row : QORPageRows()) {
    bool shown = row.Editions.size() == 0;
    for (int e : row.Editions)
      shown = shown || e == edition;
    if (shown)
      Menu.push_back({row.Page, LoadStr(row.Caption), row.Image});
  }
  SelectMenuEntry(0);
}

void TQORTournamentPropertiesForm::FillFixedLists() {
  using namespace str::qorproperties;
  for (TQORCircuitFields* circuit : {&Mens, &Womens}) {
    circuit->PrizeMoney.Clear();
    circuit->PrizeMoney.Add(QStringLiteral("0"), 0);
    circuit->PrizeMoney.Add(QStringLiteral("15.000"), 15000);
    circuit->PrizeMoney.Add(QStringLiteral("30.000"), 30000);
  }
  Womens.PrizeMoney.Add(QStringLiteral("40.000"), 40000);
  Womens.PrizeMoney.Add(QStringLiteral("60.000"), 60000);
  Womens.PrizeMoney.Add(QStringLiteral("100.000"), 100000);
  PrizemoneyTable.Clear();
  PrizemoneyTable.Add(QStringLiteral("USD"), 0);
  PrizemoneyTable.Add(QStringLiteral("EUR"), 1);
  Region.Clear();
  Region.Add(LoadStr(Other), 0);
  Region.Add(LoadStr(Europe), 1);
  Region.Add(LoadStr(USA), 2);
  FillFeeChoices(FeeType, FeeCalculation);
}

void TQORTournamentPropertiesForm::SelectMenuEntry(int32_t index) {
  if (index < 0 || index >= int32_t(Menu.size()))
    return;
  MenuIndex = index;
  ActivePage = Menu[size_t(index)].Page;
  PageCaption = Menu[size_t(index)].Caption;
}

void TQORTournamentPropertiesForm::ShowPage(int32_t page) {
  for (size_t i = 0; i < Menu.size(); ++i)
    if (Menu[i].Page == page) {
      SelectMenuEntry(int32_t(i));
      return;
    }
}

void TQORTournamentPropertiesForm::ActivatePage(int32_t page) {
  ShowPage(page);
  if (ActivePage == page)
    return;
  // A page the edition's menu does not list is still shown when a check names it.
  MenuIndex = -1;
  ActivePage = page;
  PageCaption = PageTitle(page);
}

int32_t TQORTournamentPropertiesForm::PageNumber(TPropertiesPage page) {
  switch (page) {
    case TPropertiesPage::Info:
      return qpInfo;
    case TPropertiesPage::Days:
      return qpDays;
    case TPropertiesPage::Locations:
      return qpCourts;
    case TPropertiesPage::Events:
      return qpEvents;
    case TPropertiesPage::Officials:
      return qpOfficials;
  }
  return qpInfo;
}

bool TQORTournamentPropertiesForm::HiddenKey(QChar letter) {
  if (letter.toUpper() != u'E')
    return false;
  if (FDialogs.Has(TSetupDialog::CategoryPicker))
    FDialogs.PickEventsByCategory();
  return true;
}

// ---- Days and Times ------------------------------------------------------------------------------

void TQORTournamentPropertiesForm::LoadDays() {
  FDays.LoadDays();
}

void TQORTournamentPropertiesForm::LoadTimes() {
  FDays.LoadTimes();
  TimesPerDay.SetValue(FDays.TimesPerDay());
  FDays.SetTimesPerDay(TimesPerDay.Value());
}

void TQORTournamentPropertiesForm::SaveDays() {
  // The federation's days never take availability of their own.
  FDays.SaveDays(false);
}

void TQORTournamentPropertiesForm::SaveTimes() {
  FDays.SaveTimes(FDM);
}

void TQORTournamentPropertiesForm::TimesPerDayChanged() {
  FDays.SetTimesPerDay(TimesPerDay.Value());
}

void TQORTournamentPropertiesForm::AddDayClicked() {
  FDays.AddDay();
}

void TQORTournamentPropertiesForm::DeleteDayClicked() {
  FDays.DeleteDay();
}

// The generator may make as many times as the grid has columns.
void TQORTournamentPropertiesForm::OneDayClicked() {
  FDays.OneDay(FDialogs, TimesPerDay.Value());
}

void TQORTournamentPropertiesForm::AllDaysClicked() {
  FDays.AllDays(FDialogs, TimesPerDay.Value());
}

void TQORTournamentPropertiesForm::CopyClicked() {
  if (!FDays.CopyToAllDays())
    ShowPage(qpDays);
}

void TQORTournamentPropertiesForm::ImportClicked() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::qorproperties::TournamentFiles);
  const QString file = FUI.ChooseOpenFile(choice);
  if (file.isEmpty())
    return;
  if (FDays.ImportTimes(file))
    TimesPerDay.SetValue(FDays.TimesPerDay());
}

bool TQORTournamentPropertiesForm::TimeCellLeft(int32_t column, int32_t row) {
  return FDays.CheckCell(column, row);
}
