#include "federation/gui/frmonlineresultsqor.h"

#include "federation/onlineresultsqorform.h"
#include "foundation/datetime.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QTreeWidget* ChangeList(const char* name, const QStringList& headers) {
  auto* list = new QTreeWidget;
  list->setObjectName(QLatin1String(name));
  list->setHeaderLabels(headers);
  list->setRootIsDecorated(false);
  list->header()->setStretchLastSection(true);
  return list;
}

void Fill(QTreeWidget* list, const std::vector<TOnlineResultsQORForm::TRow>& rows) {
  list->clear();
  for (const TOnlineResultsQORForm::TRow& row : rows) {
    auto* item = new QTreeWidgetItem(list, {row.Time, row.Event, row.Team1, row.Team2, row.Value1, row.Value2});
    for (const auto& [column, bold] : {std::pair{4, row.Bold1}, std::pair{5, row.Bold2}}) {
      QFont font = item->font(column);
      font.setBold(bold);
      item->setFont(column, font);
    }
  }
  for (int column = 0; column < list->columnCount() - 1; ++column)
    list->resizeColumnToContents(column);
}
}  // namespace

TfrmOnlineResultsQOR::TfrmOnlineResultsQOR(TOnlineResultsQORForm& form, QWidget* owner) : QDialog(owner), FForm(form) {
  setObjectName(QStringLiteral("frmOnlineResultsQOR"));
  setWindowTitle(tr("Online Results"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  btnDownload = new QPushButton(tr("Download"));
  btnDownload->setObjectName(QStringLiteral("btnDownload"));
  lblLastDownload = new QLabel(tr("UTC Time:"));
  lblLastDownload->setObjectName(QStringLiteral("lblLastDownload"));
  dtLastDownload = new QDateTimeEdit;
  dtLastDownload->setObjectName(QStringLiteral("dtLastDownload"));
  dtLastDownload->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  dtLastDownload->setDateTime(ToQDateTime(FForm.LastDownload));
  lblLastDownload->setVisible(false);
  dtLastDownload->setVisible(false);
  top->addWidget(btnDownload);
  top->addWidget(lblLastDownload);
  top->addWidget(dtLastDownload);
  top->addStretch();
  layout->addLayout(top);

  auto* pages = new QTabWidget;
  pages->setObjectName(QStringLiteral("PageControl1"));
  lvResult = ChangeList("lvResult", {tr("Time"), tr("Event"), tr("Team 1"), tr("Team 2"), tr("Score"), tr("Scoring Format")});
  lvSchedule = ChangeList("lvSchedule", {tr("Time"), tr("Event"), tr("Team 1"), tr("Team 2"), tr("Court"), tr("Umpire")});
  pages->addTab(lvResult, tr("Results"));
  pages->addTab(lvSchedule, tr("Schedule"));
  layout->addWidget(pages, 1);
  lblCourtInfo = new QLabel(tr("Some matches have been moved to different courts since your last upload. Please update "
                               "the order of play in JX accordingly before resubmitting."));
  lblCourtInfo->setObjectName(QStringLiteral("lblCourtInfo"));
  lblCourtInfo->setWordWrap(true);
  layout->addWidget(lblCourtInfo);

  auto* buttons = new QHBoxLayout;
  auto* process = new QPushButton(tr("Process"));
  process->setObjectName(QStringLiteral("Button1"));
  process->setDefault(true);
  auto* cancel = new QPushButton(tr("Cancel"));
  cancel->setObjectName(QStringLiteral("Button2"));
  buttons->addStretch();
  buttons->addWidget(process);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  connect(btnDownload, &QPushButton::clicked, this, [this] {
    btnDownload->setEnabled(false);
    FForm.LastDownload = FromQDateTime(dtLastDownload->dateTime());
    FForm.DownloadResults();
    btnDownload->setEnabled(true);
    ShowChanges();
  });
  connect(process, &QPushButton::clicked, this, [this] {
    FForm.Process();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  ShowChanges();
  resize(760, 460);
}

void TfrmOnlineResultsQOR::ShowChanges() {
  lblCourtInfo->setVisible(FForm.CourtInfoVisible());
  Fill(lvResult, FForm.ResultRows());
  Fill(lvSchedule, FForm.ScheduleRows());
}

void TfrmOnlineResultsQOR::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_D) {
    lblLastDownload->setVisible(true);
    dtLastDownload->setVisible(true);
    return;
  }
  QDialog::keyPressEvent(event);
}
