#include "tests/support/workbookbytes.h"

#include "tests/support/zipbytes.h"

#include <QtEndian>

#include <utility>

QByteArray SheetXml(const QByteArray& rows) {
  return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + rows +
         "</sheetData></worksheet>";
}

QByteArray WorkbookBytes(const std::vector<QByteArray>& sheets, const QByteArray& sharedStrings) {
  QByteArray book = "<workbook><sheets>";
  std::vector<std::pair<QByteArray, QByteArray>> members;
  for (size_t i = 0; i < sheets.size(); ++i) {
    const QByteArray number = QByteArray::number(qulonglong(i + 1));
    book += "<sheet name=\"S" + number + "\" sheetId=\"" + number + "\"/>";
    members.emplace_back("xl/worksheets/sheet" + number + ".xml", sheets[i]);
  }
  book += "</sheets></workbook>";
  members.emplace(members.begin(), "xl/workbook.xml", book);
  if (!sharedStrings.isNull())
    members.emplace_back("xl/sharedStrings.xml", sharedStrings);
  return ZipBytes(members);
}

QByteArray SheetsSharingOnePart(int32_t count, const QByteArray& sheet) {
  QByteArray book =
      "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
  for (int32_t i = 1; i <= count; ++i)
    book += "<sheet name=\"S" + QByteArray::number(i) + "\" sheetId=\"" + QByteArray::number(i) +
            "\" r:id=\"rId1\"/>";
  book += "</sheets></workbook>";
  const QByteArray relations =
      "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/shared.xml\"/></Relationships>";
  return ZipBytes({{"xl/workbook.xml", book},
                   {"xl/_rels/workbook.xml.rels", relations},
                   {"xl/worksheets/shared.xml", sheet}});
}

bool ClaimSizes(QByteArray& zip, const QByteArray& member, std::optional<uint32_t> compressed,
                std::optional<uint32_t> uncompressed) {
  // Local header: sizes at 18 and 22, the name's length at 26, the name at 30. Central
  // header: sizes at 20 and 24, the name's length at 28, the name at 46.
  struct THeader {
    QByteArray Signature;
    qsizetype Sizes;
    qsizetype NameLength;
    qsizetype Name;
  };
  const THeader headers[] = {{QByteArray("PK\x03\x04", 4), 18, 26, 30},
                             {QByteArray("PK\x01\x02", 4), 20, 28, 46}};
  int patched = 0;
  for (const THeader& header : headers) {
    for (qsizetype at = zip.indexOf(header.Signature); at >= 0; at = zip.indexOf(header.Signature, at + 1)) {
      if (at + header.Name + member.size() > zip.size() ||
          qFromLittleEndian<quint16>(zip.constData() + at + header.NameLength) != member.size() ||
          zip.mid(at + header.Name, member.size()) != member)
        continue;
      if (compressed)
        qToLittleEndian<quint32>(*compressed, zip.data() + at + header.Sizes);
      if (uncompressed)
        qToLittleEndian<quint32>(*uncompressed, zip.data() + at + header.Sizes + 4);
      ++patched;
      break;
    }
  }
  return patched == 2;
}
