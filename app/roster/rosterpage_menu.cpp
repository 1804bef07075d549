// The roster page's popups, keys, double-clicks, tips and draw list.
#include "app/roster/entrycells.h"
#include "app/roster/entrymenu.h"
#include "app/roster/rosterpage.h"
#include "app/roster/stagemoves.h"
#include "app/icons/smallimages.h"
#include "app/session/mainsession.h"
#include "controls/korvellistview.h"
#include "foundation/commandguard.h"
#include "foundation/programcontext.h"
#include "model/formats/scoringformat.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/vocabulary/vocabulary.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

namespace {

// A sub-menu of built items; each runs `run` with its value. None when hidden.
void AddBuiltMenu(QMenu& menu, const QString& caption, bool visible, const std::vector<TEntryMenuItem>& items,
                  const std::function<void(int32_t)>& run) {
  if (!visible)
    return;
  QMenu* sub = menu.addMenu(caption);
  for (const TEntryMenuItem& item : items) {
    QAction* action = sub->addAction(smallimages::Icon(item.ImageIndex), item.Caption);
    const int32_t value = item.Value;
    QObject::connect(action, &QAction::triggered, sub, [run, value] { run(value); });
  }
}

}  // namespace

std::unique_ptr<QMenu> TRosterPage::BuildPopup() {
  TKorvelListview* list = GetActiveEntryListview();
  TStage* stage = GetSelectedStage();
  const std::vector<TEntry*> selected = SelectedEntries();
  if (!list || !stage || selected.empty())
    return nullptr;
  TEntry* entry = selected.front();
  const std::vector<int32_t> ids = ListColumnIDs();
  const bool signInColumn = std::find(ids.begin(), ids.end(), 22) != ids.end();
  const TEntryMenu m = BuildEntryMenu(TEntryMenuInput::Of(FSession.Tournament(), *entry, *stage, signInColumn));
  auto menu = std::make_unique<QMenu>();
  menu->setObjectName(QStringLiteral("PopupEntry"));
  auto guarded = [this](std::function<void()> run) { RunGuarded(FSession.UI(), run); };
  auto fixed = [this, &menu](const char* name, bool visible = true, bool enabled = true) {
    QAction* action = visible && Action ? Action(QString::fromLatin1(name)) : nullptr;
    if (!action)
      return;
    menu->addAction(action);
    if (!enabled)
      action->setEnabled(false);
  };
  AddBuiltMenu(*menu, QStringLiteral("Sign In"), m.SignIn, m.SignInItems, [this, guarded](int32_t value) {
    guarded([this, value] {
      Moves().SetSignIn(SelectedEntries(), value);
      RepaintActiveList();
      UpdateAcceptanceStatus();
    });
  });
  if (m.SignInConsolation) {
    QMenu* sub = menu->addMenu(QStringLiteral("Sign In Consolation"));
    for (const char* name : {"EntrySignInConsolationNone", "EntrySignInConsolationSignedIn"})
      if (QAction* action = Action ? Action(QString::fromLatin1(name)) : nullptr)
        sub->addAction(action);
  }
  auto setStatus = [this, guarded, stage](int32_t value) {
    guarded([this, stage, value] {
      Moves().SetEntriesStatus(SelectedEntries(), stage, value);
      RepaintActiveList();
      UpdateAcceptanceStatus();
    });
  };
  AddBuiltMenu(*menu, QStringLiteral("Main Draw Status"), m.MainStatus, m.MainStatusItems, setStatus);
  AddBuiltMenu(*menu, QStringLiteral("Qualifying Draw Status"), m.QualStatus, m.QualStatusItems, setStatus);
  AddBuiltMenu(*menu, QStringLiteral("Accept TB"), m.AcceptTB, m.AcceptTBItems, [this, guarded](int32_t value) {
    guarded([this, value] {
      Moves().SetAcceptTB(SelectedEntries(), value);
      FillStageEntryLists();
    });
  });
  AddBuiltMenu(*menu, m.SeedTBCaption, m.SeedTB, m.SeedTBItems, [this, guarded, stage](int32_t value) {
    guarded([this, stage, value] {
      Moves().SetSeedTB(SelectedEntries(), stage, value);
      FillStageEntryLists();
    });
  });
  menu->addSeparator();
  auto targetStage = [this](int32_t id) { return FShownEvent ? FShownEvent->Stages().ItemByID(id) : nullptr; };
  AddBuiltMenu(*menu, QStringLiteral("Move To"), m.MoveTo && !m.MoveToItems.empty(), m.MoveToItems,
               [this, guarded, stage, targetStage](int32_t id) {
                 guarded([this, stage, id, targetStage] {
                   Moves().MoveEntriesToStage(SelectedEntries(), stage, targetStage(id));
                   FillStageEntryLists();
                 });
               });
  AddBuiltMenu(*menu, QStringLiteral("Copy To"), m.CopyTo && !m.CopyToItems.empty(), m.CopyToItems,
               [this, guarded, targetStage](int32_t id) {
                 guarded([this, id, targetStage] {
                   Moves().CopyToStage(SelectedEntries(), targetStage(id));
                   FillStageEntryLists();
                 });
               });
  fixed("EntryInsertEntry");
  fixed("EntryDeleteEntry");
  fixed("EntryReValidate", m.Revalidate);
  menu->addSeparator();
  fixed("EntrySwitch12", true, m.SwitchPlayersEnabled);
  fixed("EntrySplitEvent");
  fixed("EntryMoveToEvent");
  fixed("EntryCopyToEvent");
  fixed("EntryAutoSeed");
  fixed("entryRenumber", m.Renumber);
  fixed("EntrySelectNationalRanking", m.SelectionOnNationalRanking);
  fixed("EntryMakeDraw", m.MakeDraw);
  fixed("EntryChipNumbers", m.ChipList);
  fixed("EntryCopyQualifyingFinalists", m.CopyQualifyingFinalists);
  fixed("EntryPrintThis");
  menu->addSeparator();
  fixed("EntryListProperties");
  TPlayer* players[] = {entry->Player1(), entry->Player2()};
  for (size_t i = 0; i < m.PlayerItems.size(); ++i) {
    const TEntryMenuItem& item = m.PlayerItems[i];
    if (item.BeginGroup)
      menu->addSeparator();
    TPlayer* player = players[std::min<size_t>(i, 1)];
    QAction* action = menu->addAction(smallimages::Icon(item.ImageIndex), item.Caption);
    connect(action, &QAction::triggered, menu.get(), [this, guarded, player] {
      guarded([this, player] {
        if (PlayerProperties)
          PlayerProperties(player);
        // The player may have left the event in his dialog.
        if (FShownEvent && !player->Entries().FindEvent(FShownEvent))
          ShowEntries();
      });
    });
  }
  return menu;
}

