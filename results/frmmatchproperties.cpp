#include "results/frmmatchproperties.h"

#include "controls/formbinder.h"
#include "controls/imagelist.h"
#include "controls/korvelcomboboxex.h"
#include "foundation/userinterface.h"
#include "model/money/codeviolation.h"
#include "results/frmmessageproperties.h"
#include "results/scoreeditbox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char* const PageCaptions[mpCount] = {"Score", "Check in",        "Warned",   "Payments",
                                           "Note",  "Code Violations", "Messages", "Result Override"};

// Small pictures for the states the dialog shows: a coloured disc with a letter.
std::unique_ptr<TImageList> MatchPictures() {
  struct TPicture {
    TMatchPicture Picture;
    QColor Colour;
    const char* Letter;
  };
  const TPicture pictures[] = {
      {TMatchPicture::CourtFree, QColor(60, 170, 60), ""},
      {TMatchPicture::CourtBusy, QColor(200, 40, 40), ""},
      {TMatchPicture::Sms, QColor(40, 110, 200), "S"},
      {TMatchPicture::Email, QColor(40, 110, 200), "@"},
      {TMatchPicture::Warned, QColor(60, 170, 60), "W"},
      {TMatchPicture::NewSms, QColor(150, 150, 150), "S"},
      {TMatchPicture::NewEmail, QColor(150, 150, 150), "@"},
      {TMatchPicture::SentSms, QColor(40, 110, 200), "S"},
      {TMatchPicture::SentEmail, QColor(40, 110, 200), "@"},
      {TMatchPicture::WaitingConfirmation, QColor(230, 160, 0), "?"},
      {TMatchPicture::SentPerSms, QColor(40, 110, 200), "S"},
      {TMatchPicture::Confirmed, QColor(60, 170, 60), "V"},
      {TMatchPicture::CodeViolation, QColor(200, 40, 40), "!"},
  };
  const QColor highlights[6] = {QColor(255, 255, 120), QColor(150, 230, 150), QColor(140, 220, 255),
                                QColor(255, 170, 210), QColor(255, 190, 110), QColor(190, 190, 190)};
  auto list = std::make_unique<TImageList>(16, 16);
  for (int32_t index = 0; index < HighlightIconBase + 7; ++index) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const TPicture& picture : pictures)
      if (int32_t(picture.Picture) == index) {
        p.setBrush(picture.Colour);
        p.setPen(Qt::NoPen);
        p.drawEllipse(1, 1, 14, 14);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(picture.Letter));
      }
    if (index > HighlightIconBase) {
      p.fillRect(1, 1, 14, 14, highlights[index - HighlightIconBase - 1]);
      p.setPen(Qt::darkGray);
      p.drawRect(1, 1, 13, 13);
    }
    p.end();
    list->Add(image);
  }
  return list;
}

QIcon PictureIcon(const TImageList& pictures, TMatchPicture picture) {
  const QImage image = pictures.Image(int32_t(picture));
  return image.isNull() || picture == TMatchPicture::None ? QIcon() : QIcon(QPixmap::fromImage(image));
}

TKorvelComboBoxEx* ComboBox(QWidget* parent) {
  auto* combo = new TKorvelComboBoxEx(parent);
  combo->SetSorted(false);
  return combo;
}

}  // namespace

