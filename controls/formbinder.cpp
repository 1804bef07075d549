#include "controls/formbinder.h"

#include "controls/imagelist.h"
#include "foundation/userinterface.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

namespace {

void SetText(QLineEdit* edit, const QString& text) {
  if (edit->text() != text)
    edit->setText(text);
}

// The entries the combo box shows now, to rebuild it only when the field's entries changed.
std::vector<TChoiceItem> ShownItems(const QComboBox* combo) {
  std::vector<TChoiceItem> items;
  for (int i = 0; i < combo->count(); ++i) {
    const QVariant data = combo->itemData(i);
    items.push_back(data.value<TChoiceItem>());
  }
  return items;
}

}  // namespace

TFormBinder::TFormBinder(IUserInterface& ui, QTabWidget* pages) : FUI(ui), FPages(pages) {}

TFormBinder::~TFormBinder() {
  for (const QMetaObject::Connection& connection : FConnections)
    QObject::disconnect(connection);
}

TFormBinder::TBinding& TFormBinder::Add(const TFormField& field, QWidget* widget) {
  auto binding = std::make_unique<TBinding>();
  binding->Field = &field;
  binding->Widget = widget;
  FBindings.push_back(std::move(binding));
  return *FBindings.back();
}

TFormBinder::TBinding* TFormBinder::Find(const QWidget* widget) {
  for (auto& binding : FBindings)
    if (binding->Widget == widget)
      return binding.get();
  return nullptr;
}

void TFormBinder::Bind(TTextField& field, QLineEdit* edit) {
  TBinding& b = Add(field, edit);
  b.ToWidget = [&field, edit] {
    edit->setMaxLength(field.MaxLength > 0 ? field.MaxLength : 32767);
    SetText(edit, field.Text);
  };
  b.FromWidget = [&field, edit] { field.Text = edit->text(); };
  FConnections.push_back(QObject::connect(edit, &QLineEdit::textEdited, [this, edit] { Changed(edit); }));
}

void TFormBinder::Bind(TTextField& field, QPlainTextEdit* edit) {
  TBinding& b = Add(field, edit);
  b.ToWidget = [&field, edit] {
    if (edit->toPlainText() != field.Text)
      edit->setPlainText(field.Text);
  };
  b.FromWidget = [&field, edit] { field.Text = edit->toPlainText(); };
  FConnections.push_back(
      QObject::connect(edit, &QPlainTextEdit::textChanged, [this, edit] { Changed(edit); }));
}

void TFormBinder::Bind(TTextField& field, QLabel* label) {
  TBinding& b = Add(field, label);
  b.ToWidget = [&field, label] {
    if (label->text() != field.Text)
      label->setText(field.Text);
  };
}

void TFormBinder::Bind(TCheckField& field, QAbstractButton* box) {
  TBinding& b = Add(field, box);
  b.ToWidget = [&field, box] {
    if (!field.Caption.isEmpty() && box->text() != field.Caption)
      box->setText(field.Caption);
    box->setChecked(field.Checked);
  };
  b.FromWidget = [&field, box] { field.Checked = box->isChecked(); };
  FConnections.push_back(QObject::connect(box, &QAbstractButton::clicked, [this, box] { Changed(box); }));
}

void TFormBinder::Bind(TSpinField& field, QSpinBox* spin) {
  TBinding& b = Add(field, spin);
  b.ToWidget = [&field, spin] {
    spin->setRange(field.Min, field.Max);
    spin->setValue(field.Value());
  };
  b.FromWidget = [&field, spin] { field.SetValue(spin->value()); };
  FConnections.push_back(QObject::connect(spin, &QSpinBox::valueChanged, [this, spin] { Changed(spin); }));
}

void TFormBinder::Bind(TChoiceField& field, QComboBox* combo, const TImageList* images) {
  TBinding& b = Add(field, combo);
  b.ToWidget = [&field, combo, images] {
    if (ShownItems(combo) != field.Items) {
      combo->clear();
      for (const TChoiceItem& item : field.Items) {
        QIcon icon;
        if (images && item.Icon >= 0)
          icon = QIcon(QPixmap::fromImage(images->Image(item.Icon)));
        combo->addItem(icon, item.Text, QVariant::fromValue(item));
      }
    }
    combo->setCurrentIndex(field.HasSelection() ? field.ItemIndex : -1);
  };
  b.FromWidget = [&field, combo] { field.ItemIndex = combo->currentIndex(); };
  FConnections.push_back(
      QObject::connect(combo, &QComboBox::currentIndexChanged, [this, combo] { Changed(combo); }));
}

