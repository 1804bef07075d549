#include "setup/frmleagueproperties.h"

#include "controls/dialogbuttons.h"
#include "controls/formbinder.h"
#include "controls/imagelist.h"
#include "controls/korvellistview.h"
#include "setup/availabilitypage.h"
#include "setup/propertieswidgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QSpinBox* LeagueSpinRow(QWidget* parent, QFormLayout* layout, TFormBinder& binder, TSpinField& field,
                        const QString& caption, const char* name) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  auto* label = new QLabel(field.Caption.isEmpty() ? caption : field.Caption, parent);
  binder.Bind(field, spin);
  binder.Follow(field, label);
  layout->addRow(label, spin);
  return spin;
}
}  // namespace

TfrmLeagueProperties::TfrmLeagueProperties(TTournament& tournament, IUserInterface& ui, ISetupDialogs& dialogs,
                                           const TImageList* images, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui, dialogs) {
  setObjectName(QStringLiteral("frmLeagueProperties"));
  setWindowTitle(FForm.Caption);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  FBinder = std::make_unique<TFormBinder>(ui, PageControl1);
  PageControl1->addTab(BuildGeneralPage(), QStringLiteral("General"));
  PageControl1->addTab(BuildGradingPage(), QStringLiteral("Grading"));
  PageControl1->addTab(BuildWeightsPage(images), QStringLiteral("Weights"));
  FBinder->AddRefresh([this] { ShowRows(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1, 1);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); });
  resize(420, 460);
  FBinder->Refresh();
}

TfrmLeagueProperties::~TfrmLeagueProperties() = default;

QWidget* TfrmLeagueProperties::BuildGeneralPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout;
  AddTextRow(page, form, *FBinder, FForm.Name, QStringLiteral("Name:"), "edtName");
  AddChoiceRow(page, form, *FBinder, FForm.Gender, QStringLiteral("Gender:"), "cbGender");
  LeagueSpinRow(page, form, *FBinder, FForm.MinAge, QStringLiteral("Min. Age:"), "edtMinAge");
  LeagueSpinRow(page, form, *FBinder, FForm.MaxAge, QStringLiteral("Max. Age:"), "edtMaxAge");
  AddChoiceRow(page, form, *FBinder, FForm.MinLevel, QStringLiteral("Min. Level:"), "cbMinLevel");
  AddChoiceRow(page, form, *FBinder, FForm.MaxLevel, QStringLiteral("Max. Level:"), "cbMaxLevel");
  auto* fee = new QLineEdit(page);
  fee->setObjectName(QStringLiteral("edtFee"));
  FBinder->Bind(FForm.Fee, fee);
  form->addRow(QStringLiteral("Fee:"), fee);
  LeagueSpinRow(page, form, *FBinder, FForm.ContestTime, QStringLiteral("Contest Time:"), "edtContestTime");
  AddChoiceRow(page, form, *FBinder, FForm.MatchBreak, QStringLiteral("Extra duration:"), "cbMatchBreak");
  LeagueSpinRow(page, form, *FBinder, FForm.GoldenScore, QStringLiteral("Golden Score:"), "edtGoldenScore");
  AddChoiceRow(page, form, *FBinder, FForm.DrawFormat, QStringLiteral("Draw Format:"), "cbDrawFormat");
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addStretch();
  return page;
}

QWidget* TfrmLeagueProperties::BuildGradingPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout;
  AddChoiceRow(page, form, *FBinder, FForm.Grading, QStringLiteral("Grading:"), "cbGrading");
  auto* layout = new QVBoxLayout(page);
  layout->addLayout(form);
  layout->addStretch();
  return page;
}

