// What the window shows at its first size (1024 x 700) and at a desk's (1280 x 800): the
// pages, menus and dialogs a person reads, on tournaments set up as a desk sets them up.
#include "tests/acceptance/acceptancedesk.h"

#include "app/icons/courtpictures.h"
#include "app/main/courtusagesheet.h"
#include "app/matchlists/courtstrip.h"
#include "app/orderofplay/ooppage.h"
#include "app/players/playerlistcolumns.h"
#include "controls/courtoverview.h"
#include "controls/courtusage.h"
#include "controls/courtusagegraph.h"
#include "controls/imagelist.h"
#include "controls/korvellistview.h"
#include "controls/korvelorderofplay.h"
#include "foundation/datetime.h"
#include "foundation/gui/reportfonts.h"
#include "model/people/country.h"
#include "model/people/player.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "reports/korvelpreview.h"
#include "storage/settings.h"
#include "storage/tournamentdaytables.h"
#include "tests/model/venue/venuefixture.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>

namespace {

const QSize kFirstSize(1024, 700);
const QSize kDeskSize(1280, 800);

class WindowSizesTest : public TAcceptanceDesk {
 protected:
  // A tennis tournament in the general edition from New: two days in December, a park of six
  // courts (the first renamed "Centre Court"), playing times on the hour from nine to six with
  // the courts free as `availability` says, played into an order of play; twelve players.
  void SetUpTennis(const QString& availability = QStringLiteral("Calculate from availability per court")) {
    BeginPictures(QStringLiteral("general"));
    Config.TournamentFolder = FDir.path();
    StartProgram();
    ASSERT_TRUE(NewTournament({QStringLiteral("Winter Cup"),
                               {QDate(2026, 12, 21), QDate(2026, 12, 22)},
                               {},
                               QStringLiteral("Riverside Park"),
                               6,
                               QStringLiteral("Court "),
                               {{"MS", "Men", "Singles", ""}}}));
    SetPlayingTimes(QStringLiteral("09:00"), QStringLiteral("18:00"), QStringLiteral("60 minutes"),
                    availability, [](QDialog& dialog) {
                      SelectRow(dialog, "lvMenu", QStringLiteral("Scheduling"));
                      if (!Child<QCheckBox>(dialog, "chkUseOOP")->isChecked())
                        Click(dialog, "chkUseOOP");
                    });
    TTournament& t = Program->Tournament();
    TCourt* centre = t.Courts()[0];
    centre->Name = QStringLiteral("Centre Court");
    centre->Save();
    AddPlayers();
    Program->Window().Refresh(TViewRefresh::ShowCourts);
    Program->Window().Refresh(TViewRefresh::ShowOrdersOfPlay);
  }
  // The default edition's file of that name: the men's singles with eight entries and no draw,
  // two days of ten slots and the park of six courts added as the tournament dialog stores
  // them; twelve players.
  void OpenFederationFile() {
    FContext->Edition = edDEZURA;
    BeginPictures(QStringLiteral("default"));
    const QString file = BuiltFile(QStringLiteral("federation.jx"), [](TTournamentBuilder& b) {
      TEvent* event = b.Event("MS");
      b.Stage(event);
      for (int i = 0; i < 8; ++i)
        b.Entry(event);
    });
    StartProgram();
    Program->Session().OpenFile(file, false);
    ASSERT_TRUE(Program->Session().IsOpen()) << qPrintable(UI.Messages.join(u'\n'));
    TTournament& t = Program->Tournament();
    for (int day = 21; day <= 22; ++day)
      AddDay(t, EncodeDate(2026, 12, day),
             {Hm(9, 0), Hm(10, 0), Hm(11, 0), Hm(12, 0), Hm(13, 0), Hm(14, 0), Hm(15, 0), Hm(16, 0),
              Hm(17, 0), Hm(18, 0)})
          ->Save();
    SaveTournamentTimes(Program->Session().DM(), t);
    TTournamentBuilder b(t);
    TLocation* park = b.Location();
    park->Name = QStringLiteral("Riverside Park");
    park->Save();
    for (int i = 1; i <= 6; ++i) {
      TCourt* court = b.Court(park);
      court->Name = i == 1 ? QStringLiteral("Centre Court") : QStringLiteral("Court %1").arg(i);
      court->Save();
    }
    AddPlayers();
    Program->Window().Refresh(TViewRefresh::ShowCourts);
    Program->Window().Refresh(TViewRefresh::ShowOrdersOfPlay);
  }
  // The test's pictures are named after it and the edition.
  void BeginPictures(const QString& edition) {
    BeginWalkthrough(
        QStringLiteral("sizes-%1-%2")
            .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()),
                 edition));
  }
  // Twelve men born on the fifth of March, each a year apart, all British.
  void AddPlayers() {
    TTournament& t = Program->Tournament();
    for (int i = 1; i <= 12; ++i) {
      TPlayer* player = t.Players().Add();
      player->LastName = QStringLiteral("Lastname%1").arg(i);
      player->FirstName = QStringLiteral("First%1").arg(i);
      player->Gender = 1;
      player->SetDateOfBirth(EncodeDate(1990 + i, 3, 5));
      player->Country = t.Countries().FindCode(QStringLiteral("GBR"));
      player->Save();
    }
    Program->Window().Refresh(TViewRefresh::LoadPlayers);
  }
  // The check in the general edition's tennis tournament, then in the default edition's file.
  void InBothEditions(const std::function<void(int edition)>& check) {
    for (const int edition : {int(edJX), int(edDEZURA)}) {
      SCOPED_TRACE(edition);
      if (edition == edJX)
        SetUpTennis();
      else
        OpenFederationFile();
      check(edition);
      StopProgram();
    }
  }
  // The check at the window's first size, then at a desk's; `size` names the size in the
  // pictures ("1024", "1280").
  void AtEachSize(const std::function<void(const QString& size)>& check) {
    for (const QSize& size : {kFirstSize, kDeskSize}) {
      Program->Window().resize(size);
      QApplication::processEvents();
      SCOPED_TRACE(size.width());
      check(QString::number(size.width()));
    }
  }
  void ShowOverviewSheet(int index) {
    Program->Session().ShowPage(pgOverview);
    Program->Window().findChild<QTabWidget*>(QStringLiteral("PageControl3"))->setCurrentIndex(index);
    QApplication::processEvents();
  }
  TCourtUsageSheet& CourtUsageSheet() {
    return *Program->Window().findChild<TCourtUsageSheet*>(QStringLiteral("tabCourtUsage"));
  }
  // The texts of the grid's row as it paints them.
  static QStringList GridRow(TCourtUsage& grid, int32_t row) {
    grid.Paint();  // fills the cells it shows
    QStringList texts;
    for (int32_t col = 0; col < grid.Columns(); ++col)
      texts << grid.GetCell(col, row)->Items().At(0)->Text.trimmed();
    return texts;
  }
  // The header's own room for a caption: its margins on both sides.
  static int HeaderRoom(QHeaderView& header, int section) {
    QStyleOptionHeader option;
    option.initFrom(&header);
    return header.sectionSize(section) -
           2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, &option, &header);
  }
  // The x positions where the header, as painted, has a line from top to bottom: the
  // dividers between its sections.
  static std::vector<int> DividerLines(QHeaderView& header) {
    const QImage picture = header.grab().toImage();
    std::vector<int> lines;
    const int top = 2, bottom = picture.height() - 3;
    for (int x = 2; x < picture.width() - 2; ++x) {
      int darker = 0;
      for (int y = top; y <= bottom; ++y) {
        const int here = qGray(picture.pixel(x, y));
        if (here + 12 < qGray(picture.pixel(x - 2, y)) && here + 12 < qGray(picture.pixel(x + 2, y)))
          ++darker;
      }
      if (darker * 10 >= (bottom - top + 1) * 8)
        lines.push_back(x);
    }
    return lines;
  }
};

