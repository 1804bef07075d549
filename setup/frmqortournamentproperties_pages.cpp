#include "controls/formbinder.h"
#include "foundation/commandguard.h"
#include "setup/frmqortournamentproperties.h"
#include "setup/propertieswidgets.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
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
#include <QVBoxLayout>

namespace {
QFormLayout* QorFormOf(QWidget* page) {
  auto* layout = new QFormLayout(page);
  layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  return layout;
}
}  // namespace

// ---- Info -----------------------------------------------------------------------------------------

QWidget* TfrmQORTournamentProperties::BuildInfoPage() {
  TQORTournamentPropertiesForm& f = *FForm;
  auto* page = new QWidget(this);
  QFormLayout* form = QorFormOf(page);
  QLineEdit* name = AddTextRow(this, form, *FBinder, f.TournamentName, QStringLiteral("Tournament Name:"), "edtToernooi");
  connect(name, &QLineEdit::editingFinished, this, [this] { Do([this] { FForm->TournamentNameExit(); }); });
  AddTextRow(this, form, *FBinder, f.DirectorPhone, QStringLiteral("Phone:"), "edtDirectorPhone");
  AddDateRow(this, form, *FBinder, f.WeekOf, QStringLiteral("Week of (Monday):"), "dtWeekOf");
  AddTextRow(this, form, *FBinder, f.City, QStringLiteral("City:"), "edtCity");
  AddTextRow(this, form, *FBinder, f.Director, QStringLiteral("Tournament Director:"), "edtDirector");
  AddTextRow(this, form, *FBinder, f.DirectorEmail, QStringLiteral("E-mail:"), "edtDirectorEmail");
  QLineEdit* referee = AddTextRow(this, form, *FBinder, f.Referee, QString(), "edtReferee");
  if (auto* label = qobject_cast<QLabel*>(form->labelForField(referee)))
    label->setObjectName(QStringLiteral("lblReferee"));
  AddTextRow(this, form, *FBinder, f.RefereeEmail, QStringLiteral("E-mail:"), "edtRefereeEmail");
  AddChoiceRow(this, form, *FBinder, f.Region, QStringLiteral("Region:"), "cbRegion");
  AddTextRow(this, form, *FBinder, f.Nation, QStringLiteral("Nation:"), "edtNation");
  // The circuit's currency and its rate on one line.
  auto* currency = new QWidget(page);
  auto* currencyLine = new QHBoxLayout(currency);
  currencyLine->setContentsMargins(0, 0, 0, 0);
  auto* code = new QLineEdit(currency);
  code->setObjectName(QStringLiteral("edtJuniorCurrency"));
  code->setMaximumWidth(60);
  FBinder->Bind(f.JuniorCurrency, code);
  auto* rate = new QLineEdit(currency);
  rate->setObjectName(QStringLiteral("edtJuniorExchangeRate"));
  FBinder->Bind(f.JuniorExchangeRate, rate);
  currencyLine->addWidget(code);
  currencyLine->addWidget(new QLabel(QStringLiteral("USD1 ="), currency));
  currencyLine->addWidget(rate, 1);
  auto* currencyLabel = new QLabel(QStringLiteral("Currency:"), page);
  FBinder->Follow(f.JuniorCurrency, currency);
  FBinder->Follow(f.JuniorCurrency, currencyLabel);
  form->addRow(currencyLabel, currency);
  for (auto [field, caption, edit, button] :
       {std::tuple{&f.Banner, "Sponsor Banner:", "edtBanner", "Button14"},
        std::tuple{&f.Logo, "Logo:", "edtLogo", "Button21"}}) {
    auto* row = new QWidget(page);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLineEdit(row);
    text->setObjectName(QString::fromLatin1(edit));
    FBinder->Bind(*field, text);
    TTextField* target = field;
    line->addWidget(text, 1);
    line->addWidget(Button(row, "...", button, [this, target] { FForm->ChoosePicture(*target); }));
    auto* label = new QLabel(QString::fromLatin1(caption), page);
    FBinder->Follow(*field, row);
    FBinder->Follow(*field, label);
    form->addRow(label, row);
  }
  auto* checks = new QVBoxLayout;
  AddCheck(this, checks, *FBinder, f.AutoCompleteScore, QStringLiteral("Auto complete score"), "chkAutoCompleteScore");
  form->addRow(checks);
  return page;
}

