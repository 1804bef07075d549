#include "controls/formbinder.h"
#include "foundation/commandguard.h"
#include "foundation/programcontext.h"
#include "setup/frmtournamentproperties.h"
#include "setup/propertieswidgets.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QFormLayout* FormOf(QWidget* page) {
  auto* layout = new QFormLayout(page);
  layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  return layout;
}

}  // namespace

void TfrmTournamentProperties::Text(QFormLayout* layout, TTextField& field, const QString& caption,
                                    const char* name) {
  AddTextRow(this, layout, *FBinder, field, caption, name);
}

void TfrmTournamentProperties::Check(QVBoxLayout* layout, TCheckField& field, const QString& caption,
                                     const char* name) {
  AddCheck(this, layout, *FBinder, field, caption, name);
}

void TfrmTournamentProperties::Spin(QFormLayout* layout, TSpinField& field, const QString& caption,
                                    const char* name) {
  auto* spin = new QSpinBox(this);
  spin->setObjectName(QString::fromLatin1(name));
  auto* label = new QLabel(caption, this);
  FBinder->Bind(field, spin);
  FBinder->Follow(field, label);
  layout->addRow(label, spin);
}

void TfrmTournamentProperties::Choice(QFormLayout* layout, TChoiceField& field, const QString& caption,
                                      const char* name) {
  AddChoiceRow(this, layout, *FBinder, field, caption, name);
}

// ---- Info and Address --------------------------------------------------------------------------

QWidget* TfrmTournamentProperties::BuildInfoPage() {
  TTournamentPropertiesForm& f = *FForm;
  auto* page = new QWidget(this);
  QFormLayout* form = FormOf(page);
  Text(form, f.TournamentName, QStringLiteral("Tournament Name:"), "edtTournamentName");
  if (auto* name = page->findChild<QLineEdit*>(QStringLiteral("edtTournamentName")))
    connect(name, &QLineEdit::editingFinished, this, [this] { Do([this] { FForm->TournamentNameExit(); }); });
  Text(form, f.TournamentNr, QStringLiteral("Tournament Number:"), "edtTournamentNr");
  Choice(form, f.TournamentType, QStringLiteral("Tournament Type:"), "cbTournamentType");
  Choice(form, f.Grading, QStringLiteral("Grading:"), "cbGrading");
  Text(form, f.Director, QStringLiteral("Tournament Organizer:"), "edtDirector");
  Text(form, f.DirectorPhone, QStringLiteral("Organizer Phone:"), "edtDirectorPhone");
  Text(form, f.DirectorEmail, QStringLiteral("Organizer E-mail:"), "edtDirectorEmail");
  Text(form, f.Referee, QStringLiteral("Referee:"), "edtReferee");
  Text(form, f.RefereePhone, QStringLiteral("Referee Phone:"), "edtRefereePhone");
  Text(form, f.RefereeEmail, QStringLiteral("Referee E-mail:"), "edtRefereeEmail");
  Text(form, f.Category, QStringLiteral("Category (Youth):"), "edtCategory");
  for (auto [field, caption, name, button] :
       {std::tuple{&f.Logo, "Report logo:", "edtLogo", "Button21"},
        std::tuple{&f.Banner, "Sponsor Banner:", "edtBanner", "Button19"}}) {
    auto* row = new QWidget(page);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* edit = new QLineEdit(row);
    edit->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(*field, edit);
    auto* browse = new QPushButton(QStringLiteral("..."), row);
    browse->setObjectName(QString::fromLatin1(button));
    TTextField* target = field;
    FBinder->OnClick(browse, [this, target] { RunGuarded(FUI, [&] { FForm->ChoosePicture(*target); }); });
    line->addWidget(edit, 1);
    line->addWidget(browse);
    form->addRow(QString::fromLatin1(caption), row);
  }
  return page;
}

