#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"
#include "foundation/stringtable.h"
#include "foundation/userinterface.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The widget-free fields of a dialog's form class. A form keeps one field per control; the
// binder (formbinder.h) copies them to the widgets after every handler and the user's edits
// back, so everything a dialog decides is tested without widgets.

namespace str::formkit {
inline constexpr TStringEntry InvalidAmount{0, "Invalid amount entered"};
inline constexpr TStringEntry InvalidTime{0, "Invalid time entered"};
inline constexpr TStringEntry None{0, "<None>"};
}  // namespace str::formkit

// A number as a box shows it: empty for 0.
inline QString NumberOrEmpty(int32_t value) {
  return value == 0 ? QString() : QString::number(value);
}

// What every control shares: shown, usable, its caption.
class TFormField {
 public:
  virtual ~TFormField() = default;
  bool Visible = true;
  bool Enabled = true;
  QString Caption;
};

class TTextField : public TFormField {
 public:
  QString Text;
  int32_t MaxLength = 0;  // 0: no limit
};

class TCheckField : public TFormField {
 public:
  bool Checked = false;
};

// A number with a spin button; values outside the bounds are taken to the nearest bound.
class TSpinField : public TFormField {
 public:
  TSpinField(int32_t min = 0, int32_t max = 100, int32_t value = 0) : Min(min), Max(max) { SetValue(value); }
  int32_t Value() const { return FValue; }
  void SetValue(int32_t value);
  void SetRange(int32_t min, int32_t max);
  int32_t Min;
  int32_t Max;

 private:
  int32_t FValue = 0;
};

// A date picker: the whole day of a date-time (0 for none).
class TDateField : public TFormField {
 public:
  TDateTime Date = 0;
};

// One entry of a choice: its text, and the code or the model object it carries, and an icon
// of the dialog's image list (-1 none).
struct TChoiceItem {
  QString Text;
  int64_t Code = 0;
  const void* Object = nullptr;
  int32_t Icon = -1;
  bool operator==(const TChoiceItem&) const = default;
};

// A drop-down list or a group of radio buttons. Loading selects the entry that carries the
// stored code or object, and none when no entry does.
class TChoiceField : public TFormField {
 public:
  std::vector<TChoiceItem> Items;
  int32_t ItemIndex = -1;

  void Clear() {
    Items.clear();
    ItemIndex = -1;
  }
  int32_t Count() const { return int32_t(Items.size()); }
  int32_t Add(const QString& text, int64_t code = 0, int32_t icon = -1);
  int32_t AddObject(const QString& text, const void* object, int32_t icon = -1);
  bool HasSelection() const { return ItemIndex >= 0 && ItemIndex < Count(); }
  const TChoiceItem* Selected() const { return HasSelection() ? &Items[size_t(ItemIndex)] : nullptr; }
  int32_t IndexOfCode(int64_t code) const;
  int32_t IndexOfObject(const void* object) const;
  // Select the first entry carrying the value; no selection (and false) when none does.
  bool SelectCode(int64_t code);
  bool SelectObject(const void* object);
  int64_t SelectedCode(int64_t fallback = 0) const { return HasSelection() ? Selected()->Code : fallback; }
  template <class T>
  T* SelectedObject() const {
    return HasSelection() ? static_cast<T*>(const_cast<void*>(Selected()->Object)) : nullptr;
  }
  QString SelectedText() const { return HasSelection() ? Selected()->Text : QString(); }
  // The entries after the first `keep` in the order of their texts, case ignored; the
  // selection is dropped.
  void SortByText(int32_t keep = 0);
};

// The outcome of a form's apply: success, or the first failure with the message to show (in
// a box of its kind), the page to switch to and the field to focus. A failure without a
// message was told already (a question, a warning the check showed itself).
struct TApplyResult {
  bool Ok = true;
  QString Message;
  int32_t Page = -1;
  const TFormField* Field = nullptr;
  TMessageKind Kind = TMessageKind::Error;

  static TApplyResult Success() { return {}; }
  static TApplyResult Failure(const QString& message, const TFormField* field = nullptr, int32_t page = -1,
                              TMessageKind kind = TMessageKind::Error) {
    return {false, message, page, field, kind};
  }
  explicit operator bool() const { return Ok; }
};

// How a money field reads what was typed.
enum class TAmountPolicy {
  Refuse,    // unreadable or negative amounts are refused with "Invalid amount entered"
  Absolute,  // the sign is dropped; unreadable amounts are refused
  Lenient,   // unreadable text counts as 0; the sign is kept
};

// An amount typed in the user's number format (decimal and group separators of the locale).
class TMoneyField : public TFormField {
 public:
  explicit TMoneyField(TAmountPolicy policy = TAmountPolicy::Refuse) : Policy(policy) {}
  QString Text;
  TAmountPolicy Policy;
  // Shows the amount in fixed notation with the locale's decimal separator.
  void SetAmount(Currency amount, int decimals = 2);
  // The amount by the policy; none when it is refused.
  std::optional<Currency> Amount() const;
  // A refused amount as an apply failure: "Invalid amount entered", this field focused.
  TApplyResult Check() const;
};

// A text in the user's number format as an exact amount: optional sign, digits with the
// locale's group separators in their places, the locale's decimal separator and decimals.
bool ParseUserAmount(const QString& text, Currency& result);

// A time of day typed as "hh:mm"; "  :  " (the empty mask) or blanks are no time.
class TTimeField : public TFormField {
 public:
  QString Text = EmptyText();
  static QString EmptyText() { return QStringLiteral("  :  "); }
  // The time part of a date-time as "hh:mm"; the empty mask when the time part is 0.
  void SetTime(TDateTime value);
  bool IsEmpty() const;
  // The time as a fraction of a day: 0 when empty, none when it is no time of day.
  std::optional<TDateTime> Time() const;
  // No time of day as an apply failure: "Invalid time entered", this field focused.
  TApplyResult Check() const;
};