// ---- the circuits -----------------------------------------------------------------------------------

QWidget* TfrmQORTournamentProperties::BuildCircuitPage(int32_t page) {
  TQORTournamentPropertiesForm& f = *FForm;
  TQORCircuitFields* fields[] = {nullptr,   &f.Mens,       &f.Womens, &f.Boys,      &f.Girls,
                                 &f.Masters, &f.Wheelchair, &f.Beach,  &f.Categories};
  TQORCircuitFields& c = *fields[page];
  const QString prefix = TQORTournamentPropertiesForm::PageTitle(page);
  auto name = [&prefix](const char* control) { return (prefix + QLatin1String(control)).toLatin1(); };
  auto* widget = new QWidget(this);
  QFormLayout* form = QorFormOf(widget);
  AddTextRow(this, form, *FBinder, c.Key, QStringLiteral("Tournament Key:"), name("Key").constData());
  auto date = [&](TDateField& field, const char* caption, const char* control) {
    AddDateRow(this, form, *FBinder, field, QString::fromLatin1(caption), name(control).constData());
  };
  auto hospitality = [&] {
    auto* checks = new QVBoxLayout;
    AddCheck(this, checks, *FBinder, c.Hospitality, QStringLiteral("Hospitality:"), name("Hospitality").constData());
    form->addRow(checks);
  };
  switch (page) {
    case qpMens:
    case qpWomens: {
      QLineEdit* circuitName =
          AddTextRow(this, form, *FBinder, c.Name, QStringLiteral("Tournament Name:"), name("Name").constData());
      connect(circuitName, &QLineEdit::editingFinished, this, [this] { Do([this] { FForm->TournamentNameExit(); }); });
      AddChoiceRow(this, form, *FBinder, c.PrizeMoney, QStringLiteral("Prize Money:"), name("PrizeMoney").constData());
      hospitality();
      date(c.AcceptProRanking, "Accept. PRO Ranking Date:", "AcceptProRanking");
      date(c.SeedProRanking, "Seed PRO Ranking Date:", "SeedProRanking");
      date(c.SiMainDrawStart, "Si Main Draw Start:", "SiMainDrawStart");
      date(c.SiQualDrawStart, "Si Qual Draw Start:", "SiQualDrawStart");
      date(c.SeedRanking, "Seed QOR Ranking Date:", "SeedRanking");
      date(c.AcceptRanking, "Accept. QOR Ranking Date:", "AcceptRanking");
      break;
    }
    case qpBoys:
    case qpGirls:
      hospitality();
      date(c.SeedRanking, "Seed Ranking Date:", "SeedRanking");
      date(c.SiMainDrawStart, "Si Main Draw Start:", "SiMainDrawStart");
      date(c.SiQualDrawStart, "Si Qual Draw Start:", "SiQualDrawStart");
      break;
    case qpMasters:
      AddChoiceRow(this, form, *FBinder, c.TournamentType, QStringLiteral("Tournament Type:"),
                   "cbSeniorTournamentType");
      date(c.SeedRanking, "Seed Ranking Date:", "SeedRanking");
      AddChoiceRow(this, form, *FBinder, c.Category, QStringLiteral("Category:"), "cbSeniorTournamentCategory");
      break;
    case qpWheelchair:
    case qpBeach:
      date(c.SeedRanking, "Seed Ranking Date:", "SeedRanking");
      AddChoiceRow(this, form, *FBinder, c.Category, QStringLiteral("Category:"),
                   page == qpWheelchair ? "cbWheelChairCategory" : "cbBeachCategory");
      break;
    case qpCategories:
      AddChoiceRow(this, form, *FBinder, c.Category12, QStringLiteral("12 & under:"), "cbCategory12");
      AddChoiceRow(this, form, *FBinder, c.Category14, QStringLiteral("14 & under:"), "cbCategory14");
      AddChoiceRow(this, form, *FBinder, c.Category16, QStringLiteral("16 & under:"), "cbCategory16");
      break;
    default:
      break;
  }
  return widget;
}

// ---- the lists ------------------------------------------------------------------------------------------

