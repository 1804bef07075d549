#include "app/messages/messagespage.h"

#include "app/commands/messagecommands.h"
#include "controls/korvellistview.h"
#include "controls/listpictures.h"
#include "foundation/commandguard.h"
#include "model/kernel/tournament.h"
#include "model/messages/tournamentmessage.h"
#include "online/gui/mailpagebrowser.h"
#include "results/frmmessageproperties.h"

#include <QAction>
#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QVBoxLayout>

namespace {
// The list's picture of a row's state, in the order MessageRow numbers them.
int32_t MessagePicture(int32_t icon) {
  static constexpr int32_t pictures[] = {listpictures::EmailNotSent, listpictures::SmsNotSent,
                                         listpictures::EmailSent,    listpictures::SmsSent,
                                         listpictures::WaitingConfirmation, listpictures::Confirmed};
  return icon >= 0 && icon < int32_t(std::size(pictures)) ? pictures[icon] : -1;
}

TTournamentMessage* MessageOf(const TListItem& item) {
  return static_cast<TTournamentMessage*>(item.Data);
}
}  // namespace

TMessagesPage::TMessagesPage(TTournament& tournament, TMessageCommands& commands, IUserInterface& ui,
                             QWidget* parent)
    : QWidget(parent), FTournament(tournament), FCommands(commands), FUI(ui) {
  setObjectName(QStringLiteral("MessagesPage"));
  auto* splitter = new QSplitter(Qt::Vertical, this);
  FList = new TKorvelListview(splitter);
  FList->setObjectName(QStringLiteral("lvMessage"));
  FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // A little wider than the original's pixels: the texts of this font fit without clipping.
  FList->SetColumns({{QString(), 24},
                     {QStringLiteral("Type"), 60},
                     {QStringLiteral("Status"), 170},
                     {QStringLiteral("Player"), 150},
                     {QStringLiteral("Created"), 150},
                     {QStringLiteral("Sent"), 150},
                     {QStringLiteral("Subject"), 220}});
  FList->header()->setSectionResizeMode(0, QHeaderView::Fixed);
  FList->SmallImages = &listpictures::Images();
  FList->OnCompare = [](TKorvelListview* list, const TListItem& a, const TListItem& b) {
    return int(CompareMessages(MessageOf(a), MessageOf(b), list->SortColumn, list->SortAscending));
  };
  FList->OnDblClick = [this](TKorvelListview*, int32_t) { Run([this] { FCommands.MessageProperties(); }); };
  FMessageList = std::make_unique<TViewMessageList>(*FList, [this](int32_t row) { return MessageOf(FList->Item(row)); });
  connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SelectionChanged(); });
  FList->installEventFilter(this);
  FList->viewport()->installEventFilter(this);

  auto* preview = new QWidget(splitter);
  auto* previewLayout = new QVBoxLayout(preview);
  previewLayout->setContentsMargins(0, 4, 0, 0);
  auto* header = new QGridLayout;
  header->setHorizontalSpacing(4);
  auto* toCaption = new QLabel(QStringLiteral("To:"), preview);
  toCaption->setObjectName(QStringLiteral("Label2"));
  auto* subjectCaption = new QLabel(QStringLiteral("Subject:"), preview);
  subjectCaption->setObjectName(QStringLiteral("Label16"));
  FTo = new QLabel(preview);
  FTo->setObjectName(QStringLiteral("lblTo"));
  FTo->setTextInteractionFlags(Qt::TextSelectableByMouse);
  FSubject = new QLabel(preview);
  FSubject->setObjectName(QStringLiteral("lblSubject"));
  FSubject->setTextInteractionFlags(Qt::TextSelectableByMouse);
  for (QLabel* caption : {toCaption, subjectCaption}) {
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
  }
  header->addWidget(toCaption, 0, 0);
  header->addWidget(FTo, 0, 1);
  header->addWidget(subjectCaption, 1, 0);
  header->addWidget(FSubject, 1, 1);
  header->setColumnStretch(1, 1);
  previewLayout->addLayout(header);
  // The page as the mail shows it, its own pictures included.
  FPreview = new TMailPageBrowser(FUI, preview);
  FPreview->setObjectName(QStringLiteral("HTMLMessage"));
  previewLayout->addWidget(FPreview, 1);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);

  FPopup = new QMenu(this);
  FPopup->setObjectName(QStringLiteral("PopupMessages"));
  FConfirmed = new QAction(QStringLiteral("Confirmed"), this);
  FConfirmed->setObjectName(QStringLiteral("dxBarBtnMessageConfirmed"));
  FNotSent = new QAction(QStringLiteral("Not Sent"), this);
  FNotSent->setObjectName(QStringLiteral("dxBarBtnMessageNotSent"));
  connect(FConfirmed, &QAction::triggered, this, [this] { Run([this] { FCommands.MessageConfirmed(); }); });
  connect(FNotSent, &QAction::triggered, this, [this] { Run([this] { FCommands.MessageNotSent(); }); });
  FPopup->addAction(FConfirmed);
  FPopup->addAction(FNotSent);
  ShowMessagePreview(nullptr);
}

