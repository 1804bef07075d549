#include "app/main/frmmain.h"

#include "app/commands/maincommands.h"
#include "app/commands/overviewhotspots.h"
#include "app/commands/pagecommands.h"
#include "app/dialogs/dialogfactory.h"
#include "app/courts/courtdesk.h"
#include "app/commands/planningcommands.h"
#include "app/commands/reportcommands.h"
#include "app/drawspage/drawcommands.h"
#include "app/drawspage/drawtoolcommands.h"
#include "app/main/courtusagesheet.h"
#include "app/matchlists/courtstrip.h"
#include "app/drawspage/drawsheets.h"
#include "app/drawspage/drawspage.h"
#include "app/icons/courtpictures.h"
#include "app/icons/smallimages.h"
#include "app/main/overviewbrowser.h"
#include "app/matchlists/matchespage.h"
#include "app/menus/mainactions.h"
#include "app/commands/messagecommands.h"
#include "app/messages/messagespage.h"
#include "app/roster/entrycommands.h"
#include "app/roster/locationfilters.h"
#include "app/roster/rosterpage.h"
#include "app/roster/rosterstrings.h"
#include "foundation/datenames.h"
#include "foundation/oneof.h"
#include "app/roster/stagemoves.h"
#include "app/menus/menurules.h"
#include "app/orderofplay/oopcommands.h"
#include "app/orderofplay/oopjumps.h"
#include "app/orderofplay/ooppage.h"
#include "app/orderofplay/oopsheets.h"
#include "app/players/entrylistcommands.h"
#include "app/pages/loglist.h"
#include "app/pages/notesview.h"
#include "app/pages/overviewlists.h"
#include "app/pages/websites.h"
#include "app/players/playerlistcolumns.h"
#include "app/players/playerlistcommands.h"
#include "app/players/playerspage.h"
#include "app/resultentry/resultentry.h"
#include "app/session/mainsession.h"
#include "app/session/notedial.h"
#include "app/session/overviewpictures.h"
#include "app/session/overviewpage.h"
#include "app/session/pages.h"
#include "app/startup/startup.h"
#include "app/systeminfo/formsysteminfo.h"
#include "controls/drawviewset.h"
#include "controls/orderofplayviewset.h"
#include "controls/frmdial.h"
#include "controls/htmlhelp.h"
#include "controls/imagelist.h"
#include "controls/korveldraw.h"
#include "controls/korvellistview.h"
#include "foundation/commandguard.h"
#include "foundation/configuration.h"
#include "foundation/programcontext.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "foundation/workbookwriter.h"
#include "model/information/tournamentinformation.h"
#include "reports/tableworkbook.h"
#include "model/kernel/alltournamentkinds.h"
#include "model/matches/match.h"
#include "model/messages/note.h"
#include "model/people/entry.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "people/playerpropertiesform.h"
#include "reports/drawprinter.h"
#include "reports/tournamentlogexport.h"
#include "reports/reportpdf.h"
#include "reports/tournamentreportsource.h"
#include "storage/dm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// The roster and draws pages as the draw commands see them: the roster page's event, stage
// and draw list, the draws page's sheets.
class TMainDrawToolViews final : public IDrawToolViews {
 public:
  explicit TMainDrawToolViews(TfrmMain& window) : FWindow(window) {}
  TEvent* RosterEvent() const override { return FWindow.RosterEvent(); }
  TStage* SelectedStage() const override {
    return FWindow.RosterPage() ? FWindow.RosterPage()->SelectedStage() : nullptr;
  }
  void ShowRosterDraws() override { FWindow.ShowRosterDraws(); }
  std::vector<TDraw*> SelectedRosterDraws() const override {
    std::vector<TDraw*> draws;
    if (TKorvelListview* list = DrawList())
      for (int32_t row = 0; row < list->ItemCount(); ++row)
        if (list->selectionModel()->isRowSelected(row, {}))
          draws.push_back(static_cast<TDraw*>(list->Item(row).Data));
    return draws;
  }
  void RemoveRosterDraw(TDraw* draw) override {
    TKorvelListview* list = DrawList();
    if (!list)
      return;
    std::vector<TListItem> kept;
    for (int32_t row = 0; row < list->ItemCount(); ++row)
      if (list->Item(row).Data != draw)
        kept.push_back(list->Item(row));
    const int32_t current = list->currentIndex().row();
    list->ClearItems();
    for (const TListItem& item : kept)
      list->AddItem(item);
    if (current >= 0 && current < list->ItemCount())
      list->setCurrentIndex(list->model()->index(current, 0));
  }
  void SelectFocusedRosterDraw() override {
    TKorvelListview* list = DrawList();
    if (list && list->currentIndex().isValid())
      list->SetSelected(list->currentIndex().row());
    // The draws are gone now: the other draws' sheets come back.
    if (FSheetsCleared && FWindow.DrawsPage())
      FWindow.DrawsPage()->ShowDraws();
    FSheetsCleared = false;
  }
  // The sheets hold views of the draw; they are built again once its deletion is done.
  void CloseDrawSheets(TDraw*) override {
    FWindow.ClearDrawSheets();
    FSheetsCleared = true;
  }
  void RepaintCourtOverview() override { FWindow.Refresh(TViewRefresh::ShowCourts); }
  void SelectRosterDraw(TDraw* draw) override {
    TKorvelListview* list = DrawList();
    if (!list)
      return;
    for (int32_t row = 0; row < list->ItemCount(); ++row)
      if (list->Item(row).Data == draw) {
        list->clearSelection();
        list->SetSelected(row);
        list->setCurrentIndex(list->model()->index(row, 0));
        list->scrollTo(list->model()->index(row, 0));
        list->setFocus();
        return;
      }
  }

 private:
  TKorvelListview* DrawList() const { return FWindow.RosterPage() ? FWindow.RosterPage()->DrawList() : nullptr; }

  TfrmMain& FWindow;
  bool FSheetsCleared = false;
};

namespace {
QTreeWidget* List(QWidget* parent, const QStringList& columns) {
  auto* list = new QTreeWidget(parent);
  list->setRootIsDecorated(false);
  list->setHeaderLabels(columns);
  list->setUniformRowHeights(true);
  return list;
}

// The menus whose actions make up a page's tool bar.
const std::pair<TPageToolBar, const char*> PageBarMenus[] = {{tbRoster, "mnuRoster"},
                                                             {tbDraw, "mnuDraws"},
                                                             {tbMatch, "mnuMatches"},
                                                             {tbNotes, "mnuNotes"},
                                                             {tbJudo, "dxBarSubItemMatSchedule"}};
}  // namespace

TfrmMain::TfrmMain() {
  setObjectName(QStringLiteral("frmMain"));
  setAcceptDrops(true);
  resize(1024, 700);
  BuildMenus();
  BuildPages();
  qApp->installEventFilter(this);
  // Without an installed printer the prints say so instead of writing nowhere.
  FPrinter = std::make_unique<QPrinter>();
  if (HasPrinters())
    SetCurrentPrinter(FPrinter.get());
}

TfrmMain::~TfrmMain() {
  // Another window may have bound its own tournament since.
  if (FReportSource && &ReportTournament() == FReportSource.get())
    SetReportTournament(nullptr);
  if (CurrentPrinter() == FPrinter.get())
    SetCurrentPrinter(nullptr);
  qApp->removeEventFilter(this);
}

