#include "scheduling/gui/frmplancourt.h"

#include "controls/cellcontrolview.h"
#include "controls/formbinder.h"
#include "controls/listpictures.h"
#include "foundation/commandguard.h"
#include "scheduling/courtplannerboard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QWidget* PlannerLegend(TColor colour, const QString& text) {
  auto* line = new QWidget;
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* swatch = new QLabel;
  swatch->setFixedSize(16, 16);
  swatch->setStyleSheet(QStringLiteral("background:%1;").arg(ColorFromBGR(unsigned(colour)).name()));
  layout->addWidget(swatch);
  layout->addWidget(new QLabel(text), 1);
  return line;
}
}  // namespace

TfrmPlanCourt::TfrmPlanCourt(TTournament& tournament, TSettings& settings, IUserInterface& ui,
                             TImageList* flags, QWidget* parent)
    : QDialog(parent), FForm(tournament, settings), FBinder(std::make_unique<TFormBinder>(ui)) {
  namespace t = str::courtplanner;
  setObjectName(QStringLiteral("frmPlanCourt"));
  setWindowTitle(LoadStr(t::Caption));
  FForm.Planner.FlagImages = flags;

  auto* outer = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* day = new QComboBox(this);
  day->setObjectName(QStringLiteral("cbDay"));
  FBinder->Bind(FForm.Days, day);
  FBinder->OnChange(day, [this] { FForm.DayChanged(); });
  left->addWidget(day);
  CourtPlanner1 = new TCellControlView(this);
  CourtPlanner1->setObjectName(QStringLiteral("CourtPlanner1"));
  CourtPlanner1->SetControl(&FForm.Planner);
  left->addWidget(CourtPlanner1, 1);
  outer->addLayout(left, 3);

  auto* right = new QVBoxLayout;
  auto* settingsBox = new QFormLayout;
  auto* rest = new QSpinBox(this);
  rest->setObjectName(QStringLiteral("udRestTime"));
  rest->setSingleStep(5);
  FBinder->Bind(FForm.RestTime, rest);
  FBinder->OnChange(rest, [this] { FForm.RestTimeChanged(); });
  settingsBox->addRow(QStringLiteral("Rest time:"), rest);
  auto* late = new QCheckBox(this);
  late->setObjectName(QStringLiteral("chkLateFinish"));
  FBinder->Bind(FForm.LateFinish, late);
  FBinder->OnChange(late, [this] { FForm.RefreshConflicts(); });
  settingsBox->addRow(late);
  auto* after = new QLineEdit(this);
  after->setObjectName(QStringLiteral("edtTime1"));
  after->setInputMask(QStringLiteral("90:00;_"));
  auto* before = new QLineEdit(this);
  before->setObjectName(QStringLiteral("edtTime2"));
  before->setInputMask(QStringLiteral("90:00;_"));
  FBinder->Bind(FForm.LateAfter, after);
  FBinder->Bind(FForm.LateBefore, before);
  FBinder->OnChange(after, [this] { FForm.RefreshConflicts(); });
  FBinder->OnChange(before, [this] { FForm.RefreshConflicts(); });
  settingsBox->addRow(QStringLiteral("Finish After:"), after);
  settingsBox->addRow(QStringLiteral("Start Before:"), before);
  auto* flagsBox = new QCheckBox(this);
  flagsBox->setObjectName(QStringLiteral("chkShowFlags"));
  FBinder->Bind(FForm.ShowFlags, flagsBox);
  FBinder->OnChange(flagsBox, [this] { FForm.ShowFlagsChanged(); });
  settingsBox->addRow(flagsBox);
  auto* saveCourt = new QComboBox(this);
  saveCourt->setObjectName(QStringLiteral("cbSaveCourt"));
  FBinder->Bind(FForm.SaveCourt, saveCourt);
  settingsBox->addRow(saveCourt);
  right->addLayout(settingsBox);

  auto* selected = new QGroupBox(this);
  auto* selectedLayout = new QVBoxLayout(selected);
  for (TTextField* field : {&FForm.MatchTitle, &FForm.Team1, &FForm.Team2, &FForm.DragTitle, &FForm.DragTeam1,
                            &FForm.DragTeam2}) {
    auto* label = new QLabel(selected);
    FBinder->Bind(*field, label);
    selectedLayout->addWidget(label);
  }
  right->addWidget(selected);
  right->addWidget(PlannerLegend(TCourtPlannerBoard::TagColor(1), LoadStr(t::SeveralMatches)));
  right->addWidget(PlannerLegend(TCourtPlannerBoard::TagColor(3), LoadStr(t::Conflict)));
  right->addWidget(PlannerLegend(TCourtPlannerBoard::TagColor(5), LoadStr(t::SameTime)));

  lvMatch = new QTreeWidget(this);
  lvMatch->setObjectName(QStringLiteral("lvMatch"));
  lvMatch->setRootIsDecorated(false);
  lvMatch->setHeaderLabels({QString(), QStringLiteral("Name"), QStringLiteral("Draw"),
                            QStringLiteral("Round"), QStringLiteral("Time"), QStringLiteral("Comment")});
  lvMatch->setColumnWidth(0, 24);
  connect(lvMatch, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    const int index = lvMatch->indexOfTopLevelItem(item);
    FBinder->Run([this, index] { FForm.ConflictActivated(index); });
  });
  right->addWidget(lvMatch, 1);
  FBinder->AddRefresh([this] { FillConflicts(); });

  auto* buttons = new QHBoxLayout;
  for (const char* caption : {"OK", "Cancel", "Save", "Undo"}) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(QStringLiteral("btn") + QString::fromLatin1(caption));
    buttons->addWidget(button);
  }
  FBinder->OnClick(findChild<QPushButton*>(QStringLiteral("btnOK")), [this] {
    if (FForm.Ok())
      accept();
  });
  FBinder->OnClick(findChild<QPushButton*>(QStringLiteral("btnCancel")), [this] {
    FForm.Cancel();
    reject();
  });
  FBinder->OnClick(findChild<QPushButton*>(QStringLiteral("btnSave")), [this] { FForm.Save(); });
  FBinder->OnClick(findChild<QPushButton*>(QStringLiteral("btnUndo")), [this] { FForm.Undo(); });
  right->addLayout(buttons);
  outer->addLayout(right, 2);

  // Every change of the board's current cell and every drop refresh the labels and the list.
  FForm.Planner.OnChange = [this](TCustomKorvelGrid*) { FBinder->Run([this] { FForm.CurrentChanged(); }); };
  FForm.Planner.OnDragOverMatch = [this](TMatch* match) {
    FBinder->Run([this, match] { FForm.DraggedOver(match); });
  };
  FForm.Planner.OnDropped = [this] { FBinder->Run([this] { FForm.Dropped(); }); };
  FBinder->Run([this] { FForm.LoadSettings(); });
  // Never larger than the screen.
  QSize size(1200, 760);
  if (const QScreen* screen = this->screen())
    size = size.boundedTo(screen->availableGeometry().size());
  resize(size);
}

TfrmPlanCourt::~TfrmPlanCourt() = default;

void TfrmPlanCourt::FillConflicts() {
  lvMatch->clear();
  for (const TScheduleRow& row : FForm.ConflictRows) {
    auto* item =
        new QTreeWidgetItem(lvMatch, {QString(), row.Name, row.Draw, row.Round, row.Time, row.Comment});
    if (row.Image == TScheduleRowImage::Match || row.Image == TScheduleRowImage::Finished)
      item->setIcon(0, listpictures::Icon(listpictures::Match));
  }
}
