#include "draws/gui/frmmakedrawssettings.h"

#include "controls/dialogbuttons.h"
#include "controls/drawcolumns.h"
#include "controls/formbinder.h"
#include "controls/korvellistview.h"

#include <QComboBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Stands in for the draw-format dialog until one is installed: nothing is changed.
class TNoDrawFormatEditor final : public IDrawFormatEditor {
 public:
  bool Edit(TDrawFormat*) override { return false; }
};

QPushButton* SettingsButton(QWidget* parent, const QString& text, const char* name) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

QComboBox* SettingsCombo(QWidget* parent, const char* name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QLatin1String(name));
  return combo;
}

template <class T>
void FillObjectList(TKorvelListview* list, const std::vector<T>& rows, int32_t selected) {
  list->ClearItems();
  for (const auto& row : rows) {
    TListItem item;
    item.Caption = row.Caption;
    item.Data = row.Object;
    item.ImageIndex = row.IsDefault ? 107 : -1;
    list->AddItem(item);
  }
  if (selected >= 0 && selected < list->ItemCount()) {
    list->SetSelected(selected);
    list->scrollTo(list->model()->index(selected, 0));
  }
}

template <class Item>
void FillItemCombo(QComboBox* combo, const std::vector<Item>& items, int32_t selected) {
  const QSignalBlocker block(combo);
  combo->clear();
  for (const Item& item : items)
    combo->addItem(item.Text, item.Value);
  combo->setCurrentIndex(selected);
}

// A page with a list and its four buttons beneath.
QWidget* ListPage(QTabWidget* pages, const QString& title, TKorvelListview*& list, const char* listName,
                  std::initializer_list<QPushButton**> buttons, std::initializer_list<QString> texts,
                  std::initializer_list<const char*> names) {
  auto* page = new QWidget(pages);
  pages->addTab(page, title);
  auto* layout = new QVBoxLayout(page);
  list = new TKorvelListview(page);
  list->setObjectName(QLatin1String(listName));
  list->SetColumns({{QString(), 320}});
  list->setHeaderHidden(true);
  layout->addWidget(list, 1);
  auto* row = new QHBoxLayout;
  auto text = texts.begin();
  auto name = names.begin();
  for (QPushButton** button : buttons) {
    *button = SettingsButton(page, *text++, *name++);
    row->addWidget(*button);
  }
  row->addStretch();
  layout->addLayout(row);
  return page;
}

}  // namespace

std::vector<TDrawColumnChoice> DefaultDrawColumnChoices() {
  TDrawColumns columns(nullptr);
  columns.Init();
  std::vector<TDrawColumnChoice> choices;
  for (const auto& column : columns)
    choices.push_back({column->Title, column->FID, false});
  return choices;
}

