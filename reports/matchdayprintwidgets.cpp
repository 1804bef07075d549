#include "reports/matchdayprintwidgets.h"

#include "controls/formbinder.h"
#include "foundation/commandguard.h"
#include "reports/matchdayprintform.h"

#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TMatchDayPrintWidgets::TMatchDayPrintWidgets(QDialog& dialog, TMatchDayPrintForm& form, TFormBinder& binder) {
  lvDay = new QListWidget(&dialog);
  lvDay->setObjectName(QStringLiteral("lvDay"));
  lvDay->addItems(form.DayCaptions);
  lvDay->setSelectionMode(QAbstractItemView::SingleSelection);
  // The chosen day is the selected row, not the current one: a list that takes the focus
  // makes its first row current without selecting it, and that is no choice of the desk's.
  QObject::connect(lvDay, &QListWidget::itemSelectionChanged, &dialog, [this, &form, &binder] {
    const QList<QListWidgetItem*> selected = lvDay->selectedItems();
    const int row = selected.isEmpty() ? -1 : lvDay->row(selected.first());
    if (row != form.Day)
      binder.Run([&form, row] { form.Day = row; });
  });
  binder.AddRefresh([this, &form] {
    const QSignalBlocker block(lvDay);
    if (form.Day < 0) {
      lvDay->clearSelection();
    } else if (QListWidgetItem* item = lvDay->item(form.Day)) {
      lvDay->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
      lvDay->scrollToItem(item);
    }
  });

  TimeRow = new QWidget(&dialog);
  auto* times = new QHBoxLayout(TimeRow);
  times->setContentsMargins(0, 0, 0, 0);
  lblTime = new QLabel(QStringLiteral("Time :"), TimeRow);
  lblTo = new QLabel(QStringLiteral("to"), TimeRow);
  Time1 = TimeEdit(TimeRow, "Time1", form.Time1, binder);
  Time2 = TimeEdit(TimeRow, "Time2", form.Time2, binder);
  times->addWidget(lblTime);
  times->addWidget(Time1);
  times->addWidget(lblTo);
  times->addWidget(Time2);
  times->addStretch();
  binder.Follow(form.Time1, lblTime);
  binder.Follow(form.Time2, lblTo);

  cbLocation = Combo(&dialog, "cbLocation");
  binder.Bind(form.Location, cbLocation);
  cbShow = Combo(&dialog, "cbShow");
  binder.Bind(form.Show, cbShow);

  Rows = new QFormLayout;
  Rows->addRow(TimeRow);
  Rows->addRow(QStringLiteral("Location:"), cbLocation);
}

QLineEdit* TMatchDayPrintWidgets::TimeEdit(QWidget* parent, const char* name, TTimeOfDayField& field,
                                           TFormBinder& binder) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setInputMask(QStringLiteral("90:00;_"));
  edit->setMaxLength(5);
  edit->setFixedWidth(60);
  binder.Bind(field, edit);
  return edit;
}

QComboBox* TMatchDayPrintWidgets::Combo(QWidget* parent, const char* name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  return combo;
}

QPushButton* TMatchDayPrintWidgets::Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

QPushButton* TMatchDayPrintWidgets::Finish(QDialog& dialog, IUserInterface& ui, TFormBinder& binder,
                                           const QString& main, const QString& other,
                                           std::function<TApplyResult()> run, bool closeOnSuccess) {
  QPushButton* button = Button(&dialog, "Button1", main);
  button->setDefault(true);
  binder.OnClick(button, [&dialog, &ui, &binder, run = std::move(run), closeOnSuccess] {
    TApplyResult result = TApplyResult::Failure(QString());
    RunGuarded(ui, [&] { result = run(); });
    if (binder.Apply(result) && closeOnSuccess)
      dialog.accept();
  });
  QPushButton* close = Button(&dialog, "Button2", other);
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(button);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(lvDay, 1);
  layout->addLayout(Rows);
  layout->addLayout(buttons);
  dialog.resize(300, 480);
  return button;
}
