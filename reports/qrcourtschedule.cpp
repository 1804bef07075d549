#include "reports/qrcourtschedule.h"

#include "foundation/clock.h"
#include "foundation/commandguard.h"
#include "foundation/displayformat.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "model/events/draw.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/venue/court.h"
#include "model/venue/tournamentday.h"
#include "model/venue/tournamenttime.h"
#include "reports/daylist.h"
#include "reports/dialogbuttons.h"
#include "reports/korvelheader.h"
#include "reports/oopsection.h"
#include "reports/printsettings.h"
#include "reports/report.h"
#include "reports/reportrunner.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

namespace {
// Times of day compare to the millisecond.
int64_t MillisecondOfDay(TDateTime value) {
  return std::llround(TimeOf(value) * MSecsPerDay);
}

QString CourtScheduleCaption() {
  return QString(LoadStr(str::courtschedule::Schedule)).replace(QStringLiteral("%s"), Program().CourtTerm);
}

// The matches of the slot's time among the day's, in list order.
std::vector<const TMatch*> MatchesAtSlot(const TMatchList& dayMatches, const TTournamenttime& slot) {
  std::vector<const TMatch*> result;
  const int64_t time = MillisecondOfDay(slot.Time);
  for (const TMatch* match : dayMatches)
    if (MillisecondOfDay(match->PlayTime()) == time)
      result.push_back(match);
  return result;
}

// How many of the matches stand in their own court's column: the first on each listed court.
// The others need a column without a court.
size_t OnTheirCourts(const std::vector<TCourt*>& courts, const std::vector<const TMatch*>& matches) {
  std::vector<const TCourt*> taken;
  for (const TMatch* match : matches) {
    const TCourt* court = match->Court();
    if (court && std::find(courts.begin(), courts.end(), court) != courts.end() &&
        std::find(taken.begin(), taken.end(), court) == taken.end())
      taken.push_back(court);
  }
  return taken.size();
}
}  // namespace

std::vector<const TTournamenttime*> CourtScheduleSlots(const TTournamentDay& day) {
  std::vector<const TTournamenttime*> timeSlots;
  for (const TTournamenttime* slot : day.TournamentTimes())
    if (slot->Time != 0)
      timeSlots.push_back(slot);
  return timeSlots;
}

TCourtScheduleSectionList BuildCourtScheduleSections(const TTournament& tournament, const TTournamentDay& day,
                                                     int32_t courtsPerPage, int32_t rowsPerPage) {
  const std::vector<const TTournamenttime*> timeSlots = CourtScheduleSlots(day);
  const int32_t rows = int32_t(timeSlots.size());
  TMatchList dayMatches;
  tournament.GetMatchesPerDay(&day, dayMatches);
  std::vector<TCourt*> courts(tournament.Courts().begin(), tournament.Courts().end());
  // Columns without a court after the courts, for the most matches one slot holds that are
  // not on a court of their own.
  size_t courtless = 0;
  for (const TTournamenttime* slot : timeSlots) {
    const std::vector<const TMatch*> matches = MatchesAtSlot(dayMatches, *slot);
    courtless = std::max(courtless, matches.size() - OnTheirCourts(courts, matches));
  }
  courts.resize(std::max<size_t>(1, courts.size() + courtless), nullptr);
  const int32_t columns = int32_t(courts.size());
  const int32_t across = std::max(1, CeilDiv(columns, std::max(courtsPerPage, 1)));
  const int32_t down = std::max(1, CeilDiv(rows, std::max(rowsPerPage, 1)));
  const int32_t width = CeilDiv(columns, across);
  const int32_t height = std::max(1, CeilDiv(rows, down));
  TCourtScheduleSectionList sections;
  for (int32_t i = 0; i < down; ++i)
    for (int32_t j = 0; j < across; ++j) {
      TCourtScheduleSection s;
      s.X1 = j * width + 1;
      s.X2 = (j + 1) * width;
      s.Y1 = i * height + 1;
      s.Y2 = (i + 1) * height;
      s.TournamentDay = &day;
      s.CourtList = courts;
      sections.push_back(std::move(s));
    }
  return sections;
}