// ---- the overview's court usage and schedule --------------------------------------------------

// Every day's whole date, the slots' times over their columns, the courts free in each slot on
// white, and the graph of the chosen day.
TEST_F(WindowSizesTest, CourtUsageShowsWholeDaysTimesAndFreeCourts) {
  SetUpTennis();
  TTournament& t = Program->Tournament();
  AtEachSize([&](const QString& size) {
    ShowOverviewSheet(1);
    TCourtUsageSheet& sheet = CourtUsageSheet();
    TCourtUsage& grid = sheet.CourtUsage1();
    ASSERT_EQ(grid.Rows(), 3);
    // The day labels as painted: each date whole within its column.
    const QFont font = MakeQFont(grid.Font);
    for (int32_t row = 1; row <= 2; ++row) {
      const QString day = GridRow(grid, row).value(0);
      EXPECT_TRUE(day.startsWith(row == 1 ? QStringLiteral("Mon") : QStringLiteral("Tue")))
          << qPrintable(day);
      EXPECT_TRUE(day.endsWith(QStringLiteral("2026"))) << qPrintable(day);
      EXPECT_LE(QFontMetrics(font).horizontalAdvance(u' ' + day) + 2, grid.ColWidth(0)) << qPrintable(day);
    }
    const QStringList header = GridRow(grid, 0);
    EXPECT_EQ(header.mid(1, 3), (QStringList{"Total", "09:00", "10:00"}));
    EXPECT_EQ(header.last(), QStringLiteral("18:00"));
    const QStringList monday = GridRow(grid, 1);
    EXPECT_EQ(monday.value(1), QStringLiteral("60"));
    EXPECT_EQ(monday.mid(2), QStringList(10, QStringLiteral("6")));
    EXPECT_EQ(grid.GetCell(2, 1)->Color, QColor(Qt::white)) << "six courts are free at nine";
    EXPECT_EQ(sheet.Graph()->TournamentDay(), t.TournamentDays()[0]) << "the graph shows the grid's day";
    GrabWindow(QStringLiteral("courtusage_") + size);
  });
}