QWidget* TfrmTournamentProperties::BuildAddressPage() {
  TTournamentPropertiesForm& f = *FForm;
  auto* page = new QWidget(this);
  QFormLayout* form = FormOf(page);
  Text(form, f.Venue, QStringLiteral("Venue:"), "edtVenue");
  // Organization 69 writes an address from the country down.
  auto addAddress = [&] {
    Text(form, f.Address1, QStringLiteral("Address 1:"), "edtAddress1");
    Text(form, f.Address2, QStringLiteral("Address 2:"), "edtAddress2");
    Text(form, f.Address3, QStringLiteral("Address 3:"), "edtAddress3");
    Text(form, f.PostalCode, QStringLiteral("Postal code:"), "edtPostalCode");
    Text(form, f.City, QStringLiteral("City:"), "edtCity");
    Text(form, f.State, QStringLiteral("State:"), "edtState");
    Choice(form, f.StateList, QStringLiteral("State:"), "cbState");
    Choice(form, f.Country, QStringLiteral("Country:"), "cbCountry");
  };
  if (f.CountryFirstAddress) {
    Choice(form, f.Country, QStringLiteral("Country:"), "cbCountry");
    Text(form, f.PostalCode, QStringLiteral("Postal code:"), "edtPostalCode");
    Text(form, f.State, QStringLiteral("State:"), "edtState");
    Choice(form, f.StateList, QStringLiteral("State:"), "cbState");
    Text(form, f.City, QStringLiteral("City:"), "edtCity");
    Text(form, f.Address2, QStringLiteral("Address 2:"), "edtAddress2");
    Text(form, f.Address1, QStringLiteral("Address 1:"), "edtAddress1");
  } else {
    addAddress();
  }
  Text(form, f.Website, QStringLiteral("Website:"), "edtWebsite");
  Text(form, f.Twitter, QStringLiteral("Twitter:"), "edtTwitter");
  Text(form, f.Phone, QStringLiteral("Phone:"), "edtPhone");
  Text(form, f.Fax, QStringLiteral("Fax:"), "edtFax");
  Text(form, f.Email, QStringLiteral("Email:"), "edtEmail");
  Choice(form, f.TimeZone, QStringLiteral("Time zone:"), "cbTimeZone");
  return page;
}

// ---- lists -----------------------------------------------------------------------------------

QWidget* TfrmTournamentProperties::BuildDivisionPage() {
  return ListWithButtons(plDivisions, "lvLeague",
                         {{TListCommand::Add, QStringLiteral("Add")},
                          {TListCommand::Edit, QStringLiteral("Edit")},
                          {TListCommand::Delete, QStringLiteral("Delete")},
                          {TListCommand::MoveUp, QStringLiteral("Move Up")},
                          {TListCommand::MoveDown, QStringLiteral("Move Down")},
                          {TListCommand::Sort, QStringLiteral("Sort")},
                          {TListCommand::Pick, QStringLiteral("Pick")}});
}

QWidget* TfrmTournamentProperties::BuildEventsPage() {
  return ListWithButtons(plEvents, "lvEvent",
                         {{TListCommand::Add, QStringLiteral("Add")},
                          {TListCommand::Edit, QStringLiteral("Edit")},
                          {TListCommand::Delete, QStringLiteral("Delete")},
                          {TListCommand::Pick, QStringLiteral("Pick")}});
}

QWidget* TfrmTournamentProperties::BuildLocationsPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* mode = new QComboBox(page);
  mode->setObjectName(QStringLiteral("cbCourtAvailability"));
  FBinder->Bind(FForm->CourtAvailability, mode);
  FBinder->OnChange(mode, [this] { RunGuarded(FUI, [this] { FForm->CourtAvailabilityChanged(); }); });
  layout->addWidget(mode);
  layout->addWidget(ListWithButtons(plLocations, "lvLocation",
                                    {{TListCommand::Add, QStringLiteral("Add")},
                                     {TListCommand::Edit, QStringLiteral("Edit")},
                                     {TListCommand::Delete, QStringLiteral("Delete")}}),
                    1);
  return page;
}

