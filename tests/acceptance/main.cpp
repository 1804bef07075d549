#include <QApplication>
#include <gtest/gtest.h>

// The offscreen platform's own screen is 800 x 800, which cuts the main window's pages short;
// the walkthroughs run on a desk-sized screen of their own. Another platform chosen outside is
// left as it is.
int main(int argc, char** argv) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen")
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" JX_SCREEN_FILE);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
