#include "results/frmmessageproperties.h"

#include "controls/formbinder.h"
#include "controls/messagebrowser.h"

#include <QAbstractItemView>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMessageProperties::TfrmMessageProperties(IUserInterface& ui, const QString& countryCode, QWidget* parent)
    : QDialog(parent), FForm(countryCode), FBinder(std::make_unique<TFormBinder>(ui)) {
  setWindowTitle(LoadStr(str::message::Caption));
  auto label = [this](const char* name) {
    auto* shown = new QLabel(this);
    shown->setObjectName(QString::fromLatin1(name));
    shown->setTextFormat(Qt::PlainText);
    return shown;
  };
  lblTo = label("lblTo");
  lblSubject = label("lblSubject");
  lblCreated = label("lblCreated");
  lblSent = label("lblSent");
  HTMLMessage = new TMessageBrowser(ui, this);
  HTMLMessage->setObjectName(QStringLiteral("HTMLMessage"));
  HTMLMessage->installEventFilter(this);
  btnPrevious = new QPushButton(QStringLiteral("<"), this);
  btnPrevious->setObjectName(QStringLiteral("btnPrevious"));
  btnNext = new QPushButton(QStringLiteral(">"), this);
  btnNext->setObjectName(QStringLiteral("btnNext"));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Button3"));
  ok->setDefault(true);
  for (QPushButton* button : {btnPrevious, btnNext})
    button->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  FBinder->Bind(FForm.To, lblTo);
  FBinder->Bind(FForm.Subject, lblSubject);
  FBinder->Bind(FForm.Created, lblCreated);
  FBinder->Bind(FForm.Sent, lblSent);
  FBinder->Follow(FForm.PreviousButton, btnPrevious);
  FBinder->Follow(FForm.NextButton, btnNext);
  FBinder->OnClick(btnPrevious, [this] { FForm.Previous(); });
  FBinder->OnClick(btnNext, [this] { FForm.Next(); });
  FBinder->AddRefresh([this] {
    if (FShownBody != FForm.Body) {
      FShownBody = FForm.Body;
      HTMLMessage->setHtml(FShownBody);
    }
  });

  auto* top = new QFormLayout;
  top->addRow(QStringLiteral("To:"), lblTo);
  top->addRow(QStringLiteral("Subject:"), lblSubject);
  top->addRow(QStringLiteral("Created:"), lblCreated);
  top->addRow(QStringLiteral("Sent:"), lblSent);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(btnPrevious);
  bottom->addWidget(btnNext);
  bottom->addStretch();
  bottom->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(HTMLMessage, 1);
  layout->addLayout(bottom);
  resize(560, 480);
  FBinder->Refresh();
}

TfrmMessageProperties::~TfrmMessageProperties() = default;

void TfrmMessageProperties::SetList(IMessageList* list, TTournamentMessage* message) {
  FBinder->Run([this, list, message] { FForm.SetList(list, message); });
}

int32_t TViewMessageList::RowCount() const {
  return FView.model() ? FView.model()->rowCount() : 0;
}

int32_t TViewMessageList::SelectedRow() const {
  int32_t first = -1;
  if (const QItemSelectionModel* selection = FView.selectionModel())
    for (const QModelIndex& index : selection->selectedIndexes())
      if (first < 0 || index.row() < first)
        first = index.row();
  return first;
}

TTournamentMessage* TViewMessageList::RowMessage(int32_t row) const {
  return row >= 0 && row < RowCount() && FMessage ? FMessage(row) : nullptr;
}

void TViewMessageList::SelectRow(int32_t row) {
  if (row < 0 || row >= RowCount() || !FView.selectionModel())
    return;
  const QModelIndex index = FView.model()->index(row, 0);
  FView.selectionModel()->clearSelection();
  FView.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  FView.scrollTo(index);
}

bool TfrmMessageProperties::StepKey(int key) {
  if (key != Qt::Key_PageUp && key != Qt::Key_PageDown)
    return false;
  FBinder->Run([this, key] {
    if (key == Qt::Key_PageUp)
      FForm.Previous();
    else
      FForm.Next();
  });
  return true;
}

void TfrmMessageProperties::keyPressEvent(QKeyEvent* event) {
  if (StepKey(event->key())) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// The viewer would scroll with the page keys; the dialog sees them first.
bool TfrmMessageProperties::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && StepKey(static_cast<QKeyEvent*>(event)->key()))
    return true;
  return QDialog::eventFilter(watched, event);
}
