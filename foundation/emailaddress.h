#pragma once

#include <QString>

// True when the whole text is a syntactically valid e-mail address: a local part of atoms
// and quoted strings joined by single dots, one "@", and a domain of two or more labels of
// ASCII letters, digits and inner hyphens whose last label has at least two characters.
bool IsValidEmailAddress(const QString& text);

// True when the address can go into a mail header and an SMTP command as it stands: one "@"
// with text before and after it, and no CR, LF or other control character, no blank of any
// kind (non-breaking, line and paragraph separators included) and no angle bracket, inside or
// around it, any of which would end the header or the command early or name no mailbox.
bool IsSafeMailAddress(const QString& address);