void TFormBinder::Bind(TMoneyField& field, QLineEdit* edit) {
  TBinding& b = Add(field, edit);
  b.ToWidget = [&field, edit] { SetText(edit, field.Text); };
  b.FromWidget = [&field, edit] { field.Text = edit->text(); };
  FConnections.push_back(QObject::connect(edit, &QLineEdit::textEdited, [this, edit] { Changed(edit); }));
}

void TFormBinder::Bind(TTimeField& field, QLineEdit* edit) {
  if (edit->inputMask().isEmpty())
    edit->setInputMask(QStringLiteral("99:99;_"));
  TBinding& b = Add(field, edit);
  b.ToWidget = [&field, edit] {
    const QString shown = field.IsEmpty() ? QString() : field.Text;
    if (edit->text() != shown && !(field.IsEmpty() && edit->text() == QStringLiteral(":")))
      edit->setText(shown);
  };
  b.FromWidget = [&field, edit] {
    const QString text = edit->text();
    field.Text = text == QStringLiteral(":") ? TTimeField::EmptyText() : text;
  };
  FConnections.push_back(QObject::connect(edit, &QLineEdit::textEdited, [this, edit] { Changed(edit); }));
}

void TFormBinder::Bind(TDateField& field, QDateEdit* edit) {
  TBinding& b = Add(field, edit);
  b.ToWidget = [&field, edit] {
    const QDate date = ToQDate(field.Date);
    if (edit->date() != date)
      edit->setDate(date);
  };
  b.FromWidget = [&field, edit] { field.Date = FromQDate(edit->date()); };
  FConnections.push_back(QObject::connect(edit, &QDateEdit::dateChanged, [this, edit] { Changed(edit); }));
}

void TFormBinder::Follow(const TFormField& field, QWidget* widget) {
  for (auto& binding : FBindings)
    if (binding->Field == &field) {
      binding->Followers.push_back(widget);
      return;
    }
  Add(field, nullptr).Followers.push_back(widget);
}

void TFormBinder::AddRefresh(std::function<void()> refresh) {
  FRefreshers.push_back(std::move(refresh));
}

void TFormBinder::OnChange(QWidget* widget, std::function<void()> handler) {
  FHandlers.emplace_back(widget, std::move(handler));
}

void TFormBinder::OnClick(QAbstractButton* button, std::function<void()> handler) {
  FConnections.push_back(QObject::connect(button, &QAbstractButton::clicked,
                                          [this, handler = std::move(handler)] { Run(handler); }));
}

void TFormBinder::Run(const std::function<void()>& handler) {
  if (FRefreshing > 0)
    return;
  handler();
  Refresh();
}

void TFormBinder::Changed(QWidget* widget) {
  if (FRefreshing > 0)
    return;
  if (TBinding* binding = Find(widget); binding && binding->FromWidget)
    binding->FromWidget();
  for (auto& [owner, handler] : FHandlers)
    if (owner == widget)
      handler();
  Refresh();
}

void TFormBinder::ShowField(const TBinding& binding) {
  auto show = [&binding](QWidget* widget) {
    if (!widget)
      return;
    widget->setHidden(!binding.Field->Visible);
    widget->setEnabled(binding.Field->Enabled);
  };
  show(binding.Widget);
  for (const QPointer<QWidget>& follower : binding.Followers)
    show(follower);
}

void TFormBinder::Refresh() {
  ++FRefreshing;
  for (auto& binding : FBindings) {
    if (binding->Widget && binding->ToWidget) {
      const QSignalBlocker blocker(binding->Widget.data());
      binding->ToWidget();
    }
    ShowField(*binding);
  }
  for (const auto& refresh : FRefreshers)
    refresh();
  --FRefreshing;
}

QWidget* TFormBinder::WidgetOf(const TFormField* field) const {
  for (const auto& binding : FBindings)
    if (binding->Field == field && binding->Widget)
      return binding->Widget;
  return nullptr;
}

bool TFormBinder::Apply(const TApplyResult& result) {
  if (result.Ok)
    return true;
  QWidget* widget = WidgetOf(result.Field);
  if (FPages) {
    if (result.Page >= 0) {
      FPages->setCurrentIndex(result.Page);
    } else if (widget) {
      for (int i = 0; i < FPages->count(); ++i)
        if (FPages->widget(i)->isAncestorOf(widget))
          FPages->setCurrentIndex(i);
    }
  }
  if (widget && widget->isEnabled())
    widget->setFocus(Qt::OtherFocusReason);
  if (!result.Message.isEmpty())
    FUI.ShowMessage(result.Kind, result.Message);
  return false;
}