void TfrmMain::Bind(TMainSession& session, TMainCommands& commands, TStartup& startup) {
  FSession = &session;
  FCommands = &commands;
  FStartup = &startup;
  FReportSource = std::make_unique<TTournamentReportSource>(
      [this]() -> const TTournament* { return FSession->IsOpen() ? &FSession->Tournament() : nullptr; });
  SetReportTournament(FReportSource.get());
  // The messages page, and the players list's selection for the e-mail and SMS commands.
  TMessageCommands& messages = commands.Messages();
  FMessagesPage = new TMessagesPage(session.Tournament(), messages, session.UI(), FMessagesHost);
  FMessagesHost->layout()->addWidget(FMessagesPage);
  FMessagesPage->ActionByName = [this](const QString& name) { return Action(name); };
  FMessagesPage->CountryCode = [this] { return FSession->Configuration().CountryCode; };
  messages.SelectedMessages = [this] { return FMessagesPage->SelectedMessages(); };
  messages.SelectedPlayer = [this] { return SelectedPlayer(); };
  messages.ShowPlayer = [this](TPlayer* player) { SelectPlayerRow(player); };
  // The help window and the system information are widgets of their own: the window opens them.
  FCommands->Register(QStringLiteral("HelpContents"), [] { HTMLHelp().ShowContents(); });
  FCommands->Register(QStringLiteral("HelpSystemInfo"), [this] { ShowSystemInfo(this, FSession->UI()); });
  FCommands->Register(QStringLiteral("HelpWebSite"), [this] {
    OpenWebAddress(FSession->UI(), HelpWebSiteAddress(Edition(), FSession->Switches.OfficiatingWebSite,
                                                      FSession->Tournament().Website));
  });
  FCommands->Register(QStringLiteral("HelpWebsiteLogo"), [this] {
    OpenWebAddress(FSession->UI(), HelpWebsiteLogoAddress(FSession->Tournament().Website));
  });
  // The Revised mark only flips; the draw's pages print it.
  FCommands->Register(QStringLiteral("DrawRevisedDraw"), [this] {
    if (TKorvelDraw* view = FDrawsPage->ActiveView(); view && view->Draw()) {
      view->Draw()->Revised = !view->Draw()->Revised;
      view->Draw()->Save();
    }
  });
  FCommands->Register(QStringLiteral("MatchShowInDraw"), [this] {
    if (TMatch* match = FMatchesPage ? FMatchesPage->SelectedMatch() : nullptr)
      FDrawsPage->ShowMatchInDraw(match);
  });
  TPlayerCommands& players = commands.Players();
  players.SelectedPlayer = [this] { return SelectedPlayer(); };
  players.SelectPlayerRow = [this](TPlayer* player) { SelectPlayerRow(player); };
  players.Stepper = FPlayersPage;
  BindPlayersPage();
  BindJudoPages();
  FNotesView = new TNotesView(FNotes, session);
  FNotesView->Register(commands);
  FNotesView->EditNote = [this](TNote* note) {
    if (FSession->Dialogs().Has(TDialog::NoteProperties))
      FCommands->Players().NoteProperties(note);
  };
  FNotesView->ShowPlayer = [this](TPlayer* player) {
    SelectPlayerRow(player);
    FSession->ShowPage(pgPlayers);
  };
  connect(FNotes, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    auto* note = static_cast<TNote*>(item->data(0, Qt::UserRole).value<void*>());
    RunGuarded(FSession->UI(), [this, note] {
      if (FSession->Dialogs().Has(TDialog::NoteProperties))
        FCommands->Players().NoteProperties(note);
    });
  });
  BindRoster();
  FMatchesPage = new TMatchesPage(session.Tournament(), FMatchesHost);
  FMatchesPage->PlayerProperties = [this](TPlayer* player) {
    RunGuarded(FSession->UI(), [this, player] {
      if (FSession->Dialogs().Has(TDialog::PlayerProperties))
        FCommands->Players().DoPlayerProperties(player, nullptr);
    });
  };
  FMatchesHost->layout()->addWidget(FMatchesPage);
  FMatchesPage->ActionByName = [this](const QString& name) { return Action(name); };
  // The court strip's menu holds "Free Court" for the court under the right click.
  auto* stripMenu = new QMenu(this);
  stripMenu->setObjectName(QStringLiteral("PopupCourtoverview"));
  if (QAction* freeCourt = Action(QStringLiteral("CourtOverviewFreeCourt")))
    stripMenu->addAction(freeCourt);
  FCourtStrip = std::make_unique<TCourtStrip>(session, *FMatchesPage, stripMenu);
  // The location and court filters of the match lists and the court strip, above the strip.
  auto* filterRow = new QWidget;
  auto* filterLayout = new QHBoxLayout(filterRow);
  filterLayout->setContentsMargins(0, 0, 0, 0);
  FMatchCourt = new QComboBox(filterRow);
  FMatchCourt->setObjectName(QStringLiteral("cbMatchCourt"));
  FMatchCourtLabel = new QLabel(filterRow);
  filterLayout->addWidget(FMatchCourtLabel);
  filterLayout->addWidget(FMatchCourt);
  filterLayout->addStretch(1);
  FMatchesPage->AddToLocationBar(filterRow);
  // The page's location box filters the lists; the strip shows that location's courts.
  FMatchesPage->LocationChanged = [this](TLocation* location) {
    FCourtStrip->SetLocation(location);
    FCourtStrip->Repaint();
  };
  connect(FMatchCourt, &QComboBox::activated, this, [this] {
    RunGuarded(FSession->UI(), [this] {
      FSession->Tournament().SetCourtFilter(static_cast<TCourt*>(FMatchCourt->currentData().value<void*>()));
      FCourtStrip->Repaint();
      FMatchesPage->Refresh();
    });
  });
  commands.Register(QStringLiteral("CourtOverviewFreeCourt"), [this] { FCourtStrip->FreeCourtAtPoint(); });
  // The court menus: one item a court, rebuilt with the courts.
  FPopupCourts = new QMenu(this);
  FPopupCourts->setObjectName(QStringLiteral("PopupCourts"));
  FPopupCourtsFree = new QMenu(this);
  FPopupCourtsFree->setObjectName(QStringLiteral("PopupCourtsFree"));
  if (QAction* toCourt = Action(QStringLiteral("MatchToCourt")))
    toCourt->setMenu(FPopupCourts);
  if (QAction* free = Action(QStringLiteral("MatchFreeCourt")))
    free->setMenu(FPopupCourtsFree);
  commands.Register(QStringLiteral("MatchToCourt"), [this] {
    TMatch* match = FMatchesPage->SelectedMatch();
    if (!match || FMatchesPage->ActiveKind() != mlScheduled)
      return;
    if (match->Court())
      FSession->Courts().DoMatchToCourt(match, match->Court(), true);
    else
      FPopupCourts->popup(QCursor::pos());
  });
  // One match's score sheet and sign, previewed from the match lists.
  for (const auto& [name, print] :
       {std::pair{"MatchScoreSheet", TDialog::MatchScoreSheet}, std::pair{"MatchSign", TDialog::MatchSign}})
    commands.Register(
        QString::fromLatin1(name),
        [this, print = print] {
          if (TMatch* match = FMatchesPage->SelectedMatch()) {
            TPrintRequest request;
            request.Matches = {match};
            FSession->Dialogs().ShowPrint(print, request);
          }
        },
        print);
  commands.Register(QStringLiteral("MatchAllMatchesOnCourt"), [this] {
    if (FMatchesPage->ActiveKind() == mlScheduled)
      FSession->Courts().PutTimeSlotOnCourt(FMatchesPage->SelectedMatch());
  });
  RegisterMatchListCommands(commands, session, *FMatchesPage);
  FMatchesPage->TabChanged = [this](const QString& caption) {
    FSession->MatchesTab = caption;
    if (FSession->ActivePage() == pgMatches)
      RunGuarded(FSession->UI(), [this] { FSession->ShowPage(pgMatches); });
  };
}

void TfrmMain::BindPlayersPage() {
  FPlayerListCommands = std::make_unique<TPlayerListCommands>(*FSession, *FPlayersPage);
  FPlayerListCommands->Register(*FCommands);
  TPlayersPage& page = *FPlayersPage;
  page.Execute = [this](const QString& name) { RunGuarded(FSession->UI(), [this, name] { FCommands->Execute(name); }); };
  page.PlayerProperties = [this](TPlayer* player) {
    RunGuarded(FSession->UI(), [this, player] {
      if (FSession->Dialogs().Has(TDialog::PlayerProperties))
        FCommands->Players().DoPlayerProperties(player, nullptr);
    });
  };
  page.ShowPlayerFlags = [this](TPlayer* player) {
    RunGuarded(FSession->UI(), [this, player] { FPlayerListCommands->ShowPlayerFlags(player); });
  };
  // The popup's messages need an address to go to.
  page.PlayerMouseDown = [this](TPlayer* player) {
    if (QAction* mail = Action(QStringLiteral("PlayerSendEmail")))
      mail->setEnabled(!player->Email.isEmpty());
    if (QAction* sms = Action(QStringLiteral("PlayerSendSMS")))
      sms->setEnabled(!player->Mobile.isEmpty());
  };
  page.Popup = [this](const QPoint& at) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("PopupPlayer"));
    for (const char* name : {"PlayerProperties", "PlayerDelete", "", "PlayerSendEmail", "PlayerSendSMS", "",
                             "PlayerShowInEntryList", "PlayerShowMatches", "PlayerFind", "PlayerMerge"}) {
      if (!*name)
        menu.addSeparator();
      else if (QAction* action = Action(QString::fromLatin1(name)); action && action->isVisible())
        menu.addAction(action);
    }
    menu.exec(at);
  };
  page.DrawViews = [this](TPlayer* player) {
    std::vector<std::pair<QString, TMatch*>> found;
    if (!FDrawsPage)
      return found;
    std::vector<TKorvelDraw*> views;
    std::vector<TMatch*> matches;
    FDrawsPage->CollectPlayerDrawViews(player, views, matches);
    for (size_t i = 0; i < views.size() && i < matches.size(); ++i)
      found.emplace_back(views[i]->GetDrawName(), matches[i]);
    return found;
  };
  page.MatchInDraw = [this](TMatch* match) {
    if (FDrawsPage)
      FDrawsPage->ShowMatchInDraw(match);
  };
  page.CountChanged = [this] { Refresh(TViewRefresh::UpdateStatusCount); };
}