QWidget* TfrmQORTournamentProperties::BuildEventsPage() {
  TQORTournamentPropertiesForm& f = *FForm;
  return ListWithButtons(qlEvents, "lvEvent",
                         {{"Edit", "Button4", &f.EventEdit, [this] { FForm->EditEvent(); }},
                          {"Delete", "Button5", &f.EventDelete, [this] { FForm->DeleteEvent(); }},
                          {"Pick", "btnPick", &f.EventPick, [this] { FForm->PickEvents(); }}},
                         [this] { FForm->EditEvent(); }, [this] { FForm->DeleteEvent(); });
}

QWidget* TfrmQORTournamentProperties::BuildCourtsPage() {
  TQORTournamentPropertiesForm& f = *FForm;
  return ListWithButtons(qlLocations, "lvLocation",
                         {{"Add", "Button6", &f.LocationAdd, [this] { FForm->AddLocation(); }},
                          {"Delete", "Button13", &f.LocationDelete, [this] { FForm->DeleteLocation(); }},
                          {"Edit", "Button15", &f.LocationEdit, [this] { FForm->EditLocation(); }}},
                         [this] { FForm->EditLocation(); }, nullptr);
}

QWidget* TfrmQORTournamentProperties::BuildOfficialsPage() {
  TQORTournamentPropertiesForm& f = *FForm;
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(
      ListWithButtons(qlOfficials, "lvOfficial",
                      {{"Add", "btnInsertOfficial", &f.OfficialAdd, [this] { FForm->AddOfficial(); }},
                       {"Edit", "Button23", &f.OfficialEdit, [this] { FForm->EditOfficialClicked(); }},
                       {"Delete", "Button24", &f.OfficialDelete, [this] { FForm->DeleteOfficial(); }}},
                      [this] { FForm->EditOfficialClicked(); }, [this] { FForm->DeleteOfficial(); }),
      1);
  AddCheck(this, layout, *FBinder, f.ShowOfficials, QStringLiteral("Show officials on-screen in Draws and OP"),
           "chkShowOfficials");
  return page;
}

QWidget* TfrmQORTournamentProperties::BuildLivescorePage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(ListWithButtons(qlRounds, "lvRound",
                                    {{"All", "Button9", nullptr, [this] { FForm->RoundsAll(); }},
                                     {"None", "Button10", nullptr, [this] { FForm->RoundsNone(); }}},
                                    nullptr, nullptr),
                    1);
  auto* switches = new QHBoxLayout;
  switches->addWidget(new QLabel(QStringLiteral("Livescore"), page));
  switches->addWidget(Button(page, "On", "btnLivescoreOn", [this] { FForm->SetRoundsLivescore(1); }));
  switches->addWidget(Button(page, "Off", "btnLivescoreOff", [this] { FForm->SetRoundsLivescore(0); }));
  switches->addSpacing(20);
  switches->addWidget(new QLabel(QStringLiteral("Video Streaming"), page));
  switches->addWidget(Button(page, "On", "btnVideoStreamingOn", [this] { FForm->SetRoundsVideoStreaming(1); }));
  switches->addWidget(Button(page, "Off", "btnVideoStreamingOff", [this] { FForm->SetRoundsVideoStreaming(0); }));
  switches->addStretch(1);
  layout->addLayout(switches);
  return page;
}

// ---- Days and Times -------------------------------------------------------------------------------------

QWidget* TfrmQORTournamentProperties::BuildDaysPage() {
  TQORTournamentPropertiesForm& f = *FForm;
  auto* page = new QWidget(this);
  auto* layout = new QHBoxLayout(page);
  auto* days = new QListWidget(page);
  days->setObjectName(QStringLiteral("lvDays"));
  layout->addWidget(days, 1);
  auto* side = new QVBoxLayout;
  auto* calendar = new QCalendarWidget(page);
  calendar->setObjectName(QStringLiteral("MonthCalendar1"));
  side->addWidget(calendar);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button(page, "Add", "Button7", [this] { FForm->AddDayClicked(); }));
  buttons->addWidget(Button(page, "Delete", "Button8", [this] { FForm->DeleteDayClicked(); }));
  side->addLayout(buttons);
  side->addStretch(1);
  layout->addLayout(side);
  FDays = new TDaysView(days, calendar, f.DaysAndTimes());
  FBinder->AddRefresh([this] { FDays->Show(); });
  return page;
}

