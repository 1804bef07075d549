#pragma once

#include "tests/app/appfixture.h"
#include "tests/app/overviewviewer.h"

#include "app/dialogs/programdialogs.h"
#include "app/main/frmmain.h"
#include "app/main/mainprogram.h"
#include "app/matchlists/matchespage.h"
#include "app/session/pages.h"
#include "app/startup/startupswitches.h"
#include "controls/cellcontrolview.h"
#include "controls/korveldraw.h"
#include "foundation/gui/displaylist.h"
#include "model/events/event.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "reports/drawprinter.h"
#include "reports/reportpdf.h"
#include "results/frmmatchproperties.h"
#include "results/scoreeditbox.h"
#include "results/scoreeditmodel.h"
#include "storage/dm.h"
#include "tests/support/pdfreportrunner.h"
#include "tests/support/textworkbook.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// The real program on its real dialogs, driven as a person would: actions triggered by name,
// each dialog handed to the handler registered for its object name and filled through its
// widgets. A dialog without a handler fails the run with its name and is cancelled. Every main
// page and dialog shown is kept as a picture under the build's screenshots folder.
class TAcceptanceDesk : public AppTest {
 protected:
  using THandler = std::function<int(QDialog&)>;

  // The walkthrough's pictures of an earlier run go first.
  void BeginWalkthrough(const QString& name) {
    Walkthrough = name;
    QDir folder(QStringLiteral(JX_ARTIFACTS_DIR));
    for (const QString& file : folder.entryList({name + QStringLiteral("_*")}, QDir::Files))
      folder.remove(file);
  }
  TMainProgram& StartProgram(const TStartupSwitches& switches = {}) {
    Real.SetUserInterface(&UI);
    Real.SetPlayerDatabaseFile(Path(QStringLiteral("data/jx.pd")));
    Program = std::make_unique<TMainProgram>(UI, Config, Real, &Secrets);
    InstallProgramDialogs(*Program, Real, UI);
    Real.SetReportRunner(&Runner);
    Real.RunDialog = [this](QDialog& dialog) { return RunDialog(dialog); };
    Program->Window().resize(1280, 800);
    Program->Create(switches);
    Program->Show({});
    Program->Window().resize(1280, 800);
    return *Program;
  }
  // The program closed with Yes to the close confirmation, its objects freed.
  void StopProgram() {
    if (!Program)
      return;
    On(QStringLiteral("frmConfirmClose"), [](QDialog&) { return int(QDialog::Accepted); });
    Program->Window().close();
    Program.reset();
  }
  void TearDown() override {
    StopProgram();
    AppTest::TearDown();
  }