// Courts given by hand per slot: a slot without any is dark, as the grid's colours say; the
// counts typed in the location's grid ("All Days") make the slots free.
TEST_F(WindowSizesTest, CourtUsageCountsTheCourtsTypedPerSlot) {
  SetUpTennis(QStringLiteral("Specify available courts manually"));
  ShowOverviewSheet(1);
  TCourtUsage& grid = CourtUsageSheet().CourtUsage1();
  EXPECT_EQ(GridRow(grid, 0).value(0), QStringLiteral("Capacity: 0\r\n Used: 0"));
  EXPECT_EQ(GridRow(grid, 1).value(2), QString()) << "no court, no number";
  EXPECT_EQ(grid.GetCell(2, 1)->Color, QColor(0x40, 0x40, 0x40)) << "dark grey";
  GrabWindow(QStringLiteral("courtusage_manual_none"));

  On(QStringLiteral("frmTournamentProperties"), [](QDialog& dialog) {
    SelectRow(dialog, "lvMenu", QStringLiteral("Locations"));
    if (auto* locations = Child<QTreeWidget>(dialog, "lvLocation"))
      locations->setCurrentItem(
          locations->findItems(QStringLiteral("Riverside Park"), Qt::MatchExactly).value(0));
    Click(dialog, "lvLocationEdit");
    return Ok(dialog);
  });
  On(QStringLiteral("frmLocationProperties"), [this](QDialog& dialog) {
    SelectTab(dialog, "PageControl1", QStringLiteral("Available Courts"));
    Click(dialog, "btnAllDays");
    Grab(dialog, QStringLiteral("available_courts"));
    return Ok(dialog);
  });
  UI.ExpectYesNo(QStringLiteral("on all days"), true);
  Trigger("TournamentProperties");
  EXPECT_TRUE(UI.AllUsed());
  AtEachSize([&](const QString& size) {
    ShowOverviewSheet(1);
    EXPECT_EQ(GridRow(grid, 1).mid(1), QStringList{"60"} + QStringList(10, QStringLiteral("6")));
    EXPECT_EQ(grid.GetCell(2, 1)->Color, QColor(Qt::white));
    GrabWindow(QStringLiteral("courtusage_manual_") + size);
  });
}

