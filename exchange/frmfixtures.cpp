#include "exchange/frmfixtures.h"

#include "exchange/fixturesform.h"
#include "exchange/fixturetemplateform.h"
#include "exchange/frmfixturetemplateproperties.h"
#include "exchange/frmimportfixtures.h"
#include "exchange/importfixturesform.h"
#include "foundation/textutils.h"
#include "foundation/userinterface.h"
#include "model/events/draw.h"
#include "model/formats/fixturetemplate.h"
#include "model/information/tournamentinformation.h"
#include "model/kernel/tournament.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace str::frmfixtures {
inline constexpr TStringEntry Caption{0, "Fixtures"};
inline constexpr TStringEntry Attach{0, "<<"};
inline constexpr TStringEntry Clear{0, "Clear"};
inline constexpr TStringEntry Execute{0, "Execute"};
inline constexpr TStringEntry ExecuteAll{0, "Execute All"};
inline constexpr TStringEntry SetDefault{0, "Set Default"};
inline constexpr TStringEntry Add{0, "Add Fixture Template"};
inline constexpr TStringEntry Delete{0, "Delete Fixture Template"};
inline constexpr TStringEntry Import{0, "Import"};
inline constexpr TStringEntry Export{0, "Export"};
inline constexpr TStringEntry Close{0, "Close"};
inline constexpr TStringEntry ImportFilter{0, "Excel files (*.xls;*.xlsx)|*.xls;*.xlsx"};
inline constexpr TStringEntry ExportFilter{0, "XLSX (*.xlsx)|*.xlsx"};
}  // namespace str::frmfixtures

