#pragma once

#include <QByteArray>
#include <utility>
#include <vector>

// A zip archive of the given members (name, bytes), deflated, as bytes: workbooks and other
// zipped documents built in a test.
QByteArray ZipBytes(const std::vector<std::pair<QByteArray, QByteArray>>& members);
