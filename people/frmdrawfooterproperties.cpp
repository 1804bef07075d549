#include "people/frmdrawfooterproperties.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A read-only field with its "..." and "clr" buttons in one row.
QWidget* PickerRow(QWidget* parent, QLineEdit*& edit, const QString& name, const std::function<void()>& choose,
                   const std::function<void()>& clear) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  edit = new QLineEdit(row);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  auto* pick = new QPushButton(QStringLiteral("..."), row);
  pick->setObjectName(name + QStringLiteral("Pick"));
  auto* clr = new QPushButton(QStringLiteral("clr"), row);
  clr->setObjectName(name + QStringLiteral("Clear"));
  pick->setFixedWidth(28);
  clr->setFixedWidth(36);
  layout->addWidget(edit, 1);
  layout->addWidget(pick);
  layout->addWidget(clr);
  QObject::connect(pick, &QPushButton::clicked, row, choose);
  QObject::connect(clr, &QPushButton::clicked, row, clear);
  return row;
}

}  // namespace

TfrmReplacementProperties::TfrmReplacementProperties(std::function<TPlayer*()> selectPlayer, QWidget* parent)
    : QDialog(parent), FForm(std::move(selectPlayer)) {
  setObjectName(QStringLiteral("frmReplacementProperties"));
  setWindowTitle(QStringLiteral("Replacement Properties"));
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QFormLayout;
  const QString captions[] = {QStringLiteral("Lucky Loser:"), QStringLiteral("Partner:"), QStringLiteral("Replacing:"),
                              QStringLiteral("Partner:")};
  for (int32_t i = 0; i < 4; ++i) {
    FRows[size_t(i)] = PickerRow(
        this, edtPlayers[size_t(i)], QStringLiteral("edtPlayer%1").arg(i + 1),
        [this, i] {
          FForm.Choose(i);
          ShowPlayers();
        },
        [this, i] {
          FForm.Clear(i);
          ShowPlayers();
        });
    fields->addRow(captions[i], FRows[size_t(i)]);
  }
  layout->addLayout(fields);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    FForm.Apply();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void TfrmReplacementProperties::SetReplacement(TDraw* draw, TReplacement* replacement) {
  FForm.SetReplacement(draw, replacement);
  // A singles event has no partners.
  for (int32_t i : {1, 3})
    FRows[size_t(i)]->setVisible(FForm.Doubles());
  ShowPlayers();
}

void TfrmReplacementProperties::ShowPlayers() {
  for (int32_t i = 0; i < 4; ++i)
    edtPlayers[size_t(i)]->setText(FForm.PlayerText(i));
}

TfrmDrawFooterProperties::TfrmDrawFooterProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                                                   TDrawFooterServices services, QWidget* parent)
    : QDialog(parent), FForm(tournament, ui, clock, std::move(services)) {
  setObjectName(QStringLiteral("frmDrawFooterProperties"));
  setWindowTitle(QStringLiteral("Draw Footer Properties"));
  auto* layout = new QVBoxLayout(this);
  auto* pages = new QTabWidget(this);
  layout->addWidget(pages, 1);

  auto* general = new QWidget(pages);
  auto* fields = new QFormLayout(general);
  auto* dateRow = new QHBoxLayout;
  edtDrawDate = new QDateTimeEdit(general);
  edtDrawDate->setObjectName(QStringLiteral("edtDrawDate"));
  edtDrawDate->setCalendarPopup(true);
  auto* now = new QPushButton(QStringLiteral("Now"), general);
  now->setObjectName(QStringLiteral("btnNow"));
  dateRow->addWidget(edtDrawDate, 1);
  dateRow->addWidget(now);
  fields->addRow(QStringLiteral("Draw date:"), dateRow);
  connect(now, &QPushButton::clicked, this, [this] {
    FForm.Now();
    ShowFields();
  });
  QWidget* lastRow = PickerRow(
      general, edtLastDirectAcceptance, QStringLiteral("edtLastDirectAcceptance"),
      [this] {
        FForm.ChooseLastDirectAcceptance();
        ShowFields();
      },
      [this] {
        FForm.LastDirectAcceptance.clear();
        ShowFields();
      });
  edtLastDirectAcceptance->setReadOnly(false);
  connect(edtLastDirectAcceptance, &QLineEdit::textEdited, this,
          [this](const QString& text) { FForm.LastDirectAcceptance = text; });
  fields->addRow(QStringLiteral("Last direct Acceptance:"), lastRow);
  for (int32_t i = 0; i < 2; ++i)
    fields->addRow(QStringLiteral("Representative %1:").arg(i + 1),
                   PickerRow(
                       general, edtRepresentatives[size_t(i)], QStringLiteral("edtRepresentative%1").arg(i + 1),
                       [this, i] {
                         FForm.ChooseRepresentative(i);
                         ShowFields();
                       },
                       [this, i] {
                         FForm.ClearRepresentative(i);
                         ShowFields();
                       }));
  pages->addTab(general, QStringLiteral("General"));

  auto* replacements = new QWidget(pages);
  auto* replacementLayout = new QVBoxLayout(replacements);
  lvReplacements = new QTreeWidget(replacements);
  lvReplacements->setObjectName(QStringLiteral("lvReplacements"));
  lvReplacements->setRootIsDecorated(false);
  lvReplacements->setHeaderLabels({QStringLiteral("Lucky Loser"), QStringLiteral("Replacing")});
  replacementLayout->addWidget(lvReplacements, 1);
  auto* replacementButtons = new QHBoxLayout;
  auto current = [this] { return lvReplacements->indexOfTopLevelItem(lvReplacements->currentItem()); };
  const std::pair<const char*, std::function<void()>> actions[] = {
      {"Add", [this] { ShowReplacements(FForm.AddReplacement()); }},
      {"Edit",
       [this, current] {
         const int32_t index = current();
         if (FForm.EditReplacement(index))
           ShowReplacements(index);
       }},
      {"Delete", [this, current] {
         const int32_t index = current();
         if (FForm.DeleteReplacement(index))
           ShowReplacements(std::max(0, index - 1));
       }}};
  for (const auto& [caption, run] : actions) {
    auto* button = new QPushButton(QString::fromLatin1(caption), replacements);
    button->setObjectName(QStringLiteral("btn") + QString::fromLatin1(caption));
    connect(button, &QPushButton::clicked, this, run);
    replacementButtons->addWidget(button);
  }
  connect(lvReplacements, &QTreeWidget::itemDoubleClicked, this, [this, current] {
    const int32_t index = current();
    if (FForm.EditReplacement(index))
      ShowReplacements(index);
  });
  replacementLayout->addLayout(replacementButtons);
  pages->addTab(replacements, QStringLiteral("Replacements"));

  auto* buttons =
      new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
  buttons->button(QDialogButtonBox::Apply)->setObjectName(QStringLiteral("btnApply"));
  connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, [this] {
    Apply();
    accept();
  });
  connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] { Apply(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void TfrmDrawFooterProperties::SetDraw(TDraw* draw) {
  FForm.SetDraw(draw);
  ShowFields();
  ShowReplacements(0);
}

void TfrmDrawFooterProperties::ShowFields() {
  edtDrawDate->setDateTime(ToQDateTime(FForm.DrawDate));
  edtLastDirectAcceptance->setText(FForm.LastDirectAcceptance);
  for (int32_t i = 0; i < 2; ++i)
    edtRepresentatives[size_t(i)]->setText(FForm.RepresentativeText(i));
}

void TfrmDrawFooterProperties::ShowReplacements(int32_t select) {
  lvReplacements->clear();
  for (const TDrawFooterForm::TReplacementRow& row : FForm.ReplacementRows())
    new QTreeWidgetItem(lvReplacements, {row.LuckyLoser, row.Replacing});
  if (select >= 0 && select < lvReplacements->topLevelItemCount())
    lvReplacements->setCurrentItem(lvReplacements->topLevelItem(select));
}

void TfrmDrawFooterProperties::Apply() {
  FForm.DrawDate = FromQDateTime(edtDrawDate->dateTime());
  FForm.Apply();
}
