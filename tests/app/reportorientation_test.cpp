// Every print of the Reports menu and of the pages, through the program's own factory and its
// own report runner and preview, on a machine whose current printer is a portrait A4 and then
// a landscape Letter: each report keeps its own orientation, takes the printer's paper, and
// nothing of it lies beyond the paper's edge.
#include "tests/app/appfixture.h"

#include "app/dialogs/programdialogs.h"
#include "controls/drawviewset.h"
#include "foundation/gui/displaylist.h"
#include "foundation/labeldata.h"
#include "foundation/labelmanager.h"
#include "model/matches/firstmatch.h"
#include "model/matches/match.h"
#include "model/people/club.h"
#include "model/people/player.h"
#include "model/people/playerlist.h"
#include "model/venue/court.h"
#include "model/venue/eventschedule.h"
#include "model/venue/eventscheduleblock.h"
#include "model/venue/location.h"
#include "model/venue/orderofplay.h"
#include "model/venue/orderofplayitem.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "reports/drawprinter.h"
#include "reports/korvelpreview.h"
#include "reports/reportpdf.h"
#include "setup/frmselectplayer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

// Keeps the pages of every preview window the program opens and closes the window, as a person
// who looked at it would.
class TPreviewCatcher final : public QObject {
 public:
  std::vector<TDisplayList> Runs;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* preview = qobject_cast<TQRKorvelPreview*>(watched)) {
        Runs.push_back(preview->Pages());
        QMetaObject::invokeMethod(preview, &QWidget::close, Qt::QueuedConnection);
      }
    return false;
  }
};

// The rightmost point an item of the page reaches, and the leftmost.
std::pair<int, int> HorizontalExtent(const TDisplayItem& item) {
  switch (item.Kind) {
    case TDisplayItem::Line:
      return {std::min(item.From.x(), item.To.x()), std::max(item.From.x(), item.To.x())};
    case TDisplayItem::Polygon: {
      const QRect bounds = item.Points.boundingRect();
      return {bounds.left(), bounds.left() + bounds.width()};
    }
    default:
      return {item.Box.left(), item.Box.left() + item.Box.width()};
  }
}

struct TPaper {
  const char* Name;
  QPageSize::PageSizeId Size;
  QPageLayout::Orientation Orientation;
  int Short, Long;  // 0.1 mm
};
const TPaper kPapers[] = {
    {"portrait A4", QPageSize::A4, QPageLayout::Portrait, 2100, 2970},
    {"landscape Letter", QPageSize::Letter, QPageLayout::Landscape, 2159, 2794},
};

// One print as a person starts it: the factory's print with what its command hands over, the
// dialog (if any) filled in and its preview button pressed.
struct TPrintRow {
  const char* Name;
  TDialog Print;
  bool Landscape;  // the report's own orientation
  std::function<void(TPrintRequest&)> Request = {};
  std::function<void(QDialog&)> Steps = {};  // for every dialog the print opens
  const char* Button = nullptr;              // the caption of the button that previews
  int32_t Edition = edJX;
};