std::pair<int32_t, TPlayer*> TRosterPage::CellAt(TKorvelListview* list, const QPoint& at) const {
  const QModelIndex index = list->indexAt(at);
  const TEntryColumnSet* columns = ColumnsOf(list);
  if (!index.isValid() || !columns || size_t(index.column()) >= columns->size())
    return {0, nullptr};
  auto* entry = static_cast<TEntry*>(list->Item(index.row()).Data);
  if (!entry)
    return {0, nullptr};
  const bool doubles = FShownEvent && FShownEvent->IsDoubles();
  const int32_t playerNo = PlayerAtRowOffset(doubles, at.y() - list->visualRect(index).top());
  return {(*columns)[size_t(index.column())].ColumnID, playerNo == 2 ? entry->Player2() : entry->Player1()};
}

QString TRosterPage::TipAt(TKorvelListview* list, const QPoint& at) const {
  const auto [columnId, player] = CellAt(list, at);
  const QModelIndex index = list->indexAt(at);
  if (!index.isValid())
    return {};
  const auto* entry = static_cast<const TEntry*>(list->Item(index.row()).Data);
  return entry ? EntryCellTip(*entry, columnId, player) : QString();
}

void TRosterPage::DoubleClicked(TKorvelListview* list, const QPoint& at) {
  if (list->Selected() < 0)
    return;
  const auto [columnId, player] = CellAt(list, at);
  if ((columnId == 57 || columnId == 93) && player) {
    if (ShowPlayerFlags)
      ShowPlayerFlags(player);
    list->viewport()->update();
    return;
  }
  if (columnId == 70 && player) {
    if (ShowPlayerCodeViolations)
      ShowPlayerCodeViolations(player);
    return;
  }
  if (Execute)
    Execute(QStringLiteral("EntryListProperties"));
}

