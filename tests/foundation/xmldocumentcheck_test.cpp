#include "foundation/xmldocumentcheck.h"

#include "foundation/xmlerrors.h"
#include "tests/support/hostilexml.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace {
QString WrittenTo(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString name = dir.filePath(QStringLiteral("list.xml"));
  QFile file(name);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
  return name;
}
}  // namespace

// Each damaged document is refused with its reason, as bytes and as a file that names itself.
TEST(XmlDocumentCheck, DamagedDocumentsAreRefusedWithTheirReason) {
  QTemporaryDir dir;
  for (const THostileXml& c : HostileXmlDocuments()) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(XmlDocumentDamage(QByteArrayView(c.Bytes)), c.Reason);
    const QString name = WrittenTo(dir, c.Bytes);
    try {
      ReadSoundXmlFile(name);
      ADD_FAILURE() << "accepted";
    } catch (const EXmlParseError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("The file \"%1\" cannot be imported: %2").arg(name, c.Reason));
    }
  }
}

TEST(XmlDocumentCheck, SoundDocumentsPassInTheirOwnEncoding) {
  const QString text = QStringLiteral("<Data><Name>Müller &amp; Søn</Name><Empty/></Data>");
  const struct {
    const char* Name;
    QByteArray Bytes;
  } cases[] = {
      {"UTF-8", text.toUtf8()},
      {"UTF-8 behind its mark", "\xEF\xBB\xBF" + text.toUtf8()},
      {"UTF-16LE behind FF FE, as the federation mails it",
       QByteArray("\xFF\xFE", 2) + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(text))},
      {"declared windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><Data>M\xFCller</Data>"},
      {"a comment and a processing instruction", "<?xml version=\"1.0\"?><!-- list --><Data><?pi x?></Data>"},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(XmlDocumentDamage(QByteArrayView(c.Bytes)), QString());
    EXPECT_EQ(ReadSoundXmlFile(WrittenTo(dir, c.Bytes)), c.Bytes);
  }
  EXPECT_EQ(XmlDocumentDamage(QStringView(text)), QString());
}

// Text already decoded: the same refusals, an encoding declaration no longer counting.
TEST(XmlDocumentCheck, TextIsJudgedAsBytesAre) {
  for (const THostileXml& c : HostileXmlDocuments()) {
    if (c.Reason.startsWith(u"Encountered incorrectly encoded"_qs))
      continue;
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(XmlDocumentDamage(QStringView(QString::fromUtf8(c.Bytes))), c.Reason);
  }
  EXPECT_EQ(XmlDocumentDamage(u"<?xml version=\"1.0\" encoding=\"utf-16\"?><Data/>"_qs), QString());
}

TEST(XmlDocumentCheck, AMissingFileIsSaidWithItsName) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("missing.xml"));
  try {
    ReadSoundXmlFile(name);
    ADD_FAILURE() << "read";
  } catch (const EXmlFileError& e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot read \"%1\": ").arg(name))) << e.Message().toStdString();
  }
}
