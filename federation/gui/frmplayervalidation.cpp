#include "federation/gui/frmplayervalidation.h"

#include "federation/gui/pageheader.h"
#include "federation/playervalidationform.h"
#include "foundation/displayformat.h"
#include "foundation/programcontext.h"
#include "foundation/userinterface.h"
#include "model/people/country.h"
#include "model/people/player.h"

#include <QBrush>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {
namespace tpvw = str::playervalidation;

QTreeWidget* PlayerList(const QString& name) {
  auto* list = new QTreeWidget;
  list->setObjectName(name);
  list->setRootIsDecorated(false);
  list->setHeaderLabels({QString(), Program().MemberIDCaption, QObject::tr("Name"), QObject::tr("Nat."),
                         QObject::tr("Gender"), QObject::tr("DOB"), QObject::tr("Remark")});
  list->setColumnWidth(0, 24);
  return list;
}

QString IconText(int32_t icon) {
  switch (icon) {
    case TPlayerValidationForm::iconFound:
      return QStringLiteral("\u2714");
    case TPlayerValidationForm::iconNotFound:
      return QStringLiteral("\u2716");
    case TPlayerValidationForm::iconDifferent:
      return QStringLiteral("\u2260");
    default:
      return QString();
  }
}

TPlayer* PlayerOf(const QTreeWidgetItem* item) {
  return item ? static_cast<TPlayer*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}
}  // namespace

TfrmPlayerValidation::TfrmPlayerValidation(TPlayerValidationForm& form, IUserInterface& ui, QWidget* owner)
    : QDialog(owner), FForm(form), FUI(ui) {
  setObjectName(QStringLiteral("frmPlayerValidation"));
  setWindowTitle(LoadStr(tpvw::LoginTitle));
  auto* layout = new QVBoxLayout(this);
  AddPageHeader(layout, FTitle, FSubtitle);
  FPages = new QStackedWidget;
  layout->addWidget(FPages, 1);

  auto* login = new QWidget;
  login->setObjectName(QStringLiteral("TabUserName"));
  auto* fields = new QFormLayout(login);
  AddLoginFields(fields, edtUserName, edtPassword);
  auto* hint = new QLabel(LoadStr(str::playervalidation2::NoLoginNeeded));
  hint->setObjectName(QStringLiteral("lbl1"));
  hint->setVisible(!FForm.LoginRequired());
  fields->addRow(hint);
  rbAllPlayers = new QRadioButton(tr("All Players"));
  rbAllPlayers->setObjectName(QStringLiteral("rbAllPlayers"));
  rbNonValidatedPlayers = new QRadioButton(tr("Non Validated Players"));
  rbNonValidatedPlayers->setObjectName(QStringLiteral("rbNonValidatedPlayers"));
  rbNonValidatedPlayers->setChecked(true);
  fields->addRow(rbAllPlayers);
  fields->addRow(rbNonValidatedPlayers);
  chkSaveFiles = new QCheckBox(tr("SaveFiles"));
  chkSaveFiles->setObjectName(QStringLiteral("chkSaveFiles"));
  chkSaveFiles->setVisible(false);
  fields->addRow(chkSaveFiles);
  FPages->addWidget(login);

  auto* compare = new QWidget;
  compare->setObjectName(QStringLiteral("TabSheet1"));
  auto* compareLayout = new QVBoxLayout(compare);
  pcPlayers = new QTabWidget;
  lvNonValidated = PlayerList(QStringLiteral("lvNonValidated"));
  lvValidated = PlayerList(QStringLiteral("lvValidated"));
  pcPlayers->addTab(lvNonValidated, tr("Non-Validated"));
  pcPlayers->addTab(lvValidated, tr("Validated"));
  compareLayout->addWidget(pcPlayers, 2);
  lvValidate = new QTreeWidget;
  lvValidate->setObjectName(QStringLiteral("lvValidate"));
  lvValidate->setRootIsDecorated(false);
  lvValidate->setHeaderLabels({tr("Local"), tr("Online Database")});
  compareLayout->addWidget(lvValidate, 1);
  Button1 = new QPushButton(tr("Validate"));
  Button1->setObjectName(QStringLiteral("Button1"));
  compareLayout->addWidget(Button1, 0, Qt::AlignRight);
  FPages->addWidget(compare);

  auto* buttons = new QHBoxLayout;
  btnBack = new QPushButton(tr("< Back"));
  btnBack->setObjectName(QStringLiteral("btnBack"));
  btnNext = new QPushButton;
  btnNext->setObjectName(QStringLiteral("btnNext"));
  buttons->addStretch();
  buttons->addWidget(btnBack);
  buttons->addWidget(btnNext);
  layout->addLayout(buttons);

  connect(btnBack, &QPushButton::clicked, this, [this] { ShowPage(0); });
  connect(btnNext, &QPushButton::clicked, this, [this] { Next(); });
  for (QTreeWidget* list : {lvNonValidated, lvValidated})
    connect(list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { FillComparison(item); });
  connect(Button1, &QPushButton::clicked, this, [this] {
    TPlayer* player = PlayerOf(lvNonValidated->currentItem());
    if (player && FForm.Validate(player)) {
      FillLists();
      FillComparison(lvNonValidated->currentItem());
    }
  });
  ShowPage(0);
  resize(760, 560);
}