TfrmMatchProperties::TfrmMatchProperties(TTournament& tournament, IUserInterface& ui, const IClock& clock,
                                         TMatchDialogServices services, bool autoCompleteScore,
                                         QWidget* parent)
    : QDialog(parent),
      FForm(tournament, ui, clock, std::move(services), autoCompleteScore),
      FPictures(MatchPictures()) {
  setObjectName(QStringLiteral("frmMatchProperties"));
  setWindowTitle(LoadStr(str::matchdialog::Caption));
  Pages = new QTabWidget(this);
  FBinder = std::make_unique<TFormBinder>(ui, Pages);
  Pages->addTab(BuildScorePage(), QString::fromLatin1(PageCaptions[mpScore]));
  Pages->addTab(BuildCheckInPage(), QString::fromLatin1(PageCaptions[mpCheckIn]));
  Pages->addTab(BuildWarnedPage(), QString::fromLatin1(PageCaptions[mpWarned]));
  Pages->addTab(BuildPaymentsPage(), QString::fromLatin1(PageCaptions[mpPayments]));
  Pages->addTab(BuildNotePage(), QString::fromLatin1(PageCaptions[mpNote]));
  Pages->addTab(BuildCodeViolationPage(), QString::fromLatin1(PageCaptions[mpCodeViolations]));
  Pages->addTab(BuildMessagesPage(), QString::fromLatin1(PageCaptions[mpMessages]));
  Pages->addTab(BuildResultOverridePage(), QString::fromLatin1(PageCaptions[mpResultOverride]));

  Button4 = new QPushButton(QStringLiteral("Scoresheet"), this);
  Button3 = new QPushButton(QStringLiteral("OK"), this);
  Button2 = new QPushButton(QStringLiteral("Cancel"), this);
  Button1 = new QPushButton(QStringLiteral("Apply"), this);
  Button3->setDefault(true);
  Button3->setAutoDefault(true);
  for (QPushButton* b : {Button4, Button2, Button1})
    b->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button4);
  buttons->addStretch();
  buttons->addWidget(Button3);
  buttons->addWidget(Button2);
  buttons->addWidget(Button1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Pages);
  layout->addLayout(buttons);

  FBinder->Follow(FForm.ScoreSheetButton, Button4);
  FBinder->OnClick(Button4, [this] { FForm.PrintScoreSheet(); });
  connect(Button3, &QPushButton::clicked, this, &TfrmMatchProperties::OkClicked);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  FBinder->OnClick(Button1, [this] { FForm.Ok(); });

  for (int key = 4; key <= 7; ++key) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1 + (key - 1)), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, key] { FunctionKey(key); });
  }
  FBinder->AddRefresh([this] {
    for (int32_t page = 0; page < mpCount; ++page)
      Pages->setTabVisible(page, FForm.PageVisible[size_t(page)]);
    Pages->widget(mpScore)->setEnabled(FForm.ScorePageEnabled);
    ScoreEditBox1->setFixedHeight(FForm.ScoreBoxHeight);
    ScoreEditBox1->FitSetColumns();  // the format may have another number of sets
    ScoreEditBox1->update();
  });
  FBinder->AddRefresh([this] { RefreshLists(); });
  FBinder->Refresh();
  Pages->setCurrentIndex(FForm.ActivePage);
  if (FForm.FederationLayout)
    resize(width(), 497);
}

TfrmMatchProperties::~TfrmMatchProperties() = default;

void TfrmMatchProperties::SetFlagImages(TImageList* flags) {
  ScoreEditBox1->ImageList = flags;
}

