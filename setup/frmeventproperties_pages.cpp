#include "setup/frmeventproperties.h"

#include "controls/cellcontrolview.h"
#include "controls/formbinder.h"
#include "controls/korvellistview.h"
#include "controls/listpictures.h"
#include "setup/availabilitypage.h"
#include "setup/propertieswidgets.h"
#include "setup/qordrawsetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A labelled control of the event dialog bound to its field; the label follows the field.
template <class Control, class Field>
Control* EventFieldRow(QWidget* parent, QFormLayout* layout, TFormBinder& binder, Field& field,
                       const QString& caption, const char* name) {
  auto* control = new Control(parent);
  control->setObjectName(QString::fromLatin1(name));
  auto* label = new QLabel(field.Caption.isEmpty() ? caption : field.Caption, parent);
  binder.Bind(field, control);
  binder.Follow(field, label);
  layout->addRow(label, control);
  return control;
}

QPushButton* EventPageButton(QWidget* parent, const QString& caption, const char* name) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}
}  // namespace

QWidget* TfrmEventProperties::BuildGeneralPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout;
  auto* name = new QLineEdit(page);
  name->setObjectName(QStringLiteral("edtName"));
  FBinder->Bind(FForm.Name, name);
  form->addRow(name);
  AddChoiceRow(page, form, *FBinder, FForm.Gender, QStringLiteral("Gender:"), "cbGender");
  AddChoiceRow(page, form, *FBinder, FForm.Type, QStringLiteral("Type:"), "cbType");
  AddChoiceRow(page, form, *FBinder, FForm.Level, QStringLiteral("Level:"), "cbLevel");
  EventFieldRow<QSpinBox>(page, form, *FBinder, FForm.MinAge, QStringLiteral("Min. Age:"), "edtMinAge");
  EventFieldRow<QSpinBox>(page, form, *FBinder, FForm.MaxAge, QStringLiteral("Max. Age:"), "edtMaxAge");
  EventFieldRow<QLineEdit>(page, form, *FBinder, FForm.Fee, QStringLiteral("Fee:"), "edtFee");
  // The box carries its caption ("Sep. Seeding:", "Qual. Event:" in the federation editions).
  auto* seeding = new QCheckBox(FForm.SeparateSeeding.Caption, page);
  seeding->setObjectName(QStringLiteral("cbSeparateSeeding"));
  FBinder->Bind(FForm.SeparateSeeding, seeding);
  form->addRow(QString(), seeding);
  EventFieldRow<QSpinBox>(page, form, *FBinder, FForm.MinWeight, QStringLiteral("Min. Weight:"), "edtMinWeight");
  EventFieldRow<QSpinBox>(page, form, *FBinder, FForm.MaxWeight, QStringLiteral("Max. Weight:"), "edtMaxWeight");
  EventFieldRow<QSpinBox>(page, form, *FBinder, FForm.MaxEntries, QStringLiteral("Max Entries:"), "edtMaxEntries");
  auto* reserve = new QCheckBox(QStringLiteral("Reserve list"), page);
  reserve->setObjectName(QStringLiteral("cbReserveList"));
  FBinder->Bind(FForm.ReserveList, reserve);
  form->addRow(QString(), reserve);
  AddChoiceRow(page, form, *FBinder, FForm.ParaClass, QStringLiteral("Para Class:"), "cbParaClass");
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addStretch();
  return page;
}

