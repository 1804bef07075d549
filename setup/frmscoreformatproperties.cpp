#include "setup/frmscoreformatproperties.h"

#include "controls/formbinder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmScoreFormatProperties::TfrmScoreFormatProperties(TTournament& tournament, IUserInterface& ui,
                                                     QWidget* parent)
    : QDialog(parent), FForm(tournament), FBinder(std::make_unique<TFormBinder>(ui)) {
  setWindowTitle(LoadStr(str::scoreformat::Caption));
  auto* name = new QLineEdit(this);
  name->setObjectName(QStringLiteral("Name"));
  auto* bestOf = new QSpinBox(this);
  bestOf->setObjectName(QStringLiteral("BestOf"));
  auto* setType = new QComboBox(this);
  setType->setObjectName(QStringLiteral("SetType"));
  auto* lastSet = new QComboBox(this);
  lastSet->setObjectName(QStringLiteral("LastSetType"));
  auto* lastSetLabel = new QLabel(QStringLiteral("Last Set:"), this);
  auto* score = new QSpinBox(this);
  score->setObjectName(QStringLiteral("Score"));
  auto* scoreLabel = new QLabel(QStringLiteral("Score:"), this);
  FBinder->Bind(FForm.Name, name);
  FBinder->Bind(FForm.BestOf, bestOf);
  FBinder->Bind(FForm.SetType, setType);
  FBinder->OnChange(setType, [this] { FForm.SetTypeChanged(); });
  FBinder->Bind(FForm.LastSetType, lastSet);
  FBinder->Follow(FForm.LastSetType, lastSetLabel);
  FBinder->Bind(FForm.Score, score);
  FBinder->Follow(FForm.Score, scoreLabel);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Name:"), name);
  form->addRow(QStringLiteral("Best of:"), bestOf);
  form->addRow(QStringLiteral("Set Type:"), setType);
  form->addRow(lastSetLabel, lastSet);
  form->addRow(scoreLabel, score);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* apply = new QPushButton(QStringLiteral("Apply"), this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] {
    if (FBinder->Apply(FForm.Apply()))
      accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(apply, &QPushButton::clicked, this, [this] { FBinder->Apply(FForm.Apply()); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(apply);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  FBinder->Refresh();
}

TfrmScoreFormatProperties::~TfrmScoreFormatProperties() = default;

void TfrmScoreFormatProperties::SetScoreFormat(TScoringFormat* format) {
  FForm.SetScoreFormat(format);
  FBinder->Refresh();
}
