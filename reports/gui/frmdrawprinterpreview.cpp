#include "reports/gui/frmdrawprinterpreview.h"

#include "foundation/gui/displaylist.h"
#include "foundation/gui/displayreplay.h"
#include "reports/draws/printdrawsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

TFormDrawPrinterPreview::TFormDrawPrinterPreview(TPrintDraw& draw, IUserInterface& ui, QWidget* parent)
    : QDialog(parent), FForm(draw, ui) {
  setWindowTitle(LoadStr(str::pagesetup::Caption));
  auto* tools = new QHBoxLayout;
  cbCenter = new QCheckBox(QStringLiteral("&Center To Page"), this);
  cbFitToPage = new QCheckBox(QStringLiteral("&Fit To Page"), this);
  cbZoom = new QComboBox(this);
  cbZoom->setEditable(true);
  cbZoom->addItems(TDrawPageSetupForm::ZoomItems());
  auto* plus = new QPushButton(QStringLiteral("+"), this);
  auto* minus = new QPushButton(QStringLiteral("-"), this);
  btnZoomIn = plus;
  btnZoomOut = minus;
  cbOrientation = new QComboBox(this);
  cbOrientation->addItems({LoadStr(str::printdraws::Portrait), LoadStr(str::printdraws::Landscape)});
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* pdf = new QPushButton(QStringLiteral("PDF"), this);
  tools->addWidget(cbCenter);
  tools->addWidget(cbFitToPage);
  tools->addWidget(cbZoom);
  tools->addWidget(new QLabel(QStringLiteral("%"), this));
  tools->addWidget(plus);
  tools->addWidget(minus);
  tools->addWidget(new QLabel(QStringLiteral("Orientation:"), this));
  tools->addWidget(cbOrientation);
  tools->addStretch();
  tools->addWidget(pdf);
  tools->addWidget(ok);
  tools->addWidget(cancel);
  FImage = new QLabel(this);
  FImage->setAlignment(Qt::AlignCenter);
  FImage->setMinimumSize(200, 150);
  FImage->setStyleSheet(QStringLiteral("background-color: rgb(238, 243, 251);"));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(FImage, 1);

  connect(cbCenter, &QCheckBox::clicked, this, [this](bool on) {
    FForm.CenterClicked(on);
    ShowForm();
  });
  connect(cbFitToPage, &QCheckBox::clicked, this, [this](bool on) {
    FForm.FitToPageClicked(on);
    ShowForm();
  });
  connect(cbZoom, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (FShowing)
      return;
    FForm.ZoomChanged(text);
    ShowForm();
  });
  connect(plus, &QPushButton::clicked, this, [this] {
    FForm.ZoomIn();
    ShowForm();
  });
  connect(minus, &QPushButton::clicked, this, [this] {
    FForm.ZoomOut();
    ShowForm();
  });
  connect(cbOrientation, &QComboBox::activated, this, [this](int index) {
    FForm.OrientationChanged(index);
    ShowForm();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    FForm.Ok();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(pdf, &QPushButton::clicked, this, [this] { FForm.Pdf(); });
  ShowForm();
}

bool TFormDrawPrinterPreview::Execute(TPrintDraw& draw, IUserInterface& ui, QWidget* parent) {
  TFormDrawPrinterPreview dialog(draw, ui, parent);
  dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
  return dialog.exec() == QDialog::Accepted;
}

void TFormDrawPrinterPreview::ShowForm() {
  FShowing = true;
  cbCenter->setChecked(FForm.Center);
  cbFitToPage->setChecked(FForm.FitToPage);
  cbOrientation->setCurrentIndex(FForm.OrientationIndex);
  cbZoom->setEditText(FForm.ZoomText);
  cbZoom->setEnabled(FForm.ZoomEnabled);
  btnZoomIn->setEnabled(FForm.ZoomEnabled);
  btnZoomOut->setEnabled(FForm.ZoomEnabled);
  FShowing = false;
  ShowPreview();
}

void TFormDrawPrinterPreview::ShowPreview() {
  if (!FForm.Preview || FForm.Preview->Width <= 0 || FForm.Preview->Height <= 0) {
    FImage->clear();
    return;
  }
  QImage image(FForm.Preview->Width, FForm.Preview->Height, QImage::Format_RGB32);
  image.setDotsPerMeterX(int(96 / 0.0254));
  image.setDotsPerMeterY(int(96 / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  ReplayPage(painter, *FForm.Preview);
  painter.end();
  FImage->setPixmap(QPixmap::fromImage(image));
}

void TFormDrawPrinterPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FForm.Resized(FImage->width(), FImage->height());
  ShowPreview();
}