// The schedule's captions whole, "Not Scheduled" too.
TEST_F(WindowSizesTest, ScheduleListShowsWholeCaptions) {
  SetUpTennis();
  AtEachSize([&](const QString& size) {
    ShowOverviewSheet(3);
    auto* list = Program->Window().findChild<QTreeWidget*>(QStringLiteral("lvSchedule"));
    ASSERT_NE(list, nullptr);
    QHeaderView& header = *list->header();
    ASSERT_EQ(list->headerItem()->text(3), QStringLiteral("Not Scheduled"));
    for (int c = 0; c < list->columnCount(); ++c)
      EXPECT_GE(HeaderRoom(header, c), header.fontMetrics().horizontalAdvance(list->headerItem()->text(c)))
          << qPrintable(list->headerItem()->text(c));
    GrabWindow(QStringLiteral("schedule_") + size);
  });
}

// ---- the players list -------------------------------------------------------------------------

// Whole dates of birth, and a header whose only lines divide its columns (none after "Name"),
// in the general and in the default edition.
TEST_F(WindowSizesTest, PlayersListShowsWholeDatesAndNoGapAfterName) {
  InBothEditions([&](int) {
    AtEachSize([&](const QString& size) {
      Program->Session().ShowPage(pgPlayers);
      QApplication::processEvents();
      auto* list = Program->Window().findChild<TKorvelListview*>(QStringLiteral("lvPlayer"));
      ASSERT_NE(list, nullptr);
      QHeaderView& header = *list->header();
      int dob = -1;
      for (int c = 0; c < header.count(); ++c)
        if (list->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Date of Birth"))
          dob = c;
      ASSERT_GE(dob, 0);
      int dates = 0;
      for (const TPlayer* player : Program->Tournament().Players()) {
        const QString text = PlayerCell(*player, 12, false).Text;
        if (text.isEmpty())
          continue;
        ++dates;
        // The cell draws its text 4 pixels in from either side.
        EXPECT_LE(list->fontMetrics().horizontalAdvance(text), header.sectionSize(dob) - 8)
            << qPrintable(text);
      }
      EXPECT_EQ(dates, 12);
      for (const int x : DividerLines(header)) {
        bool atEdge = false;
        for (int c = 0; c < header.count(); ++c)
          atEdge = atEdge || std::abs(header.sectionViewportPosition(c) + header.sectionSize(c) - 1 - x) <= 1;
        EXPECT_TRUE(atEdge) << "a line at " << x << " inside a column";
      }
      GrabWindow(QStringLiteral("players_") + size);
    });
  });
}

// ---- the order of play and the matches page --------------------------------------------------

// The day's sheet shows its round column and two whole courts, and every day's tab its whole
// date, beside the match list and the info panel.
TEST_F(WindowSizesTest, OrderOfPlayShowsTwoCourtsAndWholeDayTabs) {
  SetUpTennis();
  AtEachSize([&](const QString& size) {
    Program->Session().ShowPage(pgOrderOfPlay);
    QApplication::processEvents();
    TOrderOfPlayPage* page = Program->Window().OrderOfPlayPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("pnlOOPMatchList"))->isVisible());
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("htmlOOPMatchInfo"))->isVisible());
    QTabWidget* sheets = page->Sheets();
    ASSERT_EQ(sheets->count(), 2);
    auto* host = qobject_cast<TCellControlView*>(sheets->currentWidget());
    ASSERT_NE(host, nullptr);
    TKorvelOrderOfPlay* view = page->GetActiveOrderOfPlayView();
    ASSERT_NE(view, nullptr);
    // The second court's right edge, in the view's pixels at its zoom.
    const int secondCourt = int(view->CellRect(2, 0).Right * view->Zoom() / 100.0);
    EXPECT_GE(host->viewport()->width(), secondCourt) << "the round column and two courts";
    EXPECT_GE(secondCourt, 500);
    QTabBar* tabs = sheets->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
      EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << qPrintable(tabs->tabText(i));
      EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
          << qPrintable(tabs->tabText(i));
    }
    GrabWindow(QStringLiteral("orderofplay_") + size);
  });
}

