#include "storage/querybuilder.h"
#include "storage/databaseerror.h"
#include "storage/schema.h"

#include <gtest/gtest.h>

namespace {
TEST(QueryBuilderTest, TextsArePinned) {
  TKorvelQueryBuilder builder;
  EXPECT_EQ(builder.InsertCommand(), QString());
  EXPECT_EQ(builder.UpdateCommand(), QString());
  builder.SetTable(&SchemaTable(QStringLiteral("player")));
  builder.AddParam(QStringLiteral("name"));
  builder.AddParam(QStringLiteral("gender"));
  builder.AddParam(QStringLiteral("memo"));
  EXPECT_EQ(builder.InsertCommand(),
            QStringLiteral("INSERT INTO [player] \r\n ([name], [gender], [memo])\r\n VALUES \r\n"
                           "(substr(@name,1,255), @gender, @memo);"));
  EXPECT_EQ(builder.UpdateCommand(), QString());  // no WHERE column yet
  builder.AddWhere(QStringLiteral("id"));
  EXPECT_EQ(builder.UpdateCommand(),
            QStringLiteral(
                "UPDATE [player] SET \r\n[name] = substr(@name,1,255), [gender] = @gender, [memo] = @memo "
                "\r\nWHERE ([id] = @id) ;"));
  EXPECT_THROW(builder.AddParam(QStringLiteral("nosuchcolumn")), EDatabaseError);
}
}  // namespace
