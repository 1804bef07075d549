#include "setup/frmqortournamentproperties.h"

#include "controls/formbinder.h"
#include "foundation/commandguard.h"
#include "foundation/userinterface.h"
#include "setup/propertieswidgets.h"
#include "setup/tournamentpropertiesform.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmQORTournamentProperties::TfrmQORTournamentProperties(const TTournamentPropertiesContext& context,
                                                         QWidget* parent)
    : QDialog(parent),
      FForm(std::make_unique<TQORTournamentPropertiesForm>(context)),
      FBinder(std::make_unique<TFormBinder>(context.UI)),
      FUI(context.UI) {
  setObjectName(QStringLiteral("frmQORTournamentProperties"));
  setWindowTitle(LoadStr(str::qorproperties::Caption));
  auto* outer = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  FFrame = new TPropertiesFrame(this, body, 150, [this](int32_t row) { Do([this, row] { FForm->SelectMenuEntry(row); }); });
  FFrame->Pages->addWidget(BuildInfoPage());
  for (int32_t page = qpMens; page <= qpCategories; ++page)
    FFrame->Pages->addWidget(BuildCircuitPage(page));
  for (QWidget* page : {BuildEventsPage(), BuildDaysPage(), BuildTimesPage(), BuildCourtsPage(),
                        BuildOfficialsPage(), BuildPrizeMoneyPage(), BuildEntryFeePage(), BuildSettingsPage(),
                        BuildLivescorePage()})
    FFrame->Pages->addWidget(page);
  outer->addLayout(body, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Button1"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("Button2"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &TfrmQORTournamentProperties::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  FBinder->AddRefresh(
      [this] { FFrame->Show(FForm->Menu, FForm->MenuIndex, FForm->ActivePage, FForm->PageCaption); });
  // The form sees the key before any control.
  auto* categories = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_E), this);
  categories->setContext(Qt::WindowShortcut);
  connect(categories, &QShortcut::activated, this, [this] { Do([this] { FForm->HiddenKey(u'E'); }); });
  resize(820, 580);
  FBinder->Refresh();
}

TfrmQORTournamentProperties::~TfrmQORTournamentProperties() = default;

void TfrmQORTournamentProperties::ShowPage(int32_t page) {
  FForm->ShowPage(page);
  FBinder->Refresh();
}

void TfrmQORTournamentProperties::RefreshControls() {
  FBinder->Refresh();
}

void TfrmQORTournamentProperties::Do(const std::function<void()>& handler) {
  FBinder->Run([this, &handler] { RunGuarded(FUI, handler); });
}

QPushButton* TfrmQORTournamentProperties::Button(QWidget* parent, const char* caption, const char* name,
                                                 std::function<void()> run, TFormField* follows) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  FBinder->OnClick(button, [this, run = std::move(run)] { RunGuarded(FUI, run); });
  if (follows)
    FBinder->Follow(*follows, button);
  return button;
}

QWidget* TfrmQORTournamentProperties::ListWithButtons(TQORPropertiesList list, const char* name,
                                                      const std::vector<TListButton>& buttons,
                                                      std::function<void()> edit, std::function<void()> remove) {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* tree = new QTreeWidget(box);
  tree->setObjectName(QString::fromLatin1(name));
  FLists[size_t(list)] = new TPropertiesTreeView(tree, FForm->Lists[size_t(list)]);
  layout->addWidget(tree, 1);
  auto* row = new QHBoxLayout;
  for (const TListButton& b : buttons)
    row->addWidget(Button(box, b.Caption, b.Name, b.Run, b.Follows));
  row->addStretch(1);
  layout->addLayout(row);
  if (edit)
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, edit] { Do(edit); });
  if (edit || remove)
    tree->installEventFilter(new TPropertiesListKeys(
        tree, edit ? std::function<void()>([this, edit] { Do(edit); }) : std::function<void()>(),
        remove ? std::function<void()>([this, remove] { Do(remove); }) : std::function<void()>()));
  FBinder->AddRefresh([this, list] { FLists[size_t(list)]->Show(); });
  return box;
}

void TfrmQORTournamentProperties::accept() {
  const std::optional<TApplyResult> saved =
      SavePropertiesSettings(*FBinder, FUI, FTimes, [this] { return FForm->SaveSettings(); });
  if (!saved)
    return;
  if (saved->Ok) {
    QDialog::accept();
    return;
  }
  // The form shows the page it names, also one the menu does not list.
  FBinder->Refresh();
  FBinder->Apply(*saved);
}