void TfrmPlayerValidation::ShowPage(int page) {
  FPages->setCurrentIndex(page);
  FTitle->setText(LoadStr(page == 0 ? tpvw::LoginTitle : tpvw::CompareTitle));
  FSubtitle->setText(LoadStr(page == 0 ? tpvw::LoginSubtitle : tpvw::CompareSubtitle));
  btnBack->setEnabled(page != 0);
  btnNext->setText(page == 0 ? tr("Next >") : tr("Close"));
}

void TfrmPlayerValidation::keyPressEvent(QKeyEvent* event) {
  if (ShowSaveFilesOnKey(event, chkSaveFiles))
    return;
  QDialog::keyPressEvent(event);
}

void TfrmPlayerValidation::Next() {
  if (FPages->currentIndex() == 1) {
    accept();
    return;
  }
  FForm.UserName = edtUserName->text();
  FForm.Password = edtPassword->text();
  FForm.AllPlayers = rbAllPlayers->isChecked();
  FForm.SaveFiles = chkSaveFiles->isChecked();
  bool ok = false;
  try {
    ok = FForm.RunValidation();
  } catch (const std::exception& e) {
    FUI.ShowMessage(TMessageKind::Error, QString::fromUtf8(e.what()));
  }
  if (!ok) {
    reject();
    return;
  }
  ShowPage(1);
  FillLists();
}

void TfrmPlayerValidation::FillLists() {
  const auto fill = [](QTreeWidget* list, const std::vector<TPlayerValidationForm::TLine>& lines) {
    list->clear();
    for (const auto& line : lines) {
      const TPlayer* p = line.Player;
      auto* item = new QTreeWidgetItem(
          list, {IconText(line.Icon), p->MemberID, p->FormatName(), p->Country ? p->Country->Code : QString(),
                 PlayerGenderLetter(p->Gender), FormatDateDisplay(p->DateOfBirth),
                 QString(line.Remark).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).trimmed()});
      item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(line.Player)));
    }
    if (list->topLevelItemCount() > 0)
      list->setCurrentItem(list->topLevelItem(0));
  };
  fill(lvNonValidated, FForm.NonValidated);
  fill(lvValidated, FForm.Validated);
}

void TfrmPlayerValidation::FillComparison(QTreeWidgetItem* item) {
  lvValidate->clear();
  for (const auto& row : FForm.Compare(PlayerOf(item))) {
    AddComparisonRow(lvValidate, row.Local, row.Remote, row.Differs);
  }
}