class ReportOrientation : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    const QString file = BuiltFile(QStringLiteral("orientation.jx"), [](TTournamentBuilder& b) {
      b.KnockOut(b.Event("MS"), 16);
      b.KnockOut(b.Event("WS"), 8);
      TEvent* league = b.Event("League");
      b.RoundRobin(league, 4);
      b.RoundRobin(league, 4);
    });
    Views = std::make_unique<TDrawViewSet>(Tournament, &DM, &UI);
    Session->OpenFile(file, false);
    ASSERT_TRUE(Session->IsOpen());
    Program.SetUserInterface(&UI);
    Program.SetSession(Session.get());
    Program.SetDrawViews(Views.get());
    Program.RunDialog = [this](QDialog& dialog) { return Drive(dialog); };
    qApp->installEventFilter(&Catcher);
    PlanFiveDays();
  }
  void TearDown() override {
    qApp->removeEventFilter(&Catcher);
    SetCurrentPrinter(nullptr);
    LabelManager().Clear();
    AppTest::TearDown();
    Views.reset();
  }

  // Five days at one hall with four courts; every playable match on one of them, the round
  // robins' matches spread over all five days.
  void PlanFiveDays() {
    Tournament.TournamentDays().SetNrOfTimesPerDay(4);
    for (int d = 0; d < 5; ++d) {
      TTournamentDay* day = Tournament.TournamentDays().Add();
      day->Date = EncodeDate(2026, 7, 6 + d);
      for (int s = 0; s < 4; ++s)
        day->TournamentTimes()[s]->Time = (10 + s) / 24.0;
      Days.push_back(day);
    }
    Hall = Tournament.Locations().Add();
    Hall->Name = QStringLiteral("Sports Hall");
    for (int i = 0; i < 4; ++i) {
      TCourt* court = Tournament.Courts().Add();
      court->Name = QStringLiteral("Court %1").arg(i + 1);
      court->SetID(900 + i);
      court->SetLocation(Hall);
      Courts.push_back(court);
    }
    int placed = 0;
    for (TMatch* match : Tournament.Matches())
      if (match->IsMatch() && match->Entry1() && match->Entry2()) {
        match->SetCourt(Courts[size_t(placed % 4)]);
        match->SetPlayTime(Days[size_t(placed % 5)]->Date + (10 + placed / 5 % 4) / 24.0);
        ++placed;
      }
    // Long names, two clubs; the first day's block holds the singles, with two coaches a club.
    for (int c = 0; c < 2; ++c) {
      TClub* club = Tournament.Clubs().Add();
      club->Name = QStringLiteral("Koninklijke Sportvereniging %1").arg(c + 1);
    }
    int n = 0;
    for (TPlayer* player : Tournament.Players()) {
      player->FirstName = QStringLiteral("Alexandra-Maria");
      player->LastName += QStringLiteral(" van der Westhuizen");
      player->SetClub(Tournament.Clubs()[n++ % 2]);
    }
    TEventSchedule* schedule = Tournament.EventSchedules().Add();
    schedule->TournamentDay = Days[0];
    schedule->NumCourts = 4;
    TEventScheduleBlock* block = Tournament.EventScheduleBlocks().Add();
    block->SetEventSchedule(schedule);
    block->StartTime = 0.375;
    block->WeighStart = 0.3;
    block->WeighFinish = 0.35;
    Tournament.Events()[0]->SetBlock(block);
    Tournament.Events()[1]->SetBlock(block);
    Tournament.PlayersPerCoach = 5;
    Tournament.MaxCoaches = 2;
    Tournament.ClassifyAllMatches();
    OOP = Tournament.OrderOfPlays().Add();
    OOP->TournamentDay = Days[0];
    OOP->NumRounds = 4;
    OOP->MaxCourtsPerPage = 4;
    OOP->MaxRoundsPerPage = 4;
    for (TCourt* court : Courts)
      OOP->Courts().Add(court);
    int cells = 0;
    for (TMatch* match : Tournament.Matches())
      if (match->IsMatch() && match->Entry1() && match->Entry2() && cells < 12) {
        TOrderOfPlayItem* cell = Tournament.OrderOfPlayItems().Add();
        cell->SetOrderOfPlay(OOP);
        cell->SetCourtRound(Courts[size_t(cells % 4)], cells / 4 + 1);
        cell->SetMatch(match);
        ++cells;
      }
  }

  // Shows the dialog, ticks everything it lists, lets the row fill it in, then presses the
  // row's button (or Preview, else OK, else Print); closes it when it stays open.
  int Drive(QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
      if (button->isVisible() && button->isEnabled() && button->text().remove(u'&') == QStringLiteral("All"))
        button->click();
    for (QTreeWidget* tree : dialog.findChildren<QTreeWidget*>())
      for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->flags() & Qt::ItemIsUserCheckable)
          tree->topLevelItem(i)->setCheckState(0, Qt::Checked);
    for (QListWidget* list : dialog.findChildren<QListWidget*>())
      for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->flags() & Qt::ItemIsUserCheckable)
          list->item(i)->setCheckState(Qt::Checked);
    if (Row && Row->Steps)
      Row->Steps(dialog);
    QStringList captions;
    if (Row && Row->Button)
      captions << QString::fromLatin1(Row->Button);
    captions << QStringLiteral("Preview") << QStringLiteral("OK") << QStringLiteral("Print");
    QAbstractButton* press = nullptr;
    for (const QString& caption : captions) {
      for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->isVisible() && button->isEnabled() && button->text().remove(u'&') == caption) {
          press = button;
          break;
        }
      if (press)
        break;
    }
    EXPECT_NE(press, nullptr) << "nothing to press in " << qPrintable(dialog.objectName());
    if (press)
      press->click();
    QApplication::processEvents();
    if (dialog.isVisible())
      dialog.reject();
    return dialog.result();
  }

  // Runs the row on each paper and checks every page the previews showed.
  void Check(const TPrintRow& row) {
    SCOPED_TRACE(row.Name);
    Row = &row;
    for (const TPaper& paper : kPapers) {
      SCOPED_TRACE(paper.Name);
      QPrinter printer;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setPageSize(QPageSize(paper.Size));
      printer.setPageOrientation(paper.Orientation);
      SetCurrentPrinter(&printer);
      Catcher.Runs.clear();
      UI.Messages.clear();
      FContext->Edition = row.Edition;
      TPrintRequest request;
      if (row.Request)
        row.Request(request);
      ASSERT_TRUE(Program.Has(row.Print));
      if (row.Print == TDialog::PrintDraws)
        Program.ShowPrintDraws(nullptr);
      else if (row.Print == TDialog::PrintDrawsQOR)
        Program.ShowPrintDrawsQOR(nullptr);
      else
        Program.ShowPrint(row.Print, request);
      SetCurrentPrinter(nullptr);
      FContext->Edition = edJX;
      EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.join(u'\n').toStdString();
      ASSERT_FALSE(Catcher.Runs.empty()) << "no preview";
      KeepForReview(QString::fromLatin1(row.Name) + QStringLiteral(" on ") + QString::fromLatin1(paper.Name));
      const int width = row.Landscape ? paper.Long : paper.Short;
      const int height = row.Landscape ? paper.Short : paper.Long;
      for (const TDisplayList& run : Catcher.Runs)
        for (size_t p = 0; p < run.Pages.size(); ++p) {
          const TDisplayPage& page = run.Pages[p];
          SCOPED_TRACE(QStringLiteral("page %1").arg(p + 1).toStdString());
          ASSERT_EQ(page.Landscape, row.Landscape);
          EXPECT_EQ(page.Width * 254 / page.Dpi, width);
          EXPECT_EQ(page.Height * 254 / page.Dpi, height);
          for (const TDisplayItem& item : page.Items) {
            const auto [left, right] = HorizontalExtent(item);
            ASSERT_GE(left, 0) << qPrintable(item.TextValue);
            ASSERT_LE(right, page.Width) << qPrintable(item.TextValue);
          }
        }
    }
    Row = nullptr;
  }

  std::unique_ptr<TDrawViewSet> Views;
  // With JX_REVIEW_DIR set, the first preview's pages go there as a PDF, for a look.
  void KeepForReview(const QString& name) const {
    const QString review = qEnvironmentVariable("JX_REVIEW_DIR");
    if (!review.isEmpty())
      SaveDisplayListPdf(Catcher.Runs.front(), QStringLiteral("%1/%2.pdf").arg(review, name));
  }

  TProgramDialogs Program;
  TPreviewCatcher Catcher;
  const TPrintRow* Row = nullptr;
  std::vector<TTournamentDay*> Days;
  TLocation* Hall = nullptr;
  std::vector<TCourt*> Courts;
  TOrderOfPlay* OOP = nullptr;
};

}  // namespace