TPlayer* TfrmMain::SelectedPlayer() const {
  if (!FSession)
    return nullptr;
  // On the prize-money page the player is that of its list's selected row.
  if (FSession->ActivePage() == pgPrizeMoney) {
    const QList<QTreeWidgetItem*> rows = FPrizeMoney->selectedItems();
    return rows.isEmpty() ? nullptr : static_cast<TPlayer*>(rows.first()->data(0, Qt::UserRole).value<void*>());
  }
  return FPlayersPage->SelectedPlayer();
}

bool TfrmMain::SelectPlayerRow(const TPlayer* player) {
  return FSession && FPlayersPage->SelectPlayerRow(player);
}

void TfrmMain::SetOrderOfPlayViews(TOrderOfPlayViewSet& views) {
  FOOPViews = &views;
  FOOPPage = new TOrderOfPlayPage(*FSession, views, FOOPHost);
  FOOPHost->layout()->addWidget(FOOPPage);
  FOOPPage->ActionByName = [this](const QString& name) { return Action(name); };
  FOOPPage->UpdateStatusCount = [this] { Refresh(TViewRefresh::UpdateStatusCount); };
  RegisterOrderOfPlayCommands(*FCommands, *FSession, *FOOPPage);
  // Auto Fill is a button item of its own, with no menu action behind it: it runs its command.
  if (auto* fill = FOOPPage->findChild<QPushButton*>(QStringLiteral("btnFillOOP")))
    connect(fill, &QPushButton::clicked, this, [this] { FCommands->Execute(QStringLiteral("btnFillOOP")); });
  FSession->Tournament().OnOOPCellProperties = [this](TOrderOfPlayItem* item) {
    RunGuarded(FSession->UI(), [this, item] { FOOPPage->DoOOPCellProperties(item); });
  };
  FSession->Tournament().OnOOPMatchProperties = [this](TOrderOfPlayItem* item) {
    RunGuarded(FSession->UI(), [this, item] {
      if (item && item->Match()) {
        item->Match()->Properties();
        Refresh(TViewRefresh::UpdateStatusCount);
      }
    });
  };
  FOOPSheetHost = std::make_unique<TOrderOfPlaySheets>(*FOOPPage);
  FOOPJumps = std::make_unique<TOrderOfPlayJumps>(FSession->Tournament(), *FOOPSheetHost);
  FOOPJumps->ShowPage = [this] { FSession->ShowPage(pgOrderOfPlay); };
  FOOPJumps->PageShown = [this] { return FSession->ActivePage() == pgOrderOfPlay; };
}

void TfrmMain::RebuildOrderOfPlay(TOrderOfPlay* orderOfPlay) {
  if (FOOPPage)
    FOOPPage->RebuildView(orderOfPlay);
}

void TfrmMain::SetDrawViews(TDrawViewSet& views) {
  FDrawViews = &views;
  FDrawSheetHost = std::make_unique<TDrawSheets>(*FDrawSheets);
  FDrawsPage = std::make_unique<TDrawsPage>(FSession->Tournament(), views, *FDrawSheetHost, FSession->UI());
  FDrawsPage->SelectedEvent = [this] { return SelectedDrawEvent(); };
  FDrawsPage->SelectEvent = [this](TEvent* event) { return SelectDrawEvent(event); };
  FDrawsPage->ShowPage = [this] { FSession->ShowPage(pgDraws); };
  FDrawSheetHost->MouseDown = [this](TKorvelDraw* view, Qt::MouseButton button, int, int) {
    DrawMouseDown(view, button);
  };
  FDrawSheetHost->Change = [this](TKorvelDraw* view) { DrawChange(view); };
  // A draw read again or deleted takes its views away: no sheet may keep showing one.
  views.OnViewsDropping = [this](const TDraw*) { FDrawSheetHost->ClearSheets(); };
  // Both event trees select through the roster page, which has the draws page rebuilt.
  FRosterPage->ShowDraws = [this] { FDrawsPage->ShowDraws(); };
  connect(FDrawSheets, &QTabWidget::currentChanged, this, [this] { FDrawsPage->SheetChanged(); });
  FDrawsPage->RoundRobinResults = [this](TKorvelDraw* view) { FSession->Dialogs().ShowRoundRobinResults(view); };
  // The draw commands act on the cell of the active view, through the view's own actions.
  FCommands->Register(QStringLiteral("actDrawRoundRobinResults"),
                      [this] { FDrawsPage->RoundRobinResultsExecute(); }, TDialog::RoundRobinResults);
  const std::pair<const char*, void (TKorvelDraw::*)()> viewCommands[] = {
      {"DrawMatchProperties", &TKorvelDraw::MatchProperties},
      {"DrawSchedule", &TKorvelDraw::PlanMatch},
      {"DrawShowMatch", &TKorvelDraw::ShowMatch},
      {"DrawClearMatch", &TKorvelDraw::ClearMatch},
      {"DrawSelectEntry", &TKorvelDraw::SelectEntry},
      {"DrawDeleteEntry", &TKorvelDraw::DeleteEntry},
      {"MatchSwitch12", &TKorvelDraw::Switch12},
      {"DrawEntryProperties", &TKorvelDraw::EntryProperties},
      {"DrawChangePartner", &TKorvelDraw::ReplacePartner},
      {"DrawForwardByes", &TKorvelDraw::ForwardByes}};
  RegisterDrawCommands(*FCommands, *FSession, [this] { return FDrawsPage->ActiveView(); });
  // "Adjust Standings...": on the draw of the active view when there is one.
  for (const char* name : {"DrawStandings", "DrawStandingsThis"})
    FCommands->Register(
        QString::fromLatin1(name),
        [this] {
          TKorvelDraw* view = FDrawsPage->ActiveView();
          FSession->Dialogs().ShowStandings(view ? view->Draw() : nullptr);
          FSession->View().Refresh(TViewRefresh::RepaintDraws);
        },
        TDialog::Standings);
  FCommands->Register(
      QStringLiteral("DrawFooter"),
      [this] {
        if (TKorvelDraw* view = FDrawsPage->ActiveView(); view && view->Draw())
          if (FSession->Dialogs().ShowDrawFooter(view->Draw()))
            FSession->View().Refresh(TViewRefresh::RepaintDraws);
      },
      TDialog::DrawFooter);
  // Every stage's draws to a workbook, as the views show them; Cancel writes nothing.
  FCommands->Register(QStringLiteral("DrawExportExcel"), [this] {
    if (!FDrawViews)
      return;
    const TTournamentInformation* info = FSession->Tournament().TournamentInformation;
    TFileChoice choice;
    choice.Filter = QStringLiteral("XLSX (*.xlsx)|*.xlsx");
    choice.DefaultSuffix = QStringLiteral("xlsx");
    choice.FileName =
        RemoveInvalidFileNameChars(QStringLiteral("Draws ") + (info ? info->TournamentName : QString()));
    const QString fileName = FSession->UI().ChooseSaveFile(choice);
    if (fileName.isEmpty())
      return;
    const bool showScheduled = FSession->UI().AskYesNo(
        TMessageKind::Confirmation, QStringLiteral("Do you want to show the scheduled matches?"));
    TWorkbookWriter writer(fileName);
    ExportDrawsToWorkbook(writer, FSession->Tournament(), *FDrawViews, showScheduled);
    writer.Save();
  });
  FDrawToolViews = std::make_unique<TMainDrawToolViews>(*this);
  RegisterDrawToolCommands(*FCommands, *FSession, *FDrawToolViews, [this] { return FDrawsPage->ActiveView(); });
  RegisterPageCommands(*FCommands, *FSession, *FDrawToolViews);
  RegisterPlanningCommands(*FCommands, *FSession, [this] { return FDrawsPage->ActiveView(); },
                           [this] { return FMatchesPage ? FMatchesPage->SelectedMatch() : nullptr; });
  for (const auto& [name, call] : viewCommands)
    FCommands->Register(QString::fromLatin1(name), [this, call = call] {
      if (TKorvelDraw* view = FDrawsPage->ActiveView())
        (view->*call)();
    });
}


void TfrmMain::ShowRosterDraws() {
  FSession->ShowPage(pgRoster);
  FRosterTabs->setCurrentIndex(1);
}

void TfrmMain::ClearDrawSheets() {
  FDrawSheetHost->ClearSheets();
}

