#pragma once

#include "foundation/exceptions.h"
#include "foundation/xlsworkbook.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <QXmlStreamReader>

#include <cstdint>
#include <memory>

// The zip package of an .xlsx and the XML of its parts, as our own .xlsx reader reads them:
// every part is parsed straight from the inflating stream, so a large sheet is never held
// inflated in memory, and every cost a hostile package could drive up is bounded by
// TWorkbookLimits before it is spent.

// Follows the tags in the bytes as they stream out of the inflater, so that an element with
// too many attributes is refused before the XML parser, which compares each attribute of an
// element with all the others, spends time on it. Comments, processing instructions and
// declarations are passed over up to their first '>'.
class TTagScanner {
 public:
  explicit TTagScanner(int32_t maxAttributes) : FMaxAttributes(maxAttributes) {}
  // False once a tag holds more attributes than allowed.
  bool Scan(const char* data, qint64 size);

 private:
  enum class TState : uint8_t { Text, Open, Tag, Quoted, Other };
  int32_t FMaxAttributes;
  TState FState = TState::Text;
  char FQuote = 0;
  int32_t FAttributes = 0;
};

// The open member of a package as a sequential device. It adds what it inflates to the
// package's count and stops at the limits; the reason is kept for the caller, since the XML
// parser only sees the stream end early. Closes the member when it goes.
class TXlsxMember final : public QIODevice {
 public:
  TXlsxMember(void* zip, QString name, qint64& inflated, qint64 budget, const TWorkbookLimits& limits);
  ~TXlsxMember() override;
  bool isSequential() const override { return true; }
  const QString& Failure() const { return FFailure; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  void* FZip;
  QString FName;
  qint64& FInflated;
  qint64 FBudget;
  TTagScanner FTags;
  int32_t FMaxAttributes;
  QString FFailure;
};

// One part's XML as tokens. Namespaces are not resolved (the reader goes by local names
// only, and resolving looks through every declaration in scope for each element); a
// document type declaration is refused, as it could declare entities that expand without
// bound; nesting is bounded, as the parser keeps every open element. Every token passes
// through Next, so skipping and reading texts are done here rather than by the parser.
class TXlsxPart {
 public:
  TXlsxPart(QIODevice* device, QString member, const TWorkbookLimits& limits);

  const QString& Member() const { return FMember; }
  const QXmlStreamReader& Xml() const { return FXml; }
  bool AtEnd() const { return FXml.atEnd(); }
  bool IsStart(const char* name) const {
    return FXml.tokenType() == QXmlStreamReader::StartElement && FXml.name() == QLatin1String(name);
  }
  bool IsEnd(const char* name) const {
    return FXml.tokenType() == QXmlStreamReader::EndElement && FXml.name() == QLatin1String(name);
  }

  QXmlStreamReader::TokenType Next();
  // From the start of an element to its end.
  void Skip();
  // The text of the element the reader stands on, its child elements left out.
  QString Text();

 private:
  QXmlStreamReader FXml;
  QString FMember;
  int32_t FMaxDepth;
  int32_t FDepth = 0;
};

// The package's bytes as minizip reads them, through callbacks.
struct TXlsxMemoryFile {
  const QByteArray* Bytes;
  qint64 Position = 0;
};

// A package held in memory, opened by minizip. What its parts may inflate to together is
// counted against the package's own size (TWorkbookLimits).
class TXlsxPackage {
 public:
  TXlsxPackage(const QByteArray& bytes, const TWorkbookLimits& limits);
  ~TXlsxPackage();
  TXlsxPackage(const TXlsxPackage&) = delete;
  TXlsxPackage& operator=(const TXlsxPackage&) = delete;

  // Parses the member with parse(part); false when the package has no such member.
  template <typename TParse>
  bool Parse(const QString& name, TParse parse) {
    const std::unique_ptr<TXlsxMember> member = Open(name);
    if (!member)
      return false;
    TXlsxPart part(member.get(), name, FLimits);
    try {
      parse(part);
    } catch (const Exception&) {
      if (!member->Failure().isEmpty())
        throw Exception(member->Failure());
      throw;
    }
    if (!member->Failure().isEmpty())
      throw Exception(member->Failure());
    if (part.Xml().hasError())
      throw Exception(
          LoadStr(str::workbook::Damaged).arg(name + QStringLiteral(": ") + part.Xml().errorString()));
    return true;
  }

 private:
  struct TPosition {
    unsigned long Directory;
    unsigned long Number;
  };
  std::unique_ptr<TXlsxMember> Open(const QString& name);
  void IndexMembers();

  TXlsxMemoryFile FFile;
  const TWorkbookLimits& FLimits;
  void* FZip = nullptr;
  QHash<QByteArray, TPosition> FMembers;
  qint64 FBudget = 0;
  qint64 FInflated = 0;
};
