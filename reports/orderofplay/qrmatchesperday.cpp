#include "reports/orderofplay/qrmatchesperday.h"

#include "foundation/clock.h"
#include "foundation/commandguard.h"
#include "foundation/configuration.h"
#include "foundation/displayformat.h"
#include "foundation/gui/reportcanvas.h"
#include "foundation/numeric.h"
#include "foundation/programcontext.h"
#include "foundation/systeminfo.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "foundation/workbookwriter.h"
#include "model/events/draw.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"
#include "model/matches/match.h"
#include "model/matches/matchlist.h"
#include "model/matches/official.h"
#include "model/people/country.h"
#include "model/people/entry.h"
#include "model/venue/court.h"
#include "model/venue/location.h"
#include "model/venue/tournamentday.h"
#include "reports/engine/korvelheader.h"
#include "reports/engine/korvelimage.h"
#include "reports/engine/korvellabel.h"
#include "reports/engine/printsettings.h"
#include "reports/engine/reportpicture.h"
#include "reports/engine/reportrunner.h"
#include "reports/engine/reportunits.h"
#include "reports/forms/matchsides.h"
#include "reports/forms/scoresheetshowchoice.h"
#include "reports/gui/daylist.h"
#include "reports/gui/dialogbuttons.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kDayRowPixels = 16;
constexpr int kDayWrapPixels = 20;
enum : int32_t {
  mcID = 1,
  mcEvent = 2,
  mcNr = 3,
  mcTeam1 = 4,
  mcTeam2 = 5,
  mcTime = 6,
  mcCourt = 7,
  mcLocation = 8,
  mcRound = 9,
  mcScore = 10,
  mcDuration = 11,
  mcUmpire = 13,
  mcServiceJudge = 14,
  mcStart = 20,
  mcFinish = 21,
};

// The display side's entry: display side 1 is the match's first side unless home and away
// are reversed.
const TEntry* DisplayEntry(const TMatch& match, int displaySide) {
  const bool first = (displaySide == 1) != match.ReverseHomeAway;
  return first ? match.Entry1() : match.Entry2();
}

QString OfficialText(const TOfficial* official, bool country) {
  if (!official)
    return QString();
  QString text = official->InitialName();
  if (country && official->Country)
    text += QStringLiteral(" (%1)").arg(official->Country->Code);
  return text;
}

bool HasTimePart(TDateTime value) {
  return TimeOf(value) > 0;
}

// The match's time of day to the millisecond.
int64_t DayMillisecond(TDateTime value) {
  return std::llround(TimeOf(value) * MSecsPerDay);
}
}  // namespace

TMatchDayExtras TMatchDayExtras::FromIndex(int32_t extra) {
  TMatchDayExtras e;
  e.ShowCountry = extra == 1;
  e.ShowMemberID = extra == 2;
  e.ShowClub = extra == 3;
  e.ShowState = extra == 4;
  return e;
}

std::vector<int32_t> OfferedMatchColumns(int32_t sport) {
  std::vector<int32_t> ids;
  if (sport == 2)
    ids.push_back(mcID);
  for (int32_t id :
       {mcTime, mcEvent, mcNr, mcCourt, mcLocation, mcRound, mcTeam1, mcTeam2, mcScore, mcDuration, mcUmpire})
    ids.push_back(id);
  if (sport == 1 || sport == 2 || sport == 3)
    ids.push_back(mcServiceJudge);
  ids.push_back(mcStart);
  ids.push_back(mcFinish);
  return ids;
}