TEvent* TfrmMain::SelectedDrawEvent() const {
  const QTreeWidgetItem* item = FDrawEvents->currentItem();
  // A league's node carries no event.
  if (!item || item->data(0, Qt::UserRole + 1).toInt() == 2)
    return nullptr;
  return static_cast<TEvent*>(item->data(0, Qt::UserRole).value<void*>());
}

bool TfrmMain::SelectDrawEvent(TEvent* event) {
  for (QTreeWidgetItemIterator it(FDrawEvents); *it; ++it) {
    QTreeWidgetItem* item = *it;
    if (item->data(0, Qt::UserRole).value<void*>() != event)
      continue;
    // Selecting another event rebuilds its sheets at once through the tree's change.
    if (FDrawEvents->currentItem() != item)
      FDrawEvents->setCurrentItem(item);
    FDrawEvents->scrollToItem(item);
    return true;
  }
  return false;
}

void TfrmMain::DrawChange(TKorvelDraw* view) {
  QHash<QString, TDrawActionState> state;
  if (!FDrawsPage || !FDrawsPage->DrawChange(view, state))
    return;
  for (auto it = state.cbegin(); it != state.cend(); ++it)
    if (QAction* action = Action(it.key())) {
      // A command not built yet stays disabled whatever the cell allows.
      action->setEnabled(it.value().Enabled && FCommands->Exists(it.key()));
      action->setVisible(it.value().Visible);
    }
}

void TfrmMain::DrawMouseDown(TKorvelDraw* view, Qt::MouseButton button) {
  if (button != Qt::RightButton || !FDrawsPage || view != FDrawsPage->ActiveView())
    return;
  TMatch* match = view->SelectedMatch();
  // The menu and the items made for it live only while it is open.
  QMenu menu(this);
  const char* const fixed[] = {"DrawMatchProperties",
                               "DrawSchedule",
                               "DrawScheduleRound",
                               "DrawScheduleRoundRobin",
                               nullptr,
                               "DrawShowMatch",
                               "DrawClearMatch",
                               "DrawClearRoundSchedule",
                               nullptr,
                               "actDrawRoundRobinResults",
                               "DrawGenerateSwissLadder",
                               nullptr,
                               "DrawPrintThis",
                               nullptr,
                               "DrawSelectEntry",
                               "DrawDeleteEntry",
                               "MatchSwitch12",
                               "DrawEntryProperties",
                               "DrawChangePartner",
                               nullptr,
                               "DrawForwardByes",
                               "DrawFooter",
                               "DrawLinksThis",
                               "DrawStandingsThis",
                               nullptr,
                               "DrawRevisedDraw"};
  for (const char* name : fixed) {
    if (!name) {
      menu.addSeparator();
      continue;
    }
    if (QAction* action = Action(QString::fromLatin1(name)))
      menu.addAction(action);
  }
  if (QAction* revised = Action(QStringLiteral("DrawRevisedDraw"))) {
    revised->setCheckable(true);
    revised->setChecked(view->Draw() && view->Draw()->Revised);
  }
  QMenu* highlight = menu.addMenu(QStringLiteral("Highlight"));
  if (match) {
    if (QAction* marked = Action(QStringLiteral("DrawHighLightMatch"))) {
      marked->setCheckable(true);
      marked->setChecked(match->Highlight != 0);
    }
    bool first = true;
    for (TPlayer* player : DrawMenuPlayers(*match)) {
      if (first)
        menu.addSeparator();
      first = false;
      QAction* item = menu.addAction(player->FormatName());
      if (!player->Memo.trimmed().isEmpty())
        item->setIcon(smallimages::Icon(smallimages::Memo));
    }
    for (int32_t kind = 0; kind <= 6; ++kind) {
      QAction* item = highlight->addAction(QString());
      if (kind > 0) {
        QPixmap swatch(16, 16);
        swatch.fill(TKorvelDraw::GetHighlightColor(kind, false));
        item->setIcon(QIcon(swatch));
      }
      item->setCheckable(true);
      item->setChecked(match->Highlight == kind);
      connect(item, &QAction::triggered, this, [this, kind] {
        RunGuarded(FSession->UI(), [this, kind] { FDrawsPage->DrawHighlightClick(kind); });
      });
    }
  }
  menu.exec(QCursor::pos());
}

void TfrmMain::ShowCourts() {
  FPopupCourts->clear();
  FPopupCourtsFree->clear();
  const TCourtMenus menus = FSession->Courts().ShowCourts();
  if (FMatchCourt) {
    FMatchCourt->clear();
    for (const TCourtMenus::TItem& item : menus.FilterItems)
      FMatchCourt->addItem(item.Caption, QVariant::fromValue<void*>(item.Court));
    FMatchCourt->setCurrentIndex(menus.SelectedFilter);
    FMatchCourtLabel->setText(menus.FilterLabel);
  }
  for (const TCourtMenus::TItem& item : menus.Courts) {
    TCourt* court = item.Court;
    connect(FPopupCourts->addAction(item.Caption), &QAction::triggered, this, [this, court] {
      RunGuarded(FSession->UI(), [this, court] {
        if (TMatch* match =
                FMatchesPage->ActiveKind() == mlScheduled ? FMatchesPage->SelectedMatch() : nullptr)
          FSession->Courts().DoMatchToCourt(match, court, true);
      });
    });
    connect(FPopupCourtsFree->addAction(item.Caption), &QAction::triggered, this, [this, court] {
      RunGuarded(FSession->UI(), [this, court] { FSession->Courts().FreeCourt(court, true); });
    });
  }
  // Just before a court menu opens each entry shows its court free or busy.
  for (QMenu* menu : {FPopupCourts, FPopupCourtsFree}) {
    disconnect(menu, &QMenu::aboutToShow, this, nullptr);
    connect(menu, &QMenu::aboutToShow, this, [menu, courts = menus.Courts] {
      const QList<QAction*> actions = menu->actions();
      for (int i = 0; i < actions.size() && i < int(courts.size()); ++i) {
        const int picture =
            courts[size_t(i)].Court->Match() ? courtpictures::CourtBusyImage : courtpictures::CourtImage;
        actions[i]->setIcon(QIcon(QPixmap::fromImage(courtpictures::Images().Image(picture))));
      }
    });
  }
}

void TfrmMain::ShowMatchInDraw(TMatch* match) {
  if (FDrawsPage)
    FDrawsPage->ShowMatchInDraw(match);
}

void TfrmMain::ShowMatch(TMatch* match) {
  if (!FMatchesPage || !FSession)
    return;
  // The page is shown only when a list holds the match.
  for (int32_t kind = 0; kind < 3; ++kind)
    if (FMatchesPage->Model(kind) && FMatchesPage->ShowMatch(match)) {
      FSession->ShowPage(pgMatches);
      return;
    }
}

void TfrmMain::ShowPlayerInEntryList(TEntry* entry, TStageEntry* stageEntry) {
  if (!FRosterPage || !entry || !stageEntry || !entry->Event())
    return;
  FSession->ShowPage(pgRoster);
  FRosterPage->SelectEventInTrees(entry->Event());
  FRosterPage->ShowTab(entry->Event()->Stages().IndexOf(stageEntry->Stage()));
  FRosterPage->SelectEntryRow(entry);
}

void TfrmMain::RemoveEntryRows(const TEntry* entry) {
  if (FRosterPage)
    FRosterPage->RemoveEntryRows(entry);
}

IEntryStepper* TfrmMain::EntryStepper(const TEntry* entry) {
  if (!FRosterPage || !FRosterPage->EntriesPageActive())
    return nullptr;
  const std::vector<TEntry*> selected = FRosterPage->SelectedEntries();
  return std::find(selected.begin(), selected.end(), entry) != selected.end() ? FRosterPage : nullptr;
}

void TfrmMain::ShowEventStatus(TEvent* event) {
  const QIcon icon = event ? smallimages::EventStatusIcon(event->Status()) : QIcon();
  for (QTreeWidget* tree : {FRosterEvents, FDrawEvents})
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).value<void*>() == event)
        (*it)->setIcon(0, icon);
}

void TfrmMain::ShowOOPMatch(TMatch* match) {
  if (FOOPJumps && FSession)
    FOOPJumps->ShowOOPMatch(match, FSession->UseOrderOfPlay);
}

void TfrmMain::ShowMatchInOOP(TMatch* match) {
  if (FOOPJumps)
    FOOPJumps->ShowMatchInOOP(match);
}

void TfrmMain::SetWarningBarColors(const QColor& brush, const QColor& pen) {
  FWarningBar->setStyleSheet(
      QStringLiteral("#pnlWarning { background:%1; border:1px solid %2; }").arg(brush.name(), pen.name()));
}

