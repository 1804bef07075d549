#include "scheduling/gui/frmplanround.h"

#include "controls/cellcontrolview.h"
#include "controls/celltypes.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"
#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "model/matches/match.h"
#include "scheduling/gui/frmselectroundmatches.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

template <class T>
T* PlanRoundWidget(QWidget* parent, const char* name) {
  auto* widget = new T(parent);
  widget->setObjectName(QLatin1String(name));
  return widget;
}

// A legend entry: a small colour swatch beside its text.
QHBoxLayout* LegendEntry(QWidget* parent, const QColor& color, const QString& text, const char* name) {
  auto* swatch = new QLabel(parent);
  swatch->setFixedSize(14, 14);
  swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(color.name()));
  auto* label = PlanRoundWidget<QLabel>(parent, name);
  label->setText(text);
  auto* row = new QHBoxLayout;
  row->addWidget(swatch);
  row->addWidget(label);
  row->addStretch();
  return row;
}

}  // namespace

TfrmPlanRound::TfrmPlanRound(TTournament& tournament, TSettings& settings, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FTournament(tournament), FForm(tournament, settings, ui),
      FBinder(std::make_unique<TFormBinder>(ui)) {
  namespace t = str::planround;
  const TProgramContext& program = Program();
  setObjectName(QStringLiteral("frmPlanRound"));
  setWindowTitle(QStringLiteral("Planning"));

  // Top: the court-usage grid and its legend.
  CourtUsage1 = PlanRoundWidget<TCellControlView>(this, "CourtUsage1");
  CourtUsage1->SetControl(&FForm.CourtUsage1);
  CourtUsage1->setMinimumHeight(160);
  auto* legend = new QVBoxLayout;
  auto* available = PlanRoundWidget<QLabel>(this, "lblAvailableCourts");
  available->setText(FillPlaceholders(LoadStr(t::AvailableCourts), {program.CourtsTerm}));
  legend->addWidget(available);
  const TCourtUsageColors& colors = FForm.CourtUsage1.Colors;
  legend->addLayout(LegendEntry(this, ColorFromBGR(unsigned(colors.NoCourts)),
                                FillPlaceholders(LoadStr(t::NoCourts), {program.CourtsTermLower}), "lblNoCourts"));
  legend->addLayout(LegendEntry(this, ColorFromBGR(unsigned(colors.CourtsBusy)),
                                FillPlaceholders(LoadStr(t::NoAvailableCourts), {program.CourtsTermLower}),
                                "lblNoAvailableCourts"));
  legend->addLayout(
      LegendEntry(this, ColorFromBGR(unsigned(colors.CurrentSchedule)), LoadStr(t::CurrentTime), "lblCurrentTime"));
  legend->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(CourtUsage1, 1);
  top->addLayout(legend);

  // Middle: the settings and the filters.
  auto* rest = PlanRoundWidget<QSpinBox>(this, "udRestTime");
  rest->setSingleStep(5);
  auto* perSlot = PlanRoundWidget<QSpinBox>(this, "udMaxMatchesPerTimeSlot");
  auto* perDay = PlanRoundWidget<QSpinBox>(this, "udMaxMatches");
  auto* perEvent = PlanRoundWidget<QSpinBox>(this, "udMaxMatchesPerEvent");
  auto* period = PlanRoundWidget<QComboBox>(this, "cbEventMaxMatchPeriod");
  auto* singles = PlanRoundWidget<QSpinBox>(this, "udMaxSingles");
  auto* skipByes = PlanRoundWidget<QCheckBox>(this, "chkSkipByes");
  skipByes->setText(QStringLiteral("Skip matches with bye"));
  auto* forwardByes = PlanRoundWidget<QCheckBox>(this, "chkForwardByes");
  forwardByes->setText(QStringLiteral("Forward byes"));
  auto* assign = PlanRoundWidget<QCheckBox>(this, "chkAssignCourts");
  auto* reverse = PlanRoundWidget<QCheckBox>(this, "chkReverseMatches");
  reverse->setText(QStringLiteral("Reverse Matches"));
  auto* startCourt = PlanRoundWidget<QComboBox>(this, "cbCourt");
  auto* locationFilter = PlanRoundWidget<QComboBox>(this, "cbLocationFilter");
  auto* courtFilter = PlanRoundWidget<QComboBox>(this, "cbCourtFilter");
  BtnSelectCourts = PlanRoundWidget<QPushButton>(this, "BtnSelectCourts");
  FBinder->Bind(FForm.RestTime, rest);
  FBinder->Bind(FForm.MaxMatchesPerTimeSlot, perSlot);
  FBinder->Bind(FForm.MaxMatches, perDay);
  FBinder->Bind(FForm.MaxMatchesPerEvent, perEvent);
  FBinder->Bind(FForm.EventMaxMatchPeriod, period);
  FBinder->Bind(FForm.MaxSingles, singles);
  FBinder->Bind(FForm.SkipByes, skipByes);
  FBinder->Bind(FForm.ForwardByes, forwardByes);
  FBinder->Bind(FForm.AssignCourts, assign);
  FBinder->Bind(FForm.ReverseMatches, reverse);
  FBinder->Bind(FForm.StartCourt, startCourt);
  FBinder->Bind(FForm.LocationFilter, locationFilter);
  FBinder->Bind(FForm.CourtFilter, courtFilter);
  for (QWidget* number : std::initializer_list<QWidget*>{rest, perSlot, perDay, perEvent, period, singles})
    FBinder->OnChange(number, [this] { FForm.NumberChanged(); });
  for (QWidget* option : std::initializer_list<QWidget*>{skipByes, assign, reverse, startCourt})
    FBinder->OnChange(option, [this] { FForm.OptionChanged(); });
  FBinder->OnChange(locationFilter, [this] { FForm.LocationFilterChanged(); });
  FBinder->OnChange(courtFilter, [this] { FForm.CourtFilterChanged(); });
  FBinder->OnClick(BtnSelectCourts, [this] { SelectCourts(); });
  auto* settingsForm = new QFormLayout;
  settingsForm->addRow(QStringLiteral("Rest time:"), rest);
  settingsForm->addRow(QStringLiteral("Max matches per time slot:"), perSlot);
  settingsForm->addRow(QStringLiteral("Max matches per day:"), perDay);
  auto* eventLimit = new QHBoxLayout;
  eventLimit->addWidget(perEvent);
  eventLimit->addWidget(period);
  settingsForm->addRow(QStringLiteral("Max matches per event:"), eventLimit);
  settingsForm->addRow(QStringLiteral("Max singles per day:"), singles);
  auto* filterForm = new QFormLayout;
  filterForm->addRow(QStringLiteral("Location-filter:"), locationFilter);
  filterForm->addRow(QStringLiteral("Court-filter:"), courtFilter);
  filterForm->addRow(QString(), BtnSelectCourts);
  filterForm->addRow(QStringLiteral("Start court:"), startCourt);
  filterForm->addRow(skipByes);
  filterForm->addRow(forwardByes);
  filterForm->addRow(assign);
  filterForm->addRow(reverse);
  auto* middle = new QHBoxLayout;
  middle->addLayout(settingsForm);
  middle->addLayout(filterForm);

  // Bottom: the matches and the result.
  lvMatch = PlanRoundWidget<QTreeWidget>(this, "lvMatch");
  lvMatch->setRootIsDecorated(false);
  lvMatch->setHeaderLabels({QString(), QStringLiteral("Team 1"), QStringLiteral("Team 2"), QStringLiteral("Time"),
                            program.CourtTerm});
  lvMatch->setColumnWidth(0, 20);
  lvMatch->setColumnWidth(1, 180);
  lvMatch->setColumnWidth(2, 180);
  lvMatch->setColumnWidth(3, 200);
  lvMatch->headerItem()->setTextAlignment(1, Qt::AlignRight);
  lblMatches = PlanRoundWidget<QLabel>(this, "lblMatches");
  btnMatchFilter = PlanRoundWidget<QPushButton>(this, "btnMatchFilter");
  FBinder->OnClick(btnMatchFilter, [this] { SelectMatches(); });
  auto* result = new QHBoxLayout;
  result->addWidget(lblMatches, 1);
  result->addWidget(btnMatchFilter);

  auto* ok = PlanRoundWidget<QPushButton>(this, "btnOK");
  ok->setText(QStringLiteral("OK"));
  ok->setDefault(true);
  auto* cancel = PlanRoundWidget<QPushButton>(this, "btnCancel");
  cancel->setText(QStringLiteral("Cancel"));
  connect(ok, &QPushButton::clicked, this, &TfrmPlanRound::accept);
  connect(cancel, &QPushButton::clicked, this, &TfrmPlanRound::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 2);
  layout->addLayout(middle);
  layout->addWidget(lvMatch, 2);
  layout->addLayout(result);
  layout->addLayout(buttons);

  FBinder->AddRefresh([this, assign] {
    setWindowTitle(FForm.Caption.isEmpty() ? QStringLiteral("Planning") : FForm.Caption);
    assign->setText(FForm.AssignCourts.Caption);
    BtnSelectCourts->setText(FForm.AllowedCourtsText);
    btnMatchFilter->setText(FForm.MatchFilterText);
    ShowResult();
    FillMatchList();
  });
  FForm.OnRefresh = [this] {
    CourtUsage1->viewport()->update();
    FBinder->Refresh();
  };
  int height = 720;
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    height = std::min(height, screen->availableGeometry().height());
  resize(820, height);
  FBinder->Refresh();
}

TfrmPlanRound::~TfrmPlanRound() {
  FForm.OnRefresh = nullptr;
  CourtUsage1->SetControl(nullptr);
}

void TfrmPlanRound::Prepare(TMatch* match, const TMatchList& matches, int32_t planType) {
  TCourtUsage& grid = FForm.CourtUsage1;
  grid.BeginUpdate();
  FForm.LoadSettings();
  FForm.PlanType = planType;
  grid.SetTournament(&FTournament);
  FForm.SetMatch(match);
  FForm.SetMatchList(matches);
  grid.GotoFirstAvailableTime();
  grid.EndUpdate();
  FBinder->Refresh();
}

void TfrmPlanRound::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FForm.NumberChangesOn = true;
}

