#include "reports/gui/frmselectmatches.h"

#include "controls/formbinder.h"
#include "reports/gui/matchdayprintwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmSelectMatches::TfrmSelectMatches(const TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui) {
  setObjectName(QStringLiteral("frmSelectMatches"));
  setWindowTitle(LoadStr(str::selectmatches::Caption));
  auto* pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, pages);

  QListWidget* days = TickList("lvDay", FForm.Days);
  QWidget* dayPage = ListPage(days, FForm.Days, "Button14", "Button15");
  auto* times = new QHBoxLayout;
  QLineEdit* time1 = TMatchDayPrintWidgets::TimeEdit(dayPage, "Time1", FForm.Time1, *FBinder);
  QLineEdit* time2 = TMatchDayPrintWidgets::TimeEdit(dayPage, "Time2", FForm.Time2, *FBinder);
  times->addWidget(new QLabel(QStringLiteral("Time :"), dayPage));
  times->addWidget(time1);
  times->addWidget(new QLabel(QStringLiteral("to"), dayPage));
  times->addWidget(time2);
  times->addStretch();
  static_cast<QVBoxLayout*>(dayPage->layout())->addLayout(times);
  FBinder->OnChange(time1, [this] { FBinder->Apply(FForm.TimeChanged(FForm.Time1)); });
  FBinder->OnChange(time2, [this] { FBinder->Apply(FForm.TimeChanged(FForm.Time2)); });
  FBinder->AddRefresh([this, time1, time2] {
    time1->setStyleSheet(FForm.Time1Invalid ? QStringLiteral("color: red") : QString());
    time2->setStyleSheet(FForm.Time2Invalid ? QStringLiteral("color: red") : QString());
  });
  pages->addTab(dayPage, QStringLiteral("Days"));
  pages->addTab(ListPage(TickList("lvLocation", FForm.Locations), FForm.Locations, "Button8", "Button9"),
                QStringLiteral("Locations"));
  pages->addTab(ListPage(TickList("lvEvent", FForm.Events), FForm.Events, "Button6", "Button7"),
                QStringLiteral("Events"));

  auto* order = TMatchDayPrintWidgets::Combo(this, "cbOrder");
  FBinder->Bind(FForm.Order, order);
  FBinder->OnChange(order, [this] { FForm.OrderChanged(); });
  auto* newPage = new QCheckBox(this);
  newPage->setObjectName(QStringLiteral("chkNewPage"));
  FBinder->Bind(FForm.NewPageBox, newPage);
  auto* count = new QLabel(this);
  count->setObjectName(QStringLiteral("lblCount"));
  FBinder->Bind(FForm.Count, count);
  auto* ok = TMatchDayPrintWidgets::Button(this, "Button1", QStringLiteral("OK"));
  ok->setDefault(true);
  FBinder->Follow(FForm.OkButton, ok);
  FBinder->OnClick(ok, [this] {
    if (FForm.Ok())
      accept();
  });
  auto* cancel = TMatchDayPrintWidgets::Button(this, "Button2", QStringLiteral("Cancel"));
  connect(cancel, &QPushButton::clicked, this, [this] {
    FForm.Cancel();
    reject();
  });
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(QStringLiteral("Order:"), this));
  bottom->addWidget(order);
  bottom->addWidget(newPage);
  bottom->addStretch();
  bottom->addWidget(count);
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages, 1);
  layout->addLayout(bottom);
  resize(560, 420);
  FBinder->Refresh();
}

TfrmSelectMatches::~TfrmSelectMatches() = default;

QListWidget* TfrmSelectMatches::TickList(const char* name, std::vector<TTickRow>& rows) {
  auto* list = new QListWidget;
  list->setObjectName(QString::fromLatin1(name));
  for (const TTickRow& row : rows) {
    auto* item = new QListWidgetItem(row.Caption, list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(row.Checked ? Qt::Checked : Qt::Unchecked);
  }
  connect(list, &QListWidget::itemChanged, this, [this, list, &rows](QListWidgetItem* item) {
    const int row = list->row(item);
    const bool checked = item->checkState() == Qt::Checked;
    FBinder->Run([this, &rows, row, checked] { FBinder->Apply(FForm.CheckRow(rows, row, checked)); });
  });
  FBinder->AddRefresh([list, &rows] {
    const QSignalBlocker block(list);
    for (int i = 0; i < list->count() && i < int(rows.size()); ++i)
      list->item(i)->setCheckState(rows[size_t(i)].Checked ? Qt::Checked : Qt::Unchecked);
  });
  return list;
}

QWidget* TfrmSelectMatches::ListPage(QListWidget* list, std::vector<TTickRow>& rows, const char* all,
                                     const char* none) {
  auto* page = new QWidget;
  auto* allButton = TMatchDayPrintWidgets::Button(page, all, QStringLiteral("All"));
  auto* noneButton = TMatchDayPrintWidgets::Button(page, none, QStringLiteral("None"));
  FBinder->OnClick(allButton, [this, &rows] { FBinder->Apply(FForm.CheckAll(rows, true)); });
  FBinder->OnClick(noneButton, [this, &rows] { FBinder->Apply(FForm.CheckAll(rows, false)); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(allButton);
  buttons->addWidget(noneButton);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(page);
  list->setParent(page);
  layout->addWidget(list, 1);
  layout->addLayout(buttons);
  return page;
}