void TfrmMain::BuildMenus() {
  for (const TMainItem& item : MainItems()) {
    const QString name = QString::fromLatin1(item.Name);
    const QString caption = QString::fromUtf8(item.Caption);
    const QString menu = QString::fromLatin1(item.Menu);
    if (item.Kind == TMainItemKind::SubMenu) {
      QMenu* parent = FMenus.value(menu, nullptr);
      QMenu* sub = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
      sub->setObjectName(name);
      FMenus.insert(name, sub);
      continue;
    }
    if (item.Kind != TMainItemKind::Action)
      continue;
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    if (*item.Hint)
      action->setToolTip(QString::fromUtf8(item.Hint));
    if (QMenu* parent = FMenus.value(menu, nullptr))
      parent->addAction(action);
    connect(action, &QAction::triggered, this, [this, name] {
      if (FCommands)
        FCommands->Execute(name);
    });
    FActions.insert(name, action);
  }
  if (QMenu* tournament = FMenus.value(QStringLiteral("mnuTournament"), nullptr))
    connect(tournament, &QMenu::aboutToShow, this, [this] { ShowRecentFiles(); });
  FActions.value(QStringLiteral("TournamentNew"))->setShortcut(QKeySequence::New);
  FActions.value(QStringLiteral("TournamentOpen"))->setShortcut(QKeySequence::Open);
  FActions.value(QStringLiteral("TournamentPrint"))->setShortcut(QKeySequence::Print);

  FTournamentBar = addToolBar(QStringLiteral("Tournament"));
  FTournamentBar->setObjectName(QStringLiteral("Tournament"));
  for (const char* name :
       {"TournamentNew", "TournamentOpen", "TournamentClose", "TournamentProperties", "TournamentPrint"})
    FTournamentBar->addAction(FActions.value(QString::fromLatin1(name)));
  for (const auto& [bar, menu] : PageBarMenus) {
    QToolBar* toolBar = addToolBar(QString::fromLatin1(menu));
    toolBar->setObjectName(QString::fromLatin1(menu) + QStringLiteral("Bar"));
    if (QMenu* source = FMenus.value(QString::fromLatin1(menu)))
      toolBar->addActions(source->actions());
    toolBar->hide();
    FPageBars.insert(bar, toolBar);
  }
}

QWidget* TfrmMain::PageFrame(const QString& title, QWidget* body) {
  auto* frame = new QWidget;
  frame->setObjectName(title);
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(body);
  return frame;
}

void TfrmMain::BuildPages() {
  auto* central = new QWidget(this);
  auto* outer = new QHBoxLayout(central);
  FNavigation = new QListWidget(central);
  FNavigation->setObjectName(QStringLiteral("dxNavBar1"));
  FNavigation->setFixedWidth(140);
  connect(FNavigation, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (FSession)
      RunGuarded(FSession->UI(), [this, item] { FSession->ShowPage(item->data(Qt::UserRole).toInt()); });
  });
  outer->addWidget(FNavigation);
  auto* right = new QVBoxLayout;
  FPageCaption = new QLabel(central);
  FPageCaption->setObjectName(QStringLiteral("lblOutlookCaption"));
  FPageCaption->setStyleSheet(QStringLiteral("background:#c5c5c5; font-weight:bold; padding:4px;"));
  right->addWidget(FPageCaption);
  // The warning bar: its picture, the text and the Submit button 16 px after the text.
  FWarningBar = new QFrame(central);
  FWarningBar->setObjectName(QStringLiteral("pnlWarning"));
  FWarningBar->setStyleSheet(QStringLiteral("#pnlWarning { background:#ffe08a; }"));
  auto* warningLayout = new QHBoxLayout(FWarningBar);
  warningLayout->setContentsMargins(4, 2, 4, 2);
  auto* picture = new QLabel(FWarningBar);
  picture->setObjectName(QStringLiteral("imgWarning"));
  picture->setPixmap(QPixmap::fromImage(smallimages::Image(smallimages::Warning)));
  warningLayout->addWidget(picture);
  FWarning = new QLabel(FWarningBar);
  FWarning->setObjectName(QStringLiteral("lblWarning"));
  warningLayout->addWidget(FWarning);
  warningLayout->addSpacing(16);
  auto* submit = new QPushButton(QStringLiteral("Submit"), FWarningBar);
  submit->setObjectName(QStringLiteral("btnWarningSubmit"));
  if (QAction* results = Action(QStringLiteral("TournamentQORResults"))) {
    // The button follows its action, as a bound button does.
    const auto follow = [submit, results] {
      submit->setEnabled(results->isEnabled());
      submit->setVisible(results->isVisible());
    };
    follow();
    connect(submit, &QPushButton::clicked, results, &QAction::trigger);
    connect(results, &QAction::changed, submit, follow);
  }
  warningLayout->addWidget(submit);
  warningLayout->addStretch(1);
  FWarningBar->hide();
  right->addWidget(FWarningBar);
  FPages = new QStackedWidget(central);
  FPages->setObjectName(QStringLiteral("pgMain"));
  right->addWidget(FPages, 1);
  outer->addLayout(right, 1);
  setCentralWidget(central);

  // 0: overview with its sub-pages.
  FOverviewTabs = new QTabWidget;
  FOverviewTabs->setObjectName(QStringLiteral("PageControl3"));
  FOverview = new TOverviewBrowser;
  FOverview->DrawPicture = [this](const QString& source) {
    return OverviewPageImage(source, FSession && FSession->IsOpen() ? &FSession->Tournament() : nullptr);
  };
  // The page's links run what the menus run.
  FOverview->HotSpotClick = [this](const QString& target) {
    if (FCommands)
      OverviewHotSpotClick(*FCommands, target);
  };
  FOverview->setObjectName(QStringLiteral("HTMLViewer1"));
  FOverviewTabs->addTab(FOverview, QStringLiteral("Tournament"));
  FCourtUsageSheet = new TCourtUsageSheet;
  FOverviewTabs->addTab(FCourtUsageSheet, QStringLiteral("Court Usage"));
  FStatistics = List(nullptr, {QStringLiteral("Event"), QStringLiteral("Entries"), QStringLiteral("Not in Draw"),
                                QStringLiteral("Entered"), QStringLiteral("Matches"), QStringLiteral("Planned"),
                                QStringLiteral("Played"), QStringLiteral("Walkovers"), QStringLiteral("Sets"),
                                QStringLiteral("Games"), QStringLiteral("Minutes"), QStringLiteral("Avg. Minutes")});
  FStatistics->setObjectName(QStringLiteral("lvOverview"));
  // The federation editions keep no match times: no minutes columns.
  for (int column : {10, 11})
    FStatistics->setColumnHidden(column, IsFederationEdition());
  FOverviewTabs->addTab(FStatistics, QStringLiteral("Statistics"));
  FSchedule = List(nullptr, {QStringLiteral("Event")});
  FSchedule->setObjectName(QStringLiteral("lvSchedule"));
  FOverviewTabs->addTab(FSchedule, QStringLiteral("Schedule"));
  FLogSheet = new TLogSheet;
  FLogSheet->OnExport = [this] { ExportLog(); };
  FOverviewTabs->addTab(FLogSheet, QStringLiteral("Log"));
  FOverviewTabs->setTabVisible(4, false);
  connect(FOverviewTabs, &QTabWidget::currentChanged, this, [this](int index) {
    // The sub-pages change only while a tournament is open.
    if (index != 0 && FSession && !FSession->IsOpen())
      FOverviewTabs->setCurrentIndex(0);
    // The court usage is counted when it is shown.
    else if (index == 1 && FSession)
      RunGuarded(FSession->UI(), [this] { FCourtUsageSheet->Reload(&FSession->Tournament()); });
    else if (FSession)
      RunGuarded(FSession->UI(), [this, index] { ShowOverviewList(index); });
  });
  FPages->addWidget(PageFrame(QStringLiteral("TabOverview"), FOverviewTabs));

  // 1: players.
  FPlayersPage = new TPlayersPage;
  FPages->addWidget(PageFrame(QStringLiteral("TabPlayers"), FPlayersPage));

  // 2: roster; 3: draws. Each has its event tree beside its sheets.
  auto eventPage = [](QTreeWidget*& tree, QTabWidget*& sheets, const QString& name) {
    auto* splitter = new QSplitter;
    tree = List(splitter, {QStringLiteral("Events")});
    sheets = new QTabWidget(splitter);
    sheets->setObjectName(name);
    splitter->setStretchFactor(1, 1);
    return splitter;
  };
  QSplitter* roster = eventPage(FRosterEvents, FRosterTabs, QStringLiteral("PageControl1"));
  FRosterEvents->setObjectName(QStringLiteral("tvRosterEvent"));
  FRosterTabs->addTab(new QWidget, QStringLiteral("Entries"));
  FRosterTabs->addTab(new QWidget, QStringLiteral("Draws"));
  FPages->addWidget(PageFrame(QStringLiteral("TabRoster"), roster));
  QSplitter* draws = eventPage(FDrawEvents, FDrawSheets, QStringLiteral("pgDraw"));
  FDrawEvents->setObjectName(QStringLiteral("tvEvent"));
  FPages->addWidget(PageFrame(QStringLiteral("TabDraws"), draws));
  for (QSplitter* splitter : {roster, draws})
    connect(splitter, &QSplitter::splitterMoved, this, [this, splitter] {
      if (FSession)
        FSession->SetEventTreeWidth(splitter->sizes().value(0));
    });

  // 4: matches; the lists come with the tournament (Bind).
  FMatchesHost = new QWidget;
  auto* matchesLayout = new QVBoxLayout(FMatchesHost);
  matchesLayout->setContentsMargins(0, 0, 0, 0);
  FPages->addWidget(PageFrame(QStringLiteral("TabMatches"), FMatchesHost));

  // 5: notes, with the four buttons of the note's player.
  auto* notes = new QWidget;
  auto* notesLayout = new QVBoxLayout(notes);
  FNotes = List(notes, {QStringLiteral("Subject"), QStringLiteral("Player"), QStringLiteral("Date")});
  FNotes->setObjectName(QStringLiteral("lvNotes"));
  notesLayout->addWidget(FNotes);
  auto* buttons = new QHBoxLayout;
  for (const char* name : {"SpeedButton5", "SpeedButton8", "SpeedButton9", "SpeedButton10"}) {
    auto* button =
        new QPushButton(QString::fromUtf8(FindMainItem(QString::fromLatin1(name))->Caption), notes);
    button->setObjectName(QString::fromLatin1(name));
    button->setEnabled(false);
    buttons->addWidget(button);
  }
  const std::pair<const char*, int32_t> dialButtons[] = {
      {"SpeedButton5", 0}, {"SpeedButton8", 1}, {"SpeedButton9", 2}};
  for (const auto& [name, number] : dialButtons)
    connect(notes->findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this,
            [this, number] { DialSelectedNote(number); });
  auto* showPlayer = notes->findChild<QPushButton*>(QStringLiteral("SpeedButton10"));
  showPlayer->setEnabled(true);
  connect(showPlayer, &QPushButton::clicked, this, [this] { ShowNotePlayer(); });
  notesLayout->addLayout(buttons);
  FPages->addWidget(PageFrame(QStringLiteral("TabNotes"), notes));

  // 6: messages, made with the tournament (Bind); 7: officials (never shown through the navigation).
  FMessagesHost = new QWidget;
  auto* messagesLayout = new QVBoxLayout(FMessagesHost);
  messagesLayout->setContentsMargins(0, 0, 0, 0);
  FPages->addWidget(PageFrame(QStringLiteral("TabMessages"), FMessagesHost));
  FPages->addWidget(PageFrame(QStringLiteral("TabOfficials"), new QWidget));

  // 8: order of play, made with the tables of the orders of play (SetOrderOfPlayViews).
  FOOPHost = new QWidget;
  auto* oopLayout = new QVBoxLayout(FOOPHost);
  oopLayout->setContentsMargins(0, 0, 0, 0);
  FPages->addWidget(PageFrame(QStringLiteral("tabOOP"), FOOPHost));

  // 9: prize money; 10: judo mat schedule; 11: weigh-in.
  FPrizeMoney = List(nullptr, {QString()});
  FPrizeMoney->setObjectName(QStringLiteral("lvPrizeMoney"));
  FPages->addWidget(PageFrame(QStringLiteral("TabPrizeMoney"), FPrizeMoney));
  FJudoPlanningHost = new QWidget;
  new QVBoxLayout(FJudoPlanningHost);
  FJudoPlanningHost->layout()->setContentsMargins(0, 0, 0, 0);
  FPages->addWidget(PageFrame(QStringLiteral("tabJudoPlanning"), FJudoPlanningHost));
  FWeighInHost = new QWidget;
  new QVBoxLayout(FWeighInHost);
  FWeighInHost->layout()->setContentsMargins(0, 0, 0, 0);
  FPages->addWidget(PageFrame(QStringLiteral("tabWeighIn"), FWeighInHost));

  FStatus = new QLabel(this);
  FStatus->setObjectName(QStringLiteral("dxBarStatic1"));
  FStatusCount = new QLabel(this);
  statusBar()->addWidget(FStatus, 1);
  statusBar()->addPermanentWidget(FStatusCount);
}