namespace {
QPushButton* AddButton(QBoxLayout* layout, QWidget* parent, const TStringEntry& caption, const char* name) {
  auto* button = new QPushButton(LoadStr(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  layout->addWidget(button);
  return button;
}

// Draw names run long ("Division 1 - Division 1"): every column as wide as its texts.
void FitFixtureListColumns(QTreeWidget* list) {
  for (int column = 0; column < list->columnCount(); ++column)
    list->resizeColumnToContents(column);
}

template <typename T>
T* Selected(const QTreeWidget* list) {
  const QTreeWidgetItem* item = list->currentItem();
  return item ? static_cast<T*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}
}  // namespace

TfrmFixtures::TfrmFixtures(TTournament& tournament, TFixturesForm& form, IUserInterface& ui, QWidget* owner)
    : QDialog(owner), FTournament(tournament), FForm(form), FUI(ui) {
  using namespace str::frmfixtures;
  setObjectName(QStringLiteral("frmFixtures"));
  setWindowTitle(LoadStr(Caption));
  auto* layout = new QVBoxLayout(this);
  auto* toolbar = new QHBoxLayout;
  QPushButton* add = AddButton(toolbar, this, Add, "btnAddFixtureTemplate");
  QPushButton* remove = AddButton(toolbar, this, Delete, "btnDeleteFixtureTemplate");
  QPushButton* import = AddButton(toolbar, this, Import, "btnImport");
  QPushButton* exportButton = AddButton(toolbar, this, Export, "btnExport");
  toolbar->addStretch(1);
  QPushButton* close = AddButton(toolbar, this, Close, "btnClose");
  layout->addLayout(toolbar);
  auto* lists = new QHBoxLayout;
  lvDraw = new QTreeWidget(this);
  lvDraw->setObjectName(QStringLiteral("lvDraw"));
  lvDraw->setRootIsDecorated(false);
  lvDraw->setHeaderLabels({QStringLiteral("Draw"), QStringLiteral("Size"), QStringLiteral("Template")});
  auto* buttons = new QVBoxLayout;
  QPushButton* attach = AddButton(buttons, this, Attach, "btnAttach");
  QPushButton* clear = AddButton(buttons, this, Clear, "btnClear");
  QPushButton* execute = AddButton(buttons, this, Execute, "btnExecute");
  QPushButton* executeAll = AddButton(buttons, this, ExecuteAll, "btnExecuteAll");
  QPushButton* setDefault = AddButton(buttons, this, SetDefault, "btnSetDefault");
  buttons->addStretch(1);
  lvFixtureTemplates = new QTreeWidget(this);
  lvFixtureTemplates->setObjectName(QStringLiteral("lvFixtureTemplates"));
  lvFixtureTemplates->setRootIsDecorated(false);
  lvFixtureTemplates->setHeaderLabels({QStringLiteral("Template"), QStringLiteral("Size"),
                                       QStringLiteral("Stages"), QStringLiteral("Validate"),
                                       QStringLiteral("Default")});
  lists->addWidget(lvDraw, 1);
  lists->addLayout(buttons);
  lists->addWidget(lvFixtureTemplates, 1);
  layout->addLayout(lists, 1);
  resize(760, 420);

  connect(attach, &QPushButton::clicked, this, [this] {
    const int row = lvDraw->indexOfTopLevelItem(lvDraw->currentItem());
    if (FForm.Attach(Selected<TFixtureTemplate>(lvFixtureTemplates), Selected<TDraw>(lvDraw))) {
      ShowDraws();
      if (row + 1 < lvDraw->topLevelItemCount())
        lvDraw->setCurrentItem(lvDraw->topLevelItem(row + 1));
    }
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    FForm.Clear(Selected<TDraw>(lvDraw));
    ShowDraws();
  });
  connect(execute, &QPushButton::clicked, this, [this] { FForm.Execute(Selected<TDraw>(lvDraw)); });
  connect(executeAll, &QPushButton::clicked, this, [this] { FForm.ExecuteAll(); });
  connect(setDefault, &QPushButton::clicked, this, [this] {
    FForm.SetDefault(Selected<TFixtureTemplate>(lvFixtureTemplates));
    ShowFixtureTemplates();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    if (FForm.DeleteTemplate(Selected<TFixtureTemplate>(lvFixtureTemplates))) {
      ShowFixtureTemplates();
      ShowDraws();
    }
  });
  connect(import, &QPushButton::clicked, this, [this] { ImportTemplates(); });
  connect(add, &QPushButton::clicked, this, [this] { AddTemplate(); });
  connect(lvFixtureTemplates, &QTreeWidget::itemDoubleClicked, this, [this] {
    TFixtureTemplate* fixtureTemplate = Selected<TFixtureTemplate>(lvFixtureTemplates);
    if (fixtureTemplate && EditTemplate(fixtureTemplate)) {
      ShowFixtureTemplates();
      SelectTemplate(fixtureTemplate);
    }
  });
  connect(exportButton, &QPushButton::clicked, this, [this] { ExportTemplates(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  ShowDraws();
  ShowFixtureTemplates();
}

void TfrmFixtures::ShowDraws() {
  const int row = qMax(0, lvDraw->indexOfTopLevelItem(lvDraw->currentItem()));
  lvDraw->clear();
  for (TDraw* draw : FForm.Draws) {
    auto* item =
        new QTreeWidgetItem(lvDraw, {draw->FullDrawName(), draw->DrawSizeString(),
                                     draw->FixtureTemplate ? draw->FixtureTemplate->Name : QString()});
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(draw));
  }
  if (lvDraw->topLevelItemCount() > 0)
    lvDraw->setCurrentItem(lvDraw->topLevelItem(qMin(row, lvDraw->topLevelItemCount() - 1)));
  FitFixtureListColumns(lvDraw);
}

void TfrmFixtures::ShowFixtureTemplates() {
  lvFixtureTemplates->clear();
  for (TFixtureTemplate* t : FTournament.FixtureTemplates()) {
    auto* item = new QTreeWidgetItem(lvFixtureTemplates, FForm.TemplateRow(t));
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(t));
    for (int column : {1, 2})
      item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  }
  if (lvFixtureTemplates->topLevelItemCount() > 0)
    lvFixtureTemplates->setCurrentItem(lvFixtureTemplates->topLevelItem(0));
  FitFixtureListColumns(lvFixtureTemplates);
}

void TfrmFixtures::ImportTemplates() {
  TImportFixturesForm form(FTournament, FUI);
  TfrmImportFixtures wizard(form, this);
  RunDialog(wizard);
  ShowFixtureTemplates();
}

bool TfrmFixtures::EditTemplate(TFixtureTemplate* fixtureTemplate) {
  TFixtureTemplateForm form(FTournament, FUI);
  form.SetFixtureTemplate(fixtureTemplate);
  TfrmFixtureTemplateProperties dialog(form, this);
  return RunDialog(dialog) == QDialog::Accepted;
}

void TfrmFixtures::AddTemplate() {
  TFixtureTemplate* fixtureTemplate = FTournament.FixtureTemplates().Add();
  fixtureTemplate->DrawSize = 8;
  fixtureTemplate->Stages = 2;
  fixtureTemplate->Name = QStringLiteral("New");
  if (!EditTemplate(fixtureTemplate)) {
    fixtureTemplate->Delete();
    return;
  }
  ShowFixtureTemplates();
  SelectTemplate(fixtureTemplate);
}

void TfrmFixtures::SelectTemplate(const TFixtureTemplate* fixtureTemplate) {
  for (int r = 0; r < lvFixtureTemplates->topLevelItemCount(); ++r) {
    QTreeWidgetItem* item = lvFixtureTemplates->topLevelItem(r);
    if (item->data(0, Qt::UserRole).value<void*>() == fixtureTemplate) {
      lvFixtureTemplates->setCurrentItem(item);
      lvFixtureTemplates->scrollToItem(item);
      lvFixtureTemplates->setFocus();
    }
  }
}

void TfrmFixtures::ExportTemplates() {
  TFileChoice choice;
  choice.Filter = LoadStr(str::frmfixtures::ExportFilter);
  choice.DefaultSuffix = QStringLiteral("XLSX");
  const TTournamentInformation* information = FTournament.TournamentInformation;
  choice.FileName = RemoveInvalidFileNameChars(QStringLiteral("Fixtures ") +
                                               (information ? information->TournamentName : QString()));
  const QString fileName = FUI.ChooseSaveFile(choice);
  if (!fileName.isEmpty())
    ExportFixtureTemplates(FTournament, fileName);
}