QString MatchDaySideText(const TMatch& match, int32_t columnId, const TMatchDayExtras& extras, bool shortName,
                         bool workbook) {
  const bool secondLeads = WinnerFirst(match).SecondLeads;
  const int displaySide = (columnId == mcTeam1) != secondLeads ? 1 : 2;
  const QString name =
      displaySide == 1 ? match.Team1(false, shortName, false) : match.Team2(false, shortName, false);
  const TEntry* entry = DisplayEntry(match, displaySide);
  const bool leading = columnId == mcTeam1;
  auto extra = [&](bool shown, const QString& value) {
    if (!shown || !entry)
      return QString();
    if (workbook)
      return QStringLiteral(" (%1)").arg(value);
    return leading ? QStringLiteral(" (%1)").arg(value) : QStringLiteral("(%1) ").arg(value);
  };
  const QString extras4 = extra(extras.ShowCountry, entry ? entry->CountryCode() : QString()) +
                          extra(extras.ShowState, entry ? entry->StateCode() : QString()) +
                          extra(extras.ShowMemberID, entry ? entry->MemberID() : QString()) +
                          extra(extras.ShowClub, entry ? entry->Club() : QString());
  QString seed;
  const TStage* stage = match.Draw() ? match.Draw()->Stage() : nullptr;
  if (extras.ShowSeed && entry && entry->HasStageSeed(stage, false)) {
    QString value;
    entry->StageSeed(stage, value);
    seed = QStringLiteral("[%1]").arg(value);
  }
  if (leading || workbook)
    return name + extras4 + seed;
  return extras4 + name + seed;
}

QString MatchDayCellText(const TMatch& match, int32_t columnId, const TMatchDayExtras& extras, bool& bold) {
  bold = false;
  QString text;
  const TCourt* court = match.Court();
  switch (columnId) {
    case mcID:
      text = QString::number(match.ID());
      break;
    case mcTime:
      text = HasTimePart(match.PlayTime()) ? FormatTimeDisplay(match.PlayTime()) : QString();
      break;
    case mcEvent:
      text = match.Draw() ? match.Draw()->DrawName() : QString();
      break;
    case mcNr:
      text = match.MatchNrStr();
      break;
    case mcCourt:
      text = court ? court->Name : QString();
      break;
    case mcLocation:
      text = match.CalcLocation() ? match.CalcLocation()->Name : QString();
      break;
    case mcRound:
      text = match.RoundName;
      break;
    case mcTeam1:
    case mcTeam2:
      text = MatchDaySideText(match, columnId, extras, false, false);
      bold = columnId == mcTeam1 && match.Winner() != 0;
      break;
    case mcScore:
      text = WinnerFirst(match).Score;
      break;
    case mcDuration:
      text = match.Duration() != 0 ? QString::number(match.Duration()) : QString();
      break;
    case mcUmpire:
      text = OfficialText(match.Official1(), extras.ShowCountry);
      break;
    case mcServiceJudge:
      text = OfficialText(match.Official2(), extras.ShowCountry);
      break;
    case mcStart:
      text = FormatTimeDisplay(match.StartTime);
      break;
    case mcFinish:
      text = FormatTimeDisplay(match.EndTime);
      break;
    default:
      break;
  }
  return text.isEmpty() ? QStringLiteral(" ") : text;
}

TqrMatchesPerDay::TqrMatchesPerDay(const TTournament* tournament) : TReportUnit(true) {
  PageHeaderBand1->FrameBottom = true;
  ColumnHeaderBand1 = AddBand(TBandKind::ColumnHeader, PixelsToReportUnits(kDayRowPixels));
  ColumnHeaderBand1->FrameBottom = true;
  QRGroup1 = AddGroupOnKey(QStringLiteral("GROUPMATCHPERDAY"), 0);
  // In time order every day begins a page of its own.
  QRGroup1->OnBeforePrint = [this](TReportBand&, bool&) {
    if (VolgordeVeld == 0 && index > 1)
      NewColumn();
  };
  DetailBand1 = AddBand(TBandKind::Detail, PixelsToReportUnits(kDayRowPixels));
  lblDummy = DetailBand1->Add<TQRKorvelLabel>();
  lblDummy->Name = QStringLiteral("lblDummy");
  lblDummy->Font.Size = 8;
  PageFooterBand1->FrameTop = true;
  // The banner under the footer, when the tournament has one.
  QRKorvelImage1 = PageFooterBand1->Add<TQRKorvelImage>();
  QRKorvelImage1->Center = true;
  QRKorvelImage1->Stretch = true;
  QRKorvelImage1->Top = FooterHeight();
  if (tournament && ReportPictureFileExists(tournament->DrawBanner)) {
    FBannerHeight = RoundInt(PixelsToMM(48) * 10);
    QRKorvelImage1->SetPicture(LoadReportPicture(tournament->DrawBanner));
  }
  QRKorvelImage1->Height = FBannerHeight;
  PageFooterBand1->Height = FooterHeight() + FBannerHeight;
}

