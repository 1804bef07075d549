#include "foundation/exceptions.h"
#include "foundation/simplexml.h"
#include "foundation/xmlnode.h"

#include <gtest/gtest.h>

TEST(XmlNodes, DeleteTakesOneChildOutWithItsSubtree) {
  struct Case {
    const char* name;
    int index;
    QString left;
  } cases[] = {
      {"first", 0, u"<r><b /><c /></r>"_qs},
      {"middle", 1, u"<r><a><x /></a><c /></r>"_qs},
      {"last", 2, u"<r><a><x /></a><b /></r>"_qs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSimpleXML doc;
    TXMLNode* root = doc.Document()->Nodes().Add(u"r"_qs);
    root->Nodes().Add(u"a"_qs)->Nodes().Add(u"x"_qs);
    root->Nodes().Add(u"b"_qs);
    root->Nodes().Add(u"c"_qs);
    root->Nodes().Delete(c.index);
    EXPECT_EQ(root->AsString(), c.left);
  }
}

TEST(XmlNodes, DeleteRefusesAMissingIndexAndFreesDeepSubtreesWithoutRecursion) {
  TSimpleXML doc;
  TXMLNode* root = doc.Document()->Nodes().Add(u"r"_qs);
  EXPECT_THROW(root->Nodes().Delete(0), ERangeError);
  TXMLNode* node = root->Nodes().Add(u"deep"_qs);
  for (int i = 0; i < 200000; ++i)
    node = node->Nodes().Add(u"n"_qs);
  root->Nodes().Delete(0);
  EXPECT_EQ(root->Nodes().Count(), 0);
  EXPECT_THROW(root->Nodes().Delete(-1), ERangeError);
}

TEST(XmlNodes, DeleteWhereTakesOutEveryPickedChildInOnePass) {
  struct Case {
    const char* name;
    QString pick;
    QString left;
    int gone;
  } cases[] = {
      {"none", u"z"_qs, u"<r><a /><b><x /></b><a /><c /></r>"_qs, 0},
      {"one with its subtree", u"b"_qs, u"<r><a /><a /><c /></r>"_qs, 1},
      {"every match, order kept", u"a"_qs, u"<r><b><x /></b><c /></r>"_qs, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSimpleXML doc;
    TXMLNode* root = doc.Document()->Nodes().Add(u"r"_qs);
    root->Nodes().Add(u"a"_qs);
    root->Nodes().Add(u"b"_qs)->Nodes().Add(u"x"_qs);
    root->Nodes().Add(u"a"_qs);
    root->Nodes().Add(u"c"_qs);
    EXPECT_EQ(root->Nodes().DeleteWhere([&](const TXMLNode& n) { return n.Name() == c.pick; }), c.gone);
    EXPECT_EQ(root->AsString(), c.left);
  }
  // A test that raises leaves the list whole.
  TSimpleXML doc;
  TXMLNode* root = doc.Document()->Nodes().Add(u"r"_qs);
  root->Nodes().Add(u"a"_qs);
  root->Nodes().Add(u"b"_qs);
  EXPECT_THROW(root->Nodes().DeleteWhere([](const TXMLNode& n) -> bool {
    if (n.Name() == u"b"_qs)
      throw ERangeError(u"no"_qs);
    return true;
  }),
               ERangeError);
  EXPECT_EQ(root->AsString(), u"<r><a /><b /></r>"_qs);
}
