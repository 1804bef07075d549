#include "scheduling/gui/frmplan.h"

#include "controls/cellcontrolview.h"
#include "controls/courtusagegraph.h"
#include "controls/formbinder.h"
#include "controls/korveldraw.h"
#include "foundation/commandguard.h"
#include "foundation/messagetext.h"
#include "foundation/programcontext.h"
#include "model/kernel/tournament.h"
#include "scheduling/gui/frmswapmatch.h"
#include "scheduling/gui/planpictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// A legend line: a sample cell in the colour, then the text.
QWidget* LegendLine(const QColor& colour, const QString& text, const QString& sample = QString(),
                    bool bold = false) {
  auto* line = new QWidget;
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* swatch = new QLabel(sample);
  swatch->setFixedSize(17, 17);
  swatch->setAlignment(Qt::AlignCenter);
  swatch->setStyleSheet(QStringLiteral("background:%1; border:1px solid #c0c0c0;%2")
                            .arg(colour.name(), bold ? QStringLiteral(" font-weight:bold;") : QString()));
  layout->addWidget(swatch);
  layout->addWidget(new QLabel(text), 1);
  return line;
}

QSpinBox* Spin(QWidget* parent, const char* name, int step = 1) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setSingleStep(step);
  return spin;
}

QIcon HighlightSwatch(int32_t kind) {
  QPixmap pixmap(16, 16);
  pixmap.fill(kind > 0 ? TKorvelDraw::GetHighlightColor(kind, false) : QColor(Qt::white));
  return QIcon(pixmap);
}
}  // namespace

TfrmPlan::TfrmPlan(TTournament& tournament, TSettings& settings, TConfiguration& configuration,
                   IUserInterface& ui, const IClock& clock, QWidget* parent)
    : QDialog(parent),
      FUI(ui),
      FForm(tournament, settings, configuration, ui, clock),
      FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmPlan"));
  setWindowTitle(LoadStr(str::planform::PlanningPage));
  FPages = new QTabWidget(this);
  FPages->setObjectName(QStringLiteral("PageControl1"));
  FPages->addTab(BuildPlanningPage(), LoadStr(str::planform::PlanningPage));
  FPages->addTab(BuildSwapPage(), LoadStr(str::planform::SwapPage));
  connect(FPages, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == 1)
      FBinder->Run([this] { FForm.SwapPageOpened(); });
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FPages);
  CourtUsageGraph1->SetTournament(&tournament);
  FForm.Grid.SetImages(&PlanPictures());
  FForm.Grid.PlanImageIndex = int32_t(TPlanPicture::Event);

  FForm.Grid.OnChange = [this](TCustomKorvelGrid*) { FBinder->Run([this] { FForm.GridChanged(); }); };
  FForm.Grid.OnDblClick = [this](TCustomKorvelGrid*) {
    const int32_t row = FForm.SwapRowOfCell(FForm.Grid.Col(), FForm.Grid.Row());
    if (row >= 0)
      OpenSwapPage(row);
  };
  FForm.OnGraphChanged = [this](bool courts) { UpdateGraph(courts); };
  FForm.ShowSwapMatch = [this](TMatch* match, TSwapMatch* candidate) {
    TfrmSwapMatch swap(this);
    swap.SetSwapMatches(match, candidate);
    return (RunDialog ? RunDialog(swap) : swap.exec()) == QDialog::Accepted;
  };
  FBinder->AddRefresh([this] {
    FillInfoList();
    FillSwapList();
    FOk->setEnabled(FForm.OkEnabled);
    FNotes->setCurrentIndex(FForm.NotePage);
    UpdateGraph(false);
  });

  // The dialog takes the width the screen gives, up to 1280.
  int width = 900;
  if (const QScreen* screen = this->screen()) {
    const int available = screen->availableGeometry().width();
    width = available >= 1280 ? 1280 : available >= 1024 ? 1024 : std::min(width, available);
  }
  resize(width, 640);
}

TfrmPlan::~TfrmPlan() = default;

