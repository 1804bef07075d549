#include "draws/gui/frmselectentry.h"

#include "controls/imagelist.h"
#include "model/events/draw.h"
#include "model/events/event.h"
#include "model/events/link.h"
#include "model/events/stageentry.h"
#include "model/matches/match.h"
#include "model/people/entry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* SelectEntryList(QWidget* page, const char* name) {
  auto* list = new QTreeWidget(page);
  list->setObjectName(QLatin1String(name));
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(false);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list);
  return list;
}

QPushButton* SelectEntryButton(QWidget* parent, QHBoxLayout* row, const QString& text, const char* name) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  row->addWidget(button);
  return button;
}

// Columns that name the entry once, not per player.
bool EntryOnlyColumn(int32_t code) {
  return code == 29 || code == 201 || code == 202 || code == 203 || code == 300;
}

}  // namespace

TfrmSelectEntry::TfrmSelectEntry(TTournament& tournament, IUserInterface& ui, const TImageList* images,
                                 QWidget* parent)
    : QDialog(parent), FForm(tournament, ui), FImages(images) {
  using namespace str::selectentry;
  setObjectName(QStringLiteral("frmSelectEntry"));
  setWindowTitle(LoadStr(Caption));
  auto* layout = new QVBoxLayout(this);
  edtSearch = new QLineEdit(this);
  edtSearch->setObjectName(QStringLiteral("edtSearch"));
  layout->addWidget(edtSearch);
  pgEntries = new QTabWidget(this);
  pgEntries->setObjectName(QStringLiteral("pgEntries"));
  FMainPage = new QWidget(pgEntries);
  FAllPage = new QWidget(pgEntries);
  FLinksPage = new QWidget(pgEntries);
  lvEntries = SelectEntryList(FMainPage, "lvEntries");
  lvAllEntries = SelectEntryList(FAllPage, "lvAllEntries");
  lvLinks = SelectEntryList(FLinksPage, "lvLinks");
  lvLinks->setHeaderLabels({LoadStr(Name)});
  pgEntries->addTab(FMainPage, LoadStr(MainEntries));
  pgEntries->addTab(FAllPage, LoadStr(AllEntries));
  pgEntries->addTab(FLinksPage, LoadStr(Links));
  pgEntries->setTabVisible(2, FForm.LinksVisible);
  layout->addWidget(pgEntries, 1);

  auto* buttons = new QHBoxLayout;
  btnBye = SelectEntryButton(this, buttons, LoadStr(Bye), "btnBye");
  btnQ = SelectEntryButton(this, buttons, LoadStr(Q), "btnQ");
  btnQLL = SelectEntryButton(this, buttons, LoadStr(QLL), "btnQLL");
  btnLL = SelectEntryButton(this, buttons, LoadStr(LL), "btnLL");
  btnA = SelectEntryButton(this, buttons, LoadStr(A), "btnA");
  buttons->addStretch();
  btnOK = SelectEntryButton(this, buttons, QStringLiteral("OK"), "btnOK");
  btnCancel = SelectEntryButton(this, buttons, QStringLiteral("Cancel"), "btnCancel");
  btnOK->setDefault(true);
  btnBye->setVisible(FForm.ShowBye);
  btnQ->setVisible(FForm.ShowQ);
  btnQLL->setVisible(FForm.ShowQLL);
  btnLL->setVisible(FForm.ShowLL);
  btnA->setVisible(FForm.ShowA);
  layout->addLayout(buttons);

  connect(btnOK, &QPushButton::clicked, this, &TfrmSelectEntry::accept);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmSelectEntry::reject);
  connect(btnBye, &QPushButton::clicked, this, [this] {
    FForm.ChooseBye();
    QDialog::accept();
  });
  const auto placeHolder = [this](QPushButton* button, TSelectEntryForm::TPlaceHolder kind) {
    connect(button, &QPushButton::clicked, this, [this, kind] {
      FForm.ChoosePlaceHolder(kind);
      QDialog::accept();
    });
  };
  placeHolder(btnQ, TSelectEntryForm::phQualifier);
  placeHolder(btnLL, TSelectEntryForm::phLuckyLoser);
  placeHolder(btnA, TSelectEntryForm::phAlternate);
  placeHolder(btnQLL, TSelectEntryForm::phQualifierLuckyLoser);
  for (QTreeWidget* list : {lvEntries, lvAllEntries, lvLinks})
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
  connect(edtSearch, &QLineEdit::textChanged, this, &TfrmSelectEntry::Search);
  resize(640, 460);
}