std::vector<const TMatch*> DistributeMatches(const std::vector<TCourt*>& courts,
                                             const std::vector<const TMatch*>& matches) {
  std::vector<const TMatch*> result(courts.size(), nullptr);
  std::vector<const TMatch*> rest;
  for (const TMatch* match : matches) {
    const auto it = match->Court() ? std::find(courts.begin(), courts.end(), match->Court()) : courts.end();
    const size_t at = size_t(it - courts.begin());
    if (it != courts.end() && !result[at])
      result[at] = match;
    else
      rest.push_back(match);
  }
  // The rest never stand under a court's heading: the sheet would send the players there.
  size_t free = 0;
  for (const TMatch* match : rest) {
    while (free < courts.size() && (courts[free] || result[free]))
      ++free;
    if (free == courts.size())
      break;  // the columns are padded for the fullest slot, so this does not happen
    result[free] = match;
  }
  return result;
}

QStringList CourtScheduleCellTexts(const TMatch& match) {
  namespace t = str::courtschedule;
  bool bold = false, possible = false;
  QString score;
  if (match.Winner() == 0)
    score = match.Score().isEmpty() ? QString() : LoadStr(t::ToFinish) + u' ' + match.Score();
  else
    score = match.Winner() == 2 ? match.ReverseScore() : match.Score();
  return {FormatTimeDisplay(match.PlayTime()),
          (match.Draw() ? match.Draw()->DrawName() : QString()) + u' ' + match.RoundName + u' ' +
              match.MatchNrStr(),
          match.OOPLine(2, bold, possible, 0),
          match.OOPLine(1, bold, possible, 0),
          LoadStr(t::Vs),
          match.OOPLine(3, bold, possible, 0),
          match.OOPLine(4, bold, possible, 0),
          score};
}

void TQRCourtScheduleSection::SetCourtScheduleSection(const TTournament& tournament,
                                                      const TCourtScheduleSection* value) {
  FSection = value;
  DayMatchList.Clear();
  TournamentTimeList.clear();
  if (!value || !value->TournamentDay)
    return;
  tournament.GetMatchesPerDay(value->TournamentDay, DayMatchList);
  TournamentTimeList = CourtScheduleSlots(*value->TournamentDay);
}

void TQRCourtScheduleSection::Print(TReport& report, int ofsX, int ofsY) {
  if (!Enabled || !report.FinalPass() || !FSection)
    return;
  TReportCanvas& c = report.Canvas();
  const TReportFont saved = c.Font;
  c.Font = Font;
  const TCourtScheduleSection& s = *FSection;
  // The cells of the row being drawn, by column.
  int32_t distributedRow = 0;
  std::vector<const TMatch*> rowMatches;
  TGridPrint grid;
  grid.ColumnName = [&s](int32_t col) {
    const TCourt* court =
        col >= 1 && size_t(col) <= s.CourtList.size() ? s.CourtList[size_t(col - 1)] : nullptr;
    return court ? court->Name : QString();
  };
  grid.DrawCell = [&](TReportCanvas& canvas, const QRect& cell, int32_t row, int32_t col, int fontSize) {
    if (row != distributedRow) {
      distributedRow = row;
      rowMatches.clear();
      if (row >= 1 && size_t(row) <= TournamentTimeList.size())
        rowMatches =
            DistributeMatches(s.CourtList, MatchesAtSlot(DayMatchList, *TournamentTimeList[size_t(row - 1)]));
    }
    DrawCell(canvas, cell, fontSize,
             col >= 1 && size_t(col) <= rowMatches.size() ? rowMatches[size_t(col - 1)] : nullptr);
  };
  DrawGridSection(c, QRect(ofsX + Left, ofsY + Top, Width, Height), s.X1, s.X2, s.Y1, s.Y2, grid);
  c.Font = saved;
}

