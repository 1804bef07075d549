#pragma once

#include <QString>

// Compares text with the golden file `path` (without ".txt"). JX_UPDATE_GOLDEN=1 rewrites the
// file instead; on a mismatch the actual text is written to <path>.actual.txt beside it and
// the failure names the first line that differs.
void ExpectGolden(const QString& path, const QString& actual);
