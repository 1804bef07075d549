#include "online/gui/maakhtmldialog.h"

#include "online/htmlpagesform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
QString ShapeStyle(int32_t bgr) {
  return QStringLiteral("background-color: %1; border: 1px solid black;").arg(TMaakHTMLForm::HtmlColor(bgr));
}
}  // namespace

TfrmMaakHTML::TfrmMaakHTML(TMaakHTMLForm& form, QWidget* parent) : QDialog(parent), F(form) {
  setWindowTitle(QStringLiteral("Generate HTML"));
  F.Open();
  auto* layout = new QFormLayout(this);
  edtFolder = new QLineEdit(F.Folder, this);
  edtFolder->setMinimumWidth(320);
  auto* browseFolder = new QPushButton(QStringLiteral("Browse..."), this);
  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(edtFolder);
  folderRow->addWidget(browseFolder);
  layout->addRow(QStringLiteral("Folder"), folderRow);

  edtBackground = new QLineEdit(F.Background, this);
  auto* browsePicture = new QPushButton(QStringLiteral("Browse..."), this);
  auto* pictureRow = new QHBoxLayout;
  pictureRow->addWidget(edtBackground);
  pictureRow->addWidget(browsePicture);
  shpBGColor = new QPushButton(this);
  shpTXTColor = new QPushButton(this);
  for (QPushButton* shape : {shpBGColor, shpTXTColor})
    shape->setFixedSize(40, 20);
  cbDays = new QComboBox(this);
  cbDays->addItems(F.DayItems());
  cbDays->setCurrentIndex(F.DayChoice);
  const bool choices = F.ChoicesVisible();
  if (choices) {
    layout->addRow(QStringLiteral("Background"), pictureRow);
    layout->addRow(QStringLiteral("Background colour"), shpBGColor);
    layout->addRow(QStringLiteral("Text colour"), shpTXTColor);
    layout->addRow(QStringLiteral("Days"), cbDays);
  } else {
    for (QWidget* hidden : {static_cast<QWidget*>(edtBackground), static_cast<QWidget*>(browsePicture),
                            static_cast<QWidget*>(shpBGColor), static_cast<QWidget*>(shpTXTColor),
                            static_cast<QWidget*>(cbDays)})
      hidden->hide();
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  btnGenerate = buttons->button(QDialogButtonBox::Ok);
  layout->addRow(buttons);
  ShowColors();

  connect(browseFolder, &QPushButton::clicked, this, [this] {
    Pull();
    F.BrowseFolder();
    edtFolder->setText(F.Folder);
  });
  connect(browsePicture, &QPushButton::clicked, this, [this] {
    Pull();
    F.BrowseBackground();
    edtBackground->setText(F.Background);
  });
  connect(edtBackground, &QLineEdit::editingFinished, this, [this] {
    Pull();
    F.CheckBackground();
  });
  connect(shpBGColor, &QPushButton::pressed, this, [this] {
    F.PickColor(F.BackgroundColor);
    ShowColors();
  });
  connect(shpTXTColor, &QPushButton::pressed, this, [this] {
    F.PickColor(F.TextColor);
    ShowColors();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(btnGenerate, &QPushButton::clicked, this, [this] {
    Pull();
    const bool written = F.GenerateShown();
    edtFolder->setText(F.Folder);
    if (written)
      accept();
  });
}

TfrmMaakHTML::~TfrmMaakHTML() {
  F.Folder = edtFolder->text();
  F.Close();
}

void TfrmMaakHTML::Pull() {
  F.Folder = edtFolder->text();
  F.Background = edtBackground->text();
  F.DayChoice = cbDays->currentIndex();
}

void TfrmMaakHTML::ShowColors() {
  shpBGColor->setStyleSheet(ShapeStyle(F.BackgroundColor));
  shpTXTColor->setStyleSheet(ShapeStyle(F.TextColor));
}
