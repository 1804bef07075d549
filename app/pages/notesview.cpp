#include "app/pages/notesview.h"

#include "app/commands/maincommands.h"
#include "app/pages/notelist.h"
#include "app/session/mainsession.h"
#include "app/session/mainview.h"
#include "foundation/commandguard.h"
#include "model/kernel/tournament.h"
#include "model/messages/note.h"

#include <QShortcut>
#include <QTreeWidget>

namespace {
TNote* NoteOfRow(const QTreeWidgetItem* item) {
  return item ? static_cast<TNote*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

// Sorts rows by the notes' comparers so ticked notes stay after open ones under every column.
class TNoteRow : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem& other) const override {
    const TNote* mine = NoteOfRow(this);
    const TNote* theirs = NoteOfRow(&other);
    if (!mine || !theirs)
      return QTreeWidgetItem::operator<(other);
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    // Column 0 holds the check box and the time stamp; the view reverses for descending.
    return CompareNotes(column == 0 ? 1 : column, mine, theirs, false) < 0;
  }
};
}  // namespace

TNotesView::TNotesView(QTreeWidget* list, TMainSession& session) : QObject(list), FList(list), FSession(session) {
  FList->setHeaderLabels({QStringLiteral("Created"), QStringLiteral("Due"), QStringLiteral("Player"),
                          QStringLiteral("Note")});
  for (int c = 0; c < 3; ++c)
    FList->setColumnWidth(c, c == 2 ? 160 : 150);
  FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FList->setSortingEnabled(true);
  FList->sortByColumn(1, Qt::AscendingOrder);
  // The Delete key in the list deletes as the command does.
  auto* del = new QShortcut(QKeySequence(Qt::Key_Delete), FList);
  del->setContext(Qt::WidgetShortcut);
  connect(del, &QShortcut::activated, this, [this] { RunGuarded(FSession.UI(), [this] { NotesDelete(); }); });
  connect(FList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { CheckChanged(item); });
}

void TNotesView::Register(TMainCommands& commands) {
  commands.Register(QStringLiteral("NotesAdd"), [this] { NotesAdd(); });
  commands.Register(QStringLiteral("NotesDelete"), [this] { NotesDelete(); });
  commands.Register(QStringLiteral("NoteGotoSpeler"), [this] { NoteGotoSpeler(false); });
}

QTreeWidgetItem* TNotesView::AddRow(TNote* note) {
  auto* item = new TNoteRow(FList, NoteCells(*note));
  item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(note)));
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  PaintRow(item, *note);
  return item;
}

void TNotesView::PaintRow(QTreeWidgetItem* item, const TNote& note) {
  const bool filling = FFilling;
  FFilling = true;
  item->setCheckState(0, note.Checked ? Qt::Checked : Qt::Unchecked);
  for (int c = 0; c < FList->columnCount(); ++c) {
    QFont font = item->font(c);
    font.setStrikeOut(note.Checked);
    item->setFont(c, font);
    item->setForeground(c, note.Checked ? QColor(Qt::gray) : QColor(Qt::black));
  }
  FFilling = filling;
}

void TNotesView::LoadNotes() {
  FFilling = true;
  FList->clear();
  if (FSession.IsOpen())
    for (TNote* note : FSession.Tournament().Notes())
      AddRow(note);
  FFilling = false;
}

TNote* TNotesView::SelectedNote() const {
  const QList<QTreeWidgetItem*> selected = FList->selectedItems();
  return selected.isEmpty() ? nullptr : NoteOfRow(selected.first());
}

void TNotesView::CheckChanged(QTreeWidgetItem* item) {
  TNote* note = NoteOfRow(item);
  if (FFilling || !note)
    return;
  const bool checked = item->checkState(0) == Qt::Checked;
  if (checked == note->Checked)
    return;
  note->Checked = checked;
  note->Save();
  PaintRow(item, *note);
  FList->clearSelection();
  item->setSelected(true);
}

void TNotesView::NotesAdd() {
  if (!FSession.IsOpen())
    return;
  TNote* note = AddNote(FSession.Tournament());
  FFilling = true;
  QTreeWidgetItem* item = AddRow(note);
  FFilling = false;
  FList->clearSelection();
  FList->setCurrentItem(item);
  item->setSelected(true);
  FList->scrollToItem(item);
  FSession.View().Refresh(TViewRefresh::UpdateStatusCount);
  if (EditNote)
    EditNote(note);
}

void TNotesView::NotesDelete() {
  std::vector<TNote*> notes;
  std::vector<QTreeWidgetItem*> rows;
  // The rows in list order, so the deletion walks them last to first.
  for (int i = 0; i < FList->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = FList->topLevelItem(i);
    if (item->isSelected() && NoteOfRow(item)) {
      notes.push_back(NoteOfRow(item));
      rows.push_back(item);
    }
  }
  if (!DeleteNotes(FSession.UI(), notes))
    return;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    delete *it;
  if (QTreeWidgetItem* current = FList->currentItem())
    current->setSelected(true);
  FSession.View().Refresh(TViewRefresh::UpdateStatusCount);
}

void TNotesView::NoteGotoSpeler(bool askForNote) {
  TPlayer* player = NotePlayerToShow(FSession.UI(), SelectedNote(), askForNote);
  if (player && ShowPlayer)
    ShowPlayer(player);
}