QWidget* TfrmPlan::BuildPlanningPage() {
  namespace t = str::planform;
  auto* page = new QWidget;
  auto* outer = new QHBoxLayout(page);

  // Left: legend, filters and limits.
  auto* left = new QVBoxLayout;
  auto* legend = new QGroupBox(page);
  auto* legendLayout = new QVBoxLayout(legend);
  const TPlanGridColors& c = FForm.Grid.Colors;
  const auto colour = [](TColor value) { return ColorFromBGR(unsigned(value)); };
  const QString courts = Program().CourtsTermLower;
  legendLayout->addWidget(LegendLine(colour(c.NoCourts), FillPlaceholders(LoadStr(t::NoCourts), {courts})));
  legendLayout->addWidget(
      LegendLine(colour(c.CourtsBusy), FillPlaceholders(LoadStr(t::NoAvailableCourts), {courts})));
  legendLayout->addWidget(LegendLine(colour(c.PlayerNotAvailable), LoadStr(t::PlayerNotAvailable)));
  legendLayout->addWidget(LegendLine(colour(c.RestPeriod), LoadStr(t::LegendRestTime)));
  legendLayout->addWidget(LegendLine(colour(kPlanGridSinglesDoubles), LoadStr(t::SinglesBeforeDoubles)));
  legendLayout->addWidget(LegendLine(colour(c.PreviousMatch), LoadStr(t::MatchBeforeAfter)));
  legendLayout->addWidget(LegendLine(Qt::white, LoadStr(t::AvailableForMatch)));
  legendLayout->addWidget(LegendLine(colour(c.CurrentSchedule), LoadStr(t::CurrentTime)));
  legendLayout->addWidget(LegendLine(Qt::white, LoadStr(t::Shift), QStringLiteral("1")));
  legendLayout->addWidget(LegendLine(Qt::white, LoadStr(t::Swap), QStringLiteral("1"), true));
  left->addWidget(legend);

  auto* filters = new QFormLayout;
  auto* location = new QComboBox(page);
  location->setObjectName(QStringLiteral("cbLocationFilter"));
  auto* courtFilter = new QComboBox(page);
  courtFilter->setObjectName(QStringLiteral("cbCourtFilter"));
  FBinder->Bind(FForm.LocationFilter, location, &PlanPictures());
  FBinder->Bind(FForm.CourtFilter, courtFilter, &PlanPictures());
  FBinder->OnChange(location, [this] { FForm.LocationFilterChanged(); });
  FBinder->OnChange(courtFilter, [this] { FForm.CourtFilterChanged(); });
  filters->addRow(QStringLiteral("Location:"), location);
  filters->addRow(Program().CourtTerm + QStringLiteral("-filter:"), courtFilter);
  left->addLayout(filters);

  auto* limits = new QFormLayout;
  QSpinBox* rest = Spin(page, "udRestTime", 5);
  QSpinBox* maxMatches = Spin(page, "udMaxMatches");
  QSpinBox* perEvent = Spin(page, "udMaxMatchesPerEvent");
  QSpinBox* singles = Spin(page, "udMaxSingles");
  auto* period = new QComboBox(page);
  period->setObjectName(QStringLiteral("cbEventMaxMatchPeriod"));
  FBinder->Bind(FForm.RestTime, rest);
  FBinder->Bind(FForm.MaxMatches, maxMatches);
  FBinder->Bind(FForm.MaxMatchesPerEvent, perEvent);
  FBinder->Bind(FForm.EventMaxMatchPeriod, period);
  FBinder->Bind(FForm.MaxSingles, singles);
  FBinder->OnChange(rest, [this] { FForm.RestTimeChanged(); });
  FBinder->OnChange(maxMatches, [this] { FForm.MaxMatchesChanged(); });
  FBinder->OnChange(perEvent, [this] { FForm.MaxMatchesPerEventChanged(); });
  FBinder->OnChange(period, [this] { FForm.EventMaxMatchPeriodChanged(); });
  FBinder->OnChange(singles, [this] { FForm.MaxSinglesChanged(); });
  auto* perEventRow = new QHBoxLayout;
  perEventRow->addWidget(perEvent);
  perEventRow->addWidget(period, 1);
  limits->addRow(LoadStr(t::RestTimeLabel), rest);
  limits->addRow(LoadStr(t::MaxMatchesLabel), maxMatches);
  limits->addRow(LoadStr(t::MaxPerEventLabel), perEventRow);
  limits->addRow(LoadStr(t::MaxSinglesLabel), singles);
  left->addLayout(limits);
  auto* force = new QCheckBox(page);
  force->setObjectName(QStringLiteral("chkForceren"));
  auto* singlesFirst = new QCheckBox(page);
  singlesFirst->setObjectName(QStringLiteral("chkSinglesBeforeDoubles"));
  auto* assign = new QCheckBox(page);
  assign->setObjectName(QStringLiteral("chkAssignCourt"));
  FBinder->Bind(FForm.ForcePlanning, force);
  FBinder->Bind(FForm.SinglesBeforeDoubles, singlesFirst);
  FBinder->Bind(FForm.AssignCourt, assign);
  FBinder->OnChange(force, [this] { FForm.ForcePlanningChanged(); });
  FBinder->OnChange(singlesFirst, [this] { FForm.SinglesBeforeDoublesChanged(); });
  FBinder->OnChange(assign, [this] { FForm.AssignCourtChanged(); });
  auto* courtChoice = new QComboBox(page);
  courtChoice->setObjectName(QStringLiteral("cbCourt"));
  FBinder->Bind(FForm.Court, courtChoice, &PlanPictures());
  for (QWidget* w : std::initializer_list<QWidget*>{force, singlesFirst, assign, courtChoice})
    left->addWidget(w);
  left->addStretch(1);
  auto* buttons = new QHBoxLayout;
  FOk = new QPushButton(QStringLiteral("OK"), page);
  FOk->setObjectName(QStringLiteral("Button1"));
  FOk->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), page);
  cancel->setObjectName(QStringLiteral("Button2"));
  FBinder->OnClick(FOk, [this] {
    if (FForm.Ok())
      accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(FOk);
  buttons->addWidget(cancel);
  left->addLayout(buttons);
  outer->addLayout(left);

  // Right: the grid, the graph, the information and the notes.
  auto* right = new QVBoxLayout;
  PlanGrid1 = new TCellControlView(page);
  PlanGrid1->setObjectName(QStringLiteral("PlanGrid1"));
  PlanGrid1->SetControl(&FForm.Grid);
  right->addWidget(PlanGrid1, 3);
  CourtUsageGraph1 = new TCourtUsageGraph(page);
  CourtUsageGraph1->setObjectName(QStringLiteral("CourtUsageGraph1"));
  CourtUsageGraph1->setMinimumHeight(130);
  right->addWidget(CourtUsageGraph1, 2);
  auto* lower = new QHBoxLayout;
  lvPlanInfo = new QTreeWidget(page);
  lvPlanInfo->setObjectName(QStringLiteral("lvPlanInfo"));
  lvPlanInfo->setRootIsDecorated(false);
  lvPlanInfo->setHeaderLabels({LoadStr(t::Details), LoadStr(t::Events), LoadStr(t::MaxMatches)});
  lvPlanInfo->setColumnWidth(0, width() >= 1024 ? 420 : 300);
  connect(lvPlanInfo, &QTreeWidget::currentItemChanged, this, [this] {
    if (!FFilling)
      FBinder->Run(
          [this] { FForm.InfoSelected(lvPlanInfo->indexOfTopLevelItem(lvPlanInfo->currentItem())); });
  });
  lower->addWidget(lvPlanInfo, 3);
  FNotes = new QTabWidget(page);
  auto* matchNote = new QWidget;
  auto* matchLayout = new QVBoxLayout(matchNote);
  MemoMatch = new QPlainTextEdit(matchNote);
  MemoMatch->setObjectName(QStringLiteral("MemoMatch"));
  FBinder->Bind(FForm.MatchNote, MemoMatch);
  FBinder->OnChange(MemoMatch, [this] { FForm.MatchNoteEdited(); });
  auto* stamp = new QLabel(matchNote);
  FBinder->Bind(FForm.NoteTimeStamp, stamp);
  auto* highlight = new QComboBox(matchNote);
  highlight->setObjectName(QStringLiteral("cbHighLight"));
  for (int32_t kind = 0; kind <= 6; ++kind)
    highlight->addItem(HighlightSwatch(kind), QString());
  connect(highlight, &QComboBox::currentIndexChanged, this,
          [this](int index) { FForm.Highlight.ItemIndex = index; });
  FBinder->AddRefresh([this, highlight] {
    const QSignalBlocker block(highlight);
    highlight->setCurrentIndex(FForm.Highlight.ItemIndex);
  });
  matchLayout->addWidget(MemoMatch, 1);
  auto* stampRow = new QHBoxLayout;
  stampRow->addWidget(stamp, 1);
  stampRow->addWidget(highlight);
  matchLayout->addLayout(stampRow);
  FNotes->addTab(matchNote, LoadStr(t::MatchNote));
  auto* playerNote = new QWidget;
  auto* playerLayout = new QVBoxLayout(playerNote);
  auto* memoPlayer = new QPlainTextEdit(playerNote);
  memoPlayer->setObjectName(QStringLiteral("MemoPlayer"));
  memoPlayer->setReadOnly(true);
  FBinder->Bind(FForm.PlayerNote, memoPlayer);
  auto* phones = new QLabel(playerNote);
  FBinder->Bind(FForm.Phones, phones);
  playerLayout->addWidget(memoPlayer, 1);
  playerLayout->addWidget(phones);
  FNotes->addTab(playerNote, LoadStr(t::PlayerNote));
  lower->addWidget(FNotes, 2);
  right->addLayout(lower, 2);
  outer->addLayout(right, 1);
  return page;
}

QWidget* TfrmPlan::BuildSwapPage() {
  namespace t = str::planform;
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  auto* filter = new QComboBox(page);
  filter->setObjectName(QStringLiteral("cbSwapLocationFilter"));
  FBinder->Bind(FForm.SwapLocationFilter, filter, &PlanPictures());
  FBinder->OnChange(filter, [this] { FForm.SwapLocationFilterChanged(); });
  top->addWidget(new QLabel(QStringLiteral("Location:"), page));
  top->addWidget(filter);
  top->addStretch(1);
  auto* swap = new QPushButton(LoadStr(t::Swap), page);
  swap->setObjectName(QStringLiteral("btnSwap"));
  FBinder->OnClick(swap, [this] {
    if (FForm.Swap())
      accept();
  });
  top->addWidget(swap);
  layout->addLayout(top);
  lvMatch = new QTreeWidget(page);
  lvMatch->setObjectName(QStringLiteral("lvMatch"));
  lvMatch->setRootIsDecorated(false);
  lvMatch->setAllColumnsShowFocus(true);
  lvMatch->setHeaderLabels({QString(), LoadStr(t::Draw), LoadStr(t::Round), LoadStr(t::Team1),
                            LoadStr(t::Team2), LoadStr(t::Time), Program().CourtTerm, LoadStr(t::Location),
                            LoadStr(t::NewTime), LoadStr(t::Type)});
  lvMatch->setColumnWidth(0, 24);
  lvMatch->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid #d0d0d0; }"));
  connect(lvMatch, &QTreeWidget::currentItemChanged, this, [this] {
    if (!FFilling)
      FForm.SelectedSwap = lvMatch->indexOfTopLevelItem(lvMatch->currentItem());
  });
  layout->addWidget(lvMatch, 1);
  return page;
}

void TfrmPlan::SetMatch(TMatch* match) {
  FBinder->Run([this, match] { FForm.SetMatch(match); });
  UpdateGraph(true);
  setWindowTitle(FForm.Caption());
}

void TfrmPlan::UpdateGraph(bool courts) {
  if (!CourtUsageGraph1 || !CourtUsageGraph1->Tournament())
    return;
  if (courts) {
    CourtUsageGraph1->SetLocation(FForm.FilterLocation());
    CourtUsageGraph1->UpdatePlanCourts(FForm.FilterLocation(), FForm.FilterCourt());
  }
  const TPlanEngine& engine = FForm.Grid.PlanEngine();
  CourtUsageGraph1->SetTournamentDay(engine.TournamentDay());
  CourtUsageGraph1->SetTournamentTime(engine.TournamentTime());
}

void TfrmPlan::FillInfoList() {
  FFilling = true;
  lvPlanInfo->clear();
  for (const TPlanInfoRow& row : FForm.InfoRows) {
    auto* item = new QTreeWidgetItem(lvPlanInfo, {row.Text, row.Events, row.MaxMatches});
    item->setIcon(0, PlanIcon(row.Picture));
    item->setToolTip(0, row.Hint);
    const QColor colour = row.Blocking ? Qt::red : Qt::black;
    for (int c = 0; c < 3; ++c)
      item->setForeground(c, colour);
  }
  if (FForm.SelectedInfo >= 0 && FForm.SelectedInfo < lvPlanInfo->topLevelItemCount())
    lvPlanInfo->setCurrentItem(lvPlanInfo->topLevelItem(FForm.SelectedInfo));
  FFilling = false;
}

void TfrmPlan::FillSwapList() {
  FFilling = true;
  lvMatch->clear();
  for (const TSwapRow& row : FForm.SwapRows) {
    auto* item = new QTreeWidgetItem(lvMatch, {QString(), row.Draw, row.Round, row.Team1, row.Team2, row.Time,
                                               row.Court, row.Location, row.NewTime, row.Type});
    item->setIcon(0, PlanIcon(row.Candidate->SwapType == smSwap ? TPlanPicture::Swap : TPlanPicture::Shift));
  }
  if (FForm.SelectedSwap >= 0 && FForm.SelectedSwap < lvMatch->topLevelItemCount())
    lvMatch->setCurrentItem(lvMatch->topLevelItem(FForm.SelectedSwap));
  FFilling = false;
}

void TfrmPlan::OpenSwapPage(int32_t row) {
  FPages->setCurrentIndex(1);
  FForm.SelectedSwap = row;
  FBinder->Refresh();
}

void TfrmPlan::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The cell was chosen before the grid had its size: scroll it into view at the real one.
  TPlanGrid& grid = FForm.Grid;
  const int32_t col = grid.Col();
  const int32_t row = grid.Row();
  grid.SetLeftCol(1);
  grid.SetTopRow(1);
  FBinder->Run([&grid, col, row] {
    grid.BeginUpdate();
    grid.SetRow(row);
    grid.SetCol(col);
    grid.EndUpdate();
  });
  FOk->setEnabled(FForm.Grid.PlanningValid());
  PlanGrid1->setFocus();
}

void TfrmPlan::done(int result) {
  FForm.Closed(result == QDialog::Accepted);
  QDialog::done(result);
}
