#include "controls/frmwizardbase.h"

#include "controls/wizardtitle.h"
#include "foundation/stringtable.h"
#include "foundation/wizardpage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace str::wizard {
inline constexpr TStringEntry Cancel{0, "Cancel"};
inline constexpr TStringEntry Back{0, "< Back"};
inline constexpr TStringEntry Help{0, "Help"};
}  // namespace str::wizard

TfrmWizardBase::TfrmWizardBase(const QString& objectName, const QString& pictureMember, QWidget* owner)
    : QDialog(owner) {
  setObjectName(objectName);
  // Wide enough for a full path in the file boxes.
  setMinimumWidth(520);
  auto* layout = new QVBoxLayout(this);
  QHBoxLayout* titleArea = WizardTitleArea(this, pictureMember, lblPageTitle, lblPageSubtitle);
  layout->addLayout(titleArea);
  FPages = new QStackedWidget(this);
  layout->addWidget(FPages, 1);
  auto* buttons = new QHBoxLayout;
  btnHelp = new QPushButton(LoadStr(str::wizard::Help), this);
  btnHelp->setObjectName(QStringLiteral("btnHelp"));
  btnHelp->setEnabled(false);
  buttons->addWidget(btnHelp);
  buttons->addStretch(1);
  btnBack = new QPushButton(LoadStr(str::wizard::Back), this);
  btnBack->setObjectName(QStringLiteral("btnBack"));
  btnNext = new QPushButton(this);
  btnNext->setObjectName(QStringLiteral("btnNext"));
  btnNext->setDefault(true);
  btnCancel = new QPushButton(LoadStr(str::wizard::Cancel), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  buttons->addWidget(btnBack);
  buttons->addWidget(btnNext);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnBack, &QPushButton::clicked, this, [this] { BackClicked(); });
  connect(btnNext, &QPushButton::clicked, this, [this] { NextClicked(); });
  connect(btnHelp, &QPushButton::clicked, this, [this] {
    if (FShowHelp)
      FShowHelp(FHelpContext);
  });
}

void TfrmWizardBase::SetHelp(std::function<void(int32_t)> showHelp, int32_t helpContext) {
  FShowHelp = std::move(showHelp);
  FHelpContext = helpContext;
  btnHelp->setEnabled(bool(FShowHelp));
}

void TfrmWizardBase::AddPage(QWidget* page) {
  FPages->addWidget(page);
}

void TfrmWizardBase::AddWaitPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* animation = new QProgressBar(page);
  animation->setRange(0, 0);
  layout->addWidget(animation);
  AddPage(page);
}

void TfrmWizardBase::ApplyPage(int32_t index, const TWizardPage& page) {
  FPages->setCurrentIndex(index);
  lblPageTitle->setText(page.Title);
  lblPageSubtitle->setText(page.Subtitle);
  btnBack->setEnabled(page.BackEnabled);
  btnBack->setVisible(page.BackVisible);
  btnNext->setEnabled(page.NextEnabled);
  btnNext->setText(page.NextCaption);
  btnCancel->setVisible(page.CancelVisible);
}

TfrmWizardBase::~TfrmWizardBase() {
  if (FOnPageShown)
    *FOnPageShown = nullptr;
}

void TfrmWizardBase::FollowForm(std::function<void()>& onPageShown) {
  FOnPageShown = &onPageShown;
  onPageShown = [this] {
    ShowPage();
    QApplication::processEvents();
  };
  ShowPage();
}

void TfrmWizardBase::BackClicked() {
  FormBack();
  ShowPage();
}

void TfrmWizardBase::NextClicked() {
  const bool close = FormNext();
  ShowPage();
  if (FocusBoxAfterNext() && FFocusBox)
    FFocusBox->setFocus();
  if (close)
    accept();
}
