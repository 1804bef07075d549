#pragma once

#include "foundation/currency.h"
#include "foundation/datetime.h"

#include <QString>
#include <cstdint>
#include <memory>

class TSimpleXML;
class TXMLNode;

// Readers of the federation's e-mailed files: each member is a child element of the same name,
// names compared without regard to case; a missing element reads as empty, 0 or false.

// The file's first element (below the document); the file's own encoding from its byte-order
// mark (FF FE: UTF-16LE) or declaration. Raises EXmlFileError when it cannot be read and
// EXmlParseError when it is no sound XML document, either naming the file and the reason.
std::unique_ptr<TSimpleXML> LoadFederationFile(const QString& fileName);
TXMLNode* FederationFileRoot(const TSimpleXML& file);

QString XmlNodeAsText(const TXMLNode* parent, const QString& name);
// True when the text is "true", case ignored.
bool XmlNodeAsTruth(const TXMLNode* parent, const QString& name);
// The date of the first ten characters "yyyy-mm-dd"; 0 when missing, not a number or a part is 0.
TDateTime XmlNodeAsDate(const TXMLNode* parent, const QString& name);
// "." and "," both as the decimal separator; 0 when missing or no number.
Currency XmlNodeAsDecimal(const TXMLNode* parent, const QString& name);
// A number in English format; 0 when missing or no number.
double XmlNodeAsEnglishFloat(const TXMLNode* parent, const QString& name);
int32_t XmlNodeAsEnglishInteger(const TXMLNode* parent, const QString& name);
