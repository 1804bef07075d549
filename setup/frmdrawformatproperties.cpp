#include "setup/frmdrawformatproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/korvellistview.h"
#include "setup/propertieswidgets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QPushButton* DrawFormatButton(QWidget* parent, const QString& caption, const QString& name) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}
}  // namespace

TfrmDrawFormatProperties::TfrmDrawFormatProperties(TTournament& tournament, IUserInterface& ui,
                                                   ISetupDialogs& dialogs, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui, dialogs) {
  setObjectName(QStringLiteral("frmDrawFormatProperties"));
  setWindowTitle(FForm.Caption);
  auto* pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, pages);
  auto* page = new QWidget;
  auto* name = new QLineEdit(page);
  name->setObjectName(QStringLiteral("edtName"));
  FBinder->Bind(FForm.Name, name);
  auto* pageLayout = new QVBoxLayout(page);
  auto* nameRow = new QFormLayout;
  nameRow->addRow(QStringLiteral("Name:"), name);
  pageLayout->addLayout(nameRow);
  pageLayout->addWidget(BuildList(TDrawFormatForm::dfMain, QStringLiteral("Main Draw"), QStringLiteral("Max")), 1);
  QWidget* qualifying =
      BuildList(TDrawFormatForm::dfQualifying, QStringLiteral("Qualifying Draw"), QStringLiteral("Qual"));
  FBinder->Follow(FForm.QualifyingSection, qualifying);
  pageLayout->addWidget(qualifying, 1);
  pages->addTab(page, QStringLiteral("General"));
  FBinder->AddRefresh([this] { ShowRows(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages, 1);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  resize(460, 480);
  FBinder->Refresh();
}

TfrmDrawFormatProperties::~TfrmDrawFormatProperties() = default;

QWidget* TfrmDrawFormatProperties::BuildList(TDrawFormatForm::TList list, const QString& caption,
                                             const QString& last) {
  auto* box = new QGroupBox(caption);
  TKorvelListview*& view = lvItems[list];
  view = new TKorvelListview(box);
  const QString suffix = list == TDrawFormatForm::dfMain ? QStringLiteral("Main") : QStringLiteral("Qual");
  view->setObjectName(QStringLiteral("lv") + suffix);
  view->header()->setSectionsClickable(false);
  view->SetColumns({{QStringLiteral("Entries"), 70}, {QStringLiteral("Draw Type"), 200}, {last, 50}});
  view->OnSelectItem = [this, list](TKorvelListview*, int32_t index) { FForm.Selected[list] = index; };
  view->OnDblClick = [this, list](TKorvelListview*, int32_t) { FBinder->Run([this, list] { FForm.EditItem(list); }); };
  QPushButton* add = DrawFormatButton(box, QStringLiteral("Add"), QStringLiteral("btnAdd") + suffix);
  QPushButton* edit = DrawFormatButton(box, QStringLiteral("Edit"), QStringLiteral("btnEdit") + suffix);
  QPushButton* remove = DrawFormatButton(box, QStringLiteral("Delete"), QStringLiteral("btnDelete") + suffix);
  FBinder->OnClick(add, [this, list] { FForm.AddItem(list); });
  FBinder->OnClick(edit, [this, list] { FForm.EditItem(list); });
  FBinder->OnClick(remove, [this, list] { FForm.DeleteItem(list); });
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(edit);
  buttons->addWidget(remove);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(box);
  layout->addWidget(view, 1);
  layout->addLayout(buttons);
  return box;
}

void TfrmDrawFormatProperties::ShowRows() {
  for (int list : {TDrawFormatForm::dfMain, TDrawFormatForm::dfQualifying}) {
    TKorvelListview* view = lvItems[list];
    view->BeginUpdate();
    view->ClearItems();
    for (const TDrawFormatForm::TRow& row : FForm.Rows[list]) {
      TListItem item;
      item.Caption = row.Entries;
      item.SubItems = {row.DrawType, row.Last};
      view->AddItem(item);
    }
    view->EndUpdate();
    view->SetSelected(FForm.Selected[list]);
  }
}

void TfrmDrawFormatProperties::SetDrawFormat(TDrawFormat* format) {
  FBinder->Run([this, format] { FForm.SetDrawFormat(format); });
}

TfrmDrawFormatItemProperties::TfrmDrawFormatItemProperties(TTournament& tournament, IUserInterface& ui,
                                                           ISetupDialogs& dialogs, QWidget* parent)
    : QDialog(parent), FForm(tournament, dialogs) {
  setObjectName(QStringLiteral("frmDrawFormatItemProperties"));
  setWindowTitle(LoadStr(str::drawformat::Caption));
  auto* pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, pages);
  auto* page = new QWidget;
  auto* form = new QFormLayout;
  auto spinRow = [&](TSpinField& field, const char* name, QFormLayout* into, QWidget* parentWidget) {
    auto* spin = new QSpinBox(parentWidget);
    spin->setObjectName(QLatin1String(name));
    auto* label = new QLabel(field.Caption, parentWidget);
    FBinder->Bind(field, spin);
    FBinder->Follow(field, label);
    into->addRow(label, spin);
    return spin;
  };
  spinRow(FForm.MaxEntries, "edtMaxEntries", form, page);
  QComboBox* type = AddChoiceRow(page, form, *FBinder, FForm.DrawType, QString(), "cbDrawType");
  FBinder->OnChange(type, [this] { FForm.DrawTypeChanged(); });
  AddChoiceRow(page, form, *FBinder, FForm.Consolation, QString(), "cbConsolation");
  AddChoiceRow(page, form, *FBinder, FForm.Playoff, QString(), "cbPlayoff");
  AddChoiceRow(page, form, *FBinder, FForm.Grouping, QString(), "cbGrouping");
  spinRow(FForm.MaxSize, "edtMaxSize", form, page);
  auto* sizes = DrawFormatButton(page, QStringLiteral("Sizes"), QStringLiteral("btnShowGroupSizes"));
  FBinder->OnClick(sizes, [this] { FForm.ShowGroupSizes(); });
  form->addRow(QString(), sizes);
  spinRow(FForm.ToPlayoff, "edtToPlayoff", form, page);
  auto* qualifying = new QGroupBox(QStringLiteral("Qualifying Draw"), page);
  FBinder->Follow(FForm.QualifyingSection, qualifying);
  auto* qualForm = new QFormLayout(qualifying);
  AddChoiceRow(qualifying, qualForm, *FBinder, FForm.Qualifiers, QString(), "cbQualifiers");
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->addLayout(form);
  pageLayout->addWidget(qualifying);
  pageLayout->addStretch();
  pages->addTab(page, QStringLiteral("General"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages, 1);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  resize(380, 420);
  FBinder->Refresh();
}

TfrmDrawFormatItemProperties::~TfrmDrawFormatItemProperties() = default;

void TfrmDrawFormatItemProperties::SetDrawFormatItem(TDrawFormatItem* item) {
  FBinder->Run([this, item] { FForm.SetDrawFormatItem(item); });
}