TqrMatchesPerDay::~TqrMatchesPerDay() = default;

void TqrMatchesPerDay::Init(const TMatchList* matchList) {
  MatchList = matchList;
}

void TqrMatchesPerDay::LayOutColumns(const std::vector<const TReportColumn*>& columns,
                                     const TMatchList& matches,
                                     const std::function<int(const QString&)>& textWidth) {
  const int bandPixels = BandWidth(DetailBand1) * 96 / 254;
  int x = 0, captionTop = 0, cellTop = 0;
  const int size = lblDummy->Font.Size;
  for (const TReportColumn* column : columns) {
    int w = column->PrintWidth;
    if (column->ColumnID == mcEvent) {
      int m = 60;
      for (const TMatch* match : matches) {
        const QString name = match->Draw() ? match->Draw()->DrawName() : QString();
        if (textWidth(name) > m)
          m = textWidth(name + QStringLiteral("  "));
      }
      w = std::min(w, m);
    } else if (column->ColumnID == mcCourt) {
      for (const TMatch* match : matches)
        if (match->Court())
          w = std::max(w, textWidth(match->Court()->Name + QStringLiteral("   ")));
    } else if (column->ColumnID == mcTeam1 || column->ColumnID == mcTeam2) {
      w += Extras.ShowCountry ? 30 : Extras.ShowMemberID ? 60 : Extras.ShowClub ? 90 : 0;
    }
    if (x + w > bandPixels) {
      x = 0;
      captionTop += kDayWrapPixels;
      cellTop += kDayWrapPixels;
      ColumnHeaderBand1->Height += PixelsToReportUnits(kDayWrapPixels);
      DetailBand1->Height += PixelsToReportUnits(kDayWrapPixels);
    }
    const bool right =
        column->ColumnID == mcNr || column->ColumnID == mcTeam1 || column->ColumnID == mcDuration;
    auto* caption = ColumnHeaderBand1->Add<TQRKorvelLabel>();
    caption->Caption = column->PrintCaption();
    caption->Font.Size = size;
    caption->Font.Bold = true;
    caption->Top = PixelsToReportUnits(captionTop);
    caption->Height = PixelsToReportUnits(kDayRowPixels);
    auto* cell = DetailBand1->Add<TQRKorvelLabel>();
    cell->Left = caption->Left = PixelsToReportUnits(x);
    cell->Top = PixelsToReportUnits(cellTop);
    cell->Width = caption->Width = PixelsToReportUnits(w);
    cell->Height = PixelsToReportUnits(kDayRowPixels);
    cell->Caption = QStringLiteral(" ");
    cell->Font.Size = size;
    cell->Tag = column->ColumnID;
    cell->OnPrint = [this](TQRKorvelLabel& label, QString& value) { LabelPrint(label, value); };
    if (right)
      caption->Alignment = cell->Alignment = TTextAlignment::Right;
    CellLabels.push_back(cell);
    x += w + (right ? 10 : 0);
  }
}

int TqrMatchesPerDay::RecordCount() const {
  return MatchList ? MatchList->Count() : 0;
}

void TqrMatchesPerDay::BeforePrint(bool&) {
  index = 0;
  Match = nullptr;
  // The first page's header prints before the first record: it takes the first match's day.
  StartRun(DayTitle(MatchList && !MatchList->IsEmpty() ? MatchList->First() : nullptr));
  QRKorvelImage1->Width = BandWidth(PageFooterBand1);
}

QString TqrMatchesPerDay::DayTitle(const TMatch* match) const {
  if (!match)
    return QString();
  QString title =
      LoadStr(str::printmatches::MatchesOf) + u' ' + FormatLongDayDate(std::trunc(match->PlayTime()));
  if (Location)
    title += QStringLiteral(" - ") + Location->Name;
  return title;
}