bool TRosterPage::eventFilter(QObject* watched, QEvent* event) {
  auto* list = qobject_cast<TKorvelListview*>(watched);
  if (!list && watched->parent())
    list = qobject_cast<TKorvelListview*>(watched->parent());
  if (!list)
    return QObject::eventFilter(watched, event);
  const bool drawList = list == FDrawList;
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
        list->selectAll();
        return true;
      }
      const char* command = nullptr;
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        command = drawList ? "DrawProperties" : "EntryListProperties";
      else if (key->key() == Qt::Key_Period)
        command = drawList ? "DrawDelete" : "EntryDeleteEntry";
      if (command && Execute) {
        Execute(QString::fromLatin1(command));
        return true;
      }
      break;
    }
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::RightButton || watched != list->viewport())
        break;
      std::unique_ptr<QMenu> menu;
      if (drawList) {
        menu = std::make_unique<QMenu>();
        menu->setObjectName(QStringLiteral("PopupSchemas"));
        for (const char* name : {"DrawAdd", "DrawDelete", "", "DrawProperties", "", "actDrawScoringFormat"}) {
          if (!*name)
            menu->addSeparator();
          else if (QAction* action = Action ? Action(QString::fromLatin1(name)) : nullptr)
            menu->addAction(action);
        }
      } else {
        menu = BuildPopup();
      }
      if (menu)
        menu->exec(mouse->globalPosition().toPoint());
      return true;
    }
    case QEvent::MouseButtonDblClick:
      if (watched != list->viewport())
        break;
      if (drawList) {
        if (Execute)
          Execute(QStringLiteral("DrawProperties"));
      } else {
        DoubleClicked(list, static_cast<QMouseEvent*>(event)->position().toPoint());
      }
      return true;
    case QEvent::ToolTip:
      if (watched == list->viewport() && !drawList) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = TipAt(list, help->pos());
        if (tip.isEmpty())
          QToolTip::hideText();
        else
          QToolTip::showText(help->globalPos(), tip, list->viewport());
        return true;
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void TRosterPage::ShowRoster() {
  TEvent* event = RosterEvent();
  // A league's node has no draws: the rows of the event shown before must not stay behind.
  if (!event) {
    FDrawList->ClearItems();
    return;
  }
  const bool federation = IsFederationEdition();
  std::vector<TListColumn> columns{{QString(), 20, Qt::AlignLeft}, {QStringLiteral("Name"), 150, Qt::AlignLeft},
                                   {QStringLiteral("Type"), 100, Qt::AlignLeft}};
  if (!federation)
    columns.insert(columns.end(), {{QStringLiteral("Size"), 55, Qt::AlignRight},
                                   {QStringLiteral("Stage"), 80, Qt::AlignLeft},
                                   {QStringLiteral("Playoff"), 50, Qt::AlignLeft},
                                   {QStringLiteral("Consolation"), 90, Qt::AlignLeft},
                                   {QStringLiteral("Cons.Playoff"), 80, Qt::AlignLeft}});
  columns.insert(columns.end(), {{QStringLiteral("Position"), 50, Qt::AlignLeft},
                                 {QStringLiteral("Scoring Format"), 120, Qt::AlignLeft}});
  FDrawList->BeginUpdate();
  FDrawList->SetColumns(columns);
  FDrawList->ClearItems();
  event->Draws().Sort();
  for (TDraw* draw : event->Draws()) {
    const TMatch* first = draw->Matches().IsEmpty() ? nullptr : draw->Matches().First();
    const TScoringFormat* format = first ? first->GetMatchScoringFormat() : nullptr;
    QStringList cells{draw->Name, DrawTypeToText(draw->DrawType)};
    if (!federation)
      cells << draw->DrawSizeString() << (draw->Stage() ? draw->Stage()->Name : QString())
            << (draw->PlayOffSize > 0 ? ConsolationPlacesText(draw->PlayOffSize) : QString())
            << ConsolationTypeToText(draw->Consolation)
            << (draw->ConsolationPlayOffSize > 0 ? QStringLiteral("Top %1").arg(draw->ConsolationPlayOffSize)
                                                 : QString());
    cells << QString::number(draw->Position) << (format ? format->Name : QString());
    FDrawList->AddItem({draw->Name, cells, false, draw, smallimages::Draw, -1});
  }
  FDrawList->EndUpdate();
  FSession.View().Refresh(TViewRefresh::UpdateStatusCount);
}