TfrmMakeDrawsSettings::TfrmMakeDrawsSettings(TTournament& tournament, IUserInterface& ui,
                                             IDrawFormatEditor* formatEditor, TSettings* settings,
                                             QWidget* parent)
    : QDialog(parent), FRuleEditor(tournament, ui, this) {
  setObjectName(QStringLiteral("frmMakeDrawsSettings"));
  setWindowTitle(LoadStr(str::makedrawssettings::Caption));
  if (!formatEditor) {
    FNoFormatEditor = std::make_unique<TNoDrawFormatEditor>();
    formatEditor = FNoFormatEditor.get();
  }
  FForm = std::make_unique<TMakeDrawsSettingsForm>(tournament, ui, *formatEditor, FRuleEditor, settings,
                                                   DefaultDrawColumnChoices());
  auto* layout = new QVBoxLayout(this);
  pgSettings = new QTabWidget(this);
  pgSettings->setObjectName(QStringLiteral("pgSettings"));
  FBind = std::make_unique<TFormBinder>(ui, pgSettings);
  ListPage(pgSettings, LoadStr(str::frmmakedrawssettings::DrawFormats), lvDrawFormat, "lvDrawFormat",
           {&btnAddDrawFormat, &btnEditDrawFormat, &btnDeleteDrawFormat, &btnDefaultDrawFormat},
           {LoadStr(str::frmmakedrawssettings::Add), LoadStr(str::frmmakedrawssettings::Edit),
            LoadStr(str::frmmakedrawssettings::Delete), LoadStr(str::frmmakedrawssettings::SetDefault)},
           {"btnAddDrawFormat", "btnEditDrawFormat", "btnDeleteDrawFormat", "btnDefaultDrawFormat"});
  ListPage(pgSettings, LoadStr(str::frmmakedrawssettings::Seeding), lvSeeding, "lvSeeding",
           {&btnAddSeeding, &btnEditSeeding, &btnDeleteSeeding, &btnDefaultSeeding},
           {LoadStr(str::frmmakedrawssettings::Add), LoadStr(str::frmmakedrawssettings::Edit),
            LoadStr(str::frmmakedrawssettings::Delete), LoadStr(str::frmmakedrawssettings::SetDefault)},
           {"btnAddSeeding", "btnEditSeeding", "btnDeleteSeeding", "btnDefaultSeeding"});
  auto* page = new QWidget(pgSettings);
  pgSettings->addTab(page, LoadStr(str::frmmakedrawssettings::MakeDraws));
  FSettingsLayout = new QFormLayout(page);
  cbSeparation = SettingsCombo(page, "cbSeparation");
  cbOptimization = SettingsCombo(page, "cbOptimization");
  cbTopX = SettingsCombo(page, "cbTopX");
  cbTopXType = SettingsCombo(page, "cbTopXType");
  lvColumns = new QListWidget(page);
  lvColumns->setObjectName(QStringLiteral("lvColumns"));
  FSettingsLayout->addRow(LoadStr(str::frmmakedrawssettings::SeparationLabel), cbSeparation);
  FSettingsLayout->addRow(LoadStr(str::frmmakedrawssettings::OptimizationLabel), cbOptimization);
  FSettingsLayout->addRow(LoadStr(str::frmmakedrawssettings::TopLabel), cbTopX);
  FSettingsLayout->addRow(LoadStr(str::frmmakedrawssettings::TopTypeLabel), cbTopXType);
  FSettingsLayout->addRow(LoadStr(str::frmmakedrawssettings::ColumnsLabel), lvColumns);
  // Without top-seed separation its rows go, and the columns move up into their place.
  FSettingsLayout->setRowVisible(cbTopX, FForm->TopXVisible);
  FSettingsLayout->setRowVisible(cbTopXType, FForm->TopXVisible);
  layout->addWidget(pgSettings, 1);
  TFormBinder& bind = *FBind;
  const TDialogButtons buttons = AddDialogButtons(*this, *layout, bind, [this] {
    TakeSettings();
    FForm->SaveSettings();
    return TApplyResult::Success();
  });
  btnApply = buttons.Apply;
  btnCancel = buttons.Cancel;
  btnOK = buttons.Ok;
  btnAddDrawFormat->setEnabled(FNoFormatEditor == nullptr);
  btnEditDrawFormat->setEnabled(FNoFormatEditor == nullptr);

  FillLists();
  ShowSettings();

  const auto run = [this](TKorvelListview* list, int32_t& selected,
                          void (TMakeDrawsSettingsForm::*action)()) {
    return [this, list, &selected, action] {
      selected = list->Selected();
      ((*FForm).*action)();
      FillLists();
    };
  };
  TMakeDrawsSettingsForm& form = *FForm;
  connect(btnAddDrawFormat, &QPushButton::clicked, this,
          run(lvDrawFormat, form.SelectedDrawFormat, &TMakeDrawsSettingsForm::AddDrawFormat));
  connect(btnEditDrawFormat, &QPushButton::clicked, this,
          run(lvDrawFormat, form.SelectedDrawFormat, &TMakeDrawsSettingsForm::EditDrawFormat));
  connect(btnDeleteDrawFormat, &QPushButton::clicked, this,
          run(lvDrawFormat, form.SelectedDrawFormat, &TMakeDrawsSettingsForm::DeleteDrawFormat));
  connect(btnDefaultDrawFormat, &QPushButton::clicked, this,
          run(lvDrawFormat, form.SelectedDrawFormat, &TMakeDrawsSettingsForm::SetDefaultDrawFormat));
  connect(btnAddSeeding, &QPushButton::clicked, this,
          run(lvSeeding, form.SelectedSeedingRule, &TMakeDrawsSettingsForm::AddSeedingRule));
  connect(btnEditSeeding, &QPushButton::clicked, this,
          run(lvSeeding, form.SelectedSeedingRule, &TMakeDrawsSettingsForm::EditSeedingRule));
  connect(btnDeleteSeeding, &QPushButton::clicked, this,
          run(lvSeeding, form.SelectedSeedingRule, &TMakeDrawsSettingsForm::DeleteSeedingRule));
  connect(btnDefaultSeeding, &QPushButton::clicked, this,
          run(lvSeeding, form.SelectedSeedingRule, &TMakeDrawsSettingsForm::SetDefaultSeedingRule));
  if (!FNoFormatEditor) {
    const auto editFormat =
        run(lvDrawFormat, form.SelectedDrawFormat, &TMakeDrawsSettingsForm::EditDrawFormat);
    lvDrawFormat->OnDblClick = [editFormat](TKorvelListview*, int32_t) { editFormat(); };
  }
  const auto editRule = run(lvSeeding, form.SelectedSeedingRule, &TMakeDrawsSettingsForm::EditSeedingRule);
  lvSeeding->OnDblClick = [editRule](TKorvelListview*, int32_t) { editRule(); };
  connect(cbSeparation, &QComboBox::currentIndexChanged, this, [this](int index) {
    TakeSettings();
    FForm->SelectSeparation(index);
    ShowSettings();
  });
  resize(480, 420);
}

TfrmMakeDrawsSettings::~TfrmMakeDrawsSettings() = default;

void TfrmMakeDrawsSettings::FillLists() {
  FillObjectList(lvDrawFormat, FForm->DrawFormatRows, FForm->SelectedDrawFormat);
  FillObjectList(lvSeeding, FForm->SeedingRuleRows, FForm->SelectedSeedingRule);
}

void TfrmMakeDrawsSettings::ShowSettings() {
  FillItemCombo(cbSeparation, FForm->SeparationItems, FForm->SelectedSeparation);
  FillItemCombo(cbOptimization, FForm->OptimizationItems, FForm->SelectedOptimization);
  FillItemCombo(cbTopX, FForm->TopXItems, FForm->SelectedTopX);
  FillItemCombo(cbTopXType, FForm->TopXTypeItems, FForm->SelectedTopXType);
  lvColumns->clear();
  for (const TDrawColumnChoice& column : FForm->Columns) {
    auto* item = new QListWidgetItem(column.Title, lvColumns);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(column.Checked ? Qt::Checked : Qt::Unchecked);
  }
}

void TfrmMakeDrawsSettings::TakeSettings() {
  FForm->SelectedSeparation = cbSeparation->currentIndex();
  FForm->SelectedOptimization = cbOptimization->currentIndex();
  FForm->SelectedTopX = cbTopX->currentIndex();
  FForm->SelectedTopXType = cbTopXType->currentIndex();
  for (int32_t i = 0; i < lvColumns->count() && i < int32_t(FForm->Columns.size()); ++i)
    FForm->Columns[i].Checked = lvColumns->item(i)->checkState() == Qt::Checked;
}
