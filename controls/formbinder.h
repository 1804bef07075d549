#pragma once

#include "controls/formfields.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class IUserInterface;
class QAbstractButton;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QWidget;
class TImageList;

// Binds the fields of a form class to the widgets of its dialog. The form's state is copied
// to the widgets after every handler; what the user types reaches the field before the
// handler runs. A failed apply switches to its page, focuses its control and shows the
// message in an error box. The binder owns nothing but its connections.
//
//   TFormBinder bind(ui, tabs);
//   bind.Bind(form.Name, edtName);
//   bind.OnChange(cbType, [&] { form.SetTypeChanged(); });
//   bind.OnClick(btnOK, [&] { if (bind.Apply(form.Apply())) accept(); });
class TFormBinder {
 public:
  TFormBinder(IUserInterface& ui, QTabWidget* pages = nullptr);
  ~TFormBinder();
  TFormBinder(const TFormBinder&) = delete;
  TFormBinder& operator=(const TFormBinder&) = delete;

  void Bind(TTextField& field, QLineEdit* edit);
  void Bind(TTextField& field, QPlainTextEdit* edit);
  // A read-only text: the label shows the field.
  void Bind(TTextField& field, QLabel* label);
  void Bind(TCheckField& field, QAbstractButton* box);
  void Bind(TSpinField& field, QSpinBox* spin);
  // The entries are rebuilt only when the field's entries changed; icons come from `images`.
  void Bind(TChoiceField& field, QComboBox* combo, const TImageList* images = nullptr);
  void Bind(TMoneyField& field, QLineEdit* edit);
  void Bind(TTimeField& field, QLineEdit* edit);
  // The day of the field's date.
  void Bind(TDateField& field, QDateEdit* edit);
  // A widget that is shown and enabled with the field (its caption label, its spin button).
  void Follow(const TFormField& field, QWidget* widget);
  // State that no field type covers (pages shown, radio groups, colours): run on every refresh.
  void AddRefresh(std::function<void()> refresh);

  // The handler runs after each change the user makes to the widget (typing, choosing,
  // ticking), then every widget shows the form's state again.
  void OnChange(QWidget* widget, std::function<void()> handler);
  // The handler runs on a click of the button, then the widgets are refreshed.
  void OnClick(QAbstractButton* button, std::function<void()> handler);
  // Runs a handler of the dialog's own (a key, a sub-control) with the same refresh.
  void Run(const std::function<void()>& handler);

  // Copies every field to its widgets.
  void Refresh();
  // Shows a failed apply: its page, the focus on its control and an error box. True when the
  // result was a success.
  bool Apply(const TApplyResult& result);
  QWidget* WidgetOf(const TFormField* field) const;

 private:
  struct TBinding {
    const TFormField* Field = nullptr;
    QPointer<QWidget> Widget;
    std::function<void()> ToWidget;
    std::function<void()> FromWidget;
    std::vector<QPointer<QWidget>> Followers;
  };
  TBinding& Add(const TFormField& field, QWidget* widget);
  TBinding* Find(const QWidget* widget);
  void Changed(QWidget* widget);
  void ShowField(const TBinding& binding);

  IUserInterface& FUI;
  QPointer<QTabWidget> FPages;
  std::vector<std::unique_ptr<TBinding>> FBindings;
  std::vector<std::function<void()>> FRefreshers;
  std::vector<std::pair<QPointer<QWidget>, std::function<void()>>> FHandlers;
  std::vector<QMetaObject::Connection> FConnections;
  int32_t FRefreshing = 0;
};