void TQRCourtScheduleSection::DrawCell(TReportCanvas& c, const QRect& cell, int fontSize,
                                       const TMatch* match) {
  const int lh = FitGridCell(c, cell, fontSize);
  if (!match)
    return;
  const QStringList texts = CourtScheduleCellTexts(*match);
  std::vector<TGridCellLine> lines(texts.size());
  for (int n = 0; n < texts.size(); ++n)
    lines[size_t(n)].Text = texts[n];
  lines[0].Bold = true;
  lines[1].Italic = true;
  // The name lines are bold for the side that won, italic for who may still come.
  for (int n : {2, 3, 5, 6}) {
    const int item = n == 2 ? 2 : n == 3 ? 1 : n == 5 ? 3 : 4;
    bool bold = false, possible = false;
    match->OOPLine(item, bold, possible, 0);
    lines[size_t(n)].Bold = bold;
    lines[size_t(n)].Italic = possible;
  }
  DrawGridCellLines(c, cell, lh, lines);
}

TqrCourtSchedule2::TqrCourtSchedule2(const TTournament& tournament)
    : TReportUnit(true), FTournament(tournament) {
  PageHeaderBand1->FrameBottom = true;
  PageFooterBand1->FrameTop = true;
  DetailBand1 = AddBand(TBandKind::Detail, 0);
  QRCourtScheduleSection1 = DetailBand1->Add<TQRCourtScheduleSection>();
  DetailBand1->OnBeforePrint = [this](TReportBand&, bool&) {
    if (index > 1)
      NewColumn();
  };
}

void TqrCourtSchedule2::Init(const TCourtScheduleSectionList* sections) {
  CourtScheduleSectionList = sections;
  LayOut();
}

void TqrCourtSchedule2::LayOut() {
  Landscape = ScheduleLandscape;
  // The grid fills what the header and footer leave of the page, less a hair so the band fits.
  DetailBand1->Height =
      PageHeight() - TopMargin - BottomMargin - PageHeaderBand1->Height - PageFooterBand1->Height - 1;
  QRCourtScheduleSection1->Width = PageWidth() - LeftMargin - RightMargin;
  QRCourtScheduleSection1->Height = DetailBand1->Height;
}

int TqrCourtSchedule2::RecordCount() const {
  return CourtScheduleSectionList ? int(CourtScheduleSectionList->size()) : 0;
}

void TqrCourtSchedule2::BeforePrint(bool&) {
  index = 0;
  // The printer's paper came in after Init; the chosen orientation stays.
  LayOut();
  QString title;
  if (CourtScheduleSectionList && !CourtScheduleSectionList->empty() &&
      CourtScheduleSectionList->front().TournamentDay)
    title = CourtScheduleCaption() + u' ' +
            FormatLongDayDate(CourtScheduleSectionList->front().TournamentDay->Date);
  StartRun(title);
}

void TqrCourtSchedule2::NeedData(bool& moreData) {
  moreData = CourtScheduleSectionList && size_t(index) < CourtScheduleSectionList->size();
  if (!moreData)
    return;
  QRCourtScheduleSection1->SetCourtScheduleSection(FTournament, &(*CourtScheduleSectionList)[size_t(index)]);
  ++index;
}