void TMessagesPage::Run(const std::function<void()>& command) {
  RunGuarded(FUI, command);
}

void TMessagesPage::ShowMessages() {
  FList->BeginUpdate();
  FList->ClearItems();
  for (TTournamentMessage* message : FTournament.TournamentMessages()) {
    const TMessageListRow row = MessageRow(message);
    FList->AddItem({QString(),
                    {row.Type, row.Status, row.Player, row.Created, row.Sent, row.Subject},
                    false,
                    message,
                    MessagePicture(row.Icon)});
  }
  FList->EndUpdate();
  FList->AlphaSort();
  ShowMessagePreview(nullptr);
}

void TMessagesPage::Clear() {
  FList->ClearItems();
  ShowMessagePreview(nullptr);
}

void TMessagesPage::ShowMessagePreview(const TTournamentMessage* message) {
  if (!message) {
    FPreview->clear();
    FSubject->clear();
    FTo->clear();
    return;
  }
  FPreview->setHtml(MessagePreviewHtml(message));
  FSubject->setText(message->Subject);
  FTo->setText(MessageRecipient(message, CountryCode ? CountryCode() : QString()));
}

TMessagesPage::~TMessagesPage() = default;

IMessageList* TMessagesPage::MessageList() const {
  return FMessageList.get();
}

std::vector<TTournamentMessage*> TMessagesPage::SelectedMessages() const {
  std::vector<TTournamentMessage*> selected;
  for (int32_t row = 0; row < FList->ItemCount(); ++row)
    if (FList->selectionModel()->isRowSelected(row, {}))
      selected.push_back(MessageOf(FList->Item(row)));
  return selected;
}

void TMessagesPage::SelectionChanged() {
  // The focused row when it is selected, else the first selected one.
  const QModelIndex current = FList->currentIndex();
  if (current.isValid() && FList->selectionModel()->isRowSelected(current.row(), {})) {
    ShowMessagePreview(MessageOf(FList->Item(current.row())));
    return;
  }
  const std::vector<TTournamentMessage*> selected = SelectedMessages();
  ShowMessagePreview(selected.empty() ? nullptr : selected.front());
}

void TMessagesPage::BuildPopup() {
  if (!ActionByName || FPopup->actions().size() > 2)
    return;
  QAction* first = FPopup->actions().constFirst();
  for (const char* name : {"MessagesSend", "MessagesPickup", "MessagesDelete", "MessageGotoPlayer"})
    if (QAction* action = ActionByName(QString::fromLatin1(name)))
      FPopup->insertAction(first, action);
  FPopup->insertSeparator(first);
}

void TMessagesPage::MouseDown(Qt::MouseButton button) {
  const std::vector<TTournamentMessage*> selected = SelectedMessages();
  if (!selected.empty()) {
    FConfirmed->setEnabled(selected.front()->Status == msgSentWebConfirm);
    FNotSent->setEnabled(selected.front()->Status != msgMade);
  }
  if (button == Qt::RightButton) {
    BuildPopup();
    FPopup->popup(QCursor::pos());
  }
}

bool TMessagesPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FList && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      if (QAction* remove = ActionByName ? ActionByName(QStringLiteral("MessagesDelete")) : nullptr)
        remove->trigger();
      return true;
    }
    if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
      FList->selectAll();
      return true;
    }
  }
  // After the list has moved its selection to the clicked row.
  if (watched == FList->viewport() && event->type() == QEvent::MouseButtonPress) {
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    QMetaObject::invokeMethod(this, [this, button] { MouseDown(button); }, Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}
