#include "reports/gui/frmprintqorlist.h"

#include "controls/formbinder.h"
#include "model/events/event.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
namespace pq = str::printqorlist;

QTreeWidget* QORListView(QWidget* parent, const char* name, const TStringEntry& heading) {
  auto* view = new QTreeWidget(parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setRootIsDecorated(false);
  view->setHeaderLabels({LoadStr(heading)});
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  return view;
}

// The row of a list view as the form's index; -1 for none.
int32_t QORSelectedRow(const QTreeWidget* view) {
  const QTreeWidgetItem* item = view->currentItem();
  return item && item->isSelected() ? view->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
}

void QORSelectRow(QTreeWidget* view, int32_t row) {
  QTreeWidgetItem* item = row >= 0 ? view->topLevelItem(row) : nullptr;
  if (item == view->currentItem() && (!item || item->isSelected()))
    return;
  view->setCurrentItem(item);
  if (item)
    view->scrollToItem(item);
}
}  // namespace

TfrmPrintQORList::TfrmPrintQORList(TQORListServices services, QWidget* parent)
    : QDialog(parent), FForm(services), FBinder(std::make_unique<TFormBinder>(services.UI)) {
  setObjectName(QStringLiteral("frmPrintQORList"));
  FForm.Create();
  setWindowTitle(FForm.Caption);

  lvReport = QORListView(this, "lvReport", pq::ReportColumn);
  for (const TPrintQORListForm::TReportItem& item : FForm.Reports)
    new QTreeWidgetItem(lvReport, {item.Caption});
  lvEvent = QORListView(this, "lvEvent", pq::EventColumn);
  for (const TEvent* event : FForm.Events)
    new QTreeWidgetItem(lvEvent, {event->FullName()});

  auto* pages = new QSpinBox(this);
  pages->setObjectName(QStringLiteral("edtSignInPages"));
  auto* order = new QComboBox(this);
  order->setObjectName(QStringLiteral("cbSignInOrder"));
  auto* date = new QDateEdit(this);
  date->setObjectName(QStringLiteral("dtDeadlineDate"));
  date->setCalendarPopup(true);
  auto* time = new QLineEdit(this);
  time->setObjectName(QStringLiteral("dtDeadlineTime"));
  auto* place = new QLineEdit(this);
  place->setObjectName(QStringLiteral("edtPlace"));
  auto* freeText = new QLineEdit(this);
  freeText->setObjectName(QStringLiteral("edtFreeText"));
  freeText->setPlaceholderText(LoadStr(pq::FreeTextHint));
  freeText->setToolTip(LoadStr(pq::FreeTextHint));
  auto* show = new QComboBox(this);
  show->setObjectName(QStringLiteral("cbShow"));
  auto label = [this](const char* name, const TStringEntry& caption) {
    auto* l = new QLabel(LoadStr(caption), this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  QLabel* lblSignInPages = label("lblSignInPages", pq::SignInPages);
  QLabel* lblSignInOrder = label("lblSignInOrder", pq::SignInOrder);
  QLabel* lblDeadline = label("Label5", pq::Deadline);
  QLabel* lblPlace = label("lblPlace", pq::PlaceLabel);
  QLabel* lblFreeText = label("lblFreeText", pq::FreeTextLabel);
  QLabel* lblShow = label("lblShow", pq::ShowLabel);
  FBinder->Bind(FForm.SignInPages, pages);
  FBinder->Follow(FForm.SignInPages, lblSignInPages);
  FBinder->Bind(FForm.SignInOrder, order);
  FBinder->Follow(FForm.SignInOrder, lblSignInOrder);
  FBinder->Bind(FForm.DeadlineDate, date);
  FBinder->Follow(FForm.DeadlineDate, lblDeadline);
  FBinder->Bind(FForm.DeadlineTime, time);
  FBinder->Bind(FForm.Place, place);
  FBinder->Follow(FForm.Place, lblPlace);
  FBinder->Bind(FForm.FreeText, freeText);
  FBinder->Follow(FForm.FreeText, lblFreeText);
  FBinder->Bind(FForm.Show, show);
  FBinder->Follow(FForm.Show, lblShow);

  auto button = [this](const char* name, const TStringEntry& caption) {
    auto* b = new QPushButton(LoadStr(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  BtnPreview = button("BtnPreview", pq::Preview);
  BtnPreview->setDefault(true);
  BtnPrint = button("BtnPrint", pq::Print);
  QPushButton* excel = button("Button8", pq::Excel);
  QPushButton* close = button("Button3", pq::Close);
  FBinder->OnClick(BtnPreview, [this] { FForm.PrintSelected(true); });
  FBinder->OnClick(BtnPrint, [this] { FForm.PrintSelected(false); });
  FBinder->OnClick(excel, [this] { FForm.ExportToExcel(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);

  connect(lvReport, &QTreeWidget::itemSelectionChanged, this, [this] {
    FBinder->Run([this] {
      FForm.ReportIndex = QORSelectedRow(lvReport);
      FForm.ReportSelected();
    });
  });
  connect(lvEvent, &QTreeWidget::itemSelectionChanged, this,
          [this] { FBinder->Run([this] { FForm.EventIndex = QORSelectedRow(lvEvent); }); });
  // A double click acts like the main button.
  for (QTreeWidget* view : {lvReport, lvEvent})
    connect(view, &QTreeWidget::itemDoubleClicked, this, [this] { BtnPreview->click(); });
  FBinder->AddRefresh([this] { Refresh(); });

  auto* lists = new QHBoxLayout;
  lists->addWidget(lvReport, 1);
  lists->addWidget(lvEvent, 1);
  auto* options = new QGridLayout;
  options->addWidget(lblSignInPages, 0, 0);
  options->addWidget(pages, 0, 1);
  options->addWidget(lblSignInOrder, 0, 2);
  options->addWidget(order, 0, 3);
  options->addWidget(lblDeadline, 1, 0);
  options->addWidget(date, 1, 1);
  options->addWidget(time, 1, 2);
  options->addWidget(lblPlace, 2, 0);
  options->addWidget(place, 2, 1, 1, 3);
  options->addWidget(lblFreeText, 3, 0);
  options->addWidget(freeText, 3, 1, 1, 3);
  options->addWidget(lblShow, 4, 0);
  options->addWidget(show, 4, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {BtnPreview, BtnPrint, excel, close})
    buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(options);
  layout->addLayout(buttons);
  resize(560, 480);
  FBinder->Refresh();
}

TfrmPrintQORList::~TfrmPrintQORList() = default;

void TfrmPrintQORList::SetEvent(const TEvent* event) {
  FBinder->Run([this, event] { FForm.SetEvent(event); });
  if (lvEvent->currentItem())
    lvEvent->setFocus();
}

void TfrmPrintQORList::SetReportType(int32_t reportType) {
  FBinder->Run([this, reportType] { FForm.SetReportType(reportType); });
  lvReport->setFocus();
}

void TfrmPrintQORList::SetEventIcons(const std::function<QIcon(const TEvent*)>& icon) {
  for (int i = 0; i < lvEvent->topLevelItemCount() && i < int(FForm.Events.size()); ++i)
    lvEvent->topLevelItem(i)->setIcon(0, icon(FForm.Events[size_t(i)]));
}

void TfrmPrintQORList::Refresh() {
  const QSignalBlocker reports(lvReport);
  const QSignalBlocker events(lvEvent);
  QORSelectRow(lvReport, FForm.ReportIndex);
  QORSelectRow(lvEvent, FForm.EventIndex);
  BtnPreview->setEnabled(FForm.PrintEnabled);
  BtnPrint->setEnabled(FForm.PrintEnabled);
}