QWidget* TfrmMatchProperties::BuildScorePage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* courtLabel = new QLabel(page);
  cbCourt = ComboBox(page);
  FBinder->Bind(FForm.CourtCaption, courtLabel);
  FBinder->Bind(FForm.Court, cbCourt, FPictures.get());
  grid->addWidget(courtLabel, 0, 0);
  grid->addWidget(cbCourt, 0, 1, 1, 3);

  auto* info = new QHBoxLayout;
  for (TTextField* field : {&FForm.DrawLabel, &FForm.RoundLabel, &FForm.TimeLabel, &FForm.MatchNrLabel}) {
    auto* label = new QLabel(page);
    FBinder->Bind(*field, label);
    info->addWidget(label);
  }
  grid->addLayout(info, 1, 0, 1, 4);

  ScoreEditBox1 = new TScoreEditBox(page);
  ScoreEditBox1->SetModel(&FForm.ScoreBox);
  ScoreEditBox1->OnChange = [this] { FBinder->Run([this] { FForm.ScoreChanged(); }); };
  ScoreEditBox1->OnExit = [this] { FBinder->Run([this] { FForm.ScoreExited(); }); };
  grid->addWidget(ScoreEditBox1, 2, 0, 1, 4);

  rgUnknown = new QRadioButton(QStringLiteral("Unknown"), page);
  rgTeam1 = new QRadioButton(QStringLiteral("Team 1"), page);
  rgTeam2 = new QRadioButton(QStringLiteral("Team 2"), page);
  rgDraw = new QRadioButton(QStringLiteral("Tie"), page);
  auto* radios = new QGridLayout;
  QRadioButton* all[] = {rgUnknown, rgTeam1, rgTeam2, rgDraw};
  for (int i = 0; i < 4; ++i) {
    radios->addWidget(all[i], i, 0);
    auto* hint = new QLabel(QStringLiteral("F%1").arg(i + 4), page);
    hint->setObjectName(QStringLiteral("hint%1").arg(i + 4));
    radios->addWidget(hint, i, 1);
    FBinder->OnClick(all[i], [this, i] { FForm.WinnerClicked(i); });
  }
  grid->addLayout(radios, 3, 0, 4, 2);
  FBinder->AddRefresh([this, all, page] {
    for (int i = 0; i < 4; ++i) {
      all[i]->setChecked(FForm.WinnerChoice == i);
      if (i > 0)
        all[i]->setEnabled(FForm.WinnerRadiosEnabled);
    }
    rgTeam1->setText(FForm.Team1Caption.isEmpty() ? QStringLiteral("Team 1") : FForm.Team1Caption);
    rgTeam2->setText(FForm.Team2Caption.isEmpty() ? QStringLiteral("Team 2") : FForm.Team2Caption);
    rgDraw->setVisible(FForm.TieVisible);
    if (auto* hint = page->findChild<QLabel*>(QStringLiteral("hint7")))
      hint->setVisible(FForm.TieVisible);
  });

  auto* form = new QFormLayout;
  cbScoreStatus = ComboBox(page);
  FBinder->Bind(FForm.ScoreStatus, cbScoreStatus);
  FBinder->OnChange(cbScoreStatus, [this] { FForm.ScoreStatusChanged(); });
  form->addRow(QStringLiteral("Status:"), cbScoreStatus);
  auto* forwardLoser = new QCheckBox(QStringLiteral("Forward Loser"), page);
  FBinder->Bind(FForm.ForwardLoser, forwardLoser);
  form->addRow(QString(), forwardLoser);
  edtDuur = new QSpinBox(page);
  auto* durationLabel = new QLabel(QStringLiteral("Duration:"), page);
  FBinder->Bind(FForm.Duration, edtDuur);
  FBinder->Follow(FForm.Duration, durationLabel);
  form->addRow(durationLabel, edtDuur);
  edtShuttles = new QSpinBox(page);
  auto* shuttlesLabel = new QLabel(QStringLiteral("Shuttles:"), page);
  FBinder->Bind(FForm.Shuttles, edtShuttles);
  FBinder->Follow(FForm.Shuttles, shuttlesLabel);
  form->addRow(shuttlesLabel, edtShuttles);
  cbUmpire = ComboBox(page);
  auto* umpireLabel = new QLabel(page);
  FBinder->Bind(FForm.Umpire, cbUmpire);
  FBinder->Follow(FForm.Umpire, umpireLabel);
  form->addRow(umpireLabel, cbUmpire);
  cbServiceJudge = ComboBox(page);
  auto* serviceJudgeLabel = new QLabel(page);
  FBinder->Bind(FForm.ServiceJudge, cbServiceJudge);
  FBinder->Follow(FForm.ServiceJudge, serviceJudgeLabel);
  form->addRow(serviceJudgeLabel, cbServiceJudge);
  FBinder->AddRefresh([this, umpireLabel, serviceJudgeLabel] {
    umpireLabel->setText(FForm.Umpire.Caption);
    serviceJudgeLabel->setText(FForm.ServiceJudge.Caption);
  });
  cbScoringFormat = ComboBox(page);
  FBinder->Bind(FForm.ScoringFormat, cbScoringFormat);
  FBinder->OnChange(cbScoringFormat, [this] { FForm.ScoringFormatChanged(); });
  form->addRow(QStringLiteral("Scoring Format:"), cbScoringFormat);
  grid->addLayout(form, 3, 2, 4, 2);
  return page;
}

