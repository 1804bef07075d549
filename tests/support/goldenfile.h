#pragma once

#include <QByteArray>
#include <QString>

// Compares `actual` with the golden file `<base><extension>` (e.g. base ".../x_data/name",
// extension ".xml"). JX_UPDATE_GOLDEN=1 rewrites the golden file for review in git instead; a
// mismatch writes `<base>.actual<extension>` beside it and fails the test with both texts.
void ExpectGoldenFile(const QString& base, const QString& extension, const QByteArray& actual);