// Every court's name stays on its picture, "Centre Court" on one line at the window's font,
// and no line of the picture runs through the names.
TEST_F(WindowSizesTest, CourtButtonsHoldTheirNames) {
  SetUpTennis();
  const QImage free = courtpictures::Images().Image(courtpictures::CourtImage);
  const QRgb surface = free.pixel(courtpictures::Width / 4, courtpictures::Height / 2);
  for (int y = courtpictures::LabelTop; y <= courtpictures::LabelBottom; ++y)
    for (int x = 3; x < courtpictures::Width - 3; ++x)
      ASSERT_EQ(free.pixel(x, y), surface) << x << ", " << y;
  AtEachSize([&](const QString& size) {
    Program->Session().ShowPage(pgMatches);
    QApplication::processEvents();
    TMatchesPage* page = Program->Window().MatchesPage();
    ASSERT_NE(page, nullptr);
    auto* strip = Program->Window().findChild<TCourtOverview*>(QStringLiteral("CourtOverview1"));
    ASSERT_NE(strip, nullptr);
    strip->Render();  // places the courts
    for (const TCourt* court : Program->Tournament().Courts()) {
      ASSERT_FALSE(court->ItemRect.isNull()) << qPrintable(court->Name);
      const QRect box = court->ItemRect.translated(0, 1);
      const QFont label = TCourtOverview::LabelFont(strip->font(), box, court->Name);
      const QRect text =
          QFontMetrics(label).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, court->Name);
      EXPECT_TRUE(box.contains(text)) << qPrintable(court->Name);
      EXPECT_EQ(QFontInfo(label).pixelSize(), QFontInfo(strip->font()).pixelSize())
          << qPrintable(court->Name);
      EXPECT_EQ(text.height(), QFontMetrics(label).height()) << "one line: " << qPrintable(court->Name);
    }
    GrabWindow(QStringLiteral("matches_") + size);
  });
}

// ---- dialogs and menus -----------------------------------------------------------------------

// The General page shows no caption without its field: "Show:" goes with its box in the
// default edition, "Header colour:" with its square in the general one.
TEST_F(WindowSizesTest, OrderOfPlayPropertiesShowNoCaptionWithoutItsField) {
  InBothEditions([&](int edition) {
    AtEachSize([&](const QString& size) {
      Program->Session().ShowPage(pgOrderOfPlay);
      On(QStringLiteral("frmOOPProperties"), [&](QDialog& dialog) {
        auto* pages = dialog.findChild<QTabWidget*>();
        for (int i = 0; pages && i < pages->count(); ++i)
          if (pages->tabText(i) == QStringLiteral("General"))
            pages->setCurrentIndex(i);
        QApplication::processEvents();
        auto* show = dialog.findChild<QComboBox*>(QStringLiteral("cbShow"));
        EXPECT_EQ(show->isVisible(), edition == edJX);
        int rows = 0;
        for (QFormLayout* form : dialog.findChildren<QFormLayout*>())
          for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem* field = form->itemAt(row, QFormLayout::FieldRole);
            if (!label || !label->widget() || !field)
              continue;
            ++rows;
            const bool fieldShown = field->widget() ? field->widget()->isVisible() : !field->isEmpty();
            EXPECT_EQ(label->widget()->isVisible(), fieldShown)
                << qPrintable(qobject_cast<QLabel*>(label->widget())->text());
          }
        EXPECT_GE(rows, 4);
        Grab(dialog, QStringLiteral("oopproperties_") + size);
        return int(QDialog::Rejected);
      });
      Trigger("OOPProperties");
    });
  });
}

// "Print Draws" of the default edition with no draws: Preview and Print say why nothing comes
// and leave the dialog open.
TEST_F(WindowSizesTest, PrintDrawsWithoutDrawsSaysSo) {
  OpenFederationFile();
  AtEachSize([&](const QString& size) {
    bool stayedOpen = false;
    On(QStringLiteral("frmPrintDrawsQOR"), [&](QDialog& dialog) {
      UI.Messages.clear();
      ButtonWithText(dialog, QStringLiteral("Preview"))->click();
      EXPECT_EQ(UI.Messages.size(), 1);
      EXPECT_TRUE(UI.Messages.value(0).endsWith(QStringLiteral("This tournament has no draws to print.")))
          << qPrintable(UI.Messages.value(0));
      ButtonWithText(dialog, QStringLiteral("Print"))->click();
      EXPECT_EQ(UI.Messages.size(), 2);
      stayedOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
      Grab(dialog, QStringLiteral("printdraws_") + size);
      return int(QDialog::Rejected);
    });
    Trigger("DrawPrintQOR");
    EXPECT_TRUE(stayedOpen);
  });
}