QWidget* TfrmEventProperties::BuildStagesPage() {
  using namespace str::eventproperties;
  auto* page = new QWidget;
  auto* hint = new QLabel(LoadStr(StagesHint), page);
  hint->setWordWrap(true);
  lvStages = new TKorvelListview(page);
  lvStages->setObjectName(QStringLiteral("lvStages"));
  lvStages->header()->setSectionsClickable(false);
  lvStages->SetColumns({{QStringLiteral("Name"), 200},
                        {QStringLiteral("Type"), 120},
                        {QStringLiteral("Draws"), 60, Qt::AlignRight},
                        {QStringLiteral("Entries"), 60, Qt::AlignRight}});
  lvStages->OnSelectItem = [this](TKorvelListview*, int32_t index) { FForm.SelectedStage = index; };
  lvStages->OnDblClick = [this](TKorvelListview*, int32_t) { FBinder->Run([this] { FForm.EditStage(); }); };
  QPushButton* add = EventPageButton(page, QStringLiteral("Add"), "btnAddStage");
  QPushButton* edit = EventPageButton(page, QStringLiteral("Edit"), "btnEditStage");
  QPushButton* remove = EventPageButton(page, QStringLiteral("Delete"), "btnDeleteStage");
  auto* up = new QToolButton(page);
  up->setObjectName(QStringLiteral("btnStageUp"));
  up->setArrowType(Qt::UpArrow);
  auto* down = new QToolButton(page);
  down->setObjectName(QStringLiteral("btnStageDown"));
  down->setArrowType(Qt::DownArrow);
  FBinder->OnClick(add, [this] { FForm.AddStage(); });
  FBinder->OnClick(edit, [this] { FForm.EditStage(); });
  FBinder->OnClick(remove, [this] { FForm.DeleteStage(); });
  FBinder->OnClick(up, [this] { FForm.MoveStageUp(); });
  FBinder->OnClick(down, [this] { FForm.MoveStageDown(); });
  auto* buttons = new QVBoxLayout;
  for (QWidget* button : std::initializer_list<QWidget*>{add, edit, remove, up, down})
    buttons->addWidget(button);
  buttons->addStretch();
  auto* row = new QHBoxLayout;
  row->addWidget(lvStages, 1);
  row->addLayout(buttons);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(hint);
  layout->addLayout(row, 1);
  return page;
}

QWidget* TfrmEventProperties::BuildGradingPage() {
  TEventGradingPage& grading = FForm.Grading;
  auto* page = new QWidget;
  auto* form = new QFormLayout;
  QComboBox* cbGrading = AddChoiceRow(page, form, *FBinder, grading.Grading, QString(), "cbGrading");
  QComboBox* cbSub = AddChoiceRow(page, form, *FBinder, grading.SubGrading, QString(), "cbSubGrading");
  AddChoiceRow(page, form, *FBinder, grading.SubGrading2, QString(), "cbSubGrading2");
  AddTextRow(page, form, *FBinder, grading.Points1, QString(), "edtPoints1");
  AddTextRow(page, form, *FBinder, grading.Points2, QString(), "edtPoints2");
  FBinder->OnChange(cbGrading, [&grading] { grading.GradingSelected(); });
  FBinder->OnChange(cbSub, [&grading] { grading.SubGradingSelected(); });
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addStretch();
  return page;
}

QWidget* TfrmEventProperties::BuildDrawsPage() {
  TQorDrawSetup& draws = *FForm.Draws;
  auto* page = new QWidget;
  auto group = [&](TFormField& caption, std::initializer_list<std::pair<TChoiceField*, const char*>> lists) {
    auto* box = new QGroupBox(caption.Caption, page);
    FBinder->Follow(caption, box);
    FBinder->AddRefresh([box, &caption] { box->setTitle(caption.Caption); });
    auto* form = new QFormLayout(box);
    std::vector<QComboBox*> combos;
    bool first = true;
    for (const auto& [field, name] : lists) {
      combos.push_back(AddChoiceRow(box, form, *FBinder, *field,
                                    first ? QStringLiteral("Size:") : QStringLiteral("Draw Type:"), name));
      first = false;
    }
    return std::pair{box, combos};
  };
  auto [main, mainCombos] =
      group(draws.MainGroup, {{&draws.MainSize, "cbMainDrawSize"}, {&draws.MainDrawType, "cbMainDrawType"}});
  auto [qual, qualCombos] =
      group(draws.QualifyingGroup, {{&draws.QualSize, "cbQualifying"}, {&draws.QualDrawType, "cbQualDrawType"}});
  auto [cons, consCombos] = group(draws.ConsolationGroup, {{&draws.Consolation, "cbConsolation"}});
  FBinder->OnChange(mainCombos[0], [&draws] { draws.MainSizeChanged(); });
  FBinder->OnChange(qualCombos[0], [&draws] { draws.QualifyingChanged(); });
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(main);
  layout->addWidget(qual);
  layout->addWidget(cons);
  layout->addStretch();
  return page;
}

QWidget* TfrmEventProperties::BuildAvailabilityPage() {
  using namespace str::eventproperties;
  return ::BuildAvailabilityPage(this, *FBinder,
                                 {FForm.Grid, LoadStr(EventAvailable), LoadStr(EventNotAvailable),
                                  [this] { return FForm.ZoomMinutes; },
                                  [this](int32_t minutes) { FForm.SetZoom(minutes); }, FForm.CopyFromButton,
                                  [this] { FForm.CopyFrom(); }},
                                 AvailabilityGrid1);
}

