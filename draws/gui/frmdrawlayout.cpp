#include "draws/gui/frmdrawlayout.h"

#include "controls/imagelist.h"
#include "draws/gui/frmmakedrawssettings.h"
#include "foundation/commandguard.h"
#include "foundation/userinterface.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QPushButton* LayoutButton(QWidget* parent, const QString& text, const char* name) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  return button;
}

}  // namespace

TfrmDrawLayout::TfrmDrawLayout(TTournament& tournament, IUserInterface& ui, std::function<void(TDraw*)> drawChanged,
                               const TImageList* images, QWidget* parent)
    : QDialog(parent), FUI(ui), FForm(tournament, DefaultDrawColumnChoices()), FDrawChanged(std::move(drawChanged)) {
  using namespace str::drawlayout;
  setObjectName(QStringLiteral("frmDrawLayout"));
  setWindowTitle(LoadStr(Caption));
  auto* layout = new QVBoxLayout(this);
  auto* header = new QLabel(LoadStr(Header), this);
  QFont bold = header->font();
  bold.setBold(true);
  header->setFont(bold);
  layout->addWidget(header);
  auto* body = new QHBoxLayout;
  lvDraws = new QTreeWidget(this);
  lvDraws->setObjectName(QStringLiteral("lvDraws"));
  lvDraws->setRootIsDecorated(false);
  lvDraws->setHeaderLabels({LoadStr(Draw)});
  const QIcon drawIcon = images ? QIcon(QPixmap::fromImage(images->Image(57))) : QIcon();
  for (const TDrawLayoutForm::TRow& row : FForm.Rows) {
    auto* item = new QTreeWidgetItem(lvDraws, {row.Name});
    item->setIcon(0, drawIcon);
    item->setCheckState(0, Qt::Unchecked);
  }
  body->addWidget(lvDraws, 1);
  auto* settings = new QFormLayout;
  cbFooter = new QComboBox(this);
  cbFooter->setObjectName(QStringLiteral("cbFooter"));
  for (const TDrawLayoutForm::TFooter& footer : FForm.Footers)
    cbFooter->addItem(footer.Text, footer.Value);
  cbFooter->setCurrentIndex(FForm.SelectedFooter);
  settings->addRow(LoadStr(Footer), cbFooter);
  lvColumns = new QListWidget(this);
  lvColumns->setObjectName(QStringLiteral("lvColumns"));
  for (const TDrawColumnChoice& column : FForm.Columns) {
    auto* item = new QListWidgetItem(column.Title, lvColumns);
    item->setCheckState(column.Checked ? Qt::Checked : Qt::Unchecked);
  }
  settings->addRow(LoadStr(Columns), lvColumns);
  body->addLayout(settings, 1);
  layout->addLayout(body, 1);

  auto* buttons = new QHBoxLayout;
  btnNone = LayoutButton(this, LoadStr(None), "btnNone");
  btnAll = LayoutButton(this, LoadStr(All), "btnAll");
  btnOK = LayoutButton(this, QStringLiteral("OK"), "btnOK");
  btnCancel = LayoutButton(this, QStringLiteral("Cancel"), "btnCancel");
  btnOK->setDefault(true);
  buttons->addWidget(btnNone);
  buttons->addWidget(btnAll);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  connect(btnNone, &QPushButton::clicked, this, [this] { CheckAll(false); });
  connect(btnAll, &QPushButton::clicked, this, [this] { CheckAll(true); });
  connect(btnOK, &QPushButton::clicked, this, &TfrmDrawLayout::accept);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmDrawLayout::reject);
  resize(560, 420);
}

void TfrmDrawLayout::CheckAll(bool checked) {
  for (int i = 0; i < lvDraws->topLevelItemCount(); ++i)
    lvDraws->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void TfrmDrawLayout::accept() {
  for (int i = 0; i < lvDraws->topLevelItemCount() && i < int(FForm.Rows.size()); ++i)
    FForm.Rows[size_t(i)].Checked = lvDraws->topLevelItem(i)->checkState(0) == Qt::Checked;
  FForm.SelectedFooter = cbFooter->currentIndex();
  for (int i = 0; i < lvColumns->count() && i < int(FForm.Columns.size()); ++i)
    FForm.Columns[size_t(i)].Checked = lvColumns->item(i)->checkState() == Qt::Checked;
  setEnabled(false);
  // Whatever happens, the window closes with OK so the draw views are repainted.
  RunGuarded(FUI, [this] {
    TBusyCursor busy(FUI);
    FForm.Apply(FDrawChanged);
  });
  setEnabled(true);
  QDialog::accept();
}
