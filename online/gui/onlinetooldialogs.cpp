#include "online/gui/onlinetooldialogs.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "online/publishcompanions.h"
#include "online/tournamentdefinitions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
void AddStructureItems(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<TSelectStructureForm::TNode>& nodes) {
  for (const TSelectStructureForm::TNode& node : nodes) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, node.Name);
    AddStructureItems(item, tree, node.Children);
  }
}
}  // namespace

TfrmTournamentDefinitions::TfrmTournamentDefinitions(TTournamentDefinitionsForm& form, QWidget* parent)
    : QDialog(parent), F(form) {
  setWindowTitle(QStringLiteral("Tournament Definitions"));
  auto* layout = new QVBoxLayout(this);
  FList = new QTreeWidget(this);
  FList->setObjectName(QStringLiteral("lvDefinitions"));
  FList->setRootIsDecorated(false);
  FList->setHeaderLabels({QStringLiteral("Tournament Key"), QStringLiteral("Download date"), QStringLiteral("Events")});
  layout->addWidget(FList);
  auto* row = new QHBoxLayout;
  QPushButton* add = PlainButton(this, QStringLiteral("Add"), "btnAdd");
  QPushButton* edit = PlainButton(this, QStringLiteral("Edit"), "btnEdit");
  QPushButton* reset = PlainButton(this, QStringLiteral("Reset"), "btnReset");
  QPushButton* del = PlainButton(this, QStringLiteral("Delete"), "btnDelete");
  QPushButton* close = PlainButton(this, QStringLiteral("Close"), "btnClose");
  for (QPushButton* hidden : {add, edit, reset}) {
    hidden->hide();
    row->addWidget(hidden);
  }
  row->addWidget(del);
  row->addStretch();
  row->addWidget(close);
  layout->addLayout(row);
  auto* showReset = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F5), this);
  connect(showReset, &QShortcut::activated, reset, &QWidget::show);
  connect(del, &QPushButton::clicked, this, [this] {
    if (F.Delete(FList->indexOfTopLevelItem(FList->currentItem())))
      ShowDefinitions();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  resize(480, 300);
  ShowDefinitions();
}

void TfrmTournamentDefinitions::ShowDefinitions() {
  F.ShowDefinitions();
  FList->clear();
  for (const TTournamentDefinitionsForm::TRow& row : F.Rows)
    new QTreeWidgetItem(FList, {row.Key, row.Downloaded, QString::number(row.Events)});
}

TfrmStartTournament::TfrmStartTournament(TStartTournamentForm& form, QWidget* parent) : QDialog(parent), F(form) {
  setWindowTitle(QStringLiteral("Start Tournament"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(TStartTournamentForm::Question(), this));
  auto choice = [this, layout](const QString& text, const QString& hint, const char* name, int32_t selection) {
    auto* button = new QRadioButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    auto* hintLabel = new QLabel(hint, this);
    hintLabel->setIndent(24);
    layout->addWidget(button);
    layout->addWidget(hintLabel);
    connect(button, &QRadioButton::clicked, this, [this, selection] { F.Selection = selection; });
  };
  choice(TStartTournamentForm::OfficialText(), TStartTournamentForm::OfficialHint(), "btnOfficial",
         TStartTournamentForm::selOfficial);
  choice(TStartTournamentForm::ClubText(), TStartTournamentForm::ClubHint(), "btnClub", TStartTournamentForm::selClub);
  AddPickerButtons(*this, *layout, [this] {
    if (F.Ok())
      accept();
  });
}

TfrmTournamentDayProperties::TfrmTournamentDayProperties(TTournamentDayPropertiesForm& form, IUserInterface& ui,
                                                         QWidget* parent)
    : QDialog(parent), FBinder(std::make_unique<TFormBinder>(ui)) {
  setWindowTitle(QStringLiteral("Day Properties"));
  auto* layout = new QVBoxLayout(this);
  auto* day = new QLabel(this);
  day->setObjectName(QStringLiteral("lblDay"));
  layout->addWidget(day);
  auto* allow = new QCheckBox(QStringLiteral("Player can specify availability"), this);
  allow->setObjectName(QStringLiteral("cbAllowAvailability"));
  layout->addWidget(allow);
  auto* times = new QFormLayout;
  auto* start = new QComboBox(this);
  start->setObjectName(QStringLiteral("cbStart"));
  auto* end = new QComboBox(this);
  end->setObjectName(QStringLiteral("cbEnd"));
  times->addRow(QStringLiteral("Start:"), start);
  times->addRow(QStringLiteral("End:"), end);
  layout->addLayout(times);
  FBinder->Bind(form.Day, day);
  FBinder->Bind(form.Allow, allow);
  FBinder->Bind(form.Start, start);
  FBinder->Bind(form.End, end);
  FBinder->OnChange(allow, [&form] { form.AllowChanged(); });
  AddDialogButtons(*this, *layout, *FBinder, [&form] { return form.ApplyDay(); });
  FBinder->Refresh();
}

TfrmTournamentDayProperties::~TfrmTournamentDayProperties() = default;

TfrmSelectStructure::TfrmSelectStructure(TSelectStructureForm& form, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Select Organization"));
  auto* layout = new QVBoxLayout(this);
  FTree = new QTreeWidget(this);
  FTree->setObjectName(QStringLiteral("tvStructure"));
  FTree->setHeaderHidden(true);
  FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  form.Build();
  AddStructureItems(nullptr, FTree, form.Nodes);
  FTree->expandAll();
  layout->addWidget(FTree);
  // OK has no effect of its own: what a chosen organization does is not decided yet.
  AddPickerButtons(*this, *layout, [] {});
  resize(360, 420);
}
