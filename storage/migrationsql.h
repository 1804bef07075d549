#pragma once

#include <QString>
#include <QVariant>
#include <initializer_list>

class TDM;

// Statements of the upgrade steps, with their values bound (never written into the text).
void Exec(TDM& dm, const QString& sql, std::initializer_list<QVariant> values = {});
inline void Exec(TDM& dm, const char* sql, std::initializer_list<QVariant> values = {}) {
  Exec(dm, QString::fromLatin1(sql), values);
}
// A guarded row: a failing statement is skipped and the step goes on with the next row.
bool GuardedExec(TDM& dm, const char* sql, std::initializer_list<QVariant> values);
// Inserts a row and returns its new id.
qint64 Insert(TDM& dm, const char* sql, std::initializer_list<QVariant> values);