QWidget* TfrmEventProperties::BuildPrizeMoneyPage() {
  auto* page = new QWidget;
  lvPrizeMoney = new TKorvelListview(page);
  lvPrizeMoney->setObjectName(QStringLiteral("lvPrizeMoney"));
  lvPrizeMoney->header()->setSectionsClickable(false);
  lvPrizeMoney->SmallImages = &listpictures::Images();
  lvPrizeMoney->SetColumns({{QString(), 20},
                            {QStringLiteral("Position"), 80, Qt::AlignRight},
                            {QStringLiteral("Amount"), 100, Qt::AlignRight}});
  lvPrizeMoney->OnSelectItem = [this](TKorvelListview*, int32_t index) { FForm.SelectedPrize = index; };
  lvPrizeMoney->OnDblClick = [this](TKorvelListview*, int32_t) {
    FBinder->Run([this] { FForm.EditPrizeMoney(); });
  };
  QPushButton* add = EventPageButton(page, QStringLiteral("Add"), "btnAddPrizeMoney");
  QPushButton* edit = EventPageButton(page, QStringLiteral("Edit"), "btnEditPrizeMoney");
  QPushButton* remove = EventPageButton(page, QStringLiteral("Delete"), "btnDeletePrizeMoney");
  FBinder->OnClick(add, [this] { FForm.AddPrizeMoney(); });
  FBinder->OnClick(edit, [this] { FForm.EditPrizeMoney(); });
  FBinder->OnClick(remove, [this] { FForm.DeletePrizeMoney(); });
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(edit);
  buttons->addWidget(remove);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(lvPrizeMoney, 1);
  layout->addLayout(buttons);
  return page;
}

QWidget* TfrmEventProperties::BuildDatesPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout;
  auto useBox = [&](TCheckField& field, const QString& caption, const char* name, void (TEventPropertiesForm::*click)()) {
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(QString::fromLatin1(name));
    FBinder->Bind(field, box);
    FBinder->OnClick(box, [this, click] { (FForm.*click)(); });
    form->addRow(QString(), box);
  };
  useBox(FForm.UseStartDate, QStringLiteral("Use start date"), "cbUseStartDate", &TEventPropertiesForm::UseStartDateClick);
  AddDateRow(page, form, *FBinder, FForm.StartDate, QStringLiteral("Start date:"), "dtStartDate");
  useBox(FForm.UseEndDate, QStringLiteral("Use end date"), "cbUseEndDate", &TEventPropertiesForm::UseEndDateClick);
  AddDateRow(page, form, *FBinder, FForm.EndDate, QStringLiteral("End date:"), "dtEndDate");
  auto* entry = new QWidget(page);
  FBinder->Follow(FForm.EntryDates, entry);
  auto* entryForm = new QFormLayout(entry);
  entryForm->setContentsMargins(0, 0, 0, 0);
  auto dateTime = [&](TDateField& date, TTimeField& time, const QString& caption, const char* dateName,
                      const char* timeName) {
    auto* picker = new QDateEdit(entry);
    picker->setObjectName(QString::fromLatin1(dateName));
    picker->setCalendarPopup(true);
    FBinder->Bind(date, picker);
    auto* edit = new QLineEdit(entry);
    edit->setObjectName(QString::fromLatin1(timeName));
    edit->setMaximumWidth(60);
    FBinder->Bind(time, edit);
    auto* row = new QHBoxLayout;
    row->addWidget(picker);
    row->addWidget(edit);
    row->addStretch();
    entryForm->addRow(caption, row);
  };
  dateTime(FForm.EntryStartDate, FForm.EntryStartTime, QStringLiteral("Start entry date:"), "dtEntryStartDate",
           "edtEntryStartTime");
  dateTime(FForm.EntryEndDate, FForm.EntryEndTime, QStringLiteral("Final entry date:"), "dtEntryEndDate",
           "edtEntryEndTime");
  dateTime(FForm.WithdrawalDate, FForm.WithdrawalTime, QStringLiteral("Withdrawal date:"), "dtWithdrawalDate",
           "edtWithdrawalTime");
  AddChoiceRow(entry, entryForm, *FBinder, FForm.EntryRestrictions, QStringLiteral("Entry Restrictions"),
               "cbEntryRestrictions");
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addWidget(entry);
  layout->addStretch();
  return page;
}