void TqrMatchesPerDay::NeedData(bool& moreData) {
  moreData = MatchList && index < MatchList->Count();
  if (!moreData)
    return;
  Match = (*MatchList)[index++];
  QRKorvelHeader1->ReportTitle = DayTitle(Match);
  GroupKey = FormatDayDate(Match->PlayTime());
  const TMatch* next = index < MatchList->Count() ? (*MatchList)[index] : nullptr;
  DetailBand1->FrameBottom =
      next && (VolgordeVeld == 1 ? next->Court() != Match->Court() : next->PlayTime() != Match->PlayTime());
}

void TqrMatchesPerDay::LabelPrint(TQRKorvelLabel& label, QString& value) {
  value = QStringLiteral(" ");
  label.Font.Bold = false;
  if (Match) {
    bool bold = false;
    value = MatchDayCellText(*Match, label.Tag, Extras, bold);
    label.Font.Bold = bold;
    // A side too wide for its column falls back to the short names.
    if (label.Tag == mcTeam1 || label.Tag == mcTeam2) {
      TReportCanvas& c = Canvas();
      const TReportFont saved = c.Font;
      c.Font = label.Font;
      if (c.TextWidth(value) > label.Width)
        value = MatchDaySideText(*Match, label.Tag, Extras, true, false);
      c.Font = saved;
    }
  }
  label.Caption = value;
}

// ---- the dialog ---------------------------------------------------------------------------