QWidget* TfrmTournamentProperties::BuildScorePage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(ListWithButtons(plScoringFormats, "lvScore",
                                    {{TListCommand::Add, QStringLiteral("Add")},
                                     {TListCommand::Edit, QStringLiteral("Edit")},
                                     {TListCommand::Delete, QStringLiteral("Delete")},
                                     {TListCommand::SetDefault, QStringLiteral("Set Default")}}),
                    1);
  Check(layout, FForm->AutoCompleteScore, QStringLiteral("Auto complete scores"), "chkAutoCompleteScore");
  return page;
}

QWidget* TfrmTournamentProperties::BuildOfficialsPage() {
  return ListWithButtons(plOfficials, "lvOfficial",
                         {{TListCommand::Add, QStringLiteral("Add")},
                          {TListCommand::Edit, QStringLiteral("Edit")},
                          {TListCommand::Delete, QStringLiteral("Delete")},
                          {TListCommand::Import, QStringLiteral("Import")}});
}

QWidget* TfrmTournamentProperties::BuildDrawFormatPage() {
  return ListWithButtons(plDrawFormats, "lvDrawFormat",
                         {{TListCommand::Add, QStringLiteral("Add")},
                          {TListCommand::Edit, QStringLiteral("Edit")},
                          {TListCommand::Delete, QStringLiteral("Delete")},
                          {TListCommand::SetDefault, QStringLiteral("Set Default")}});
}

// ---- Days and Times ------------------------------------------------------------------------------

QWidget* TfrmTournamentProperties::BuildDaysPage() {
  TTournamentPropertiesForm& f = *FForm;
  auto* page = new QWidget(this);
  auto* layout = new QHBoxLayout(page);
  lvDays = new QListWidget(page);
  lvDays->setObjectName(QStringLiteral("lvDays"));
  layout->addWidget(lvDays, 1);
  auto* side = new QVBoxLayout;
  MonthCalendar1 = new QCalendarWidget(page);
  MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
  FDays = new TDaysView(lvDays, MonthCalendar1, f.DaysAndTimes());
  side->addWidget(MonthCalendar1);
  auto* buttons = new QHBoxLayout;
  auto* add = new QPushButton(QStringLiteral("Add"), page);
  add->setObjectName(QStringLiteral("Button7"));
  auto* remove = new QPushButton(QStringLiteral("Delete"), page);
  remove->setObjectName(QStringLiteral("Button8"));
  FBinder->Follow(f.AddDay, add);
  FBinder->Follow(f.DeleteDay, remove);
  buttons->addWidget(add);
  buttons->addWidget(remove);
  side->addLayout(buttons);
  auto* previous = new QWidget(page);
  auto* previousLayout = new QFormLayout(previous);
  dtPreviousWeek = new QDateEdit(previous);
  dtPreviousWeek->setObjectName(QStringLiteral("dtPreviousWeek"));
  dtPreviousWeek->setCalendarPopup(true);
  previousLayout->addRow(QStringLiteral("Block previous week until:"), dtPreviousWeek);
  FBinder->Follow(f.PreviousWeek, previous);
  side->addWidget(previous);
  side->addStretch(1);
  layout->addLayout(side);
  connect(dtPreviousWeek, &QDateEdit::dateChanged, this, [this](const QDate& date) {
    if (FShowing == 0)
      FForm->PreviousWeekDate = FromQDate(date);
  });
  FBinder->OnClick(add, [this] { RunGuarded(FUI, [this] { FForm->AddDayClicked(); }); });
  FBinder->OnClick(remove, [this] { RunGuarded(FUI, [this] { FForm->DeleteDayClicked(); }); });
  FBinder->AddRefresh([this] { ShowDays(); });
  return page;
}

void TfrmTournamentProperties::ShowDays() {
  FDays->Show();
  ++FShowing;
  if (FForm->PreviousWeekDate > 0)
    dtPreviousWeek->setDate(ToQDate(FForm->PreviousWeekDate));
  --FShowing;
}

