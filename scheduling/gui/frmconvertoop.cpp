#include "scheduling/gui/frmconvertoop.h"

#include "controls/formbinder.h"
#include "foundation/programcontext.h"
#include "model/venue/court.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmConvertOOP::TfrmConvertOOP(TTournament& tournament, TSettings& settings, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament, settings, ui), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmConvertOOP"));
  setWindowTitle(LoadStr(str::convertoop::Caption));
  FForm.Load();
  auto* day = new QComboBox(this);
  day->setObjectName(QStringLiteral("cbDay"));
  FBinder->Bind(FForm.Day, day);
  FBinder->OnChange(day, [this] { FForm.DayChanged(); });
  auto* pages = new QTabWidget(this);
  auto* toOOP = new QWidget(pages);
  FCourts = new QListWidget(toOOP);
  FCourts->setObjectName(QStringLiteral("lvCourts"));
  connect(FCourts, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int row = FCourts->row(item);
    if (row >= 0 && row < int(FForm.Courts.size()))
      FForm.Courts[size_t(row)].Checked = item->checkState() == Qt::Checked;
  });
  auto* from = new QLineEdit(toOOP);
  from->setObjectName(QStringLiteral("edtFrom"));
  from->setInputMask(QStringLiteral("90:00;_"));
  auto* to = new QLineEdit(toOOP);
  to->setObjectName(QStringLiteral("edtTo"));
  to->setInputMask(QStringLiteral("90:00;_"));
  FBinder->Bind(FForm.From, from);
  FBinder->Bind(FForm.To, to);
  auto* doIt = new QPushButton(QStringLiteral("Do It !"), toOOP);
  doIt->setObjectName(QStringLiteral("Button4"));
  FBinder->OnClick(doIt, [this] { FBinder->Apply(FForm.DoIt()); });
  auto* times = new QHBoxLayout;
  times->addWidget(new QLabel(QStringLiteral("Time :"), toOOP));
  times->addWidget(from);
  times->addWidget(new QLabel(QStringLiteral("to"), toOOP));
  times->addWidget(to);
  times->addWidget(doIt);
  auto* toOOPLayout = new QVBoxLayout(toOOP);
  toOOPLayout->addWidget(new QLabel(Program().CourtTerm + QStringLiteral("s:"), toOOP));
  toOOPLayout->addWidget(FCourts);
  toOOPLayout->addLayout(times);
  pages->addTab(toOOP, QStringLiteral("Schedule To OOP"));
  auto* toSchedule = new QWidget(pages);
  FTimes = new QListWidget(toSchedule);
  auto* toScheduleLayout = new QVBoxLayout(toSchedule);
  toScheduleLayout->addWidget(new QLabel(QStringLiteral("Time:"), toSchedule));
  toScheduleLayout->addWidget(FTimes);
  pages->addTab(toSchedule, QStringLiteral("OOP to Schedule"));
  FBinder->AddRefresh([this] { RefreshLists(); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (const char* caption : {"Apply", "OK", "Cancel"}) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    buttons->addWidget(button);
    if (QLatin1String(caption) == QLatin1String("OK"))
      connect(button, &QPushButton::clicked, this, &QDialog::accept);
    else if (QLatin1String(caption) == QLatin1String("Cancel"))
      connect(button, &QPushButton::clicked, this, &QDialog::reject);
  }
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Day:"), day);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(pages, 1);
  layout->addLayout(buttons);
  FBinder->Refresh();
  resize(420, 480);
}

TfrmConvertOOP::~TfrmConvertOOP() = default;

void TfrmConvertOOP::RefreshLists() {
  ShowCourtChecks(*FCourts, FForm.Courts);
  FTimes->clear();
  FTimes->addItems(FForm.TimeSlots);
}