QWidget* TfrmMatchProperties::BuildCheckInPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  for (int32_t row = 0; row < 4; ++row) {
    TMatchPlayerRow& r = FForm.Rows[size_t(row)];
    auto* present = new QCheckBox(page);
    auto* first = new QCheckBox(QStringLiteral("First check-in"), page);
    FBinder->Bind(r.Present, present);
    FBinder->Bind(r.FirstCheckIn, first);
    grid->addWidget(present, row, 0);
    grid->addWidget(first, row, 1);
  }
  grid->setRowStretch(4, 1);
  return page;
}

QWidget* TfrmMatchProperties::BuildWarnedPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  for (int32_t row = 0; row < 4; ++row) {
    TMatchPlayerRow& r = FForm.Rows[size_t(row)];
    auto* warned = new QCheckBox(page);
    FBinder->Bind(r.Warned, warned);
    grid->addWidget(warned, row * 2, 0);
    for (int32_t number = 0; number < 3; ++number) {
      auto* phone = new QLabel(page);
      auto* dial = new QPushButton(number < 2 ? QStringLiteral("Tel") : QStringLiteral("Mob"), page);
      dial->setFixedWidth(40);
      FBinder->Bind(r.Phone[size_t(number)], phone);
      FBinder->Follow(r.Dial[size_t(number)], dial);
      FBinder->OnClick(dial, [this, row, number] { FForm.Dial(row + 1, number); });
      grid->addWidget(phone, row * 2, 1 + number * 2);
      grid->addWidget(dial, row * 2, 2 + number * 2);
    }
    FWarnPictures[size_t(row)] = new QLabel(page);
    FWarnTexts[size_t(row)] = new QLabel(page);
    grid->addWidget(FWarnPictures[size_t(row)], row * 2 + 1, 0, Qt::AlignRight);
    grid->addWidget(FWarnTexts[size_t(row)], row * 2 + 1, 1, 1, 4);
    auto* email = new QPushButton(QStringLiteral("E-mail"), page);
    auto* sms = new QPushButton(QStringLiteral("SMS"), page);
    FBinder->Follow(r.Email, email);
    FBinder->Follow(r.Sms, sms);
    FBinder->OnClick(email, [this, row] { FForm.EmailPlayer(row + 1); });
    FBinder->OnClick(sms, [this, row] { FForm.SmsPlayer(row + 1); });
    grid->addWidget(email, row * 2 + 1, 5);
    grid->addWidget(sms, row * 2 + 1, 6);
  }
  auto* mailAll = new QPushButton(QStringLiteral("E-mail All"), page);
  FBinder->Follow(FForm.MailAll, mailAll);
  FBinder->OnClick(mailAll, [this] { FForm.EmailAll(); });
  auto* playTime = new QLabel(page);
  auto* prevPlayTime = new QLabel(page);
  FBinder->Bind(FForm.PlayTimeLabel, playTime);
  FBinder->Bind(FForm.PrevPlayTimeLabel, prevPlayTime);
  grid->addWidget(playTime, 8, 0, 1, 3);
  grid->addWidget(prevPlayTime, 8, 3, 1, 3);
  grid->addWidget(mailAll, 8, 6);
  FBinder->AddRefresh([this] {
    for (size_t row = 0; row < 4; ++row) {
      const TMatchPlayerRow& r = FForm.Rows[row];
      FWarnTexts[row]->setText(r.WarnText.Text);
      FWarnTexts[row]->setStyleSheet(r.WarnRed ? QStringLiteral("color: red") : QString());
      FWarnPictures[row]->setPixmap(PictureIcon(*FPictures, r.WarnPicture).pixmap(16, 16));
    }
  });
  return page;
}