QWidget* TfrmLeagueProperties::BuildWeightsPage(const TImageList* images) {
  auto* page = new QWidget;
  lvEvents = new TKorvelListview(page);
  lvEvents->setObjectName(QStringLiteral("lvEvents"));
  lvEvents->header()->setSectionsClickable(false);
  lvEvents->SmallImages = const_cast<TImageList*>(images);
  lvEvents->SetColumns({{QStringLiteral("Event"), 200}});
  lvEvents->OnSelectItem = [this](TKorvelListview*, int32_t index) { FForm.Selected = index; };
  lvEvents->OnDblClick = [this](TKorvelListview*, int32_t) { FBinder->Run([this] { FForm.EditEvent(); }); };
  auto button = [page](const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, page);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* add = button(QStringLiteral("Add"), "btnAdd");
  QPushButton* edit = button(QStringLiteral("Edit"), "btnEdit");
  QPushButton* remove = button(QStringLiteral("Delete"), "btnDelete");
  QPushButton* up = button(QStringLiteral("Move Up"), "btnMoveUp");
  QPushButton* down = button(QStringLiteral("Move Down"), "btnMoveDown");
  connect(add, &QPushButton::clicked, this, [this] {
    TApplyResult result;
    FBinder->Run([this, &result] { result = FForm.AddEvent(); });
    FBinder->Apply(result);
  });
  FBinder->OnClick(edit, [this] { FForm.EditEvent(); });
  FBinder->OnClick(remove, [this] { FForm.DeleteEvent(); });
  FBinder->OnClick(up, [this] { FForm.MoveUp(); });
  FBinder->OnClick(down, [this] { FForm.MoveDown(); });
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {add, edit, remove, up, down})
    buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(page);
  layout->addWidget(lvEvents, 1);
  layout->addLayout(buttons);
  return page;
}

void TfrmLeagueProperties::ShowRows() {
  lvEvents->BeginUpdate();
  lvEvents->ClearItems();
  for (const TLeaguePropertiesForm::TRow& row : FForm.Rows) {
    TListItem item;
    item.Caption = row.Name;
    item.ImageIndex = row.Picture;
    lvEvents->AddItem(item);
  }
  lvEvents->EndUpdate();
  lvEvents->SetSelected(FForm.Selected);
}

void TfrmLeagueProperties::SetLeague(TLeague* league) {
  FBinder->Run([this, league] { FForm.SetLeague(league); });
}

TfrmJudoEventProperties::TfrmJudoEventProperties(const TTournament& tournament, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(tournament) {
  setObjectName(QStringLiteral("frmJudoEventProperties"));
  setWindowTitle(FForm.Caption);
  auto* pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, pages);
  auto* page = new QWidget;
  auto* form = new QFormLayout;
  LeagueSpinRow(page, form, *FBinder, FForm.MinWeight, QString(), "edtMinWeight");
  LeagueSpinRow(page, form, *FBinder, FForm.MaxWeight, QString(), "edtMaxWeight");
  AddChoiceRow(page, form, *FBinder, FForm.Scoring, QString(), "cbScoring");
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->addLayout(form);
  pageLayout->addStretch();
  pages->addTab(page, QStringLiteral("General"));
  auto* row = new QHBoxLayout;
  static const TFormField always;
  AddPreviousNextButtons(this, *row, *FBinder, always, [this](bool next) { Step(next); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages, 1);
  AddDialogButtons(*this, *layout, *FBinder, [this] { return FForm.Apply(); }, true, row);
  layout->addLayout(row);
  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
  resize(320, 220);
  FBinder->Refresh();
}

TfrmJudoEventProperties::~TfrmJudoEventProperties() = default;

void TfrmJudoEventProperties::SetEvent(TEvent* event) {
  FBinder->Run([this, event] { FForm.SetEvent(event); });
}

void TfrmJudoEventProperties::Step(bool next) {
  TApplyResult result;
  FBinder->Run([this, next, &result] { result = next ? FForm.Next() : FForm.Previous(); });
  FBinder->Apply(result);
}

bool TfrmJudoEventProperties::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
      Step(key == Qt::Key_PageDown);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