QWidget* TfrmTournamentProperties::BuildTimesPage() {
  TTournamentPropertiesForm& f = *FForm;
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Times per day:"), page));
  auto* count = new QSpinBox(page);
  count->setObjectName(QStringLiteral("Edit1"));
  FBinder->Bind(f.TimesPerDay, count);
  FBinder->OnChange(count, [this] { FForm->TimesPerDayChanged(); });
  top->addWidget(count);
  top->addSpacing(20);
  top->addWidget(new QLabel(QStringLiteral("Create"), page));
  struct TButton {
    const char* Name;
    const char* Caption;
    void (TTournamentPropertiesForm::*Run)();
    TSetupDialog Needs;
  };
  for (const TButton& b :
       {TButton{"Button11", "1 Day", &TTournamentPropertiesForm::OneDayClicked, TSetupDialog::StartTimes},
        TButton{"Button12", "All Days", &TTournamentPropertiesForm::AllDaysClicked, TSetupDialog::StartTimes},
        TButton{"Button26", "Copy", &TTournamentPropertiesForm::CopyClicked, TSetupDialog::CopyDays}}) {
    auto* button = new QPushButton(QString::fromLatin1(b.Caption), page);
    button->setObjectName(QString::fromLatin1(b.Name));
    const auto run = b.Run;
    FBinder->OnClick(button, [this, run] { RunGuarded(FUI, [this, run] { (FForm.get()->*run)(); }); });
    button->setEnabled(FForm->CanOpen(b.Needs));
    top->addWidget(button);
  }
  top->addStretch(1);
  layout->addLayout(top);
  FTimes = AddTimesGrid(page, layout, f.DaysAndTimes(), FUI,
                        [this](int32_t column, int32_t row) { return FForm->TimeCellLeft(column, row); });
  sgTimes = page->findChild<QTableWidget*>(QStringLiteral("sgTimes"));
  FBinder->AddRefresh([this] { FTimes->Show(); });
  return page;
}

// ---- settings pages ------------------------------------------------------------------------------

QWidget* TfrmTournamentProperties::BuildRoundRobinsPage() {
  TTournamentPropertiesForm& f = *FForm;
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* top = new QFormLayout;
  Choice(top, f.PointsType, QStringLiteral("Scoring:"), "cbPointsType");
  if (auto* combo = page->findChild<QComboBox*>(QStringLiteral("cbPointsType")))
    FBinder->OnChange(combo, [this] { FForm->PointsTypeChanged(); });
  layout->addLayout(top);
  auto* groups = new QHBoxLayout;
  auto* match = new QGroupBox(QStringLiteral("Points Per Match"), page);
  match->setObjectName(QStringLiteral("gbPointsPerMatch"));
  auto* matchForm = new QFormLayout(match);
  Spin(matchForm, f.MatchWon, QStringLiteral("Match won"), "seMatchWon");
  Spin(matchForm, f.MatchDraw, QStringLiteral("Match draw"), "seMatchDraw");
  Spin(matchForm, f.MatchLost, QStringLiteral("Match lost"), "seMatchLost");
  auto* walkover = new QVBoxLayout;
  Check(walkover, f.NoLoserPointsWalkover, QStringLiteral("No loser points for walkovers"),
        "chkNoLoserPoints");
  matchForm->addRow(walkover);
  FBinder->Follow(f.MatchPointsGroup, match);
  groups->addWidget(match);
  auto* set = new QGroupBox(QStringLiteral("Points Per Set"), page);
  set->setObjectName(QStringLiteral("gbPointsPerSet"));
  auto* setForm = new QFormLayout(set);
  Spin(setForm, f.SetWon3, QStringLiteral("Set won 3+"), "seSetWon3");
  Spin(setForm, f.SetWon2, QStringLiteral("Set won 2"), "seSetWon2");
  Spin(setForm, f.SetWon1, QStringLiteral("Set won 1"), "seSetWon1");
  Spin(setForm, f.SetDraw, QStringLiteral("Set draw"), "seSetDraw");
  Spin(setForm, f.SetLost1, QStringLiteral("Set lost 1"), "seSetLost1");
  Spin(setForm, f.SetLost2, QStringLiteral("Set lost 2"), "seSetLost2");
  Spin(setForm, f.SetLost3, QStringLiteral("Set lost 3-"), "seSetLost3");
  FBinder->Follow(f.SetPointsGroup, set);
  groups->addWidget(set);
  layout->addLayout(groups);
  auto* standings = new QWidget(page);
  standings->setObjectName(QStringLiteral("pnlStandings"));
  auto* standingsLayout = new QVBoxLayout(standings);
  standingsLayout->addWidget(new QLabel(QStringLiteral("Standings Calculation:"), standings));
  auto* rulesRow = new QHBoxLayout;
  lbRules = new QListWidget(standings);
  lbRules->setObjectName(QStringLiteral("lbRules"));
  rulesRow->addWidget(lbRules, 1);
  auto* moves = new QVBoxLayout;
  auto* up = new QPushButton(QStringLiteral("Move Up"), standings);
  up->setObjectName(QStringLiteral("Button16"));
  auto* down = new QPushButton(QStringLiteral("Move Down"), standings);
  down->setObjectName(QStringLiteral("Button17"));
  moves->addWidget(up);
  moves->addWidget(down);
  moves->addStretch(1);
  rulesRow->addLayout(moves);
  standingsLayout->addLayout(rulesRow);
  FBinder->Follow(f.StandingsPanel, standings);
  layout->addWidget(standings, 1);
  FBinder->OnClick(up, [this] { FForm->MoveRule(-1); });
  FBinder->OnClick(down, [this] { FForm->MoveRule(1); });
  connect(lbRules, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int row = lbRules->row(item);
    if (FShowing == 0 && row >= 0 && row < int(FForm->Rules.size()))
      FForm->Rules[size_t(row)].Checked = item->checkState() == Qt::Checked;
  });
  connect(lbRules, &QListWidget::currentRowChanged, this, [this](int row) {
    if (FShowing == 0)
      FForm->SelectedRule = row;
  });
  FBinder->AddRefresh([this] { ShowRules(); });
  return page;
}

