#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

// .xlsx workbooks built as bytes in a test or benchmark, down to the zip headers: honest
// ones and ones made to attack a reader.

// A worksheet part around the given rows ("<row>...</row>...").
QByteArray SheetXml(const QByteArray& rows);

// A workbook with one sheet per part, named S1, S2, ..., found where writers put them
// (xl/worksheets/sheet1.xml, ...); with a shared-string part when one is given.
QByteArray WorkbookBytes(const std::vector<QByteArray>& sheets, const QByteArray& sharedStrings = {});

// A workbook of count sheets whose relationships all lead to the one part given.
QByteArray SheetsSharingOnePart(int32_t count, const QByteArray& sheet);

// Makes the zip's local and central headers of a member state other sizes than it has; a
// size not given stays. False when the member is not there.
bool ClaimSizes(QByteArray& zip, const QByteArray& member, std::optional<uint32_t> compressed,
                std::optional<uint32_t> uncompressed);