TfrmCourtSchedule::TfrmCourtSchedule(TTournament& tournament, IPrintSettings& settings, IReportRunner& runner,
                                     IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FTournament(tournament), FSettings(settings), FRunner(runner), FUI(ui) {
  namespace t = str::courtschedule;
  setObjectName(QStringLiteral("frmCourtSchedule"));
  setWindowTitle(CourtScheduleCaption());
  lvDay = new QListWidget(this);
  lvDay->setObjectName(QStringLiteral("lvDay"));
  FillTournamentDayList(*lvDay, tournament, true);
  auto spin = [this](const char* name) {
    auto* box = new QSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(1, 20);
    return box;
  };
  udCourtsPerPage = spin("udCourtsPerPage");
  udRoundsPerPage = spin("udRoundsPerPage");
  rbPortrait = new QRadioButton(LoadStr(t::Portrait), this);
  rbPortrait->setObjectName(QStringLiteral("rbPortrait"));
  rbLandscape = new QRadioButton(LoadStr(t::Landscape), this);
  rbLandscape->setObjectName(QStringLiteral("rbLandscape"));
  auto* orientation = new QButtonGroup(this);
  orientation->addButton(rbPortrait);
  orientation->addButton(rbLandscape);
  cbMatchExtra = new QComboBox(this);
  cbMatchExtra->setObjectName(QStringLiteral("cbMatchExtra"));
  for (const TStringEntry* entry : {&t::None, &t::Country, &t::MemberID, &t::Club, &t::State})
    cbMatchExtra->addItem(LoadStr(*entry));
  LoadSettings();
  auto* ok = DialogButton(this, "Button1", LoadStr(str::printdialog::OK));
  ok->setDefault(true);
  auto* cancel = DialogButton(this, "Button2", LoadStr(str::printdialog::Cancel));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, [this] {
    RunGuarded(FUI, [this] {
      Button1Click();
      accept();
    });
  });
  auto* orientations = new QHBoxLayout;
  orientations->addWidget(rbPortrait);
  orientations->addWidget(rbLandscape);
  auto* form = new QFormLayout;
  form->addRow(new QLabel(LoadStr(t::CourtsPerPage), this), udCourtsPerPage);
  form->addRow(new QLabel(LoadStr(t::RoundsPerPage), this), udRoundsPerPage);
  form->addRow(new QLabel(LoadStr(t::Orientation), this), orientations);
  form->addRow(new QLabel(LoadStr(t::Show), this), cbMatchExtra);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(LoadStr(t::Day), this));
  layout->addWidget(lvDay);
  layout->addLayout(form);
  layout->addLayout(ButtonRow({ok, cancel}));
  resize(340, 420);
}

void TfrmCourtSchedule::LoadSettings() {
  udRoundsPerPage->setValue(FSettings.GetInteger(QStringLiteral("CourtScheduleRounds"), 6));
  udCourtsPerPage->setValue(FSettings.GetInteger(QStringLiteral("CourtScheduleCourts"), 5));
  const bool landscape = FSettings.GetBool(QStringLiteral("CourtScheduleLandscape"), true);
  rbLandscape->setChecked(landscape);
  rbPortrait->setChecked(!landscape);
  cbMatchExtra->setCurrentIndex(std::clamp<int>(FTournament.OOPExtra, 0, cbMatchExtra->count() - 1));
}

void TfrmCourtSchedule::SaveSettings() {
  FSettings.SetInteger(QStringLiteral("CourtScheduleRounds"), udRoundsPerPage->value());
  FSettings.SetInteger(QStringLiteral("CourtScheduleCourts"), udCourtsPerPage->value());
  FSettings.SetBool(QStringLiteral("CourtScheduleLandscape"), rbLandscape->isChecked());
  FSettings.SetInteger(QStringLiteral("OOPExtra"), cbMatchExtra->currentIndex());
  FTournament.OOPExtra = cbMatchExtra->currentIndex();
}

void TfrmCourtSchedule::Button1Click() {
  SaveSettings();
  for (int row = 0; row < lvDay->count() && row < FTournament.TournamentDays().Count(); ++row) {
    if (lvDay->item(row)->checkState() != Qt::Checked)
      continue;
    const TTournamentDay* day = FTournament.TournamentDays()[row];
    const TCourtScheduleSectionList sections =
        BuildCourtScheduleSections(FTournament, *day, udCourtsPerPage->value(), udRoundsPerPage->value());
    TqrCourtSchedule2 report(FTournament);
    report.ScheduleLandscape = rbLandscape->isChecked();
    report.Init(&sections);
    FRunner.Run(report);
  }
}