void TfrmTournamentProperties::ShowRules() {
  ++FShowing;
  lbRules->clear();
  for (const TTournamentPropertiesForm::TRuleRow& row : FForm->Rules) {
    auto* item = new QListWidgetItem(row.Caption, lbRules);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(row.Checked ? Qt::Checked : Qt::Unchecked);
  }
  lbRules->setCurrentRow(FForm->SelectedRule);
  if (QListWidgetItem* current = lbRules->currentItem())
    lbRules->scrollToItem(current);
  --FShowing;
}

QWidget* TfrmTournamentProperties::BuildEntryFeesPage() {
  TTournamentPropertiesForm& f = *FForm;
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* top = new QFormLayout;
  Choice(top, f.FeeType, QStringLiteral("Type:"), "cbFeeType");
  if (auto* combo = page->findChild<QComboBox*>(QStringLiteral("cbFeeType")))
    FBinder->OnChange(combo, [this] { FForm->FeeTypeChanged(); });
  QGroupBox* calculation =
      AddRadioGroup(page, *FBinder, f.FeeCalculation, QStringLiteral("Calculation"), "rgFeeCalculation", "rbFeeCalculation");
  top->addRow(calculation);
  auto* fees = new QGroupBox(page);
  fees->setObjectName(QStringLiteral("gbFees"));
  auto* feesForm = new QFormLayout(fees);
  for (auto [field, caption, name] :
       {std::tuple{&f.Fee1, "First Event:", "edtFee1"}, std::tuple{&f.Fee2, "Second Event:", "edtFee2"},
        std::tuple{&f.Fee3, "Additional Event:", "edtFee3"}}) {
    auto* edit = new QLineEdit(fees);
    edit->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(*field, edit);
    feesForm->addRow(QString::fromLatin1(caption), edit);
  }
  FBinder->Follow(f.FeeGroup, fees);
  top->addRow(fees);
  Choice(top, f.OnlineCurrency, QStringLiteral("Currency:"), "cbCurrency");
  layout->addLayout(top);
  layout->addWidget(new QLabel(QStringLiteral("Extra Items"), page));
  layout->addWidget(ListWithButtons(plExtraItems, "lvEntryFormItems",
                                    {{TListCommand::Add, QStringLiteral("Add")},
                                     {TListCommand::Edit, QStringLiteral("Edit")},
                                     {TListCommand::Delete, QStringLiteral("Delete")},
                                     {TListCommand::MoveUp, QStringLiteral("Move Up")},
                                     {TListCommand::MoveDown, QStringLiteral("Move Down")}}),
                    1);
  return page;
}

