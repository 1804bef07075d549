#include "draws/gui/frmdrawproperties.h"

#include "draws/gui/frmmakedrawssettings.h"
#include "foundation/commandguard.h"
#include "foundation/userinterface.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

template <class T>
T* PropNamed(T* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

void PropShowList(QComboBox* box, QLabel* label, const TDrawPropertiesForm::TList& list) {
  const QSignalBlocker block(box);
  box->clear();
  for (const TDrawPropertiesForm::TItem& item : list.Items)
    box->addItem(item.Text, item.Value);
  box->setCurrentIndex(list.Index);
  box->setEnabled(list.Enabled);
  if (label)
    label->setEnabled(list.Enabled);
}

}  // namespace

TfrmDrawProperties::TfrmDrawProperties(TTournament& tournament, IUserInterface& ui, TDM* dm, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(tournament, ui, dm, DefaultDrawColumnChoices()) {
  setObjectName(QStringLiteral("frmDrawProperties"));
  setWindowTitle(LoadStr(str::drawproperties::Caption));
  auto* layout = new QVBoxLayout(this);
  pgPages = PropNamed(new QTabWidget(this), "pgPages");
  layout->addWidget(pgPages, 1);

  auto* general = new QWidget(pgPages);
  auto* form = new QFormLayout(general);
  lblEvent = PropNamed(new QLabel(general), "lblEvent");
  edtName = PropNamed(new QLineEdit(general), "edtName");
  cbType = PropNamed(new QComboBox(general), "cbType");
  cbSize = PropNamed(new QComboBox(general), "cbSize");
  cbStage = PropNamed(new QComboBox(general), "cbStage");
  cbConsolation = PropNamed(new QComboBox(general), "cbConsolation");
  cbLastFeedIn = PropNamed(new QComboBox(general), "cbLastFeedIn");
  cbPlayOff = PropNamed(new QComboBox(general), "cbPlayOff");
  cbConsPlayOff = PropNamed(new QComboBox(general), "cbConsPlayOff");
  spnPosition = PropNamed(new QSpinBox(general), "spnPosition");
  spnPosition->setRange(0, 1000);
  cbRounds = PropNamed(new QComboBox(general), "cbRounds");
  lblConsolation = new QLabel(QStringLiteral("Consolation:"), general);
  lblLastFeedIn = new QLabel(QStringLiteral("Last feed-in:"), general);
  lblPlayOff = new QLabel(QStringLiteral("Play-off:"), general);
  lblConsPlayOff = new QLabel(QStringLiteral("Cons. Playoff:"), general);
  lblRounds = new QLabel(QStringLiteral("Rounds:"), general);
  form->addRow(QStringLiteral("Event:"), lblEvent);
  form->addRow(QStringLiteral("Name:"), edtName);
  form->addRow(QStringLiteral("Type:"), cbType);
  form->addRow(QStringLiteral("Size:"), cbSize);
  form->addRow(QStringLiteral("Stage:"), cbStage);
  form->addRow(lblConsolation, cbConsolation);
  form->addRow(lblLastFeedIn, cbLastFeedIn);
  form->addRow(lblPlayOff, cbPlayOff);
  form->addRow(lblConsPlayOff, cbConsPlayOff);
  form->addRow(QStringLiteral("Position:"), spnPosition);
  form->addRow(lblRounds, cbRounds);
  pgPages->addTab(general, QStringLiteral("General"));

  auto* layoutPage = new QWidget(pgPages);
  form = new QFormLayout(layoutPage);
  cbFooter = PropNamed(new QComboBox(layoutPage), "cbFooter");
  lvColumns = PropNamed(new QListWidget(layoutPage), "lvColumns");
  form->addRow(QStringLiteral("Footer:"), cbFooter);
  form->addRow(QStringLiteral("Columns:"), lvColumns);
  pgPages->addTab(layoutPage, QStringLiteral("Layout"));

  auto* grading = new QWidget(pgPages);
  form = new QFormLayout(grading);
  cbGrading = PropNamed(new QComboBox(grading), "cbGrading");
  form->addRow(QStringLiteral("Grading:"), cbGrading);
  if (FForm.GradingVisible)
    pgPages->addTab(grading, QStringLiteral("Grading"));
  else
    grading->hide();

  auto* buttons = new QHBoxLayout;
  btnApply = PropNamed(new QPushButton(QStringLiteral("Apply"), this), "btnApply");
  btnCancel = PropNamed(new QPushButton(QStringLiteral("Cancel"), this), "btnCancel");
  btnOK = PropNamed(new QPushButton(QStringLiteral("OK"), this), "btnOK");
  btnOK->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(btnApply);
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnOK);
  layout->addLayout(buttons);

  const auto changed = [this](void (TDrawPropertiesForm::*handler)(int32_t)) {
    return [this, handler](int index) {
      (FForm.*handler)(index);
      Refresh();
    };
  };
  connect(cbType, &QComboBox::currentIndexChanged, this, changed(&TDrawPropertiesForm::SetTypeIndex));
  connect(cbSize, &QComboBox::currentIndexChanged, this, changed(&TDrawPropertiesForm::SetSizeIndex));
  connect(cbConsolation, &QComboBox::currentIndexChanged, this,
          changed(&TDrawPropertiesForm::SetConsolationIndex));
  connect(cbLastFeedIn, &QComboBox::currentIndexChanged, this,
          changed(&TDrawPropertiesForm::SetLastFeedInIndex));
  connect(cbConsPlayOff, &QComboBox::currentIndexChanged, this,
          changed(&TDrawPropertiesForm::SetConsolationPlayOffIndex));
  connect(cbRounds, &QComboBox::currentIndexChanged, this, changed(&TDrawPropertiesForm::SetRoundsIndex));
  connect(cbPlayOff, &QComboBox::currentIndexChanged, this, [this](int i) { FForm.PlayOffs.Index = i; });
  connect(edtName, &QLineEdit::textChanged, this, [this](const QString& text) { FForm.Name = text; });
  connect(cbStage, &QComboBox::currentIndexChanged, this, [this](int i) { FForm.Stages.Index = i; });
  connect(cbFooter, &QComboBox::currentIndexChanged, this, [this](int i) { FForm.Footers.Index = i; });
  connect(cbGrading, &QComboBox::currentIndexChanged, this, [this](int i) { FForm.Gradings.Index = i; });
  connect(spnPosition, &QSpinBox::valueChanged, this, [this](int value) { FForm.Position = value; });
  connect(lvColumns, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    const int row = lvColumns->row(item);
    if (row >= 0 && row < int(FForm.Columns.size()))
      FForm.Columns[size_t(row)].Checked = item->checkState() == Qt::Checked;
  });
  connect(btnApply, &QPushButton::clicked, this, [this] { Apply(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnOK, &QPushButton::clicked, this, &TfrmDrawProperties::accept);
  Refresh();
  resize(460, 440);
}

void TfrmDrawProperties::SetDraw(TDraw* draw) {
  FForm.SetDraw(draw);
  Refresh();
}

void TfrmDrawProperties::Refresh() {
  if (edtName->text() != FForm.Name) {
    const QSignalBlocker block(edtName);
    edtName->setText(FForm.Name);
  }
  lblEvent->setText(FForm.EventName);
  PropShowList(cbType, nullptr, FForm.Types);
  PropShowList(cbSize, nullptr, FForm.Sizes);
  PropShowList(cbStage, nullptr, FForm.Stages);
  PropShowList(cbConsolation, lblConsolation, FForm.Consolations);
  PropShowList(cbLastFeedIn, lblLastFeedIn, FForm.LastFeedIns);
  PropShowList(cbPlayOff, lblPlayOff, FForm.PlayOffs);
  PropShowList(cbConsPlayOff, lblConsPlayOff, FForm.ConsolationPlayOffs);
  PropShowList(cbRounds, lblRounds, FForm.Rounds);
  lblRounds->setVisible(FForm.RoundsVisible);
  cbRounds->setVisible(FForm.RoundsVisible);
  {
    const QSignalBlocker block(spnPosition);
    spnPosition->setValue(FForm.Position);
  }
  PropShowList(cbFooter, nullptr, FForm.Footers);
  PropShowList(cbGrading, nullptr, FForm.Gradings);
  const QSignalBlocker block(lvColumns);
  lvColumns->clear();
  for (const TDrawColumnChoice& column : FForm.Columns) {
    auto* item = new QListWidgetItem(column.Title, lvColumns);
    item->setCheckState(column.Checked ? Qt::Checked : Qt::Unchecked);
  }
}

bool TfrmDrawProperties::Apply() {
  bool applied = false;
  RunGuarded(FUI, [this, &applied] { applied = FForm.ApplyChanges(); });
  if (!applied && FForm.Name.trimmed().isEmpty())
    edtName->setFocus();
  Refresh();
  return applied;
}

void TfrmDrawProperties::accept() {
  if (Apply())
    QDialog::accept();
}

void TfrmDrawProperties::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers hidden = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
  if (event->key() == Qt::Key_F5 && (event->modifiers() & hidden) == hidden) {
    FForm.AddProgressiveKnockout();
    Refresh();
    return;
  }
  QDialog::keyPressEvent(event);
}