// ---- IMainView ------------------------------------------------------------------------------

void TfrmMain::ShowPage(const TPageInfo& info) {
  // Closing a tournament frees its orders of play: their sheets and tables go with them.
  if (FOOPPage && FSession && !FSession->IsOpen()) {
    FOOPPage->Clear();
    if (FOOPViews)
      FOOPViews->Clear();
  }
  FPages->setCurrentIndex(info.Sheet);
  ShowJudoPage(info.Page);
  if (info.Page == pgRoster && FRosterPage && FSession && FSession->IsOpen())
    FRosterPage->SelectFirstEvent();
  if (info.Page == pgDraws && FRosterPage && FSession && FSession->IsOpen())
    FRosterPage->SelectFirstDrawEvent();
  if (info.Page == pgPrizeMoney && FSession && FSession->IsOpen())
    RunGuarded(FSession->UI(), [this] { ShowPrizeMoneyList(); });
  FPageCaption->setText(QStringLiteral("     ") + info.Caption);
  for (QToolBar* bar : FPageBars)
    bar->hide();
  if (QToolBar* bar = FPageBars.value(info.ToolBar, nullptr))
    bar->show();
  for (int i = 0; i < FNavigation->count(); ++i)
    if (FNavigation->item(i)->data(Qt::UserRole).toInt() == info.Page)
      FNavigation->setCurrentRow(i);
}

void TfrmMain::SetNavigationItems(const std::vector<TNavigationItem>& items) {
  FNavigation->clear();
  for (const TNavigationItem& item : items) {
    auto* row = new QListWidgetItem(item.Caption, FNavigation);
    row->setData(Qt::UserRole, item.Page);
  }
}

// The Tournament menu's three recent files, each by its tournament's name (the file's when
// it has none) with the file beside it in the hint; a slot without a file is left out, a
// file that is gone cannot be chosen.
void TfrmMain::ShowRecentFiles() {
  if (!FSession)
    return;
  const TConfiguration& c = FSession->Configuration();
  const std::pair<const QString*, const QString*> recent[] = {{&c.Tournament1, &c.TournamentFileName1},
                                                              {&c.Tournament2, &c.TournamentFileName2},
                                                              {&c.Tournament3, &c.TournamentFileName3}};
  for (int i = 0; i < 3; ++i) {
    QAction* action = FActions.value(QStringLiteral("TournamentOpenLast%1").arg(i + 1), nullptr);
    if (!action)
      continue;
    const QString& file = *recent[i].second;
    const QString name = recent[i].first->trimmed().isEmpty() ? QFileInfo(file).completeBaseName()
                                                              : recent[i].first->trimmed();
    action->setVisible(!file.isEmpty());
    action->setEnabled(!file.isEmpty() && QFileInfo::exists(file));
    action->setText(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QString(name).replace(u'&', QStringLiteral("&&"))));
    action->setToolTip(file);
    action->setStatusTip(file);
  }
}

void TfrmMain::ApplyMenus(const TMenuState& state) {
  for (auto it = state.Items().cbegin(); it != state.Items().cend(); ++it) {
    const TItemState& item = it.value();
    if (QAction* action = FActions.value(it.key(), nullptr)) {
      action->setVisible(item.Visible);
      action->setEnabled(item.Enabled);
      action->setText(item.Caption);
    } else if (QMenu* menu = FMenus.value(it.key(), nullptr)) {
      menu->menuAction()->setVisible(item.Visible);
    }
  }
  FNavigation->setEnabled(state.Enabled(QStringLiteral("dxNavBar1")));
  FPlayersPage->Search()->setEnabled(state.Enabled(QStringLiteral("edtPlayerSearch")));
  FOverviewTabs->setTabVisible(4, state.Visible(QStringLiteral("TabLog")));
  for (const char* name : {"SpeedButton5", "SpeedButton8", "SpeedButton9", "SpeedButton10", "btnFillOOP"})
    if (auto* button = findChild<QPushButton*>(QString::fromLatin1(name)))
      button->setVisible(state.Visible(QString::fromLatin1(name)));
  for (const char* name : {"SpeedButton5", "SpeedButton8", "SpeedButton9"})
    if (auto* button = findChild<QPushButton*>(QString::fromLatin1(name)))
      button->setEnabled(state.Enabled(QString::fromLatin1(name)));
  ShowRecentFiles();
}

void TfrmMain::SetCaption(const QString& caption) {
  setWindowTitle(caption);
}