TEST_F(ReportOrientation, EveryReportKeepsItsOwnOrientationOnThePrintersPaper) {
  const auto players = [this](TPrintRequest& r) {
    for (TPlayer* player : Tournament.Players())
      r.Players.push_back(player);
  };
  const auto firstPlayer = [this](TPrintRequest& r) { r.Players = {Tournament.Players()[0]}; };
  const auto draws = [this](TPrintRequest& r) {
    for (TDraw* draw : Tournament.Draws())
      r.Draws.push_back(draw);
  };
  const auto groups = [this](TPrintRequest& r) {
    for (TDraw* draw : Tournament.Draws())
      if (draw->IsRoundRobin())
        r.Draws.push_back(draw);
  };
  const auto events = [this](TPrintRequest& r) {
    for (TEvent* event : Tournament.Events())
      r.Events.push_back(event);
  };
  const auto matches = [this](TPrintRequest& r) {
    for (TMatch* match : Tournament.Matches())
      if (match->IsMatch() && match->Entry1() && match->Entry2())
        r.Matches.push_back(match);
  };
  const auto firstMatch = [matches](TPrintRequest& r) {
    matches(r);
    r.Matches.resize(1);
  };
  const auto firstMatches = [this](TPrintRequest& r) {
    TPlayerList all;
    for (TPlayer* player : Tournament.Players())
      all.Add(player);
    Tournament.MakeNotWarnedList(all);
    TFirstMatchList records;
    records.AddRecordsOf(Tournament);
    r.FirstMatches = records.Data();
  };
  const auto orderOfPlay = [this](TPrintRequest& r) { r.OrderOfPlay = OOP; };
  const auto choose = [](const char* radio) {
    return [radio](QDialog& dialog) {
      auto* button = dialog.findChild<QRadioButton*>(QString::fromLatin1(radio));
      ASSERT_NE(button, nullptr) << radio;
      button->setChecked(true);
    };
  };
  const auto labels = [players](TPrintRequest& r) {
    players(r);
    if (LabelManager().Count() > 0)
      return;
    TLabelData* sheet = LabelManager().GetLabels(LabelManager().New());
    sheet->Name = QStringLiteral("3x8");
    sheet->NrHorzLabels = 3;
    sheet->LabelHeightMM = 34;
    sheet->MarginTopMM = sheet->MarginBottomMM = 12;
    sheet->MarginLeftMM = sheet->MarginRightMM = 5;
    sheet->SpaceBetweenLabelsHorzMM = 2;
  };
  const auto selectFirst = [](QDialog& dialog) {
    auto* list = dialog.findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);
    list->setCurrentItem(list->topLevelItem(0));
  };
  // The medical form's player, chosen with its "..." button in the player picker.
  const auto pickPlayer = [](QDialog& dialog) {
    if (auto* picker = dynamic_cast<TfrmSelectPlayer*>(&dialog))
      QTest::keyClicks(picker->edtName, QStringLiteral("Player"));
    else
      dialog.findChild<QAbstractButton*>(QStringLiteral("btnPlayer"))->click();
  };
  // The knock-out alone: a round robin prints scaled, through the page set-up, not a report.
  const auto firstDrawOnly = [](QDialog& dialog) {
    auto* list = dialog.findChild<QTreeWidget*>();
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      list->topLevelItem(i)->setCheckState(0, i == 0 ? Qt::Checked : Qt::Unchecked);
  };
  const auto tab = [](int index) {
    return [index](QDialog& dialog) {
      auto* pages = dialog.findChild<QTabWidget*>();
      ASSERT_NE(pages, nullptr);
      pages->setCurrentIndex(index);
    };
  };
  const auto qorList = [this](int32_t kind) {
    return [this, kind](TPrintRequest& r) {
      r.Event = Tournament.Events()[0];
      r.Kind = kind;
    };
  };
  const TPrintRow rows[] = {
      // Players and entries.
      {"Players", TDialog::PrintPlayers, true, players},
      {"Check Players", TDialog::PlayerCheck, false},
      {"Entry lists", TDialog::PrintEntries, true},
      {"Entry cards", TDialog::EntryCards, false, players},
      {"Club list", TDialog::ClubList, false},
      {"Active players", TDialog::ActivePlayers, false},
      {"Players elimination status", TDialog::PlayersEliminationStatus, false, players},
      {"Partner Wanted", TDialog::PartnerWanted, true},
      {"Seeding list", TDialog::SeedingList, false},
      {"Entry status", TDialog::PrintWithdrawn, true},
      // Events and draws.
      {"Tournament overview", TDialog::TournamentOverview, true},
      {"Event strength", TDialog::EventStrength, true, events},
      {"Event statistics", TDialog::EventStatistics, false},
      {"Draw list", TDialog::DrawList, false, draws},
      {"Final positions", TDialog::PrintFinalPositions, false},
      {"Winners", TDialog::PrintWinners, false},
      {"Round robin groups", TDialog::PrintDrawGroup, false},
      {"Round robin form", TDialog::RoundRobinForm, false, groups},
      {"Round robin overview", TDialog::RoundRobinOverview, false, groups},
      {"Round robin standings", TDialog::DrawStandings, false, groups},
      {"League schedule", TDialog::LeagueSchedule, true, {}, {}, "Schedule"},
      {"League composition", TDialog::LeagueSchedule, false, {}, {}, "Composition"},
      // Matches and schedules.
      {"Match status", TDialog::PrintWalkovers, false},
      {"Matches per day", TDialog::PrintMatches, true},
      {"Matches per location", TDialog::MatchesPerLocation, true},
      {"Alphabetical match list", TDialog::MatchesAlphabeticalList, false},
      {"Court schedule", TDialog::CourtSchedule, true},
      {"Court schedule, portrait", TDialog::CourtSchedule, false, {}, choose("rbPortrait")},
      {"Order of play", TDialog::PrintOOP, false, orderOfPlay, choose("rbGrid")},
      {"Order of play list", TDialog::PrintOOP, true, orderOfPlay, choose("rbList")},
      {"Sign-in list", TDialog::CheckIn, false},
      {"First matches", TDialog::FirstMatches, false, firstMatches},
      {"Start and finishing times", TDialog::DailyMatchData, false},
      {"Press overview", TDialog::PressOverview, false, matches},
      {"Notes", TDialog::Notes, false},
      {"Match notes", TDialog::MatchNotes, false, matches},
      {"Player matches", TDialog::PlayerMatchesAll, true, players},
      // Sheets, forms, cards and signs.
      {"Score sheets", TDialog::ScoreSheets, true},
      {"Blank score sheet", TDialog::BlankScoreSheet, true, [](TPrintRequest& r) { r.Matches = {nullptr}; }},
      {"Score sheet of a match", TDialog::MatchScoreSheet, true, firstMatch},
      {"Match sign", TDialog::MatchSign, true, firstMatch},
      {"Match signs", TDialog::MatchSigns, true},
      {"Match form", TDialog::MatchForm, true},
      {"Match results form", TDialog::MatchResultsForm, true},
      {"Match cards", TDialog::MatchCards, true},
      // Officials and money.
      {"Officials", TDialog::Officials, false},
      {"Official statistics", TDialog::OfficialStatistics, true},
      {"Payment details", TDialog::PaymentDetails, true, players},
      {"Payment list", TDialog::Payments, true, players},
      {"Receipts", TDialog::Receipts, false, firstPlayer},
      {"Income and expenditure", TDialog::Income, false},
      {"Group payments", TDialog::PrintGroupPayments, false},
      {"Prize money", TDialog::PrintPrizeMoney, true},
      {"Medical certificate", TDialog::PrintMedical, false, {}, pickPlayer},
      {"Association forms", TDialog::LTAAdministration, false, events},
      {"Player prize money", TDialog::PlayerPrizeMoney, false, firstPlayer},
      // Labels on a sheet of three by eight.
      {"Address labels", TDialog::AddressLabels, false, labels},
      {"First-match labels", TDialog::FirstMatchLabels, false, labels},
      {"Payment labels", TDialog::PaymentLabels, false, labels},
      // The draws page's print: a knock-out in sections.
      {"Draw in sections", TDialog::PrintDraws, false, {}, selectFirst, "Settings"},
      // Judo.
      {"Weigh list", TDialog::WeighList, false, {}, tab(2)},
      // Two cards of 134.9 mm side by side: across the long side of the paper.
      {"Weigh cards", TDialog::WeighCards, true, {}, tab(2)},
      {"Coach list", TDialog::JudoCoachList, false, {}, {}, "Report"},
      {"Coach cards", TDialog::JudoCoachList, true, {}, {}, "Cards"},
      {"Mat planning", TDialog::JudoMatPlanning, false},
      {"Judo pool sheet", TDialog::RoundRobinFormJudo, true, groups},
      // The federation's lists and forms.
      {"Main draw roster", TDialog::PrintQORList, true, qorList(7), {}, nullptr, edRERUD},
      {"Chip list", TDialog::PrintQORList, false, qorList(2), {}, nullptr, edRERUD},
      {"Main draw sign-in", TDialog::PrintQORList, true, qorList(11), {}, nullptr, edRERUD},
      {"Ranking information", TDialog::PrintQORList, true, qorList(106), {}, nullptr, edRUREDI},
      {"National ranking selection", TDialog::SelectNationalRanking, false, qorList(0), {}, "Print", edRERUD},
      {"Withdrawal report", TDialog::WithdrawalsOverview, false, {}, {}, "Print", edDEZURA},
      {"Code violations", TDialog::CodeViolations, false, {}, {}, nullptr, edRERUD},
      {"Code violation list", TDialog::CodeViolationsList, true, {}, {}, nullptr, edRERUD},
      {"Offences", TDialog::QOROffences, true, qorList(0), {}, nullptr, edRERUD},
      {"Fines list", TDialog::FinesList, false, players, {}, nullptr, edRERUD},
      {"Outstanding fees", TDialog::OutstandingFees, false, players, {}, nullptr, edRERUD},
      {"Cash fines collection", TDialog::CashFinesCollection, true, players, {}, nullptr, edRERUD},
      {"Juniors' fees", TDialog::FeesJuniors, true, players, {}, nullptr, edDEZURA},
      {"Player's fees receipt", TDialog::PlayerQORFlags, false, firstPlayer, {}, "Preview", edRERUD},
      {"Federation draw in sections", TDialog::PrintDrawsQOR, false, {}, firstDrawOnly, "Preview", edRERUD},
      // The overview page as it shows.
      {"Overview page", TDialog::OverviewPage, false,
       [](TPrintRequest& r) { r.Html = QStringLiteral("<h1>Overview</h1><p>Twelve events.</p>"); }},
  };
  for (const TPrintRow& row : rows)
    Check(row);
}
