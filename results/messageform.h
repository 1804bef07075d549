#pragma once

#include "controls/formfields.h"
#include "foundation/stringtable.h"

#include <QString>
#include <vector>

class TTournamentMessage;

namespace str::message {
inline constexpr TStringEntry Caption{0, "Message Properties"};
}  // namespace str::message

// The body of a message as the viewer shows it: its HTML, or, when that holds nothing but
// blanks and control characters, its plain text escaped line by line, each line ended by
// "<BR>".
QString MessageBodyHtml(const TTournamentMessage& message);

// The list a message dialog was opened from, as the dialog steps through it: Previous and
// Next move the list's own selection, so the row shown last stays selected there.
class IMessageList {
 public:
  virtual ~IMessageList() = default;
  virtual int32_t RowCount() const = 0;
  // The selected row (the first of several); -1 without one.
  virtual int32_t SelectedRow() const = 0;
  virtual TTournamentMessage* RowMessage(int32_t row) const = 0;
  // Clears the selection, then selects and focuses the row and scrolls it into view.
  virtual void SelectRow(int32_t row) = 0;
};

// "Message Properties": one e-mail or text message as it was prepared or sent: to whom, the
// subject, when it was made and sent, and the body. It changes nothing. Previous and Next
// step through the list the opener showed, moving its selection.
class TMessageForm {
 public:
  // The country code turns a mobile number into its international form.
  explicit TMessageForm(const QString& countryCode = QString());

  // The opener's list (none: no stepping) and the message of the row it opened.
  void SetList(IMessageList* list, TTournamentMessage* message);
  void SetTournamentMessage(TTournamentMessage* message);
  TTournamentMessage* TournamentMessage() const { return FMessage; }
  // From the list's selected row to the next or previous one; nothing at the ends of the
  // list, without a list or without a selected row.
  void Next();
  void Previous();

  TTextField To, Subject, Created, Sent;
  QString Body;
  TFormField PreviousButton, NextButton;

 private:
  void Step(int32_t delta);

  QString FCountryCode;
  IMessageList* FList = nullptr;
  TTournamentMessage* FMessage = nullptr;
};