QWidget* TfrmTournamentProperties::BuildDrawsPage() {
  TTournamentPropertiesForm& f = *FForm;
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  Check(layout, f.ShowMatchNrsInDraws, QStringLiteral("Show match numbers in draws"), "chkShowMatchNrs");
  Check(layout, f.ShowDurationInDraws, QStringLiteral("Show duration in draws"), "chkShowDuration");
  Check(layout, f.ShowRoundRobinRounds, QStringLiteral("Show round numbers in round robins"),
        "chkShowRounds");
  Check(layout, f.ShowSeedBold, QStringLiteral("Show seeds in bold font"), "chkShowSeedBold");
  Check(layout, f.ShowByeNrs, QStringLiteral("Show bye numbers"), "chkShowByeNrs");
  Check(layout, f.ShowPartnersAlpha, QStringLiteral("Show partners alphabetically"), "chkShowPartnersAlpha");
  Check(layout, f.OfficialNeutrality, QStringLiteral("Check official neutrality"), "chkOfficialNeutrality");
  Check(layout, f.ShowCourtInDraws, QStringLiteral("Show court in draws"), "chkShowCourtInDraws");
  Check(layout, f.ShowLocationInDraws, QStringLiteral("Show location in draws"), "chkShowLocationInDraws");
  Check(layout, f.BalanceHomeAway, QStringLiteral("Balance home and away in round robins"),
        "chkBalanceHomeAway");
  auto* form = new QFormLayout;
  Choice(form, f.ShowWomenFirst, QStringLiteral("Mixed Doubles Order"), "rgShowWomenFirst");
  auto* breakTime = new QSpinBox(page);
  breakTime->setObjectName(QStringLiteral("seBreakTime"));
  breakTime->setSingleStep(5);
  FBinder->Bind(f.PlayerBreakTime, breakTime);
  form->addRow(QStringLiteral("minutes break after match"), breakTime);
  Choice(form, f.CheckIn, QStringLiteral("Check-in:"), "cbCheckIn");
  Choice(form, f.Byes, QStringLiteral("Byes:"), "cbByes");
  layout->addLayout(form);
  Check(layout, f.FirstCheckIn, QStringLiteral("Show first check-in"), "chkFirstCheckIn");
  layout->addStretch(1);
  return page;
}

QWidget* TfrmTournamentProperties::BuildSchedulingPage() {
  TTournamentPropertiesForm& f = *FForm;
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  Check(layout, f.UseOOP, QStringLiteral("Show order of play grid"), "chkUseOOP");
  Check(layout, f.RememberMaxMatches, QStringLiteral("Remember maximum matches"), "chkRememberMaxMatches");
  auto* form = new QFormLayout;
  Spin(form, f.MaxMatchesPerDay, QStringLiteral("Per day:"), "seMaxMatchesPerDay");
  Spin(form, f.MaxMatchesPerEvent, QStringLiteral("Per event:"), "seMaxMatchesPerEvent");
  Choice(form, f.EventMaxMatchesPeriod, QString(), "cbEventMaxMatchesPeriod");
  Spin(form, f.MaxSinglesPerDay, QStringLiteral("Singles per day:"), "seMaxSinglesPerDay");
  Spin(form, f.ScheduleMatchDuration, QStringLiteral("Avg match duration(for availability):"),
       "seScheduleMatchDuration");
  layout->addLayout(form);
  Check(layout, f.CheckNextMatchScheduled, QStringLiteral("Check if next match is scheduled"),
        "chkCheckNextMatchScheduled");
  Check(layout, f.CheckNextMatchWarned, QStringLiteral("Check next match warned"), "chkCheckNextMatchWarned");
  Check(layout, f.CheckSwapMatches, QStringLiteral("Check if matches can be swapped"), "chkCheckSwapMatches");
  layout->addStretch(1);
  return page;
}
