#include "exchange/frmfixturetemplateproperties.h"

#include "exchange/fixturetemplateform.h"

#include <QColor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace str::frmfixturetemplate {
inline constexpr TStringEntry General{0, "General"};
inline constexpr TStringEntry Matches{0, "Matches"};
inline constexpr TStringEntry NameLabel{0, "Name:"};
inline constexpr TStringEntry DrawSize{0, "Drawsize:"};
inline constexpr TStringEntry StagesLabel{0, "Stages:"};
inline constexpr TStringEntry Apply{0, "Apply"};
inline constexpr TStringEntry Cancel{0, "Cancel"};
inline constexpr TStringEntry Ok{0, "OK"};
inline constexpr TStringEntry Validate{0, "Validate"};
}  // namespace str::frmfixturetemplate

TfrmFixtureTemplateProperties::TfrmFixtureTemplateProperties(TFixtureTemplateForm& form, QWidget* owner)
    : QDialog(owner), FForm(form) {
  using namespace str::frmfixturetemplate;
  setObjectName(QStringLiteral("frmFixtureTemplateProperties"));
  setWindowTitle(LoadStr(str::fixturetemplate::Caption));
  auto* layout = new QVBoxLayout(this);
  PageControl = new QTabWidget(this);
  auto* general = new QWidget(PageControl);
  auto* fields = new QFormLayout(general);
  edtName = new QLineEdit(general);
  edtName->setObjectName(QStringLiteral("edtName"));
  udDrawSize = new QSpinBox(general);
  udDrawSize->setObjectName(QStringLiteral("udDrawSize"));
  udDrawSize->setRange(2, 32);
  udStages = new QSpinBox(general);
  udStages->setObjectName(QStringLiteral("udstages"));
  udStages->setRange(1, 6);
  fields->addRow(LoadStr(NameLabel), edtName);
  fields->addRow(LoadStr(DrawSize), udDrawSize);
  fields->addRow(LoadStr(StagesLabel), udStages);
  PageControl->addTab(general, LoadStr(General));
  Grid = new QTableWidget(PageControl);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setColumnCount(4);
  Grid->setHorizontalHeaderLabels(
      {QStringLiteral("Team 1"), QStringLiteral("Team 2"), QStringLiteral("Round"), QStringLiteral("Stage")});
  for (int c = 0; c < 4; ++c)
    Grid->setColumnWidth(c, 50);
  Grid->verticalHeader()->setDefaultSectionSize(20);
  PageControl->addTab(Grid, LoadStr(Matches));
  layout->addWidget(PageControl, 1);
  auto* buttons = new QHBoxLayout;
  const auto button = [this, buttons](const TStringEntry& caption, const char* name) {
    auto* b = new QPushButton(LoadStr(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(b);
    return b;
  };
  QPushButton* validate = button(Validate, "btnValidate");
  buttons->addStretch(1);
  QPushButton* ok = button(Ok, "btnOK");
  QPushButton* cancel = button(Cancel, "btnCancel");
  QPushButton* apply = button(Apply, "btnApply");
  ok->setDefault(true);
  layout->addLayout(buttons);
  resize(360, 420);

  const auto sizeChanged = [this] {
    if (FFilling)
      return;
    ReadGrid();
    ReadGeneral();
    FForm.RebuildGrid();
    ShowGrid();
  };
  connect(udDrawSize, &QSpinBox::valueChanged, this, sizeChanged);
  connect(udStages, &QSpinBox::valueChanged, this, sizeChanged);
  connect(Grid, &QTableWidget::cellChanged, this, [this] {
    if (!FFilling) {
      ReadGrid();
      ShowGrid();
    }
  });
  const auto applied = [this] {
    ReadGeneral();
    ReadGrid();
    const bool done = FForm.Apply();
    if (FForm.NameFocused) {
      PageControl->setCurrentIndex(0);
      edtName->setFocus();
    }
    return done;
  };
  connect(apply, &QPushButton::clicked, this, applied);
  connect(ok, &QPushButton::clicked, this, [this, applied] {
    if (applied())
      accept();
  });
  connect(cancel, &QPushButton::clicked, this, &TfrmFixtureTemplateProperties::reject);
  connect(validate, &QPushButton::clicked, this, [this] {
    ReadGeneral();
    ReadGrid();
    FForm.Validate();
    ShowGrid();
  });
  ShowForm();
}

void TfrmFixtureTemplateProperties::reject() {
  FForm.Cancel();
  QDialog::reject();
}

void TfrmFixtureTemplateProperties::ShowForm() {
  FFilling = true;
  edtName->setText(FForm.Name);
  udDrawSize->setValue(FForm.DrawSize);
  udStages->setValue(FForm.Stages);
  FFilling = false;
  ShowGrid();
}

void TfrmFixtureTemplateProperties::ShowGrid() {
  FFilling = true;
  const int rows = int(FForm.Grid.size());
  Grid->setRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    const TFixtureTemplateForm::TGridRow& row = FForm.Grid[size_t(r)];
    Grid->setVerticalHeaderItem(r, new QTableWidgetItem(row[TFixtureTemplateForm::gcMatchNr]));
    for (int c = 0; c < 4; ++c) {
      const auto column = TFixtureTemplateForm::TColumn(c + 1);
      auto* item = new QTableWidgetItem(row[size_t(column)]);
      // A round or stage beyond what the size and stages allow stands out.
      if (FForm.Warns(r, column))
        item->setBackground(QColor(255, 228, 128));
      Grid->setItem(r, c, item);
    }
  }
  FFilling = false;
}

void TfrmFixtureTemplateProperties::ReadGrid() {
  for (int r = 0; r < Grid->rowCount() && size_t(r) < FForm.Grid.size(); ++r)
    for (int c = 0; c < 4; ++c)
      if (const QTableWidgetItem* item = Grid->item(r, c))
        FForm.Grid[size_t(r)][size_t(c + 1)] = item->text();
}

void TfrmFixtureTemplateProperties::ReadGeneral() {
  FForm.Name = edtName->text();
  FForm.DrawSize = udDrawSize->value();
  FForm.Stages = udStages->value();
}
