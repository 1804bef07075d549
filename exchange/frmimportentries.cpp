#include "exchange/frmimportentries.h"

#include "exchange/importentriesform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace str::frmimportentries {
inline constexpr TStringEntry Browse{0, "Browse"};
inline constexpr TStringEntry LinkPartners{0, "Link partners in odd and even rows"};
inline constexpr TStringEntry EntryType{0, "Entry type:"};
}  // namespace str::frmimportentries

TfrmImportEntries::TfrmImportEntries(TImportEntriesForm& form, QWidget* owner)
    : TfrmImportWizard(QStringLiteral("frmImportEntries"), LoadStr(str::importentries::Caption), owner),
      FForm(form) {
  using namespace str::frmimportentries;
  AddFilePage(LoadStr(Browse), [this] { FForm.Browse(); }, form.DefaultColumnNames());
  auto* linkedNamesKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), this);
  connect(linkedNamesKey, &QShortcut::activated, this, [this] { FForm.ShowLinkedNames(); });
  QWidget* fieldPages[2] = {new QWidget(this), new QWidget(this)};
  QGridLayout* grids[2] = {new QGridLayout(fieldPages[0]), new QGridLayout(fieldPages[1])};
  int32_t placed[2] = {0, 0};
  for (int32_t b = 0; b < ebCount; ++b) {
    const TEntryBox box = TEntryBox(b);
    if (!form.BoxVisible(box))
      continue;
    const TEntryBoxDef& def = EntryBoxes()[size_t(b)];
    const int32_t page = def.Page - 1;
    FLinks.Bind(form.Boxes[size_t(b)], AddFieldLinkBox(grids[page], placed[page]++, form.BoxLabel(box),
                                                       QString::fromLatin1(def.ObjectName)));
  }
  for (QWidget* page : fieldPages)
    AddPage(page);

  QWidget* result = AddResultPage(
      form.ResultColumns(), [&form] { return form.Records.Count(); },
      [&form](int32_t row) { return form.ResultRow(row); }, QStringLiteral("lvImportPlayer"));
  AddResultTools(
      result, [&form](int32_t row) { return bool(form.Ticked.at(size_t(row))); },
      [&form](int32_t row, bool ticked) { form.Ticked.at(size_t(row)) = ticked; },
      [&form](bool ticked) { form.TickAll(ticked); },
      [&form](const QString& text) { return form.Search(text); });

  auto* events = new QWidget(this);
  auto* eventLayout = new QVBoxLayout(events);
  lvEvents = new QListWidget(events);
  lvEvents->setObjectName(QStringLiteral("lvEvents"));
  for (const TImportEntriesForm::TEventItem& item : form.EventItems) {
    auto* row =
        new QListWidgetItem(item.Caption + QStringLiteral("  ") + (item.Qualifying ? u'Q' : u'M'), lvEvents);
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(item.Ticked ? Qt::Checked : Qt::Unchecked);
  }
  cbLinkPartners = new QCheckBox(LoadStr(LinkPartners), events);
  cbLinkPartners->setObjectName(QStringLiteral("cbLinkPartners"));
  auto* typeRow = new QHBoxLayout;
  cbEntryType = new QComboBox(events);
  cbEntryType->setObjectName(QStringLiteral("cbEntryType"));
  for (int32_t type = 0; type <= 9; ++type)
    cbEntryType->addItem(type == 0 ? QString() : QString::number(type), type);
  typeRow->addWidget(new QLabel(LoadStr(EntryType), events));
  typeRow->addWidget(cbEntryType, 1);
  eventLayout->addWidget(lvEvents, 1);
  eventLayout->addWidget(cbLinkPartners);
  eventLayout->addLayout(typeRow);
  AddPage(events);
  AddStatusPage();
  FollowForm(FForm.OnPageShown);
}

void TfrmImportEntries::ReadEventPage() {
  for (int32_t i = 0; i < lvEvents->count() && i < int32_t(FForm.EventItems.size()); ++i)
    FForm.EventItems[size_t(i)].Ticked = lvEvents->item(i)->checkState() == Qt::Checked;
  FForm.LinkPartners = cbLinkPartners->isChecked();
  FForm.EntryType = cbEntryType->currentData().toInt();
}

void TfrmImportEntries::ShowPage() {
  ShowImportPage(FForm.Page(), FForm.ShownPage(), FForm.Page() == TImportEntriesForm::pgResult, FForm.FileBox,
                 FForm.StatusText, FForm.ProgressMax, FForm.ProgressPosition);
}

void TfrmImportEntries::FormBack() {
  ReadEventPage();
  FForm.Back();
}

bool TfrmImportEntries::FormNext() {
  ReadEventPage();
  return FForm.Next();
}
