#pragma once

#include <QString>

// True when the whole text is a syntactically valid e-mail address: a local part of atoms
// and quoted strings joined by single dots, one "@", and a domain of two or more labels of
// ASCII letters, digits and inner hyphens whose last label has at least two characters.
bool IsValidEmailAddress(const QString& text);
