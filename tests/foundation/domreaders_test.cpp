#include "foundation/domreaders.h"

#include "foundation/folderlisting.h"
#include "foundation/xmlerrors.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

namespace {
QDomElement Root(QDomDocument& doc, const QString& xml) {
  EXPECT_TRUE(static_cast<bool>(doc.setContent(xml)));
  return doc.documentElement();
}
}  // namespace

TEST(DomReaders, ReadTypedValuesWithDefaults) {
  QDomDocument doc;
  QDomElement r = Root(doc,
                       u"<R ID=\"7\" n=\"abc\" e=\"\" t=\"TRUE\" f=\"0\" s=\" 1\">"
                       "<Court>Centre <b>One</b></Court><num>42</num><bad>abc</bad><b1> True </b1><b2>1</b2>"
                       "<b3>yes</b3><b4>0.0</b4><big>2147483648</big><!--court--></R>"_qs);
  EXPECT_EQ(FindDomChildNode(r, u"court"_qs).nodeName(), u"Court"_qs);
  EXPECT_TRUE(FindDomChildNode(r, u"none"_qs).isNull());
  EXPECT_TRUE(FindDomChildNode(QDomNode(), u"court"_qs).isNull());
  EXPECT_EQ(GetDomChildText(r, u"COURT"_qs), u"Centre One"_qs);
  EXPECT_EQ(GetDomChildText(r, u"#comment"_qs), QString());  // found, but no element
  struct IntCase {
    const char* name;
    int32_t value;
  } children[] = {{"num", 42}, {"bad", 0}, {"missing", 0}, {"big", 0}};
  for (const auto& c : children)
    EXPECT_EQ(GetDomChildInt(r, QString::fromLatin1(c.name)), c.value) << c.name;
  struct BoolCase {
    const char* name;
    bool value;
  } bools[] = {{"b1", true}, {"b2", true}, {"b3", false}, {"b4", false}, {"missing", false}};
  for (const auto& c : bools)
    EXPECT_EQ(GetDomChildBool(r, QString::fromLatin1(c.name)), c.value) << c.name;
  EXPECT_EQ(GetDomAttributeText(r, u"ID"_qs), u"7"_qs);
  EXPECT_EQ(GetDomAttributeText(r, u"id"_qs), QString());
  EXPECT_EQ(GetDomAttributeInt(r, u"ID"_qs), 7);
  for (QString name : {u"n"_qs, u"e"_qs, u"missing"_qs})
    EXPECT_EQ(GetDomAttributeInt(r, name), 0);
  EXPECT_TRUE(GetDomAttributeBool(r, u"t"_qs));
  EXPECT_FALSE(GetDomAttributeBool(r, u"f"_qs));
  EXPECT_FALSE(GetDomAttributeBool(r, u"s"_qs));  // attributes are not trimmed
  EXPECT_EQ(GetDomAttributeText(QDomNode(), u"ID"_qs), QString());
}

TEST(DomReaders, DatesNeedYearMonthAndDay) {
  struct Case {
    const char* attributes;
    TDateTime value;
  } cases[] = {
      {"YEAR=\"2025\" MONTH=\"3\" DAY=\"7\" H=\"9\" M=\"30\"",
       EncodeDate(2025, 3, 7) + EncodeTime(9, 30, 0, 0)},
      {"YEAR=\"2025\" MONTH=\"3\" DAY=\"7\" H=\"23\" M=\"59\" S=\"59\" MS=\"999\"",
       EncodeDate(2025, 3, 7) + EncodeTime(23, 59, 59, 999)},
      {"YEAR=\"2025\" MONTH=\"3\" DAY=\"0\" H=\"9\"", 0},
      {"YEAR=\"2025\" MONTH=\"13\" DAY=\"7\"", 0},
      {"YEAR=\"2025\" MONTH=\"2\" DAY=\"7\" H=\"24\"", 0},
      {"year=\"2025\" month=\"3\" day=\"7\"", 0},
      {"", 0},
  };
  for (const auto& c : cases) {
    QDomDocument doc;
    QDomElement r = Root(doc, u"<R><When %1/></R>"_qs.arg(QString::fromLatin1(c.attributes)));
    EXPECT_EQ(GetDomChildDateTime(r, u"when"_qs), c.value) << c.attributes;
  }
  QDomDocument doc;
  QDomElement r =
      Root(doc, u"<R><A YEAR=\"2025\" MONTH=\"3\" DAY=\"7\" H=\"-1\"/><B YEAR=\"65536\"/></R>"_qs);
  EXPECT_THROW(GetDomChildDateTime(r, u"A"_qs), EXmlParseError);
  EXPECT_THROW(GetDomChildDateTime(r, u"B"_qs), EXmlParseError);
  EXPECT_EQ(GetDomChildDateTime(r, u"C"_qs), 0);
}

TEST(FolderListing, ListsFilesSkipsDotNamesAndFollowsNoLinks) {
  QTemporaryDir temp;
  QDir dir(temp.path());
  auto touch = [&](const QString& name) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  };
  ASSERT_TRUE(dir.mkpath(u"sub/deeper"_qs));
  ASSERT_TRUE(dir.mkpath(u".hidden"_qs));
  ASSERT_TRUE(dir.mkpath(u"readonly"_qs));
  touch(u"a.xml"_qs);
  touch(u".skip"_qs);
  touch(u"sub/b.xml"_qs);
  touch(u"sub/deeper/c.xml"_qs);
  touch(u".hidden/d.xml"_qs);
  touch(u"readonly/e.xml"_qs);
  QFile::setPermissions(dir.filePath(u"readonly"_qs), QFile::ReadOwner | QFile::ExeOwner);
  // A link back up would loop forever if followed; a link to a file leads out of the folder.
  ASSERT_TRUE(QFile::link(temp.path(), dir.filePath(u"sub/loop"_qs)));
  ASSERT_TRUE(QFile::link(dir.filePath(u"a.xml"_qs), dir.filePath(u"link.xml"_qs)));

  QStringList flat{u"kept"_qs};
  ListFilesRecursive(temp.path(), false, flat);
  EXPECT_EQ(flat, (QStringList{u"kept"_qs, temp.path() + u"/a.xml"_qs}));

  QStringList all;
  ListFilesRecursive(temp.path() + u"/"_qs, true, all);
  all.sort();
  QStringList expected{u"/a.xml"_qs, u"/readonly/e.xml"_qs, u"/sub/b.xml"_qs, u"/sub/deeper/c.xml"_qs};
  for (QString& e : expected)
    e.prepend(temp.path());
  EXPECT_EQ(all, expected);
  QFile::setPermissions(dir.filePath(u"readonly"_qs), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  QStringList none;
  ListFilesRecursive(temp.path() + u"/missing"_qs, true, none);
  EXPECT_TRUE(none.isEmpty());
}
