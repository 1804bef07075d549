#include "reports/gui/frmleagueschedule.h"

#include "controls/listpictures.h"
#include "controls/rowlist.h"
#include "foundation/commandguard.h"
#include "reports/gui/dialogbuttons.h"

#include <QGridLayout>

TfrmLeagueSchedule::TfrmLeagueSchedule(TTournament& tournament, IReportRunner& runner, IUserInterface& ui,
                                       QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(tournament, runner, ui) {
  namespace t = str::leagueschedule;
  namespace d = str::printdialog;
  setObjectName(QStringLiteral("frmLeagueSchedule"));
  setWindowTitle(LoadStr(t::Caption));
  lvDraw = new TRowList({LoadStr(t::Draw)}, this);
  lvDraw->setObjectName(QStringLiteral("lvDraw"));
  lvDraw->Checkable = true;
  lvDraw->setColumnWidth(0, 260);
  lvDraw->OnCheck = [this](int32_t row, bool checked) { FForm.Rows[size_t(row)].Checked = checked; };
  lvDraw->OnSelect = [this](int32_t row) { FForm.SelectedRow = row; };
  QPushButton* all = DialogButton(this, "btnAll", LoadStr(d::All));
  QPushButton* none = DialogButton(this, "btnNone", LoadStr(d::None));
  QPushButton* composition = DialogButton(this, "btnComposition", LoadStr(t::Composition));
  QPushButton* schedule = DialogButton(this, "btnSchedule", LoadStr(t::Schedule));
  QPushButton* close = DialogButton(this, "btnClose", LoadStr(d::Close));
  connect(all, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.CheckAll(true); }); });
  connect(none, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.CheckAll(false); }); });
  connect(composition, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.Composition(); }); });
  connect(schedule, &QPushButton::clicked, this, [this] { Guarded([this] { FForm.Schedule(); }); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  auto* grid = new QGridLayout(this);
  grid->addWidget(lvDraw, 0, 0);
  grid->addLayout(ButtonColumn({all, none}), 0, 1);
  grid->addLayout(ButtonRow({composition, schedule, close}), 1, 0, 1, 2);
  resize(380, 420);

  FForm.Create();
  Refresh();
}

void TfrmLeagueSchedule::Guarded(const std::function<void()>& handler) {
  RunGuarded(FUI, handler);
  Refresh();
}

void TfrmLeagueSchedule::Refresh() {
  std::vector<TRowList::TRow> rows;
  for (const TLeagueScheduleForm::TRow& row : FForm.Rows)
    rows.push_back({{row.Caption}, listpictures::Draw, row.Checked});
  lvDraw->ShowRows(rows, FForm.SelectedRow);
}