void TfrmPlanRound::ShowResult() {
  lblMatches->setText(FForm.Result);
  QPalette palette = lblMatches->palette();
  palette.setColor(QPalette::WindowText, FForm.ResultFailed ? QColor(Qt::red) : QColor(Qt::black));
  lblMatches->setPalette(palette);
  QFont font = lblMatches->font();
  font.setBold(FForm.ResultFailed);
  lblMatches->setFont(font);
}

void TfrmPlanRound::FillMatchList() {
  const QSignalBlocker quiet(lvMatch);
  lvMatch->clear();
  for (const TPlanRoundForm::TMatchRow& row : FForm.Rows) {
    auto* item = new QTreeWidgetItem(lvMatch, {QString(), row.Team1, row.Team2, row.Time, row.Court});
    item->setTextAlignment(1, Qt::AlignRight);
    item->setIcon(0, listpictures::Icon(listpictures::Match));
    if (row.Style == TPlanRoundForm::tsGrey) {
      item->setForeground(3, QColor(Qt::gray));
    } else if (row.Style == TPlanRoundForm::tsMissing) {
      item->setForeground(3, QColor(Qt::red));
      QFont font = item->font(3);
      font.setBold(true);
      item->setFont(3, font);
    }
  }
}

void TfrmPlanRound::SelectMatches() {
  TfrmSelectRoundMatches dialog(this);
  dialog.SetMatches(FForm.AllowedMatches, FForm.FilteredAllowedMatches);
  if ((RunDialog ? RunDialog(dialog) : dialog.exec()) == QDialog::Accepted)
    FForm.MatchFilterChosen(dialog.Form().SelectedMatchList);
}

void TfrmPlanRound::SelectCourts() {
  TfrmSelectCourts dialog(FTournament, this);
  for (TCourt* court : FForm.AllowedCourts)
    dialog.Form().CourtList.Add(court);
  dialog.Fill();
  if ((RunDialog ? RunDialog(dialog) : dialog.exec()) == QDialog::Accepted)
    FForm.AllowedCourtsChosen(dialog.Form().CourtList);
}

void TfrmPlanRound::accept() {
  FBinder->Run([this] { FForm.Ok(); });
  QDialog::accept();
}

void TfrmPlanRound::reject() {
  FForm.Cancel();
  QDialog::reject();
}