void TfrmMain::SetEventTreeWidth(int32_t width) {
  for (QTreeWidget* tree : {FRosterEvents, FDrawEvents})
    if (auto* splitter = qobject_cast<QSplitter*>(tree->parentWidget())) {
      QList<int> sizes = splitter->sizes();
      const int total = sizes.value(0) + sizes.value(1);
      splitter->setSizes({width, std::max(total - width, width)});
    }
}

void TfrmMain::SetWarningBar(const QString& text) {
  FWarning->setText(text);
  FWarningBar->setVisible(!text.isEmpty());
}

void TfrmMain::SetStatusText(const QString& text) {
  FStatus->setText(text);
}

void TfrmMain::ApplySportLook(const TCourtTermCaptions& captions, const QStringList& statisticsColumns) {
  FOverviewTabs->setTabText(1, captions.CourtUsageSheet);
  QTreeWidgetItem* header = FStatistics->headerItem();
  header->setText(8, statisticsColumns.value(0));
  header->setText(9, statisticsColumns.value(1));
}

void TfrmMain::ShowOverviewList(int32_t index) {
  if (!FSession->IsOpen())
    return;
  TTournament& tournament = FSession->Tournament();
  if (index == 2) {
    FillPageList(FStatistics, ShowOverview(tournament));
  } else if (index == 3) {
    SetPageColumns(FSchedule, ScheduleColumns(tournament));
    FillPageList(FSchedule, ShowSchedule(tournament));
  } else if (index == 4) {
    FLogSheet->SetDM(&FSession->DM());
    FLogSheet->LoadLogList();
  }
}

void TfrmMain::ShowPrizeMoneyList() {
  const TPlayer* selected = SelectedPlayer();
  TTournament& tournament = FSession->Tournament();
  const int32_t organization = tournament.Organization();
  const std::vector<TPlayerListColumn> columns = InitPrizeMoneyColumns();
  if (organization == 31) {
    std::vector<TPageColumn> tagged;
    for (const TPlayerListColumn& column : columns)
      tagged.push_back({column.Caption, column.Width, column.RightAligned});
    SetPageColumns(FPrizeMoney, tagged);
  } else {
    std::vector<TPageColumn> professional{{QString(), 180, false}, {QStringLiteral("Country"), 50, false}};
    for (const char* caption : {"Singles", "Doubles", "Tax", "Entry Fee", "Deduction", "Other Paid",
                                "Other Collected", "Grand Total", "Paid"})
      professional.push_back({QString::fromLatin1(caption), 70, true});
    professional.push_back({QStringLiteral("Comment"), 150, false});
    professional[0].Caption = QStringLiteral("Name");
    SetPageColumns(FPrizeMoney, professional);
  }
  FillPageList(FPrizeMoney, ShowPrizeMoney(tournament, organization, columns));
  // A refill after one player's amounts changed keeps that player's row selected.
  for (int i = 0; selected && i < FPrizeMoney->topLevelItemCount(); ++i)
    if (FPrizeMoney->topLevelItem(i)->data(0, Qt::UserRole).value<void*>() == selected) {
      FPrizeMoney->setCurrentItem(FPrizeMoney->topLevelItem(i));
      FPrizeMoney->topLevelItem(i)->setSelected(true);
      break;
    }
}

void TfrmMain::ExportLog() {
  if (!FSession->IsOpen())
    return;
  IUserInterface& ui = FSession->UI();
  RunGuarded(ui, [this, &ui] {
    TFileChoice choice;
    choice.Filter = QStringLiteral("Excel (*.xlsx)|*.xlsx");
    choice.FileName = LogExportFileName(FSession->TournamentName());
    const QString fileName = ui.ChooseSaveFile(choice);
    if (!fileName.isEmpty())
      ExportTournamentLogToExcel(fileName, FSession->DM());
  });
}

void TfrmMain::UpdateOverview() {
  if (!FSession)
    return;
  FOverview->LoadFromString(OverviewPageHtml(*FSession));
}

void TfrmMain::LoadNotes() {
  if (FNotesView)
    FNotesView->LoadNotes();
  else
    FNotes->clear();
}

void TfrmMain::DialSelectedNote(int32_t number) {
  if (!FSession)
    return;
  const TNote* note = FNotesView ? FNotesView->SelectedNote() : nullptr;
  IUserInterface& ui = FSession->UI();
  RunGuarded(ui, [&] {
    DialNotePlayer(ui, note, number, [this, &ui](const QString& name, const QString& phone) {
      DialPhoneNumber(this, ui, name, phone);
    });
  });
}

void TfrmMain::ShowNotePlayer() {
  if (FSession && FNotesView)
    RunGuarded(FSession->UI(), [this] { FNotesView->NoteGotoSpeler(true); });
}

void TfrmMain::changeEvent(QEvent* event) {
  // The program's own month and day names stand again after the desktop changed its settings.
  if (event->type() == QEvent::LocaleChange && IsOneOf(Edition(), {edRERUD, edDEZURA, edRUREDI, edZIVOVA, edRURODE}))
    LoadLocalizedDateNames();
  QMainWindow::changeEvent(event);
}

void TfrmMain::FillEventTrees() {
  if (FRosterPage)
    FRosterPage->ShowEvents();
}

void TfrmMain::Refresh(TViewRefresh refresh) {
  if (!FSession)
    return;
  switch (refresh) {
    case TViewRefresh::BuildOverviewPage:
      UpdateOverview();
      if (FOverviewTabs->currentIndex() == 1)
        FCourtUsageSheet->Reload(FSession->IsOpen() ? &FSession->Tournament() : nullptr);
      break;
    case TViewRefresh::OverviewSubPage:
      // Showing the overview runs the sub-page's own refill: its list, or the court usage.
      if (FOverviewTabs->currentIndex() == 1)
        FCourtUsageSheet->Reload(FSession->IsOpen() ? &FSession->Tournament() : nullptr);
      else
        ShowOverviewList(FOverviewTabs->currentIndex());
      break;
    case TViewRefresh::FillLocationFilters:
      FCourtUsageSheet->Reload(FSession->IsOpen() ? &FSession->Tournament() : nullptr);
      if (FSession->IsOpen()) {
        const TLocationFilters filters = FillLocationFilters(FSession->Tournament());
        if (FMatchesPage)
          FMatchesPage->FillLocationFilter(filters.Matches, filters.MatchesIndex);
        if (FOOPPage)
          FOOPPage->FillLocationFilter(filters.OrderOfPlay, filters.OrderOfPlayIndex);
      }
      break;
    case TViewRefresh::ShowOrdersOfPlay:
      if (FOOPPage && FSession->IsOpen())
        FOOPPage->ShowOrdersOfPlay();
      break;
    case TViewRefresh::FillOOPDrawFilter:
      if (FOOPPage && FSession->IsOpen())
        FOOPPage->FillOOPDrawFilter();
      break;
    case TViewRefresh::ShowEvents:
      FillEventTrees();
      break;
    case TViewRefresh::ShowPrizeMoney:
      if (FSession->IsOpen() && FSession->ActivePage() == pgPrizeMoney)
        ShowPrizeMoneyList();
      break;
    case TViewRefresh::LoadNotes:
      LoadNotes();
      break;
    case TViewRefresh::ShowMessages:
      if (FMessagesPage)
        FMessagesPage->ShowMessages();
      break;
    case TViewRefresh::LoadPlayers:
      FPlayersPage->SetTournament(FSession->IsOpen() ? &FSession->Tournament() : nullptr);
      FPlayersPage->LoadPlayers();
      break;
    case TViewRefresh::ClearPlayerSearch: {
      const QSignalBlocker blocker(FPlayersPage->Search());
      FPlayersPage->Search()->clear();
      FPlayersPage->Search()->setFocus();
      break;
    }
    case TViewRefresh::RepaintMatchLists:
      if (FMatchesPage)
        FMatchesPage->Refresh();
      break;
    case TViewRefresh::RepaintFirstMatchList:
      if (FMatchesPage)
        FMatchesPage->RepaintScheduled();
      break;
    case TViewRefresh::RepaintDraws:
      if (QWidget* sheet = FDrawSheets->currentWidget())
        sheet->update();
      if (auto* host = qobject_cast<QAbstractScrollArea*>(FDrawSheets->currentWidget()))
        host->viewport()->update();
      break;
    case TViewRefresh::ShowCourts:
      ShowCourts();
      break;
    case TViewRefresh::ShowDraws:
      if (FDrawsPage)
        FDrawsPage->ShowDraws();
      break;
    case TViewRefresh::ShowRoster:
      if (FRosterPage && FSession->IsOpen())
        FRosterPage->ShowRoster();
      break;
    case TViewRefresh::ShowEntries:
      // Entries change behind other pages (imports, the player dialog, draws): the lists are
      // built again from the model; each stage's remembered entry is selected again.
      if (FRosterPage && FSession->IsOpen())
        FRosterPage->ShowEntries();
      break;
    case TViewRefresh::UpdateStatusCount: {
      // A closed tournament's tables point at freed orders of play: they are not asked.
      const bool withView = FSession->IsOpen() && FOOPPage && FOOPPage->GetActiveOrderOfPlayView();
      const TOrderOfPlayCounts counts = withView ? FOOPPage->Counts() : TOrderOfPlayCounts{};
      FStatusCount->setText(FSession->IsOpen() ? StatusCountText(FSession->ActivePage(), FSession->Tournament(),
                                                                 withView ? &counts : nullptr)
                                               : QString());
      break;
    }
    case TViewRefresh::JudoEvents:
      RefreshJudoEvents();
      break;
    default:
      break;
  }
}