void TfrmSelectEntry::SetMatch(TMatch* match) {
  FForm.SetMatch(match);
}

void TfrmSelectEntry::FillEntries(QTreeWidget* list, const std::vector<TStageEntry*>& rows,
                                  const std::vector<TSelectEntryForm::TColumn>& columns) {
  QStringList titles;
  for (const auto& column : columns)
    titles << column.Title;
  list->setHeaderLabels(titles);
  list->clear();
  const QIcon icon = FImages ? QIcon(QPixmap::fromImage(FImages->Image(62))) : QIcon();
  for (const TStageEntry* stageEntry : rows) {
    const TEntry* entry = stageEntry->Entry();
    auto* item = new QTreeWidgetItem(list);
    for (size_t c = 0; c < columns.size(); ++c) {
      const int32_t code = columns[c].Code;
      QString text = entry ? entry->GetStringValue(code, entry->Player1(), stageEntry->Stage()) : QString();
      if (c == 0 && entry)
        text = entry->LFCaption().section(u'/', 0, 0).trimmed();
      // A pair shows its second player on a second line; seed, status and stage once.
      if (entry && entry->Player2() && !EntryOnlyColumn(code))
        text += u'\n' + (c == 0 ? entry->LFCaption().section(u'/', 1).trimmed()
                                : entry->GetStringValue(code, entry->Player2(), stageEntry->Stage()));
      item->setText(int(c), text);
      if (columns[c].Right)
        item->setTextAlignment(int(c), Qt::AlignRight | Qt::AlignTop);
    }
    item->setIcon(0, icon);
  }
  list->header()->resizeSection(0, 200);
  for (int c = 1; c < int(columns.size()); ++c)
    list->header()->resizeSection(c, 60);
}

void TfrmSelectEntry::SetStageEntries(const TItemList<TStageEntry>& list) {
  FForm.SetStageEntries(list);
  FillEntries(lvEntries, FForm.MainRows, FForm.MainColumns);
  pgEntries->setTabText(0, FForm.MainCaption);
}

void TfrmSelectEntry::SetAllEntries(const TItemList<TStageEntry>& list) {
  FForm.SetAllEntries(list);
  FillEntries(lvAllEntries, FForm.AllRows, FForm.AllColumns);
  pgEntries->setTabText(1, FForm.AllCaption);
}

void TfrmSelectEntry::SetLinks(const TItemList<TLink>* list) {
  FForm.SetLinks(list);
  lvLinks->clear();
  const QIcon icon = FImages ? QIcon(QPixmap::fromImage(FImages->Image(56))) : QIcon();
  for (const TLink* link : FForm.LinkRows)
    (new QTreeWidgetItem(lvLinks, {link->GetName()}))->setIcon(0, icon);
  pgEntries->setTabText(2, FForm.LinksCaption);
  pgEntries->setTabVisible(2, FForm.LinksVisible);
}

TSelectEntryForm::TPage TfrmSelectEntry::CurrentPage() const {
  const int index = pgEntries->currentIndex();
  return index == 1 ? TSelectEntryForm::pgAll : index == 2 ? TSelectEntryForm::pgLinks : TSelectEntryForm::pgMain;
}

QTreeWidget* TfrmSelectEntry::CurrentList() const {
  switch (CurrentPage()) {
    case TSelectEntryForm::pgAll:
      return lvAllEntries;
    case TSelectEntryForm::pgLinks:
      return lvLinks;
    default:
      return lvEntries;
  }
}

void TfrmSelectEntry::Search(const QString& text) {
  QTreeWidget* list = CurrentList();
  if (text.isEmpty())
    return;
  const QList<QTreeWidgetItem*> found = list->findItems(text, Qt::MatchContains, 0);
  if (!found.isEmpty()) {
    list->setCurrentItem(found.first());
    return;
  }
  const int32_t row = FForm.FindChip(CurrentPage(), text);
  if (row >= 0)
    list->setCurrentItem(list->topLevelItem(row));
}

void TfrmSelectEntry::accept() {
  QTreeWidget* list = CurrentList();
  const int row = list->currentItem() ? list->indexOfTopLevelItem(list->currentItem()) : -1;
  if (FForm.Choose(CurrentPage(), row))
    QDialog::accept();
}
