#include "setup/frmtournamentproperties.h"

#include "controls/formbinder.h"
#include "foundation/commandguard.h"
#include "foundation/userinterface.h"
#include "setup/propertieswidgets.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>


TfrmTournamentProperties::TfrmTournamentProperties(const TTournamentPropertiesContext& context,
                                                   QWidget* parent)
    : QDialog(parent),
      FForm(std::make_unique<TTournamentPropertiesForm>(context)),
      FBinder(std::make_unique<TFormBinder>(context.UI)),
      FUI(context.UI) {
  setObjectName(QStringLiteral("frmTournamentProperties"));
  setWindowTitle(LoadStr(str::tournamentproperties::Caption));
  auto* outer = new QVBoxLayout(this);
  auto* body = new QHBoxLayout;
  FFrame = new TPropertiesFrame(this, body, 170, [this](int32_t row) { Do([this, row] { FForm->SelectMenuEntry(row); }); });
  lvMenu = FFrame->Menu;
  lblCaption = FFrame->Caption;
  PageControl1 = FFrame->Pages;
  for (QWidget* page : {BuildInfoPage(), BuildAddressPage(), BuildDivisionPage(), BuildEventsPage(),
                        BuildDaysPage(), BuildTimesPage(), BuildLocationsPage(), BuildRoundRobinsPage(),
                        BuildEntryFeesPage(), BuildDrawsPage(), BuildSchedulingPage(), BuildScorePage(),
                        BuildOfficialsPage(), BuildDrawFormatPage()})
    PageControl1->addWidget(page);
  outer->addLayout(body, 1);

  auto* buttons = new QHBoxLayout;
  Button14 = new QPushButton(QStringLiteral("Import"), this);
  Button14->setObjectName(QStringLiteral("Button14"));
  FBinder->Follow(FForm->ImportButton, Button14);
  FBinder->OnClick(Button14, [this] { RunGuarded(FUI, [this] { FForm->Import(); }); });
  buttons->addWidget(Button14);
  buttons->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Button1"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("Button2"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &TfrmTournamentProperties::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  FBinder->AddRefresh(
      [this] { FFrame->Show(FForm->Menu, FForm->MenuIndex, FForm->ActivePage, FForm->PageCaption); });
  // The form sees these keys before any control.
  for (QChar letter : {u'P', u'U', u'L'}) {
    auto* shortcut =
        new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key(letter.unicode())), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, letter] {
      const bool grow = letter == u'L' && !FForm->MenuRevealed;
      Do([this, letter] { FForm->HiddenKey(letter); });
      if (grow)
        resize(width() + lvMenu->width(), height() + lblCaption->height());
    });
  }
  FForm->OnChanged = [this] { FBinder->Refresh(); };
  resize(860, 600);
  FBinder->Refresh();
}

TfrmTournamentProperties::~TfrmTournamentProperties() {
  FForm->OnChanged = nullptr;
}

void TfrmTournamentProperties::ShowPage(int32_t page) {
  FForm->ShowPage(page);
  FBinder->Refresh();
}

void TfrmTournamentProperties::RefreshControls() {
  FBinder->Refresh();
}

void TfrmTournamentProperties::Do(const std::function<void()>& handler) {
  FBinder->Run([this, &handler] { RunGuarded(FUI, handler); });
}

QWidget* TfrmTournamentProperties::ListWithButtons(
    TPropertiesListKind list, const char* name,
    const std::vector<std::pair<TListCommand, QString>>& commands) {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* tree = new QTreeWidget(box);
  tree->setObjectName(QString::fromLatin1(name));
  FLists[size_t(list)] = new TPropertiesTreeView(tree, FForm->Lists[size_t(list)]);
  layout->addWidget(tree, 1);
  auto* buttons = new QHBoxLayout;
  for (const auto& [command, caption] : commands) {
    auto* button = new QPushButton(caption, box);
    button->setObjectName(QString::fromLatin1(name) + caption.simplified().remove(u' ').remove(u'.'));
    FBinder->OnClick(button, [this, list, command] { RunGuarded(FUI, [&] { FForm->Run(list, command); }); });
    FBinder->AddRefresh([this, button, list, command] { button->setEnabled(FForm->CanRun(list, command)); });
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(tree, &QTreeWidget::itemDoubleClicked, this,
          [this, list] { Do([this, list] { FForm->Run(list, TListCommand::Edit); }); });
  if (list == plEvents || list == plDivisions || list == plOfficials)
    tree->installEventFilter(new TPropertiesListKeys(
        tree, [this, list] { Do([this, list] { FForm->Run(list, TListCommand::Edit); }); },
        [this, list] { Do([this, list] { FForm->Run(list, TListCommand::Delete); }); }));
  FBinder->AddRefresh([this, list] { FLists[size_t(list)]->Show(); });
  return box;
}

void TfrmTournamentProperties::accept() {
  const std::optional<TApplyResult> saved =
      SavePropertiesSettings(*FBinder, FUI, FTimes, [this] { return FForm->SaveSettings(); });
  if (!saved)
    return;
  const TApplyResult& result = *saved;
  if (result.Ok) {
    QDialog::accept();
    return;
  }
  if (result.Page >= 0)
    FForm->ShowPage(int32_t(result.Page));
  FBinder->Refresh();
  if (FForm->InvalidCell && sgTimes)
    sgTimes->setCurrentCell(FForm->InvalidCell->second - 1, FForm->InvalidCell->first - 1);
  FBinder->Apply(result);
}