TfrmPrintMatches::TfrmPrintMatches(TTournament& tournament, TConfiguration& config, IPrintSettings& settings,
                                   IReportRunner& runner, IUserInterface& ui, QWidget* parent)
    : QDialog(parent),
      FTournament(tournament),
      FConfig(config),
      FSettings(settings),
      FRunner(runner),
      FUI(ui),
      ReportColumns(&tournament) {
  namespace t = str::printmatches;
  setObjectName(QStringLiteral("frmPrintMatches"));
  setWindowTitle(LoadStr(t::Caption));
  lvDay = new QListWidget(this);
  lvDay->setObjectName(QStringLiteral("lvDay"));
  auto checkable = [](QListWidget* list, const QString& caption) {
    auto* item = new QListWidgetItem(caption, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
  };
  checkable(lvDay, LoadStr(t::NotScheduled));
  FillTournamentDayList(*lvDay, tournament, true);
  cbLocation = new QComboBox(this);
  cbLocation->setObjectName(QStringLiteral("cbLocation"));
  cbLocation->addItem(LoadStr(t::All));
  std::vector<TLocation*> locations(tournament.Locations().begin(), tournament.Locations().end());
  std::stable_sort(locations.begin(), locations.end(),
                   [](const TLocation* a, const TLocation* b) { return a->Name < b->Name; });
  for (TLocation* location : locations)
    cbLocation->addItem(location->Name, QVariant::fromValue(static_cast<void*>(location)));
  cbSortering = new QComboBox(this);
  cbSortering->setObjectName(QStringLiteral("cbSortering"));
  cbSortering->addItems({LoadStr(t::Time), Program().CourtTerm});
  cbMatchExtra = new QComboBox(this);
  cbMatchExtra->setObjectName(QStringLiteral("cbMatchExtra"));
  cbMatchExtra->addItems({LoadStr(t::None), LoadStr(t::Country),
                          LoadStr(IsFederationEdition() ? t::KXAD : t::MemberID), LoadStr(t::Club),
                          LoadStr(t::State)});
  cbMatchExtra->setCurrentIndex(std::clamp<int>(FSettings.GetInteger(QStringLiteral("MatchReportExtra"), 0),
                                                0, cbMatchExtra->count() - 1));
  ReportColumns.InitMatchColumns();
  lvFields = new QListWidget(this);
  lvFields->setObjectName(QStringLiteral("lvFields"));
  for (int32_t id : OfferedMatchColumns(tournament.Sport()))
    if (const TReportColumn* column = ReportColumns.ItemByID(id)) {
      ReportColumnList.push_back(column);
      checkable(lvFields, column->Caption);
    }
  // The stored ids tick their columns; none ticked ticks them all.
  bool any = false;
  for (const QString& part : FConfig.MatchFields.split(u',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const int id = part.trimmed().toInt(&ok);
    for (size_t i = 0; ok && i < ReportColumnList.size(); ++i)
      if (ReportColumnList[i]->ColumnID == id) {
        lvFields->item(int(i))->setCheckState(Qt::Checked);
        any = true;
      }
  }
  if (!any)
    Button6Click();
  Time1 = new QLineEdit(this);
  Time1->setObjectName(QStringLiteral("Time1"));
  Time2 = new QLineEdit(this);
  Time2->setObjectName(QStringLiteral("Time2"));
  for (QLineEdit* edit : {Time1, Time2})
    edit->setInputMask(QStringLiteral("99:99"));
  Time1->setText(FormatShortTime(FSettings.GetFloat(QStringLiteral("PrintMatchTime1"), 0)));
  Time2->setText(
      FormatShortTime(FSettings.GetFloat(QStringLiteral("PrintMatchTime2"), EncodeTime(23, 59, 0, 0))));

  auto* preview = DialogButton(this, "Button3", LoadStr(str::printdialog::Preview));
  preview->setDefault(true);
  auto* print = DialogButton(this, "Button1", LoadStr(str::printdialog::Print));
  auto* excel = DialogButton(this, "Button4", LoadStr(str::printdialog::Excel));
  auto* close = DialogButton(this, "Button2", LoadStr(str::printdialog::Close));
  auto* all = DialogButton(this, "Button6", LoadStr(str::printdialog::All));
  auto* none = DialogButton(this, "Button7", LoadStr(str::printdialog::None));
  connect(preview, &QPushButton::clicked, this, [this] { RunGuarded(FUI, [this] { RunReport(true); }); });
  connect(print, &QPushButton::clicked, this, [this] { RunGuarded(FUI, [this] { RunReport(false); }); });
  connect(excel, &QPushButton::clicked, this, [this] { RunGuarded(FUI, [this] { ExportExcel(); }); });
  connect(close, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(all, &QPushButton::clicked, this, [this] { Button6Click(); });
  connect(none, &QPushButton::clicked, this, [this] { Button7Click(); });
  // Esc stores the columns too.
  connect(this, &QDialog::rejected, this, [this] {
    QStringList ids;
    for (const TReportColumn* column : CheckedColumns())
      ids << QString::number(column->ColumnID);
    FConfig.MatchFields = ids.join(u',');
  });

  auto* times = new QHBoxLayout;
  times->addWidget(Time1);
  times->addWidget(new QLabel(LoadStr(t::TimeTo), this));
  times->addWidget(Time2);
  auto* form = new QFormLayout;
  form->addRow(new QLabel(LoadStr(t::Location), this), cbLocation);
  form->addRow(new QLabel(LoadStr(t::Order), this), cbSortering);
  form->addRow(new QLabel(LoadStr(t::Extra), this), cbMatchExtra);
  form->addRow(new QLabel(LoadStr(t::TimeFrom), this), times);
  auto* days = new QVBoxLayout;
  days->addWidget(new QLabel(LoadStr(t::Day), this));
  days->addWidget(lvDay);
  auto* fields = new QVBoxLayout;
  fields->addWidget(new QLabel(LoadStr(t::Field), this));
  fields->addWidget(lvFields);
  auto* lists = new QHBoxLayout;
  lists->addLayout(days);
  lists->addLayout(fields);
  lists->addLayout(ButtonColumn({all, none}));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addLayout(form);
  layout->addLayout(ButtonRow({preview, print, excel, close}));
  resize(560, 460);
}

TfrmPrintMatches::~TfrmPrintMatches() = default;

void TfrmPrintMatches::Button6Click() {
  for (int i = 0; i < lvFields->count(); ++i)
    lvFields->item(i)->setCheckState(Qt::Checked);
}

void TfrmPrintMatches::Button7Click() {
  for (int i = 0; i < lvFields->count(); ++i)
    lvFields->item(i)->setCheckState(Qt::Unchecked);
}

void TfrmPrintMatches::Button2Click() {
  reject();
}

std::vector<const TReportColumn*> TfrmPrintMatches::CheckedColumns() const {
  std::vector<const TReportColumn*> columns;
  for (size_t i = 0; i < ReportColumnList.size(); ++i)
    if (lvFields->item(int(i))->checkState() == Qt::Checked)
      columns.push_back(ReportColumnList[i]);
  return columns;
}

const TLocation* TfrmPrintMatches::ChosenLocation() const {
  return static_cast<const TLocation*>(cbLocation->currentData().value<void*>());
}

void TfrmPrintMatches::DayMatches(int row, TMatchList& list) const {
  if (row == 0)
    FTournament.GetNotScheduleMatches(list);
  else
    FTournament.GetMatchesPerDay(FTournament.TournamentDays()[row - 1], list);
}

void TfrmPrintMatches::CollectMatches(TMatchList& list, bool timeWindow, TDateTime time1,
                                      TDateTime time2) const {
  list.Clear();
  const int64_t from = DayMillisecond(time1), to = DayMillisecond(time2);
  for (int row = 0; row < lvDay->count(); ++row) {
    if (lvDay->item(row)->checkState() != Qt::Checked)
      continue;
    TMatchList day;
    DayMatches(row, day);
    for (TMatch* match : day) {
      const int64_t at = DayMillisecond(match->PlayTime());
      if (!timeWindow || (at >= from && at <= to))
        list.Add(match);
    }
  }
  if (const TLocation* location = ChosenLocation())
    for (int32_t i = list.Count() - 1; i >= 0; --i)
      if (list[i]->CalcLocation() != location)
        list.Delete(i);
}

void TfrmPrintMatches::SaveTimes(TDateTime time1, TDateTime time2) {
  FSettings.SetFloat(QStringLiteral("PrintMatchTime1"), time1);
  FSettings.SetFloat(QStringLiteral("PrintMatchTime2"), time2);
}

bool TfrmPrintMatches::RunReport(bool preview) {
  namespace t = str::printmatches;
  TDateTime times[2] = {0, 0};
  QLineEdit* edits[2] = {Time1, Time2};
  for (int i = 0; i < 2; ++i) {
    TTimeOfDayField field;
    field.Text = edits[i]->text();
    const auto time = field.Time();
    if (!time) {
      FUI.ShowMessage(TMessageKind::Error, LoadStr(t::NotAValidTime));
      edits[i]->setFocus();
      return false;
    }
    times[i] = *time;
  }
  SaveTimes(times[0], times[1]);
  TMatchList matches;
  {
    TBusyCursor busy(FUI);
    CollectMatches(matches, true, times[0], times[1]);
  }
  if (matches.IsEmpty()) {
    FUI.ShowMessage(TMessageKind::Information, LoadStr(t::NoMatches));
    return false;
  }
  TqrMatchesPerDay report(&FTournament);
  report.Location = ChosenLocation();
  if (cbSortering->currentIndex() == 1) {
    matches.SortCourt();
    report.VolgordeVeld = 1;
  } else {
    matches.SortTimeMatchOrder();
    report.VolgordeVeld = 0;
  }
  report.Extras = TMatchDayExtras::FromIndex(cbMatchExtra->currentIndex());
  const QFontMetrics metrics(font());
  report.LayOutColumns(CheckedColumns(), matches, [&metrics](const QString& text) {
    return ScaleFromScreenDPI(metrics.horizontalAdvance(text));
  });
  report.Init(&matches);
  if (preview)
    FRunner.Run(report);
  else
    FRunner.Run(report, TReportRun::Print);
  FSettings.SetInteger(QStringLiteral("MatchReportExtra"), cbMatchExtra->currentIndex());
  return true;
}

bool TfrmPrintMatches::ExportExcel() {
  namespace t = str::printmatches;
  TFileChoice choice;
  choice.Filter = LoadStr(t::Filter);
  choice.DefaultSuffix = QStringLiteral("XLSX");
  choice.ConfirmOverwrite = true;
  QString name =
      LoadStr(t::MatchesOf) + u' ' +
      (FTournament.TournamentInformation ? FTournament.TournamentInformation->TournamentName : QString());
  if (const TLocation* location = ChosenLocation())
    name += QStringLiteral(" (%1)").arg(location->Name);
  choice.FileName = RemoveInvalidFileNameChars(name);
  const QString fileName = FUI.ChooseSaveFile(choice);
  if (fileName.isEmpty())
    return false;
  TWorkbookWriter workbook(fileName);
  for (int row = 0; row < lvDay->count(); ++row) {
    if (lvDay->item(row)->checkState() != Qt::Checked)
      continue;
    TMatchList day;
    DayMatches(row, day);
    if (const TLocation* location = ChosenLocation())
      for (int32_t i = day.Count() - 1; i >= 0; --i)
        if (day[i]->CalcLocation() != location)
          day.Delete(i);
    if (day.IsEmpty())
      continue;
    const TDateTime date = std::trunc(day[0]->PlayTime());
    TWorkbookSheet& sheet = workbook.AddSheet(
        date == 0 ? LoadStr(t::NotScheduled) : FormatDateTime(QStringLiteral("dddd dd mmm yyyy"), date));
    WriteDaySheet(sheet, day);
  }
  // The writer adds no initial sheet, so there is none to delete.
  workbook.Save();
  return true;
}

void TfrmPrintMatches::WriteDaySheet(TWorkbookSheet& sheet, TMatchList& matches) const {
  const TDateTime date = std::trunc(matches[0]->PlayTime());
  const QString sheetName = date == 0 ? LoadStr(str::printmatches::NotScheduled)
                                      : FormatDateTime(QStringLiteral("dddd dd mmm yyyy"), date);
  sheet.WriteText(
      0, 0, FTournament.TournamentInformation ? FTournament.TournamentInformation->TournamentName : QString(),
      csBold | CellFontSize(12));
  sheet.WriteText(1, 0, sheetName, csBold | CellFontSize(16));
  sheet.WriteText(2, 0, GetApplicationTitle() + QStringLiteral(" - ") + FTournament.Website);
  const std::vector<const TReportColumn*> columns = CheckedColumns();
  for (size_t c = 0; c < columns.size(); ++c)
    sheet.WriteText(3, int32_t(c), columns[c]->Caption, csBold | csBottomBorder);
  if (cbSortering->currentIndex() == 1)
    matches.SortCourt();
  else
    matches.SortTimeMatchOrder();
  const TMatchDayExtras extras = TMatchDayExtras::FromIndex(cbMatchExtra->currentIndex());
  for (int32_t m = 0; m < matches.Count(); ++m) {
    const TMatch& match = *matches[m];
    const int32_t row = 4 + m;
    const TMatch* next = m + 1 < matches.Count() ? matches[m + 1] : nullptr;
    const uint32_t line = next && next->PlayTime() != match.PlayTime() ? csBottomBorder : csPlain;
    for (size_t c = 0; c < columns.size(); ++c) {
      const int32_t col = int32_t(c);
      const int32_t id = columns[c]->ColumnID;
      bool bold = false;
      switch (id) {
        case mcID:
          sheet.WriteInteger(row, col, match.ID(), line);
          break;
        case mcNr:
          sheet.WriteInteger(row, col, match.matchNr, line);
          break;
        case mcDuration:
          sheet.WriteInteger(row, col, match.Duration(), line);
          break;
        case mcTime:
          sheet.WriteText(row, col, match.PlayTimeAsString(), line);
          break;
        case mcStart:
        case mcFinish:
          sheet.WriteDateTime(row, col, TimeOf(id == mcStart ? match.StartTime : match.EndTime),
                              csTime | line);
          break;
        case mcTeam1:
        case mcTeam2:
          sheet.WriteText(row, col, MatchDaySideText(match, id, extras, false, true),
                          (id == mcTeam1 && match.Winner() != 0 ? csBold : csPlain) | line);
          break;
        default:
          sheet.WriteText(row, col, MatchDayCellText(match, id, extras, bold).trimmed(), line);
          break;
      }
    }
  }
  if (!columns.empty())
    sheet.FitColumns(0, int32_t(columns.size()) - 1);
}