QWidget* TfrmQORTournamentProperties::BuildTimesPage() {
  TQORTournamentPropertiesForm& f = *FForm;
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
  top->addWidget(Button(page, "1 Day", "Button11", [this] { FForm->OneDayClicked(); }, &f.OneDay));
  top->addWidget(Button(page, "All Days", "Button12", [this] { FForm->AllDaysClicked(); }, &f.AllDays));
  top->addWidget(Button(page, "Copy", "Button26", [this] { FForm->CopyClicked(); }, &f.Copy));
  top->addWidget(Button(page, "Import", "Button3", [this] { FForm->ImportClicked(); }, &f.Import));
  top->addStretch(1);
  layout->addLayout(top);
  FTimes = AddTimesGrid(page, layout, f.DaysAndTimes(), FUI,
                        [this](int32_t column, int32_t row) { return FForm->TimeCellLeft(column, row); });
  FBinder->AddRefresh([this] { FTimes->Show(); });
  return page;
}

// ---- money and settings ---------------------------------------------------------------------------------

QWidget* TfrmQORTournamentProperties::BuildPrizeMoneyPage() {
  TQORTournamentPropertiesForm& f = *FForm;
  auto* page = new QWidget(this);
  QFormLayout* form = QorFormOf(page);
  QComboBox* table =
      AddChoiceRow(this, form, *FBinder, f.PrizemoneyTable, QStringLiteral("Prizemoney Table:"), "cbPrizemoneyTable");
  FBinder->OnChange(table, [this] { FForm->PrizemoneyTableChanged(); });
  AddTextRow(this, form, *FBinder, f.PaymentCurrency, QStringLiteral("Payment Currency:"), "edtCurrency");
  form->addRow(new QLabel(QStringLiteral("Exchange Rate, USD 1="), page));
  for (auto [field, caption, name] : {std::tuple{&f.ExchangeRate, "Exchange Rate:", "edtExchangeRate"},
                                      std::tuple{&f.ResidentTax, "Resident Tax%:", "edtResidentTax"},
                                      std::tuple{&f.NonResidentTax, "Non-Resident Tax%:", "edtNonResidentTax"}}) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(*field, edit);
    form->addRow(QString::fromLatin1(caption), edit);
  }
  return page;
}

QWidget* TfrmQORTournamentProperties::BuildEntryFeePage() {
  TQORTournamentPropertiesForm& f = *FForm;
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* top = new QFormLayout;
  QComboBox* type = AddChoiceRow(this, top, *FBinder, f.FeeType, QStringLiteral("Type:"), "cbFeeType");
  FBinder->OnChange(type, [this] { FForm->FeeTypeChanged(); });
  auto* fees = new QGroupBox(page);
  fees->setObjectName(QStringLiteral("grpFeeType"));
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
  QGroupBox* calculation =
      AddRadioGroup(page, *FBinder, f.FeeCalculation, QStringLiteral("Calculation"), "rgFeeCalculation", "rbFeeCalculation");
  top->addRow(calculation);
  layout->addLayout(top);
  layout->addWidget(new QLabel(QStringLiteral("Extra Items"), page));
  layout->addWidget(
      ListWithButtons(qlEntryFormItems, "lvEntryFormItems",
                      {{"Add", "btnEntryFormItemAdd", &f.ItemAdd, [this] { FForm->AddEntryFormItem(); }},
                       {"Edit", "btnEntryFormItemEdit", &f.ItemEdit, [this] { FForm->EditEntryFormItem(); }},
                       {"Delete", "btnEntryFormItemDelete", &f.ItemDelete, [this] { FForm->DeleteEntryFormItem(); }},
                       {"Move Up", "btnExtraItemMoveUp", &f.ItemMoveUp, [this] { FForm->MoveEntryFormItem(-1); }},
                       {"Move Down", "btnExtraItemMoveDown", &f.ItemMoveDown,
                        [this] { FForm->MoveEntryFormItem(1); }}},
                      [this] { FForm->EditEntryFormItem(); }, nullptr),
      1);
  return page;
}

QWidget* TfrmQORTournamentProperties::BuildSettingsPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  AddCheck(this, layout, *FBinder, FForm->ShowLocationInDraws, QStringLiteral("Show location in draws"),
           "chkShowLocationInDraws");
  layout->addStretch(1);
  return page;
}
