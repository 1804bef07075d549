#include "tests/support/hostilexml.h"

std::vector<THostileXml> HostileXmlDocuments() {
  QByteArray deep;
  for (int i = 0; i < 600; ++i)
    deep += "<Data>";
  QByteArray wide = "<Data";
  for (int i = 0; i < 300; ++i)
    wide += " a" + QByteArray::number(i) + "=\"1\"";
  wide += "/>";
  return {
      {"an empty file", QByteArray(), QStringLiteral("it is empty")},
      {"blanks only", "  \r\n\t", QStringLiteral("it is empty")},
      {"not XML", "Players of 2026;Name;Rank\r\n", QStringLiteral("Start tag expected. (line 1, column 1)")},
      {"an unclosed root", "<Data><Tournaments><Tournament/></Tournaments>",
       QStringLiteral("Premature end of document. (line 1, column 46)")},
      {"end tags crossed", "<Data><Players></Data></Players>",
       QStringLiteral("Opening and ending tag mismatch. (line 1, column 22)")},
      {"an undeclared entity", "<Data><Name>&bogus;</Name></Data>",
       QStringLiteral("Entity 'bogus' not declared. (line 1, column 19)")},
      {"a document type with an entity", "<!DOCTYPE Data [<!ENTITY e \"expanded\">]><Data>&e;</Data>",
       QStringLiteral("A document type declaration is not accepted")},
      {"bytes that are no UTF-8", "<?xml version=\"1.0\"?><Data><Name>M\xFCller</Name></Data>",
       QStringLiteral("Encountered incorrectly encoded content. (line 1, column 21)")},
      {"a NUL", QByteArray("<Data><Name>a\0b</Name></Data>", 29), QStringLiteral("it holds a NUL character")},
      {"nested 600 levels", deep, QStringLiteral("XML elements nested deeper than 512 levels")},
      {"300 attributes", wide, QStringLiteral("An XML element with more than 256 attributes")},
      {"a second root", "<Data/><Data/>", QStringLiteral("Extra content at end of document. (line 1, column 14)")},
  };
}
