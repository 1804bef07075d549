#include "people/frmsplitevent.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmSplitEvent::TfrmSplitEvent(TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui), FBinder(std::make_unique<TFormBinder>(ui)), FUI(ui) {
  setObjectName(QStringLiteral("frmSplitEvent"));
  setWindowTitle(LoadStr(str::splitevent::Caption));
  auto* sections = new QSpinBox(this);
  sections->setObjectName(QStringLiteral("edtSections"));
  auto* order = new QComboBox(this);
  order->setObjectName(QStringLiteral("cbSplitType"));
  FSections = new QTreeWidget(this);
  FSections->setObjectName(QStringLiteral("lvSections"));
  FSections->setRootIsDecorated(false);
  auto* entries = new QTreeWidget(this);
  entries->setObjectName(QStringLiteral("lvEntries"));
  entries->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* entriesCount = new QLabel(this);
  auto* used = new QLabel(this);
  auto* left = new QLabel(this);
  auto button = [this](const char* caption, const char* name) {
    return PlainButton(this, QString::fromUtf8(caption), name);
  };
  QPushButton* edit = button("Edit", "btnEdit");
  QPushButton* split = button("Split", "btnSplit");
  QPushButton* unsplit = button("UnSplit", "btnUnSplit");
  QPushButton* close = button("Close", "btnClose");
  FBinder->Bind(FForm.Sections, sections);
  FBinder->Bind(FForm.SplitOrder, order);
  FBinder->Bind(FForm.EntriesCount, entriesCount);
  FBinder->Bind(FForm.Used, used);
  FBinder->Bind(FForm.EntriesLeft, left);
  FBinder->OnChange(sections, [this] { FForm.SectionsChanged(); });
  FBinder->OnChange(order, [this] { FForm.SplitOrderChanged(); });
  FBinder->OnClick(split, [this] { FForm.Split(); });
  FBinder->OnClick(unsplit, [this] { FForm.UnSplit(); });
  FBinder->OnClick(edit, [this] { EditSection(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(FSections, &QTreeWidget::itemDoubleClicked, this,
          [this] { FBinder->Run([this] { EditSection(); }); });
  connect(FSections, &QTreeWidget::currentItemChanged, this, [this] {
    FForm.SectionList.ItemIndex =
        FSections->currentItem() ? FSections->indexOfTopLevelItem(FSections->currentItem()) : -1;
  });
  FBinder->AddRefresh([this, entries] {
    FSections->setHeaderLabels({QStringLiteral("Section"), FForm.SectionSizeCaption});
    FSections->clear();
    for (int32_t i = 0; i < FForm.SectionList.Count(); ++i)
      new QTreeWidgetItem(FSections, {FForm.SectionList.Items[size_t(i)].Text, FForm.SectionSizes.value(i)});
    if (FForm.SectionList.HasSelection())
      FSections->setCurrentItem(FSections->topLevelItem(FForm.SectionList.ItemIndex));
    QStringList headers{QString(), QStringLiteral("Name")};
    headers << FForm.ValueColumns;
    entries->setHeaderLabels(headers);
    entries->clear();
    for (const TSplitGroup& group : FForm.Groups) {
      auto* heading = new QTreeWidgetItem(entries, {group.Caption});
      heading->setFirstColumnSpanned(true);
      for (const TSplitEntryRow& row : FForm.Rows)
        if (row.Group == group.ID) {
          QStringList cells{QString::number(row.Number), row.Name};
          cells << row.Values;
          auto* item = new QTreeWidgetItem(heading, cells);
          item->setIcon(0, listpictures::Icon(row.Picture));
        }
    }
    entries->expandAll();
  });
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Sections:"), sections);
  form->addRow(QString(), order);
  auto* sectionButtons = new QHBoxLayout;
  for (QPushButton* b : {edit, split, unsplit, close})
    sectionButtons->addWidget(b);
  auto* counters = new QFormLayout;
  counters->addRow(QStringLiteral("Entries:"), entriesCount);
  counters->addRow(QStringLiteral("Used:"), used);
  counters->addRow(QStringLiteral("Entries left:"), left);
  auto* leftSide = new QVBoxLayout;
  leftSide->addLayout(form);
  leftSide->addWidget(FSections);
  leftSide->addLayout(sectionButtons);
  leftSide->addLayout(counters);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(leftSide);
  layout->addWidget(entries, 1);
  resize(760, 480);
}

TfrmSplitEvent::~TfrmSplitEvent() = default;

void TfrmSplitEvent::SetEvent(TEvent* event) {
  FForm.SetEvent(event);
  FBinder->Refresh();
}

void TfrmSplitEvent::EditSection() {
  TRatingSection* section = FForm.SectionToEdit();
  if (!section)
    return;
  TfrmEventSectionProperties dialog(FUI, this);
  dialog.SetSection(section);
  if (RunSection)
    RunSection(dialog);
  else
    dialog.exec();
  FForm.Refill();
}

TfrmEventSectionProperties::TfrmEventSectionProperties(IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmEventSectionProperties"));
  setWindowTitle(LoadStr(str::splitevent::SectionCaption));
  auto* number = new QLineEdit(this);
  number->setObjectName(QStringLiteral("edtNumber"));
  FBinder->Bind(FForm.Number, number);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Number:"), number);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
}

TfrmEventSectionProperties::~TfrmEventSectionProperties() = default;

void TfrmEventSectionProperties::SetSection(TRatingSection* section) {
  FForm.SetSection(section);
  FBinder->Refresh();
}