// The preview of the players list says which document it shows, also on a machine without a
// printer, through the program's own report runner.
TEST_F(WindowSizesTest, PrintPreviewNamesItsDocument) {
  SetUpTennis();
  Real.SetReportRunner(nullptr);
  AtEachSize([&](const QString& size) {
    QString title;
    On(QStringLiteral("frmSelectPlayers"), [](QDialog& dialog) {
      Click(dialog, "btnAll");
      return Ok(dialog);
    });
    On(QStringLiteral("frmPrintPlayers"), [&](QDialog& dialog) {
      // The preview runs modally: looked at and closed as soon as it shows.
      QTimer watch;
      QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
          if (auto* preview = qobject_cast<TQRKorvelPreview*>(window); preview && preview->isVisible()) {
            watch.stop();
            title = preview->windowTitle();
            Grab(*preview, QStringLiteral("preview_") + size);
            preview->close();
          }
      });
      watch.start(20);
      Click(dialog, "Button3");  // Preview
      watch.stop();
      Click(dialog, "Button5");  // Close
      return int(QDialog::Accepted);
    });
    Trigger("ReportPlayers");
    EXPECT_TRUE(title.startsWith(QStringLiteral("Print Preview - "))) << qPrintable(title);
    EXPECT_TRUE(title.contains(QStringLiteral("PLAYERS"), Qt::CaseInsensitive)) << qPrintable(title);
  });
}

// The Tournament menu lists the recent files by their tournaments; one opens its file again.
TEST_F(WindowSizesTest, RecentFilesOfTheTournamentMenuShowTheirTournaments) {
  SetUpTennis();
  const QString file = Program->Session().DM().FileName();
  AtEachSize([&](const QString& size) {
    auto* menu = Program->Window().findChild<QMenu*>(QStringLiteral("mnuTournament"));
    ASSERT_NE(menu, nullptr);
    menu->popup(Program->Window().mapToGlobal(QPoint(0, 20)));
    QApplication::processEvents();
    QAction* first = Program->Window().Action(QStringLiteral("TournamentOpenLast1"));
    EXPECT_EQ(first->text(), QStringLiteral("&1 Winter Cup"));
    EXPECT_EQ(first->toolTip(), file);
    EXPECT_TRUE(first->isVisible() && first->isEnabled());
    for (const char* empty : {"TournamentOpenLast2", "TournamentOpenLast3"})
      EXPECT_FALSE(Program->Window().Action(QString::fromLatin1(empty))->isVisible()) << empty;
    Grab(*menu, QStringLiteral("tournamentmenu_") + size);
    menu->hide();
  });
  On(QStringLiteral("frmConfirmClose"), [](QDialog&) { return int(QDialog::Accepted); });
  Trigger("TournamentClose");
  ASSERT_FALSE(Program->Session().IsOpen());
  Trigger("TournamentOpenLast1");
  EXPECT_TRUE(Program->Session().IsOpen());
  EXPECT_EQ(Program->Session().TournamentName(), QStringLiteral("Winter Cup"));
}

// The player dialog's countries carry no pictures: the program has no flags, and the list's
// pictures at a flag's number are unrelated letters and symbols.
TEST_F(WindowSizesTest, NationalityListShowsNoStrayPictures) {
  SetUpTennis();
  AtEachSize([&](const QString& size) {
    On(QStringLiteral("frmPlayerProperties"), [&](QDialog& dialog) {
      auto* countries = Child<QComboBox>(dialog, "cbCountry");
      if (!countries)
        return int(QDialog::Rejected);
      EXPECT_GT(countries->count(), 100);
      for (int i = 0; i < countries->count(); ++i)
        EXPECT_TRUE(countries->itemIcon(i).isNull()) << qPrintable(countries->itemText(i));
      countries->setCurrentIndex(countries->findText(QStringLiteral("Belgium")));
      countries->showPopup();
      QApplication::processEvents();
      Grab(*countries->view()->window(), QStringLiteral("countries_") + size);
      countries->hidePopup();
      return int(QDialog::Rejected);
    });
    Trigger("PlayerAdd");
  });
}

}  // namespace