void TfrmMain::ClearViews() {
  FCourtUsageSheet->Reload(nullptr);
  FRosterEvents->clear();
  FDrawEvents->clear();
  if (FRosterPage)
    FRosterPage->Clear();
  FPlayersPage->SetTournament(nullptr);
  if (FMatchesPage)
    FMatchesPage->Clear();
  FNotes->clear();
  if (FMessagesPage)
    FMessagesPage->Clear();
  FStatistics->clear();
  FSchedule->clear();
  FPrizeMoney->clear();
  FLogSheet->SetDM(nullptr);
  FLogSheet->Clear();
  if (FDrawSheetHost)
    FDrawSheetHost->ClearSheets();
  while (FDrawSheets->count() > 0)
    delete FDrawSheets->widget(0);
  if (FOOPPage)
    FOOPPage->Clear();
  if (FOOPViews)
    FOOPViews->Clear();
  FRosterTabs->setCurrentIndex(0);
}

int32_t TfrmMain::OverviewSubPage() const {
  return FOverviewTabs->currentIndex();
}

void TfrmMain::ShowOverviewSubPage(int32_t index) {
  FOverviewTabs->setCurrentIndex(index);
}

int32_t TfrmMain::RosterSubPage() const {
  return FRosterTabs->currentIndex();
}

TEvent* TfrmMain::RosterEvent() const {
  return FRosterPage ? FRosterPage->RosterEvent() : nullptr;
}

void TfrmMain::StepSheet(int32_t page, int32_t delta) {
  QTabWidget* sheets = page == pgDraws ? FDrawSheets : FOOPPage ? FOOPPage->Sheets() : nullptr;
  if (!sheets)
    return;
  const int count = sheets->count();
  if (count > 0)
    sheets->setCurrentIndex((sheets->currentIndex() + delta + count) % count);
}

void TfrmMain::SetMatchSearchVisible(bool visible, bool focus) {
  if (FMatchesPage)
    FMatchesPage->SetSearchBarVisible(visible, focus);
}

void TfrmMain::ShowLogSheet() {
  FOverviewTabs->setTabVisible(4, true);
  FOverviewTabs->setCurrentIndex(4);
}

std::vector<int32_t> TfrmMain::MatchColumnWidths(int32_t list) const {
  return FMatchesPage ? FMatchesPage->ColumnWidths(list - 1) : std::vector<int32_t>{};
}

void TfrmMain::SetMatchColumnWidths(int32_t list, const std::vector<int32_t>& widths) {
  if (FMatchesPage)
    FMatchesPage->SetColumnWidths(list - 1, widths);
}

void TfrmMain::SetWindowSize(int32_t width, int32_t height) {
  resize(width, height);
}

void TfrmMain::SetMaximized(bool maximized) {
  if (maximized)
    setWindowState(windowState() | Qt::WindowMaximized);
  else
    setWindowState(windowState() & ~Qt::WindowMaximized);
}

bool TfrmMain::IsMaximized() const {
  return isMaximized();
}

void TfrmMain::CloseWindow(bool ask) {
  FAskOnClose = ask;
  close();
}

// ---- events --------------------------------------------------------------------------------

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  // The window sees its keys before the control that has the focus.
  if (event->type() == QEvent::KeyPress && FCommands && isActiveWindow() &&
      QApplication::activeModalWidget() == nullptr) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && FSession) {
      // The help of the page on show.
      const int32_t context = PageInfo(FSession->ActivePage(), QString(), 0).HelpContext;
      RunGuarded(FSession->UI(), [context] { HTMLHelp().ShowContext(context); });
      return true;
    }
    if (FCommands->HandleKey(key->key(), key->modifiers()))
      return true;
  }
  // A click on the draw sheets' tabs gives the keys to the draw shown.
  if (event->type() == QEvent::MouseButtonRelease && FDrawSheets && watched == FDrawSheets->tabBar() && FDrawsPage)
    if (TKorvelDraw* view = FDrawsPage->ActiveView())
      FDrawSheetHost->FocusView(view);
  return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  if (FClosing || !FStartup) {
    event->accept();
    return;
  }
  bool mayClose = true;
  if (FAskOnClose)
    RunGuarded(FSession->UI(), [this, &mayClose] { mayClose = FStartup->FormCloseQuery(); });
  FAskOnClose = true;
  if (!mayClose) {
    event->ignore();
    return;
  }
  RunGuarded(FSession->UI(), [this] { FStartup->FormClose(); });
  FClosing = true;
  event->accept();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (FStartup)
    FStartup->FormResize(width(), height());
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls())
    event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
  QStringList files;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile())
      files << url.toLocalFile();
  event->acceptProposedAction();
  if (FStartup)
    RunGuarded(FSession->UI(), [this, files] { FStartup->DropFiles(files); });
}


void TfrmMain::BindRoster() {
  FRosterPage = new TRosterPage(*FSession, *FRosterEvents, *FDrawEvents, *FRosterTabs->widget(0),
                                *FRosterTabs->widget(1));
  FRosterPage->Action = [this](const QString& name) { return Action(name); };
  FRosterPage->Execute = [this](const QString& name) { FCommands->Execute(name); };
  FRosterPage->SetCaption = [this](const QString& caption) { FPageCaption->setText(caption); };
  FRosterPage->EntriesShown = [this] {
    return FSession->ActivePage() == pgRoster && FRosterTabs->currentIndex() == 0;
  };
  TPlayerCommands& players = FCommands->Players();
  FRosterPage->ShowPlayerCodeViolations = [&players](TPlayer* player) { players.ShowPlayerCodeViolations(player); };
  FRosterPage->ShowPlayerFlags = [this](TPlayer* player) {
    RunGuarded(FSession->UI(), [this, player] { ::ShowPlayerFlags(*FSession, player); });
  };
  FRosterPage->PlayerProperties = [this, &players](TPlayer* player) {
    if (FSession->Dialogs().Has(TDialog::PlayerProperties))
      players.DoPlayerProperties(player, nullptr);
  };
  FEntryCommands = std::make_unique<TEntryCommands>(*FSession, *FRosterPage);
  FEntryCommands->Register(*FCommands);
  // The list's renumbering, sections, chip list and federation draw.
  FEntryListCommands = std::make_unique<TEntryListCommands>(*FSession, *FRosterPage);
  FEntryListCommands->ActiveSortColumnID = [this] {
    const TKorvelListview* list = FRosterPage->GetActiveEntryListview();
    const std::vector<int32_t> ids = FRosterPage->ListColumnIDs();
    return list && list->SortColumn >= 0 && size_t(list->SortColumn) < ids.size() ? ids[size_t(list->SortColumn)]
                                                                                   : int32_t(0);
  };
  FEntryListCommands->ShowMatchInDraw = [this](TMatch* match) {
    if (FDrawsPage)
      FDrawsPage->ShowMatchInDraw(match);
  };
  // Re-validating one entry's players goes through the validation of the edition.
  FEntryListCommands->ValidatePlayers = [this](TPlayerList& players) {
    std::vector<TPlayer*> list;
    for (TPlayer* player : players)
      list.push_back(player);
    ValidatePlayers(*FSession, list);
  };
  FEntryListCommands->Register(*FCommands);
  // A player's entry shown on the roster: its event, its stage's tab, its row.
  FPlayersPage->EntryInList = [this](TEntry* entry, TStageEntry* stageEntry) {
    ShowPlayerInEntryList(entry, stageEntry);
  };
  // The consolation sign-in of the selected entries, from the menu and the popup.
  for (const auto& [name, value] : {std::pair{"EntrySignInConsolationNone", 0}, {"EntrySignInConsolationSignedIn", 1}})
    FCommands->Register(QString::fromLatin1(name), [this, value = value] {
      TStageMoves moves(FSession->Tournament(), FSession->UI(), FSession->Dialogs());
      moves.SetSignInConsolation(FRosterPage->SelectedEntries(), value);
      FRosterPage->RepaintActiveList();
      FRosterPage->UpdateAcceptanceStatus();
    });
}
