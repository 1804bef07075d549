#include "scheduling/gui/frmdrawlocation.h"

#include "controls/formbinder.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmDrawLocation::TfrmDrawLocation(TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui), FBinder(std::make_unique<TFormBinder>(ui)) {
  setObjectName(QStringLiteral("frmDrawLocation"));
  setWindowTitle(LoadStr(str::drawlocation::Caption));
  FDraws = new QTreeWidget(this);
  FDraws->setObjectName(QStringLiteral("lvDraws"));
  FDraws->setRootIsDecorated(false);
  FDraws->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FDraws->setHeaderLabels({QStringLiteral("Draw"), QStringLiteral("Location"), QStringLiteral("Court")});
  for (const TDrawLocationForm::TRow& row : FForm.Rows)
    new QTreeWidgetItem(FDraws, {row.Caption, QString(), QString()});
  auto* location = new QComboBox(this);
  location->setObjectName(QStringLiteral("cbLocation"));
  auto* court = new QComboBox(this);
  court->setObjectName(QStringLiteral("cbCourt"));
  FBinder->Bind(FForm.Location, location);
  FBinder->Bind(FForm.Court, court);
  FBinder->OnChange(location, [this] { FForm.LocationChanged(); });
  auto* assign = new QPushButton(QStringLiteral("<<"), this);
  assign->setObjectName(QStringLiteral("btnAssign"));
  auto* clear = new QPushButton(QStringLiteral("Clear"), this);
  FBinder->OnClick(assign, [this] {
    TakeSelection();
    FForm.Assign();
  });
  FBinder->OnClick(clear, [this] {
    TakeSelection();
    FForm.Clear();
  });
  FBinder->AddRefresh([this] { RefreshDraws(); });
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  FBinder->OnClick(ok, [this] {
    FForm.Ok();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* side = new QFormLayout;
  side->addRow(assign);
  side->addRow(QStringLiteral("Location:"), location);
  side->addRow(QStringLiteral("Court:"), court);
  side->addRow(clear);
  auto* body = new QHBoxLayout;
  body->addWidget(FDraws, 1);
  body->addLayout(side);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  FBinder->Refresh();
  resize(640, 420);
}

TfrmDrawLocation::~TfrmDrawLocation() = default;

void TfrmDrawLocation::TakeSelection() {
  for (int i = 0; i < FDraws->topLevelItemCount(); ++i)
    FForm.Rows[size_t(i)].Selected = FDraws->topLevelItem(i)->isSelected();
}

void TfrmDrawLocation::RefreshDraws() {
  for (int i = 0; i < FDraws->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = FDraws->topLevelItem(i);
    item->setText(1, FForm.Rows[size_t(i)].LocationText());
    item->setText(2, FForm.Rows[size_t(i)].CourtText());
  }
}