QWidget* TfrmMatchProperties::BuildPaymentsPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  for (int32_t row = 0; row < 4; ++row) {
    TMatchPlayerRow& r = FForm.Rows[size_t(row)];
    auto* name = new QLabel(page);
    auto* fee = new QLabel(page);
    auto* discount = new QLineEdit(page);
    auto* due = new QLabel(page);
    auto* receipt = new QPushButton(QStringLiteral("Receipt"), page);
    auto* pay = new QPushButton(QStringLiteral("Pay"), page);
    FDues[size_t(row)] = due;
    FBinder->Bind(r.Name, name);
    FBinder->Bind(r.Fee, fee);
    FBinder->Bind(r.Discount, discount);
    FBinder->Bind(r.Due, due);
    FBinder->Follow(r.Receipt, receipt);
    FBinder->Follow(r.Pay, pay);
    FBinder->OnChange(discount, [this, row] { FForm.DiscountChanged(row + 1); });
    FBinder->OnClick(receipt, [this, row] { FForm.PrintReceipt(row + 1); });
    FBinder->OnClick(pay, [this, row] { FForm.PayPlayer(row + 1); });
    grid->addWidget(name, row, 0);
    grid->addWidget(fee, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Discount:"), page), row, 2);
    grid->addWidget(discount, row, 3);
    grid->addWidget(new QLabel(QStringLiteral("Balance Due:"), page), row, 4);
    grid->addWidget(due, row, 5);
    grid->addWidget(receipt, row, 6);
    grid->addWidget(pay, row, 7);
  }
  grid->setRowStretch(4, 1);
  FBinder->AddRefresh([this] {
    for (size_t row = 0; row < 4; ++row)
      FDues[row]->setStyleSheet(FForm.Rows[row].DueRed ? QStringLiteral("color: red; font-weight: bold")
                                                       : QString());
  });
  return page;
}

QWidget* TfrmMatchProperties::BuildNotePage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  MatchMemo = new QPlainTextEdit(page);
  auto* stamp = new QLabel(page);
  auto* highlight = ComboBox(page);
  FBinder->Bind(FForm.Note, MatchMemo);
  FBinder->OnChange(MatchMemo, [this] { FForm.NoteChanged(); });
  FBinder->Bind(FForm.NoteTimeStamp, stamp);
  FBinder->Bind(FForm.Highlight, highlight, FPictures.get());
  layout->addWidget(MatchMemo);
  layout->addWidget(stamp);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Highlight"), page));
  row->addWidget(highlight);
  row->addStretch();
  layout->addLayout(row);
  return page;
}

QWidget* TfrmMatchProperties::BuildCodeViolationPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  FViolations = new QTreeWidget(page);
  FViolations->setRootIsDecorated(false);
  FViolations->setHeaderLabels({QStringLiteral("Player"), QStringLiteral("Step"), QStringLiteral("Code")});
  layout->addWidget(FViolations);
  auto* add = new QPushButton(page);
  auto* remove = new QPushButton(QStringLiteral("Delete"), page);
  auto* edit = new QPushButton(QStringLiteral("Edit"), page);
  auto* addOffence = new QPushButton(QStringLiteral("Add Entry Off"), page);
  FBinder->Follow(FForm.AddViolationButton, add);
  FBinder->Follow(FForm.DeleteViolationButton, remove);
  FBinder->Follow(FForm.EditViolationButton, edit);
  FBinder->Follow(FForm.AddEntryOffenceButton, addOffence);
  FBinder->AddRefresh([this, add] { add->setText(FForm.AddViolationButton.Caption); });
  auto selected = [this] { FForm.SelectedCodeViolation = FViolations->currentIndex().row(); };
  FBinder->OnClick(add, [this] { FForm.AddCodeViolation(); });
  FBinder->OnClick(addOffence, [this] { FForm.AddEntryOffence(); });
  FBinder->OnClick(remove, [this, selected] {
    selected();
    FForm.DeleteCodeViolation();
  });
  FBinder->OnClick(edit, [this, selected] {
    selected();
    FForm.EditCodeViolation();
  });
  connect(FViolations, &QTreeWidget::itemDoubleClicked, this, [this, selected] {
    FBinder->Run([this, selected] {
      selected();
      FForm.EditCodeViolation();
    });
  });
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {add, remove, edit, addOffence})
    buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);
  return page;
}

