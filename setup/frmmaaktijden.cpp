#include "setup/frmmaaktijden.h"

#include "controls/formbinder.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmMaakTijden::TfrmMaakTijden(int32_t sport, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(sport), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmMaakTijden"));
  setWindowTitle(LoadStr(str::times::Caption));
  auto* form = new QFormLayout;
  struct TList {
    TChoiceField* Field;
    const char* Caption;
  };
  for (const TList& list :
       {TList{&FForm.Start, "Start"}, TList{&FForm.Stop, "Stop"}, TList{&FForm.Interval, "Interval"},
        TList{&FForm.Staggers, "Nr of Staggers"}, TList{&FForm.StaggerInterval, "Stagger Interval"}}) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString::fromLatin1(list.Caption));
    FBinder->Bind(*list.Field, combo);
    FBinder->OnChange(combo, [this] { FForm.RefreshPreview(); });
    form->addRow(QString::fromLatin1(list.Caption), combo);
  }
  auto* max = new QSpinBox(this);
  max->setObjectName(QStringLiteral("MaxTimes"));
  FBinder->Bind(FForm.MaxTimes, max);
  FBinder->OnChange(max, [this] { FForm.RefreshPreview(); });
  form->addRow(QStringLiteral("Max. Times:"), max);
  FReplace = new QRadioButton(QStringLiteral("Replace"), this);
  FAdd = new QRadioButton(QStringLiteral("Add"), this);
  FBinder->Bind(FForm.Replace, FReplace);
  FBinder->Follow(FForm.AddChoice, FAdd);
  // Switching between Replace and Add alone leaves the preview as it is.
  connect(FAdd, &QRadioButton::clicked, this, [this] { FForm.Replace.Checked = false; });
  FBinder->AddRefresh([this] { FAdd->setChecked(!FForm.Replace.Checked); });
  form->addRow(FReplace, FAdd);

  FPreview = new QTableWidget(2, 0, this);
  FPreview->horizontalHeader()->hide();
  FPreview->verticalHeader()->hide();
  FPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FPreview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FPreview->setFixedHeight(2 * FPreview->verticalHeader()->defaultSectionSize() +
                           FPreview->horizontalScrollBar()->sizeHint().height() + 2 * FPreview->frameWidth());
  FBinder->AddRefresh([this] { ShowPreview(); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (FBinder->Apply(FForm.Ok()))
      accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(FPreview);
  layout->addWidget(buttons);
  FBinder->Refresh();
}

TfrmMaakTijden::~TfrmMaakTijden() = default;

void TfrmMaakTijden::SetColumns(int32_t columns) {
  FForm.Columns = columns;
  FBinder->Run([this] { FForm.RefreshPreview(); });
}

void TfrmMaakTijden::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FBinder->Run([this] { FForm.RefreshPreview(); });
}

void TfrmMaakTijden::ShowPreview() {
  const QStringList headers = FForm.Headers();
  FPreview->setColumnCount(int(headers.size()));
  for (int column = 0; column < headers.size(); ++column) {
    FPreview->setItem(0, column, new QTableWidgetItem(headers[column]));
    FPreview->setItem(
        1, column, new QTableWidgetItem(column < FForm.Preview.size() ? FForm.Preview[column] : QString()));
  }
}