  void On(const QString& dialogName, THandler handler) { Handlers[dialogName] = std::move(handler); }
  // Triggers the main window's action of that name, as its menu item would.
  void Trigger(const char* name) {
    QAction* action = Program->Window().Action(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
    QApplication::processEvents();
  }
  // A picture of the widget, numbered in the order taken.
  void Grab(QWidget& widget, const QString& name) {
    QApplication::processEvents();
    const QString folder = QStringLiteral(JX_ARTIFACTS_DIR);
    QDir().mkpath(folder);
    const QString file = QStringLiteral("%1/%2_%3_%4.png")
                             .arg(folder, Walkthrough)
                             .arg(++Shots, 3, 10, QLatin1Char('0'))
                             .arg(name);
    EXPECT_TRUE(widget.grab().save(file)) << qPrintable(file);
  }
  void GrabWindow(const QString& name) { Grab(Program->Window(), name); }
  // The last print's pages, kept beside the pictures as a PDF; its page count.
  int KeepPrint(const QString& name) {
    EXPECT_FALSE(Runner.Runs.empty()) << "nothing printed for " << qPrintable(name);
    if (Runner.Runs.empty())
      return 0;
    const QString file =
        QStringLiteral("%1/%2_%3.pdf").arg(QStringLiteral(JX_ARTIFACTS_DIR), Walkthrough, name);
    QFile::remove(file);
    EXPECT_TRUE(QFile::copy(Runner.Runs.back().FileName, file));
    return Runner.Runs.back().Pages;
  }
  // Clicks the tree's row with that text.
  void SelectTreeRow(const char* tree, const QString& text) {
    auto* view = Child<QTreeWidget>(Program->Window(), tree);
    ASSERT_NE(view, nullptr);
    const auto found = view->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << qPrintable(text);
    view->setCurrentItem(found.first());
    QApplication::processEvents();
  }
  // The overview page as the window shows it: its text, then a line for each of its tiles and
  // rings with a digest of the picture shown.
  QString OverviewText() {
    Program->Session().ShowPage(pgOverview);
    QApplication::processEvents();
    TOverviewBrowser* overview = OverviewViewer(Program->Window());
    EXPECT_NE(overview, nullptr);
    if (!overview)
      return QString();
    QString text = overview->toPlainText();
    for (const char* source : {"stat:players", "stat:entries", "stat:matches", "stat:events", "stat:courts",
                               "stat:days", "donut:matchesscheduled", "donut:matchescompleted"}) {
      const QImage picture = ShownPicture(*overview, QLatin1String(source));
      const QByteArray bits(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
      text += QStringLiteral("\n%1 %2").arg(QLatin1String(source),
                                            QCryptographicHash::hash(bits, QCryptographicHash::Md5).toHex());
    }
    return text;
  }
  // The overview's link with that text clicked, as a person would.
  void ClickOverview(const QString& link) {
    ASSERT_EQ(Program->Session().ActivePage(), pgOverview);
    TOverviewBrowser* overview = OverviewViewer(Program->Window());
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(ClickOverviewLink(*overview, link)) << "no link " << qPrintable(link) << " on the overview:\n"
                                                    << qPrintable(overview->toPlainText());
  }
  // The start page at the window's first size and at the desk's, kept as pictures.
  void GrabOverviewSizes(const QString& name) {
    Program->Window().resize(1024, 700);
    GrabWindow(name + QStringLiteral("_1024x700"));
    Program->Window().resize(1280, 800);
    GrabWindow(name + QStringLiteral("_1280x800"));
  }

  // ---- widgets ----------------------------------------------------------------------------
  template <class T>
  static T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name << " in " << qPrintable(parent.objectName());
    return child;
  }
  // The child of that name when it shows; a wizard's page shows only some of them.
  template <class T>
  static T* Shown(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    return child && child->isVisible() ? child : nullptr;
  }
  static void TypeInto(QWidget& parent, const char* name, const QString& text) {
    if (auto* edit = Child<QLineEdit>(parent, name)) {
      edit->selectAll();
      QTest::keyClicks(edit, text);
      if (edit->text() != text) {  // a mask or validator that keys cannot pass
        edit->setText(text);
        emit edit->textEdited(text);
      }
      emit edit->editingFinished();
    }
  }
  static void Click(QWidget& parent, const char* name) {
    if (auto* button = Child<QAbstractButton>(parent, name)) {
      EXPECT_TRUE(button->isEnabled()) << name;
      button->click();
    }
  }
  static QAbstractButton* ButtonWithText(QWidget& parent, const QString& text) {
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>())
      if (button->isVisible() && button->text().remove(u'&') == text)
        return button;
    return nullptr;
  }
  // The dialog's OK button, by its usual names or its text.
  static int Ok(QDialog& dialog) {
    QAbstractButton* ok = ButtonWithText(dialog, QStringLiteral("OK"));
    for (const char* name : {"btnOK", "btnOk", "Button1"})
      if (auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
          !ok && button && button->isVisible())
        ok = button;
    EXPECT_NE(ok, nullptr) << "no OK in " << qPrintable(dialog.objectName());
    if (ok)
      ok->click();
    QApplication::processEvents();
    return dialog.result();
  }
  static void Choose(QWidget& parent, const char* name, const QString& text) {
    Choose(parent, Child<QComboBox>(parent, name), text);
  }
  static void Choose(QWidget&, QComboBox* combo, const QString& text) {
    if (combo) {
      const int index = combo->findText(text);
      EXPECT_GE(index, 0) << qPrintable(combo->objectName()) << ": no " << qPrintable(text) << " among "
                          << qPrintable(Items(*combo).join(QStringLiteral(" | ")));
      combo->setCurrentIndex(index);
      emit combo->activated(index);
    }
  }
  static QStringList Items(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
      items << combo.itemText(i);
    return items;
  }
  static void SelectTab(QWidget& parent, const char* name, const QString& text) {
    if (auto* tabs = Child<QTabWidget>(parent, name)) {
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i).remove(u'&') == text) {
          tabs->setCurrentIndex(i);
          return;
        }
      ADD_FAILURE() << "no tab " << qPrintable(text);
    }
  }
  static void SelectRow(QWidget& parent, const char* name, const QString& text) {
    if (auto* list = Child<QListWidget>(parent, name)) {
      const auto found = list->findItems(text, Qt::MatchStartsWith);
      ASSERT_FALSE(found.isEmpty()) << qPrintable(text);
      list->setCurrentItem(found.first());
    }
  }
  // Clicks Next (Finish on the last page) until the wizard closes, `onPage` filling each page
  // that shows first; a picture of each page.
  int ClickThrough(QDialog& dialog, const QString& picture, const std::function<void()>& onPage = {}) {
    auto* next = Child<QPushButton>(dialog, "btnNext");
    for (int page = 0; next && page < 10 && dialog.result() != QDialog::Accepted && dialog.isVisible();
         ++page) {
      if (onPage)
        onPage();
      Grab(dialog, picture);
      if (!next->isEnabled())
        break;
      next->click();
      QApplication::processEvents();
    }
    return dialog.result();
  }
  // Types the score into the match dialog's score box as the desk does: a click into the first
  // set, the games as keys, Enter.
  static void TypeScore(QDialog& dialog, const QString& keys) {
    auto* box = dialog.findChild<TScoreEditBox*>();
    ASSERT_NE(box, nullptr);
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QRect cell = box->Model().EditorRect(box->width(), box->height());
    QTest::mouseClick(box, Qt::LeftButton, {}, cell.center());
    for (QChar c : keys)
      QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }
  // What a dialog holds, for writing a walkthrough's step.
  static void Dump(QWidget& widget) {
    for (QWidget* child : widget.findChildren<QWidget*>()) {
      if (child->objectName().isEmpty())
        continue;
      QString line = QString::fromLatin1(child->metaObject()->className()) + u' ' + child->objectName();
      if (auto* combo = qobject_cast<QComboBox*>(child))
        line += QStringLiteral(" [") + Items(*combo).join(QStringLiteral("|")) + u']';
      if (auto* button = qobject_cast<QAbstractButton*>(child))
        line += QStringLiteral(" '") + button->text() + u'\'';
      qInfo("%s", qPrintable(line));
    }
  }

  // Double-clicks the cell of the draws page's current sheet that shows the match, as a desk
  // opens a match from its draw; false when the sheet shows no such cell.
  bool DoubleClickMatch(const TMatch& match) {
    auto* sheets = Child<QTabWidget>(Program->Window(), "pgDraw");
    auto* host = sheets ? qobject_cast<TCellControlView*>(sheets->currentWidget()) : nullptr;
    auto* view = host ? dynamic_cast<TKorvelDraw*>(host->Control()) : nullptr;
    if (!view)
      return false;
    for (int32_t row = 1; row < view->Rows(); ++row)
      for (int32_t col = 0; col < view->KorvelTableRows().At(row)->KorvelTableCells().Count(); ++col) {
        if (view->GetCell(col, row)->Data != &match)
          continue;
        // The table's pixels at zoom 100, the view's at its zoom.
        const TRect cell = view->CellRect(col, row);
        const double zoom = view->Zoom() / 100.0;
        const QPoint centre(int((cell.Left + cell.Right) / 2 * zoom),
                            int((cell.Top + cell.Bottom) / 2 * zoom));
        QTest::mouseDClick(host->viewport(), Qt::LeftButton, {}, centre);
        QApplication::processEvents();
        return true;
      }
    return false;
  }

  // The texts of one column of the draws page's current sheet, rows `from` to `to`, as the
  // sheet fills them for painting.
  QStringList SheetColumn(int32_t col, int32_t from, int32_t to) {
    QStringList texts;
    auto* sheets = Child<QTabWidget>(Program->Window(), "pgDraw");
    auto* host = sheets ? qobject_cast<TCellControlView*>(sheets->currentWidget()) : nullptr;
    auto* view = host ? dynamic_cast<TKorvelDraw*>(host->Control()) : nullptr;
    for (int32_t row = from; view && row <= to; ++row) {
      TKorvelTableCell* cell = view->GetCell(col, row);
      QString text;
      if (cell) {
        view->FillCellForExport(cell);
        for (int32_t i = 0; i < cell->Items().Count(); ++i)
          text += cell->Items().At(i)->Text;
      }
      texts << text.trimmed();
    }
    return texts;
  }

  TPdfReportRunner Runner{FDir.path()};
  TProgramDialogs Real;
  std::unique_ptr<TMainProgram> Program;
  std::map<QString, THandler> Handlers;
  QStringList Opened;  // every dialog run, by object name
  QString Walkthrough = QStringLiteral("walk");
  int Shots = 0;

 private:
  int RunDialog(QDialog& dialog) {
    const QString name = dialog.objectName();
    const bool first = !Opened.contains(name);
    Opened << name;
    dialog.show();
    QApplication::processEvents();
    if (first)  // one picture a dialog: the rest of a series look the same
      Grab(dialog, name);
    const auto it = Handlers.find(name);
    if (it == Handlers.end()) {
      ADD_FAILURE() << "unexpected dialog " << qPrintable(name) << " \"" << qPrintable(dialog.windowTitle())
                    << '"';
      Dump(dialog);
      dialog.hide();
      return QDialog::Rejected;
    }
    const THandler handler = it->second;  // the handler may register others
    const int result = handler(dialog);
    dialog.hide();
    return result;
  }

 protected:
  // ---- steps every walkthrough takes ------------------------------------------------------
  // Whether the window has said nothing since the messages were last cleared; what it said.
  ::testing::AssertionResult Quiet() const {
    if (UI.Messages.isEmpty())
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << qPrintable(UI.Messages.join(u'\n'));
  }
  // The answers of the location dialog: its name, then that many courts made with the prefix.
  void AnswerLocation(const QString& name, int courts, const QString& prefix) {
    On(QStringLiteral("frmLocationProperties"), [name](QDialog& dialog) {
      TypeInto(dialog, "edtName", name);
      Click(dialog, "btnCreate");
      return Ok(dialog);
    });
    On(QStringLiteral("frmCreateCourts"), [courts, prefix](QDialog& dialog) {
      Child<QSpinBox>(dialog, "seCount")->setValue(courts);
      TypeInto(dialog, "edtPrefix", prefix);
      return Ok(dialog);
    });
  }
  struct TNewEvent {
    QString Name;
    QString Gender;
    QString Type;
    QString Fee;  // none when empty
  };
  // The answers of the event dialog, one event each time it opens, each with a picture of its
  // stages.
  void AnswerEvents(const std::vector<TNewEvent>& events) {
    auto next = std::make_shared<size_t>(0);
    On(QStringLiteral("frmEventProperties"), [this, events, next](QDialog& dialog) {
      if (*next >= events.size()) {
        ADD_FAILURE() << "one event too many";
        return int(QDialog::Rejected);
      }
      const TNewEvent& e = events[(*next)++];
      TypeInto(dialog, "edtName", e.Name);
      Choose(dialog, "cbGender", e.Gender);
      Choose(dialog, "cbType", e.Type);
      if (!e.Fee.isEmpty())
        TypeInto(dialog, "edtFee", e.Fee);
      SelectTab(dialog, "PageControl1", QStringLiteral("Stages"));
      Grab(dialog, QStringLiteral("event_") + e.Name);
      return Ok(dialog);
    });
  }
  // The answers of the tournament dialog that New ends in: the name, the days, one location
  // (answered by AnswerLocation), the entry fee where one is given and that many events
  // (answered by AnswerEvents).
  void AnswerNewTournament(const QString& name, const QList<QDate>& days, int events,
                           const QString& fee = {}) {
    On(QStringLiteral("frmTournamentProperties"), [this, name, days, events, fee](QDialog& dialog) {
      TypeInto(dialog, "edtTournamentName", name);
      SelectRow(dialog, "lvMenu", QStringLiteral("Days"));
      if (auto* calendar = Child<QCalendarWidget>(dialog, "MonthCalendar1"))
        for (const QDate& day : days) {
          calendar->setSelectedDate(day);
          Click(dialog, "Button7");
        }
      Grab(dialog, QStringLiteral("days"));
      SelectRow(dialog, "lvMenu", QStringLiteral("Locations"));
      Click(dialog, "lvLocationAdd");
      if (!fee.isEmpty()) {
        SelectRow(dialog, "lvMenu", QStringLiteral("Entry Fees"));
        TypeInto(dialog, "edtFee1", fee);
      }
      SelectRow(dialog, "lvMenu", QStringLiteral("Events"));
      for (int i = 0; i < events; ++i)
        Click(dialog, "lvEventAdd");
      Grab(dialog, QStringLiteral("events"));
      return Ok(dialog);
    });
  }
  struct TNewTournament {
    QString Name;
    QList<QDate> Days;
    QString Fee;  // none when empty
    QString Location;
    int Courts = 0;
    QString CourtPrefix;
    std::vector<TNewEvent> Events;
  };
  // New: the file named after the tournament, then the properties it ends in filled as a desk
  // does; whether it opened with its days, its location's courts and its events.
  bool NewTournament(const TNewTournament& setUp) {
    AnswerNewTournament(setUp.Name, setUp.Days, int(setUp.Events.size()), setUp.Fee);
    AnswerLocation(setUp.Location, setUp.Courts, setUp.CourtPrefix);
    AnswerEvents(setUp.Events);
    UI.ExpectSaveFile(Path(setUp.Name + QStringLiteral(".jx")));
    // Made from the start page, as a newcomer does.
    GrabOverviewSizes(QStringLiteral("start"));
    ClickOverview(QStringLiteral("Create new tournament"));
    if (!Program->Session().IsOpen()) {
      ADD_FAILURE() << "New did not open " << qPrintable(setUp.Name) << ' '
                    << qPrintable(UI.Messages.join(u'\n'));
      return false;
    }
    EXPECT_TRUE(UI.AllUsed());
    EXPECT_TRUE(Quiet());
    EXPECT_EQ(Program->Session().TournamentName(), setUp.Name);
    TTournament& t = Program->Tournament();
    EXPECT_EQ(t.TournamentDays().Count(), setUp.Days.size());
    TLocation* location = t.Locations().ItemByName(setUp.Location);
    EXPECT_NE(location, nullptr) << qPrintable(setUp.Location);
    if (location) {
      EXPECT_EQ(location->Courts().Count(), setUp.Courts);
    }
    QStringList events;
    for (const TEvent* event : t.Events())
      events << event->Name;
    QStringList expected;
    for (const TNewEvent& event : setUp.Events)
      expected << event.Name;
    EXPECT_EQ(events, expected);
    return location && events == expected;
  }
  // The playing times of every day made on the tournament dialog's Times page, the courts free
  // at each time calculated from the courts of the locations (the choice worded in the sport's
  // terms); `more` fills the dialog further.
  void SetPlayingTimes(const QString& start, const QString& stop, const QString& interval,
                       const QString& availability, const std::function<void(QDialog&)>& more = {}) {
    On(QStringLiteral("frmMaakTijden"), [start, stop, interval](QDialog& dialog) {
      Choose(dialog, "Start", start);
      Choose(dialog, "Stop", stop);
      Choose(dialog, "Interval", interval);
      return Ok(dialog);
    });
    On(QStringLiteral("frmTournamentProperties"), [this, availability, more](QDialog& dialog) {
      SelectRow(dialog, "lvMenu", QStringLiteral("Times"));
      Click(dialog, "Button12");
      Grab(dialog, QStringLiteral("times"));
      SelectRow(dialog, "lvMenu", QStringLiteral("Locations"));
      Choose(dialog, "cbCourtAvailability", availability);
      if (more)
        more(dialog);
      return Ok(dialog);
    });
    Trigger("TournamentProperties");
    EXPECT_TRUE(Quiet());
    EXPECT_GT(Program->Tournament().TournamentDays().NrOfTimesPerDay(), 0);
  }
  // Every match planned automatically from that day and time, `more` setting the planning's
  // limits before the draws are chosen.
  void PlanAllMatches(const QString& day, const QString& time,
                      const std::function<void(QDialog&)>& more = {}) {
    On(QStringLiteral("frmAutoPlan"), [this, day, time, more](QDialog& dialog) {
      Choose(dialog, "cbDay", day);
      Choose(dialog, "cbTime", time);
      Choose(dialog, "cbMatches", QStringLiteral("All matches"));
      if (more)
        more(dialog);
      Click(dialog, "btnAll");
      return ClickThrough(dialog, QStringLiteral("autoplan_page"));
    });
    UI.ExpectYesNo(QStringLiteral("schedule matches"), true);
    Trigger("DrawScheduleTournament");
    EXPECT_TRUE(UI.AllUsed());
    EXPECT_TRUE(Quiet());
  }
  // The rows written to a workbook of that name and taken in through "Import Entries"; the
  // rows name their events, so the import starts without a question.
  void ImportEntries(const QString& fileName, const std::vector<QStringList>& rows) {
    const QString workbook = Path(fileName);
    WriteTextWorkbook(workbook, rows);
    UI.ExpectOpenFile(workbook);
    On(QStringLiteral("frmImportEntries"), [this](QDialog& dialog) {
      Click(dialog, "btnBrowse");
      return ClickThrough(dialog, QStringLiteral("import_page"));
    });
    Trigger("PlayersImportEntries");
    EXPECT_TRUE(UI.AllUsed());
  }
  // The entries of the event on the roster page accepted automatically, that many places in
  // the main draw.
  void AcceptEntries(const QString& event, int places) {
    On(QStringLiteral("frmAutoAccept"), [this, places](QDialog& dialog) {
      Child<QSpinBox>(dialog, "udMain")->setValue(places);
      Click(dialog, "btnAssign");
      Grab(dialog, QStringLiteral("accepted"));
      Click(dialog, "btnClose");
      return int(QDialog::Accepted);
    });
    SelectTreeRow("tvRosterEvent", event);
    Trigger("EntryAutoAccept");
  }
  // A draw of that structure added to the event on the roster page through the draw wizard,
  // `onPage` filling each of the wizard's pages that shows.
  void AddDraw(const QString& event, const QString& structure, const QString& picture,
               const std::function<void(QDialog&)>& onPage = {}) {
    On(QStringLiteral("frmDrawWizard"), [this, structure, picture, onPage](QDialog& dialog) {
      SelectRow(dialog, "lbStructures", structure);
      return ClickThrough(dialog, picture, [&dialog, &onPage] {
        if (onPage)
          onPage(dialog);
      });
    });
    SelectTreeRow("tvRosterEvent", event);
    Trigger("DrawAdd");
  }
  // The lottery of the draws of the selected event, the draw saved.
  void DrawLottery(const QString& picture = QStringLiteral("lottery_page")) {
    On(QStringLiteral("frmAutoLoot"),
       [this, picture](QDialog& dialog) { return ClickThrough(dialog, picture); });
    UI.ExpectYesNo(QStringLiteral("save the draw"), true);
    Trigger("DrawMakeDraw");
    EXPECT_TRUE(UI.AllUsed());
  }
  // Every draw through "Print Draws" to the printer, here one that writes the PDF (the machine
  // has none); the PDF's size. Every print job is a document of its own and the printer's file
  // keeps the last; with `scaledJobs` the jobs printed scaled (a round robin's sheet each) are
  // kept there instead, and the file keeps the last of the others.
  qint64 PrintAllDraws(const QString& pdf, TDisplayList* scaledJobs = nullptr) {
    On(QStringLiteral("frmPrintDraws"), [](QDialog& dialog) {
      QAbstractButton* all = ButtonWithText(dialog, QStringLiteral("All"));
      EXPECT_NE(all, nullptr) << "no All in the draws print";
      if (all)
        all->click();
      return Ok(dialog);
    });
    QFile::remove(pdf);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    SetCurrentPrinter(&printer);
    const auto sendToPrinter = TDrawPrinter::SendToPrinter;
    if (scaledJobs)
      TDrawPrinter::SendToPrinter = [scaledJobs](const TDisplayList& sheets) {
        scaledJobs->Pages.insert(scaledJobs->Pages.end(), sheets.Pages.begin(), sheets.Pages.end());
      };
    Trigger("DrawPrint");
    TDrawPrinter::SendToPrinter = sendToPrinter;
    SetCurrentPrinter(nullptr);
    return QFileInfo(pdf).size();
  }
  // What the match dialog does with the match it opens with; a walkthrough sets it per step.
  std::function<void(TfrmMatchProperties&)> EnterResult;
  // The day's results (EnterDayResult, in turn) through the match dialog, each match picked in
  // the matches list; a match still waiting for a player is passed over and its planning
  // number returned.
  std::vector<int32_t> EnterDayResults(const std::vector<TMatch*>& matches) {
    On(QStringLiteral("frmMatchProperties"), [this](QDialog& dialog) {
      EnterResult(dynamic_cast<TfrmMatchProperties&>(dialog));
      return Ok(dialog);
    });
    ResultIndex = 0;
    EnterResult = [this](TfrmMatchProperties& d) { EnterDayResult(d, ResultIndex++); };
    Program->Session().ShowPage(pgMatches);
    TMatchesPage* page = Program->Window().MatchesPage();
    std::vector<int32_t> waiting;
    if (!page) {
      ADD_FAILURE() << "no matches page";
      return waiting;
    }
    GrabWindow(QStringLiteral("matches"));
    for (TMatch* match : matches) {
      if (!match->Entry1() || !match->Entry2()) {
        waiting.push_back(match->Planning());
        continue;
      }
      if (!page->ShowMatch(match)) {
        ADD_FAILURE() << "the matches list does not show " << match->Planning();
        continue;
      }
      if (ResultIndex == 1)  // the unfinished set of the retirement is confirmed
        UI.ExpectYesNo(QStringLiteral("check the score in set 2"), true);
      Trigger("MatchPropertiesLV");
      EXPECT_TRUE(UI.AllUsed());
      EXPECT_EQ(match->Winner(), 1) << ResultIndex;
    }
    return waiting;
  }
  int ResultIndex = 0;

  // The shown day's order of play printed as a grid, kept as "orderofplay"; its page count.
  int PrintOrderOfPlay() {
    On(QStringLiteral("frmPrintOOP"), [&](QDialog& dialog) {
      Child<QRadioButton>(dialog, "rbGrid")->click();
      return Ok(dialog);
    });
    On(QStringLiteral("frmOOPProperties"), [&](QDialog& dialog) { return Ok(dialog); });
    Trigger("OOPPrint");
    return KeepPrint(QStringLiteral("orderofplay"));
  }
  // The file closed and opened again in a second program, from the start page's recent
  // tournaments, whose overview reads as the first's did; nullptr when the file does not open.
  TMainProgram* Reopen(const TStartupSwitches& switches = {}) {
    const QString file = Program->Session().DM().FileName();
    const QString name = Program->Session().TournamentName();
    const QString overview = OverviewText();
    StopProgram();
    TMainProgram& second = StartProgram(switches);
    GrabOverviewSizes(QStringLiteral("recent"));
    ClickOverview(name);
    EXPECT_EQ(second.Session().DM().FileName(), file);
    if (!second.Session().IsOpen()) {
      ADD_FAILURE() << "cannot open " << qPrintable(file) << ' ' << qPrintable(UI.Messages.join(u'\n'));
      return nullptr;
    }
    EXPECT_EQ(OverviewText(), overview);
    return &second;
  }

 protected:
  // ---- a day's results ---------------------------------------------------------------------
  // The first side wins the match in the dialog: the `index`th result of a day is a walkover
  // (0), a retirement in the second set (1), a first set to a tie-break (2) or straight sets;
  // the first three are kept as pictures.
  void EnterDayResult(TfrmMatchProperties& d, int index) {
    switch (index) {
      case 0:  // the second side does not turn up
        Choose(d, d.cbScoreStatus, QStringLiteral("w.o."));
        d.rgTeam1->click();
        break;
      case 1:  // the second side gives up in the second set
        TypeScore(d, QStringLiteral("6 3 2 1"));
        Choose(d, d.cbScoreStatus, QStringLiteral("Ret."));
        d.rgTeam1->click();
        break;
      case 2:  // the first set to a tie-break; after 7-6 the box moves to its tie-break cell
        TypeScore(d, QStringLiteral("7 6 5 6 4"));
        break;
      default:
        TypeScore(d, QStringLiteral("6 3 6 4"));
    }
    if (index < 3)
      Grab(d, QStringLiteral("result"));
  }
};