QWidget* TfrmMatchProperties::BuildMessagesPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  FMessages = new QTreeWidget(page);
  FMessages->setRootIsDecorated(false);
  FMessages->setHeaderLabels(
      {QString(), QStringLiteral("Type"), QStringLiteral("Player"), QStringLiteral("Created")});
  connect(FMessages, &QTreeWidget::itemDoubleClicked, this,
          [this] { FBinder->Run([this] { FForm.OpenMessage(FMessages->currentIndex().row()); }); });
  // The message dialog steps through this list: the row it showed last stays selected.
  connect(FMessages, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    FForm.SelectedMessage = item ? FMessages->indexOfTopLevelItem(item) : -1;
  });
  FMessageList = std::make_unique<TViewMessageList>(*FMessages, [this](int32_t row) {
    return row < int32_t(FForm.MessageRows.size()) ? FForm.MessageRows[size_t(row)].Message : nullptr;
  });
  FForm.MessageList = FMessageList.get();
  layout->addWidget(FMessages);
  return page;
}

QWidget* TfrmMatchProperties::BuildResultOverridePage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  auto* reason = ComboBox(page);
  FBinder->Bind(FForm.ResultOverride, reason);
  form->addRow(QStringLiteral("Reason:"), reason);
  return page;
}

void TfrmMatchProperties::RefreshLists() {
  FViolations->clear();
  for (const TCodeViolationRow& row : FForm.CodeViolationRows) {
    auto* item = new QTreeWidgetItem(FViolations, {row.Player, row.Step, row.Code});
    item->setIcon(0, PictureIcon(*FPictures, TMatchPicture::CodeViolation));
  }
  if (FForm.SelectedCodeViolation >= 0 && FForm.SelectedCodeViolation < FViolations->topLevelItemCount()) {
    QTreeWidgetItem* item = FViolations->topLevelItem(FForm.SelectedCodeViolation);
    FViolations->setCurrentItem(item);
    FViolations->scrollToItem(item);
  }
  const QSignalBlocker quiet(FMessages);
  FMessages->clear();
  for (const TMessageRow& row : FForm.MessageRows) {
    auto* item = new QTreeWidgetItem(FMessages, {QString(), row.Type, row.Player, row.Created});
    item->setIcon(0, PictureIcon(*FPictures, row.Picture));
  }
  if (FForm.SelectedMessage >= 0 && FForm.SelectedMessage < FMessages->topLevelItemCount()) {
    QTreeWidgetItem* item = FMessages->topLevelItem(FForm.SelectedMessage);
    FMessages->setCurrentItem(item);
    FMessages->scrollToItem(item);
  }
}

void TfrmMatchProperties::SetMatch(TMatch* match) {
  FForm.SetMatch(match);
  FBinder->Refresh();
}

void TfrmMatchProperties::RefreshControls() {
  FBinder->Refresh();
}

void TfrmMatchProperties::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (ScoreEditBox1->isEnabled() && ScoreEditBox1->isVisibleTo(this))
    ScoreEditBox1->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmMatchProperties::FunctionKey(int key) {
  if (!FForm.ScorePageEnabled)
    return;
  FBinder->Run([this, key] { FForm.FunctionKey(key); });
  ScoreEditBox1->setFocus(Qt::ShortcutFocusReason);
}

void TfrmMatchProperties::OkClicked() {
  TMatchApplyOutcome outcome = TMatchApplyOutcome::KeptOpen;
  FBinder->Run([this, &outcome] { outcome = FForm.Ok(); });
  if (outcome == TMatchApplyOutcome::Applied)
    accept();
}
